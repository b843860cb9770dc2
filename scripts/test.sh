#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in an optimised
# build, then once more with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# Unity batches: the same code compiled in groups, half the build CPU.
unity=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=12)
# The optimised build keeps line tables only (-g1), like the sanitizer build:
# backtraces keep their file:line, the compile takes less CPU.
optimised=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
SLICEMINT_SETUP_TESTS=1 scripts/setup.sh build "${optimised[@]}" "${unity[@]}"
(cd build && ctest --output-on-failure --parallel "$jobs")
# Line tables only (-g1): reports keep their file:line, the build takes a
# sixth less CPU than with full debug information.
scripts/setup.sh build-asan "${unity[@]}" -DCMAKE_BUILD_TYPE=Debug -DSLICEMINT_SANITIZE=ON -DSLICEMINT_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure --parallel "$jobs")
# The fuzz targets, a few seconds each over their kept corpus, in a clang
# build instrumented for libFuzzer with both sanitizers.
CXX=clang++ SLICEMINT_SETUP_FUZZ=1 scripts/setup.sh build-fuzz "${unity[@]}" -DSLICEMINT_FUZZ=ON -DSLICEMINT_TESTS=OFF \
  -DSLICEMINT_BENCH=OFF -DSLICEMINT_SDL=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
(cd build-fuzz && ctest --output-on-failure --parallel "$jobs")
