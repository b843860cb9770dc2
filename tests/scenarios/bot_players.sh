# Many seeded players side by side: the same seeds give the same final
# snapshots, player i plays seed + i, and the frugal bot, which plays as
# the greedy one but declines every offer, never claims one, never asks
# for an advertisement and never runs a boost.
source "$(dirname "$0")/common.bash"
HOURS=0.02  # over a minute of play: offers come up every few seconds
if [ -n "${SLICEMINT_SANITIZED:-}" ]; then HOURS=0.006; fi

# Every offer kind comes up early and often.
offers=""
for k in 0 1 3 4 7; do
  offers+="{\\\"monetizationType\\\":$k,\\\"periodTimes\\\":[$((k == 7 ? 9000 : 4 + 3 * k))],\\\"waitingDurations\\\":[20,25]},"
done
echo "{\"rewarded_pop_up_period_time_and_waiting_duration_key\": \"{\\\"offers\\\":[${offers%,}]}\", \"inter_is_activate_key\": false}" \
  >"$WORK/remote.json"

players() {  # DIR BOT SEED [args]
  local dir=$1 bot=$2 seed=$3
  shift 3
  "$SLICEMINT" sim --data "$dir" --bot "$bot" --hours $HOURS --seed "$seed" --remote-config "$WORK/remote.json" "$@"
}
players "$WORK/a" greedy 11 --players 3 --jobs 2 2>"$WORK/a.err" || fail "greedy players: $(cat "$WORK/a.err")"
grep -q "3/3 players done, .* game hours per second" "$WORK/a.err" || fail "progress line: $(cat "$WORK/a.err")"
players "$WORK/b" greedy 11 --players 3 2>/dev/null || fail "greedy players again"
players "$WORK/one" greedy 12 --dump "$WORK/one.json" || fail "one greedy player"
players "$WORK/f" frugal 11 --players 3 --jobs 3 2>/dev/null || fail "frugal players"
for d in a b f; do
  for i in 0 1 2; do "$SLICEMINT" prefs --data "$WORK/$d/player-$i" >"$WORK/$d/player-$i/prefs.json"; done
done

python3 - "$WORK" <<'PY'
import json, sys
w = sys.argv[1]
def snap(d, i): return json.load(open(f"{w}/{d}/player-{i}/snapshot.json"))
def events(d, i, name):
    return [l for l in map(json.loads, open(f"{w}/{d}/player-{i}/analytics.jsonl"))
            if l["service"] == "main" and l["event"] == name]
problems = []
for i in range(3):
    if snap("a", i) != snap("b", i):
        problems.append(f"player {i}: the same seed plays another game")
if snap("a", 1) != json.load(open(f"{w}/one.json")):
    problems.append("player 1 is not the game of seed 12")
claimed = sum(len(events("a", i, "offer_claimed_event")) for i in range(3))
if claimed == 0:
    problems.append("the greedy players claimed no offer: the run shows nothing")
declined = 0
for i in range(3):
    s, prefs = snap("f", i), json.load(open(f"{w}/f/player-{i}/prefs.json"))
    for name in ("offer_claimed_event", "rw_tapped"):
        if events("f", i, name):
            problems.append(f"frugal player {i}: {name} {events('f', i, name)}")
    for kind in ("AutoTap", "DoubleIncome", "KnifeSpeed", "Lottery"):
        if prefs.get(kind, 0):
            problems.append(f"frugal player {i}: {kind} claimed {prefs[kind]} times")
    running = [b for b, on in s.get("boosts", {}).items() if on]
    if running:
        problems.append(f"frugal player {i}: boosts running {running}")
    declined += len(events("f", i, "offer_declined_event"))
if declined == 0:
    problems.append("the frugal players declined no offer: none came up")
if problems:
    sys.exit("FAIL: " + "\n      ".join(problems))
PY

# Bad requests say so and start nobody.
bad() { refused "$1" sim "${@:2}"; }  # MESSAGE ARGS...
bad "a number of players from 1" --data "$WORK/bad" --bot frugal --players 0
bad "name the directory" --bot frugal --players 2
bad "name one with --bot" --data "$WORK/bad" --players 2
bad "--jobs limits --players" --data "$WORK/bad" --bot greedy --jobs 2
bad "a number of processes from 1" --data "$WORK/bad" --bot greedy --players 2 --jobs 0
bad "drop --dump" --data "$WORK/bad" --bot greedy --players 2 --dump "$WORK/x.json"
bad "unknown bot 'lavish'" --data "$WORK/bad" --bot lavish --players 2
[ ! -e "$WORK/bad" ] || fail "a bad request must not touch the stores"
echo "bot players: ok"
