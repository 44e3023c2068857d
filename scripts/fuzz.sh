#!/usr/bin/env bash
# Builds the libFuzzer harnesses in build-fuzz/ (clang with ASan and UBSan) and fuzzes each one
# briefly from its corpus, so that the harnesses keep building and a quick finding stops CI.
# FUZZ_SECONDS sets how long each harness runs (20 unless told; 0 builds only).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
echo "[fuzz] configuring build-fuzz/ (clang, ASan, UBSan)"
cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
echo "[fuzz] building"
cmake --build build-fuzz --parallel "$(nproc)"
if [ "$seconds" -eq 0 ]; then exit 0; fi
# New inputs go to a scratch folder; fuzz/corpus/ only grows by hand, with findings worth keeping.
work=build-fuzz/scratch/record
mkdir -p "$work"
echo "[fuzz] record_reader_fuzzer for ${seconds}s (findings go to build-fuzz/)"
build-fuzz/record_reader_fuzzer "$work" fuzz/corpus/record -dict=fuzz/record.dict \
  -max_total_time="$seconds" -artifact_prefix=build-fuzz/ -print_final_stats=1 2>build-fuzz/record_reader_fuzzer.log ||
  {
    tail -n 40 build-fuzz/record_reader_fuzzer.log >&2
    echo "[fuzz] record_reader_fuzzer failed: the input is in build-fuzz/ (log: build-fuzz/record_reader_fuzzer.log)" >&2
    exit 1
  }
grep -E '^stat::number_of_executed_units' build-fuzz/record_reader_fuzzer.log | sed 's/^/[fuzz] /'
