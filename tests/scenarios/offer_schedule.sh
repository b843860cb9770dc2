# The offer scheduler on its built-in timings. A fresh install: the three
# first-time offers come up 74, 94 and 124 s after the level starts, held
# for as long as another pop-up is open or the shop is shown; the
# interstitial waits 180 s, but a rewarded request pushes it back by a full
# wait. The next run: no first-time pop-up, their buttons 24 s after the
# level starts, the lottery after 1204 s, and no interstitial when the
# remote configuration switches them off.
source "$(dirname "$0")/common.bash"

d="$WORK/d"
# The level starts with the tap at 1 s. Each pop-up is declined 2 s after
# it comes up (its buttons count after 1.5 s), and the shop is visited
# for 10 s in between.
sim "$d" "wait 1
tap
wait 25
dump $WORK/buttons-first.json
wait 51
click popup.nothanks
wait 22
click popup.nothanks
wait 1
click scene.toShop
wait 10
click scene.toTop
wait 31
click popup.nothanks
ads fail
wait 14
click offer.AutoTap
wait 100" >/dev/null || fail "first run failed"

python3 - "$d/analytics.jsonl" "$WORK/buttons-first.json" <<'EOF' || exit 1
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
first = json.load(open(sys.argv[2]))
main = [e for e in lines if e["service"] == "main"]
def times(event, value=None):
    return [e["t"] for e in main if e["event"] == event and (value is None or value in e["params"].values())]
problems = []
def expect(actual, wanted, what):
    if actual != wanted:
        problems.append(f"{what}: expected {wanted!r}, got {actual!r}")
def expect_times(actual, wanted, what):  # a click takes a few frames
    if len(actual) != len(wanted) or any(abs(a - w) > 0.25 for a, w in zip(actual, wanted)):
        problems.append(f"{what}: expected {wanted!r}, got {actual!r}")

# 74 s after the level start; then 94 s plus the 2 s the first pop-up was
# open; then 124 s plus both pop-ups and the 10-s shop visit.
expect_times(times("offer_shown_event", "AutoTap"), [75.0], "AutoTap")
expect_times(times("offer_shown_event", "DoubleIncome"), [97.0], "DoubleIncome, held by the open AutoTap")
expect_times(times("offer_shown_event", "KnifeSpeed"), [139.0], "KnifeSpeed, held by two pop-ups and the shop")
expect([e["params"]["offer_declined_event"] for e in main if e["event"] == "offer_declined_event"],
       ["AutoTap", "DoubleIncome", "KnifeSpeed"], "declines")
# The rewarded request at 155 s (150 s after the scheduler started)
# cancels the interstitial due at 185 s; the next comes 90 s later, and
# the one after it 90 s after that interstitial (which, under the failing
# policy, fails at once and still schedules it).
expect_times(times("rw_tapped", "auto_click_event"), [155.0], "the rewarded request")
expect_times(times("journey_completed"), [245.0], "the interstitial pushed back by a full wait")
expect_times(times("journey_started"), [245.0], "a failed interstitial ends at once")
expect([e["t"] for e in main if e["event"] == "rw_successful"], [], "a failed advertisement is no success")
expect([p for p in (e["params"] for e in main if e["event"] == "journey_completed")][0].keys() >= {"Total Currency", "Play Time"},
       True, "the interstitial's parameters")
expect([e["visible"] for e in first["ui"] if e["name"].startswith("offer.") and e["name"] != "offer.CoinOffer"],
       [False] * 5, "no offer button 24 s into a first run")
if problems:
    sys.exit("FAIL: " + "\n      ".join(problems))
EOF
"$SLICEMINT" prefs --data "$d" >"$WORK/prefs.json"
expect "$(json "$WORK/prefs.json" '[d["did_show_auto_tap"], d["did_show_double_income"], d["did_show_speed_up"]]')" \
  "[1, 1, 1]" "the first-time offers are remembered"

# The next run, interstitials off. Ten times slower under the sanitizers,
# the lottery comes after 100 s there instead of its built-in 1200 s.
rm -f "$d/analytics.jsonl"
# No superior coin: its double-knife offer would stand in front of the lottery.
lottery=1200 remote='{"inter_is_activate_key": false, "superior_coin_durations_key": "{\"durations\":[86400]}"}'
if [ -n "${SLICEMINT_SANITIZED:-}" ]; then
  lottery=100
  remote='{"inter_is_activate_key": false, "superior_coin_durations_key": "{\"durations\":[86400]}", "rewarded_pop_up_period_time_and_waiting_duration_key": "{\"offers\":[{\"monetizationType\":0,\"periodTimes\":[70],\"waitingDurations\":[60]},{\"monetizationType\":1,\"periodTimes\":[90],\"waitingDurations\":[60]},{\"monetizationType\":3,\"periodTimes\":[120],\"waitingDurations\":[60]},{\"monetizationType\":4,\"periodTimes\":[100],\"waitingDurations\":[30]},{\"monetizationType\":7,\"periodTimes\":[350],\"waitingDurations\":[30]}]}"}'
fi
echo "$remote" >"$WORK/no-inter.json"
sim "$d" "wait 1
tap
wait 23.5
dump $WORK/buttons-23.json
wait 1
dump $WORK/buttons-25.json
wait $((lottery - 21))
dump $WORK/lottery-before.json
wait 1
dump $WORK/lottery.json" --remote-config "$WORK/no-inter.json" >/dev/null || fail "second run failed"

buttons() { json "$1" "[e['visible'] for e in d['ui'] if e['name'] in ('offer.AutoTap', 'offer.DoubleIncome', 'offer.KnifeSpeed')]"; }
expect "$(buttons "$WORK/buttons-23.json")" "[False, False, False]" "no offer button before 24 s"
expect "$(buttons "$WORK/buttons-25.json")" "[True, True, True]" "the offers seen before have their buttons after 24 s"
expect "$(json "$WORK/lottery-before.json" 'd["popup"]')" "None" "no lottery before its time"
expect "$(json "$WORK/lottery.json" 'd["popup"]')" "Lottery" "the lottery $((lottery + 4)) s after the level starts"
shown=$(python3 -c "
import json, sys
print([e['params']['offer_shown_event'] for e in map(json.loads, open(sys.argv[1]))
       if e['service'] == 'main' and e['event'] == 'offer_shown_event'])" "$d/analytics.jsonl")
expect "$shown" "['Lottery']" "no first-time offer comes up again"
inters=$(grep -c '"journey_completed"' "$d/analytics.jsonl" || true)
expect "$inters" "0" "no interstitial while they are switched off"
echo "offer schedule: ok"
