#!/usr/bin/env bash
# The check-in list in a real terminal: three check-ins, the list of entries with Alt-L, one
# station dropped with Alt-D, and the list again showing its marks.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1

normal=3 highlight=14 background=1

printf 'QQ1ABC,ANNA,NORTHTOWN\r\nQQ2DEF,BOB,SOUTHTOWN\r\nQQ9XYZ,DORA,WESTTOWN\r\n' \
    >"$E2E_DIR/NET-LOG.DAT"
start_console "$TALLYRIG"

# ---- Three check-ins, the first with two traffic items ----------------------------------

for call in abc def xyz; do
    type_text "$call"
    send_keys Enter
done
send_keys Enter
expect_row 2 "                        QQ1ABC, ANNA IN NORTHTOWN"
send_keys Enter
type_text "msg one"
send_keys Enter
expect_at 21 27 "MSG ONE IS NOT ON FREQUENCY"
type_text "msg two"
send_keys Enter
expect_row 13 "                              3 _"
send_keys Enter
expect_row 2 "                        QQ2DEF, BOB IN SOUTHTOWN"
send_keys Enter Enter
expect_row 2 "                        QQ9XYZ, DORA IN WESTTOWN"
send_keys Enter Enter
expect_at 23 35 "YOUR COUNT:  3 "

# ---- Alt-L ----------------------------------------------------------------------------

send_keys M-l
expect_row 3 "         CALL      NAME             QTH               TRAFFIC            TIME"
expect_at 5 10 "QQ1ABC    ANNA           NORTHTOWN           MSG ONE"
expect_at 6 10 "QQ1ABC+   ANNA           NORTHTOWN           MSG TWO"
expect_at 7 10 "QQ2DEF    BOB            SOUTHTOWN"
expect_at 8 10 "QQ9XYZ    DORA           WESTTOWN"
expect_at 10 28 "END OF LIST SO FAR....."
expect_colour 5 10 $normal $background 6
expect_colour 10 28 $highlight $background 23
expect_at 23 20 "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!"
send_keys Escape
expect_row 10 "                       ENTER CALL? _"

# ---- Alt-D of one call ------------------------------------------------------------------

send_keys M-d
expect_at 12 16 "DO YOU WISH TO DROP A CALL OR TRAFFIC (C/T)?"
type_text "c"
expect_at 14 20 "WHAT CALL SIGN DO YOU WANT TO DROP? "
type_text "abc"
send_keys Enter
expect_row 10 "                       ENTER CALL? _"

# ---- Alt-L again: the marks ---------------------------------------------------------------

send_keys M-l
expect_at 5 10 "QQ1ABC *  ANNA           * NORTHTOWN                          "
expect_at 6 10 "QQ1ABC+ * ANNA           * NORTHTOWN                          "
expect_at 7 10 "QQ2DEF    BOB            SOUTHTOWN"
expect_at 10 28 "END OF LIST SO FAR....."
send_keys Enter
expect_at 23 35 "YOUR COUNT:  3 "
send_keys C-q
expect_exited 0
