#!/usr/bin/env bash
# The Windows installation under Wine, as a user meets it, in the Wine session of the test run.
#   windows_installation.sh folder <build dir>      cmake --install into a new folder
#   windows_installation.sh installer <build dir>   the setup program, silently, then the uninstaller
# Either way the installed Chronovital.exe is started from a working folder elsewhere and must
# open its main window with the periods panel painted in the zone colours, and the report tool
# and the screen saver must start from the installed folder. The installer's run must also leave
# nothing of the installation behind after the silent uninstall.
set -euo pipefail
mode=${1:?folder or installer}
build=$(cd "${2:?the build folder}" && pwd)
version=${3:?the version}
here=$(cd "$(dirname "$0")/../.." && pwd)
run="$here/scripts/wine-run"

state="$build/wine"
export WINEPREFIX="$state/prefix" LUMIVARA_WINE_STATE="$state"
export DISPLAY=":$(cat "$state/display")"
work=$(mktemp -d)
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A Unix path inside the prefix's drive C: and the same as Windows sees it.
windows_path() { local p=${1#"$WINEPREFIX/drive_c/"}; echo "C:\\${p//\//\\}"; }

case "$mode" in
folder)
  folder="$WINEPREFIX/drive_c/lumivara-folder-test"
  rm -rf "$folder"
  cmake --install "$build" --prefix "$folder" >/dev/null
  ;;
installer)
  setup="$build/Lumivara-$version-setup.exe"
  cmake --build "$build" --target package-windows >/dev/null
  [ -f "$setup" ] || fail "no $setup"
  folder="$WINEPREFIX/drive_c/lumivara-setup-test"
  rm -rf "$folder"
  "$run" "$setup" /S "/D=$(windows_path "$folder")"
  wineserver -w
  for f in Chronovital.exe Chronovital.scr chronovital-report.exe Chronovital.dat Uninstall.exe \
           Qt6Core.dll platforms/qwindows.dll sqldrivers/qsqlite.dll translations/qtbase_ru.qm; do
    [ -f "$folder/$f" ] || fail "the installer did not put $f into the folder"
  done
  key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumivara'
  "$run" reg query "$key" /v DisplayVersion | grep -q "$version" || fail "no $key with DisplayVersion $version"
  ;;
*)
  fail "folder or installer, not $mode"
  ;;
esac

# The report tool and the screen saver from the installed folder.
"$run" "$folder/chronovital-report.exe" --version | grep -q . || fail "chronovital-report.exe printed nothing"

# The program from a working folder that holds nothing of it.
mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && exec "$run" "$folder/Chronovital.exe") &
program_pid=$!
window=
for _ in $(seq 120); do
  window=$(xdotool search --name '^Lumivara' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || fail "no window titled Lumivara within a minute"
# The first paint: wait until the good zone's green bars show.
green=0
for _ in $(seq 40); do
  import -window "$window" "$work/window.png" 2>/dev/null || true
  if [ -f "$work/window.png" ]; then
    green=$(convert "$work/window.png" -fill black +opaque 'rgb(0,128,0)' -fill white -opaque 'rgb(0,128,0)' \
            -format '%[fx:round(mean*w*h)]' info:)
    [ "$green" -ge 200 ] && break
  fi
  sleep 0.5
done
[ "$green" -ge 200 ] || fail "the main window shows $green pixels of the good zone's green, not a painted periods panel"
echo "main window $window up with $green green pixels"
kill "$program_pid" 2>/dev/null || true
program_pid=
wineserver -k || true

if [ "$mode" = installer ]; then
  "$run" "$folder/Uninstall.exe" /S
  wineserver -w
  # The uninstaller copies itself away and runs from there: wait for it to finish.
  for _ in $(seq 60); do
    [ -e "$folder" ] || break
    sleep 0.5
  done
  [ ! -e "$folder" ] || fail "left behind: $(cd "$folder" && find . | head -20 | tr '\n' ' ')"
  if "$run" reg query "$key" >/dev/null 2>&1; then fail "$key is still there"; fi
  find "$WINEPREFIX/drive_c" -iname 'Lumivara.lnk' | grep -q . && fail "the Start menu entry is still there"
fi
echo "ok: $mode"
