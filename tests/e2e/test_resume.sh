#!/usr/bin/env bash
# A net survives its window: five check-ins taken in a real terminal, the tmux session killed
# under the console, and at the next start the question that offers the net; Y brings it back,
# and Alt-L lists the five as they were taken.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1

printf '%s\r\n' QQ1ABC,ANNA,NORTHTOWN QQ2DEF,BOB,SOUTHTOWN QQ3GHI,EVA,EASTTOWN \
    QQ4JKL,DAN,WESTTOWN QQ5MNO,FAY,LAKETOWN >"$E2E_DIR/NET-LOG.DAT"
# Confirmed: colour, no clock, no log sheet, no sort at quit.
printf ' 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n' >"$E2E_DIR/NET.CFG"
start_console "$TALLYRIG"

for call in QQ1ABC QQ2DEF QQ3GHI QQ4JKL QQ5MNO; do
    type_text "$call"
    send_keys Enter
done
send_keys Enter
for call in QQ1ABC QQ2DEF QQ3GHI QQ4JKL QQ5MNO; do
    wait_for "HIT [ENTER] IF THE ABOVE CALL SIGN IS CORRECT."
    expect_at 2 25 "$call, "
    send_keys Enter
    wait_for "WHAT IS THE TRAFFIC?"
    if [[ $call == QQ3GHI ]]; then
        type_text "radiogram"
        send_keys Enter
        expect_at 21 27 "RADIOGRAM IS NOT ON FREQUENCY"
    fi
    send_keys Enter
done
expect_row 10 "                       ENTER CALL? _"
expect_at 23 35 "YOUR COUNT:  5 "

# The window goes, and the console with it.
pane=$(tmux_ display -p -t e2e '#{pane_pid}')
console=$(pgrep -P "$pane" -x tallyrig) || fail "no console running in the window"
tmux_ kill-session -t e2e
console_gone() { ! kill -0 "$console" 2>/dev/null; }
eventually console_gone || fail "the console kept running after its window was killed"
[[ -s $E2E_DIR/NET.JNL ]] || fail "no journal left: $(ls -A "$E2E_DIR")"

rm -f "$E2E_META/exit.status"
e2e_start "$TALLYRIG"
E2E_TIMEOUT=$((E2E_TIMEOUT + 10)) wait_for "A NET WAS IN PROGRESS WHEN THE PROGRAM LAST STOPPED:"
expect_at 12 11 "YOUR COUNT WAS 5; THE LAST CHECK-IN AT "
expect_at 16 21 "DO YOU WISH TO CONTINUE THAT NET (Y/N)?"
type_text y
wait_for "ENTER CALL?"
expect_at 23 35 "YOUR COUNT:  5 "

send_keys M-l
wait_for "END OF LIST SO FAR....."
expect_at 5 10 "QQ1ABC    ANNA           NORTHTOWN"
expect_at 6 10 "QQ2DEF    BOB            SOUTHTOWN"
expect_at 7 10 "QQ3GHI    EVA            EASTTOWN            RADIOGRAM"
expect_at 8 10 "QQ4JKL    DAN            WESTTOWN"
expect_at 9 10 "QQ5MNO    FAY            LAKETOWN"
expect_row 10 ""
send_keys Enter
wait_for "ENTER CALL?"
send_keys M-w
expect_exited 0
echo "PASS"
