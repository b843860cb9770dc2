# VIP customers (here every customer is one) pay three times the reward,
# but only after a rewarded advertisement watched to the end. After a
# skipped or failed one the VIP stays at the front with its countdown
# stopped; left alone, a VIP leaves when its countdown runs out.
source "$(dirname "$0")/common.bash"

remote="$WORK/remote.json"
echo '{"v_2_vip_customer_probability_key": "{\"probability\":[0,1]}"}' >"$remote"
visit=$'wait 2\nclick scene.toShop\nwait 2\nhold shop.stack.TwentyCent 2\nhold shop.stack.FiveCent 2\nwait 0.5\n'

for policy in skip fail; do
  sim "$WORK/$policy" "$visit"$'ads '"$policy"$'\ndump '"$WORK/$policy-before.json"$'\ntapobj customer.0\nwait 1\ndump '"$WORK/$policy-1.json"$'\nwait 6\ndump '"$WORK/$policy-after.json" \
    --remote-config "$remote" >/dev/null
  before="$WORK/$policy-before.json"
  after="$WORK/$policy-after.json"
  expect "$(json "$after" 'd["money"]')" "$(json "$before" 'd["money"]')" "no reward after a $policy"
  expect "$(json "$after" 'd["shop"]["dollars"]')" "$(json "$before" 'd["shop"]["dollars"]')" "no dollars taken after a $policy"
  expect "$(json "$after" 'd["shop"]["customers"][0]["countdown"]')" \
    "$(json "$WORK/$policy-1.json" 'd["shop"]["customers"][0]["countdown"]')" "the countdown stopped after a $policy"
  expect "$(json "$after" '0 < d["shop"]["customers"][0]["countdown"] < 1')" "True" "the VIP still waits after a $policy"
done

sim "$WORK/finish" "$visit"$'dump '"$WORK/finish-before.json"$'\ntapobj customer.0\nwait 7\ndump '"$WORK/finish-after.json" \
  --remote-config "$remote" >/dev/null
expect "$(json "$WORK/finish-before.json" 'd["shop"]["customers"][0]')" \
  "$(json "$WORK/finish-before.json" '{"price": 1, "reward": 90, "type": "Vip", "countdown": d["shop"]["customers"][0]["countdown"]}')" \
  "a first VIP asks a dollar and offers 90"
expect "$(json "$WORK/finish-after.json" 'd["money"] - '"$(json "$WORK/finish-before.json" 'd["money"]')")" "90.0" \
  "a watched advertisement pays the VIP's reward"
expect "$(json "$WORK/finish-after.json" 'round(d["shop"]["dollars"], 2)')" "0.0" "the VIP took its dollar"
events=$(grep -c '"rw_successful":"vip_customer_event"' "$WORK/finish/analytics.jsonl" || true)
[ "$events" -ge 1 ] || fail "the watched advertisement was not reported as the VIP's"

sim "$WORK/wait" $'wait 2\nclick scene.toShop\nwait 2\ndump '"$WORK/wait-before.json"$'\nwait 28\ndump '"$WORK/wait-after.json" \
  --remote-config "$remote" >/dev/null
expect "$(json "$WORK/wait-after.json" 'len(d["shop"]["customers"])')" "4" "the queue keeps its length"
expect "$(json "$WORK/wait-after.json" 'd["shop"]["customers"][0]["countdown"] > 0.5')" "True" \
  "the VIPs that waited too long left and new ones came"
echo "shop vip: ok"
