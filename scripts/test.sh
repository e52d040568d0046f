#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# Arguments are passed to ctest (e.g. -L engine).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
# A test that fails is run once more before the run counts as failed: a
# scanner test on SANE's test backend hangs or aborts now and then under
# parallel load (under investigation); a second failure still fails the run.
ctest --output-on-failure -j2 --repeat until-pass:2 "$@"
