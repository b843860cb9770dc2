#!/usr/bin/env bash
# The long fuzz runs: each named target (default: all) for SECONDS (default
# an hour) on one core at low priority, one after another or, with -j N, N
# at a time. New inputs collect under WORK/<target>/new; at the end they are
# merged into fuzz/corpus/<target> (only those that add coverage), and a
# finding is left in WORK/<target>/ as crash-*, leak-*, timeout-* or oom-*.
# With -f K each target runs as K processes (libFuzzer's fork mode), so an
# hour of CPU takes 1/K hour.
# Usage: fuzz/run_long.sh BUILD_DIR WORK [-t SECONDS] [-j N] [-f K] [TARGET...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 work=$2
shift 2
seconds=3600 jobs=1 fork=()
while getopts "t:j:f:" opt; do
  case $opt in t) seconds=$OPTARG ;; j) jobs=$OPTARG ;; f) fork=(-fork="$OPTARG") ;; *) exit 2 ;; esac
done
shift $((OPTIND - 1))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(remote_records level_orders script_parser iso_time store_readers session_record)

max_len() { case $1 in remote_records | store_readers) echo 65536 ;; *) echo 4096 ;; esac; }

run_one() {
  local t=$1 dir="$work/$1"
  mkdir -p "$dir/new"
  local status=0
  nice -n 10 "$build/fuzz/fuzz_$t" "${fork[@]}" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/" "$dir/new" "$here/corpus/$t" \
    >"$dir/log" 2>&1 || status=$?
  echo "$status" >"$dir/status"
  if [ "$status" -eq 0 ]; then
    "$build/fuzz/fuzz_$t" -merge=1 -max_len="$(max_len "$t")" "$here/corpus/$t" "$dir/new" >"$dir/merge.log" 2>&1 || true
  fi
  echo "fuzz $t: exit $status, $(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/log" || echo 'no stats')"
}

mkdir -p "$work"
running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done
wait
