#!/usr/bin/env bash
# Installs the Debian 12 packages the pets need to build (and, with --test, to run every
# test; with --bench, also the reference programs of bench/app_idle_bench.sh). Installs only
# what is missing; runs apt-get as root or through sudo.
set -euo pipefail

build_pkgs=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools
    libx11-dev libxi-dev libxss-dev libxext-dev libxcb1-dev libxcb-shape0-dev libxcb-shm0-dev libglib2.0-dev
    libwayland-dev libwayland-bin wayland-protocols plasma-wayland-protocols
    fonts-noto-cjk fonts-noto-color-emoji
    librsvg2-bin python3 sox
)
test_pkgs=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth dbus xdotool wmctrl openbox metacity xfwm4 x11-utils x11-xserver-utils xcompmgr imagemagick
    pulseaudio pulseaudio-utils trayer
    file desktop-file-utils appstream clang-format dex libglib2.0-bin dconf-service dconf-gsettings-backend gsettings-desktop-schemas lintian fonts-wqy-microhei
    sway mutter gnome-shell gjs kwin-wayland xwayland qt6-wayland libxkbcommon-dev waybar grim
)
bench_pkgs=(oneko x11-apps xrestop)

want=("${build_pkgs[@]}")
[[ "${1:-}" == "--test" ]] && want+=("${test_pkgs[@]}")
[[ "${1:-}" == "--bench" ]] && want+=("${test_pkgs[@]}" "${bench_pkgs[@]}")

missing=()
for pkg in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$pkg")
done
# The Wayland end-to-end tests run sway, which refuses to run as root, as this user.
e2e_user=pets-e2e
needs_user=false
[[ "${1:-}" == "--test" || "${1:-}" == "--bench" ]] && [[ $(id -u) -eq 0 ]] \
    && ! id "$e2e_user" >/dev/null 2>&1 && needs_user=true
[[ ${#missing[@]} -eq 0 && $needs_user == false ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "error: these packages are missing: ${missing[*]}" >&2
    echo "Installing them needs root: run this command as root, or install sudo." >&2
    exit 1
fi

if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
fi
if [[ $needs_user == true ]]; then
    echo "Adding the system user $e2e_user (for the Wayland end-to-end tests)"
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
        "$e2e_user"
fi
