#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# Arguments are passed to ctest (e.g. -L engine).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
# A test that fails is run up to twice more before the run counts as failed: a
# scanner test on SANE's test backend hangs or aborts now and then under
# parallel load (under investigation); three failures in a row still fail.
ctest --output-on-failure -j2 --repeat until-pass:3 "$@"
