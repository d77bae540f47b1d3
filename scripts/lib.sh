# Sourced by the scripts that run servers of their own (a display, a sound server) and by the
# tests that start processes: how such a process is ended.
# shellcheck shell=bash

# stop_and_wait PID: asks the process to end (SIGTERM), gives it five seconds to close what it
# holds, then ends it (SIGKILL) and reaps it. A process that has ended already is only reaped.
stop_and_wait() {
  local pid=$1 _
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  [ -z "$pid" ] || wait "$pid" 2>/dev/null || true
}
