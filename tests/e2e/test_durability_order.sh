#!/usr/bin/env bash
# The order in which the real programs put their files on disk, read from strace: a rewrite
# writes its temporary file, flushes it, renames it over the file and then flushes the
# directory; an append (a new station's line, each action of the journal) is flushed on its
# own descriptor before anything more reaches the terminal. logsort sorts a small
# NET-LOG.DAT; the console checks in a new station and sorts the file at quit.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TALLYRIG=$1
LOGSORT=$2

command -v strace >/dev/null || fail "strace is missing: tools/install-deps installs it"
if ! strace -f -o /dev/null -e trace=write true 2>"$E2E_META/strace.err"; then
    echo "SKIP: strace cannot trace a program here: $(head -1 "$E2E_META/strace.err")"
    exit 77
fi

# Reads `strace -f -o` output. argv: the trace, the program's directory, then checks, each
# "rewrite NAME" or "append NAME". A descriptor is known by the openat that returned it,
# until it is closed; the terminal is the standard output the program was given.
read -r -d '' E2E_ORDER_READER <<'PY' || true
import os, re, sys

trace, directory, checks = sys.argv[1], sys.argv[2], sys.argv[3:]
TERMINAL = "terminal"

def path_of(name):
    return os.path.normpath(os.path.join(directory, name))

def quoted(args):
    return [path_of(s) for s in re.findall(r'"((?:[^"\\]|\\.)*)"', args)]

# Each call as (name, the path of its descriptor or the paths it names, descriptor, result);
# a call another thread interrupted is taken where it finished.
calls, unfinished, paths = [], {}, {1: TERMINAL}
for line in open(trace):
    pid, _, text = line.rstrip("\n").partition(" ")
    text = text.strip()
    if text.endswith("<unfinished ...>"):
        unfinished[pid] = text[: -len("<unfinished ...>")]
        continue
    resumed = re.match(r"<\.\.\. \w+ resumed>(.*)", text)
    if resumed:
        text = unfinished.pop(pid, "") + resumed.group(1)
    call = re.match(r"(\w+)\((.*)\)\s+=\s+(-?\d+)", text)
    if not call:
        continue
    name, args, result = call.group(1), call.group(2), int(call.group(3))
    if name == "openat" and result >= 0:
        paths[result] = quoted(args)[0]
    elif name == "close":
        paths.pop(int(args), None)
    elif name in ("write", "fsync", "fdatasync"):
        fd = int(args.split(",")[0])
        calls.append((name, paths.get(fd, "descriptor %d" % fd), fd, result))
    elif name.startswith("rename") and result == 0:
        calls.append(("rename", quoted(args), None, result))

failures = []

def first(start, wanted):
    return next((i for i in range(start, len(calls)) if wanted(calls[i])), None)

def flushed(call, fd, path):
    return call[0] in ("fsync", "fdatasync") and call[2:] == (fd, 0) and call[1] == path

# Every rename of a temporary file over the file: its bytes were written and flushed before
# the rename, and the directory was flushed after it.
def check_rewrite(name):
    target = path_of(name)
    prefix = os.path.join(directory, "." + name + ".tmp.")
    temporary = re.compile(re.escape(prefix) + r"\d+\.\w{6}$")
    renames = [i for i, c in enumerate(calls)
               if c[0] == "rename" and c[1][1] == target and temporary.match(c[1][0])]
    if not renames:
        failures.append("no temporary file was renamed over %s" % name)
    for at in renames:
        temp = calls[at][1][0]
        writes = [i for i in range(at) if calls[i][0] == "write" and calls[i][1] == temp]
        if not writes:
            failures.append("%s: nothing was written to the temporary file" % name)
            continue
        fd = calls[writes[-1]][2]
        sync = first(writes[-1], lambda c: flushed(c, fd, temp))
        if sync is None or sync > at:
            failures.append("%s: the temporary file was not flushed before its rename" % name)
        after = first(at + 1, lambda c: c[0] in ("write", "rename"))
        synced = first(at, lambda c: flushed(c, c[2], directory))
        if synced is None or (after is not None and synced > after):
            failures.append("%s: the directory was not flushed right after the rename" % name)

# Every write appended to the file is flushed on its descriptor before the terminal is
# written to again.
def check_append(name):
    target = path_of(name)
    writes = [i for i, c in enumerate(calls) if c[0] == "write" and c[1] == target]
    if not writes:
        failures.append("nothing was appended to %s" % name)
    for at in writes:
        fd = calls[at][2]
        shown = first(at, lambda c: c[0] == "write" and c[1] == TERMINAL)
        sync = first(at, lambda c: flushed(c, fd, target))
        if sync is None or (shown is not None and sync > shown):
            failures.append("%s: an append was not flushed before the screen went on" % name)

for kind, name in zip(checks[::2], checks[1::2]):
    if kind == "rewrite":
        check_rewrite(name)
    else:
        check_append(name)
print("\n".join(dict.fromkeys(failures)))
sys.exit(1 if failures else 0)
PY

# traced PROGRAM: a program of the name "traced" in $E2E_META that runs PROGRAM under strace,
# its trace in $E2E_META/trace. A sanitizer build's leak check cannot run under ptrace.
traced() {
    rm -f "$E2E_META/trace"
    cat >"$E2E_META/traced" <<WRAPPER
#!/bin/sh
ASAN_OPTIONS="\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
exec strace -f -o "$E2E_META/trace" \
    -e trace=fsync,fdatasync,rename,renameat,renameat2,write,openat,close "$(realpath "$1")"
WRAPPER
    chmod +x "$E2E_META/traced"
}

# expect_order CHECK NAME ...: what the trace shows of the files, in E2E_ORDER_READER's checks.
expect_order() {
    local found
    found=$(python3 -c "$E2E_ORDER_READER" "$E2E_META/trace" "$(realpath "$E2E_DIR")" "$@") ||
        fail "$found"
}

# ---- logsort's rewrite --------------------------------------------------------------------

printf 'QQ2B,BERT,BTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ2A,AL,AVILLE\r\nQA9Z,ZOE,ZTOWN\r\n' \
    >"$E2E_DIR/NET-LOG.DAT"
traced "$LOGSORT"
e2e_start "$E2E_META/traced"
expect_exited 0
cmp -s "$E2E_DIR/NET-LOG.DAT" \
    <(printf 'QA9Z,ZOE,ZTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ2A,AL,AVILLE\r\nQQ2B,BERT,BTOWN\r\n') ||
    fail "NET-LOG.DAT is not in call order: $(od -c <"$E2E_DIR/NET-LOG.DAT")"
expect_order rewrite NET-LOG.DAT

# ---- The console's appends, and its sort at quit -------------------------------------------

tmux_ kill-session -t e2e
rm -f "$E2E_META/exit.status"
printf ' 1 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n' >"$E2E_DIR/NET.CFG"
traced "$TALLYRIG"
start_console "$E2E_META/traced"
check_in_new_station qq9new nell ntown
send_keys M-w
expect_exited 0
sorted=$'QA9Z,ZOE,ZTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ2A,AL,AVILLE\r\nQQ2B,BERT,BTOWN\r\n'
cmp -s "$E2E_DIR/NET-LOG.DAT" <(printf '%sQQ9NEW,NELL,NTOWN\r\n' "$sorted") ||
    fail "NET-LOG.DAT holds: $(od -c <"$E2E_DIR/NET-LOG.DAT")"
expect_order append NET-LOG.DAT rewrite NET-LOG.DAT rewrite NET.JNL append NET.JNL
echo "PASS"
