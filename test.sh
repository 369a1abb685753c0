#!/bin/sh
# Installs what is missing, builds every test with AddressSanitizer and UndefinedBehaviorSanitizer (and the
# fuzzers with libFuzzer) and runs them all: under the offscreen platform, and those about what a screen shows
# on X servers of their own (Xvfb). Exits non-zero when anything fails.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

"$here/scripts/install-packages.sh" clang libclang-rt-14-dev cmake make qt6-base-dev qt6-base-dev-tools \
    libgl-dev fonts-liberation2 qt6-qpa-plugins libbenchmark-dev \
    libreoffice-writer-nogui poppler-utils util-linux fonts-urw-base35 xvfb libxcb1-dev libxcb-xtest0-dev \
    cups-daemon cups-client cups-filters ghostscript

build="$here/build-tests"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTAVRELO_TESTS=ON \
    -DTAVRELO_SANITIZE=ON -DTAVRELO_FUZZ=ON -DTAVRELO_WERROR=ON -DTAVRELO_BENCH=ON \
    -DTAVRELO_FUZZ_SECONDS="${TAVRELO_FUZZ_SECONDS:-30}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

cd "$build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure --parallel "$(nproc)" --timeout 1200
