# Sourced by the scripts that open real windows: start_private_x_server WORK_DIR starts Xvfb on a
# display it picks itself, exports DISPLAY and sets x_server to the server's process id (the caller
# kills it). Needs Xvfb and xprop (Debian packages xvfb, x11-utils).
start_private_x_server() {
    local work=$1
    # Xvfb writes its display number once it accepts clients; it keeps its atoms when the last
    # client leaves.
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1920x1200x24 3> "$work/display" 2> "$work/xvfb.log" &
    x_server=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$(head -n 1 "$work/display")
    # JUCE looks up the window-manager protocol atoms without creating them, which a desktop's
    # window manager would have done; naming each as a root property creates it.
    local atom
    for atom in WM_PROTOCOLS WM_TAKE_FOCUS WM_DELETE_WINDOW _NET_WM_PING WM_CHANGE_STATE WM_STATE \
        _NET_WM_WINDOW_TYPE _NET_WM_STATE _NET_WM_STATE_HIDDEN; do
        xprop -root -f "$atom" 8s -set "$atom" "" && xprop -root -remove "$atom"
    done
}
