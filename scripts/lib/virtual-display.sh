# Starts a private virtual X server (Xvfb); sourced by the scripts that need one.
#   start_virtual_display [WIDTHxHEIGHTxDEPTH]
# exports DISPLAY and sets VIRTUAL_DISPLAY_PID; stop_virtual_display stops it again (call it
# from the caller's EXIT trap). Xvfb picks a free display number itself and reports it.
# Needs the Debian package xvfb.

VIRTUAL_DISPLAY_PID=""

start_virtual_display() {
    local screen="${1:-1024x768x24}" number_file log
    number_file="$(mktemp)"
    log="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$number_file" >"$log" 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$number_file" ]; then
        cat "$log" >&2
        echo "virtual display: Xvfb did not start within 10 seconds" >&2
        rm -f "$number_file" "$log"
        stop_virtual_display
        return 1
    fi
    export DISPLAY=":$(head -n1 "$number_file")"
    rm -f "$number_file" "$log"
}

stop_virtual_display() {
    if [ -n "$VIRTUAL_DISPLAY_PID" ]; then
        kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
        wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
        VIRTUAL_DISPLAY_PID=""
    fi
}
