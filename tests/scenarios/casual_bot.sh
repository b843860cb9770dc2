# The casual bot: short sessions with real absences between them. The same
# seed plays the same game; every absence is a quit and a new start with
# the device clock moved on, so the sessions after a long one are offered
# (and paid) offline earnings.
source "$(dirname "$0")/common.bash"

# Seed 13 plays 2 minutes, stays away 9.2 hours and plays 24 seconds
# more: long enough for the offline pop-up and its answer.
HOURS=9.2
casual() {  # DIR
  "$SLICEMINT" sim --data "$WORK/$1" --bot casual --hours $HOURS --seed 13 --now 2026-12-20T08:00:00Z \
    --dump "$WORK/$1.json" --series "$WORK/$1.series.json" --series-every 10 || fail "casual bot in $1"
}
casual long
if [ -z "${SLICEMINT_SANITIZED:-}" ]; then  # under the sanitizers one run is all there is time for
  casual again
  cmp -s "$WORK/long.json" "$WORK/again.json" || fail "the same seed plays another game"
  cmp -s "$WORK/long/analytics.jsonl" "$WORK/again/analytics.jsonl" || fail "the same seed reports another game"
fi

python3 - "$WORK/long" <<'PY'
import json, sys
d = sys.argv[1]
lines = [json.loads(l) for l in open(f"{d}/analytics.jsonl")]
main = [l for l in lines if l["service"] == "main"]
starts = [l for l in main if l["event"] == "level_started"]
shown = [l for l in main if l["event"] == "offer_shown_event" and l["params"]["offer_shown_event"] == "OfflineIncome"]
answered = [l for l in main if l["event"] in ("offer_declined_event", "offer_claimed_event")
            and "OfflineIncome" in json.dumps(l["params"])]
problems = []
if len(starts) < 2:
    problems.append(f"{len(starts)} session(s): the bot never came back")
if not shown or not answered:
    problems.append(f"no offline earnings offered and answered after an absence ({len(shown)} shown)")
kinds = {l["event"] for l in main}
if "offer_claimed_event" not in kinds or "offer_declined_event" not in kinds:
    problems.append(f"a casual player takes some offers and declines others: {sorted(kinds)}")
snap = json.load(open(f"{d}/../long.json"))
if snap["surprises"]["offline"]["hours"] < 3:
    problems.append(f"the last session came after {snap['surprises']['offline']['hours']} h away")
# The balance report's series runs on over every session of the player.
series = json.load(open(f"{d}/../long.series.json"))
times = [s["t"] for s in series["samples"]]
if times != sorted(set(times)) or times[-1] < 140:
    problems.append(f"the series covers {times[-1]} s of play in {len(times)} samples, not both sessions")
events = [e["t"] for e in series["upgrades"] + series["offers"]]
if not events or max(events) > times[-1] or sorted(series["offers"], key=lambda e: e["t"]) != series["offers"]:
    problems.append(f"upgrade and offer times not on the series' clock of play: {events}")
if problems:
    sys.exit("FAIL: " + "\n      ".join(problems))
PY
echo "casual bot: ok"
