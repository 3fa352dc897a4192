#!/bin/sh
# shows_window.sh PROGRAM [ARG...]: starts an X server of its own (Xvfb, on the first free display),
# runs PROGRAM ARG... with DISPLAY unset and every argument @DISPLAY@ replaced by the server's
# display, and passes when the program shows a window there within 30 s. Skipped (exit status 77)
# where Xvfb or xdotool is missing.
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
work=$(mktemp -d) || exit 1
xvfb=
program=
trap 'kill $program $xvfb 2>/dev/null; wait; rm -rf "$work"' EXIT

# The server writes its display number when it is ready for clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "shows_window: Xvfb did not start:"
        cat "$work/xvfb.log"
        exit 1
    fi
    sleep 0.1
done
display=:$(cat "$work/display")

command=$1
shift
for a in "$@"; do
    shift
    [ "$a" = @DISPLAY@ ] && a=$display
    set -- "$@" "$a"
done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$command" "$@" >"$work/out" 2>&1 &
program=$!
tries=0
until DISPLAY=$display xdotool search --onlyvisible --pid "$program" >/dev/null 2>&1; do
    tries=$((tries + 1))
    if ! kill -0 "$program" 2>/dev/null; then
        wait "$program"
        echo "shows_window: $command $* ended with exit status $? and showed no window:"
        cat "$work/out"
        exit 1
    fi
    if [ "$tries" -gt 300 ]; then
        echo "shows_window: $command $* showed no window on $display in 30 s:"
        cat "$work/out"
        exit 1
    fi
    sleep 0.1
done
echo "shows_window: $command $* shows a window on $display"
cat "$work/out"
