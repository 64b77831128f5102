#!/usr/bin/env bash
# Stress run of the launcher under an accessibility client: the real program on a virtual X server
# with Qt's AT-SPI bridge on, one AT-SPI client opening Moment Simple, reading its tree and leaving
# it (Close Program, Previous Menu, Main Menu in turn), and a second client walking the whole tree
# without pause, as a screen reader polls it. It needs a session bus of its own, so ctest does not
# run it.
#
#   tests/stress/launcher_accessibility_stress.sh [CYCLES] [LAUNCHER]
#
# CYCLES defaults to 300, LAUNCHER to build/bin/corvalen. Needs xvfb-run, dbus-run-session
# (dbus-x11), at-spi2-core and python3-pyatspi. Exit status 0 when every cycle ran and the launcher
# is still running at the end, 1 otherwise; the launcher's console goes to $STRESS_LOG
# (default /tmp/corvalen-atspi-stress.log). STRESS_GDB=1 runs the launcher under gdb, which writes
# the backtrace of a crash into that log.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cycles="${1:-300}"
launcher="${2:-$here/build/bin/corvalen}"
log="${STRESS_LOG:-/tmp/corvalen-atspi-stress.log}"

for tool in xvfb-run dbus-run-session /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "stress: $tool is missing" >&2; exit 1; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "stress: python3-pyatspi is missing" >&2; exit 1; }
[ -x "$launcher" ] || { echo "stress: no launcher at $launcher" >&2; exit 1; }

if [ -z "${CORVALEN_STRESS_INSIDE:-}" ]; then
  # A virtual screen of the size the windows are made for, and a session bus of its own.
  export CORVALEN_STRESS_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- "$0" "$@"
fi

export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
client="$here/tests/stress/atspi_client.py"

if [ -n "${STRESS_GDB:-}" ]; then
  gdb -q -batch -ex "set pagination off" -ex run -ex bt ${STRESS_GDB_EXTRA:-} --args "$launcher" >"$log" 2>&1 &
else
  "$launcher" >"$log" 2>&1 &
fi
launcher_pid=$!
poller_pid=""
cleanup() {
  [ -n "$poller_pid" ] && kill "$poller_pid" 2>/dev/null || true
  kill "$launcher_pid" 2>/dev/null || true
}
trap cleanup EXIT

# The clients start the accessibility bus. Qt's bridge registers with the registry only when that
# bus comes up after the launcher is watching for it (one already up when the launcher starts is
# met before its connection exists, and never retried), so they wait for the launcher to be on the
# session bus first.
session_clients() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListNames | grep -c 'string ":'
}
alone=$(session_clients)
for _ in $(seq 1 600); do
  [ "$(session_clients)" -gt "$alone" ] && break
  kill -0 "$launcher_pid" 2>/dev/null || break
  sleep 0.2
done
sleep 2

/usr/bin/python3 "$client" poll &
poller_pid=$!
started=$(date +%s)
set +e
/usr/bin/python3 "$client" drive "$cycles"
drive_status=$?
set -e
elapsed=$(( $(date +%s) - started ))

kill -TERM "$poller_pid" 2>/dev/null || true
wait "$poller_pid" 2>/dev/null || true
poller_pid=""

if kill -0 "$launcher_pid" 2>/dev/null; then
  alive=yes
else
  alive=no
  wait "$launcher_pid" && launcher_status=0 || launcher_status=$?
  echo "stress: the launcher ended with status $launcher_status (139 = SIGSEGV); its console: $log"
fi
echo "stress: $cycles cycles asked, driver status $drive_status, launcher alive: $alive, ${elapsed} s"
[ "$drive_status" -eq 0 ] && [ "$alive" = yes ]
