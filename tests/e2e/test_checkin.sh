#!/usr/bin/env bash
# Taking check-ins in a real terminal: two calls typed by their endings, one found in
# NET-LOG.DAT and one new station completed with its name and QTH, one traffic item and the
# alert it raises, and the new station's line on disk.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1

normal=3 prompt=11 highlight=14 blinking=$((14 + 16)) background=1

printf 'QQ1ABC,ANNA,NORTHTOWN\r\nQQ9DEF,DORA,WESTTOWN\r\n' >"$E2E_DIR/NET-LOG.DAT"
start_console "$TALLYRIG"

# ---- Two calls by their endings, then Enter on the empty field ----------------------------

type_text "abc"
send_keys Enter
type_text "xyz"
send_keys Enter
expect_row 11 "                       ENTER CALL? XYZ"
expect_row 12 "                       ENTER CALL? _"
send_keys Enter

# ---- The known station -----------------------------------------------------------------

expect_row 2 "                        QQ1ABC, ANNA IN NORTHTOWN"
expect_colour 2 25 $highlight $background 25
expect_row 4 "                HIT [ENTER] IF THE ABOVE CALL SIGN IS CORRECT."
expect_at 6 17 "IF NOT, ENTER THE CORRECT CALL NOW? "
expect_row 22 "               YOU MAY USE THE S)CRATCH KEY TO DELETE CURRENT ENTRY"
expect_colour 22 32 $highlight $background
expect_colour 22 33 $normal $background 35
send_keys Enter

expect_row 8 "                   WHAT IS THE TRAFFIC? (IF NONE - PRESS ENTER)"
expect_row 11 "                              1 _"
expect_colour 11 33 $blinking $background
expect_row 23 "                             ALT - P for Note Pad"
expect_colour 23 30 $prompt $background 20
type_text "xyz"
expect_row 11 "                              1 XYZ_"
expect_row 23 ""
send_keys Enter
expect_at 21 27 "XYZ IS NOT ON FREQUENCY"
expect_colour 21 27 $highlight $background 23
expect_row 12 "                              2 _"
send_keys Enter

# ---- The new station: its ending is not enough ------------------------------------------

expect_row 2 "                        XYZ"
expect_colour 2 25 $prompt $background 3
send_keys Enter
expect_at 8 19 "YOU MUST ENTER THE COMPLETE CALL? "
expect_colour 8 19 $highlight $background 32
type_text "qq2xyz"
send_keys Enter
expect_row 2 "                        QQ2XYZ"
expect_at 8 22 "WHAT IS THE NAME? "
type_text "bob"
send_keys Enter
expect_row 2 "                        QQ2XYZ, BOB"
expect_row 6 "  Be sure the QTH is complete.  It will be logged to the NET-LOG.DAT file."
expect_colour 6 3 $prompt $background 28
expect_at 8 22 "WHAT IS THE QTH? "
type_text "south town"
send_keys Enter
expect_row 2 "                        QQ2XYZ, BOB IN SOUTH TOWN"

# On disk at once, before its traffic is taken.
expected=$(printf 'QQ1ABC,ANNA,NORTHTOWN\r\nQQ9DEF,DORA,WESTTOWN\r\nQQ2XYZ,BOB,SOUTH TOWN\r\n' | od -c)
actual=$(od -c <"$E2E_DIR/NET-LOG.DAT")
[[ $actual == "$expected" ]] || fail "NET-LOG.DAT holds:"$'\n'"$actual"

# ANNA's traffic is for this station.
expect_row 17 "                   BOB CALL ANNA, QQ1ABC.  HE IS LOOKING FOR YOU"
expect_colour 17 20 $prompt $background 45
expect_row 11 "                              1 _"
send_keys Enter

# ---- Back on the main screen ------------------------------------------------------------

expect_row 10 "                       ENTER CALL? _"
expect_at 23 35 "YOUR COUNT:  2 "
send_keys C-q
expect_exited 0
