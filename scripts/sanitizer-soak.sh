#!/usr/bin/env bash
# Plays whole random runs of the game through its screens (`tavik-story sim`) under
# AddressSanitizer and UndefinedBehaviorSanitizer: both genders, the three languages, second
# chances on and off, each combination a share of the runs with seeds of its own. Every answer
# checks the record's invariants (live and stored). Passes with no sanitizer report, no stuck or
# failed run and no broken invariant.
#
#   SOAK_RUNS     runs in all (2000)            SOAK_JOBS    worker processes (the cores)
#   SOAK_SEED     first seed (1)                SOAK_BUILD   the sanitizer build folder (build-asan)
#   SOAK_ASSETS   a packaged asset folder to play (none: the sanitizer build makes its own)
#   SOAK_TIMEOUT  seconds one combination may take before it counts as stuck (3600)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${SOAK_RUNS:-2000}"
jobs="${SOAK_JOBS:-$(nproc)}"
seed="${SOAK_SEED:-1}"
build="${SOAK_BUILD:-build-asan}"
limit="${SOAK_TIMEOUT:-3600}"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
start=$(date +%s)

if [ -n "${SOAK_ASSETS:-}" ]; then with_assets=OFF; else with_assets=ON; fi
echo "[soak] configuring $build/ (ASan, UBSan)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIK_WERROR="${TAVIK_WERROR:-OFF}" \
  -DTAVIK_TESTS=OFF -DTAVIK_BENCH=OFF -DTAVIK_SDL=OFF -DTAVIK_ASSETS="$with_assets" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
echo "[soak] building"
if [ "$with_assets" = ON ]; then
  cmake --build "$build" --parallel "$(nproc)"
  assets="$build/assets"
else
  cmake --build "$build" --parallel "$(nproc)" --target tavik-story
  assets="$SOAK_ASSETS"
fi
built=$(date +%s)

out="$build/soak"
rm -rf "$out"
mkdir -p "$out/sanitizer"
# An ASan report goes to a file of its own (sanitizer/report.PID); g++'s UBSan writes to the
# worker's standard error, which is the combination's log. A worker stops at its first report.
export ASAN_OPTIONS="log_path=$PWD/$out/sanitizer/report:halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="log_path=$PWD/$out/sanitizer/report:halt_on_error=1:print_stacktrace=1"

combos=()
for gender in COWOK CEWEK; do
  for language in Indonesia English Korea; do
    for chance in never always; do combos+=("$gender $language $chance"); done
  done
done
echo "[soak] $runs runs in ${#combos[@]} combinations, $jobs workers, first seed $seed"
status=0
for i in "${!combos[@]}"; do
  read -r gender language chance <<<"${combos[$i]}"
  # An even share of the runs; combination i plays seeds from seed + i * 1000000.
  share=$(((runs + ${#combos[@]} - 1 - i) / ${#combos[@]}))
  [ "$share" -gt 0 ] || continue
  name="$gender-$language-$chance"
  set +e
  timeout --kill-after=30 "$limit" "$build/app/tavik-story" sim --assets "$assets" --language "$language" \
    --gender "$gender" --policy random --second-chance "$chance" --runs "$share" --jobs "$jobs" \
    --seed $((seed + i * 1000000)) >"$out/$name.json" 2>"$out/$name.log"
  code=$?
  set -e
  echo "$code" >"$out/$name.code"
done

python3 - "$out" "$((built - start))" "$start" <<'PY'
import glob, json, os, sys, time
out, build_seconds, start = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
total = {"runs": 0, "stuck": 0, "limit": 0, "failed": 0, "invariants": 0, "wins": 0, "gameovers": 0, "events": 0.0}
problems = []
for path in sorted(glob.glob(os.path.join(out, "*.json"))):
    name = os.path.basename(path)[:-5]
    code = int(open(os.path.join(out, name + ".code")).read())
    try:
        report = json.load(open(path))
    except ValueError:
        problems.append(f"{name}: no report (exit {code}{', timed out: stuck' if code in (124, 137) else ''})")
        if code in (124, 137): total["stuck"] += 1
        continue
    ends = report["ends"]
    total["runs"] += report["runs"]
    total["stuck"] += ends.get("stuck", 0)
    total["limit"] += ends.get("limit", 0)
    total["failed"] += ends.get("failed", 0)
    total["gameovers"] += ends.get("gameover", 0)
    total["wins"] += sum(v for k, v in ends.items() if k not in ("stuck", "limit", "failed", "gameover", "answers"))
    total["invariants"] += report["invariant_violations"]
    total["events"] += report["events_per_run"] * report["runs"]
    for example in report["invariant_examples"]:
        problems.append(f"{name}: {example}")
    if code not in (0, 1):
        problems.append(f"{name}: exit {code}")
    if ends.get("stuck") or ends.get("limit") or ends.get("failed"):
        problems.append(f"{name}: ends {ends} (see {name}.log)")
reports = []
for r in sorted(glob.glob(os.path.join(out, "sanitizer", "report*"))):
    reports.append((r, open(r, errors="replace").readlines()))
for log in sorted(glob.glob(os.path.join(out, "*.log"))):
    lines = open(log, errors="replace").readlines()
    for i, line in enumerate(lines):
        if "runtime error:" in line or "ERROR: AddressSanitizer" in line or "ERROR: LeakSanitizer" in line:
            reports.append((log, lines[i:i + 30]))
for where, lines in reports[:5]:
    problems.append("sanitizer report in " + where + ":\n" + "".join(lines[:30]))
elapsed = int(time.time()) - start
print(f"[soak] {total['runs']} runs: {len(reports)} sanitizer reports, {total['stuck']} stuck, "
      f"{total['limit']} at the event limit, {total['failed']} failed, {total['invariants']} broken record invariants; "
      f"{total['wins']} wins, {total['gameovers']} game overs, {total['events'] / max(total['runs'], 1):.0f} events a run; "
      f"{elapsed} s ({build_seconds} s building)")
for p in problems:
    print("[soak] " + p, file=sys.stderr)
bad = reports or total["stuck"] or total["limit"] or total["failed"] or total["invariants"] or problems
sys.exit(1 if bad else 0)
PY
