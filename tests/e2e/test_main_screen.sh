#!/usr/bin/env bash
# The main screen in a real terminal: its texts where the operator expects them, in the
# colours of the first scheme, typing into the call field, Alt keys, a window that is
# too small for a while, and Ctrl-Q handing the terminal back.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1

# PC colours of the first scheme.
normal=3 prompt=11 title=12 highlight=14 blinking=$((14 + 16)) background=1

start_console "$TALLYRIG"

# ---- The full drawing -------------------------------------------------------------------

expect_row 1 "  MENU - (Alt Keys - except [ENTER])"
expect_colour 1 3 $highlight $background 19
expect_colour 1 22 $prompt $background 14
expect_colour 1 36 $highlight $background
expect_row 2 "                                           M = MEMORY         P = NOTE PAD"
expect_colour 2 44 $normal $background 10
expect_row 3 "  ENTER = END LIST   F = FIND CITY         E = EDIT ENTRY     N = EDIT NET-LOG"
expect_colour 3 3 $prompt $background 16
expect_colour 3 22 $normal $background 13
expect_row 4 "  T = LIST TRAFFIC   C = FIND CALL         X = DELETE ENTRY   V = VIEW NET-LOG"
expect_row 5 "  L = LIST ENTRIES   D = DROP (CALL/TFC)   Q = QUIT           S = SORT NET-LOG"
expect_row 6 "------ Use F1 for NAMES in NET-LOG file or F2 to enter the PREVIOUS COUNT ------"
expect_colour 6 1 $highlight $background 6
expect_colour 6 8 $title $background 4
expect_colour 6 12 $highlight $background 2
expect_colour 6 44 $highlight $background 2
expect_colour 6 75 $highlight $background 6
expect_row 8 "         THIS IS A SCRATCH PAD AREA FOR THE CALL CHECK-IN LIST."
expect_colour 8 10 $prompt $background 54
expect_row 10 "                       ENTER CALL? _"
expect_colour 10 24 $prompt $background 12
expect_colour 10 36 $blinking $background
expect_at 23 35 "YOUR COUNT:  0 "
expect_colour 23 35 $title $background 12
expect_colour 23 47 $highlight $background 3
expect_row 25 " TALLYRIG                                                             Vers. 5.8"
expect_colour 25 2 $title $background 8
expect_colour 25 71 $title $background 9

# ---- A call typed with real keys ----------------------------------------------------------

type_text "qq1abx"
expect_row 10 "                       ENTER CALL? QQ1ABX_"
send_keys BSpace
expect_row 10 "                       ENTER CALL? QQ1AB_"
type_text "c"
send_keys Enter
expect_row 10 "                       ENTER CALL? QQ1ABC"
expect_colour 10 36 $highlight $background 6
expect_row 11 "                       ENTER CALL? _"

# ---- Alt-M: a full drawing with the free space; the accepted call is counted --------------

send_keys M-m
expect_row 11 "                       ENTER CALL? _"
expect_row 10 ""
expect_at 23 35 "YOUR COUNT:  1 "
free_space_row='^ TALLYRIG {20}FREE SPACE =  [0-9]+ bytes +Vers\. 5\.8 *$'
free_space_shown() { [[ $(screen_row 25) =~ $free_space_row ]]; }
eventually free_space_shown || fail "row 25 shows no free space"
expect_colour 25 30 $highlight $background 13

# ---- An Alt key without a command: the "_" mark goes ------------------------------------

send_keys M-z
expect_row 11 "                       ENTER CALL?"

# ---- A window too small, then large enough again ----------------------------------------

resize_window 70 20
wait_for "Please make this window at least 80 x 25"
expect_gone "ENTER CALL?"
type_text "x" # unseen by the operator, so it must not reach the call field
resize_window 80 25
expect_row 11 "                       ENTER CALL?"
expect_row 1 "  MENU - (Alt Keys - except [ENTER])"
expect_colour 1 3 $highlight $background 19
expect_at 23 35 "YOUR COUNT:  1 "

# A larger window shows the screen in its top-left corner and nothing beside or below it.
resize_window 100 30
expect_row 1 "  MENU - (Alt Keys - except [ENTER])"
expect_at 25 71 "Vers. 5.8"
row_ends_with_version() { [[ $(screen_row 25 | sed 's/ *$//') == *"Vers. 5.8" ]]; }
eventually row_ends_with_version || fail "row 25 goes on past column 80"
expect_row 26 ""
expect_row 30 ""
resize_window 80 25
expect_at 25 71 "Vers. 5.8"

# ---- Ctrl-Q on an empty call field ends the program --------------------------------------

send_keys C-q
expect_exited 0
