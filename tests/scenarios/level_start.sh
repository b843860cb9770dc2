# The game starts as on a device: the splash loads the game scene, the stored
# level (index 0, shown as 1) is loaded, and the first touch outside the
# interface starts it.
source "$(dirname "$0")/common.bash"

sim "$WORK/d" "wait 1
dump $WORK/loaded.json
click upgrade.AddCoin.buy
dump $WORK/clicked.json
tap
wait 0.5
dump $WORK/started.json" >/dev/null || fail "sim failed"

expect "$(json "$WORK/loaded.json" "d['gameScene']")" "True" "the game scene is loaded after a second"
expect "$(json "$WORK/loaded.json" "d['level']['index'], d['level']['displayed']")" "0 1" "first level"
expect "$(json "$WORK/loaded.json" "d['level']['state']")" "Loaded" "a level waits for the first touch"
expect "$(json "$WORK/loaded.json" "d['money'], d['moneyText']")" "29.0  29" "a first run is credited 29"
expect "$(json "$WORK/clicked.json" "d['level']['state']")" "Loaded" "a touch on the interface does not start the level"
expect "$(json "$WORK/clicked.json" "len(d['grid']['pipes'])")" "1" "the click bought a coin"
expect "$(json "$WORK/started.json" "d['level']['state']")" "Started" "the first touch outside the interface starts the level"

"$SLICEMINT" prefs --data "$WORK/d" > "$WORK/prefs.json"
expect "$(json "$WORK/prefs.json" "d['CurrentLevelIndex']")" "0" "the level index is stored"
echo "level start: ok"
