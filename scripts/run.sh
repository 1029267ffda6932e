#!/usr/bin/env bash
# Installs what is missing, builds Zarvane and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target zarvane
exec ./build/zarvane "$@"
