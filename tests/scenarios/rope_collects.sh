#!/usr/bin/env bash
# Every coin the knife cuts off lands on the rope and, once the rope is
# cut, ends in the collector: counted, none lying astray; the snapshot
# shows the rope's count toward its capacity as the player reads it.
# Usage: rope_collects.sh SLICEMINT SCENARIOS_DIR
source "$(dirname "$0")/common.bash"

script="wait 3
tap
wait 2
click upgrade.AddCoin.buy
wait 2
click upgrade.AddCoin.buy"
for _ in $(seq 1 40); do script+=$'\ntap\nwait 1'; done
script+=$'\nwait 6\ndump '"$WORK/state.json"
sim "$WORK/data" "$script"

python3 - "$WORK/state.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
rope, collector = d["rope"], d["collector"]
assert rope["text"] == f"{rope['step']} / {rope['capacity']}", f"rope shows {rope['text']!r} for {rope}"
assert collector["taken"] >= rope["capacity"], f"no full rope collected: {collector}, {rope}"
assert collector["astray"] == 0, f"coins fell past the collector: {collector}"
assert collector["taken"] + collector["lying"] == rope["paidCoins"], f"paid {rope['paidCoins']}, but {collector}"
delivered = sum(d["shop"]["stacks"])
assert delivered >= rope["capacity"], f"the shop got {delivered} coins"
print(f"{rope['paidCoins']} coins paid: {collector['taken']} collected, {collector['lying']} on the rope ({rope['text']})")
PY
echo "rope_collects: 1 passed, 0 failed"
