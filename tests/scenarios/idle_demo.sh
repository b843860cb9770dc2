# The idle demo played by script: walk to the lumberjack's pile with the
# joystick, carry wood to the sawmill's site and build it, then restart
# ten minutes later: the site stays built, the carried wood comes back and
# the hut's pile has filled up while the game was closed.
source "$(dirname "$0")/common.bash"

run() { sim "$WORK/d" "$1" --scene idle-demo --now "$2"; }
q() { json "$WORK/$1" "$2"; }
storage() { q "$1" "[s['count'] for s in d['idle']['storages'] if s['id'] == '$2'][0]"; }
slot() { q "$1" "[s['state'] for s in d['idle']['slots'] if s['id'] == '$2'][0]"; }

set +e
err=$("$SLICEMINT" sim --data "$WORK/none" --scene nowhere --script /dev/null 2>&1); rc=$?
set -e
[ $rc -ne 0 ] || fail "an unknown scene must fail"
case "$err" in *"unknown scene 'nowhere'"*idle-demo*) ;; *) fail "unknown scene message: $err" ;; esac
[ ! -e "$WORK/none" ] || fail "an unknown scene must not touch the stores"

# Drags start at the middle of the screen; 0.1 of the width or height is
# more than the knob's range, so every leg walks at full speed (5 a second).
run $'wait 0.5
dump '"$WORK"$'/start.json
press 0.5 0.6
press 0.4 0.6
wait 0.8
press 0.5 0.5
wait 1.24
release
wait 12
dump '"$WORK"$'/carrying.json
press 0.5 0.6
press 0.6 0.6
wait 1.6
press 0.5 0.5
wait 0.56
release
wait 2
dump '"$WORK"$'/built.json
quit' 2030-01-01T10:00:00Z >/dev/null

expect "$(q start.json 'd["scene"]')" "idle-demo" "the snapshot names the scene"
expect "$(q start.json 'd["idle"]["player"]["position"]')" "[0.0, 1.0, -5.0]" "the player starts at the gate"
expect "$(slot start.json slot.sawmill)" "Invisible" "the sawmill's site waits for wood"
carried=$(q carrying.json 'int(d["idle"]["inventory"]["totals"]["Wood"])')
[ "$carried" -ge 5 ] || fail "the player should carry at least 5 wood after the pile, carries $carried"
expect "$(q carrying.json 'len(d["idle"]["player"]["stack"])')" "$carried" "the stack shows what the totals count"
expect "$(slot carrying.json slot.sawmill)" "Unlocked" "carrying 3 wood shows the sawmill's site"
expect "$(slot built.json slot.sawmill)" "Producing" "five wood paid in builds the sawmill"
left=$(q built.json 'int(d["idle"]["inventory"]["totals"]["Wood"])')
expect "$left" "$((carried - 5))" "the price leaves the backpack"
pile=$(storage built.json lumberjack.output)

run $'wait 1.5
dump '"$WORK"$'/back.json
quit' 2030-01-01T10:10:00Z >/dev/null
expect "$(slot back.json slot.sawmill)" "Producing" "the built sawmill survives the restart"
expect "$(q back.json 'int(d["idle"]["inventory"]["totals"]["Wood"])')" "$left" "the carried wood survives"
expect "$(q back.json 'len(d["idle"]["player"]["stack"])')" "$left" "and is carried again"
offline=$(q back.json 'd["idle"]["inventory"]["offlineSeconds"]')
[ "$offline" -ge 570 ] && [ "$offline" -le 600 ] || fail "about ten minutes offline expected, got $offline"
expect "$(storage back.json lumberjack.output)" "12" "the hut's pile filled up while closed (it held $pile)"
expect "$(q back.json '[b["active"] for b in d["idle"]["buildings"] if b["producer"] == "Sawmill"][0]')" "True" "the sawmill stands"
echo "idle demo: ok"
