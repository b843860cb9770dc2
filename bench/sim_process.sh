#!/usr/bin/env bash
# Whole-process figures of the headless game: an hour of greedy play on a
# mid-game grid (speed against real time, peak memory), and start-up to the
# first frames of the game scene. Usage: bench/sim_process.sh SLICEMINT
set -euo pipefail
BIN=${1:-build-release/slicemint}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Offline earnings count from the device's clock: fixed, every run of the
# script plays the same game.
NOW=2026-12-24T08:00:00

measure() {  # prints "wall_seconds peak_kb" of one run of the command
  /usr/bin/time -f "%e %M" "$@" 2>&1 >/dev/null | tail -n 1
}

# A mid-game grid: two hours of greedy play first, then the hour measured.
"$BIN" sim --data "$WORK/mid" --seed 1 --bot greedy --hours 2 --now "$NOW" >/dev/null
cp -r "$WORK/mid" "$WORK/base"
hour() {  # label, data dir
  read -r wall kb < <(measure "$BIN" sim --data "$2" --seed 3 --bot greedy --hours 1 --now "$NOW")
  echo "$1: ${wall} s wall, $((kb / 1024)) MB peak, $(python3 -c "print(round(3600/max($wall,0.001)))")x real time"
}
hour "greedy first hour (fresh start)" "$WORK/fresh"
rm -rf "$WORK/run" && cp -r "$WORK/base" "$WORK/run"
hour "greedy hour on a mid-game grid (after two hours)" "$WORK/run"

echo "wait 0.1" > "$WORK/start.sm"
for run in 1 2 3; do
  rm -rf "$WORK/s"
  read -r wall kb < <(measure "$BIN" sim --data "$WORK/s" --script "$WORK/start.sm")
  echo "start-up to the game scene (incl. 0.1 s of frames), run $run: ${wall} s wall, $((kb / 1024)) MB peak"
done
