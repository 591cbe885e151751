#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the tree is not as the repository's
# .clang-format lays it out (clang-format 14, as Debian 12 has it).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(find app bench character fakes files launcher link pet render shell tests tools \
    -name '*.cpp' -o -name '*.h' | sort)
unformatted=()
for source in "${sources[@]}"; do
    clang-format --dry-run --Werror "$source" >/dev/null 2>&1 || unformatted+=("$source")
done
if [[ ${#unformatted[@]} -gt 0 ]]; then
    echo "not formatted (clang-format -i to fix): ${unformatted[*]}" >&2
    exit 1
fi
echo "${#sources[@]} sources formatted"
