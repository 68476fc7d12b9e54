#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset) and runs each for a bounded time, from its
# seed corpus in fuzz/corpus/<target>/; what it finds to be new goes to
# build-fuzz/corpus/<target>/, a failing input to build-fuzz/findings/.
#
#   bash fuzz/run.sh                 each target for KB_FUZZ_SECONDS (60) seconds, as many
#                                    at once as there are cores (KB_FUZZ_JOBS)
#   bash fuzz/run.sh fuzz_rules ...  only the targets named
# Further libFuzzer options can be given in KB_FUZZ_OPTIONS (say -runs=10000000).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

seconds=${KB_FUZZ_SECONDS:-60}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_rules fuzz_references fuzz_maskmodel fuzz_maskedit fuzz_ips fuzz_tabela fuzz_pictures fuzz_slike)
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"
# A smaller quarantine of freed memory than the 256 MB default: Qt's heap turns over
# fast, and a full quarantine costs the masked-field target much of its speed and
# memory; a freed block is still caught when used again soon after.
export ASAN_OPTIONS="quarantine_size_mb=32${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
mkdir -p build-fuzz/findings
# The targets run side by side, as many at once as there are cores (KB_FUZZ_JOBS): each
# is one process on a core of its own for its whole time, as when they ran one after
# the other; the reports follow in the order above.
jobs=${KB_FUZZ_JOBS:-$(nproc)}
fuzz() {
  local target=$1 corpus=build-fuzz/corpus/$1
  mkdir -p "$corpus"
  status=0
  build-fuzz/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/findings/"$target"- ${KB_FUZZ_OPTIONS:-} \
    "$corpus" fuzz/corpus/"${target#fuzz_}" >"build-fuzz/$target.log" 2>&1 || status=$?
  echo "$status" >"build-fuzz/$target.status"
}
running=0
for target in "${targets[@]}"; do
  rm -f "build-fuzz/$target.status"
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz "$target" &
  running=$((running + 1))
done
wait
failed=0
for target in "${targets[@]}"; do
  log=build-fuzz/$target.log
  echo "== $target, ${seconds} s"
  if [ "$(cat "build-fuzz/$target.status" 2>/dev/null)" != 0 ]; then
    grep -v 'This plugin does not support' "$log" | tail -60
    echo "FAIL: $target found a failing input (build-fuzz/findings/)"
    failed=1
    continue
  fi
  grep -E '^Done [0-9]+ runs|stat::number_of_executed_units|stat::average_exec_per_sec' "$log"
done
exit "$failed"
