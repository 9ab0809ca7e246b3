#!/usr/bin/env bash
# Builds Orvane and runs every test (core, command line, windows on the offscreen platform).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --preset release -j "$(nproc)"
