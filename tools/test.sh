#!/usr/bin/env bash
# Sets everything up, checks the layout of the sources, builds with warnings
# as errors and runs the whole test suite; builds the program as a packager
# does (Release, GCC and clang) and checks the installation and the Debian
# package; fuzzes the map readers from their kept inputs; last, builds and runs
# the suite once more under AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh test
jobs=$(nproc)
# The configurations are CMakePresets.json's; each builds into build/<preset>.

# The layout of every tracked C++ file is the one .clang-format describes.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
# The English catalogue holds every text of the code, translated, and nothing else.
bash tools/check-translations.sh

cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

# Release builds as packagers make them, tests and benchmarks included so that
# the optimiser's warnings in them count too: GCC's is installed, validated
# and packaged; clang's is only built.
cmake --preset package
cmake --build --preset package -j "$jobs"
bash tools/check-install.sh build/package
cmake --preset clang-release
cmake --build --preset clang-release -j "$jobs"

# Fuzzing: every map reader under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, the same way on every run: a fixed seed and a
# fixed number of inputs, starting from the inputs kept in
# tests/data/fuzz/<fuzzer> (seeds and every input that ever made a reader fail)
# in a fresh working corpus. An input that fails is kept there, so that the
# replay tests of every build run it from then on.
cmake --preset fuzz
# The fuzz build preset builds these.
fuzzers=(CompactCoastFuzzer CoastBinaryFuzzer CoastTextFuzzer CityFuzzer BorderDrawingFuzzer)
fuzz_seed=1
fuzz_runs=300000  # about 5 to 30 s each
cmake --build --preset fuzz -j "$jobs"
for fuzzer in "${fuzzers[@]}"; do
  kept=tests/data/fuzz/$fuzzer
  work=build/fuzz/work/$fuzzer
  findings=build/fuzz/findings/$fuzzer
  rm -rf "$work" "$findings"
  mkdir -p "$work" "$findings"
  echo "fuzzing $fuzzer"
  # Without address randomisation (setarch -R) and without reloading the
  # corpus on a timer (-reload=0) the same seed makes the same run.
  if ! setarch "$(uname -m)" -R build/fuzz/tests/fuzz/"$fuzzer" -seed="$fuzz_seed" -runs="$fuzz_runs" \
      -reload=0 -timeout=10 -artifact_prefix="$findings/" "$work" "$kept" > "build/fuzz/$fuzzer.log" 2>&1; then
    tail -n 60 "build/fuzz/$fuzzer.log"
    for finding in "$findings"/*; do
      [ -f "$finding" ] || continue
      cp "$finding" "$kept/"
      echo "kept $kept/$(basename "$finding") as a regression input"
    done
    exit 1
  fi
done

# Last, so that the run ends with the test runner's own summary.
# The test preset turns on LeakSanitizer too, but for the libraries' own
# one-time allocations (tools/lsan-suppressions.txt).
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
