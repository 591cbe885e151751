#!/usr/bin/env bash
# Installs what is missing, builds what scripts/run.sh builds (without the test libraries),
# then builds everything and runs every test: once in the debug build, once more with
# AddressSanitizer and UndefinedBehaviorSanitizer (ctest prints the summaries; the Wayland
# end-to-end tests run after the others, one at a time); then packages
# the run build and installs, runs and removes that package (as root).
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
    ctest --preset "$preset-x11" -j "$(nproc)"
    # One compositor at a time (their tests share a lock), after the others.
    ctest --preset "$preset-wayland"
done
# Last and alone, as it installs into /usr: the Debian package of the run build, installed with
# apt-get, started, and removed again.
cpack --preset run
if [[ $(id -u) -eq 0 ]]; then
    ctest --preset package
else
    sudo ctest --preset package
fi
