#!/usr/bin/env bash
# logsort in a real terminal: a small NET-LOG.DAT rewritten in call order, byte for byte,
# the terminal handed back with a line that says what was done; three records, too few to
# sort, shown in the terminal's own colours; then a directory without NET-LOG.DAT, whose
# error report is shown and stays on the terminal after the program is gone.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
LOGSORT=$2

printf 'QQ2B,BERT,BTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ2A,AL,AVILLE\r\nQA9Z,ZOE,ZTOWN\r\n' \
    >"$E2E_DIR/NET-LOG.DAT"
e2e_start "$LOGSORT"
expect_exited 0
expected=$(printf 'QA9Z,ZOE,ZTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ2A,AL,AVILLE\r\nQQ2B,BERT,BTOWN\r\n' | od -c)
[[ $(od -c <"$E2E_DIR/NET-LOG.DAT") == "$expected" ]] ||
    fail "NET-LOG.DAT is not in call order: $(od -c <"$E2E_DIR/NET-LOG.DAT")"
[[ $(ls -A "$E2E_DIR") == NET-LOG.DAT ]] || fail "files left behind: $(ls -A "$E2E_DIR")"
wait_for "logsort: 4 records sorted by call and written to NET-LOG.DAT"

# ---- Too few records, in the terminal's colours -------------------------------------------

tmux_ kill-session -t e2e
rm -f "$E2E_META/exit.status"
printf 'QQ2B,BERT,BTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ2A,AL,AVILLE\r\n' >"$E2E_DIR/NET-LOG.DAT"
e2e_start "$LOGSORT"
expect_at 12 8 "YOU MUST HAVE MORE THAN"
expect_colour 12 8 default default 23
expect_colour 13 3 default default 32
expect_exited 0
wait_for "logsort: NET-LOG.DAT holds 3 records, too few to sort - the file was not changed"

# ---- No NET-LOG.DAT ---------------------------------------------------------------------

tmux_ kill-session -t e2e
rm -f "$E2E_DIR/NET-LOG.DAT" "$E2E_META/exit.status"
e2e_start "$LOGSORT"
expect_at 24 10 "ERROR # 53 : NET-LOG.DAT WAS NOT FOUND - NOTHING WAS WRITTEN"
expect_exited 1
wait_for "logsort: ERROR # 53 : NET-LOG.DAT WAS NOT FOUND - NOTHING WAS WRITTEN"
[[ -z $(ls -A "$E2E_DIR") ]] || fail "files were created: $(ls -A "$E2E_DIR")"
