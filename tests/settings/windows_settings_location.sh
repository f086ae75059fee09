#!/usr/bin/env bash
# Where the Windows program keeps its settings, under Wine, as a user meets it: the installed
# Chronovital.exe is started, its window closed as the title bar's close button does, and the
# settings must be in the file the rule names.
#   - nothing beside the program: in the user's application data folder (%LOCALAPPDATA%);
#   - a Chronovital.ini beside it that can be written: there, and nowhere else;
#   - a folder of that name beside it: left as it was, the user's folder has them.
#   windows_settings_location.sh <build dir>
set -euo pipefail
build=$(cd "${1:?the build folder}" && pwd)
here=$(cd "$(dirname "$0")/../.." && pwd)
run="$here/scripts/wine-run"

state="$build/wine"
export WINEPREFIX="$state/prefix" LUMIVARA_WINE_STATE="$state"
export DISPLAY=":$(cat "$state/display")"
program_pid=
made_users_folder=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$folder"
  # The prefix is the whole run's: the user's folder goes back to how it was found.
  if [ -n "$made_users_folder" ]; then rm -rf "$made_users_folder"; fi
}
folder="$WINEPREFIX/drive_c/lumivara-settings-test"
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$folder"
cmake --install "$build" --prefix "$folder" >/dev/null
beside="$folder/Chronovital.ini"
# The user's folder as the program's own system names it.
local_app_data=$("$run" cmd /c echo %LOCALAPPDATA% | tr -d '\r')
case "$local_app_data" in
[A-Za-z]:\\*) ;;
*) fail "no application data folder: $local_app_data" ;;
esac
users=$(/usr/lib/wine/wine64 winepath -u "$local_app_data" 2>/dev/null | tr -d '\r')
users=${users%/}
[ -d "$users" ] || fail "$local_app_data is not the folder $users"
in_users="$users/Lumivara/Chronovital/Chronovital.ini"
[ -e "$users/Lumivara" ] || made_users_folder="$users/Lumivara"

# Starts the program, waits for its main window, closes it and waits for the program to end.
run_and_close() {
  "$run" "$folder/Chronovital.exe" &
  program_pid=$!
  local window=
  for _ in $(seq 120); do
    window=$(xdotool search --name '^Lumivara' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] || fail "no window titled Lumivara within a minute"
  # A close request to the program's windows, as the close button of the title bar sends.
  "$run" taskkill /im Chronovital.exe >/dev/null 2>&1 || true
  for _ in $(seq 60); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.5
  done
  if kill -0 "$program_pid" 2>/dev/null; then fail "the program did not end when its window was closed"; fi
  wait "$program_pid" || fail "the program ended with an error"
  program_pid=
}

# The file as a first start and a user who has seen the hint leave it; what a save adds to it
# (every key, the default tip period among them) tells a written file from the seed.
seed=$'[Chronovital]\r\nHint=1\r\n'
written() { grep -q '^Period=15' "$1" 2>/dev/null; }

echo "- nothing beside the program"
rm -f "$in_users" "$beside"
run_and_close
written "$in_users" || fail "the settings are not in $in_users"
[ ! -e "$beside" ] || fail "the program made $beside"

echo "- a Chronovital.ini beside the program"
rm -f "$in_users"
printf '%s' "$seed" >"$beside"
run_and_close
written "$beside" || fail "the settings are not in $beside: $(cat "$beside")"
[ ! -e "$in_users" ] || fail "the program wrote $in_users too"

# A read-only file cannot stand for one that cannot be written here: Wine run as root writes it
# all the same. The rule's own test (test_settings_file) has that case where it can be made.
echo "- a folder named Chronovital.ini beside the program"
rm -f "$in_users" "$beside"
mkdir "$beside"
run_and_close
[ -d "$beside" ] && [ -z "$(ls -A "$beside")" ] || fail "the folder $beside was changed"
written "$in_users" || fail "the settings are not in $in_users"
rmdir "$beside"
rm -f "$in_users"
echo "ok"
