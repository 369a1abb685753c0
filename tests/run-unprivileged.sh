#!/bin/sh
# Runs a test executable as the unprivileged user "nobody", so that its rows about files and folders the
# program may not read or write run where the tests themselves run as root (as in CI), which ignores
# permissions. Such rows skip with "running with privileges that ignore ...": when one still skips here,
# this run fails. Not run as root, the ordinary run of the executable already covers them: skipped (77).
set -eu
executable=$1
shift
if [ "$(id -u)" -ne 0 ]; then
    echo "not running as root: the ordinary run of $(basename "$executable") covers its permission rows"
    exit 77
fi
if ! command -v setpriv >/dev/null 2>&1; then
    echo "setpriv (util-linux) is missing, so the permission rows cannot run as an unprivileged user" >&2
    exit 1
fi
user=nobody
group=$(id -gn "$user")

# A home, a temporary folder and a runtime folder the user owns; the program folders of the tests go there.
# The executable and the leak suppressions are copied in as well: the checkout may lie in a folder that only
# root can enter.
work=$(mktemp -d)
output=$(mktemp)
trap 'rm -rf "$work" "$output"' EXIT
cp "$executable" "$work/"
cp "$(dirname "$0")/lsan.supp" "$work/lsan.supp"
chown -R "$user:$group" "$work"

status=0
HOME="$work" TMPDIR="$work" XDG_RUNTIME_DIR="$work" \
    LSAN_OPTIONS="suppressions=$work/lsan.supp:print_suppressions=0" \
    setpriv --reuid="$user" --regid="$group" --clear-groups -- "$work/$(basename "$executable")" "$@" \
    >"$output" 2>&1 || status=$?
cat "$output"
if [ "$status" -ne 0 ]; then
    exit "$status"
fi
if grep -q "running with privileges that ignore" "$output"; then
    echo "permission rows still skipped as $user" >&2
    exit 1
fi
