#!/usr/bin/env bash
# The long kill soak: plays the game headless through its screens and kills it with SIGKILL at
# chosen moments (typing, an answer, a CG, a commit, the exam sequence, registration, a language
# change, any time), then checks after every kill that the store opens, the record is whole and
# meets its invariants, nothing older than the last finished save is found and the next play
# continues the event the record names. The short version (50 kills) is the ctest kill_soak.short.
#   scripts/kill-soak.sh [KILLS] [SEED] [JOBS]     defaults: 1000 kills, seed 19000, 2 jobs
# Prints one JSON line of figures; exits 1 when a check failed (the folder and trace of each
# failure are kept under build/kill-soak/).
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-1000}
seed=${2:-19000}
jobs=${3:-2}
if [ ! -x build/tests/tavik_kill_soak ] || [ ! -x build/app/tavik-story ]; then
  echo "[kill-soak] building"
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build
fi
echo "[kill-soak] $kills kills from seed $seed on $jobs data folders"
exec build/tests/tavik_kill_soak --story build/app/tavik-story --assets build/assets \
  --work build/kill-soak --kills "$kills" --seed "$seed" --jobs "$jobs"
