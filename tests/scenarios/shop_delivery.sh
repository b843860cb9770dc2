# The coins of a cut rope arrive on the shop's stacks two seconds after the
# cut: a headless player buys coins and taps until the rope is cut, while
# the state is read every tenth of a second. A stack near its maximum (a
# remote start of 95 one-cent units, the stack holds 100) fills up and the
# surplus of the delivery is lost.
source "$(dirname "$0")/common.bash"

remote="$WORK/remote.json"
echo '{"v_2_default_currency_count_key": "{\"currency\":[95,4,4,0,0,0,0,0,0,0,0,0,0,0]}"}' >"$remote"
play=$'wait 1\nclick upgrade.AddCoin.buy\nclick upgrade.AddCoin.buy\n'
for i in $(seq 400); do play+=$'tap\ndump '"$WORK/s$i.json"$'\nwait 0.067\n'; done
sim "$WORK/d" "$play" --remote-config "$remote" >/dev/null

python3 - "$WORK" <<'PY'
import json, sys
work = sys.argv[1]
snaps = [json.load(open(f"{work}/s{i}.json")) for i in range(1, 401)]
cut = next((s for s in snaps if s["rope"]["step"] >= s["rope"]["capacity"]), None)
if cut is None: sys.exit("FAIL: the rope was never cut")
start = snaps[0]["shop"]["stacks"]
arrived = next((s for s in snaps if s["shop"]["stacks"] != start), None)
if arrived is None: sys.exit("FAIL: nothing reached the stacks")
delay = arrived["t"] - cut["t"]
if not 1.8 <= delay <= 2.3: sys.exit(f"FAIL: the coins arrived {delay:.2f} s after the cut, not 2 s")
stacks = arrived["shop"]["stacks"]
if stacks[0] != 100: sys.exit(f"FAIL: the one-cent stack holds {stacks[0]}, not its maximum of 100")
if sum(stacks) <= sum(start): sys.exit("FAIL: no units were added")
PY
[ $? -eq 0 ] || exit 1
stored=$("$SLICEMINT" savefile --data "$WORK/d" | python3 -c 'import json,sys; print(json.load(sys.stdin)["OneCent"])')
expect "$stored" "100" "the stored one-cent stack"
echo "shop delivery: ok"
