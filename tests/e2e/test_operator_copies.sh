#!/usr/bin/env bash
# The operator's own copies beside NET-LOG.DAT under names of their own survive the console's
# start and logsort, which remove only what a killed rewrite of theirs left behind.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1
LOGSORT=$2

copies=(.NET-LOG.DAT.ORIG99 .NET-LOG.DAT.backup .NET-LOG.DAT.saved1)

# A rewrite's temporary file as one killed with its program is left, and the copies.
leave_files() {
    local dead
    dead=$(sh -c 'echo $$')
    LEFTOVER=$(mktemp "$E2E_DIR/.NET-LOG.DAT.tmp.$dead.XXXXXX")
    printf 'QQ1A,ANNA,AT' >"$LEFTOVER"
    for copy in "${copies[@]}"; do printf 'QQ9OLD,OLGA,OTOWN\r\n' >"$E2E_DIR/$copy"; done
}

expect_copies_alone() {
    eventually test ! -e "$LEFTOVER" ||
        fail "the killed rewrite's $(basename "$LEFTOVER") is still there"
    local hidden=() file
    for file in "$E2E_DIR"/.[!.]*; do [[ -e $file ]] && hidden+=("$(basename "$file")"); done
    [[ ${hidden[*]} == "${copies[*]}" ]] || fail "the hidden files are now: $(ls -A "$E2E_DIR")"
    for copy in "${copies[@]}"; do
        cmp -s "$E2E_DIR/$copy" <(printf 'QQ9OLD,OLGA,OTOWN\r\n') || fail "$copy was changed"
    done
}

printf 'QQ2B,BERT,BTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ2A,AL,AVILLE\r\nQA9Z,ZOE,ZTOWN\r\n' \
    >"$E2E_DIR/NET-LOG.DAT"
leave_files
e2e_start "$TALLYRIG"
wait_for "Tallyrig Program"
expect_copies_alone
tmux_ kill-session -t e2e
eventually flock -n "$E2E_DIR" true || fail "the console still holds the directory"

rm -f "$E2E_META/exit.status"
leave_files
e2e_start "$LOGSORT"
expect_exited 0
expect_copies_alone
echo "PASS"
