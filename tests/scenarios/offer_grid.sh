# The grid's rewarded paths under each ad policy: the all-slots-filled
# offer of a full 3 x 3 grid, the one-more-coin offer of a new best level,
# and the advertisement buttons of an upgrade, the free coin and the merge.
# Only a watched advertisement grants; the claim or request is reported
# either way.
source "$(dirname "$0")/common.bash"

buy9=$(for i in $(seq 9); do printf 'click upgrade.AddCoin.buy\n'; done)
merge=$'click merge.buy\nwait 3.5\n'

for policy in finish skip fail; do
  # A full grid; then four merges of the nine coins reach level 2.
  offers="$WORK/offers-$policy"
  sim "$offers" "wait 1
key a
wait 0.2
$buy9
wait 1.6
dump $offers/slot.json
ads $policy
click popup.reward
wait 6
dump $offers/slot-after.json
ads finish
$merge$merge$merge$merge
wait 1
dump $offers/coin.json
ads $policy
click popup.reward
wait 6
dump $offers/coin-after.json" --dev >/dev/null || fail "offers under $policy: sim failed"

  # With too little money for them, the advertisement buttons.
  buttons="$WORK/buttons-$policy"
  sim "$buttons" "wait 1
click upgrade.AddCoin.buy
click upgrade.AddCoin.buy
ads $policy
dump $buttons/start.json
click upgrade.Speed.ads
wait 6
click freecoin
wait 6
dump $buttons/free.json
ads finish
click freecoin
wait 6
ads $policy
click merge.ads
wait 6
dump $buttons/merge.json" >/dev/null || fail "buttons under $policy: sim failed"

  python3 - "$offers" "$buttons" "$policy" <<'EOF' || exit 1
import json, sys
offers, buttons, policy = sys.argv[1:4]
def snaps(d, names):
    return {n: json.load(open(f"{d}/{n}.json")) for n in names}
o = snaps(offers, ("slot", "slot-after", "coin", "coin-after"))
b = snaps(buttons, ("start", "free", "merge"))
def main(d, event):
    return [e["params"] for e in map(json.loads, open(f"{d}/analytics.jsonl"))
            if e["service"] == "main" and e["event"] == event]
def ui(s, name):
    return [(e["visible"], e["text"]) for e in s["ui"] if e["name"] == name]
granted = policy == "finish"
problems = []
def expect(actual, wanted, what):
    if actual != wanted:
        problems.append(f"{policy}: {what}: expected {wanted!r}, got {actual!r}")

# The ninth coin fills the grid: the all-slots-filled offer.
expect(o["slot"]["popup"], "Slot", "a full 3 x 3 grid offers double income")
expect([t for v, t in ui(o["slot"], "popup.value") if v], ["30sec."], "the offer says its duration")
expect(o["slot-after"]["boosts"]["allFilled"], granted, "the all-slots-filled boost")
expect(ui(o["slot-after"], "offer.Slot"), [(True, "29")] if granted else [(False, "30 Sec")],
       "the Slot button counts the boost down")
# Level 2 reached by merging: the one-more-coin offer, with its coin.
expect(o["coin"]["popup"], "CoinOffer", "a new best level offers one more coin")
expect(o["coin-after"]["grid"]["pipes"], [{"level": 2, "type": "Normal"}] * (2 if granted else 1),
       "one more coin of the best level")
expect([v for v, _ in ui(o["coin-after"], "offer.CoinOffer")], [False], "a claimed coin offer hides its button")
names = ["full_slot_double_income_event", "one_more_coin_rewarded_event"]
expect([p["rw_tapped"] for p in main(offers, "rw_tapped")], names, "the offers' requests")
expect([p["rw_successful"] for p in main(offers, "rw_successful")], names if granted else [], "the offers' successes")
expect(main(offers, "offer_claimed_event"), [{"Slot": "1"}, {"CoinOffer": "1"}], "both claims counted")

# An upgrade bought after its advertisement, a free coin, a merge.
expect(ui(b["start"], "upgrade.Speed.ads")[0][0], True, "an upgrade too dear offers its advertisement")
expect(b["free"]["upgrades"]["Speed"]["step"], 1 if granted else 0, "the speed upgrade after its advertisement")
expect(len(b["free"]["grid"]["pipes"]), 3 if granted else 2, "the free coin")
# Two coins bought and one or two free: three of them merge.
coin = lambda level: {"level": level, "type": "Normal"}
expect(b["merge"]["grid"]["pipes"], [coin(0), coin(1)] if granted else [coin(0)] * 3, "the merge after its advertisement")
rw = [p for p in main(buttons, "incremental_button") if "rw" in p.values()]
expect(rw, [{"Speed_incremental_button": "rw"}, {"merge_incremental_button": "rw"}] if granted else [],
       "purchases reported as rewarded")
expect([p["rewarded_button_coin_event"] for p in main(buttons, "offer_claimed_event")], ["1", "2"] if granted else ["1"],
       "free coins counted when granted")
expect([p["rw_tapped"] for p in main(buttons, "rw_tapped")],
       ["Speed_incremental_button", "rewarded_button_coin_event", "rewarded_button_coin_event", "incremental_button"],
       "every request reported")
successes = [p["rw_successful"] for p in main(buttons, "rw_successful")]
expect(successes, ["Speed_incremental_button", "rewarded_button_coin_event", "rewarded_button_coin_event",
                   "incremental_button"] if granted else ["rewarded_button_coin_event"], "successes")
if problems:
    sys.exit("FAIL: " + "\n      ".join(problems))
EOF
done
echo "offer grid: ok"
