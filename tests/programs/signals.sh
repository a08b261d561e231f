#!/usr/bin/env bash
# Every signal that asks the game to end, a closed terminal's among them, saves a tour match as closing the window does.
source "$(dirname "$0")/common.sh"
# Otherwise a job in the background would ignore SIGINT and SIGQUIT from the start.
set -m

saved_state() {
    sqlite3 -readonly "$1/settings.db" "SELECT value FROM settings WHERE key = 'world_Tour_Save_State0'"
}

into_a_tour_match=('tick 30' 'tap btWorldTour' 'tick 240' 'tap btNext' 'tick 240' 'tap btNext' 'tick 240' 'tap btPlay'
    'tick 240' 'tap btReady' 'tick 600' 'bot good' 'tick 3000' state)

for signal in HUP QUIT TERM INT; do
    data=$scratch/$signal
    mkfifo "$scratch/commands"
    "$build/tennis-drive" --size 640x480 --data-dir "$data" \
        <"$scratch/commands" >"$scratch/answers" 2>"$scratch/terminal" &
    game=$!
    # Held open until the game has ended, since the end of its input would close the game too.
    exec 3>"$scratch/commands"
    printf '%s\n' "${into_a_tour_match[@]}" >&3
    until (($(wc -l <"$scratch/answers") == ${#into_a_tour_match[@]})); do
        kill -0 "$game" || fail "the game ended before the signal: $(cat "$scratch/terminal")"
        sleep 0.1
    done
    last=$(tail -n 1 "$scratch/answers")
    [[ $last == *'"mode":"WT_1000"'* ]] || fail "no tour match: $last"
    [[ $(saved_state "$data") == -1 ]] || fail "the match was saved before SIG$signal"

    kill -s "$signal" "$game"
    wait "$game" || fail "SIG$signal ended the game with status $?: $(cat "$scratch/terminal")"
    exec 3>&-
    [[ $(saved_state "$data") == 1 ]] || fail "SIG$signal did not save the match"
    rm "$scratch/commands"
done

# Under nohup a closed terminal leaves the game running: a hang-up ignored from the start stays ignored.
mkfifo "$scratch/commands"
nohup "$build/tennis-drive" --size 640x480 --data-dir "$scratch/nohup" \
    <"$scratch/commands" >"$scratch/answers" 2>"$scratch/terminal" &
game=$!
exec 3>"$scratch/commands"
answered() {
    until (($(wc -l <"$scratch/answers") == $1)); do
        kill -0 "$game" 2>/dev/null || fail "the game ended after a hang-up under nohup: $(cat "$scratch/terminal")"
        sleep 0.1
    done
}
echo 'tick 1' >&3
answered 1
kill -s HUP "$game"
# A game that took the hang-up for a quit would answer at most the line that it was reading.
echo 'tick 1' >&3
answered 2
echo state >&3
answered 3
exec 3>&-
wait "$game" || fail "the end of input ended the game with status $?: $(cat "$scratch/terminal")"
