# The cutting scene is seen through one camera per platform size: each
# expansion raises the next size's camera above the last, the shop's camera
# outranks them all while the shop is shown and drops to 3 on the way back,
# and a restart brings the step back from the replayed expansions.
source "$(dirname "$0")/common.bash"

script=$'wait 1\ndump '"$WORK"$'/c0.json\nkey a\nwait 0.2\n'
for k in $(seq 9); do script+=$'click upgrade.ExpandPlatform.buy\nwait 0.1\ndump '"$WORK/c$k.json"$'\n'; done
script+=$'click scene.toShop\nwait 0.2\ndump '"$WORK"$'/shop.json\nclick scene.toTop\nwait 0.2\ndump '"$WORK"$'/back.json\nquit'
sim "$WORK/d" "$script" --dev >/dev/null

sizes() { json "$1" 'd["camera"]["sizes"]'; }
expected() { python3 -c "import sys; k=int(sys.argv[1]); print([25 + i if i <= k else 10 for i in range(10)])" "$1"; }
for k in $(seq 0 9); do
  expect "$(sizes "$WORK/c$k.json")" "$(expected "$k")" "the priorities after $k expansions"
  expect "$(json "$WORK/c$k.json" 'd["camera"]["live"]')" "CuttingCamera$((k + 3))" "the camera shown after $k expansions"
  expect "$(json "$WORK/c$k.json" 'd["camera"]["shop"]')" "3" "the shop camera below them after $k expansions"
done
expect "$(json "$WORK/shop.json" '[d["camera"]["shop"], d["camera"]["live"]]')" "[100, 'ShopCamera']" "the shop's camera"
expect "$(json "$WORK/back.json" '[d["camera"]["shop"], d["camera"]["live"]]')" "[3, 'CuttingCamera12']" "back up"

sim "$WORK/d" $'wait 1\ndump '"$WORK"$'/again.json\nquit' >/dev/null
expect "$(sizes "$WORK/again.json")" "$(expected 9)" "a restart replays the expansions"
expect "$(json "$WORK/again.json" 'd["camera"]["live"]')" "CuttingCamera12" "and shows the largest size"
echo "camera steps: ok"
