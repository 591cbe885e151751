#!/usr/bin/env bash
# Installs what is missing, builds the pets and starts both on this desktop session.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No desktop session here (neither DISPLAY nor WAYLAND_DISPLAY is set): the pets are" >&2
    echo "built in build/release/bundles/ and start from a desktop session." >&2
    exit 1
fi
for pet in build/release/bundles/糯糯桌宠.app/nuonuopet build/release/bundles/朵朵桌宠.app/duoduopet; do
    # Detached, with no terminal streams: a pet already running leaves at once.
    setsid "$pet" </dev/null >/dev/null 2>&1 &
done
echo "糯糯 and 朵朵 are on their way to the bottom-right corner of your screen."
