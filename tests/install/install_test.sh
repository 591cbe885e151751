#!/usr/bin/env bash
# `cmake --install` of a build into a fresh prefix whose path has a space and CJK: every
# installed file is in the install manifest (so an uninstall from it leaves nothing), the
# desktop entries and the AppStream metadata validate, every entry's Exec and every command in
# bin/ reaches an installed executable, and every entry's icon exists in each hicolor size.
#   install_test.sh <build dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/my prefix/前缀"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
manifest="$build/install_manifest.txt"

installed=$(find "$prefix" -type f -o -type l | sort)
listed=$(sort "$manifest")
[[ "$installed" == "$listed" ]] ||
    fail "install manifest and installed files differ:"$'\n'"$(diff <(echo "$installed") <(echo "$listed"))"

entries=("$prefix"/share/applications/*.desktop)
[[ ${#entries[@]} -eq 3 ]] || fail "expected 3 desktop entries, found ${#entries[@]}"
desktop-file-validate "${entries[@]}" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"

for entry in "${entries[@]}"; do
    exec_line=$(grep -m1 '^Exec=' "$entry")
    [[ "$exec_line" =~ ^Exec=\"([^\"]*)\"$ ]] || fail "$entry: unexpected Exec line: $exec_line"
    [[ -x "${BASH_REMATCH[1]}" ]] || fail "$entry: Exec names no executable: ${BASH_REMATCH[1]}"
    quit_line=$(sed -n '/^\[Desktop Action quit\]/,/^\[/p' "$entry" | grep '^Exec=')
    [[ "$quit_line" == "$exec_line --quit" ]] || fail "$entry: unexpected quit action: $quit_line"
    grep -q '^Categories=Game;Amusement;$' "$entry" || fail "$entry: categories"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    for size in 16 22 24 32 48 64 128 256; do
        [[ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" ]] ||
            fail "$entry: no $size px icon $icon"
    done
    [[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ]] || fail "$entry: no scalable $icon"
    grep -q '<image' "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" &&
        fail "$icon.svg is not self-contained"
done
[[ $(sed -n 's/^Icon=//p' "$prefix/share/applications/com.mosswick.petlauncher.desktop") == \
   com.mosswick.petlauncher ]] || fail "the launcher has no icon of its own"

for command in petlauncher nuonuopet duoduopet; do
    [[ -L "$prefix/bin/$command" && -x "$prefix/bin/$command" ]] ||
        fail "bin/$command is not a link to an executable"
done
[[ -f "$prefix/share/doc/mosswick-desktop-pets/copyright" ]] || fail "no copyright file"
# GNOME Shell finds an extension by the folder named after the uuid its metadata gives.
extension="$prefix/share/gnome-shell/extensions/pets-bridge@mosswick.com"
[[ -f "$extension/extension.js" ]] || fail "no GNOME Shell extension"
python3 -c 'import json, sys; assert json.load(open(sys.argv[1]))["uuid"] == sys.argv[2]' \
    "$extension/metadata.json" pets-bridge@mosswick.com || fail "the extension's metadata is not its own"
echo "installed $(wc -l <"$manifest") files, all listed and valid"
