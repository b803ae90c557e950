#!/usr/bin/env bash
# A NET-LOG.DAT the operator cannot write, in a real terminal, for an operator without root:
# a test run as root runs the console as nobody, since root may write anything. The title
# screen warns for its five seconds, and the net goes on. With the file read-only Alt-S sorts
# nothing, a new station is checked in with a notice that it is not saved, an Alt-N change is
# refused, and the quit says how many stations it could not save; with its directory
# read-only the net's journal cannot be made either, and the sort at quit is left undone.
# Each time the console ends with status 0 and NET-LOG.DAT stays as it was.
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

# ---- The file read-only: the net goes on without saving its new station -----------------

start_warned $' 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n' 444 755
send_keys M-s
wait_for "NET-LOG.DAT IS NOT SORTED: PERMISSION DENIED"
expect_at 12 19 "NET-LOG.DAT IS NOT SORTED: PERMISSION DENIED"
wait_for "ENTER CALL?"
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
wait_for "QQ9NEW IS NOT SAVED IN NET-LOG.DAT: PERMISSION DENIED"
expect_at 12 14 "QQ9NEW IS NOT SAVED IN NET-LOG.DAT: PERMISSION DENIED"
wait_for "WHAT IS THE TRAFFIC? (IF NONE - PRESS ENTER)"
send_keys Enter
wait_for "ENTER CALL?"
expect_at 23 35 "YOUR COUNT:  1 "
send_keys M-n
wait_for "DO YOU WISH TO E)DIT"
type_text d
wait_for "WHAT CALL WOULD YOU LIKE DELETED?"
type_text qq1a
send_keys Enter
wait_for "ARE YOU SURE YOU WANT TO DO THAT (Y/N)?"
type_text y
wait_for "NET-LOG.DAT COULD NOT BE WRITTEN: PERMISSION DENIED - NOTHING CHANGED!"
wait_for "ENTER CALL?"
send_keys M-w
wait_for "1 NEW STATION WAS NOT SAVED IN NET-LOG.DAT"
expect_exited 0
expect_files_unchanged "NET-LOG.DAT NET.CFG NETS "
tab=$'\t'
grep -q "^NEW-STATION${tab}.*${tab}QQ9NEW${tab}DAN${tab}LAKE${tab}" "$E2E_DIR"/NETS/*.JNL ||
    fail "the net's journal lacks the new station"

# ---- The directory read-only: the sort at quit is left undone ----------------------------

start_warned $' 1 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n' 644 555
send_keys M-w
# The end of the net cannot be written either: the warning, and the quit goes on.
wait_for "THE NET IS NOT BEING SAVED: NO PERMISSION TO WRITE"
wait_for "NET-LOG.DAT IS NOT SORTED: PERMISSION DENIED"
expect_exited 0
expect_files_unchanged "NET-LOG.DAT NET.CFG "
echo "PASS"
