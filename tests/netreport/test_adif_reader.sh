#!/usr/bin/env bash
# netreport's ADIF log as an ADIF parser of others' making reads it:
#
#   test_adif_reader.sh NETREPORT NODE_DIR JOURNAL EXPECTED
#
# netreport makes the log of JOURNAL in the time zone EST5, with the operator, band, frequency
# and mode below; adif-parser-ts, which tools/install-npm-deps installs in NODE_DIR, reads it
# back, and what it read, as read_adif.mjs prints it, must be the JSON of EXPECTED exactly,
# where @VERSION@ stands for netreport's version and @CREATED@ for the time the log was made.
set -euo pipefail
export LC_ALL=C.UTF-8
NETREPORT=$1
NODE_DIR=$2
JOURNAL=$3
EXPECTED=$4
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[[ -f $NODE_DIR/node_modules/adif-parser-ts/package.json ]] ||
    fail "adif-parser-ts is not installed in $NODE_DIR: run tools/install-npm-deps"

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyrig-adif.XXXXXX")
trap 'rm -rf "$work"' EXIT

TZ=EST5 "$NETREPORT" --adif --operator "QQ0NCS JOHN" --band 2M --freq 146.520 --mode fm \
    -o "$work/net.adi" "$JOURNAL" || fail "netreport --adif $JOURNAL failed"
node "$here/read_adif.mjs" "$work/net.adi" "$NODE_DIR" >"$work/read.json" ||
    fail "adif-parser-ts could not read the log: $(cat -v "$work/net.adi")"

version=$("$NETREPORT" --version)
version=${version#netreport }
sed "s/@VERSION@/$version/" "$EXPECTED" >"$work/expected.json"
# The time the log was made is the clock's; only its form is known.
sed -E -i 's/("created_timestamp": )"[0-9]{8} [0-9]{6}"/\1"@CREATED@"/' "$work/read.json"
diff -u "$work/expected.json" "$work/read.json" ||
    fail "the log read back is not what netreport meant; the log: $(cat -v "$work/net.adi")"
