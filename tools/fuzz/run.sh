#!/bin/sh
# Fuzzes the progress and statistics loaders for a while (default 60 s) with clang and libFuzzer.
# Inputs that fail are written to tests/game/progress/fuzz/; keep them there as test cases. The
# undefined-behaviour checks stay with ./check --sanitize, which replays those inputs: clang 14
# cannot combine them with coverage in the routines.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSHELTER_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" >/dev/null
cmake --build "$build" --target save_fuzz -j 3
corpus="$build/corpus"
mkdir -p "$corpus" "$root/tests/game/progress/fuzz"
cp "$root"/tests/game/progress/golden/*.bin "$root"/tests/game/progress/fuzz/* "$corpus"/ 2>/dev/null || true
"$build/tools/fuzz/save_fuzz" "$corpus" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -artifact_prefix="$root/tests/game/progress/fuzz/" -dict="$root/tools/fuzz/save.dict"
