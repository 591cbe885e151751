#!/usr/bin/env bash
# Installs what is missing, builds the pets and starts them.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

echo "The pet apps are not built yet: only their core and tests exist so far." >&2
exit 2
