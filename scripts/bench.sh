#!/usr/bin/env bash
# Builds in Release and runs every benchmark binary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build-release -DCMAKE_BUILD_TYPE=Release -DSLICEMINT_TESTS=OFF
for b in build-release/bench/*_bench; do
  echo "== $(basename "$b")"
  "$b" "$@"
done
echo "== whole-process runs"
bench/sim_process.sh build-release/slicemint
echo "== heap allocations a frame, whole process"
bench/sim_allocations.sh build-release/slicemint
