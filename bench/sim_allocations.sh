#!/usr/bin/env bash
# Heap allocations a frame of the headless game, whole process (malloc and
# realloc, SQLite's included): the count of a longer run minus a shorter one,
# so that start-up falls out, over the 0.1 game hours (21,600 frames) between.
# Three kinds of play: a greedy fresh start, greedy play on a mid-game grid
# (two hours of greedy play first), and the mid-game grid left alone (the
# knife cuts on its own: the coin loop with no purchases or offers).
# Usage: bench/sim_allocations.sh SLICEMINT
set -euo pipefail
BIN=${1:-build-release/slicemint}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cc -O2 -shared -fPIC "$HERE/heap_count.c" -o "$WORK/heap_count.so" -ldl
NOW=2026-12-24T08:00:00  # offline earnings count from the clock: fixed, the runs play alike

count() {  # data dir to copy or "-", then the sim arguments
  local from=$1; shift
  rm -rf "$WORK/run"
  if [ "$from" != - ]; then cp -r "$from" "$WORK/run"; fi
  LD_PRELOAD="$WORK/heap_count.so" "$BIN" sim --data "$WORK/run" --seed 3 --now "$NOW" "$@" 2>&1 >/dev/null |
    sed -n 's/^heap allocations: //p' | tail -n 1
}
per_frame() {  # label, shorter count, longer count
  python3 -c "print(f'$1: {($3 - $2) / 21600:.3f} heap allocations a frame ({$3 - $2} in 21,600 frames)')"
}

"$BIN" sim --data "$WORK/mid" --seed 1 --bot greedy --hours 2 --now "$NOW" >/dev/null
per_frame "greedy, fresh start (0.05 h to 0.15 h)" "$(count - --bot greedy --hours 0.05)" \
  "$(count - --bot greedy --hours 0.15)"
per_frame "greedy, mid-game grid (0.05 h to 0.15 h)" "$(count "$WORK/mid" --bot greedy --hours 0.05)" \
  "$(count "$WORK/mid" --bot greedy --hours 0.15)"
echo "wait 180" >"$WORK/a.sm"
echo "wait 540" >"$WORK/b.sm"
per_frame "no input, mid-game grid (180 s to 540 s)" "$(count "$WORK/mid" --script "$WORK/a.sm")" \
  "$(count "$WORK/mid" --script "$WORK/b.sm")"
