#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the address and undefined-behaviour sanitizers in
# build-fuzz/, then runs each on its seeds in fuzz/corpus/<name>/ for a while. New inputs go to
# build-fuzz/corpus/<name>/ (copy the interesting ones into fuzz/corpus/ by hand); a crash
# leaves its input in build-fuzz/ and the script fails.
#   scripts/fuzz.sh                  # every target, 10 s each
#   scripts/fuzz.sh --seconds 600 save_file
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=10
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
./scripts/install-deps.sh
# (-fsanitize=function cannot be combined with coverage on coroutines in clang 14.)
flags="-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link -g -O1"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DLETTROVA_FUZZ=ON -DLETTROVA_TESTS=OFF -DLETTROVA_BENCH=OFF -DLETTROVA_TOOLS=OFF >/dev/null
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
status=0
for name in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$name"
  echo "fuzz_$name: $seconds s"
  if ! (cd build-fuzz && "./fuzz/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
        "corpus/$name" "../fuzz/corpus/$name" 2>"fuzz_$name.log"); then
    echo "fuzz_$name FAILED: see build-fuzz/fuzz_$name.log"
    tail -30 "build-fuzz/fuzz_$name.log"
    status=1
  else
    grep -E 'stat::number_of_executed_units|cov:' "build-fuzz/fuzz_$name.log" | tail -2
  fi
done
exit $status
