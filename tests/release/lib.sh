#!/usr/bin/env bash
# Helpers for the tests of what an operator installs: the programs' command line, the
# manual pages and the package. Each test script gets the build directory, the version the
# project declares and the three programs:
#
#   bash test_x.sh BUILD_DIR VERSION TALLYRIG LOGSORT NETREPORT
set -euo pipefail

BUILD_DIR=$1
VERSION=$2
TALLYRIG=$3
LOGSORT=$4
NETREPORT=$5
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tallyrig-release.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# expect_equal WHAT ACTUAL EXPECTED
expect_equal() {
    [[ $2 == "$3" ]] || fail "$1: got [$2], expected [$3]"
}
