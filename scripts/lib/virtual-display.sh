# A private virtual X server (Xvfb) and the windows on it; sourced by the scripts that need one.
#   start_virtual_display [WIDTHxHEIGHTxDEPTH]
# exports DISPLAY and sets VIRTUAL_DISPLAY_PID; stop_virtual_display stops it again (call it
# from the caller's EXIT trap), and first the program start_on_virtual_display started, if that
# still runs. Xvfb picks a free display number itself and reports it.
# wait_for_window and save_window_picture, below, find a program's window and picture it.
# Needs VIRTUAL_DISPLAY_PACKAGES (scripts/lib/apt-packages.sh).

VIRTUAL_DISPLAY_PID=""
SHOWN_PID=""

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

# Starts COMMAND in the background, on the display, and sets SHOWN_PID:
#   start_on_virtual_display COMMAND...
# Its output goes where the caller sends the function's.
start_on_virtual_display() {
    "$@" &
    SHOWN_PID=$!
}

stop_virtual_display() {
    if [ -n "$SHOWN_PID" ]; then
        kill "$SHOWN_PID" 2>/dev/null || true
        wait "$SHOWN_PID" 2>/dev/null || true
        SHOWN_PID=""
    fi
    if [ -n "$VIRTUAL_DISPLAY_PID" ]; then
        kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
        wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
        VIRTUAL_DISPLAY_PID=""
    fi
}

# Waits until a window titled exactly TITLE is on the display and prints its X id:
#   wait_for_window TITLE SECONDS [PID]
# Gives up when SECONDS pass, or at once when the process PID (the window's owner) ends.
wait_for_window() {
    local title="$1" seconds="$2" pid="${3:-}" deadline window
    deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        window="$(xwininfo -root -tree 2>/dev/null |
            awk -v title="\"$title\": " 'index($0, title) { print $1; exit }')"
        [ -n "$window" ] && { echo "$window"; return 0; }
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            echo "virtual display: the program ended before its window \"$title\" appeared" >&2
            return 1
        fi
        sleep 0.2
    done
    echo "virtual display: no window \"$title\" within $seconds seconds" >&2
    return 1
}

# Saves what a window shows as a PNG and prints its size and place on the screen:
#   save_window_picture WINDOW FILE [SETTLE_SECONDS]
# waiting SETTLE_SECONDS (1 by default) first, for the first paint to reach the server.
save_window_picture() {
    local window="$1" file="$2" settle="${3:-1}"
    sleep "$settle"
    mkdir -p "$(dirname "$file")"
    timeout 60 import -window "$window" "$file"
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print w "x" h " at " x "," y }'
}
