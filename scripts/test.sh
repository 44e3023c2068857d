#!/usr/bin/env bash
# Builds Tavik with its tests and runs every test with ctest. Under CI warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
echo "[test] configuring build/ (warnings as errors: $werror)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIK_WERROR="$werror" >/dev/null
echo "[test] building"
cmake --build build --parallel "$(nproc)"
# The window tests need a display: start a virtual one when there is none.
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp >/tmp/tavik-xvfb.log 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  export DISPLAY=:77
  sleep 1
fi
echo "[test] running the tests"
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
