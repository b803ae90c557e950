#!/usr/bin/env bash
# The communications log as CSV, read back by Python's csv module from a net the console ran:
# a header, one row of five fields per line of the log, the message whole however long, and
# the fields with commas, quotes and letters beyond ASCII as they were.
# test_csv_reader.sh NETREPORT FIXTURE_NETS, the directory whose NETS/ the console filled.
set -euo pipefail
netreport=$1
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$2/NETS" "$work"
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$netreport" --csv --operator "QQ0NCS NORA" -o net.csv
rows=$(python3 "$here/read_csv.py" net.csv)
[[ $(wc -l <<<"$rows") == 52 ]] || fail "$(wc -l <<<"$rows") rows, not the header and 51 lines"
[[ $(grep -c -v '^\["[^"]*", "[^"]*", "[^"]*", "[^"]*", "[^"]*"\]$' <<<"$rows") == 0 ]] ||
    fail "a row without five fields"
for row in \
    '["DATE", "TIME", "FROM", "TO", "MESSAGE"]' \
    '["12-20-2026", "19:33", "QQ5MNO", "QQ3GHI", "CONTACT ARRANGED, TRAFFIC PASSED: 3GHI"]' \
    '["12-20-2026", "19:39", "QQ8VWX", "QQ0NCS", "TRAFFIC: PRIORITY RADIOGRAM NUMBER 105 FOR THE RED CROSS"]' \
    '["12-20-2026", "19:45", "QQ2JOS", "QQ0NCS", "CHECKED IN: JOSÉ, SAN JOSÉ"]' \
    '["12-20-2026", "19:46", "QQ9XXY", "QQ0NCS", "CALL CORRECTED FROM QQ9XXX"]' \
    '["12-20-2026", "20:00", "QQ5MNO", "QQ0NCS", "CHECKED IN AGAIN: CARL, LAKESIDE"]'; do
    grep -q -x -F "$row" <<<"$rows" || fail "no row $row"
done
# The first net's log, named, with the times in UTC as the zone of the day gives them.
TZ=EST5EDT "$netreport" --csv --utc NETS/2026-12-06-1930.JNL -o first.csv
python3 "$here/read_csv.py" first.csv | sed -n 2p |
    grep -q -x -F '["12-07-2026", "00:30", "QQ1ABC", "NCS", "CHECKED IN: ANNA, NORTHTOWN"]' ||
    fail "the first net in UTC: $(python3 "$here/read_csv.py" first.csv | sed -n 2p)"
echo "csv reader: ok"
