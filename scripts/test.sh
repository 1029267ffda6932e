#!/usr/bin/env bash
# Installs what is missing, checks the format, builds Zarvane with its tests,
# runs clang-tidy and then every test. The tests run against the checked
# libraries (AddressSanitizer, UBSan, assertions), so a sanitizer report fails
# the run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/check-format.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
./scripts/check-tidy.sh build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
