#!/usr/bin/env bash
# Builds Tavik and starts it. Extra arguments go to the game (see `tavik --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
echo "[play] configuring build/"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "[play] building"
cmake --build build --parallel "$(nproc)"
echo "[play] starting tavik"
exec ./build/app/tavik --assets build/assets "$@"
