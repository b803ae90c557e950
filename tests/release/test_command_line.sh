#!/usr/bin/env bash
# --help and --version of the three programs answer on standard output without touching the
# terminal, and a wrong command line is refused in one line with status 2.
# shellcheck source=tests/release/lib.sh
source "$(dirname "$0")/lib.sh"

# run PROGRAM ARGS...: sets out, err and status. No terminal at all: a program that started
# curses would fail here or leave escape sequences in its output.
run() {
    status=0
    (cd "$WORK" && TERM=dumb "$@" </dev/null >"$WORK/out" 2>"$WORK/err") || status=$?
    out=$(cat "$WORK/out")
    err=$(cat "$WORK/err")
}

# expect_refused WHAT PREFIX: the run just made failed with status 2, one line on standard
# error that starts with PREFIX, and nothing on standard output.
expect_refused() {
    expect_equal "$1 status" "$status" 2
    expect_equal "$1 output" "$out" ""
    (($(wc -l <"$WORK/err") == 1)) || fail "$1: not one line: $err"
    [[ $err == "$2"* ]] || fail "$1: $err"
}

for program in "$TALLYRIG" "$LOGSORT" "$NETREPORT"; do
    name=$(basename "$program")
    if [[ $name == netreport ]]; then
        # Its options and its reports take a line each; a journal is its one argument.
        usage="Usage: netreport [OPTION]... [JOURNAL]"
        help_lines=24
        refused=(--bogus -x --utc=yes)
    else
        usage="Usage: $name [--help | --version]"
        help_lines=6
        refused=(--bogus -x NET-LOG.DAT "--help extra")
    fi
    for option in --version -V; do
        run "$program" "$option"
        expect_equal "$name $option status" "$status" 0
        expect_equal "$name $option output" "$out" "$name $VERSION"
        expect_equal "$name $option errors" "$err" ""
    done
    for option in --help -h; do
        run "$program" "$option"
        expect_equal "$name $option status" "$status" 0
        expect_equal "$name $option first line" "$(head -1 "$WORK/out")" "$usage"
        (($(wc -l <"$WORK/out") <= help_lines)) || fail "$name $option: more than $help_lines lines: $out"
        [[ $out != *$'\e'* ]] || fail "$name $option: escape sequences in the output"
        expect_equal "$name $option errors" "$err" ""
    done
    for argument in "${refused[@]}"; do
        # shellcheck disable=SC2086  # "--help extra" is two arguments
        run "$program" $argument
        expect_refused "$name $argument" "$name: unknown argument '"
    done
    # An answer that could not be written is a failure, not a success.
    status=0
    "$program" --version >/dev/full 2>"$WORK/err" || status=$?
    expect_equal "$name --version to a full disk" "$status" 1
    # No program left a file behind in its directory.
    [[ -z $(ls -A "$WORK" | grep -v -x -e out -e err) ]] || fail "$name left files: $(ls -A "$WORK")"
done

# An option of netreport's that lacks its value is refused, not taken as a report without it.
run "$NETREPORT" --net
expect_refused "netreport --net without its value" "netreport: --net "
echo "command line: ok"
