#!/usr/bin/env bash
# Refreshes the translation catalogues from the sources. Run by hand (or via
# the "update-translations" build target) after changing user-visible texts.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
dirs=()
for d in app core pagestore recognition ui scanning; do
  [ -d "$d" ] && dirs+=("$d")
done
"$LUPDATE" -no-obsolete -locations relative "${dirs[@]}" \
  -ts resources/translations/vorlixocr_ru.ts resources/translations/vorlixocr_en.ts
