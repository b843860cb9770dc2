#!/usr/bin/env bash
# Runs a fuzz target over its kept corpus and then for a few seconds on new
# inputs; new finds go to a scratch directory, never into the repository.
# Usage: run_brief.sh TARGET_BINARY CORPUS_DIR MAX_LEN [SECONDS]
set -euo pipefail
binary=$1 corpus=$2 max_len=$3 seconds=${4:-${SLICEMINT_FUZZ_SECONDS:-5}}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/new" "$scratch/artifacts"
status=0
"$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$scratch/artifacts/" "$scratch/new" "$corpus" >"$scratch/log" 2>&1 || status=$?
tail -n 30 "$scratch/log"
if [ -n "$(ls -A "$scratch/artifacts")" ]; then
  echo "fuzz: finding in $(basename "$binary"):" >&2
  for f in "$scratch/artifacts"/*; do echo "  $(basename "$f"): $(head -c 200 "$f" | od -An -c | head -n 3)" >&2; done
  exit 1
fi
exit "$status"
