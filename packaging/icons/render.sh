#!/usr/bin/env bash
# Renders optica.svg to the PNG sizes that are installed (OPTICA_ICON_SIZES in
# the top-level CMakeLists.txt; the smaller ones are also compiled into the
# program). Run it after changing the drawing, and commit the PNGs with it.
source "$(dirname "$0")/../../scripts/lib/setup.sh"

ensure_packages librsvg2-bin
cd "$ROOT/packaging/icons"
read -r -a sizes <<<"$(project_setting OPTICA_ICON_SIZES)"
[ ${#sizes[@]} -gt 0 ] || { echo "no OPTICA_ICON_SIZES in $ROOT/CMakeLists.txt" >&2; exit 1; }
for size in "${sizes[@]}"; do
    rsvg-convert --width "$size" --height "$size" optica.svg --output "optica-$size.png"
done
