#!/usr/bin/env bash
# Runs a Windows program of the build under Wine with the screen at twice the usual scale: the
# Wine prefix's LogPixels at 192 (96 is 100 %), as the display settings of Windows set it. Every
# Wine program started meanwhile takes that scale, so the test runs alone, and the value the
# prefix had comes back afterwards.
#   at-twice-the-scale.sh <program> [arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
run="$here/scripts/wine-run"
key='HKCU\Control Panel\Desktop'

before=$("$run" reg query "$key" /v LogPixels 2>/dev/null | tr -d '\r' | awk '$1 == "LogPixels" { print $3 }' || true)
restore() {
  if [ -n "$before" ]; then
    "$run" reg add "$key" /v LogPixels /t REG_DWORD /d "$((before))" /f >/dev/null 2>&1 || true
  else
    "$run" reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true
  fi
}
trap restore EXIT
"$run" reg add "$key" /v LogPixels /t REG_DWORD /d 192 /f >/dev/null
"$run" "$@"
