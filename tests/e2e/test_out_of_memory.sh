#!/usr/bin/env bash
# Memory that runs out, in a real terminal: a station file of a million records under a
# limit on the process's memory (ulimit -v) far below what the file takes, and a limit
# lowered under a running console just before its sort at quit. Each time the failure is
# error 7, reported as every other failure is, the program ends with status 1 and
# NET-LOG.DAT is byte for byte as it was, with no temporary file beside it.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$(realpath "$1")
LOGSORT=$(realpath "$2")

skip() {
    echo "SKIP: $*"
    exit 77
}
# AddressSanitizer reserves terabytes of address space at the start.
grep -qa __asan_init "$TALLYRIG" && skip "a build with AddressSanitizer cannot run under a memory limit"

# Enough for either program to start (they need about 15 MB), not for the file's 30 MB.
LIMIT_KB=40000
cat >"$E2E_META/limited.sh" <<LIMITED
#!/bin/sh
ulimit -v $LIMIT_KB
exec "\$@"
LIMITED
chmod +x "$E2E_META/limited.sh"

seq 1000000 -1 1 | awk '{ printf "QQ%d,NAME%d,TOWN%d\r\n", $1, $1, $1 }' >"$E2E_META/old"

fresh_directory() {
    tmux_ kill-session -t e2e 2>/dev/null || true
    rm -f "$E2E_META/exit.status"
    cp "$E2E_META/old" "$E2E_DIR/NET-LOG.DAT"
    printf ' 1 \r\n 1 \r\n 0 \r\n 0 \r\n %d \r\n' "$1" >"$E2E_DIR/NET.CFG"
}

expect_whole() {
    cmp -s "$E2E_DIR/NET-LOG.DAT" "$E2E_META/old" || fail "NET-LOG.DAT changed after $1"
    [[ -z $(find "$E2E_DIR" -name '.NET-LOG.DAT.*') ]] || fail "a temporary file is left after $1"
}

# ---- logsort ------------------------------------------------------------------------------

fresh_directory 0
e2e_start "$E2E_META/limited.sh" "$LOGSORT"
expect_at 24 10 "ERROR # 7 : OUT OF MEMORY - NOTHING WAS WRITTEN"
expect_exited 1
expect_row 1 "logsort: ERROR # 7 : OUT OF MEMORY - NOTHING WAS WRITTEN"
expect_whole logsort

# ---- The console's start ------------------------------------------------------------------

fresh_directory 0
e2e_start "$E2E_META/limited.sh" "$TALLYRIG"
wait_for "PLEASE REPORT THE FOLLOWING TO THE AUTHOR...."
expect_at 14 20 "ERROR # 7 at MARKER # 200"
expect_at 15 20 "NET-LOG.DAT COULD NOT BE READ: OUT OF MEMORY"
E2E_TIMEOUT=20 wait_for "THE SAME ERROR STOPPED THE LAST START TOO,"
send_keys Space
expect_exited 1
expect_row 1 "tallyrig: NET-LOG.DAT COULD NOT BE READ: OUT OF MEMORY"
expect_whole "the console's start"

# ---- The console's sort at quit -------------------------------------------------------------

# The sort needs room for the new order. The limit on the process's data leaves the console
# only what it holds already and a little for the screens: a limit on its address space
# would not do here, as the memory its threads reserved for themselves counts as used already.
fresh_directory 1
e2e_start "$TALLYRIG"
E2E_TIMEOUT=20 wait_for "ENTER CALL?"
console=$(pgrep -P "$(tmux_ display -p -t e2e '#{pane_pid}')")
in_use=$(awk '/^VmData:/ { print $2 }' "/proc/$console/status")
prlimit --pid "$console" --data=$(((in_use + 1024) * 1024)) || fail "the limit could not be lowered"
send_keys M-w
wait_for "THE PROGRAM COULD NOT QUIT CLEANLY AND ENDS HERE;"
expect_at 14 20 "ERROR # 7 at MARKER # 0"
expect_at 15 20 "OUT OF MEMORY"
send_keys Space
expect_exited 1
expect_whole "the sort at quit"
echo "PASS"
