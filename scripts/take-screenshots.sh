#!/usr/bin/env bash
# Takes the Russian-interface screenshots in docs/screenshots/ on a virtual
# display, scanning from SANE's test backend. Needs xvfb and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v import >/dev/null || apt-get install -y -q --no-install-recommends imagemagick
bash scripts/build.sh >/dev/null
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/sane" "$home/.config"
echo test > "$home/sane/dll.conf"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" TMPDIR="$home" \
SANE_CONFIG_DIR="$home/sane" QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu LANG=ru_RU.UTF-8 \
  xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/ui/vorlix_take_screenshots docs/screenshots
