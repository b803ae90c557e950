#!/usr/bin/env python3
"""Reads a communications log in CSV with Python's csv module, as a spreadsheet would, and
checks that it is RFC 4180 to the byte: written again by the csv module it is the same bytes.
Then prints the rows as JSON, one per line, for the test to compare."""
import csv
import io
import json
import sys

data = open(sys.argv[1], "rb").read()
text = data.decode("utf-8")
rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
again = io.StringIO(newline="")
csv.writer(again, lineterminator="\r\n").writerows(rows)
if again.getvalue() != text:
    sys.exit("not RFC 4180 as the csv module writes it")
for row in rows:
    print(json.dumps(row, ensure_ascii=False))
