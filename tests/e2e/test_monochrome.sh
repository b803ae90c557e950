#!/usr/bin/env bash
# A monochrome display, as the operator asks for one with NO_COLOR or has one in a terminal
# without colours: the colour and clock questions are left out, the black and white scheme
# is saved, and the screen comes in it.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1

# A first start through to the main screen and Ctrl-Q; "M = MEMORY" must show in FG on BG.
first_start_in_black_and_white() {
    local fg=$1 bg=$2
    wait_for "Do you wish to print a log sheet (Y/N)?"
    screen_lacks "(C/E/B)?" || fail "the colour question was asked"
    screen_lacks "clock on screen" || fail "the clock question was asked"
    answer_no_log_sheet_no_sort
    expect_at 2 44 "M = MEMORY"
    expect_colour 2 44 "$fg" "$bg" 10
    send_keys C-q
    expect_exited 0
    cmp -s "$E2E_DIR/NET.CFG" <(printf ' 1 \r\n 3 \r\n 0 \r\n 0 \r\n 0 \r\n') ||
        fail "NET.CFG holds $(od -c "$E2E_DIR/NET.CFG")"
}

E2E_NO_COLOR=1 e2e_start "$TALLYRIG"
first_start_in_black_and_white 7 0

# Once more, from an empty directory, on a terminal that has no colours at all.
tmux_ kill-server
rm -rf "$E2E_DIR"/* "$E2E_META"/exit.status "$E2E_META"/stty.*
E2E_TERM=vt100 e2e_start "$TALLYRIG"
first_start_in_black_and_white default default
echo "PASS"
