#!/usr/bin/env bash
# A first start in an empty directory, in a real terminal: the title screen, the questions,
# the printer check and the clock program, one check-in of a new station with the log sheet
# on, then Alt-Q with the clock program gone from the PATH. Afterwards NET.CFG, NET-LOG.DAT and the log sheet must be exactly as the
# console writes them.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1

# A clock program on the PATH that only notes that it ran.
mkdir -p "$E2E_META/bin"
printf '#!/bin/sh\necho ran >>"%s/clock.log"\n' "$E2E_META" >"$E2E_META/bin/TIKTAKR.COM"
chmod +x "$E2E_META/bin/TIKTAKR.COM"
PATH="$E2E_META/bin:$PATH" e2e_start "$TALLYRIG"

# ---- The title screen: yellow on red, no Escape hint without a configuration -------------

wait_for "Tallyrig Program"
expect_at 8 29 "Tallyrig Program"
expect_colour 8 29 14 4 16
expect_at 24 3 "VERS. 5.8"
screen_has "Varrowdale Net" || fail "the dedication line does not name the Varrowdale Net"
screen_lacks "To change the configuration" || fail "an Escape hint without a configuration"
[[ -f $E2E_DIR/NET.CFG && ! -s $E2E_DIR/NET.CFG ]] || fail "NET.CFG was not created empty"
[[ -f $E2E_DIR/NET-LOG.DAT && ! -s $E2E_DIR/NET-LOG.DAT ]] || fail "NET-LOG.DAT was not created empty"
send_keys Escape # not taken before a configuration exists

# ---- The questions, after the five seconds ----------------------------------------------

wait_for "(C/E/B)?"
expect_colour 8 3 14 1 11
type_text c
expect_at 8 67 "COLOR"
type_text y
expect_at 10 59 "Yes"
type_text y
expect_at 12 57 "Yes"
type_text n
expect_at 15 65 "No"
wait_for "IS THE ABOVE CORRECT? (Y/N)"
type_text Y

# ---- The printer check, the heading, and the clock program --------------------------------

wait_for "Be sure the printer is set at TOP OF FORM and turned on!!!"
expect_at 22 27 "(HIT ANY KEY TO CONTINUE)"
send_keys Space
wait_for "ENTER CALL?"
expect_colour 2 44 3 1 10
[[ $(cat "$E2E_META/clock.log") == ran ]] || fail "the clock program did not run once at start"

# ---- One check-in of a station that is not on file yet -----------------------------------

type_text qq1new
send_keys Enter
send_keys Enter
wait_for "HIT [ENTER] IF THE ABOVE CALL SIGN IS CORRECT."
send_keys Enter
wait_for "WHAT IS THE NAME?"
type_text anna
send_keys Enter
wait_for "WHAT IS THE QTH?"
type_text northtown
send_keys Enter
wait_for "WHAT IS THE TRAFFIC?"
send_keys Enter
wait_for "ENTER CALL?"
expect_at 23 35 "YOUR COUNT:  1"

# ---- Alt-Q: "N" goes back, "Y" quits; the clock program is gone by now ---------------------

rm "$E2E_META/bin/TIKTAKR.COM"
send_keys M-q
wait_for "ARE YOU SURE YOU WANT TO QUIT (Y/N)?"
type_text x
expect_at 12 22 "ARE YOU SURE YOU WANT TO QUIT (Y/N)?"
type_text n
wait_for "ENTER CALL?"
send_keys M-q
wait_for "ARE YOU SURE YOU WANT TO QUIT (Y/N)?"
type_text y
expect_exited 0
# The clock program that is gone is passed over without a word from the shell.
screen_lacks "not found" || fail "the shell's complaint about the missing clock program showed"

# ---- What is left on disk -------------------------------------------------------------------

cmp -s "$E2E_DIR/NET.CFG" <(printf ' 1 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n') ||
    fail "NET.CFG holds $(od -c "$E2E_DIR/NET.CFG")"
cmp -s "$E2E_DIR/NET-LOG.DAT" <(printf 'QQ1NEW,ANNA,NORTHTOWN\r\n') ||
    fail "NET-LOG.DAT holds $(od -c "$E2E_DIR/NET-LOG.DAT")"

date='[0-1][0-9]-[0-3][0-9]-[0-9]{4}' time='[0-2][0-9]:[0-5][0-9]:[0-5][0-9]'
rule=$(printf '%060d' 0 | tr 0 -)
expected=(
    "^ {12}This is a NET LOG for $date commencing at $time\$"
    '^$'
    '^ {9}CALL {8}NAME {9}LOCATION {13}TIME$'
    "^ {9}$rule\$"
    '^$'
    "^ {9}QQ1NEW {4}ANNA {11}NORTHTOWN {11}$time\$"
    '^$'
    "^ {9}$rule\$"
    '^ {29}MY COUNT WAS 1 $'
    "^ {9}This LOG SHEET is terminated on $date at $time\$"
    $'^\f$'
)
mapfile -t lines <"$E2E_DIR/LOGSHEET.PRN"
((${#lines[@]} == ${#expected[@]})) || fail "LOGSHEET.PRN has ${#lines[@]} lines: $(cat -A "$E2E_DIR/LOGSHEET.PRN")"
for i in "${!expected[@]}"; do
    line=${lines[i]}
    [[ $line == *$'\r' ]] || fail "line $((i + 1)) of LOGSHEET.PRN does not end with CR LF"
    [[ ${line%$'\r'} =~ ${expected[i]} ]] || fail "line $((i + 1)) of LOGSHEET.PRN is '${line%$'\r'}'"
done
echo "PASS"
