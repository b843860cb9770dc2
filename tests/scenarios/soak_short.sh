# A few game minutes of the soak: greedy bot play with the invariants checked
# every game minute (money, pipes, pop-ups, routines and tweens, objects).
source "$(dirname "$0")/common.bash"
minutes=6
[ -n "${SLICEMINT_SANITIZED:-}" ] && minutes=3
out=$("$SLICEMINT" sim --data "$WORK/d" --bot greedy --hours "$(python3 -c "print($minutes/60)")" --seed 11 \
  --check-every 30 2>&1) || fail "soak: $out"
grep -q "invariants: .* 0 broken" <<<"$out" || fail "no invariant summary: $out"
grep -q "invariant broken" <<<"$out" && fail "$out"
echo "soak short: ok ($(grep -o 'invariants: .*' <<<"$out"))"
