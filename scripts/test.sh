#!/usr/bin/env bash
# Installs what is missing, builds what scripts/run.sh builds (without the test libraries),
# then builds everything and runs every test: once in the debug build, once more with
# AddressSanitizer and UndefinedBehaviorSanitizer (ctest prints the summaries).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test
# The run command's build must not need the test libraries: build it with them unfindable.
cmake --preset run -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    >/dev/null
cmake --build --preset run -j "$(nproc)"
for preset in dev asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)"
    ctest --preset "$preset" -j "$(nproc)"
done
