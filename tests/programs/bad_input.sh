#!/usr/bin/env bash
# Whatever stops the programs from starting gets one clear line and a failure status.
source "$(dirname "$0")/common.sh"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch

refuses() {
    local expected=$1 output
    shift
    if output=$("$@" 2>&1 </dev/null); then fail "$* succeeded"; fi
    [[ $output == *"$expected"* && $output != *$'\n'* ]] || fail "$* said: $output"
}

refuses --bogus "$build/tennis" --bogus
refuses "expected WxH" "$build/tennis" --size 1280
refuses "expected WxH" "$build/tennis-drive" --size 0x720
refuses "http" "$build/tennis" --analytics-url file:///etc/passwd
refuses "--data-dir: expected a folder" "$build/tennis" --data-dir ''
refuses "no display" env DISPLAY=:4093 "$build/tennis"

cp "$build/tennis" "$scratch/"
refuses "assets are missing" "$scratch/tennis"

mkdir -p "$scratch/taken"
refuses "already running" flock "$scratch/taken" "$build/tennis" --data-dir "$scratch/taken"
