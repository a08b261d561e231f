#!/usr/bin/env bash
# The driver answers every line with one line, goes on after a bad one, and repeats a seeded run exactly.
source "$(dirname "$0")/common.sh"

play() {
    "$build/tennis-drive" --seed 7 --size 640x480 --data-dir "$scratch/$1" <<SCRIPT
tick 30
host onPurcaseSuccess tennis_product_1
tap btNoSuchButton
tick many
touch up
tap btQuickPlay
tick 240
tap btNext
tick 240
tap btNext
tick 30
tap btPlay
bot good
tick 1500
$2
tick 600
state
SCRIPT
}

mapfile -t answers < <(play drawn "shot $scratch/court.png")
((${#answers[@]} == 17)) || fail "${#answers[@]} answers to 17 commands"
for line in "${!answers[@]}"; do
    expected=true
    ((line < 2 || line > 4)) || expected=false
    [[ ${answers[line]} == "{\"ok\":$expected"* ]] || fail "line $((line + 1)): ${answers[line]}"
done
[[ ${answers[16]} == *'"scene":"hardcourt"'*'"coins":55'*'"match":{'* ]] || fail "${answers[16]}"
[[ $(head -c 4 "$scratch/court.png" | tail -c 3) == PNG ]] || fail "no picture was drawn"
[[ $(play undrawn "tick 0" | tail -n 1) == "${answers[16]}" ]] || fail "the second run went differently"
