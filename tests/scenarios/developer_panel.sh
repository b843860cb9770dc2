# The developer panel by script: hidden from a player's device; on a
# developer device (--dev) a wrong password is cleared and keeps the pages
# hidden, the right one opens them with the game paused, a camera offset is
# edited and saved, closing resumes the game, and the saved offset and a
# password set with `slicemint devpassword` are what the next run uses.
source "$(dirname "$0")/common.bash"

# Assets of our own, so the test sets its own password and never reads the
# shipped one.
cp -r "$HERE/../../assets" "$WORK/assets"
export SLICEMINT_ASSETS="$WORK/assets"
printf '8642\n' | "$SLICEMINT" devpassword --settings "$WORK/assets/settings/DeveloperSettings.json" --iterations 2000 \
  2>"$WORK/devpassword.err" || fail "devpassword failed: $(cat "$WORK/devpassword.err")"
! grep -q 8642 "$WORK/devpassword.err" || fail "devpassword echoed the password"
expect "$(json "$WORK/assets/settings/DeveloperSettings.json" "sorted(d['password'])")" "['hash', 'iterations', 'salt']" \
  "only the digest is stored"
expect "$(json "$WORK/assets/settings/DeveloperSettings.json" "len(d['developerDeviceIds'])")" "1" "the device list is kept"
set +e
printf '12a4\n' | "$SLICEMINT" devpassword --settings "$WORK/assets/settings/DeveloperSettings.json" 2>/dev/null; rc=$?
set -e
[ $rc -ne 0 ] || fail "a password that is not digits must be refused"

# A player's device: no button, and a click on it fails the run.
set +e
sim "$WORK/player" "wait 0.5
click dev.open" >/dev/null 2>"$WORK/player.err"; rc=$?
set -e
[ $rc -ne 0 ] || fail "the developer button must not be there for a player"

sim "$WORK/d" "wait 0.5
dump $WORK/before.json
click dev.open
click dev.key.1
click dev.key.2
click dev.ok
dump $WORK/wrong.json
click dev.key.8
click dev.key.6
click dev.key.4
click dev.key.2
dump $WORK/typed.json
click dev.ok
dump $WORK/home.json
click dev.page.camera
click dev.camera.CuttingCamera3
click dev.offset.y.plus
click dev.offset.y.plus
click dev.camera.save
click dev.close
wait 1
dump $WORK/closed.json" --dev >/dev/null || fail "sim failed"

ui() { json "$1" "[(e['visible'], e['text']) for e in d['ui'] if e['name'] == '$2']"; }
expect "$(ui "$WORK/before.json" dev.open)" "[(True, 'TUNE')]" "the developer button shows on a developer device"
expect "$(ui "$WORK/wrong.json" dev.entry)" "[(True, '')]" "a wrong entry is cleared"
expect "$(ui "$WORK/wrong.json" dev.page.game)" "[(False, 'GAME')]" "a wrong entry keeps the pages hidden"
expect "$(json "$WORK/wrong.json" "d['timeScale']")" "0.0" "the keypad pauses the game"
expect "$(ui "$WORK/typed.json" dev.entry)" "[(True, '****')]" "one star per digit"
expect "$(ui "$WORK/home.json" dev.page.game)" "[(True, 'GAME')]" "the right password opens the pages"
expect "$(json "$WORK/home.json" "d['timeScale']")" "0.0" "the pages pause the game"
expect "$(json "$WORK/closed.json" "d['timeScale']")" "1.0" "closing resumes the game"
expect "$(ui "$WORK/closed.json" dev.ok)" "[(False, 'OK')]" "closed, the panel is hidden"

"$SLICEMINT" savefile --data "$WORK/d" > "$WORK/saves.json"
expect "$(json "$WORK/saves.json" "[round(v, 3) for v in d['CuttingCamera3']]")" "[0.0, 0.2, 0.0]" "the offset is saved under the camera's name"
echo "developer panel: ok"
