#!/usr/bin/env bash
# Builds the Debian package into build/ (vorlix-ocr_<version>_<arch>.deb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
rm -f vorlix-ocr_*.deb
cpack -G DEB
ls -1 "$PWD"/vorlix-ocr_*.deb
