#!/usr/bin/env bash
# Installs what is missing, builds and starts VORLIX OCR.
# Arguments are passed to the program (e.g. --started-from-file FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: VORLIX OCR is a desktop program; start it on a virtual display with: xvfb-run -a -s '-screen 0 1920x1080x24' bash scripts/run.sh" >&2
  exit 1
fi
exec build/app/vorlix-ocr "$@"
