# A data directory that cannot be written: the game says so at once (stderr
# and the window's notice), plays on from what is on disk, and leaves every
# file as it was. Once the directory can be written again, the game saves.
source "$(dirname "$0")/common.bash"

# Root writes anywhere; a user namespace makes it a user like any other.
as_player() {
  if [ "$(id -u)" != 0 ]; then "$@"; return; fi
  unshare -U "$@"
}
if [ "$(id -u)" = 0 ] && ! unshare -U true 2>/dev/null; then
  echo "unwritable store: skipped (root without user namespaces)"
  exit 0
fi

data="$WORK/data" out="$WORK/out"
mkdir -p "$out"
chmod 755 "$WORK"
chmod 777 "$out"
"$SLICEMINT" sim --data "$data" --seed 7 --bot greedy --hours 0.1 --dump "$out/before.json" >/dev/null
"$SLICEMINT" prefs --data "$data" >"$WORK/prefs-before.json"
money=$(json "$out/before.json" "d['money']")
before=$(cd "$data" && sha256sum progress.db)

chmod -R a-w "$data"
set +e
err=$(printf 'wait 3\ndump %s\nquit\n' "$out/ro.json" |
      as_player "$SLICEMINT" sim --data "$data" --seed 7 --script - 2>&1 >/dev/null); rc=$?
set -e
chmod -R u+w "$data"
[ $rc -eq 0 ] || fail "a read-only directory must not stop the game (exit $rc): $err"
case "$err" in *"progress cannot be saved:"*) ;; *) fail "stderr should say progress cannot be saved: $err" ;; esac
notice=$(json "$out/ro.json" "d['notice']")
case "$notice" in "progress cannot be saved: "*) ;; *) fail "the window's notice: $notice" ;; esac
[ "$(json "$out/ro.json" "d['money'] >= $money")" = True ] || fail "the game must go on from the saved money $money"
[ "$(cd "$data" && sha256sum progress.db)" = "$before" ] || fail "the file on disk changed"
! ls "$data" | grep -q broken || fail "nothing may be moved aside: $(ls "$data")"
"$SLICEMINT" prefs --data "$data" | diff - "$WORK/prefs-before.json" || fail "the stored preferences changed"

# Writable again: saved as usual, no notice.
printf 'wait 1\ndump %s\nquit\n' "$out/again.json" | "$SLICEMINT" sim --data "$data" --seed 7 --script - 2>"$WORK/err"
[ "$(json "$out/again.json" "d['notice']")" = None ] || fail "no notice once the store can be written"
[ "$(json "$out/again.json" "d['money'] >= $money")" = True ] || fail "the saved money is still there"
echo "unwritable store: ok"
