#!/usr/bin/env bash
# Times the real program's start, and its use of processor and memory: measure_program.sh PROGRAM, under xvfb-run.
set -euo pipefail
source "$(dirname "$0")/../tests/app/window.sh"
export SDL_RENDER_DRIVER=software

nanoseconds_run() { awk '{ sum += $1 } END { printf "%.0f", sum }' /proc/"$game"/task/*/schedstat; }
load() {
    local seconds=10 before
    sleep 2
    before=$(nanoseconds_run)
    sleep $seconds
    awk "BEGIN { printf \"CPU, $1: %.2f%% of a core\n\", ($(nanoseconds_run) - $before) / $seconds / 1e7 }"
}

launched=$(date +%s%N)
start
until playing 1; do :; done
echo "Launch to the opening: $((($(date +%s%N) - launched) / 1000000)) ms"
within 60 playing 24
reach_window
load title

click 184 36 # Easy
within 30 playing 18
click 760 112 # explore
within 10 playing 2
sleep 1
click 760 166 # ready
within 60 playing 3
load battle
xdotool windowunmap "$window"
load minimised
awk '/VmHWM/ { printf "Peak memory: %d MiB\n", $2 / 1024 }' "/proc/$game/status"
quit
