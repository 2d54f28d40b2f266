#!/usr/bin/env bash
# Renders optica.svg to the PNG sizes that are installed and compiled into the
# program. Run it after changing the drawing, and commit the PNGs with it.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" optica.svg --output "optica-$size.png"
done
