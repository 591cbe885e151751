#!/usr/bin/env bash
# Renders the characters' SVG sources into the PNGs the apps load:
#   resources/<id>/art/front_full.png, side_full.png   (RGBA, the SVG's own pixel size)
#   resources/<id>/icons/tray_<N>.png                  (status icon, N = 16 22 24 32 48 64)
#   resources/<id>/icons/app_<N>.png                   (application icon, N = 16 … 256)
#   resources/<id>/icons/app.svg                       (the same, scalable and self-contained)
#   resources/launcher/icons/app.svg, app_<N>.png      (the launcher's icon: both characters)
# Needs rsvg-convert (Debian package librsvg2-bin) and python3. Run from anywhere; same input, same output.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
src="$root/tools/artwork"

render() {  # render <svg> <png> [size]
    if [[ $# -eq 3 ]]; then
        rsvg-convert --width "$3" --height "$3" --output "$2" "$1"
    else
        rsvg-convert --output "$2" "$1"
    fi
}

for id in nuonuo duoduo; do
    art="$root/resources/$id/art"
    icons="$root/resources/$id/icons"
    mkdir -p "$art" "$icons"
    render "$src/$id/front.svg" "$art/front_full.png"
    render "$src/$id/side.svg" "$art/side_full.png"
    for n in 16 22 24 32 48 64; do
        render "$src/$id/tray_icon.svg" "$icons/tray_$n.png" "$n"
    done
    for n in 16 22 24 32 48 64 128 256; do
        render "$src/$id/app_icon.svg" "$icons/app_$n.png" "$n"
    done
done

# Scalable icons: the icon SVGs with the artwork they show inlined (inline_svg.py).
for id in nuonuo duoduo; do
    python3 "$src/inline_svg.py" "$src/$id/app_icon.svg" "$root/resources/$id/icons/app.svg"
done
launcher="$root/resources/launcher/icons"
python3 "$src/inline_svg.py" "$src/launcher/app_icon.svg" "$launcher/app.svg"
for n in 16 22 24 32 48 64 128 256; do
    render "$launcher/app.svg" "$launcher/app_$n.png" "$n"
done
