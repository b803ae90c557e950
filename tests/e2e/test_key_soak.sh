#!/usr/bin/env bash
# The key soak at the terminal: the console in a real pseudo-terminal, fed seeded random key
# sequences as terminals send them (Alt as Escape and the key, function and paging keys,
# control bytes, UTF-8 and meta bytes, and escape sequences typed as keys), with a station
# file whose names and towns hold escape sequences and control bytes. Everything the console
# sends the terminal is read back: no escape sequence of a file or a key may be in it, nor
# any control byte that curses does not send itself, and the console must never stop
# answering. A failure prints its seed; TALLYRIG_SOAK_SEED replays it, TALLYRIG_SOAK_KEYS
# sets the length.
set -euo pipefail
TALLYRIG=$(realpath "$1")
export TALLYRIG

python3 - <<'PY'
import fcntl, os, random, re, select, shutil, struct, subprocess, sys, tempfile, termios, time

TALLYRIG = os.environ["TALLYRIG"]
SEED = int(os.environ.get("TALLYRIG_SOAK_SEED", "1"))
KEYS = int(os.environ.get("TALLYRIG_SOAK_KEYS", "300"))
rng = random.Random(SEED)

def fail(message):
    print("FAIL (seed %d, replay with TALLYRIG_SOAK_SEED=%d): %s" % (SEED, SEED, message),
          file=sys.stderr)
    sys.exit(1)

# What must never reach the terminal from a file or a key: sequences that set the window
# title (OSC), talk to the terminal (DCS, APC, PM, SOS) or move and recolour behind the
# screen's back (an 8-bit CSI), and bare control bytes.
HOSTILE = [b"\x1b]0;PWNED\x07", b"\x1b]2;PWNED\x1b\\", b"\x1bPPWNED\x1b\\", b"\x1b_PWNED\x1b\\",
           b"\x9b31m", b"\x1b[6n", b"\x0e\x0f\x0b\x0c", b"\x00\x01\x7f", b"\x1c\x1d\x1e\x1f"]

directory = tempfile.mkdtemp(prefix="tallyrig-soak-")
lines = []
for n, hostile in enumerate(HOSTILE * 3):
    lines.append(b"QQ%dH%c,%s,TOWN%d%s" % (n % 10, 65 + n, hostile, n, hostile))
    lines.append(b"QR%dP%c,NAME%d,PLAIN" % (n % 10, 65 + n, n))
with open(os.path.join(directory, "NET-LOG.DAT"), "wb") as f:
    f.write(b"".join(line + b"\r\n" for line in lines))
with open(os.path.join(directory, "NET.CFG"), "wb") as f:
    f.write(b" 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n")

ALT_LETTERS = "abcdefghijklmnoprstuvxyz"  # not q or w: a quit would cost a title screen
KEYS_AS_SENT = [b"\x1bOP", b"\x1bOQ", b"\x1bOR", b"\x1bOS"] + [
    b"\x1b[%d~" % n for n in (15, 17, 18, 19, 20, 21, 23, 24, 5, 6, 2, 3, 1, 4)] + [
    b"\x1b[A", b"\x1b[B", b"\x1b[C", b"\x1b[D", b"\x1b[H", b"\x1b[F", b"\x1b[1;5A"]

def random_key():
    kind = rng.randrange(100)
    if kind < 30: return bytes([rng.choice(b"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/")])
    if kind < 38: return bytes([rng.choice(b"abcxyz ,.\"-'!YNMS")])
    if kind < 50: return b"\r"
    if kind < 54: return b"\x7f"
    if kind < 57: return b"\x1b"
    if kind < 70: return b"\x1b" + rng.choice(ALT_LETTERS).encode()
    if kind < 80: return rng.choice(KEYS_AS_SENT)
    if kind < 86: return bytes([rng.choice([c for c in range(1, 32) if c not in (17, 27)])])
    if kind < 92: return rng.choice(["é", "ü", "Ç", "░", "π", "€", "✓"]).encode()
    if kind < 96: return bytes([rng.randrange(128, 256)])  # meta bytes, broken UTF-8
    return rng.choice(HOSTILE).replace(b"\x00", b"")  # an escape sequence typed as keys

master, slave = os.openpty()
fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
env.pop("LC_ALL", None)
env.pop("NO_COLOR", None)
console = subprocess.Popen([TALLYRIG], cwd=directory, env=env, stdin=slave, stdout=slave,
                           stderr=slave, start_new_session=True)
os.close(slave)
output = bytearray()

def drain(seconds):
    deadline = time.monotonic() + seconds
    while True:
        left = deadline - time.monotonic()
        if left <= 0: return
        ready, _, _ = select.select([master], [], [], left)
        if not ready: return
        try:
            chunk = os.read(master, 65536)
        except OSError:
            return
        if not chunk: return
        output.extend(chunk)

deadline = time.monotonic() + 30
while b"ENTER CALL?" not in output:
    if time.monotonic() > deadline: fail("the main screen never appeared")
    drain(0.2)

# First each hostile record is shown on the confirmation screen and scratched, so that the
# files' bytes have certainly been on the screen.
for n in range(len(HOSTILE)):
    for key in (b"QQ%dH%c" % (n % 10, 65 + n), b"\r", b"\r", b"S", b"\r"):
        os.write(master, key)
        drain(0.05)
    drain(0.3)

for n in range(KEYS):
    if console.poll() is not None:
        fail("the console ended at key %d with status %d" % (n, console.returncode))
    os.write(master, random_key())
    drain(0.004)

# Every beep takes its tenth of a second, so the console may still be working through the
# keys: it has caught up once it has been quiet for longer than its three-second messages.
caught_up = time.monotonic() + 90
while True:
    before = len(output)
    drain(3.5)
    if len(output) == before: break
    if time.monotonic() > caught_up: fail("the console never caught up with its keys")

# Still answering: Escape, Enter, Alt-Q and "Y" lead out of whatever screen the keys left.
for _ in range(40):
    if console.poll() is not None: break
    os.write(master, b"\x1b")
    drain(0.05)
    os.write(master, b"\r")
    drain(0.05)
    os.write(master, b"\x1bq")
    drain(0.05)
    os.write(master, b"y")
    drain(0.1)
try:
    console.wait(timeout=10)
except subprocess.TimeoutExpired:
    console.kill()
    fail("the console no longer answered its keys")
drain(0.2)
os.close(master)
shutil.rmtree(directory)

if console.returncode != 0:
    fail("the console ended with status %d" % console.returncode)
data = bytes(output)
for hostile in HOSTILE:
    if len(hostile) > 2 and hostile.replace(b"\x00", b"") in data:
        fail("%r reached the terminal" % hostile)
for introducer in (b"\x1b]", b"\x1bP", b"\x1b_", b"\x1b^", b"\x1bX"):
    if introducer in data:
        at = data.index(introducer)
        fail("a control string %r reached the terminal: %r" % (introducer, data[at:at + 20]))
bare = re.search(rb"[\x00-\x06\x0b\x0c\x0e-\x1a\x1c-\x1f\x7f]", data)
if bare:
    fail("a bare control byte reached the terminal: %r" % data[max(bare.start() - 10, 0):bare.end() + 10])
try:
    text = data.decode("utf-8")
except UnicodeDecodeError as error:
    fail("bytes that are not UTF-8 reached the terminal: %r" % data[error.start:error.start + 8])
c1 = re.search("[\x80-\x9f]", text)
if c1:
    fail("a C1 control reached the terminal: %r" % text[max(c1.start() - 10, 0):c1.end() + 10])
# The files' escape bytes were on the screen, as the glyph of code page 437 for ESC.
if "\u2190]0;PWNED".encode() not in data:
    fail("the hostile station records were never shown")
print("PASS (seed %d, %d keys, %d bytes to the terminal)" % (SEED, KEYS, len(data)))
PY
