#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# Arguments are passed to ctest (e.g. -L engine).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
# A test that fails fails the run: a retry would hide an intermittent fault.
ctest --output-on-failure -j2 "$@"
