#!/usr/bin/env bash
# The console's terminal goes away: its pseudo-terminal closed with no hang-up signal reaching
# the console (it is not the terminal's session), a hang-up signal, and input that ends. Each
# time the console must end at once with status 1, run no quit sequence (the sort at quit is
# chosen, so a quit would rewrite NET-LOG.DAT) and leave the files as they were.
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

def start(stdin_from_null=False):
    directory = tempfile.mkdtemp(prefix="tallyrig-lost-")
    with open(os.path.join(directory, "NET-LOG.DAT"), "wb") as f:
        f.write(STATIONS)
    with open(os.path.join(directory, "NET.CFG"), "wb") as f:
        f.write(CONFIG)
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
    env.pop("LC_ALL", None)
    # A session of its own without a controlling terminal: no hang-up signal reaches it when
    # the terminal closes, as under a tracer or a wrapper that leads the terminal's session.
    console = subprocess.Popen([TALLYRIG], cwd=directory, env=env, start_new_session=True,
                               stdin=subprocess.DEVNULL if stdin_from_null else slave,
                               stdout=slave, stderr=slave)
    os.close(slave)
    return console, master, directory

def expect_ended(what, console, directory):
    try:
        status = console.wait(timeout=10)
    except subprocess.TimeoutExpired:
        console.kill()
        fail(what + ": the console kept running after its terminal went away")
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

# Input that ends: the keyboard is /dev/null.
console, master, directory = start(stdin_from_null=True)
expect_ended("input at its end", console, directory)
os.close(master)
print("PASS")
PY
