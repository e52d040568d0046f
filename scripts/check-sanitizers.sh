#!/usr/bin/env bash
# Builds VORLIX OCR with AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-sanitizers and runs the whole test suite once there.
# Arguments are passed to ctest (e.g. -L scanning).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# Leak detection is off: Qt, fontconfig, WebEngine and the SANE backends keep
# allocations until the process ends (caches, plug-ins, per-thread data), and
# LeakSanitizer reports those by the hundred; what the run is for is memory
# errors and undefined behaviour, which stop the program at the first one.
# Set before the build: the build runs instrumented tools of its own.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-sanitizers -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-sanitizers -j"$(nproc)"

cd build-sanitizers
# tst_install checks the files a release ships, among them that none names
# the build folder; an instrumented program carries its source file names
# for its reports, so that test belongs to the release run (scripts/test.sh).
ctest --output-on-failure -j2 -E '^tst_install$' "$@"
