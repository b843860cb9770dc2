# Speed-ups and drawing change nothing in the game: a greedy player from a
# fresh start, then again after a restart on what it saved, leaves the same
# state trace (hashes of every active object's placement, the money, the
# line, upgrades, waiting routines and calls, trigger pairs) with every
# speed-up on, with each one off, with all of them off, and while every
# frame is drawn as the window draws it.
source "$(dirname "$0")/common.bash"
DIFF="$HERE/../../tools/trace_diff.py"
# The sanitizer build is ten times slower: it plays a minute and a half.
HOURS=0.1 AGAIN=0.02 LINES=180 DRAWN=0.0334
if [ -n "${SLICEMINT_SANITIZED:-}" ]; then HOURS=0.02 AGAIN=0.005 LINES=36 DRAWN=0.005; fi

# run NAME [sim args]: two sessions on one data directory, traced.
run() {
  local name=$1
  shift
  "$SLICEMINT" sim --data "$WORK/$name" --seed 5 --bot greedy --hours $HOURS \
    --trace "$WORK/$name.1.trace" --trace-every 2 "$@" >/dev/null
  "$SLICEMINT" sim --data "$WORK/$name" --seed 6 --bot greedy --hours $AGAIN \
    --trace "$WORK/$name.2.trace" --trace-every 2 "$@" >/dev/null
}
same() {  # NAME: its traces against the reference run's
  python3 "$DIFF" "$WORK/fast.1.trace" "$WORK/$1.1.trace" "first session, $1" || fail "$1 plays another game"
  python3 "$DIFF" "$WORK/fast.2.trace" "$WORK/$1.2.trace" "after a restart, $1" || fail "$1 plays another game"
}

run fast
[ "$(wc -l < "$WORK/fast.1.trace")" -eq "$LINES" ] || fail "a trace line every 2 s of play"

run plain --slow all
same plain
# The help is read once: piped into grep -q, the game could be cut off
# mid-write (a broken pipe, which pipefail reports as a failure).
help=$("$SLICEMINT" sim --help)
speedups=$(printf '%s' "$help" | tr -d '\n' | sed -n 's/.*comma-separated, or all (\([^)]*\)).*/\1/p' | tr -d ' ')
[ -n "$speedups" ] || fail "the help names the speed-ups"
# Each speed-up on its own is the optimised build's to check; the sanitized
# one plays all on against all off.
if [ "$speedups" != none ] && [ -z "${SLICEMINT_SANITIZED:-}" ]; then
  for s in ${speedups//,/ }; do
    run "no-$s" --slow "$s"
    same "no-$s"
  done
fi

# Drawing is slow: a short game of it, against the start of the reference.
if grep -q -- --draw <<< "$help" && \
   "$SLICEMINT" sim --data "$WORK/drawn" --seed 5 --bot greedy --hours $DRAWN --draw \
     --trace "$WORK/drawn.trace" --trace-every 2 >/dev/null 2>"$WORK/draw.err"; then
  head -n "$(wc -l < "$WORK/drawn.trace")" "$WORK/fast.1.trace" > "$WORK/fast.head.trace"
  python3 "$DIFF" "$WORK/fast.head.trace" "$WORK/drawn.trace" "drawn" || fail "drawing changes the game"
elif ! grep -q "no SDL renderer" "$WORK/draw.err"; then
  fail "--draw: $(cat "$WORK/draw.err")"
fi

# A trace that differs names the first interval that does.
sed '7s/game=[0-9a-f]*/game=0000000000000000/' "$WORK/fast.1.trace" > "$WORK/bent.trace"
set +e
said=$(python3 "$DIFF" "$WORK/fast.1.trace" "$WORK/bent.trace" bent); rc=$?
set -e
[ $rc -eq 1 ] || fail "a bent trace must differ"
expect "$said" "bent: first differs at interval 7 (t=14.000 s): game" "the first interval that differs"

set +e
err=$("$SLICEMINT" sim --data "$WORK/bad" --bot greedy --hours 0.001 --slow warp 2>&1 >/dev/null); rc=$?
set -e
[ $rc -eq 2 ] || fail "an unknown speed-up must fail"
case "$err" in *"no speed-up named 'warp'"*) ;; *) fail "unknown speed-up message: $err" ;; esac
[ ! -e "$WORK/bad/progress.db" ] || fail "a bad --slow must not touch the stores"
echo "same game: ok"
