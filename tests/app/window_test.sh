#!/usr/bin/env bash
# Plays the real program by mouse in a real window: window_test.sh PROGRAM, under xvfb-run.
# It tells the screens apart by the tune the game has open, and sees results in the store.
set -euo pipefail
program=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$data"' EXIT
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
launch() {
    "$program" --data "$data" 2>>errors &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorvalent$')
    within 30 playing 1
    within 30 skip_opening
}
quit() { kill -TERM "$game" && wait "$game"; }

# "no" first, in case an earlier try has left its question open.
suspend_in_turn() { click 598 183 && click 760 86 && click 498 183 && stored SAVE1TURN "$1"; }
end_turn() { playing 4 || { click 760 166 && click 498 183 && false; }; }

launch
click 184 36 # Easy
within 30 playing 18
click 204 392 && click 196 448 # hire a troop
click 760 192 && click 196 448 && click 760 192 # buy a buckler
click 252 158 && click 196 326 # wear it
click 760 272 && click 90 180 && click 760 336 # save
within 10 stored SAVE2GOLD '9[0-9]{3}\b'
click 760 48 && click 760 112 # back, and explore
within 10 playing 2
sleep 1
click 400 240 && click 760 166 # deploy, and ready
within 60 playing 3
within 30 suspend_in_turn 1
quit

launch
click 472 36 && click 360 420 && click 760 432 # Load, Continue, load
within 10 playing 3
within 120 end_turn
within 120 suspend_in_turn 2
quit
[[ ! -s errors ]] || fail "$(cat errors)"
