#!/usr/bin/env bash
# Two net directories whose NET-LOG.DAT is a symbolic link to one file elsewhere: while a
# console runs in the first, a console and logsort started in the second are refused, as in
# one directory. The first console's new station is appended to the file the link leads to,
# and its sort at quit rewrites that file beside it: the link stays a link. With the console
# gone, logsort in the second directory sorts the same file through its own link.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1
LOGSORT=$2

shared=$E2E_ROOT/shared other=$E2E_ROOT/other
mkdir "$shared" "$other"
printf 'QQ4D,DAVE,DTOWN\r\nQQ2B,BERT,BTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ3C,CARL,CTOWN\r\n' \
    >"$shared/NET-LOG.DAT"
cp "$shared/NET-LOG.DAT" "$E2E_META/old"
ln -s ../shared/NET-LOG.DAT "$E2E_DIR/NET-LOG.DAT"
ln -s "$shared/NET-LOG.DAT" "$other/NET-LOG.DAT"
printf ' 1 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n' >"$E2E_DIR/NET.CFG"
cp "$E2E_DIR/NET.CFG" "$other/NET.CFG"

expect_links() {
    [[ $(readlink "$E2E_DIR/NET-LOG.DAT") == ../shared/NET-LOG.DAT ]] ||
        fail "the first directory's link became: $(ls -l "$E2E_DIR/NET-LOG.DAT")"
    [[ $(readlink "$other/NET-LOG.DAT") == "$shared/NET-LOG.DAT" ]] ||
        fail "the second directory's link became: $(ls -l "$other/NET-LOG.DAT")"
    [[ $(ls -A "$shared") == NET-LOG.DAT ]] || fail "files left beside it: $(ls -A "$shared")"
}

start_console "$TALLYRIG"
expect_refused "$other" "$TALLYRIG" "$LOGSORT"

check_in_new_station qq0new nell ntown
send_keys M-w
expect_exited 0
expect_links
sorted=$'QQ0NEW,NELL,NTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ2B,BERT,BTOWN\r\n'
sorted+=$'QQ3C,CARL,CTOWN\r\nQQ4D,DAVE,DTOWN\r\n'
cmp -s "$shared/NET-LOG.DAT" <(printf '%s' "$sorted") ||
    fail "the shared file holds: $(od -c <"$shared/NET-LOG.DAT")"

# ---- The console gone, logsort in the other directory -----------------------------------

tmux_ kill-session -t e2e
rm -f "$E2E_META/exit.status"
printf 'QQ0A,AL,ATOWN\r\n' >>"$shared/NET-LOG.DAT"
E2E_DIR=$other e2e_start "$LOGSORT"
expect_exited 0
expect_links
cmp -s "$shared/NET-LOG.DAT" <(printf 'QQ0A,AL,ATOWN\r\n%s' "$sorted") ||
    fail "logsort left: $(od -c <"$shared/NET-LOG.DAT")"
echo "PASS"
