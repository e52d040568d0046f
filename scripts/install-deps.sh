#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test VORLIX OCR.
# Idempotent: asks apt only for what is missing and refreshes the package
# lists once, and only when something has to be installed.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake pkg-config git
  # Qt 5
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
  qtwebengine5-dev libqt5svg5-dev qt5-image-formats-plugins qttranslations5-l10n
  # logging
  libboost-log-dev libboost-filesystem-dev libboost-thread-dev
  libboost-date-time-dev libboost-system-dev
  # scanners
  libsane-dev libsane1 sane-utils
  # documents and images
  libpoppler-qt5-dev libpodofo-dev libfreeimage-dev libzip-dev
  # OCR
  libtesseract-dev libleptonica-dev tesseract-ocr
  tesseract-ocr-eng tesseract-ocr-rus tesseract-ocr-osd
  fonts-dejavu-core
  # test and packaging helpers
  xvfb xauth poppler-utils qpdf pandoc desktop-file-utils appstream unzip
  # the office suite that reads the word-processor exports in the tests
  libreoffice-writer-nogui
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run this script as root (or with sudo) to install them." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
