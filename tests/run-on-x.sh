#!/bin/sh
# Runs a test executable on an X server of its own (Xvfb, 1366 x 768, platform xcb), so that windows are
# shown, painted and read back as on a teacher's screen. The offscreen platform hides what the real one does
# to windows (a window painted black, focus and activation).
set -eu
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing (Debian package xvfb): ./test.sh installs it" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
# Xvfb picks a free display and writes its number when it is ready for clients.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 1 600); do
    [ -s "$work/display" ] && break
    kill -0 "$server" 2>/dev/null || { cat "$work/server.log" >&2; exit 1; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start within a minute" >&2; exit 1; }
# The X keyboard library hands strndup names that are not NUL-terminated, as strndup allows; the sanitizer's
# strict string checks take that for an overflow.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0" DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb "$@"
