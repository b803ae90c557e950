#!/usr/bin/env bash
# A NET-LOG.DAT the operator cannot write, in a real terminal, for an operator without root:
# a test run as root runs the console as nobody, since root may write anything. The title
# screen warns for its five seconds, and the net goes on as ever. With the file read-only
# the first new station is reported and the console starts again, with the net carried on;
# with its directory read-only the net's journal cannot be made either, and the sort at quit
# cannot replace the file: the console ends with the report's words left on the terminal.
# NET-LOG.DAT stays as it was.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$(realpath "$1")
trap 'chmod -R u+w "$E2E_DIR" 2>/dev/null; e2e_cleanup' EXIT

operator=()
if [[ $(id -u) == 0 ]]; then
    operator=(/usr/bin/setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    chmod 755 "$E2E_ROOT"
fi
STATIONS=$'QQ2B,BEN,B\r\nQQ1A,ANNA,A\r\nQQ2A,ABE,C\r\nQA9Z,ZED,D\r\n'

# start_warned NET.CFG FILE_MODE DIRECTORY_MODE: the console started by the operator on
# NET.CFG and the stations, NET-LOG.DAT and its directory in those modes, up to its main
# screen, after the warning on its title screen.
start_warned() {
    tmux_ kill-server 2>/dev/null || true
    rm -f "$E2E_META/exit.status"
    chmod 755 "$E2E_DIR"
    printf '%s' "$1" >"$E2E_DIR/NET.CFG"
    rm -rf "$E2E_DIR/NET-LOG.DAT" "$E2E_DIR/NET.JNL" "$E2E_DIR/NETS"
    printf '%s' "$STATIONS" >"$E2E_DIR/NET-LOG.DAT"
    ((${#operator[@]} == 0)) || chown -R nobody:nogroup "$E2E_DIR"
    chmod "$2" "$E2E_DIR/NET-LOG.DAT"
    chmod "$3" "$E2E_DIR"
    e2e_start "${operator[@]}" "$TALLYRIG"
    wait_for "Tallyrig Program"
    expect_at 25 10 "NET-LOG.DAT CANNOT BE WRITTEN: NEW STATIONS WILL NOT BE SAVED"
    expect_colour 25 10 30 4 61 # blinking yellow on the title's red
    wait_for "ENTER CALL?"
}

# expect_files_unchanged FILES: NET-LOG.DAT as it was, and only these files beside it.
expect_files_unchanged() {
    cmp -s "$E2E_DIR/NET-LOG.DAT" <(printf '%s' "$STATIONS") ||
        fail "NET-LOG.DAT changed: $(od -c "$E2E_DIR/NET-LOG.DAT")"
    [[ $(ls -A "$E2E_DIR" | tr '\n' ' ') == "$1" ]] ||
        fail "files left behind: $(ls -A "$E2E_DIR")"
}

# ---- The file read-only: a new station is reported, and the console starts again ----------

start_warned $' 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n' 444 755
type_text qq9new
send_keys Enter
send_keys Enter
wait_for "HIT [ENTER] IF THE ABOVE CALL SIGN IS CORRECT."
send_keys Enter
wait_for "WHAT IS THE NAME?"
type_text dan
send_keys Enter
wait_for "WHAT IS THE QTH?"
type_text lake
send_keys Enter
wait_for "PLEASE REPORT THE FOLLOWING TO THE AUTHOR...."
expect_at 14 20 "ERROR # 70 at MARKER # 220"
expect_at 15 20 "NET-LOG.DAT COULD NOT BE WRITTEN: PERMISSION DENIED"
wait_for "Tallyrig Program"
expect_at 25 10 "NET-LOG.DAT CANNOT BE WRITTEN: NEW STATIONS WILL NOT BE SAVED"
wait_for "DO YOU WISH TO CONTINUE THAT NET (Y/N)?"
send_keys y
wait_for "ENTER CALL?"
expect_at 23 35 "YOUR COUNT:  1 "  # the call waits in its batch
send_keys M-w
expect_exited 0
expect_files_unchanged "NET-LOG.DAT NET.CFG NETS "

# ---- The directory read-only: the sort at quit fails, and the console ends -----------------

start_warned $' 1 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n' 644 555
send_keys M-w
# The end of the net cannot be written either: the warning, and the quit goes on.
wait_for "THE NET IS NOT BEING SAVED: NO PERMISSION TO WRITE"
wait_for "PLEASE REPORT THE FOLLOWING TO THE AUTHOR...."
expect_at 14 20 "ERROR # 70 at MARKER # 230"
expect_at 15 20 "NET-LOG.DAT COULD NOT BE WRITTEN: PERMISSION DENIED"
expect_at 17 20 "THE PROGRAM COULD NOT QUIT CLEANLY AND ENDS HERE;"
send_keys Space
expect_exited 1
expect_row 1 "tallyrig: NET-LOG.DAT COULD NOT BE WRITTEN: PERMISSION DENIED"
expect_files_unchanged "NET-LOG.DAT NET.CFG "
echo "PASS"
