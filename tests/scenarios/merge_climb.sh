# A headless player buys coins into the grid, merges three of them, buys
# every upgrade to its limit, and a restart brings back the same grid, the
# same prices, knife speed and platform size.
source "$(dirname "$0")/common.bash"

first=$'wait 1\nclick upgrade.AddCoin.buy\nclick upgrade.AddCoin.buy\ndump '"$WORK"$'/first.json\nquit'
sim "$WORK/d" "$first" >/dev/null
expect "$(json "$WORK/first.json" 'len(d["grid"]["pipes"])')" "2" "29 first-run money buys two coins"
expect "$(json "$WORK/first.json" 'd["money"]')" "6.0" "the two coins cost 10 and 13"

climb=$'wait 1\nkey a\nwait 0.2\nclick upgrade.AddCoin.buy\nwait 0.1\nclick merge.buy\nwait 3.5\n'
for i in $(seq 11); do climb+=$'click upgrade.Speed.buy\n'; done
for i in $(seq 9); do climb+=$'click upgrade.ExpandPlatform.buy\nwait 0.1\n'; done
climb+=$'wait 0.5\ndump '"$WORK"$'/climb.json\nquit'
sim "$WORK/d" "$climb" --dev >/dev/null
expect "$(json "$WORK/climb.json" 'd["grid"]["pipes"]')" "[{'level': 1, 'type': 'Normal'}]" "three coins merged into one"
expect "$(json "$WORK/climb.json" 'd["maxIndex"]')" "1" "the merged level is the highest"
expect "$(json "$WORK/climb.json" 'd["merge"]["step"]')" "1" "one merge bought"
expect "$(json "$WORK/climb.json" '[e["visible"] for e in d["ui"] if e["name"].startswith("upgrade.Speed.")]')" \
  "[False, False]" "the speed upgrade is at its limit"
expect "$(json "$WORK/climb.json" '[d["grid"]["step"], d["grid"]["capacity"]]')" "[12, 144]" "nine expansions"

again=$'wait 1\ndump '"$WORK"$'/again.json\nquit'
sim "$WORK/d" "$again" >/dev/null
for key in 'd["grid"]' 'd["upgrades"]' 'd["merge"]["price"]' 'd["knife"]["boostedSpeed"]'; do
  expect "$(json "$WORK/again.json" "$key")" "$(json "$WORK/climb.json" "$key")" "$key after a restart"
done
echo "merge climb: ok"
