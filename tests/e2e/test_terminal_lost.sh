#!/usr/bin/env bash
# The console's terminal goes away: its pseudo-terminal closed with no hang-up signal reaching
# the console (it is not the terminal's session), a hang-up signal, and input that ends. Each
# time the console must end at once with status 1, run no quit sequence (the sort at quit is
# chosen, so a quit would rewrite NET-LOG.DAT) and leave the files as they were. A hang-up
# ends it within a second whatever it waits on: output to a terminal that nothing reads any
# more, the five seconds after an error report, the clock program.
set -euo pipefail
TALLYRIG=$(realpath "$1")
export TALLYRIG

python3 - <<'PY'
import fcntl, os, shutil, signal, struct, subprocess, sys, tempfile, termios, time

TALLYRIG = os.environ["TALLYRIG"]
STATIONS = b"QQ2B,BEN,B\r\nQQ1A,ANNA,A\r\nQQ2A,ABE,C\r\nQA9Z,ZED,D\r\n"
CONFIG = b" 1 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n"  # confirmed, colour, no clock or log, sort at quit

def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)

def read_until(master, text, seconds=20):
    seen = b""
    deadline = time.monotonic() + seconds
    while text not in seen:
        if time.monotonic() > deadline:
            fail("%r never appeared" % text)
        try:
            chunk = os.read(master, 65536)
        except OSError:
            fail("the terminal closed before %r appeared" % text)
        seen += chunk

def start(stdin_from_null=False, config=CONFIG, path=None):
    directory = tempfile.mkdtemp(prefix="tallyrig-lost-")
    with open(os.path.join(directory, "NET-LOG.DAT"), "wb") as f:
        f.write(STATIONS)
    if config is None:
        os.mkdir(os.path.join(directory, "NET.CFG"))  # cannot be read: an error report
    else:
        with open(os.path.join(directory, "NET.CFG"), "wb") as f:
            f.write(config)
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
    env.pop("LC_ALL", None)
    if path:
        env["PATH"] = path + os.pathsep + env["PATH"]
    # A session of its own without a controlling terminal: no hang-up signal reaches it when
    # the terminal closes, as under a tracer or a wrapper that leads the terminal's session.
    console = subprocess.Popen([TALLYRIG], cwd=directory, env=env, start_new_session=True,
                               stdin=subprocess.DEVNULL if stdin_from_null else slave,
                               stdout=slave, stderr=slave)
    os.close(slave)
    return console, master, directory

def expect_ended(what, console, directory, within=10):
    try:
        status = console.wait(timeout=within)
    except subprocess.TimeoutExpired:
        console.kill()
        fail("%s: the console kept running %g seconds after its terminal went away"
             % (what, within))
    if status != 1:
        fail("%s: the console ended with status %d, expected 1" % (what, status))
    with open(os.path.join(directory, "NET-LOG.DAT"), "rb") as f:
        if f.read() != STATIONS:
            fail(what + ": NET-LOG.DAT changed")
    left = sorted(os.listdir(directory))
    # The net's journal, once the net has begun, stays for the next start to carry it on.
    if left not in (["NET-LOG.DAT", "NET.CFG"], ["NET-LOG.DAT", "NET.CFG", "NET.JNL"]):
        fail("%s: files left behind: %s" % (what, left))
    shutil.rmtree(directory)

# The terminal closes on the main screen, with a call half typed.
console, master, directory = start()
read_until(master, b"ENTER CALL?")
os.write(master, b"QQ1")
time.sleep(0.2)
os.close(master)
expect_ended("terminal closed", console, directory)

# A hang-up signal on the title screen, the terminal still there.
console, master, directory = start()
read_until(master, b"Tallyrig Program")
console.send_signal(signal.SIGHUP)
expect_ended("hang-up", console, directory)
os.close(master)

# A hang-up while the console's output is blocked: nothing reads the terminal any more, as
# on a stalled connection, and the screen is painted afresh at every change of the window's
# size until a write to the terminal no longer returns.
WRITE = {"x86_64": 1, "aarch64": 64}.get(os.uname().machine)

def in_write(console):
    try:
        with open("/proc/%d/syscall" % console.pid) as f:
            return f.read().split()[0] == str(WRITE)
    except OSError:
        return None  # the system does not tell

console, master, directory = start()
read_until(master, b"ENTER CALL?")
blocked = False
for resize in range(400):
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", 25 + resize % 2, 80, 0, 0))
    console.send_signal(signal.SIGWINCH)
    time.sleep(0.01)
    blocked = in_write(console)
    if blocked is not False:
        break
if blocked is None:
    print("NOTE: the system does not tell what the console waits on; the hang-up with its "
          "output blocked is sent without knowing that it is")
elif not blocked:
    fail("the console's output never blocked")
time.sleep(0.2)
console.send_signal(signal.SIGHUP)
expect_ended("hang-up with the output blocked", console, directory, within=1)
os.close(master)

# A hang-up in the five seconds an error report stays on the screen.
console, master, directory = start(config=None)
read_until(master, b"FOLLOWING")
console.send_signal(signal.SIGHUP)
expect_ended("hang-up after an error report", console, directory, within=1)
os.close(master)

# A hang-up while the clock program runs at the end of the start; it would run for a minute.
bin_dir = tempfile.mkdtemp(prefix="tallyrig-clock-")
running = os.path.join(bin_dir, "running")
with open(os.path.join(bin_dir, "TIKTAKR.COM"), "w") as f:
    f.write('#!/bin/sh\n: >"%s"\nexec sleep 60\n' % running)
os.chmod(os.path.join(bin_dir, "TIKTAKR.COM"), 0o755)
console, master, directory = start(config=b" 1 \r\n 1 \r\n 1 \r\n 0 \r\n 1 \r\n", path=bin_dir)
deadline = time.monotonic() + 20
while not os.path.exists(running):
    if time.monotonic() > deadline:
        fail("the clock program never started")
    time.sleep(0.05)
console.send_signal(signal.SIGHUP)
try:
    expect_ended("hang-up while the clock program runs", console, directory, within=1)
finally:
    try:
        os.killpg(console.pid, signal.SIGKILL)  # the clock program, left in the console's group
    except ProcessLookupError:
        pass
    shutil.rmtree(bin_dir)
os.close(master)

# Input that ends: the keyboard is /dev/null.
console, master, directory = start(stdin_from_null=True)
expect_ended("input at its end", console, directory)
os.close(master)
print("PASS")
PY
