# `cpack -G DEB` in the build folder makes a Debian package that holds the
# binary, its assets, the menu entry and the icon; unpacked anywhere, its
# binary plays from any working directory.
source "$(dirname "$0")/common.bash"

# The package is the optimised build's; packing the sanitized one again
# would only cost a slow machine half a minute.
if [ -n "${SLICEMINT_SANITIZED:-}" ] || ! command -v dpkg-deb >/dev/null || ! command -v cpack >/dev/null; then
  echo "package: 0 passed, 0 failed, 1 skipped"
  exit 0
fi
build=$(cd "$(dirname "$SLICEMINT")" && pwd)
(cd "$build" && cpack -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1) || { cat "$WORK/cpack.log" >&2; fail "cpack -G DEB"; }
deb=$(ls "$WORK"/out/slicemint_*.deb)

dpkg-deb -c "$deb" | awk '{print $NF}' >"$WORK/contents"
for f in ./usr/bin/slicemint ./usr/share/slicemint/settings/GameSettings.json \
  ./usr/share/slicemint/settings/LevelSettings.json ./usr/share/applications/slicemint.desktop \
  ./usr/share/icons/hicolor/256x256/apps/slicemint.png; do
  grep -qx -- "$f" "$WORK/contents" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libsdl2-2.0-0 libsqlite3-0 fonts-dejavu-core; do
  [[ $depends == *"$dep"* ]] || fail "the package should depend on $dep: $depends"
done

dpkg-deb -x "$deb" "$WORK/root"
mkdir -p "$WORK/elsewhere" && cd "$WORK/elsewhere"
printf 'wait 1\ndump %s\n' "$WORK/s.json" | env -u SLICEMINT_ASSETS "$WORK/root/usr/bin/slicemint" sim --data d --script - \
  || fail "the packaged binary's sim"
expect "$(json "$WORK/s.json" 'd["money"]')" "29.0" "the packaged game's first run"
echo "package: ok"
