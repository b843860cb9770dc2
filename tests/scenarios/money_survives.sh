# Money written through the account is on disk at once: a killed run keeps
# it, the next run starts from it, and the level index is stored on start.
source "$(dirname "$0")/common.bash"

prefs() { "$SLICEMINT" prefs --data "$WORK/d"; }

# The money keys are for developers only: a player's stray B changes nothing.
sim "$WORK/p" $'wait 2\nkey a\nwait 0.5\nkey b\nwait 0.5\nquit' >/dev/null
money=$("$SLICEMINT" prefs --data "$WORK/p" | python3 -c 'import json,sys; print(json.load(sys.stdin)["diamondprice"])')
expect "$money" "29.0" "without --dev the keys A and B leave the first run's 29"

sim "$WORK/d" $'wait 2\nkey a\nwait 0.5\ncrash' --dev >/dev/null
money=$(prefs | python3 -c 'import json,sys; print(json.load(sys.stdin)["diamondprice"] >= 1000000)')
expect "$money" "True" "a million after the A key survives a crash"
level=$(prefs | python3 -c 'import json,sys; print(json.load(sys.stdin)["CurrentLevelIndex"])')
expect "$level" "0" "the first run stores level index 0"

sim "$WORK/d" $'wait 2\nkey b\nwait 0.5\ndump '"$WORK"$'/state.json\nquit' --dev >/dev/null
label=$(json "$WORK/state.json" '[e["text"] for e in d["ui"] if e["name"] == "money.label"][0]')
expect "$label" " 1" "the B key leaves exactly 1 of the stored money"
money=$(prefs | python3 -c 'import json,sys; print(json.load(sys.stdin)["diamondprice"])')
expect "$money" "1.0" "the stored amount follows"
echo "money survives: ok"
