#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in an optimised
# build, then once more with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && ctest --output-on-failure --parallel "$jobs")
# Line tables only (-g1): reports keep their file:line, the build takes a
# sixth less CPU than with full debug information.
scripts/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DSLICEMINT_SANITIZE=ON -DSLICEMINT_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure --parallel "$jobs")
