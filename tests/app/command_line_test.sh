#!/usr/bin/env bash
# What the program says when it cannot start, or only in part: command_line_test.sh PROGRAM, under xvfb-run.
set -uo pipefail
program=$1
data=$(mktemp -d)
# A copy left behind would outlive the display, so it is stopped while there is one.
trap 'kill ${first:-} ${lost:-} 2>/dev/null; kill ${server:-} 2>/dev/null; wait; rm -rf "$data"' EXIT
cd "$data" || exit

fail() { echo "$1" >&2 && exit 1; }

# expect STATUS PATTERN COMMAND...: the command ends with that status, having printed one line, which matches.
expect() {
    local output status
    output=$("${@:3}" 2>&1)
    status=$?
    [[ $status == "$1" && $output =~ $2 && $output != *$'\n'* ]] && return
    echo "${*:3}: status $status, and said: $output" >&2
    exit 1
}

expect 0 '^Quorvalent [0-9.]+$' "$program" --version
expect 1 'no asset pack in /nowhere' "$program" --data "$data" --assets /nowhere
expect 1 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" --data "$data"
expect 0 'No audio device' env SDL_AUDIODRIVER=none timeout --preserve-status 3 "$program" --data "$data"

# A store that is a FIFO is no damage: the game says so, and plays without saving rather than wait before its window.
mkdir fifo && mkfifo fifo/store.json
expect 0 'fifo/store.json: not a regular file; nothing will be saved' \
    env SDL_AUDIODRIVER=dummy timeout --preserve-status 3 "$program" --data "$data/fifo"
[[ -p fifo/store.json ]] || fail "the FIFO was moved"

expect 1 '^quorvalent: --data needs the name of a folder$' timeout 20 "$program" --data ""

# A lock that is a FIFO would keep the game waiting before its window, were it opened.
mkdir lock && mkfifo lock/store.json.lock
expect 0 'store.json.lock: not a regular file; nothing will be saved' \
    env SDL_AUDIODRIVER=dummy timeout --preserve-status 3 "$program" --data "$data/lock"

# A store far larger than the game writes is damage, set aside unread: the copy is read in its place, in less memory.
mkdir large && truncate -s 3G large/store.json && echo '{"playDialog": false}' >large/store.json.bak
expect 0 'larger than any store the game writes.*going back to their copy' \
    bash -c 'ulimit -v 2000000 && exec env SDL_AUDIODRIVER=dummy timeout --preserve-status 3 "$@"' - "$program" \
    --data "$data/large"
[[ -f large/store.json.damaged && ! -e large/store.json ]] || fail "the large store was not set aside"

# A second copy on the same data folder stops before its window, and the first plays on.
SDL_AUDIODRIVER=dummy "$program" --data "$data" 2>/dev/null &
first=$!
for _ in $(seq 100); do
    [[ -n $(find "/proc/$first/fd" -lname "$data/store.json.lock" 2>/dev/null) ]] && break
    sleep 0.1
done
expect 1 "another copy of the game is running with the saves in $data" timeout 20 "$program" --data "$data"
kill -TERM "$first" || fail "the first copy did not play on"
wait "$first"

# own_display: starts an X server that picks a free display, which it then names in $display.
own_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$data/display" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do
        read -r number <"$data/display" && display=:$number && return
        sleep 0.1
    done
    fail "the X server named no display"
}

# A user whom the system gives no home, with neither HOME nor XDG_DATA_HOME, plays without saving, and leaves nothing
# in the folder the game was started from. Another user who may not read the copy of a missing store never has it
# written over. Root takes their ids, on a display open to them.
if ((EUID == 0)); then
    stranger=54321
    while getent passwd "$stranger" >/dev/null; do ((stranger++)); done
    as_stranger() {
        setpriv --reuid="$stranger" --regid="$stranger" --clear-groups env -u HOME -u XDG_DATA_HOME \
            DISPLAY="$display" SDL_AUDIODRIVER=dummy "$@"
    }
    chmod 755 "$data"
    mkdir -m 777 homeless unreadable
    echo '{"playDialog": false}' >unreadable/store.json.bak && chmod 0 unreadable/store.json.bak
    own_display
    expect 0 'no home folder to keep the settings and saves in, so nothing will be saved' \
        as_stranger env -C "$data/homeless" timeout --preserve-status 3 "$program"
    [[ -z $(ls -A homeless) ]] || fail "the game wrote $(ls -A homeless) in the folder it was started from"
    expect 0 'store.json.bak: Permission denied; nothing will be saved' \
        as_stranger timeout --preserve-status 3 "$program" --data "$data/unreadable"
    kill "$server" && wait "$server"
fi

# A display that goes away ends the game, which leaves its window to the system rather than wait on the dead display.
# Whether destroying the window would wait depends on what the game was doing, hence three tries at other moments.
for moment in 3 5 7; do
    own_display
    DISPLAY=$display SDL_AUDIODRIVER=dummy "$program" --data "$data/lost" 2>/dev/null &
    lost=$!
    DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^Quorvalent$' >/dev/null ||
        fail "the game never showed its window on $display"
    sleep "$moment"
    kill "$server" && wait "$server"
    timeout 10 tail --pid="$lost" -f /dev/null || {
        kill -KILL "$lost"
        fail "the game outlived its display by 10 s"
    }
done
