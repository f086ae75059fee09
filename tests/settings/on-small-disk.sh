#!/bin/sh
# Runs a test with LUMIVARA_SMALL_DISK naming a folder on a 64 KiB tmpfs of its own, mounted in a
# private mount namespace, so that the test can fill a real filesystem to the last byte. Where
# no such namespace can be made, the test runs without the variable and says that it skips.
dir=$(mktemp -d) || exit 1
if unshare -rm true 2>/dev/null; then
  unshare -rm sh -c 'mount -t tmpfs -o size=64k lumivara-small "$0" && LUMIVARA_SMALL_DISK="$0" exec "$@"' \
    "$dir" "$@"
else
  "$@"
fi
status=$?
rmdir "$dir"
exit $status
