#!/usr/bin/env bash
# Runs a Qt program as the one client of a headless weston of its own:
#   run-under-weston.sh SECONDS PROGRAM [ARG...]
# The compositor gets a private runtime directory and socket, so it never meets another
# session's; the program gets at most SECONDS, and weston is stopped however the program ends.
# weston draws its output in memory (pixman) and lets any client take a picture of it (--debug),
# so the program can see what the compositor shows.
# Needs the Debian packages weston and qt6-wayland.
set -euo pipefail
limit="$1"
shift

runtime="$(mktemp -d "${TMPDIR:-/tmp}/orvante-weston.XXXXXX")"
chmod 700 "$runtime"
socket="orvante-test"
weston_pid=""

stop_weston() {
    if [ -n "$weston_pid" ] && kill -0 "$weston_pid" 2>/dev/null; then
        kill "$weston_pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$weston_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$weston_pid" 2>/dev/null || true
    fi
    wait "$weston_pid" 2>/dev/null || true
    rm -rf "$runtime"
}
trap stop_weston EXIT

# Should this script be killed before its trap runs, weston still ends on its own.
XDG_RUNTIME_DIR="$runtime" timeout --kill-after=5 "$((limit + 30))" \
    weston --backend=headless-backend.so --use-pixman --debug --socket="$socket" --no-config \
    --idle-time=0 \
    --log="$runtime/weston.log" >"$runtime/clients.log" 2>&1 &
weston_pid=$!

for _ in $(seq 200); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    cat "$runtime/weston.log" "$runtime/clients.log" >&2 2>/dev/null || true
    echo "run-under-weston: weston did not open its socket within 20 seconds" >&2
    exit 1
fi

# weston offers text input, and Qt's Wayland input context then takes every key event to the
# seat, which a headless weston lacks: Qt 6.4 crashes there. Qt's own compose context, its
# choice where no other is offered, takes the keys instead.
status=0
XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose \
    timeout --kill-after=5 "$limit" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    [ "$status" -eq 124 ] && echo "run-under-weston: $1 ran past $limit seconds" >&2
    echo "run-under-weston: weston's log, then its own clients' output:" >&2
    cat "$runtime/weston.log" "$runtime/clients.log" >&2
fi
exit "$status"
