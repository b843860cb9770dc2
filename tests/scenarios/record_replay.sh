# A window session recorded with input pushed through the window's own
# event path (SDL's dummy driver: no display needed) replays headless to
# the same snapshot and the same stores; a record changed by hand says at
# which frame the replay left the recorded game; bad or cut-off records,
# and a directory that did not start as the window's, are refused with one
# line before any store is touched.
source "$(dirname "$0")/common.bash"
WAIT=0.5
if [ -n "${SLICEMINT_SANITIZED:-}" ]; then WAIT=0.2; fi

# Taps, a purchase, an advertisement skipped on the card, the developer's
# money key, more taps.
cat >"$WORK/feed.sm" <<SM
wait 1.2
tap
wait 0.2
tap
click upgrade.AddCoin.buy
wait 0.3
click upgrade.Speed.ads
wait 0.6
tap 0.82 0.06
wait 0.3
key a
tap
wait $WAIT
SM
set +e
err=$(SDL_VIDEODRIVER=dummy timeout 60 "$SLICEMINT" play --data "$WORK/window" --record "$WORK/rec.txt" --dev \
  --feed "$WORK/feed.sm" --dump "$WORK/window.json" 2>&1 >/dev/null); rc=$?
set -e
if [[ $err == *"no SDL window backend"* ]]; then
  echo "record and replay: 0 passed, 0 failed, 1 skipped"
  exit 0
fi
[ $rc -eq 0 ] || fail "the recorded window session (rc $rc): $err"
grep -q '^in [0-9]* mouse-down 0 ' "$WORK/rec.txt" || fail "the record holds no click"
grep -q '^in [0-9]* ad-skip$' "$WORK/rec.txt" || fail "the record holds no skip on the advertisement card"
grep -q '^in [0-9]* key-down a$' "$WORK/rec.txt" || fail "the record holds no key"
grep -qx 'developer 1' "$WORK/rec.txt" || fail "the record does not say the machine was a developer's"
frames=$(grep -c '^frame ' "$WORK/rec.txt")
[ "$(sort -u <(grep '^frame ' "$WORK/rec.txt" | cut -d' ' -f3) | wc -l)" -gt 1 ] || fail "the window's frame times never varied"

"$SLICEMINT" sim --data "$WORK/replay" --replay "$WORK/rec.txt" --dump "$WORK/replay.json" \
  || fail "the replay of an untouched record must pass"
cmp -s "$WORK/window.json" "$WORK/replay.json" || fail "the replay ends elsewhere: $(diff "$WORK/window.json" "$WORK/replay.json" | head -5)"
expect "$(json "$WORK/replay.json" 'len(d["grid"]["pipes"])')" "1" "the coin bought in the window"
expect "$(json "$WORK/replay.json" 'd["money"] >= 1e6')" "True" "the developer's money key pressed in the window"
for w in window replay; do "$SLICEMINT" prefs --data "$WORK/$w" >"$WORK/$w.prefs"; done
cmp -s "$WORK/window.prefs" "$WORK/replay.prefs" || fail "the stores differ after the replay"

# The purchase's click moved off its button by hand: the next check tells.
click=$(grep '^in [0-9]* mouse-down 0 ' "$WORK/rec.txt" | sed -n 3p | cut -d' ' -f2)
sed "s/^in $click mouse-down 0 .*/in $click mouse-down 0 270 480/" "$WORK/rec.txt" >"$WORK/moved.txt"
set +e
err=$("$SLICEMINT" sim --data "$WORK/moved" --replay "$WORK/moved.txt" 2>&1 >/dev/null); rc=$?
set -e
[ $rc -eq 1 ] || fail "a changed record must fail the replay (rc $rc)"
at=$(sed -n 's/.*the replay diverges at frame \([0-9]*\): state hash [0-9a-f]*, recorded [0-9a-f]* (the game matched at frame \([0-9]*\))$/\1 \2/p' <<<"$err")
[ -n "$at" ] || fail "the divergence line: $err"
read -r first matched <<<"$at"
[ "$matched" -le "$click" ] && [ "$first" -ge "$click" ] && [ "$first" -le $((click + 30)) ] \
  || fail "the click of frame $click, found at frame $first after frame $matched"
# A skip on a card that is not up.
sed '/ ad-skip$/d; s/^frame 5 \(.*\)$/in 5 ad-skip\nframe 5 \1/' "$WORK/rec.txt" >"$WORK/early.txt"
set +e
err=$("$SLICEMINT" sim --data "$WORK/early" --replay "$WORK/early.txt" 2>&1 >/dev/null); rc=$?
set -e
[ $rc -eq 1 ] || fail "a skip with no advertisement must fail the replay (rc $rc)"
expect "$err" "slicemint sim: the replay diverges before frame 5: the advertisement's Skip was pressed in the window, but it is not on show here (the game matched at frame 0)" \
  "the early skip"

# Bad records: one line, exit 2, no store made.
head -c $(( $(wc -c <"$WORK/rec.txt") / 2 )) "$WORK/rec.txt" >"$WORK/cut.txt"
printf 'seed 5\n' >"$WORK/junk.txt"
bad() {  # MESSAGE ARGS...: refused in one line
  refused "$1" sim "${@:2}"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "${*:2}: one line, got: $err"
}
bad "cut off " --data "$WORK/bad" --replay "$WORK/cut.txt"
bad "line 1: not a slicemint record" --data "$WORK/bad" --replay "$WORK/junk.txt"
bad "cannot read the record" --data "$WORK/bad" --replay "$WORK/none.txt"
# Another player's directory: refused, and left as it was.
"$SLICEMINT" prefs --data "$WORK/window" >"$WORK/before.prefs"
bad "does not hold what the player's data directory held" --data "$WORK/window" --replay "$WORK/rec.txt"
"$SLICEMINT" prefs --data "$WORK/window" | cmp -s - "$WORK/before.prefs" || fail "the refused replay changed the stores"
bad "drop --bot" --data "$WORK/bad" --replay "$WORK/rec.txt" --bot casual
bad "name the directory to replay in" --replay "$WORK/rec.txt"
[ ! -e "$WORK/bad" ] || fail "a refused replay must not touch the stores"
echo "record and replay: ok ($frames frames)"
