#!/usr/bin/env bash
# Plays whole random runs of the game through its screens (`tavik-story sim`) under
# AddressSanitizer and UndefinedBehaviorSanitizer: both genders, the three languages, second
# chances on and off, each combination a share of the runs with seeds of its own. Every answer
# checks the record's invariants (live and stored). Then, over the real curl client, it opens and
# closes every panel that asks the network (More Games' news, the advert panel's connectivity
# check), leaves the menu and quits the game while a slow local server holds the answer
# (tests/sdl/RequestLifetimeTest.cpp and the HTTP tests beside it, SOAK_REQUEST_ROUNDS times).
# Passes with no sanitizer report, no stuck or failed run or request test and no broken
# invariant.
#
#   SOAK_RUNS     runs in all (2000)            SOAK_JOBS    worker processes (the cores)
#   SOAK_SEED     first seed (1)                SOAK_BUILD   the sanitizer build folder (build-asan)
#   SOAK_ASSETS   a packaged asset folder to play (none: the sanitizer build makes its own)
#   SOAK_TIMEOUT  seconds one combination may take before it counts as stuck (3600)
#   SOAK_REQUEST_ROUNDS  rounds of the request tests (3)   SOAK_BUILD_JOBS  build jobs (the cores)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${SOAK_RUNS:-2000}"
jobs="${SOAK_JOBS:-$(nproc)}"
seed="${SOAK_SEED:-1}"
build="${SOAK_BUILD:-build-asan}"
limit="${SOAK_TIMEOUT:-3600}"
rounds="${SOAK_REQUEST_ROUNDS:-3}"
build_jobs="${SOAK_BUILD_JOBS:-$(nproc)}"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
start=$(date +%s)

if [ -n "${SOAK_ASSETS:-}" ]; then with_assets=OFF; else with_assets=ON; fi
echo "[soak] configuring $build/ (ASan, UBSan)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIK_WERROR="${TAVIK_WERROR:-OFF}" \
  -DTAVIK_TESTS=ON -DTAVIK_BENCH=OFF -DTAVIK_SDL=ON -DTAVIK_ASSETS="$with_assets" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
echo "[soak] building"
# The story tool for the runs; the window backend's tests for the requests (only those run).
if [ "$with_assets" = ON ]; then
  # The asset folder's parts: every target the content folders add to the default build.
  parts=$(grep -ho 'add_custom_target([A-Za-z_]* ALL' content/*/CMakeLists.txt cmake/TavikSdl.cmake | sed 's/add_custom_target(//; s/ ALL//')
  # shellcheck disable=SC2086
  cmake --build "$build" --parallel "$build_jobs" --target tavik-story tests_sdl $parts
  assets="$build/assets"
else
  cmake --build "$build" --parallel "$build_jobs" --target tavik-story tests_sdl
  assets="$SOAK_ASSETS"
  # The request tests play the packaged game from the build folder's assets.
  [ -e "$build/assets" ] || ln -s "$(realpath "$assets")" "$build/assets"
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

# Requests still out when their screens go, against a slow server on 127.0.0.1.
requests="*RequestOut*:NewsWorld*:*NewsLine*:Connectivity*:CurlHttpClient*"
echo "[soak] requests still out when their panels close and the game quits: $rounds rounds"
set +e
TAVIK_TEST=1 timeout --kill-after=30 "$limit" "$build/tests/tests_sdl" --gtest_filter="$requests" \
  --gtest_repeat="$rounds" --gtest_brief=1 >"$out/requests.log" 2>&1
echo "$?" >"$out/requests.code"
set -e

python3 - "$out" "$((built - start))" "$start" "$rounds" <<'PY'
import glob, json, os, sys, time
out, build_seconds, start, rounds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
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
request_code = int(open(os.path.join(out, "requests.code")).read())
# "[  PASSED  ] 32 tests." once a round
request_passes = sum(int(line.split()[3]) for line in open(os.path.join(out, "requests.log"), errors="replace")
                     if line.startswith("[  PASSED  ]") and line.split()[3].isdigit())
if request_code != 0:
    problems.append(f"request tests: exit {request_code}{', timed out: stuck' if request_code in (124, 137) else ''} (see requests.log)")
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
      f"request tests {'passed' if request_code == 0 else 'FAILED'} ({request_passes} passes in {rounds} rounds); "
      f"{elapsed} s ({build_seconds} s building)")
for p in problems:
    print("[soak] " + p, file=sys.stderr)
bad = reports or total["stuck"] or total["limit"] or total["failed"] or total["invariants"] or problems or request_code
sys.exit(1 if bad else 0)
PY
