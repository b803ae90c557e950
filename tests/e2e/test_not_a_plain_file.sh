#!/usr/bin/env bash
# A NET-LOG.DAT or NET.CFG that is no plain file, in a real terminal: a pipe nobody writes
# to, or a link to /dev/zero, never holds a program up. The console reports error 75 at the
# file's marker at once (for NET-LOG.DAT it then starts once more, fails the same way and
# ends after a key); logsort reports it and ends. Each is left as it was.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1
LOGSORT=$2

# A fresh start in an empty directory, once the program before has let go of it.
again() {
    tmux_ kill-session -t e2e
    eventually flock -n "$E2E_DIR" true || fail "the program before still holds the directory"
    rm -rf "$E2E_META/exit.status" "${E2E_DIR:?}"/*
}

# expect_console_refuses FILE MARKER: the console's report for FILE, a pipe left a pipe.
expect_console_refuses() {
    wait_for "PLEASE REPORT THE FOLLOWING TO THE AUTHOR...."
    expect_at 14 20 "ERROR # 75 at MARKER # $2"
    expect_at 15 20 "$1 COULD NOT BE READ: IT IS NOT A PLAIN FILE"
    [[ -p $E2E_DIR/$1 ]] || fail "$1 is no longer a pipe: $(ls -l "$E2E_DIR")"
}

printf ' 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n' >"$E2E_DIR/NET.CFG"
mkfifo "$E2E_DIR/NET-LOG.DAT"
e2e_start "$TALLYRIG"
expect_console_refuses NET-LOG.DAT 200
E2E_TIMEOUT=20 wait_for "THE SAME ERROR STOPPED THE LAST START TOO,"
send_keys Space
expect_exited 1

again
mkfifo "$E2E_DIR/NET.CFG"
e2e_start "$TALLYRIG"
expect_console_refuses NET.CFG 100
[[ $(ls -A "$E2E_DIR") == NET.CFG ]] || fail "files were created: $(ls -A "$E2E_DIR")"

# ---- logsort -------------------------------------------------------------------------------

for kind in pipe zero; do
    again
    case $kind in
    pipe) mkfifo "$E2E_DIR/NET-LOG.DAT" ;;
    zero) ln -s /dev/zero "$E2E_DIR/NET-LOG.DAT" ;;
    esac
    e2e_start "$LOGSORT"
    expect_exited 1
    wait_for "logsort: ERROR # 75 WHILE READING NET-LOG.DAT - NOTHING WAS WRITTEN"
    [[ $(ls -A "$E2E_DIR") == NET-LOG.DAT ]] || fail "files were created: $(ls -A "$E2E_DIR")"
done
[[ $(readlink "$E2E_DIR/NET-LOG.DAT") == /dev/zero ]] || fail "the link to /dev/zero was changed"
echo "PASS"
