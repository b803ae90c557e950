#!/usr/bin/env bash
# The console and logsort on a file system that is really full (a small tmpfs, which needs
# root and the right to mount; skipped with a message elsewhere): logsort's rewrite fails with
# error 61; the console checks a new station in with a notice that it is not saved, and its
# quit says so again and ends with status 0. NET-LOG.DAT stays byte for byte as it was and no
# temporary file is left.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1
LOGSORT=$2

skip() {
    echo "SKIP: $*"
    exit 77
}
[[ $(id -u) == 0 ]] || skip "mounting a small file system needs root"
mount -t tmpfs -o size=256k tallyrig-full "$E2E_DIR" 2>/dev/null ||
    skip "this machine does not allow a tmpfs to be mounted"
# The programs are ended first; the mount goes as soon as nothing uses it any more.
trap 'tmux_ kill-server 2>/dev/null || true; umount -l "$E2E_DIR" 2>/dev/null || true; e2e_cleanup' EXIT

# 4096 bytes exactly, so that one more line needs a block the file system no longer has.
for n in $(seq 1000 1127); do printf 'QQ%s,NAME%s,TOWN%sXXXXXX\r\n' "$n" "$n" "$n"; done \
    >"$E2E_DIR/NET-LOG.DAT"
[[ $(stat -c %s "$E2E_DIR/NET-LOG.DAT") == 4096 ]] || fail "the station file is not 4096 bytes"
printf ' 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n' >"$E2E_DIR/NET.CFG"
cp "$E2E_DIR/NET-LOG.DAT" "$E2E_META/old"
dd if=/dev/zero of="$E2E_DIR/FILLER" bs=4k 2>/dev/null || true
df -k "$E2E_DIR" | tail -n 1 | awk '{ exit $4 != 0 }' || fail "the file system is not full"

expect_whole() {
    cmp -s "$E2E_DIR/NET-LOG.DAT" "$E2E_META/old" || fail "NET-LOG.DAT changed after $1"
    [[ -z $(find "$E2E_DIR" -name '.NET-LOG.DAT.tmp.*') ]] || fail "a temporary file is left after $1"
}

# ---- logsort ------------------------------------------------------------------------------

e2e_start "$LOGSORT"
expect_at 24 10 "ERROR # 61 WHILE WRITING NET-LOG.DAT - THE OLD FILE IS KEPT"
expect_exited 1
expect_whole logsort

# ---- A new station checks in ------------------------------------------------------------

tmux_ kill-session -t e2e
rm -f "$E2E_META/exit.status"
start_console "$TALLYRIG"
type_text "qq9zzz"
send_keys Enter Enter
wait_for "HIT [ENTER] IF THE ABOVE CALL SIGN IS CORRECT."
send_keys Enter
wait_for "WHAT IS THE NAME? "
type_text "eve"
send_keys Enter
wait_for "WHAT IS THE QTH? "
type_text "west"
send_keys Enter
wait_for "QQ9ZZZ IS NOT SAVED IN NET-LOG.DAT: THE DISK IS FULL"
expect_at 12 14 "QQ9ZZZ IS NOT SAVED IN NET-LOG.DAT: THE DISK IS FULL"
expect_whole "the failed append"
wait_for "WHAT IS THE TRAFFIC? (IF NONE - PRESS ENTER)"
send_keys Enter
wait_for "ENTER CALL?"
send_keys M-w
wait_for "1 NEW STATION WAS NOT SAVED IN NET-LOG.DAT"
expect_exited 0
expect_whole "the quit"
