#!/usr/bin/env bash
# Soak: hours of greedy bot play under AddressSanitizer and
# UndefinedBehaviorSanitizer, the game's invariants checked every game minute
# (sim --check-every 60), leaks checked at exit. Passes when the run exits 0
# with no sanitizer report and no broken invariant.
#
# Usage: tools/soak.sh [HOURS] [SLICEMINT]
#   HOURS      game hours of play (default 24)
#   SLICEMINT  a sanitized binary (default: build-asan/slicemint, configured
#              and built first when missing)
# SOAK_SANITIZERS=address builds and plays with AddressSanitizer alone (in
# build-asan-only), about two and a half times faster than with both.
# SOAK_FROM=DIR plays on from a copy of a saved game instead of a fresh
# start (DIR itself is never written), so a long soak can be run as
# consecutive slices side by side, each from a save of the age it starts at.
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-24}
binary=${2:-}
if [ -z "$binary" ]; then
  sanitizers=${SOAK_SANITIZERS:-address,undefined}
  case "$sanitizers" in
    address,undefined) dir=build-asan build_type=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1) ;;
    address) dir=build-asan-only build_type=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1") ;;
    *) echo "soak: SOAK_SANITIZERS is address,undefined or address, not '$sanitizers'" >&2; exit 2 ;;
  esac
  if [ ! -x "$dir/slicemint" ]; then
    cmake -S . -B "$dir" -G Ninja "${build_type[@]}" -DSLICEMINT_SANITIZE=ON -DSLICEMINT_SANITIZERS="$sanitizers" \
      -DSLICEMINT_BENCH=OFF >/dev/null
    cmake --build "$dir" --target slicemint -j3
  fi
  binary=$dir/slicemint
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=${SOAK_LOG:-$work/soak.log}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

if [ -n "${SOAK_FROM:-}" ]; then
  [ -f "$SOAK_FROM/progress.db" ] || { echo "soak: SOAK_FROM=$SOAK_FROM holds no saved game" >&2; exit 2; }
  cp -r "$SOAK_FROM" "$work/data"
fi
began=$(date +%s)
status=0
"$binary" sim --data "$work/data" --bot greedy --hours "$hours" --seed "${SOAK_SEED:-1}" --check-every 60 \
  --dump "$work/end.json" >"$log" 2>&1 || status=$?
elapsed=$(($(date +%s) - began))

sanitizer=$(grep -cE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$log" || true)
broken=$(grep -c "invariant broken" "$log" || true)
summary=$(grep -o "invariants: .*" "$log" | tail -n 1 || true)
echo "soak: $hours game hours asked, ${elapsed}s, exit $status, $sanitizer sanitizer reports, $broken broken invariants"
echo "soak: ${summary:-no invariant summary}"
if [ "$status" -ne 0 ] || [ "$sanitizer" -ne 0 ] || [ "$broken" -ne 0 ] || [ -z "$summary" ]; then
  echo "soak: FAILED; the log:" >&2
  grep -vE "^\s*$" "$log" | tail -n 60 >&2
  exit 1
fi
