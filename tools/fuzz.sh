#!/usr/bin/env bash
# The long runs: every fuzz target of tests/fuzz under libFuzzer (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer) for RUNS inputs each, then
# the random variants of every report inside its limits, COUNT each.
#   tools/fuzz.sh [RUNS] [COUNT]      (defaults 1000000 and 100000)
# FUZZ_TARGETS="numbers class_list" picks targets; COUNT 0 skips the variants.
# Builds into build-fuzz/; findings land in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1000000}
count=${2:-100000}

for p in clang-14 libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        { echo "Installing $p" >&2; apt-get install -y --no-install-recommends "$p" >&2; }
done

if [ ! -f build-fuzz/build.ninja ]; then
    CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DFUZZ=ON -DSANITIZE=ON >&2
fi
read -r -a targets <<< "${FUZZ_TARGETS:-numbers variant_text class_list report_arguments}"
cmake --build build-fuzz -j2 --target "${targets[@]/#/fuzz_}" >&2

mkdir -p build-fuzz/findings
for t in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$t
    mkdir -p "$corpus"
    start=$(date +%s)
    status=0
    build-fuzz/tests/fuzz/fuzz_$t -runs="$runs" -seed=1 -max_len=4096 -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix=build-fuzz/findings/$t- "$corpus" > build-fuzz/fuzz_$t.log 2>&1 || status=$?
    end=$(date +%s)
    done_line=$(grep -E "^#[0-9]+.*(DONE|pulse|NEW|REDUCE)" build-fuzz/fuzz_$t.log | tail -1 || true)
    findings=$(find build-fuzz/findings -name "$t-*" | wc -l)
    echo "fuzz $t: exit $status, $((end - start)) s, $findings findings, last: $done_line"
done

# The random variants inside the limits, with the suite's own check.
[ "$count" -gt 0 ] || exit 0
cmake --build build -j2 --target thermal_core_tests speed_core_tests dynamics_core_tests tractor_core_tests \
    automobile_core_tests >&2
for f in thermal speed dynamics tractor automobile; do
    start=$(date +%s)
    TRACAUTO_INSIDE_LIMITS_RUNS=$count build/tests/$f/${f}_core_tests --gtest_filter='*InsideLimits*' \
        > build-fuzz/inside_$f.log 2>&1 && result=passed || result=FAILED
    end=$(date +%s)
    echo "$(grep 'inside the limits' build-fuzz/inside_$f.log) ($result, $((end - start)) s)"
done
