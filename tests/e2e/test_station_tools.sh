#!/usr/bin/env bash
# The station tools in a real terminal: F2 sets a previous count, Alt-N adds a station,
# Alt-V lists the file page by page with PgDn, Escape goes back; NET-LOG.DAT takes the new
# station at its end.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1

prompt=11 highlight=14 blinking=$((14 + 16)) background=1 border=4

lines=""
for r in $(seq 1 20); do lines+="QQ${r}ABC,NAME${r},TOWN${r}"$'\r\n'; done
printf '%s' "$lines" >"$E2E_DIR/NET-LOG.DAT"
start_console "$TALLYRIG"

# ---- F2: the previous count ----------------------------------------------------------------

send_keys F2
expect_at 21 25 "WHAT IS THE PREVIOUS COUNT? "
type_text "12"
send_keys Enter
expect_row 23 "   PREVIOUS COUNT:  12            YOUR COUNT:  0            TOTAL COUNT:  12"
expect_row 21 ""
expect_row 10 "                       ENTER CALL? _"

# ---- Alt-N: add a station ------------------------------------------------------------------

send_keys M-n
expect_row 12 "          DO YOU WISH TO E)DIT, A)DD, D)ELETE AN ENTRY OR R)ETURN?"
expect_colour 12 11 $highlight $border 15
expect_colour 12 26 $prompt $border
type_text "a"
expect_at 10 30 "CALL    ? "
type_text "qq7new"
send_keys Enter
expect_at 12 30 "NAME    ? "
type_text "ned"
send_keys Enter
expect_at 14 30 "QTH     ? "
type_text "new town"
send_keys Enter
expect_at 20 30 "IS THE ABOVE CORRECT (Y/N)?"
type_text "y"
expect_row 12 "          DO YOU WISH TO E)DIT, A)DD, D)ELETE AN ENTRY OR R)ETURN?"
expected=$(printf '%sQQ7NEW,NED,NEW TOWN\r\n' "$lines" | od -c)
actual=$(od -c <"$E2E_DIR/NET-LOG.DAT")
[[ $actual == "$expected" ]] || fail "NET-LOG.DAT holds:"$'\n'"$actual"
type_text "r"
expect_row 10 "                       ENTER CALL? _"
expect_colour 10 24 $prompt $background 11

# ---- Alt-V: list all, PgDn, Escape ---------------------------------------------------------

send_keys M-v
expect_at 14 30 "(C/N/Q/A/R)? "
type_text "a"
expect_row 5 "     1   QQ1ABC                   NAME1               TOWN1"
expect_row 19 "    15   QQ15ABC                  NAME15              TOWN15"
expect_at 23 3 " FIRST PAGE OF DATA"
expect_colour 23 4 $blinking $background 18
expect_at 23 51 '"PgDn" FOR NEXT PAGE'
send_keys NPage
expect_row 5 "    16   QQ16ABC                  NAME16              TOWN16"
expect_row 10 "    21   QQ7NEW                   NED                 NEW TOWN"
expect_row 11 ""
expect_row 23 '  "PgUp" FOR PREVIOUS PAGE -   "ESC" FOR MENU    -    END OF DATA'
send_keys Escape
expect_row 10 "                       ENTER CALL? _"
expect_row 23 "   PREVIOUS COUNT:  12            YOUR COUNT:  0            TOTAL COUNT:  12"

send_keys C-q
expect_exited 0
[[ $(od -c <"$E2E_DIR/NET-LOG.DAT") == "$expected" ]] || fail "NET-LOG.DAT changed at quit"
