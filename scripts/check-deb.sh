#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get as a user would, checks
# that the installed program answers from /usr/bin, then removes it again.
# Needs root; changes the system's package set only for its own duration.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(bash scripts/build-deb.sh | tail -n 1)
echo "Package: $deb"
dpkg-deb --info "$deb" | sed -n '/Depends/p'

export DEBIAN_FRONTEND=noninteractive
cleanup() { apt-get remove -y -q vorlix-ocr >/dev/null 2>&1 || true; }
trap cleanup EXIT
apt-get install -y -q "$deb"

home=$(mktemp -d)
out=$(HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" TMPDIR="$home" \
      QT_QPA_PLATFORM=offscreen /usr/bin/vorlix-ocr --version 2>&1)
rm -rf "$home"
echo "$out"
grep -q "VORLIX OCR version: 1.0.11-7" <<<"$out"
# Captured first: grep -q leaving early would break the writer's pipe.
languages=$(/usr/bin/vorlix-ocr-engine languages)
grep -q "^Russian" <<<"$languages"
grep -q "^English" <<<"$languages"
contents=$(dpkg-deb -c "$deb")
grep -q "man1/vorlix-ocr.1" <<<"$contents"
desktop-file-validate /usr/share/applications/org.vorlix.VorlixOCR.desktop
echo "The package installs and runs."
