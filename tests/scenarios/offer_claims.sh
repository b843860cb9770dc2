# Every timed offer, claimed and declined from its pop-up: a claim grants
# its boost only after an advertisement watched to the end; a skipped or
# failed one, or none ready, grants nothing and reports no success; the claim is counted
# either way. Each run brings up one offer kind early (the others far away).
source "$(dirname "$0")/common.bash"

# remote_for KIND_VALUE PERIOD: a remote configuration in which only that
# kind comes up, PERIOD seconds after the scheduler starts.
remote_for() {
  local kind=$1 period=$2 offers="" k
  for k in 0 1 3 4 7; do
    local p=9000
    [ "$k" = "$kind" ] && p=$period
    offers+="{\\\"monetizationType\\\":$k,\\\"periodTimes\\\":[$p],\\\"waitingDurations\\\":[20,25]},"
  done
  echo "{\"rewarded_pop_up_period_time_and_waiting_duration_key\": \"{\\\"offers\\\":[${offers%,}]}\", \"inter_is_activate_key\": false}"
}

# check DIR KIND HOW: every expectation of one run, in one interpreter.
check() {
  python3 - "$@" <<'EOF'
import json, sys
d, kind, how = sys.argv[1:4]
snap = {n: json.load(open(f"{d}/{n}.json")) for n in ("before", "during", "after")}
prefs = json.load(open(f"{d}/prefs.json"))
lines = [json.loads(l) for l in open(f"{d}/analytics.jsonl")]
def events(service, event):
    return [e["params"] for e in lines if e["service"] == service and e["event"] == event]
def ui(s, name):
    return [(e["visible"], e["text"]) for e in s["ui"] if e["name"] == name]
problems = []
def expect(actual, wanted, what):
    if actual != wanted:
        problems.append(f"{kind} {how}: {what}: expected {wanted!r}, got {actual!r}")

ads_name = {"AutoTap": "auto_click_event", "DoubleIncome": "double_income_rewarded_event",
            "KnifeSpeed": "knife_speed_event", "Lottery": "lottery_event"}[kind]
boost = {"AutoTap": "autoTap", "DoubleIncome": "doubleIncome", "KnifeSpeed": "knifeSpeed"}.get(kind)
granted = how == "finish"
claimed = how != "decline"

expect(snap["before"]["popup"], kind, "the pop-up is up on time")
expect(snap["before"]["popupPressable"], False, "its buttons wait for the fade-in")
expect(snap["after"]["popup"], None, "the pop-up is closed")
expect(snap["after"]["knife"]["height"] != snap["during"]["knife"]["height"], True, "the knife runs again")
for service in ("main", "second"):
    expect(events(service, "offer_shown_event"), [{"offer_shown_event": kind}], f"shown once ({service})")
    expect(events(service, "offer_declined_event"), [] if claimed else [{"offer_declined_event": kind}],
           f"declines ({service})")
    count = "1" if service == "main" else 1
    expect(events(service, "offer_claimed_event"), [{kind: count}] if claimed else [], f"claims ({service})")
    expect(events(service, "rw_tapped"), [{"rw_tapped": ads_name}] if claimed else [], f"requests ({service})")
    expect(events(service, "rw_successful"), [{"rw_successful": ads_name}] if granted else [], f"successes ({service})")
    expect(events(service, "rw_failed"), [{"rw_failed": ads_name}] if how == "fail" else [], f"failures ({service})")
expect(prefs.get(kind, 0), 1 if claimed else 0, "the stored claim count")
# No advertisement ready: the notice, for 2 s.
notice = lambda s: [v for v, _ in ui(s, "ads.notready")]
expect((notice(snap["during"]), notice(snap["after"])), ([how == "unavailable"], [False]), "the not-ready notice")

if boost:
    expect(snap["after"]["boosts"][boost], granted, "the boost runs only after a watched advertisement")
    # The button counts the boost's whole seconds down, or offers it again.
    expect(ui(snap["after"], f"offer.{kind}"), [(True, "18" if granted else "20 Sec")], "its offer button")
else:
    prize = int([t for v, t in ui(snap["before"], "popup.value") if v][0])
    gain = snap["after"]["money"] - snap["during"]["money"]
    if prize <= 0:
        problems.append(f"the lottery offers no prize ({prize})")
    # Coins keep paying on the rope meanwhile: the prize comes on top.
    if granted != (gain >= prize):
        problems.append(f"lottery {how}: gained {gain} with a prize of {prize}")
if problems:
    sys.exit("FAIL: " + "\n      ".join(problems))
EOF
}

declare -A VALUE=([AutoTap]=0 [DoubleIncome]=1 [KnifeSpeed]=3 [Lottery]=4)
ENDINGS="finish skip fail unavailable decline"
# Ten times slower under the sanitizers: one ending that grants, one that
# does not, and the decline.
[ -n "${SLICEMINT_SANITIZED:-}" ] && ENDINGS="finish fail decline"

for kind in AutoTap DoubleIncome KnifeSpeed Lottery; do
  # The lottery's prize is the last full rope's earnings: two coins on the
  # grid fill a rope within a minute.
  period=5
  [ "$kind" = Lottery ] && period=60
  remote="$WORK/$kind.json"
  remote_for "${VALUE[$kind]}" "$period" >"$remote"
  shown=$((1 + 4 + period))  # level started at 1 s, the scheduler 4 s later
  for how in $ENDINGS; do
    d="$WORK/$kind-$how"
    button=popup.reward policy=$how
    [ "$how" = decline ] && button=popup.nothanks policy=finish
    sim "$d" "wait 1
click upgrade.AddCoin.buy
click upgrade.AddCoin.buy
tap
ads $policy
wait $((shown - 1))
dump $d/before.json
wait 1.6
click $button
wait 1
dump $d/during.json
wait 6
dump $d/after.json" --remote-config "$remote" >/dev/null || fail "$kind $how: sim failed"
    "$SLICEMINT" prefs --data "$d" >"$d/prefs.json"
    check "$d" "$kind" "$how"
  done
done
echo "offer claims: ok"
