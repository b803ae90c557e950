#!/usr/bin/env bash
# A NET-LOG.DAT or NET.CFG that is no plain file, in a real terminal: a pipe nobody writes
# to, or a link to /dev/zero, never holds a program up. The console reports error 75 at the
# file's marker at once (for NET-LOG.DAT it then starts once more, fails the same way and
# ends after a key); logsort reports it and ends. Each is left as it was, and nothing is
# locked in the directory of a file refused: a link to a device never locks /dev.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1
LOGSORT=$2

# A fresh start in an empty directory, once the program before has let go of it.
again() {
    tmux_ kill-session -t e2e 2>/dev/null || true
    eventually flock -n "$E2E_DIR" true || fail "the program before still holds the directory"
    rm -rf "$E2E_META/exit.status" "${E2E_DIR:?}"/*
}

# make_not_plain KIND NAME: NAME in the directory as a pipe or a link to /dev/zero.
make_not_plain() {
    case $1 in
    pipe) mkfifo "$E2E_DIR/$2" ;;
    zero) ln -s /dev/zero "$E2E_DIR/$2" ;;
    esac
}

# expect_left_as_it_was KIND NAME
expect_left_as_it_was() {
    case $1 in
    pipe) [[ -p $E2E_DIR/$2 ]] || fail "$2 is no longer a pipe: $(ls -l "$E2E_DIR")" ;;
    zero) [[ $(readlink "$E2E_DIR/$2") == /dev/zero ]] || fail "$2 no longer links to /dev/zero" ;;
    esac
}

# holds_lock_on DIRECTORY: the program in the pane holds a lock through a descriptor of
# DIRECTORY. Asked of the program itself, so that the locks of other runs do not count.
holds_lock_on() {
    local pid fd directory
    directory=$(realpath "$1")
    pid=$(pgrep -P "$(tmux_ display -p -t e2e '#{pane_pid}')")
    for fd in /proc/"$pid"/fd/*; do
        [[ $(readlink "$fd") == "$directory" ]] &&
            grep -q '^lock:' "/proc/$pid/fdinfo/${fd##*/}" && return 0
    done
    return 1
}

# expect_console_refuses FILE MARKER: the console's report for FILE.
expect_console_refuses() {
    wait_for "PLEASE REPORT THE FOLLOWING TO THE AUTHOR...."
    expect_at 14 20 "ERROR # 75 at MARKER # $2"
    expect_at 15 20 "$1 COULD NOT BE READ: IT IS NOT A PLAIN FILE"
}

for kind in pipe zero; do
    again
    printf ' 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n' >"$E2E_DIR/NET.CFG"
    make_not_plain $kind NET-LOG.DAT
    e2e_start "$TALLYRIG"
    expect_console_refuses NET-LOG.DAT 200
    # The journal's claim holds the console's own directory all the same.
    holds_lock_on "$E2E_DIR" || fail "the console holds no lock on its directory"
    ! holds_lock_on /dev || fail "the console holds a lock on /dev"
    E2E_TIMEOUT=20 wait_for "THE SAME ERROR STOPPED THE LAST START TOO,"
    send_keys Space
    expect_exited 1
    expect_left_as_it_was $kind NET-LOG.DAT
done

again
make_not_plain pipe NET.CFG
e2e_start "$TALLYRIG"
expect_console_refuses NET.CFG 100
expect_left_as_it_was pipe NET.CFG
[[ $(ls -A "$E2E_DIR") == NET.CFG ]] || fail "files were created: $(ls -A "$E2E_DIR")"

# ---- logsort -------------------------------------------------------------------------------

for kind in pipe zero; do
    again
    make_not_plain $kind NET-LOG.DAT
    e2e_start "$LOGSORT"
    expect_exited 1
    wait_for "logsort: ERROR # 75 WHILE READING NET-LOG.DAT - NOTHING WAS WRITTEN"
    [[ $(ls -A "$E2E_DIR") == NET-LOG.DAT ]] || fail "files were created: $(ls -A "$E2E_DIR")"
    expect_left_as_it_was $kind NET-LOG.DAT
done
echo "PASS"
