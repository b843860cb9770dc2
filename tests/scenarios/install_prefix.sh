# The game installed into a prefix (`cmake --install`) or copied beside its
# assets runs from any working directory: `sim` plays, `shot` draws. A wrong
# SLICEMINT_ASSETS is one line naming the folder, before any store is made.
source "$(dirname "$0")/common.bash"

build=$(cd "$(dirname "$SLICEMINT")" && pwd)
[ -f "$build/cmake_install.cmake" ] || fail "no cmake_install.cmake beside $SLICEMINT"
cmake --install "$build" --prefix "$WORK/prefix" >/dev/null
for f in bin/slicemint share/slicemint/settings/GameSettings.json share/slicemint/settings/LevelSettings.json \
  share/applications/slicemint.desktop share/icons/hicolor/256x256/apps/slicemint.png; do
  [ -e "$WORK/prefix/$f" ] || fail "install left out $f"
done
grep -qx 'Exec=slicemint play' "$WORK/prefix/share/applications/slicemint.desktop" || fail "menu entry runs play"
grep -qx 'Icon=slicemint' "$WORK/prefix/share/applications/slicemint.desktop" || fail "menu entry names the icon"

# Copied as a folder: the binary with assets/ beside it.
mkdir -p "$WORK/flat" "$WORK/elsewhere"
cp "$SLICEMINT" "$WORK/flat/slicemint"
cp -r "$WORK/prefix/share/slicemint" "$WORK/flat/assets"

has_sdl=yes
probe=$("$SLICEMINT" shot --data "$WORK/probe" --out "$WORK/probe.png" 2>&1 || true)
[[ $probe != *"no SDL renderer"* ]] || has_sdl=no

cd "$WORK/elsewhere"
for bin in "$WORK/prefix/bin/slicemint" "$WORK/flat/slicemint"; do
  name=$(basename "$(dirname "$bin")")
  printf 'wait 1\ndump %s\n' "$WORK/$name.json" | env -u SLICEMINT_ASSETS "$bin" sim --data "d-$name" --script - \
    || fail "$bin: sim from another directory"
  expect "$(json "$WORK/$name.json" 'd["money"]')" "29.0" "$bin: the first run's money (settings read)"
  if [ $has_sdl = yes ]; then
    printf 'wait 2\n' | env -u SLICEMINT_ASSETS "$bin" shot --data "s-$name" --script - --out "$WORK/$name.png" \
      || fail "$bin: shot from another directory"
    [ "$(head -c 8 "$WORK/$name.png" | od -An -c | tr -d ' ')" == '211PNG\r\n032\n' ] || fail "$bin: not a PNG"
  fi
done

# The override is taken as given, and a wrong one is said in one line.
set +e
err=$(SLICEMINT_ASSETS="$WORK/nowhere" "$WORK/prefix/bin/slicemint" sim --data "$WORK/bad" --script /dev/null 2>&1)
rc=$?
set -e
[ $rc -ne 0 ] || fail "a wrong SLICEMINT_ASSETS must fail"
case "$err" in *"SLICEMINT_ASSETS"*"'$WORK/nowhere'"*) ;; *) fail "the message names the folder: $err" ;; esac
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "one line, got: $err"
[ ! -e "$WORK/bad" ] || fail "missing assets must not touch the data directory"
SLICEMINT_ASSETS="$WORK/flat/assets" "$WORK/prefix/bin/slicemint" sim --data "$WORK/ok" --script /dev/null \
  || fail "a good SLICEMINT_ASSETS must run"
echo "install prefix: ok"
