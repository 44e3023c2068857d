#!/usr/bin/env bash
# Builds Tavik with its tests and runs every test with ctest, then builds the fuzz harnesses and
# fuzzes them briefly (scripts/fuzz.sh), plays a short soak of whole runs under the sanitizers
# (scripts/sanitizer-soak.sh). Under CI warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
echo "[test] configuring build/ (warnings as errors: $werror)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIK_WERROR="$werror" >/dev/null
echo "[test] building"
cmake --build build --parallel "$(nproc)"
# The window tests need a display: start a virtual one when there is none (on a free number).
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/tmp/tavik-xvfb.log 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$displayfile"' EXIT
  for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
  if [ -s "$displayfile" ]; then
    export DISPLAY=":$(head -n1 "$displayfile")"
    echo "[test] virtual display $DISPLAY for the window tests"
  else
    echo "[test] no virtual display could be started: the window tests will skip" >&2
  fi
fi
# The fuzz harnesses and the sanitizer soak first, so that ctest's summary is the last thing the
# command prints. The soak plays a few dozen whole runs under ASan and UBSan on the assets above.
bash scripts/fuzz.sh
SOAK_RUNS="${SOAK_RUNS:-36}" SOAK_ASSETS=build/assets TAVIK_WERROR="$werror" bash scripts/sanitizer-soak.sh
echo "[test] running the tests"
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
