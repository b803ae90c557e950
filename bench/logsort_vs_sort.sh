#!/usr/bin/env bash
# logsort as a whole process against `LC_ALL=C sort -t, -k1,1 -s` on the same generated
# station file of a million lines with distinct calls, both writing the sorted file. logsort
# runs in a pseudo-terminal of 80 x 25 made by `script`, so it draws its screens as it would
# for an operator; what the terminal is sent goes to /dev/null. Best of five runs each.
#
#   bench/logsort_vs_sort.sh [path/to/tallyrig] [path/to/logsort] [lines]
#
# (bench/run passes both programs; only logsort is used.)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
logsort="$(realpath "${2:-$here/../build/logsort}")"
lines="${3:-1000000}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

python3 - "$logsort" "$lines" <<'PY'
import os, random, shutil, subprocess, sys, time

logsort, count = sys.argv[1], int(sys.argv[2])
runs = 5

random.seed(7)
letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
names = ["ANNA", "BOB", "CARL", "DORIS", "EDWARD", "FRANZ", "GRETA", "HANS"]
towns = ["NORTHTOWN", "SOUTHVILLE", "EASTBURY", "WESTON", "MIDDLEFORD ON SEA"]
calls, out = set(), []
while len(out) < count:
    call = (random.choice(letters) + random.choice(["", random.choice(letters)]) +
            str(random.randrange(10)) +
            "".join(random.choice(letters) for _ in range(random.randint(1, 3))))
    if call not in calls:
        calls.add(call)
        out.append(f"{call},{random.choice(names)},{random.choice(towns)}\r\n")
with open("unsorted.dat", "w", newline="") as f:
    f.write("".join(out))

def timed(command, env):
    start = time.perf_counter()
    subprocess.run(command, env=env, check=True, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL)
    return time.perf_counter() - start

sort_env = dict(os.environ, LC_ALL="C")
terminal_env = dict(os.environ, TERM="xterm-256color")
in_terminal = ["script", "-qec", f"stty rows 25 cols 80; exec '{logsort}'", "/dev/null"]
sort_times, logsort_times = [], []
for _ in range(runs):
    sort_times.append(timed(["sort", "-t,", "-k1,1", "-s", "unsorted.dat", "-o", "sorted.dat"],
                            sort_env))
    shutil.copyfile("unsorted.dat", "NET-LOG.DAT")
    os.sync()
    logsort_times.append(timed(in_terminal, terminal_env))
    with open("NET-LOG.DAT", "rb") as a, open("sorted.dat", "rb") as b:
        if a.read() != b.read():
            sys.exit("logsort and sort disagree")

best_sort, best_logsort = min(sort_times), min(logsort_times)
print(f"lines            {count} (the same bytes out of both)")
print(f"sort             {best_sort:.3f} s")
print(f"logsort          {best_logsort:.3f} s")
print(f"logsort / sort   {best_logsort / best_sort:.2f}")
PY
