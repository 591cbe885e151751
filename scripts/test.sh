#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in the debug build,
# once more with AddressSanitizer and UndefinedBehaviorSanitizer (ctest prints the summaries).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test
for preset in dev asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)"
    ctest --preset "$preset" -j "$(nproc)"
done
