#!/usr/bin/env bash
# --help and --version of both programs answer on standard output without touching the
# terminal, and anything else is refused in one line with status 2.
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

for program in "$TALLYRIG" "$LOGSORT"; do
    name=$(basename "$program")
    for option in --version -V; do
        run "$program" "$option"
        expect_equal "$name $option status" "$status" 0
        expect_equal "$name $option output" "$out" "$name $VERSION"
        expect_equal "$name $option errors" "$err" ""
    done
    for option in --help -h; do
        run "$program" "$option"
        expect_equal "$name $option status" "$status" 0
        expect_equal "$name $option first line" "$(head -1 "$WORK/out")" \
            "Usage: $name [--help | --version]"
        (($(wc -l <"$WORK/out") <= 6)) || fail "$name $option: more than a few lines: $out"
        [[ $out != *$'\e'* ]] || fail "$name $option: escape sequences in the output"
        expect_equal "$name $option errors" "$err" ""
    done
    for argument in --bogus -x NET-LOG.DAT "--help extra"; do
        # shellcheck disable=SC2086  # "--help extra" is two arguments
        run "$program" $argument
        expect_equal "$name $argument status" "$status" 2
        expect_equal "$name $argument output" "$out" ""
        (($(wc -l <"$WORK/err") == 1)) || fail "$name $argument: not one line: $err"
        [[ $err == "$name: unknown argument '"* ]] || fail "$name $argument: $err"
    done
    # An answer that could not be written is a failure, not a success.
    status=0
    "$program" --version >/dev/full 2>"$WORK/err" || status=$?
    expect_equal "$name --version to a full disk" "$status" 1
    # Neither program left a file behind in its directory.
    [[ -z $(ls -A "$WORK" | grep -v -x -e out -e err) ]] || fail "$name left files: $(ls -A "$WORK")"
done
echo "command line: ok"
