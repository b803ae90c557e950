#!/usr/bin/env python3
"""Writes a NET-LOG.DAT of realistic station records for the benchmarks: calls shaped like
real ones (one or two letters, a digit, one to three letters, now and then "/M" or "/P"),
the operators' first names and their towns, CR LF, about 23 bytes a record, in random order.

  make_station_file.py PATH RECORDS [REPEATED_PERCENT] [SEED]

REPEATED_PERCENT of the records share their call with at least one other record (the same
station entered again with another name or town); the other calls occur once.
"""

import random
import sys

NAMES = ["ANNA", "BOB", "CARL", "DORIS", "ED", "FRANZ", "GRETA", "HANS", "IDA", "JIM",
         "KARIN", "LEO", "MARY", "NILS", "OTTO", "PAUL", "ROSE", "SAM", "TOM", "VERA",
         "WALTER", "JOHNNY", "LISA", "MICHAEL", "JOSEPH", "SUSAN", "ALBERT", "WILLIAM", "DANIEL",
         "KENNETH", "MARGARET", "RICHARD", "ELIZABETH", "CHRISTINE", "FREDERICK"]
TOWNS = ["NORTHTOWN", "SOUTHVILLE", "EASTBURY", "WESTON", "MIDDLEFORD", "LAKESIDE", "RIVERTON",
         "OAKDALE", "HILLCREST", "PINEBURG", "ASHFORD", "BROOKSIDE", "ELMWOOD", "FAIRVIEW",
         "GLENDALE", "KINGSTON", "MILTON KEYNES", "NEWPORT", "SALEM", "TROY", "YORK", "DOVER",
         "BATH", "LITTLEHAMPTON", "RYE", "HOLT", "WELLS", "ORTON", "MARLOW", "CLAYTON",
         "BISHOPS STORTFORD", "FORT WILLIAM", "LONG EATON", "SPRINGFIELD", "CEDAR RAPIDS"]
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def make_call(rng):
    call = rng.choice(LETTERS)
    if rng.random() < 0.6:
        call += rng.choice(LETTERS)
    call += rng.choice("0123456789")
    call += "".join(rng.choice(LETTERS) for _ in range(rng.choice((1, 2, 2, 3, 3, 3))))
    if rng.random() < 0.02:
        call += rng.choice(("/M", "/P"))
    return call


def main():
    path, count = sys.argv[1], int(sys.argv[2])
    repeated = float(sys.argv[3]) if len(sys.argv) > 3 else 0.0
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 7)
    shared = int(count * repeated / 100)
    single = count - shared
    seen = set()

    def new_call():
        while True:
            call = make_call(rng)
            if call not in seen:
                seen.add(call)
                return call

    calls = [new_call() for _ in range(single)]
    # Shared calls come in groups of two to four records.
    while shared > 0:
        group = min(shared, rng.choice((2, 2, 2, 3, 4)))
        if shared - group == 1:
            group += 1
        call = new_call()
        calls.extend([call] * group)
        shared -= group
    rng.shuffle(calls)
    with open(path, "wb") as f:
        f.write("".join(f"{c},{rng.choice(NAMES)},{rng.choice(TOWNS)}\r\n"
                        for c in calls).encode("ascii"))


if __name__ == "__main__":
    main()
