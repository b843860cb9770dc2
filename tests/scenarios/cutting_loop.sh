# A headless player buys two coins and taps: the knife cuts them, the rope
# pays for every landed coin into the money account (label and stored
# amount follow), and a restart brings back the same line of pipes.
source "$(dirname "$0")/common.bash"

play=$'wait 1\nclick upgrade.AddCoin.buy\nclick upgrade.AddCoin.buy\ndump '"$WORK"$'/bought.json\n'
for i in $(seq 100); do play+=$'tap\nwait 0.3\n'; done
play+=$'dump '"$WORK"$'/played.json\nquit'
sim "$WORK/d" "$play" >/dev/null

bought=$(json "$WORK/bought.json" 'd["money"]')
earned=$(json "$WORK/played.json" 'd["money"] - '"$bought"' >= 20')
expect "$earned" "True" "two level-0 coins cut for 30 s earn at least 20"
expect "$(json "$WORK/played.json" 'd["moneyText"].strip() != ""')" "True" "the money label shows the amount"
stored=$("$SLICEMINT" prefs --data "$WORK/d" | python3 -c 'import json,sys; print(json.load(sys.stdin)["diamondprice"])')
expect "$stored" "$(json "$WORK/played.json" 'd["money"]')" "the stored amount follows the money"

sim "$WORK/d" $'wait 1\ndump '"$WORK"$'/again.json\nquit' >/dev/null
expect "$(json "$WORK/again.json" 'd["grid"]["pipes"]')" "$(json "$WORK/played.json" 'd["grid"]["pipes"]')" \
  "the line of pipes after a restart"
echo "cutting loop: ok"
