#!/usr/bin/env bash
# A failure that comes back at every start, in a real terminal: a NET-LOG.DAT that cannot be
# read. The report shows, the console starts once more, fails the same way, and then ends
# with status 1 and the terminal handed back in working order, the failure in plain words
# left on it.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1

printf ' 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n' >"$E2E_DIR/NET.CFG"
mkdir "$E2E_DIR/NET-LOG.DAT"
e2e_start "$TALLYRIG"

wait_for "PLEASE REPORT THE FOLLOWING TO THE AUTHOR...."
expect_at 14 20 "ERROR # 75 at MARKER # 200"
expect_at 15 20 "NET-LOG.DAT COULD NOT BE READ: IT IS NOT A PLAIN FILE"
expect_colour 15 20 14 0 48
E2E_TIMEOUT=20 wait_for "THE SAME ERROR STOPPED THE LAST START TOO,"
expect_at 14 20 "ERROR # 75 at MARKER # 200"
expect_at 22 24 "(HIT ANY KEY TO END THE PROGRAM)"
send_keys Space
expect_exited 1
expect_row 1 "tallyrig: NET-LOG.DAT COULD NOT BE READ: IT IS NOT A PLAIN FILE"
[[ -d $E2E_DIR/NET-LOG.DAT ]] || fail "NET-LOG.DAT was touched"
echo "PASS"
