#!/usr/bin/env bash
# A new player's first visit, and a second that goes on with the battle: window_test.sh PROGRAM, under xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window.sh"

# "no" first, in case an earlier try has left its question open.
suspend_in_turn() { click 598 183 && click 760 86 && click 498 183 && stored SAVE1TURN "$1"; }
end_turn() { playing 4 || { click 760 166 && click 498 183 && false; }; }

start && reach_title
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

start && reach_title
click 472 36 && click 360 420 && click 760 432 # Load, Continue, load
within 10 playing 3
within 120 end_turn
within 120 suspend_in_turn 2
quit
[[ ! -s errors ]] || fail "$(cat errors)"
