#!/usr/bin/env bash
# Helpers for the end-to-end tests: the real programs run in tmux at exactly 80 x 25 and are
# driven with real key sequences. Source this file from a test script, then:
#
#   e2e_start "$TALLYRIG"            start the program in a fresh, empty directory ($E2E_DIR)
#   type_text "QQ1ABC"; send_keys Enter M-m F1 Escape C-q
#   wait_for "ENTER CALL?"           some text anywhere on the screen
#   expect_at 10 24 "ENTER CALL? "   text at row, column (both from 1)
#   expect_colour 10 24 11 1 12      PC foreground and background of 12 cells from there
#   expect_exited                    the program ended and handed back a working terminal
#
# Every expectation is polled until it holds or E2E_TIMEOUT seconds pass, so a test never
# sleeps to let the program catch up; a failure shows the screen as it stood.

set -euo pipefail

export LC_ALL=C.UTF-8  # so that ${line:column:length} counts characters, not bytes
E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_TERM=${E2E_TERM:-xterm-256color}
E2E_NO_COLOR=${E2E_NO_COLOR:-} # NO_COLOR for the program; unset when empty
unset TMUX # the tests' own server, even when they are started from inside tmux

E2E_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/tallyrig-e2e.XXXXXX")
E2E_DIR=$E2E_ROOT/work  # the program's current directory, empty until a test fills it
E2E_META=$E2E_ROOT/meta # the wrapper's own files, out of the program's sight
mkdir -p "$E2E_DIR" "$E2E_META"
E2E_SOCKET=tallyrig-e2e-$$-$RANDOM

e2e_cleanup() {
    tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SOCKET"  # a killed server leaves it behind
    rm -rf "$E2E_ROOT"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM HUP

cat >"$E2E_META/tmux.conf" <<'CONF'
set -g status off
set -g default-size 80x25
set -g remain-on-exit on
set -g history-limit 0
set -s escape-time 0
CONF

# Runs the program, notes how it left the terminal, then offers a shell to prove the
# terminal still works.
cat >"$E2E_META/run.sh" <<'WRAPPER'
meta=$1
shift
stty -g >"$meta/stty.before"
"$@"
status=$?
stty -g >"$meta/stty.after"
echo "$status" >"$meta/exit.status"
printf '\n[exited with status %s]\n' "$status"
PS1='$ ' ENV= exec sh -i
WRAPPER

tmux_() { tmux -u -L "$E2E_SOCKET" -f "$E2E_META/tmux.conf" "$@"; }

e2e_start() {
    [[ -x $1 ]] || fail "no program at '$1'"
    local program
    program=$(realpath "$1")
    shift
    tmux_ new-session -d -s e2e -x 80 -y 25 -c "$E2E_DIR" -- \
        env -u LC_ALL -u NO_COLOR -u TALLYRIG_PRINTER ${E2E_NO_COLOR:+NO_COLOR="$E2E_NO_COLOR"} \
        LANG=C.UTF-8 TERM="$E2E_TERM" \
        sh "$E2E_META/run.sh" "$E2E_META" "$program" "$@"
}

# ---- Keys -------------------------------------------------------------------------------------

# tmux key names: Enter Escape BSpace F1 PPage NPage Left Up M-x (Alt-x) C-q (Ctrl-q) ...
send_keys() { tmux_ send-keys -t e2e "$@"; }
# Literal text, every character as typed.
type_text() { tmux_ send-keys -t e2e -l -- "$1"; }
# Raw bytes, given as hexadecimal pairs ("c3 a9"): what a terminal sends for keys tmux has no name for.
send_bytes() {
    local hex
    for hex in "$@"; do tmux_ send-keys -t e2e -H "$hex"; done
}

resize_window() { tmux_ resize-window -t e2e -x "$1" -y "$2"; }

# ---- The screen -------------------------------------------------------------------------------

screen() { tmux_ capture-pane -p -N -t e2e; }
screen_row() { screen | sed -n "$1p"; }

show_screen() {
    local n=0 line
    echo "---- screen ($(tmux_ display -p -t e2e '#{pane_width} x #{pane_height}')) ----"
    while IFS= read -r line; do
        n=$((n + 1))
        printf '%2d|%s|\n' "$n" "$line"
    done < <(screen)
    echo "-------------------------------"
}

fail() {
    echo "FAIL: $*" >&2
    if tmux_ has-session -t e2e 2>/dev/null; then show_screen >&2; fi
    exit 1
}

# Polls a command until it succeeds; false after E2E_TIMEOUT seconds.
eventually() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# grep reads all of the screen (no -q), so that capture-pane never meets a closed pipe.
screen_has() { screen | grep -F -- "$1" >/dev/null; }
text_at_is() {
    local line
    line=$(screen_row "$1")
    [[ ${line:$(($2 - 1)):${#3}} == "$3" ]]
}

wait_for() { eventually screen_has "$1" || fail "'$1' never appeared"; }
screen_lacks() { ! screen_has "$1"; }
expect_gone() { eventually screen_lacks "$1" || fail "'$1' is still on the screen"; }
expect_at() {
    eventually text_at_is "$1" "$2" "$3" || {
        local line
        line=$(screen_row "$1")
        fail "row $1 column $2: expected '$3', found '${line:$(($2 - 1)):${#3}}'"
    }
}
row_is() { [[ "$(screen_row "$1" | sed 's/ *$//')" == "$2" ]]; }
# A whole row, trailing blanks ignored.
expect_row() { eventually row_is "$1" "$2" || fail "row $1: expected '$2'"; }

# ---- Colours ------------------------------------------------------------------------------------

# Reads `capture-pane -e` output: text with SGR sequences, the state running on from line to line.
read -r -d '' E2E_COLOUR_READER <<'PY' || true
import re, sys

row, column, length = (int(a) for a in sys.argv[1:4])
# tmux numbers colours as curses does (red before blue); PC colours count blue first.
PC = [0, 4, 2, 6, 1, 5, 3, 7]
fg = bg = None
bold = blink = reverse = False

def apply(params):
    global fg, bg, bold, blink, reverse
    codes = [int(p) if p else 0 for p in params.replace(":", ";").split(";")]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0: fg = bg = None; bold = blink = reverse = False
        elif c == 1: bold = True
        elif c == 22: bold = False
        elif c in (5, 6): blink = True
        elif c == 25: blink = False
        elif c == 7: reverse = True
        elif c == 27: reverse = False
        elif 30 <= c <= 37: fg = c - 30
        elif 90 <= c <= 97: fg = c - 90 + 8
        elif c == 39: fg = None
        elif 40 <= c <= 47: bg = c - 40
        elif 100 <= c <= 107: bg = c - 100 + 8
        elif c == 49: bg = None
        elif c in (38, 48) and i + 1 < len(codes):
            if codes[i + 1] == 5 and i + 2 < len(codes):
                value = codes[i + 2]; i += 2
            else:
                value = "rgb" + ",".join(map(str, codes[i + 2:i + 5])); i += 4
            if c == 38: fg = value
            else: bg = value
        i += 1

def pc(colour):
    if colour is None: return "default"
    if isinstance(colour, str) or colour > 15: return str(colour)
    return PC[colour & 7] + (colour & 8)

def cell():
    f, b = (bg, fg) if reverse else (fg, bg)
    f, b = pc(f), pc(b)
    if isinstance(f, int):
        if bold and f < 8: f += 8
        if blink: f += 16
    return f"{f} {b}"

sgr = re.compile(r"\x1b\[([0-9;:]*)m")
for r, line in enumerate(sys.stdin.read().split("\n"), 1):
    c, i = 0, 0
    while i < len(line):
        m = sgr.match(line, i)
        if m:
            apply(m.group(1)); i = m.end(); continue
        c += 1
        if r == row and column <= c < column + length: print(cell())
        i += 1
PY

# Prints "FG BG" in PC colour numbers for LENGTH cells from ROW, COLUMN, one line a cell:
# the foreground + 16 when blinking, bold dark text as its bright form (as an eight-colour
# terminal shows it), "default" for the terminal's own colours. Check text, not blanks:
# blanks that curses clears with an erase keep their background but no foreground.
cell_colours() {
    tmux_ capture-pane -p -e -N -t e2e | python3 -c "$E2E_COLOUR_READER" "$1" "$2" "${3:-1}"
}

colours_are() { [[ $(cell_colours "$1" "$2" "$3" | grep -cx -- "$4 $5") == "$3" ]]; }

expect_colour() {
    local row=$1 column=$2 fg=$3 bg=$4 length=${5:-1}
    eventually colours_are "$row" "$column" "$length" "$fg" "$bg" || {
        local found
        found=$(cell_colours "$row" "$column" "$length" | sort | uniq -c |
            awk '{ printf "%s x %s on %s; ", $1, $2, $3 }')
        fail "row $row column $column ($length cells): expected colours $fg on $bg, found $found"
    }
}

# ---- The end ------------------------------------------------------------------------------------

# The program has ended with STATUS (default 0), the terminal settings are as before it
# started, the screen is back from the program's own, the cursor shows, and a shell
# command typed afterwards echoes and runs.
expect_exited() {
    local want=${1:-0}
    eventually test -s "$E2E_META/exit.status" || fail "the program did not end"
    local status
    status=$(cat "$E2E_META/exit.status")
    [[ $status == "$want" ]] || fail "the program ended with status $status, expected $want"
    cmp -s "$E2E_META/stty.before" "$E2E_META/stty.after" ||
        fail "terminal settings not restored: $(cat "$E2E_META/stty.before") became $(cat "$E2E_META/stty.after")"
    local flags
    flags=$(tmux_ display -p -t e2e '#{alternate_on} #{cursor_flag} #{keypad_cursor_flag}')
    [[ $flags == "0 1 0" ]] ||
        fail "terminal modes not restored (alternate screen, cursor shown, keypad mode): $flags"
    # shellcheck disable=SC2016 # the shell in the pane works the sum out, not this one
    type_text 'echo usable-$((40 + 2))'
    send_keys Enter
    wait_for "usable-42"
}

# ---- tallyrig ---------------------------------------------------------------------------------

# Starts tallyrig and brings it to its main screen. On a first start the title screen waits
# its five seconds and the configuration questions follow: they are answered colour, no
# clock, no log sheet, no sorting, and confirmed.
console_screen() {
    screen_has "ENTER CALL?" && { E2E_CONSOLE_SCREEN=main; return 0; }
    screen_has "(C/E/B)?" && { E2E_CONSOLE_SCREEN=questions; return 0; }
    return 1
}

start_console() {
    e2e_start "$1"
    E2E_TIMEOUT=$((E2E_TIMEOUT + 10)) eventually console_screen ||
        fail "neither the main screen nor the configuration questions appeared"
    if [[ $E2E_CONSOLE_SCREEN == questions ]]; then
        type_text C
        wait_for "clock on screen (Y/N)?"
        type_text N
        answer_no_log_sheet_no_sort
    fi
}

# From the log sheet question on: no log sheet, no sorting, confirmed; the main screen follows.
answer_no_log_sheet_no_sort() {
    wait_for "print a log sheet (Y/N)?"
    type_text N
    wait_for "before quiting (Y/N)?"
    type_text N
    wait_for "IS THE ABOVE CORRECT? (Y/N)"
    type_text Y
    wait_for "ENTER CALL?"
}

# expect_refused DIRECTORY PROGRAM...: each program, started in DIRECTORY while a console
# holds its NET-LOG.DAT, is refused before it takes the terminal, with status 1 and a
# message naming the file, and the file stays as $E2E_META/old holds it.
expect_refused() {
    local directory=$1 program name status message
    shift
    for program in "$@"; do
        name=$(basename "$program")
        status=0
        (cd "$directory" && "$program" </dev/null >"$E2E_META/out" 2>"$E2E_META/err") || status=$?
        [[ $status == 1 ]] || fail "$name ended with status $status, expected 1"
        message="$name: $directory/NET-LOG.DAT is in use by another tallyrig or logsort;"
        grep -qF -- "$message" "$E2E_META/err" || fail "$name said: $(cat "$E2E_META/err")"
        [[ ! -s $E2E_META/out ]] || fail "$name wrote to the terminal: $(od -c "$E2E_META/out")"
        cmp -s "$directory/NET-LOG.DAT" "$E2E_META/old" || fail "$name changed NET-LOG.DAT"
    done
}

# Checks in a station not in NET-LOG.DAT, with its name and QTH and no traffic, from the
# main screen back to it.
check_in_new_station() {
    type_text "$1"
    send_keys Enter
    send_keys Enter
    wait_for "HIT [ENTER] IF THE ABOVE CALL SIGN IS CORRECT."
    send_keys Enter
    wait_for "WHAT IS THE NAME?"
    type_text "$2"
    send_keys Enter
    wait_for "WHAT IS THE QTH?"
    type_text "$3"
    send_keys Enter
    wait_for "WHAT IS THE TRAFFIC?"
    send_keys Enter
    expect_row 10 "                       ENTER CALL? _"
}
