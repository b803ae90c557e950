/*
 * Writes journal entries as tab-separated lines that each carry a checksum, and reads such bytes
 * back, deciding how much of them can be used. An event goes out through LineOf and EncodeLine; it
 * comes back through ReadJournal, which checks form and checksum, and then EntryOf, which gives
 * the fields their meaning. ReadJournal hands over lines in whole actions, so an action cut short
 * is not half replayed. The last functions judge a journal by position: the format version first,
 * the net's opening second, its end last.
 */
#include "journal/journal_format.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        // Eight shifts work out one byte's share of the CRC in advance. For n = 128 seven shifts
        // bring the bit down to 1, and the eighth gives 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// The common CRC-32, as zip uses it: it starts from ones and is inverted at the end. "123456789"
// gives cbf43926.
uint32_t Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string CheckOf(std::string_view body) {
    char text[9];
    // Padding to eight lower-case digits matters: DecodeLine counts on the width and compares the
    // check as text.
    std::snprintf(text, sizeof text, "%08x", Crc32(body));
    return text;
}

// After escaping, a raw tab or line break can only be a separator, so a reader may split first and
// unescape afterwards. Bytes from 128 up pass unchanged.
void AppendEscaped(std::string& out, std::string_view field) {
    for (unsigned char c : field) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        default:
            if (c < 32 || c == 127) {
                char hex[5];
                // Four characters and the closing NUL fill the buffer: byte 7 becomes \x07.
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> Unescaped(std::string_view field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        if (++i == field.size()) return std::nullopt;
        switch (field[i]) {
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        case 'x': {
            // Here i stands on the x, so both digits must lie within the field. The step of 2
            // below leaves i on the second digit, and the loop moves past it.
            if (i + 2 >= field.size()) return std::nullopt;
            int high = HexDigit(field[i + 1]), low = HexDigit(field[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        // An unknown escape makes the whole line invalid instead of being kept as text.
        default: return std::nullopt;
        }
    }
    return out;
}

struct Decoded {
    JournalLine line;
    bool lastOfAction;
};

bool IsKind(std::string_view kind) {
    if (kind.empty()) return false;
    for (char c : kind)
        if (!((c >= 'A' && c <= 'Z') || c == '-')) return false;
    return true;
}

// One line without its line end; nothing when its check or its form is wrong.
std::optional<Decoded> DecodeLine(std::string_view text) {
    size_t tab = text.rfind('\t');
    // The line's tail has a fixed size: the tab, the mark and eight check digits make 10.
    if (tab == std::string_view::npos || text.size() - tab != 10) return std::nullopt;
    const char mark = text[tab + 1];
    if (mark != '=' && mark != '+') return std::nullopt;
    std::string_view body = text.substr(0, tab);
    // The check is taken over the still escaped body, without the last tab and the mark, just as
    // EncodeLine computes it.
    if (text.substr(tab + 2) != CheckOf(body)) return std::nullopt;

    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        // Two tabs in a row give an empty field, which keeps its place so that later fields do not
        // shift.
        size_t end = body.find('\t', start);
        std::optional<std::string> part =
            Unescaped(body.substr(start, end == std::string_view::npos ? end : end - start));
        if (!part) return std::nullopt;
        parts.push_back(std::move(*part));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Kind, date and time are the least a line holds. An unknown but well-formed kind passes here;
    // EventOf refuses it later with a reason.
    if (parts.size() < 3 || !IsKind(parts[0])) return std::nullopt;
    Decoded decoded{{parts[0], parts[1], parts[2], {}}, mark == '='};
    decoded.line.fields.assign(parts.begin() + 3, parts.end());
    return decoded;
}

// Gives 0 for a line that is no readable JOURNAL line, which ReadJournal takes to mean that the
// file is no journal.
int VersionOf(const JournalLine& first) {
    std::string why;
    const std::optional<JournalEvent> event = EventOf(first.kind, first.fields, why);
    const auto* opened = event ? std::get_if<JournalOpened>(&*event) : nullptr;
    return opened ? opened->version : 0;
}

constexpr std::string_view kDateForm = "dd-dd-dddd", kTimeForm = "dd:dd:dd", kOffsetForm = "sdd:dd";

// The moment of a line of that version, when its date and time are of the version's form.
std::optional<Moment> LineMoment(const JournalLine& line, int version) {
    const std::string_view time = line.time;
    // With an offset the time has 14 characters, as in "21:05:09+01:00"; in earlier versions it
    // has 8, and the moment's offset stays empty.
    const size_t offsetSize = version >= kFirstVersionWithOffsets ? kOffsetForm.size() : 0;
    if (!HasForm(line.date, kDateForm) || time.size() != kTimeForm.size() + offsetSize ||
        !HasForm(time.substr(0, kTimeForm.size()), kTimeForm) ||
        (offsetSize > 0 && !HasForm(time.substr(kTimeForm.size()), kOffsetForm)))
        return std::nullopt;
    return Moment{line.date, std::string(time.substr(0, kTimeForm.size())),
                  std::string(time.substr(kTimeForm.size()))};
}

}  // namespace

std::string EncodeLine(const JournalLine& line, bool lastOfAction) {
    std::string body;
    AppendEscaped(body, line.kind);
    auto append = [&body](const std::string& field) {
        body += '\t';
        AppendEscaped(body, field);
    };
    append(line.date);
    append(line.time);
    for (const std::string& field : line.fields) append(field);
    // The mark "=" closes an action and "+" says that more of it follows.
    return body + '\t' + (lastOfAction ? '=' : '+') + CheckOf(body) + '\n';
}

JournalRead ReadJournal(std::string_view bytes) {
    JournalRead read;
    // The lines of an action not yet complete, and where each ends.
    std::vector<JournalLine> action;
    // Runs parallel to action: each entry is the offset just past that line's break.
    std::vector<size_t> actionEnds;
    size_t at = 0;
    bool first = true;
    while (at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        const bool complete = end != std::string_view::npos;
        std::optional<Decoded> decoded;
        // A last line without its line break is not decoded, even if its text is otherwise
        // complete.
        if (complete) decoded = DecodeLine(bytes.substr(at, end - at));
        const size_t next = complete ? end + 1 : bytes.size();

        if (first) {
            // Only the first line tells a journal from any other file.
            first = false;
            int version = decoded ? VersionOf(decoded->line) : 0;
            if (version == 0) {
                read.status = JournalRead::Status::notJournal;
                return read;
            }
            read.version = version;
            if (version > kJournalVersion) {
                read.status = JournalRead::Status::newer;
                return read;
            }
            // The status stays whole when the reading stops at a torn tail or an unfinished
            // action; those lines are just left out.
            read.status = JournalRead::Status::whole;
        }

        if (!decoded) {
            // Anything after the bad line but blanks or NULs (what a crash leaves past the
            // end of a file) makes it damaged rather than torn.
            bool onlyTheTail = bytes.find_first_not_of(std::string_view("\0 \n", 3), next) ==
                               std::string_view::npos;
            if (!onlyTheTail) {
                read.status = JournalRead::Status::damaged;
                // Lines count from 1, with those of the open action included: 5 taken and 2
                // waiting make the bad line number 8.
                read.damagedLine = static_cast<int>(read.lines.size() + action.size()) + 1;
                for (size_t p = at; p < bytes.size();) {
                    size_t e = bytes.find('\n', p);
                    ++read.unusedLines;
                    p = e == std::string_view::npos ? bytes.size() : e + 1;
                }
                read.unusedLines += static_cast<int>(action.size());
            }
            return read;
        }
        action.push_back(std::move(decoded->line));
        actionEnds.push_back(next);
        if (decoded->lastOfAction) {
            for (JournalLine& line : action) read.lines.push_back(std::move(line));
            // Lines and ends grow together, so an index fits both, and the last end marks where
            // the last complete action stops.
            read.lineEnds.insert(read.lineEnds.end(), actionEnds.begin(), actionEnds.end());
            action.clear();
            actionEnds.clear();
        }
        at = next;
    }
    return read;
}

std::string JournalNameNumber(int n) {
    return n == 1 ? kJournalName : "NET" + std::to_string(n) + ".JNL";
}

// Tests the shape alone: d stands for a digit, s for a sign, and any other character for itself.
bool HasForm(std::string_view text, std::string_view form) {
    if (text.size() != form.size()) return false;
    for (size_t i = 0; i < form.size(); ++i) {
        const char c = text[i];
        const bool fits = form[i] == 'd'   ? c >= '0' && c <= '9'
                          : form[i] == 's' ? c == '+' || c == '-'
                                           : c == form[i];
        if (!fits) return false;
    }
    return true;
}

JournalLine LineOf(const JournalEvent& event, const Moment& at) {
    // The offset follows the time with nothing between them; LineMoment separates them again after
    // eight characters.
    return {KindOf(event), at.date, at.time + at.utcOffset, FieldsOf(event)};
}

std::optional<JournalEntry> EntryOf(const JournalLine& line, int version, std::string& why) {
    std::optional<JournalEvent> event = EventOf(line.kind, line.fields, why);
    if (!event) return std::nullopt;
    const std::optional<Moment> at = LineMoment(line, version);
    if (!at) {
        why = "ITS DATE OR TIME IS NONE";
        return std::nullopt;
    }
    return JournalEntry{*at, std::move(*event)};
}

bool NetHasEnded(const JournalRead& journal) {
    if (journal.lines.empty()) return false;
    std::string why;
    // A last line that cannot be understood counts as a net not ended.
    const std::optional<JournalEntry> last = EntryOf(journal.lines.back(), journal.version, why);
    return last && std::holds_alternative<NetEnded>(last->event);
}

std::optional<Moment> NetOpening(const JournalRead& journal) {
    if (journal.lines.size() < 2) return std::nullopt;
    std::string why;
    const std::optional<JournalEntry> net = EntryOf(journal.lines[1], journal.version, why);
    if (!net || !std::holds_alternative<NetOpened>(net->event)) return std::nullopt;
    return net->at;
}

bool NothingWasDone(const JournalRead& journal) {
    // NetOpening also makes sure of the two opening lines that the loop skips.
    if (journal.status != JournalRead::Status::whole || !NetOpening(journal)) return false;
    for (size_t i = 2; i < journal.lines.size(); ++i) {
        std::string why;
        const std::optional<JournalEntry> entry = EntryOf(journal.lines[i], journal.version, why);
        // A line that cannot be understood counts as something done, so a journal is called empty
        // only when each line after the opening is known to be no operator action.
        if (!entry || IsOperatorAction(entry->event)) return false;
    }
    return true;
}
