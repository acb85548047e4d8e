#!/usr/bin/env bash
# Smoke test: the real program under a virtual X server with a window manager, used as a user
# would use it. The main menu appears with its caption, client size and skip-taskbar state; its
# C => V button opens the colour-to-value page; its Quitter button ends the program with status 0.
#
# Usage: smoke.sh path/to/bandix7
# Needs Xvfb, openbox, xwininfo/xprop (x11-utils) and xdotool. Every wait is bounded, and the X
# server, the window manager and the program are stopped whatever happens.
set -uo pipefail

program=${1:?usage: smoke.sh path/to/bandix7}
tmp=$(mktemp -d)
xvfb_pid= wm_pid= app_pid=

cleanup() {
    for pid in $app_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "smoke: FAILED: $*" >&2
    for log in "$tmp"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

# Runs "$@" every 0.1 s until it succeeds, for at most $1 seconds.
until_ok() {
    local limit=$1
    shift
    local tries=$((limit * 10))
    while ((tries-- > 0)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

for tool in Xvfb openbox xwininfo xprop xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done
[ -x "$program" ] || fail "no program at $program"

# A display of our own: the server picks a free number and writes it to its standard output.
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
until_ok 10 grep -q '^[0-9]' "$tmp/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$tmp/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# An empty machine-wide store of our own: the machine's real preferences are never read.
export XDG_CONFIG_DIRS="$tmp/xdg"
mkdir "$XDG_CONFIG_DIRS"

openbox >"$tmp/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
until_ok 10 wm_running || fail "openbox did not start"

"$program" >"$tmp/bandix7.log" 2>&1 &
app_pid=$!

# The visible window whose caption is exactly $1; $2 is the pattern that xdotool searches with.
window_named() {
    local id
    for id in $(xdotool search --onlyvisible --name "$2" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id")" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
client_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

until_ok 15 window_named "Menu principal" "^Menu principal$" ||
    fail "no window \"Menu principal\" appeared"
menu=$(window_named "Menu principal" "^Menu principal$")
size=$(client_size "$menu")
[ "$size" = "224x256" ] || fail "the main menu's client area is $size, not 224x256"
xprop -id "$menu" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the main menu is not kept out of the taskbar: $(xprop -id "$menu" _NET_WM_STATE)"

# The buttons are 160 x 33 at left 46: C => V at top 10, Quitter at top 202.
page_caption="[CV]  Conversion Couleur => Valeur "
timeout 10 xdotool mousemove --sync --window "$menu" 126 26 click 1
until_ok 10 window_named "$page_caption" "Conversion Couleur" ||
    fail "C => V did not open the colour-to-value page"
page=$(window_named "$page_caption" "Conversion Couleur")
size=$(client_size "$page")
[ "$size" = "714x369" ] || fail "the colour-to-value page's client area is $size, not 714x369"

# The page covers most of the menu: bring the menu to the front, as a click on its edge would,
# and quit with the page still open.
timeout 10 xdotool windowactivate --sync "$menu" 2>/dev/null || timeout 10 xdotool windowraise "$menu"
timeout 10 xdotool mousemove --sync --window "$menu" 126 218 click 1
# Ended: gone, or a zombie waiting for us to collect its status.
ended() { [ ! -e "/proc/$app_pid" ] || [ "$(awk '{print $3}' "/proc/$app_pid/stat")" = Z ]; }
until_ok 10 ended || fail "Quitter did not end the program"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "smoke: passed"
