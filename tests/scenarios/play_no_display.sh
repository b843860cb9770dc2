# `play` where no window can be shown stops at once with one line and a
# non-zero exit, before any store is made; a driver asked for by name
# through SDL_VIDEODRIVER is used as asked.
source "$(dirname "$0")/common.bash"

no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@"; }

set +e
err=$(no_display timeout 20 "$SLICEMINT" play --data "$WORK/d" 2>&1 >/dev/null); rc=$?
set -e
if [[ $err == *"no SDL window backend"* ]]; then
  echo "play without display: 0 passed, 0 failed, 1 skipped"
  exit 0
fi
[ $rc -ne 124 ] || fail "play without a display ran until killed"
[ $rc -ne 0 ] || fail "play without a display must exit non-zero"
expect "$err" "no display to open a window on; \`slicemint shot\` and \`slicemint sim\` run without one" \
  "the line without a display"
[ ! -e "$WORK/d" ] || fail "play without a display must not touch the data directory"

# A DISPLAY that leads nowhere is no display either.
set +e
err=$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987 timeout 20 "$SLICEMINT" play --data "$WORK/e" 2>&1 >/dev/null)
rc=$?
set -e
[ $rc -ne 0 ] && [ $rc -ne 124 ] || fail "play on a dead DISPLAY: exit $rc"
expect "$err" "no display to open a window on; \`slicemint shot\` and \`slicemint sim\` run without one" \
  "the line on a dead DISPLAY"

# Asked for by name, a driver that draws nowhere plays (for a second here).
no_display env SDL_VIDEODRIVER=dummy timeout 60 "$SLICEMINT" play --data "$WORK/f" --seconds 1 \
  || fail "play with SDL_VIDEODRIVER=dummy must run"
[ -e "$WORK/f/progress.db" ] || fail "the run on the asked-for driver made no stores"

# A driver asked for that cannot start says which and why.
set +e
err=$(no_display env SDL_VIDEODRIVER=x11 timeout 20 "$SLICEMINT" play --data "$WORK/g" 2>&1 >/dev/null); rc=$?
set -e
[ $rc -ne 0 ] && [ $rc -ne 124 ] || fail "play with an unusable asked-for driver: exit $rc"
case "$err" in "slicemint play: cannot open a window: "*) ;; *) fail "asked-for driver message: $err" ;; esac
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "one line, got: $err"
echo "play without display: ok"
