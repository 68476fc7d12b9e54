#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset) and runs each for a bounded time, from its
# seed corpus in fuzz/corpus/<target>/; what it finds to be new goes to
# build-fuzz/corpus/<target>/, a failing input to build-fuzz/findings/.
#
#   bash fuzz/run.sh                 each target for KB_FUZZ_SECONDS (60) seconds
#   bash fuzz/run.sh fuzz_rules ...  only the targets named
# Further libFuzzer options can be given in KB_FUZZ_OPTIONS (say -runs=10000000).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

seconds=${KB_FUZZ_SECONDS:-60}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_rules fuzz_references fuzz_maskmodel fuzz_maskedit fuzz_ips fuzz_pictures)
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"
# A smaller quarantine of freed memory than the 256 MB default: Qt's heap turns over
# fast, and a full quarantine costs the masked-field target much of its speed and
# memory; a freed block is still caught when used again soon after.
export ASAN_OPTIONS="quarantine_size_mb=32${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  log=build-fuzz/$target.log
  echo "== $target, ${seconds} s"
  if ! build-fuzz/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix=build-fuzz/findings/"$target"- ${KB_FUZZ_OPTIONS:-} \
       "$corpus" fuzz/corpus/"${target#fuzz_}" >"$log" 2>&1; then
    grep -v 'This plugin does not support' "$log" | tail -60
    echo "FAIL: $target found a failing input (build-fuzz/findings/)"
    exit 1
  fi
  grep -E '^Done [0-9]+ runs|stat::number_of_executed_units|stat::average_exec_per_sec' "$log"
done
