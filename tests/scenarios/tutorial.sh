# A new player is walked through the loop: three coins, the speed hint, a
# merge, the way down to the shop, the counter, a customer and the way back
# up; every step is stored as it is taken. A player who quits (or is
# killed) halfway never sees the tutorial again.
source "$(dirname "$0")/common.bash"

remote="$WORK/remote.json"
# Four twenty-cent units and two dollars in stock, so the counter can be
# filled on the first visit.
echo '{"v_2_default_currency_count_key": "{\"currency\":[0,0,4,2,0,0,0,0,0,0,0,0,0,0]}"}' >"$remote"

# Up to the counter step (6), dumping each step on the way.
to_counter=$(cat <<SM
wait 1
dump $WORK/s0.json
click upgrade.AddCoin.buy
dump $WORK/s1.json
click upgrade.AddCoin.buy
wait 4.2
dump $WORK/s2.json
key a
wait 0.2
click upgrade.AddCoin.buy
dump $WORK/s3.json
click upgrade.AddCoin.buy
dump $WORK/s4.json
wait 0.1
click merge.buy
wait 3.5
dump $WORK/s5.json
wait 17
dump $WORK/s5late.json
click scene.toShop
wait 2
dump $WORK/s6.json
SM
)
sim "$WORK/d" "$to_counter"$'\n'"$(cat <<SM
hold shop.stack.TwentyCent 1
dump $WORK/s6part.json
hold shop.stack.OneDollar 0.3
dump $WORK/s7.json
tapobj customer.0
wait 4
dump $WORK/s8.json
click scene.toTop
wait 1
dump $WORK/s9.json
quit
SM
)" --dev --remote-config "$remote" >/dev/null

step() { json "$1" 'd["tutorialStep"]'; }
# The tutorial pointers shown, by name.
shown() { json "$1" '" ".join(e["name"] for e in d["ui"] if e["name"].startswith("tutorial.") and e["visible"])'; }

expect "$(step "$WORK/s0.json")" "0" "a fresh start is at step 0"
expect "$(shown "$WORK/s0.json")" "tutorial.coin1" "the first coin is pointed at"
expect "$(step "$WORK/s1.json")" "1" "the first coin moves to the speed hint"
expect "$(shown "$WORK/s1.json")" "tutorial.speed" "the speed hint is shown"
expect "$(step "$WORK/s2.json")" "2" "the hint's four seconds move on, the coin bought meanwhile does not"
expect "$(json "$WORK/s2.json" 'len(d["grid"]["pipes"])')" "2" "two coins were bought"
expect "$(shown "$WORK/s2.json")" "tutorial.coin2" "the next coin is pointed at"
expect "$(step "$WORK/s3.json")" "3" "the third coin"
expect "$(step "$WORK/s4.json")" "4" "the fourth purchase leads to the merge"
expect "$(shown "$WORK/s4.json")" "tutorial.merge" "the merge button is pointed at"
expect "$(step "$WORK/s5.json")" "5" "a merge moves on"
expect "$(shown "$WORK/s5.json")" "" "the way down waits"
expect "$(shown "$WORK/s5late.json")" "tutorial.toShop" "twenty seconds on, the way down is shown"
expect "$(step "$WORK/s6.json")" "6" "the shop is shown"
expect "$(shown "$WORK/s6.json")" "tutorial.hold" "the stack to hold is pointed at"
expect "$(step "$WORK/s6part.json")" "6" "less than a dollar on the counter does not move on"
expect "$(json "$WORK/s6part.json" '0 < d["shop"]["dollars"] < 1')" "True" "some cents are in"
expect "$(shown "$WORK/s6part.json")" "" "the hold pointer has gone"
expect "$(step "$WORK/s7.json")" "7" "a dollar on the counter"
expect "$(shown "$WORK/s7.json")" "tutorial.customer" "the customer is pointed at"
expect "$(step "$WORK/s8.json")" "8" "a customer paid"
expect "$(shown "$WORK/s8.json")" "tutorial.toTop" "the way back up is shown"
expect "$(step "$WORK/s9.json")" "9" "back on the line: the loop is learnt"
expect "$(shown "$WORK/s9.json")" "" "nothing is pointed at any more"

saved=$("$SLICEMINT" savefile --data "$WORK/d")
stored() { python3 -c "import json,sys; d=json.loads(sys.argv[1]); print($1)" "$saved"; }
expect "$(stored 'd["tutorialStep"]')" "9" "the step is stored"
expect "$(stored '[d.get("tutorial%d" % i) for i in range(9)]')" "$(python3 -c 'print([True] * 9)')" \
  "every step taken is stored"

# Quit or killed at the counter step: no tutorial on the next start.
for ending in quit crash; do
  sim "$WORK/$ending" "$to_counter"$'\n'"$ending" --dev --remote-config "$remote" >/dev/null
  sim "$WORK/$ending" $'wait 1\nclick upgrade.AddCoin.buy\ndump '"$WORK/again.json"$'\nquit' --remote-config "$remote" >/dev/null
  expect "$(step "$WORK/again.json")" "6" "the step after a $ending at the counter"
  expect "$(json "$WORK/again.json" '[e["name"] for e in d["ui"] if e["name"].startswith("tutorial.")]')" "[]" \
    "no tutorial after a $ending"
done
echo "tutorial: ok"
