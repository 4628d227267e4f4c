#!/usr/bin/env bash
# programs.sh CASE BUILD: tries the built programs from outside, as a player's machine runs them.
set -euo pipefail

case=$1
build=$(realpath "$2")
scratch=$(mktemp -d)
started=()
trap 'for pid in "${started[@]}"; do kill "$pid" && wait "$pid" || :; done; rm -rf "$scratch"' EXIT
cd "$scratch"

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/home SDL_AUDIODRIVER=none
# Graphics drivers keep memory to the end, and are unloaded before it could be traced to them.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "$case: $*" >&2
  exit 1
}

# open SIZE COMMAND...: starts the game on a display of its own.
open() {
  mkfifo display
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>display &
  started=($!)
  read -r number <display
  export DISPLAY=:$number
  size=$1
  xdotool mousemove 0 0
  "${@:2}" &
  started=($! "${started[@]}")
  script="wait 10000"
}

# Asks playtest where that clip takes a press, and clicks there in both.
click() {
  local x y
  read -r x y < <("$build/playtest" <<<"$script"$'\nstate' |
    sed -nE 's/.*"path":"'"$1"'",[^}]*"point":\[([0-9]+),([0-9]+)\].*/\1 \2/p') ||
    fail "playtest cannot reach $1"
  xdotool mousemove $((x * ${size%x*} / 1200)) $((y * ${size#*x} / 720)) click 1
  script+=$'\n'"tap $x $y"$'\nwait 10000'
}

escape() {
  xdotool key Escape
  script+=$'\nback\nwait 10000'
}

# Waits until the display shows what playtest shows, but for edges: text snaps to whole pixels.
expect_same() {
  "$build/playtest" <<<"$script"$'\nshot expected.png' >/dev/null
  local differing deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    xwd -root -silent >shown.xwd || continue # A window went while it looked.
    differing=$(compare -metric AE -fuzz 15% \( expected.png -resize '300x180!' \) \
      \( shown.xwd -resize '300x180!' \) null: 2>&1) || :
    ((differing > 20)) || return 0
    sleep 0.2
  done
  fail "$1 differs from playtest's in $differing places"
}

play_into_level_1() {
  expect_same "the title"
  click play_btn
  expect_same "the level select"
  click coml.comlevel.levl1
  expect_same "level 1"
  escape
  expect_same "the answer to the back key"
}

# refuses WORDS COMMAND...: it fails, and says so in one line.
refuses() {
  ! "${@:2}" >said 2>&1 || fail "it did not fail"
  [[ $(wc -l <said) == 1 && $(<said) == *"$1"* ]] || fail "it said: $(<said)"
}

case $case in
  window)
    open 1200x720 "$build/vestry" --windowed
    play_into_level_1
    ;;
  software_window) # Also full screen, and stretched.
    open 1280x1024 env SDL_RENDER_DRIVER=software "$build/vestry"
    play_into_level_1
    ;;
  installed)
    cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
    mv prefix "moved here"
    open 1200x720 "moved here/bin/vestry"
    expect_same "the title"
    ;;
  no_display)
    refuses "no display" "$build/vestry"
    ;;
  no_pack)
    mkdir alone
    cp "$build/vestry" alone
    refuses "packs" alone/vestry
    ;;
  playtest)
    refuses usage "$build/playtest" --seed many
    coproc "$build/playtest" --seed 7 --store store
    for exchange in 'fly/{"error":*}' 'wait 5000/{}' 'state/{"screen":"playPage",*}'; do
      echo "${exchange%/*}" >&"${COPROC[1]}"
      read -r -t 60 answer <&"${COPROC[0]}" || fail "no answer to ${exchange%/*}"
      [[ $answer == ${exchange#*/} ]] || fail "${exchange%/*} got $answer"
    done
    ;;
  *) fail "no such case" ;;
esac
