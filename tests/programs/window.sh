#!/usr/bin/env bash
# The real game in a real window, worked by mouse and keys: from its first launch through the training into a tour
# match, which closing the window must save. Run it under xvfb-run.
source "$(dirname "$0")/common.sh"
size=800x480
height=${size#*x}

# The driver knows where a button is, so this script need not.
middle_of() {
    local name=$1
    shift
    printf '%s\n' "tick 30" "$@" state |
        "$build/tennis-drive" --size $size --data-dir "$scratch/rehearsal" | tail -n 1 |
        jq -er --arg name "$name" --argjson height "$height" \
            '.buttons[] | select(.name == $name).rect | "\(.[0] + .[2] / 2 | floor) \($height - .[1] - .[3] / 2 | floor)"'
}
world_tour=$(middle_of btWorldTour)
next=$(middle_of btNext "tap btWorldTour" "tick 240")

stored() {
    [[ $(sqlite3 -readonly "$scratch/data/settings.db" "SELECT value FROM settings WHERE key = '$1'" 2>/dev/null) == "$2" ]]
}

click() {
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $1 mousedown 1 sleep 0.05 mouseup 1 sleep 0.3
}

flick() {
    local moves=()
    for _ in 1 2 3 4 5 6; do moves+=(sleep 0.015 mousemove_relative -- 0 "$1"); done
    xdotool mousemove --window "$window" 150 300 mousedown 1 "${moves[@]}" mouseup 1 sleep 0.3
}

repeat_until_stored() {
    local deadline=$((SECONDS + 120))
    until stored "$2" "$3"; do
        kill -0 "$game" || fail "the game ended: $(cat "$scratch/terminal")"
        ((SECONDS < deadline)) || fail "$2 never became $3"
        $1
    done
}

choose_player() {
    click "$world_tour"
    click "$next"
}

# The main action of every screen on the way is in the same corner, and the training waits for the right gesture.
go_on_and_train() {
    click "$next"
    xdotool key space
    flick -25
    flick 25
}

openbox --startup "touch $scratch/managed" &>/dev/null &
until [[ -e $scratch/managed ]]; do sleep 0.1; done
SDL_AUDIODRIVER=dummy timeout -s KILL 280 "$build/tennis" --size $size --data-dir "$scratch/data" 2>"$scratch/terminal" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tennis Tour$')

repeat_until_stored choose_player has_choose_player 1
repeat_until_stored go_on_and_train has_trainning 1
stored player_sum_coining 100000 || fail "the entry fee was not paid once"

xdotool key alt+F4
wait "$game" || fail "closing the window ended the game with status $?"
stored world_Tour_Save_State0 1 || fail "closing the window did not save the match"
! grep -v ServeFailRestartServe "$scratch/terminal" || fail "the game complained"
