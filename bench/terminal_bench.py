#!/usr/bin/env python3
"""Whole-program terminal figures for tallyrig, measured on the real binary in a
pseudo-terminal of 80 x 25:

  idle_cpu_ms_per_10s   CPU time (user + system) the console uses in 10 s at its main screen
  idle_cpu_percent      the same as a share of one processor
  idle_bytes_per_10s    bytes it writes to the terminal meanwhile
  bytes_per_call_key    bytes written to the terminal per call-sign character typed

Usage: terminal_bench.py [path/to/tallyrig]   (default build/tallyrig)
"""

import fcntl
import os
import select
import signal
import struct
import sys
import tempfile
import termios
import time

IDLE_SECONDS = 10
CALLS = ["QQ1ABC", "QQ2DEF", "QQ3GHI", "QQ4JKL", "QQ5MNO"]  # 30 characters, fewer than a batch
QUIET = 0.1  # a key's output is complete once the terminal has been quiet this long


class Console:
    def __init__(self, program, directory, argv=None):
        """Runs program, or the command line argv when given, in directory."""
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": directory,
            "TERM": "xterm-256color",
            "LANG": "C.UTF-8",
        }
        pid = os.fork()
        if pid == 0:
            os.close(master)
            os.setsid()
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
            for fd in (0, 1, 2):
                os.dup2(slave, fd)
            os.chdir(directory)
            os.execve(argv[0] if argv else program, argv or [program], environment)
        os.close(slave)
        self.pid = pid
        self.master = master
        self.output = b""

    def read(self, seconds):
        """Collects output for the given time; returns the number of bytes read."""
        count = 0
        deadline = time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0:
            ready, _, _ = select.select([self.master], [], [], left)
            if not ready:
                break
            try:
                data = os.read(self.master, 65536)
            except OSError:
                break
            if not data:
                break
            count += len(data)
            self.output += data
        return count

    def read_until_quiet(self, limit=2.0):
        count = 0
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            got = self.read(QUIET)
            if got == 0:
                break
            count += got
        return count

    def wait_for(self, *texts, seconds=30):
        """Reads until one of the texts has appeared since the last wait; returns it."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for text in texts:
                at = self.output.find(text)
                if at >= 0:
                    self.output = self.output[at + len(text):]
                    return text
            self.read(0.05)
        sys.exit(f"terminal_bench: none of {texts} appeared on the screen")

    def send(self, keys):
        os.write(self.master, keys)

    def cpu_seconds(self):
        """User + system time of the console so far; schedstat counts in nanoseconds."""
        try:
            with open(f"/proc/{self.pid}/schedstat") as f:
                return int(f.read().split()[0]) / 1e9
        except (OSError, ValueError, IndexError):
            with open(f"/proc/{self.pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def end(self):
        self.send(b"\x11")  # Ctrl-Q on an empty call field
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            self.read(0.05)
            pid, _ = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                return True
        os.kill(self.pid, signal.SIGTERM)
        os.waitpid(self.pid, 0)
        return False


def reach_main_screen(console):
    # A first start shows the title for five seconds, then asks how to configure.
    if console.wait_for(b"ENTER CALL?", b"(C/E/B)?") == b"(C/E/B)?":
        for answer, next_question in [(b"C", b"(Y/N)?"), (b"N", b"(Y/N)?"), (b"N", b"(Y/N)?"),
                                      (b"N", b"IS THE ABOVE CORRECT?"), (b"Y", b"ENTER CALL?")]:
            console.send(answer)
            console.wait_for(next_question)
    console.read_until_quiet()


def measure(program):
    """Returns the console's CPU seconds and terminal bytes while it waits IDLE_SECONDS at
    its main screen, the bytes per typed call character, and whether Ctrl-Q ended it."""
    with tempfile.TemporaryDirectory(prefix="tallyrig-bench.") as directory:
        console = Console(program, directory)
        reach_main_screen(console)

        before = console.cpu_seconds()
        idle_bytes = console.read(IDLE_SECONDS)
        idle_cpu = console.cpu_seconds() - before

        key_bytes = 0
        keys = 0
        for call in CALLS:
            for character in call.encode():
                console.send(bytes([character]))
                key_bytes += console.read_until_quiet()
                keys += 1
            console.send(b"\r")
            console.read_until_quiet()

        ended = console.end()
    return idle_cpu, idle_bytes, key_bytes / keys, ended


def main():
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/tallyrig")
    if not os.access(program, os.X_OK):
        sys.exit(f"terminal_bench: no program at {program}")
    idle_cpu, idle_bytes, key_bytes, ended = measure(program)
    print(f"idle_cpu_ms_per_10s {idle_cpu * 1000 * 10 / IDLE_SECONDS:.1f}")
    print(f"idle_cpu_percent {idle_cpu * 100 / IDLE_SECONDS:.3f}")
    print(f"idle_bytes_per_10s {idle_bytes * 10 / IDLE_SECONDS:.0f}")
    print(f"bytes_per_call_key {key_bytes:.1f}")
    if not ended:
        sys.exit("terminal_bench: the console did not end on Ctrl-Q")


if __name__ == "__main__":
    main()
