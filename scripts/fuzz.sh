#!/usr/bin/env bash
# Builds the libFuzzer harnesses in build-fuzz/ (clang with ASan and UBSan) and fuzzes each one
# briefly from its corpus, so that the harnesses keep building and a quick finding stops CI.
# FUZZ_SECONDS sets how long each harness runs (15 unless told; 0 builds only). The banner and
# scene harnesses read the packaged assets of build/ (TAVIK_FUZZ_ASSETS=DIR for others).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-15}"
assets="${TAVIK_FUZZ_ASSETS:-$PWD/build/assets}"
echo "[fuzz] configuring build-fuzz/ (clang, ASan, UBSan)"
cmake -S fuzz -B build-fuzz -G Ninja -DTAVIK_FUZZ_ASSETS="$assets" >/dev/null
echo "[fuzz] building"
cmake --build build-fuzz --parallel "$(nproc)"
if [ "$seconds" -eq 0 ]; then exit 0; fi
# Each harness with its corpus under fuzz/corpus/ and its token dictionary fuzz/<corpus>.dict.
# An input that runs for more than 10 seconds is a finding (a hang), like a crash.
harnesses=(
  "record_reader_fuzzer record"
  "story_script_fuzzer story_script"
  "picture_list_fuzzer picture_list"
  "banner_table_fuzzer banner_table"
  "scene_file_fuzzer scene_file"
  "localization_table_fuzzer localization_table"
  "media_headers_fuzzer media_headers"
  "sprite_atlas_fuzzer sprite_atlas"
  "font_material_fuzzer font_material"
  "achievement_ids_fuzzer achievement_ids"
)
for entry in "${harnesses[@]}"; do
  read -r harness corpus <<<"$entry"
  [ -x "build-fuzz/$harness" ] || continue
  # New inputs go to a scratch folder; fuzz/corpus/ only grows by hand, with findings worth keeping.
  work="build-fuzz/scratch/$corpus"
  mkdir -p "$work"
  dict=()
  [ -f "fuzz/$corpus.dict" ] && dict=("-dict=fuzz/$corpus.dict")
  echo "[fuzz] $harness for ${seconds}s (findings go to build-fuzz/)"
  build-fuzz/"$harness" "$work" "fuzz/corpus/$corpus" "${dict[@]}" \
    -max_total_time="$seconds" -timeout=10 -artifact_prefix=build-fuzz/ -print_final_stats=1 2>"build-fuzz/$harness.log" ||
    {
      tail -n 40 "build-fuzz/$harness.log" >&2
      echo "[fuzz] $harness failed: the input is in build-fuzz/ (log: build-fuzz/$harness.log)" >&2
      exit 1
    }
  grep -E '^stat::number_of_executed_units' "build-fuzz/$harness.log" | sed "s/^/[fuzz] $harness: /"
done
