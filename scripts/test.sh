#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (ctest prints the summary).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
ctest --preset dev -j "$(nproc)"
