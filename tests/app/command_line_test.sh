#!/usr/bin/env bash
# What the program says when it cannot start, or only in part: command_line_test.sh PROGRAM, under xvfb-run.
set -uo pipefail
program=$1
data=$(mktemp -d)
# A copy left behind would outlive the display, so it is stopped while there is one.
trap 'kill "${first:-}" 2>/dev/null && wait "$first"; rm -rf "$data"' EXIT
cd "$data" || exit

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
[[ -p fifo/store.json ]] || { echo "the FIFO was moved" >&2 && exit 1; }

# A second copy on the same data folder stops before its window, and the first plays on.
SDL_AUDIODRIVER=dummy "$program" --data "$data" 2>/dev/null &
first=$!
for _ in $(seq 100); do
    [[ -n $(find "/proc/$first/fd" -lname "$data/store.json.lock" 2>/dev/null) ]] && break
    sleep 0.1
done
expect 1 "another copy of the game is running with the saves in $data" timeout 20 "$program" --data "$data"
kill -TERM "$first" || { echo "the first copy did not play on" >&2 && exit 1; }
wait "$first"

# A display that goes away ends the game, which leaves its window to the system rather than wait on the dead display.
# Whether destroying the window would wait depends on what the game was doing, hence three tries at other moments.
for moment in 3 5 7; do
    display=:$((100 + RANDOM % 800))
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
    server=$!
    sleep 1
    DISPLAY=$display SDL_AUDIODRIVER=dummy "$program" --data "$data/lost" 2>/dev/null &
    lost=$!
    DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^Quorvalent$' >/dev/null
    sleep "$moment"
    kill "$server" && wait "$server"
    timeout 10 tail --pid="$lost" -f /dev/null || {
        kill -KILL "$lost"
        echo "the game outlived its display by 10 s" >&2 && exit 1
    }
done
