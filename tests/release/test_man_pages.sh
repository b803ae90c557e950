#!/usr/bin/env bash
# The manual pages format without a single warning, fit 80 columns and have the sections an
# operator looks for, with every command key of the console and every option of netreport
# described, and each page points to the other two.
# shellcheck source=tests/release/lib.sh
source "$(dirname "$0")/lib.sh"

# rendered PAGE: the page as man shows it in 80 columns, in plain text.
rendered() {
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$BUILD_DIR/man/$1.1" 2>&1 | col -b | expand
}

# section TEXT FROM TO: the lines of a rendered page from the heading FROM to the heading TO.
section() {
    sed -n "/^$2\$/,/^$3\$/p" <<<"$1"
}

for page in tallyrig logsort netreport; do
    file=$BUILD_DIR/man/$page.1
    [[ -f $file ]] || fail "no manual page $file"
    warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z "$file" 2>&1)
    expect_equal "warnings of $page.1" "$warnings" ""
    text=$(rendered "$page")
    sections=(NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES "SEE ALSO")
    if [[ $page == netreport ]]; then
        sections+=(REPORTS PRINTING)
    else
        sections+=(KEYS)
    fi
    for heading in "${sections[@]}"; do
        grep -q -x "$heading" <<<"$text" || fail "$page.1 has no section $heading"
    done
    grep -q "tallyrig $VERSION" <<<"$text" || fail "$page.1 does not carry version $VERSION"
    wide=$(LC_ALL=C.UTF-8 grep -E '^.{81,}' <<<"$text" || true)
    expect_equal "lines of $page.1 wider than 80 columns" "$wide" ""
    for other in tallyrig logsort netreport; do
        [[ $other == "$page" ]] || grep -A3 -x "SEE ALSO" <<<"$text" | grep -q "$other(1)" ||
            fail "$page.1 does not name $other(1) under SEE ALSO"
    done
done

text=$(rendered tallyrig)
keys=$(section "$text" KEYS FILES)
for key in F1 F2 Alt-L Alt-T Alt-F Alt-C Alt-D Alt-E Alt-X Alt-V Alt-N Alt-S Alt-P Alt-M \
    Alt-Q Alt-W Ctrl-Q Enter Backspace; do
    grep -q -E "^ +([A-Za-z0-9-]+, or )?$key( |,|$)" <<<"$keys" || fail "tallyrig.1 does not describe $key under KEYS"
done
for variable in TALLYRIG_PRINTER NO_COLOR TERM; do
    section "$text" ENVIRONMENT "EXIT STATUS" | grep -q -E "^ +$variable( |$)" ||
        fail "tallyrig.1 does not describe $variable under ENVIRONMENT"
done

# Every option netreport's --help names has its own entry under OPTIONS.
text=$(rendered netreport)
options=$(section "$text" OPTIONS PRINTING)
for option in $("$NETREPORT" --help | grep -o -E -- '(^|[ ,[])--?[a-z][a-z-]*' | tr -d ' ,[' | sort -u); do
    grep -q -E -- "^ {7}([^ ].*, )?$option( |,|$)" <<<"$options" ||
        fail "netreport.1 does not describe $option under OPTIONS"
done
section "$text" ENVIRONMENT "EXIT STATUS" | grep -q -E "^ +TZ( |$)" ||
    fail "netreport.1 does not describe TZ under ENVIRONMENT"
echo "manual pages: ok"
