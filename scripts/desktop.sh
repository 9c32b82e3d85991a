#!/usr/bin/env bash
# Starts Ordavo on a virtual display of 1366 x 768, to be driven with xdotool and photographed with import.
#   scripts/desktop.sh DISPLAY_NUMBER [ORDAVO OPTION...]    for instance: scripts/desktop.sh 5 --sample
# The audits go to a throw-away $ORDAVO_HOME unless one is set; its ordavo.pid tells whom to stop.
# ORDAVO_WINDOW_MANAGER=openbox runs openbox instead of metacity on a display that this script starts.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

number=${1:?"Which display number? For instance: scripts/desktop.sh 5"}
shift
install_packages "${RUN_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}"
build release ordavo starter_map

export DISPLAY=:$number
if ! xdpyinfo >/dev/null 2>&1; then
    Xvfb "$DISPLAY" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    # A window manager, so that windows are maximised, titled and given the keyboard as on a desktop. Metacity draws
    # only the title bar buttons that a window's functions allow, as the common desktops do. Openbox draws a minimise
    # button on every dialog, and beside it maximise and close, whatever the window asks for; it leaves out only the
    # resize handle of a window that cannot be resized, and maximises only one that may be moved and resized. There
    # Ordavo ignores the close of a form that has no close button, and brings a minimised form that has no minimise
    # button back at once, with the windows it was opened over.
    dbus-launch --exit-with-session "${ORDAVO_WINDOW_MANAGER:-metacity}" >/dev/null 2>&1 &
fi
export ORDAVO_HOME=${ORDAVO_HOME:-$(mktemp -d)}
mkdir -p "$ORDAVO_HOME"
build/bin/ordavo "$@" >"$ORDAVO_HOME/ordavo.log" 2>&1 &
echo $! >"$ORDAVO_HOME/ordavo.pid"
echo "Ordavo is on $DISPLAY with its audits in $ORDAVO_HOME." >&2
echo "Screenshot: import -window root -display $DISPLAY shot.png" >&2
