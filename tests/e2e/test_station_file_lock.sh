#!/usr/bin/env bash
# Two programs on one station file: while a console runs, a second console and logsort
# started in its directory are refused, before they take the terminal, with a message
# naming the file; the first console goes on and its sort at quit rewrites the file.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1
LOGSORT=$2

printf ' 1 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n' >"$E2E_DIR/NET.CFG"
old=$'QQ4D,DAVE,DTOWN\r\nQQ2B,BERT,BTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ3C,CARL,CTOWN\r\n'
printf '%s' "$old" >"$E2E_DIR/NET-LOG.DAT"
printf '%s' "$old" >"$E2E_META/old"
start_console "$TALLYRIG"
expect_refused "$E2E_DIR" "$TALLYRIG" "$LOGSORT"

# The first console has noticed nothing.
expect_at 10 24 "ENTER CALL? "
send_keys M-w
expect_exited 0
printf 'QQ1A,ANNA,ATOWN\r\nQQ2B,BERT,BTOWN\r\nQQ3C,CARL,CTOWN\r\nQQ4D,DAVE,DTOWN\r\n' \
    >"$E2E_META/sorted"
cmp -s "$E2E_DIR/NET-LOG.DAT" "$E2E_META/sorted" ||
    fail "the sort at quit did not rewrite NET-LOG.DAT: $(od -c "$E2E_DIR/NET-LOG.DAT")"

# With the console gone, the lock is free again.
flock -n "$E2E_DIR" true || fail "the lock on $E2E_DIR is still held"
