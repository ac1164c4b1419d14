# Power on the same 100,000 pairs in every build, each build's results compared byte for byte
# with those of Linux x86-64 (tests/power/power_results.cpp writes them, power_pairs.cpp draws
# the pairs). Sourced by the checks, from the top folder; the folder below keeps the files.
power_dir=build/power-across-builds
power_pairs=$power_dir/pairs.txt
power_native=$power_dir/linux-x86_64.txt

# The pairs and the Linux x86-64 results, from the dev build where there is one (20-native-tests.sh
# makes it) and otherwise from a small optimised native build of the two programs alone; made
# again only when the programs are newer than the files.
power_native_results() {
    local build=build/dev
    if [ ! -f "$build/CMakeCache.txt" ]; then
        build=build/power-native
        [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja \
            -DCMAKE_BUILD_TYPE=Release -DORVANTE_WARNINGS_AS_ERRORS=ON \
            -DORVANTE_QT_FRONTEND=OFF -DORVANTE_BUILD_BENCHMARKS=OFF >/dev/null
    fi
    cmake --build "$build" --target power_pairs power_results >/dev/null
    local programs=$build/tests/power
    mkdir -p "$power_dir"
    if [ ! "$power_pairs" -nt "$programs/power_pairs" ]; then
        "$programs/power_pairs" 100000 20261213 "$power_pairs"
    fi
    if [ ! "$power_native" -nt "$programs/power_results" ] || [ ! "$power_native" -nt "$power_pairs" ]; then
        "$programs/power_results" "$power_pairs" "$power_native" >/dev/null
    fi
}

# power_check_build NAME COMMAND...: runs COMMAND PAIRS RESULTS, COMMAND being a build's
# power_results with what runs it, and fails, listing the first pairs that differ, unless its
# results are those of Linux x86-64 byte for byte.
power_check_build() {
    local name=$1
    shift
    local results=$power_dir/$name.txt
    rm -f "$results"
    "$@" "$power_pairs" "$results" >/dev/null
    if cmp -s "$power_native" "$results"; then
        echo "power across builds: $name gives Linux x86-64's $(wc -l <"$results") results, byte for byte"
        return 0
    fi
    echo "power across builds: $name differs from Linux x86-64 (x, y, Linux x86-64, $name):" >&2
    paste -d ' ' "$power_pairs" "$power_native" "$results" | awk '$3 != $4' | head -n 20 >&2
    return 1
}
