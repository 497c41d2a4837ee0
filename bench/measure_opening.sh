#!/usr/bin/env bash
# The real program's peak of resident memory while a player watches the opening through to the title:
# measure_opening.sh PROGRAM [SAMPLES], under xvfb-run. With SAMPLES, the resident memory is written to that file every
# tenth of a second, a line of seconds since the launch and MiB, to show when the peak comes.
set -euo pipefail
source "$(dirname "$0")/../tests/app/window.sh"
export SDL_RENDER_DRIVER=software
samples=${2:-/dev/null}

# The opening runs 43 s from its first slide, and the title fades in a second after; nothing is clicked, so it is
# watched whole, and the title stands a few seconds more.
readonly kWatchedSeconds=50
launched=$(date +%s%N)
start
reach_window
while (($(date +%s%N) - launched < kWatchedSeconds * 1000000000)); do
    awk -v at=$((($(date +%s%N) - launched) / 1000000)) '/VmRSS/ { printf "%.1f %d\n", at / 1000, $2 / 1024 }' \
        "/proc/$game/status" >>"$samples"
    sleep 0.1
done
awk '/VmHWM/ { printf "Peak memory, through the opening to the title: %d MiB\n", $2 / 1024 }' "/proc/$game/status"
quit
