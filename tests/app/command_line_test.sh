#!/usr/bin/env bash
# What the program says when it cannot start, or only in part: command_line_test.sh PROGRAM, under xvfb-run.
set -uo pipefail
program=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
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
