# Ways to play the real program by mouse in a real window, for a script that is called with the program's path under
# xvfb-run. The screens are told apart by the tune that the game has open, and results are seen in the store.
program=$(readlink -f "$1")
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
cd "$data"
echo '{"playDialog": false, "playBattle": false}' >store.json
export SDL_AUDIODRIVER=dummy

fail() { echo "$1" >&2 && exit 1; }

# within SECONDS COMMAND...: repeats the command until it succeeds.
within() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "gave up on: ${*:2}"
        sleep 0.2
    done
}

# click X Y, in the game's own units, from the bottom left.
click() { xdotool mousemove --window "$window" "$1" $((480 - $2)) click 1 && sleep 0.25; }
playing() { [[ -n $(find "/proc/$game/fd" -lname "*/bgm$1.ogg" 2>/dev/null) ]]; }
stored() { grep -qE "\"$1\" : $2" store.json; }

skip_opening() { playing 24 || { click 400 400 && false; }; }
start() {
    "$program" --data "$data" 2>>errors &
    game=$!
}
reach_window() { window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorvalent$'); }
reach_title() {
    reach_window
    within 30 playing 1
    within 30 skip_opening
}
quit() { kill -TERM "$game" && wait "$game"; }
