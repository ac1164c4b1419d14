#!/usr/bin/env bash
# The number conversions fuzzed against their independent oracles, and the operation buttons
# against the reading and operation rules: first every seed from the unit tables, then new
# inputs for a bounded time (ORVANTE_FUZZ_SECONDS, 60 by default). Any finding fails; its input
# is kept in build/fuzz/findings/ to be replayed and made a test row.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${POWER_REFERENCE_PACKAGES[@]}"

seconds="${ORVANTE_FUZZ_SECONDS:-60}"
cmake --preset fuzz
cmake --build --preset fuzz

fuzzers=build/fuzz/tests/fuzz
findings=build/fuzz/findings
mkdir -p "$findings"
work=$(mktemp -d)
# The fuzzers still running, by name. However the check ends, none outlives it.
declare -A pids
stop_fuzzers() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap 'stop_fuzzers; rm -rf "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
"$fuzzers/orvante_fuzz_seeds" "$work/seeds/number_from_text" "$work/seeds/text_from_number" \
    "$work/seeds/operation"

# All fuzzers at once, sharing the cores; each prints its random seed first, for replay with
# -seed.
run_fuzzer() {
    local name=$1
    shift
    mkdir -p "$work/corpus/$name"
    # exec, so that the pid the caller keeps is the fuzzer's own.
    exec "$fuzzers/orvante_fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/$name-" "$@" \
        "$work/corpus/$name" "$work/seeds/$name" >"$work/$name.log" 2>&1
}
run_fuzzer number_from_text -dict="$fuzzers/number_text.dict" &
pids[number_from_text]=$!
run_fuzzer text_from_number &
pids[text_from_number]=$!
run_fuzzer operation -dict="$fuzzers/number_text.dict" &
pids[operation]=$!

status=0
for name in number_from_text text_from_number operation; do
    fuzzer_status=0
    wait "${pids[$name]}" || fuzzer_status=$?
    unset "pids[$name]"
    if [ "$fuzzer_status" -eq 0 ]; then
        grep -E "^INFO: Seed:|^stat::number_of_executed_units" "$work/$name.log" | sed "s/^/$name: /"
    else
        echo "fuzz: $name found a fault" >&2
        cat "$work/$name.log" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "fuzz: no findings"
exit "$status"
