#!/usr/bin/env bash
# Power against MPFR on ten times the test command's pairs: 10,000,000 drawn pairs and 610,000
# more with the search forced to later rounds, from a new seed each run (printed; set
# ORVANTE_POWER_SEED to replay one, ORVANTE_POWER_PAIRS for another count). The dev build's
# power.* tests, two at a time: 17 minutes of processor time, about 10 minutes on two idle cores.
# Not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${POWER_REFERENCE_PACKAGES[@]}" "${QT_PACKAGES[@]}"

export ORVANTE_POWER_PAIRS="${ORVANTE_POWER_PAIRS:-10000000}"
export ORVANTE_POWER_SEED="${ORVANTE_POWER_SEED:-$(date +%s)}"
echo "power long run: $ORVANTE_POWER_PAIRS pairs, seed $ORVANTE_POWER_SEED"

cmake --preset dev >/dev/null
cmake --build --preset dev --target orvante_power_reference_tests
start=$SECONDS
status=0
ctest --preset dev -R '^power\.' --parallel 2 --timeout 36000 --verbose >build/dev/power-long-run.log 2>&1 ||
    status=$?
grep -E 'seed [0-9]+:|Failure|gives|tests passed|tests failed' build/dev/power-long-run.log | sed 's/^[0-9]*: //'
echo "power long run: $((SECONDS - start)) s; the whole log is build/dev/power-long-run.log"
exit "$status"
