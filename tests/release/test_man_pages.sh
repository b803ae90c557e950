#!/usr/bin/env bash
# The manual pages format without a single warning and have the sections an operator looks
# for, with every command key of the console described.
# shellcheck source=tests/release/lib.sh
source "$(dirname "$0")/lib.sh"

for page in tallyrig logsort; do
    file=$BUILD_DIR/man/$page.1
    [[ -f $file ]] || fail "no manual page $file"
    warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z "$file" 2>&1)
    expect_equal "warnings of $page.1" "$warnings" ""
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>&1 | col -b)
    for section in NAME SYNOPSIS DESCRIPTION KEYS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES; do
        grep -q -x "$section" <<<"$text" || fail "$page.1 has no section $section"
    done
    grep -q "tallyrig $VERSION" <<<"$text" || fail "$page.1 does not carry version $VERSION"
done

text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$BUILD_DIR/man/tallyrig.1" 2>&1 | col -b)
keys=$(sed -n '/^KEYS$/,/^FILES$/p' <<<"$text")
for key in F1 F2 Alt-L Alt-T Alt-F Alt-C Alt-D Alt-E Alt-X Alt-V Alt-N Alt-S Alt-P Alt-M \
    Alt-Q Alt-W Ctrl-Q Enter Backspace; do
    grep -q -E "^ +([A-Za-z0-9-]+, or )?$key( |,|$)" <<<"$keys" || fail "tallyrig.1 does not describe $key under KEYS"
done
for variable in TALLYRIG_PRINTER NO_COLOR TERM; do
    sed -n '/^ENVIRONMENT$/,/^EXIT STATUS$/p' <<<"$text" | grep -q -E "^ +$variable( |$)" ||
        fail "tallyrig.1 does not describe $variable under ENVIRONMENT"
done
echo "manual pages: ok"
