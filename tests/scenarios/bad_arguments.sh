# Every bad argument gets one clear line on standard error and a non-zero
# exit, before any store is made: not in the named data directory, and not
# in the player's own profile either.
source "$(dirname "$0")/common.bash"

export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/share"
mkdir -p "$WORK/script.d" "$HOME"
: >"$WORK/a-file"
printf 'quit\n' >"$WORK/quit.sm"
printf 'wait 1e300\n' >"$WORK/wait.sm"
printf 'hold freecoin 1e39\n' >"$WORK/hold.sm"

# name | arguments after `slicemint` (%D% is the case's data directory) | what the line says
cases=(
  "script is a directory|sim --data %D% --script $WORK/script.d|a directory"
  "wait 1e300|sim --data %D% --script $WORK/wait.sm|wait needs"
  "hold 1e39|sim --data %D% --script $WORK/hold.sm|hold needs"
  "hours -1|sim --data %D% --bot greedy --hours -1|--hours"
  "hours nan|sim --data %D% --bot greedy --hours nan|--hours"
  "hours inf|sim --data %D% --bot greedy --hours inf|--hours"
  "hours 1e15|sim --data %D% --bot greedy --hours 1e15|--hours"
  "now overflows|sim --data %D% --script $WORK/quit.sm --now 9999-12-31T23:59:59|--now"
  "now on no day|sim --data %D% --script $WORK/quit.sm --now 2024-02-30|--now"
  "now in no zone|sim --data %D% --script $WORK/quit.sm --now 2024-02-01T10:00:00+99:00|--now"
  "seed -1|sim --data %D% --script $WORK/quit.sm --seed -1|--seed"
  "seed empty|sim --data %D% --script $WORK/quit.sm --seed ''|--seed"
  "empty data|sim --data '' --script $WORK/quit.sm|--data"
  "prefs on a file|prefs --data $WORK/a-file|not a directory"
  "savefile on a file|savefile --data $WORK/a-file|not a directory"
  "prefs with empty data|prefs --data ''|--data"
)

n=0
for c in "${cases[@]}"; do
  IFS='|' read -r name args says <<<"$c"
  n=$((n + 1))
  data="$WORK/d$n"
  set +e
  eval "words=(${args//%D%/$data})"  # the table quotes its empty arguments
  err=$("$SLICEMINT" "${words[@]}" 2>&1 >/dev/null); rc=$?
  set -e
  [ $rc -ne 0 ] || fail "$name: exit 0"
  [ $rc -lt 128 ] || fail "$name: died with signal $((rc - 128)): $err"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$name: expected one line, got: $err"
  case "$err" in slicemint*"$says"*) ;; *) fail "$name: the line should say '$says': $err" ;; esac
  [ ! -e "$data" ] || fail "$name: the data directory was made"
  [ -z "$(ls -A "$HOME")" ] || fail "$name: the player's profile was touched: $(ls -R "$HOME")"
done
echo "bad arguments: ok ($n cases)"
