# The balance report from a short run: the page holds every chart and
# table and reads in a real browser, its figures are the players' own final
# snapshots, the same seeds give the same report.json, and a merge of two
# shards is the same report as one run of all the players.
source "$(dirname "$0")/common.bash"
HOURS=0.03  # under two minutes of play: offers come up every few seconds
EVERY=10
PLAYERS=3
# Under the sanitizers a player starts ten times slower: fewer and shorter
# games, and the browser (not what is being checked there) stays closed.
if [ -n "${SLICEMINT_SANITIZED:-}" ]; then HOURS=0.005; EVERY=6; PLAYERS=2; fi

offers=""
for k in 0 1 3 4; do
  offers+="{\\\"monetizationType\\\":$k,\\\"periodTimes\\\":[$((4 + 3 * k))],\\\"waitingDurations\\\":[20,25]},"
done
echo "{\"rewarded_pop_up_period_time_and_waiting_duration_key\": \"{\\\"offers\\\":[${offers%,}]}\", \"inter_is_activate_key\": false}" \
  >"$WORK/offers.json"
echo '{"inter_is_activate_key": false}' >"$WORK/plain.json"

report() {  # OUT [args]
  local out=$1
  shift
  "$SLICEMINT" report --out "$out" --players $PLAYERS --hours $HOURS --every $EVERY --seed 21 --quiet "$@"
}
report "$WORK/ab/report.html" --remote-config "$WORK/offers.json" --against "$WORK/plain.json" --jobs 2 \
  2>"$WORK/ab.err" || fail "report A/B: $(cat "$WORK/ab.err")"
grep -q "report A: $PLAYERS/$PLAYERS players done, .* game hours per second" "$WORK/ab.err" || fail "progress: $(cat "$WORK/ab.err")"
grep -q "report B: $PLAYERS/$PLAYERS players done" "$WORK/ab.err" || fail "progress of B: $(cat "$WORK/ab.err")"
report "$WORK/again/report.html" --remote-config "$WORK/offers.json" 2>/dev/null || fail "report again"
report "$WORK/parts/one/report.html" --remote-config "$WORK/offers.json" --shard 1/2 2>/dev/null || fail "shard 1/2"
report "$WORK/parts/two/report.html" --remote-config "$WORK/offers.json" --shard 2/2 2>/dev/null || fail "shard 2/2"
"$SLICEMINT" report --merge "$WORK/parts" --out "$WORK/merged/report.html" 2>/dev/null || fail "merge"

for d in "$WORK"/ab/report-players/*/player-*; do "$SLICEMINT" prefs --data "$d" >"$d/prefs.json"; done

python3 - "$WORK" "$PLAYERS" <<'PY'
import html.parser, json, statistics, sys
w, players = sys.argv[1], int(sys.argv[2])
problems = []

class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.section, self.sections, self.stack = None, {}, []
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "section":
            self.section = a.get("id")
            self.sections[self.section] = {"svg": 0, "table": 0, "rows": 0}
        elif self.section and tag in ("svg", "table"):
            self.sections[self.section][tag] += 1
        elif self.section and tag == "tr":
            self.sections[self.section]["rows"] += 1
        if tag == "script" or (tag in ("img", "link") and not a.get("href", a.get("src", "")).startswith("data:")):
            problems.append(f"the page loads something: <{tag} {a}>")
    def handle_endtag(self, tag):
        if tag == "section":
            self.section = None

page = Page()
page.feed(open(f"{w}/ab/report.html").read())
charts = ["money", "income-cutCoins", "income-customers", "income-offline", "income-lottery", "income-boosts", "income-other",
          "coin-level", "coin-level-times", "platform-times", "upgrade-times", "offers"]
for name in charts:
    s = page.sections.get(name)
    if not s or s["svg"] != 2 or s["table"] < 1 or s["rows"] < 2:
        problems.append(f"chart {name}: {s} (two plots, A and B, and a table with rows)")
if "final" not in page.sections:
    problems.append("no table of the figures at the end of play")

ab = json.load(open(f"{w}/ab/report.json"))
if [r["name"] for r in ab["runs"]] != ["A", "B"] or ab["runs"][0]["config"] != "offers.json":
    problems.append(f"runs: {[(r['name'], r['config']) for r in ab['runs']]}")
for run in ab["runs"]:
    money = []
    for p in run["players"]:
        snap = json.load(open(f"{w}/ab/report-players/{run['name']}/player-{p['player']}/snapshot.json"))
        last = p["series"]["samples"][-1]
        if abs(last["t"] - 3600 * ab["hours"]) > 0.02:
            problems.append(f"{run['name']} player {p['player']}: last sample at {last['t']} s")
        if abs(last["money"] - snap["money"]) > 0.01 or last["coinLevel"] != snap["maxIndex"] \
                or last["platform"] != snap["grid"]["capacity"]:
            problems.append(f"{run['name']} player {p['player']}: series ends at {last}, snapshot {snap['money']}")
        # Every place that pays is counted: the sources add up to what the
        # account itself says it has earned.
        prefs = json.load(open(f"{w}/ab/report-players/{run['name']}/player-{p['player']}/prefs.json"))
        earned = sum(last["income"].values())
        if abs(earned - prefs["TotalEarn"]) > 1 + 0.01 * earned:  # the total keeps whole units
            problems.append(f"{run['name']} player {p['player']}: income {last['income']}, TotalEarn {prefs['TotalEarn']}")
        money.append(snap["money"])
    fig = run["figures"]
    if abs(fig["final"]["money"]["median"] - statistics.median(money)) > 0.01:
        problems.append(f"{run['name']}: median money {fig['final']['money']} of {money}")
    if abs(fig["money"]["median"][-1] - statistics.median(money)) > 0.01:
        problems.append(f"{run['name']}: money chart ends at {fig['money']['median'][-1]}, not {statistics.median(money)}")
    if not fig["upgradeTimes"] or not fig["coinLevelTimes"] or not fig["platformTimes"]:
        problems.append(f"{run['name']}: no upgrades, coin levels or platform sizes")
a = ab["runs"][0]["figures"]["offers"]["overTime"]
if a["shown"]["median"][-1] < 1 or a["claimed"]["median"][-1] < 1:
    problems.append(f"A: the greedy players saw or claimed no offer: {a['shown']['median']} {a['claimed']['median']}")

again = json.load(open(f"{w}/again/report.json"))
if again["runs"][0] != ab["runs"][0]:
    problems.append("the same seeds and configuration gave another run A")
merged = json.load(open(f"{w}/merged/report.json"))
if merged != again:
    problems.append("the merge of two shards is not the report of one run of all the players")
parts = [json.load(open(f"{w}/parts/{d}/report.json")) for d in ("one", "two")]
if [len(p["runs"][0]["players"]) for p in parts] != [players // 2, players - players // 2] or parts[0].get("shard") != "1/2":
    problems.append(f"shards: {[(p.get('shard'), len(p['runs'][0]['players'])) for p in parts]}")
if problems:
    sys.exit("FAIL: " + "\n      ".join(problems))
PY

# A real browser draws the page without a console message; the DOM it
# built holds every chart.
if [ -n "${SLICEMINT_SANITIZED:-}" ]; then
  :
elif command -v chromium >/dev/null; then
  browse() { chromium --headless --no-sandbox --disable-gpu --user-data-dir="$WORK/chromium" --enable-logging=stderr \
    --v=0 --window-size=1280,2400 "$@" "file://$WORK/ab/report.html"; }
  browse --screenshot="$WORK/page.png" >/dev/null 2>"$WORK/chromium.err" || fail "chromium: $(cat "$WORK/chromium.err")"
  [ -s "$WORK/page.png" ] || fail "no screenshot: $(cat "$WORK/chromium.err")"
  if grep -E "CONSOLE|Uncaught|Not allowed to load" "$WORK/chromium.err"; then fail "the page logged to the console"; fi
  svgs=$(browse --dump-dom 2>/dev/null | grep -o '<svg class="chart"' | wc -l)
  expect "$svgs" 24 "charts in the browser's DOM"
else
  echo "balance report: no chromium here (scripts/setup.sh installs it); the page was not opened in a browser" >&2
fi

# Bad requests say so and play nobody.
bad() { refused "$1" report "${@:2}"; }  # MESSAGE ARGS...
for shard in 3/2 junk; do  # the unit tests hold the rest of the bad forms
  bad "is not K/N" --out "$WORK/bad/report.html" --players 3 --shard "$shard"
done
bad "would leave a slice empty" --out "$WORK/bad/report.html" --players 3 --shard 1/4
bad "unknown bot 'lavish'" --out "$WORK/bad/report.html" --bot lavish
bad "cannot read" --out "$WORK/bad/report.html" --against "$WORK/missing.json"
bad "not a JSON object" --out "$WORK/bad/report.html" --remote-config "$WORK/ab.err"
bad "it plays nothing" --out "$WORK/bad/report.html" --merge "$WORK/parts" --shard 1/2
bad "players of run A are missing" --out "$WORK/bad/report.html" --merge "$WORK/parts/one"
bad "an empty path" --out "$WORK/bad/report.html" --data ""
[ ! -e "$WORK/bad" ] || fail "a bad request must not touch anything"
echo "balance report: ok"
