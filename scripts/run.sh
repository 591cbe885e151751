#!/usr/bin/env bash
# Installs what is missing, builds the pets and the launcher (nothing else: no tests, no
# benchmarks, no tools) and starts both pets on this desktop session.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset run >/dev/null
cmake --build --preset run -j "$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No desktop session here (neither DISPLAY nor WAYLAND_DISPLAY is set): the pets are" >&2
    echo "built in build/run/bundles/ and start from a desktop session." >&2
    exit 1
fi
# The launcher starts both pets detached, without the focus, and ends within a second; a pet
# that is already running is not started twice.
build/run/bundles/糯糯和朵朵.app/petlauncher </dev/null >/dev/null 2>&1
echo "糯糯 and 朵朵 are on their way to the bottom-right corner of your screen."
