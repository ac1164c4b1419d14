# shellcheck shell=bash
# Taking down a Debian root that a check made with debootstrap and ran things in; sourced by
# those checks, for their EXIT traps.
#   remove_root ROOT
# stops what still runs in ROOT, unmounts everything mounted at or below it, deepest first, and
# only then removes the folder. When anything stays mounted it removes nothing, says what, and
# returns 1: rm -rf would go through a bind mount into this machine's own files.

# Everything mounted at or below ROOT, deepest first, as the kernel lists it. Fails when the
# list cannot be read, since then nothing can be said to be unmounted.
mounts_inside() {
    local root=$1 table
    table=$(cat /proc/self/mountinfo) || return 1
    awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' <<<"$table" |
        sort -r
}

# The processes whose root is ROOT: started in it and left behind by a failure or a time limit
# (a Wine server, Xvfb, weston, the calculator). They would keep its mounts busy.
processes_inside() {
    local root=$1 link
    for link in /proc/[0-9]*/root; do
        [ "$(readlink "$link" 2>/dev/null)" = "$root" ] && { link=${link#/proc/}; echo "${link%/root}"; }
    done
    return 0
}

stop_processes_inside() {
    local root=$1 pids signal
    for signal in TERM KILL; do
        pids=$(processes_inside "$root")
        [ -z "$pids" ] && return 0
        # shellcheck disable=SC2086
        kill -s "$signal" $pids 2>/dev/null
        for _ in $(seq 50); do
            [ -z "$(processes_inside "$root")" ] && return 0
            sleep 0.2
        done
    done
}

remove_root() {
    local root=$1 target left
    # The kernel writes blanks and backslashes in mount points as escapes, which would not
    # compare equal to the folder's name.
    if ! [[ "$root" =~ ^/[[:alnum:]/._-]+$ ]]; then
        echo "root: $root is a path with odd characters, so it is left in place" >&2
        return 1
    fi
    [ -e "$root" ] || return 0
    stop_processes_inside "$root"
    for target in $(mounts_inside "$root"); do
        umount "$target" || echo "root: could not unmount $target" >&2
    done
    if ! left=$(mounts_inside "$root"); then
        echo "root: cannot read the mount table, so $root is left in place" >&2
        return 1
    fi
    if [ -n "$left" ]; then
        echo "root: something is still mounted in $root, so it is left in place:" >&2
        echo "$left" >&2
        return 1
    fi
    rm -rf "$root"
}
