#!/usr/bin/env python3
"""The table of figures for tallyrig and logsort, each measured side by side in one run on
files made by bench/make_station_file.py (realistic calls, names and towns, about 23 bytes a
record), and the net's journal (bench/journal_time). Times are medians of five runs. The files
go to the temporary directory (TMPDIR), whose file system is printed: the journal's figures
mean something only on a disk that fdatasync has to reach, not on tmpfs.

  figures.py path/to/build [RECORDS]      (default 1,000,000 records)
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import terminal_bench  # noqa: E402

RUNS = 5
GENERATOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_station_file.py")


def run_logsort(logsort, directory):
    """Runs logsort on an 80 x 25 pseudo-terminal; returns seconds and peak memory in bytes.
    The memory is measured by /usr/bin/time, whose own small process is the one that starts
    logsort: a process forked from this one would count this one's memory as its own."""
    peak_file = os.path.join(directory, "peak.txt")
    start = time.perf_counter()
    console = terminal_bench.Console(
        logsort, directory, ["/usr/bin/time", "-f", "%M", "-o", peak_file, logsort])
    while console.read(1.0) > 0:
        console.output = b""  # what the terminal is sent is thrown away
    _, status = os.waitpid(console.pid, 0)
    seconds = time.perf_counter() - start
    os.close(console.master)
    if status != 0:
        sys.exit("figures: logsort failed")
    with open(peak_file) as f:
        return seconds, int(f.read().split()[-1]) * 1024


def timed(command, **kwargs):
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, **kwargs)
    return time.perf_counter() - start


def sort_figures(logsort, directory, source):
    """logsort ÷ sort on the same file, and logsort's peak memory per record."""
    records = sum(1 for _ in open(source, "rb"))
    env = dict(os.environ, LC_ALL="C")
    sort_times, logsort_times, peaks = [], [], []
    target = os.path.join(directory, "NET-LOG.DAT")
    for _ in range(RUNS):
        sort_times.append(timed(["sort", "-t,", "-k1,1", "-s", source, "-o",
                                 os.path.join(directory, "sorted.dat")], env=env))
        shutil.copyfile(source, target)
        seconds, peak = run_logsort(logsort, directory)
        logsort_times.append(seconds)
        peaks.append(peak)
    ratio = statistics.median(logsort_times) / statistics.median(sort_times)
    return ratio, max(peaks) / records


def start_figure(load_timer, directory, source):
    """The console's start-up read of NET-LOG.DAT ÷ wc -l on the same file."""
    shutil.copyfile(source, os.path.join(directory, "NET-LOG.DAT"))
    result = subprocess.run([load_timer], cwd=directory, check=True, capture_output=True,
                            text=True)
    load = float(result.stdout.split()[0])
    count = statistics.median(timed(["wc", "-l", "NET-LOG.DAT"], cwd=directory)
                              for _ in range(RUNS))
    return load / count


def journal_figures(journal_timer, directory):
    """The journal's cost per check-in ÷ a bare write + fdatasync of the same bytes, and the
    resume of a 200-slot net in seconds and ÷ a bare read of its journal."""
    work = os.path.join(directory, "journal")
    os.mkdir(work)
    result = subprocess.run([journal_timer], cwd=work, check=True, capture_output=True,
                            text=True)
    journal, bare, resume, read, lines, size = result.stdout.split()
    return (float(journal) / float(bare), float(resume), float(resume) / float(read),
            int(lines), int(size))


def filesystem_of(path):
    """The type and device of the file system that holds path, as /proc/self/mounts has it."""
    path = os.path.realpath(path)
    best = ("", "unknown", "unknown")
    try:
        with open("/proc/self/mounts") as f:
            for line in f:
                device, mount, kind = line.split()[:3]
                inside = path == mount or path.startswith(mount.rstrip("/") + "/")
                if inside and len(mount) >= len(best[0]):
                    best = (mount, kind, device)
    except OSError:
        pass
    return f"{best[1]} ({best[2]})"


def terminal_figures(tallyrig):
    idle_cpu, _, key_bytes, _ = terminal_bench.measure(tallyrig)
    return key_bytes, idle_cpu * 100 / terminal_bench.IDLE_SECONDS


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    records = int(sys.argv[2]) if len(sys.argv) > 2 else 1000000
    logsort = os.path.join(build, "logsort")
    tallyrig = os.path.join(build, "tallyrig")
    load_timer = os.path.join(build, "bench", "station_load_time")
    journal_timer = os.path.join(build, "bench", "journal_time")
    with tempfile.TemporaryDirectory(prefix="tallyrig-figures.") as directory:
        distinct = os.path.join(directory, "distinct.dat")
        repeated = os.path.join(directory, "repeated.dat")
        subprocess.run([sys.executable, GENERATOR, distinct, str(records), "0"], check=True)
        subprocess.run([sys.executable, GENERATOR, repeated, str(records), "30"], check=True)
        size = os.path.getsize(distinct) / records
        work = os.path.join(directory, "work")
        os.mkdir(work)
        distinct_ratio, distinct_peak = sort_figures(logsort, work, distinct)
        repeated_ratio, repeated_peak = sort_figures(logsort, work, repeated)
        start_ratio = start_figure(load_timer, work, distinct)
        disk = filesystem_of(directory)
        journal = journal_figures(journal_timer, directory)
    key_bytes, idle_cpu = terminal_figures(tallyrig)
    journal_ratio, resume, resume_ratio, lines, journal_bytes = journal

    rows = [
        ("`logsort` ÷ `LC_ALL=C sort -t, -k1,1 -s` on the same file, all calls distinct",
         f"{distinct_ratio:.2f}", "≤ 0.5"),
        ("the same, with 30 % of the calls occurring more than once",
         f"{repeated_ratio:.2f}", "≤ 1.0"),
        (f"`logsort` peak memory per record (the file is {size:.1f} bytes a record)",
         f"{max(distinct_peak, repeated_peak):.1f} bytes", "≤ 48 bytes"),
        ("console start: NET-LOG.DAT read into memory ÷ `wc -l` on the same file",
         f"{start_ratio:.1f}", "≤ 4"),
        ("the journal's cost per check-in (five actions, each flushed) ÷ one `write` + "
         "`fdatasync` of each action's bytes", f"{journal_ratio:.2f}", "≤ 1.5"),
        (f"resume of a 200-slot net ({lines} lines, {journal_bytes / 1024:.0f} KB): its "
         "journal read and replayed",
         f"{resume * 1000:.1f} ms ({resume / 5 * 100:.2f} % of the title's 5 s)", "≪ 5 s"),
        ("the same ÷ a bare `read` of the journal", f"{resume_ratio:.0f}", "—"),
        ("bytes sent to the terminal for one typed call character", f"{key_bytes:.0f}", "≤ 25"),
        ("CPU while the console waits at the main screen", f"{idle_cpu:.3f} %", "≤ 0.05 %"),
    ]
    cpu = "unknown"
    try:
        with open("/proc/cpuinfo") as f:
            cpu = next(line.split(":", 1)[1].strip() for line in f if line.startswith("model name"))
    except (OSError, StopIteration):
        pass
    print(f"{records} records; {os.cpu_count()} processors ({cpu}); medians of {RUNS} runs; "
          f"files on {disk}")
    print()
    print(f"| figure | measured | goal |")
    print(f"|---|---|---|")
    for figure, measured, goal in rows:
        print(f"| {figure} | {measured} | {goal} |")


if __name__ == "__main__":
    main()
