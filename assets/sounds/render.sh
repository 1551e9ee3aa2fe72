#!/usr/bin/env bash
# Renders one recipe: render.sh SOUNDFONT RECIPE OUTPUT.mp3
set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1
export SOX_OPTS="-R -D -V1"  # the same noise every time, and no dither

studio=$(dirname "$(realpath "$0")")
soundfont=$1 recipe=$2 output=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for library in "$studio"/lib/*.sh; do source "$library"; done
source "$recipe"
