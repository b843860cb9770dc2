# A player goes down to the shop, holds stacks to fill the dollar counter
# (faster the longer a stack is held), serves the first $1 customer, comes
# back up, and finds the stacks and the counter as they were after a
# restart and after a killed process.
source "$(dirname "$0")/common.bash"

remote="$WORK/remote.json"
echo '{"v_2_default_currency_count_key": "{\"currency\":[100,4,4,0,0,0,0,0,0,0,0,0,0,0]}"}' >"$remote"
sim "$WORK/d" "$(cat <<SM
wait 1
dump $WORK/top.json
click scene.toShop
wait 2
dump $WORK/shop.json
hold shop.stack.OneCent 2
dump $WORK/held2.json
hold shop.stack.OneCent 4
dump $WORK/held4.json
hold shop.stack.TwentyCent 2
hold shop.stack.FiveCent 2
wait 0.5
dump $WORK/filled.json
tapobj customer.0
wait 4
dump $WORK/served.json
click scene.toTop
wait 1
click upgrade.AddCoin.buy
dump $WORK/back.json
SM
)" --remote-config "$remote" >/dev/null

expect "$(json "$WORK/top.json" 'd["scene"]')" "top" "the game starts on the line"
expect "$(json "$WORK/top.json" 'd["shop"]["customers"]')" "[]" "no queue before the first visit"
expect "$(json "$WORK/shop.json" 'd["scene"]')" "bottom" "the shop is shown"
expect "$(json "$WORK/shop.json" '[c["price"] for c in d["shop"]["customers"]]')" "[1, 1, 1, 1]" \
  "the first four customers ever ask one dollar"
expect "$(json "$WORK/shop.json" 'd["shop"]["customers"][0]["reward"]')" "30" "and pay 30"
expect "$(json "$WORK/shop.json" '[e["visible"] for e in d["ui"] if e["name"] in ("scene.toTop", "upgrade.Speed.buy")]')" \
  "[False, True]" "the shop's button is shown and the line's hidden"

# The first unit at once, then every 0.25 s, faster by 0.02 s every two units.
moved2=$(json "$WORK/held2.json" '100 - d["shop"]["stacks"][0]')
moved4=$(json "$WORK/held4.json" '100 - d["shop"]["stacks"][0] - '"$moved2")
[ "$moved2" -ge 9 ] && [ "$moved2" -le 12 ] || fail "a 2 s hold moved $moved2 units, not about 10"
[ "$moved4" -ge 30 ] && [ "$moved4" -le 40 ] || fail "a 4 s hold moved $moved4 units, not about 36"
expect "$(json "$WORK/held4.json" 'round(d["shop"]["dollars"], 2)')" "$(python3 -c "print(round(($moved2 + $moved4) * 0.01, 2))")" \
  "a cent for every one-cent unit"

filled=$(json "$WORK/filled.json" 'd["shop"]["dollars"]')
money=$(json "$WORK/filled.json" 'd["money"]')
expect "$(json "$WORK/served.json" 'd["money"] - '"$money")" "30.0" "the first customer pays its reward"
expect "$(json "$WORK/served.json" 'round(d["shop"]["dollars"], 2)')" "$(python3 -c "print(round($filled - 1, 2))")" \
  "the customer took one dollar"
expect "$(json "$WORK/served.json" 'len(d["shop"]["customers"])')" "4" "a new customer joined the queue"
expect "$(json "$WORK/back.json" 'd["scene"]')" "top" "back on the line"

stacks=$(json "$WORK/served.json" 'd["shop"]["stacks"]')
dollars=$(json "$WORK/served.json" 'round(d["shop"]["dollars"], 2)')
for ending in quit crash; do
  sim "$WORK/d" $'wait 1\ndump '"$WORK/again.json"$'\n'"$ending" --remote-config "$remote" >/dev/null
  expect "$(json "$WORK/again.json" 'd["shop"]["stacks"]')" "$stacks" "the stacks after a $ending"
  expect "$(json "$WORK/again.json" 'round(d["shop"]["dollars"], 2)')" "$dollars" "the dollars after a $ending"
  expect "$(json "$WORK/again.json" 'd["scene"]')" "top" "a restart opens on the line"
done
stored=$("$SLICEMINT" prefs --data "$WORK/d" | python3 -c 'import json,sys; print(round(json.load(sys.stdin)["currency_amount_key"], 2))')
expect "$stored" "$dollars" "the stored dollars"
echo "shop visit: ok ($moved2 then $moved4 units held)"
