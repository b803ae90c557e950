#!/usr/bin/env bash
# Root sorts an operator's NET-LOG.DAT with logsort: the file stays the operator's, with its
# mode, so that the operator's console goes on adding new stations to it.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1
LOGSORT=$2
if [[ $(id -u) != 0 ]]; then
    echo "SKIP: only root can sort another user's file"
    exit 77
fi

chmod 755 "$E2E_ROOT"
printf ' 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n' >"$E2E_DIR/NET.CFG"
printf 'QQ2B,BERT,BTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ2A,AL,AVILLE\r\nQA9Z,ZOE,ZTOWN\r\n' \
    >"$E2E_DIR/NET-LOG.DAT"
chown -R nobody:nogroup "$E2E_DIR"
chmod 640 "$E2E_DIR/NET-LOG.DAT"

e2e_start "$LOGSORT"
expect_exited 0
[[ $(stat -c '%U:%G %a' "$E2E_DIR/NET-LOG.DAT") == "nobody:nogroup 640" ]] ||
    fail "after root's sort: $(stat -c '%U:%G %a' "$E2E_DIR/NET-LOG.DAT")"

tmux_ kill-session -t e2e
rm -f "$E2E_META/exit.status"
operator=(/usr/bin/setpriv --reuid=nobody --regid=nogroup --clear-groups --)
e2e_start "${operator[@]}" "$(realpath "$TALLYRIG")"
wait_for "ENTER CALL?"
check_in_new_station qq9new dan lake
send_keys C-q
expect_exited 0
sorted=$'QA9Z,ZOE,ZTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ2A,AL,AVILLE\r\nQQ2B,BERT,BTOWN\r\n'
cmp -s "$E2E_DIR/NET-LOG.DAT" <(printf '%sQQ9NEW,DAN,LAKE\r\n' "$sorted") ||
    fail "NET-LOG.DAT holds: $(od -c "$E2E_DIR/NET-LOG.DAT")"
echo "PASS"
