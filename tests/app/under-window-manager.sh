#!/usr/bin/env bash
# The main program under a real window manager (openbox on a virtual display): ten starts leave
# the main window where the user put it, the cardioids window opens whole on the screen without
# covering the main window, the modal dialogs are transient for the main window and minimized
# only with it, and a second start ends at once, leaving one copy. Exits 77 (skipped) without Xvfb,
# openbox or xdotool.
set -uo pipefail

program=$1
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "under-window-manager: no $tool: skipped"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
app_pid=
cleanup() {
  for pid in $app_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
sleep 1

# A home of the test's own, and a folder of its own for the one-copy socket: a copy of the program
# that another test runs at the same time is not this test's first copy.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" TMPDIR="$work" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
ini="$XDG_CONFIG_HOME/Lumivara/Chronovital/Chronovital.ini"
mkdir -p "$(dirname "$ini")"
printf '[Chronovital]\nLeft=257\nTop=256\nHint=1\n' > "$ini"

window_of() { xdotool search --all --sync --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1; }
key() { awk -F= -v s="[$1]" -v k="$2" '$0==s{in_s=1;next} /^\[/{in_s=0} in_s && $1==k{print $2}' "$ini"; }

start() {
  "$program" >"$work/out" 2>&1 &
  app_pid=$!
  main=$(window_of "$app_pid" Lumivara)
  [ -n "$main" ] || fail "no main window"
  sleep 0.5
}
stop() {
  kill -TERM "$app_pid"
  wait "$app_pid" || fail "the program ended with $?"
  app_pid=
}

for run in $(seq 10); do
  start
  stop
  [ "$(key Chronovital Left),$(key Chronovital Top)" = "257,256" ] ||
    fail "start $run moved the main window to $(key Chronovital Left),$(key Chronovital Top)"
done
echo "ten starts: the main window stayed at 257,256"

# The cardioids window (F8) beside the main window, whole on the screen: to its right where there
# is room, else to its left (a main window saved at 900 comes back whole at 471, with room on its
# left only). It has no place of its own until it has been shown.
for left in 20 900; do
  [ -z "$app_pid" ] || stop
  printf '[Chronovital]\nLeft=%s\nTop=256\nHint=1\n' "$left" > "$ini"
  start
  xdotool windowactivate --sync "$main" key F8
  cardioids=$(window_of "$app_pid" "[Cc]ardioid")
  [ -n "$cardioids" ] || fail "no cardioids window"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/MAIN_/')"
  eval "$(xdotool getwindowgeometry --shell "$cardioids" | sed 's/^/CARD_/')"
  [ "$CARD_X" -ge 0 ] && [ "$CARD_Y" -ge 0 ] && [ $((CARD_X + CARD_WIDTH)) -le 1280 ] &&
    [ $((CARD_Y + CARD_HEIGHT)) -le 1024 ] || fail "cardioids window off the screen: $CARD_X,$CARD_Y"
  [ "$CARD_X" -ge $((MAIN_X + MAIN_WIDTH)) ] || [ $((CARD_X + CARD_WIDTH)) -le "$MAIN_X" ] ||
    fail "cardioids window at $CARD_X,$CARD_Y ${CARD_WIDTH}x$CARD_HEIGHT over the main window at $MAIN_X,$MAIN_Y ${MAIN_WIDTH}x$MAIN_HEIGHT"
  echo "cardioids window at $CARD_X,$CARD_Y beside the main window at $MAIN_X,$MAIN_Y"
done

# The settings dialog (F2): a dialog of the main window, minimized only with it, and in the same
# place each time it opens.
places=
for _ in 1 2 3; do
  xdotool windowactivate --sync "$main" key F2
  dialog=$(window_of "$app_pid" "^Settings$")
  [ -n "$dialog" ] || fail "no settings dialog"
  sleep 0.5
  xprop -id "$dialog" WM_TRANSIENT_FOR | grep -q "window id" || fail "the settings dialog is not transient"
  # openbox offers to minimize any window, but a dialog of the main window goes down together with
  # it and comes back with it: nothing is left waiting for a dialog nobody sees.
  xdotool windowminimize --sync "$dialog"
  xprop -id "$main" WM_STATE | grep -q Iconic || fail "a minimized settings dialog left the main window up"
  xdotool windowactivate --sync "$main"
  sleep 0.3
  xprop -id "$dialog" WM_STATE | grep -q Normal || fail "the settings dialog did not come back with the main window"
  eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/DIALOG_/')"
  places="$places $DIALOG_X,$DIALOG_Y"
  xdotool key --window "$dialog" Escape
  sleep 0.5
done
[ "$(echo $places | tr ' ' '\n' | sort -u | wc -l)" -eq 1 ] || fail "the settings dialog moved:$places"
echo "settings dialog: transient, minimized with the main window, at$places"

# A second start ends at once and leaves one copy.
timeout 10 "$program" >/dev/null 2>&1
status=$?
[ "$status" -eq 0 ] || fail "a second start ended with $status"
kill -0 "$app_pid" || fail "the first copy ended"
[ "$(xdotool search --onlyvisible --name Lumivara | wc -l)" -eq 1 ] || fail "two main windows"
echo "a second start ended; one copy runs"
stop
