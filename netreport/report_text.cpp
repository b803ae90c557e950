/*
 * Measures and shapes report text by characters while it is stored as UTF-8 bytes. Utf8Of and
 * WithoutControls put the glyphs of the code page table in place of control bytes. Width, Cut,
 * Padded and Wrap count through StartsCharacter, so that no multi-byte character is split.
 * TextLine and CsvRecord finish a line of plain text or of CSV.
 */
#include "netreport/report_text.h"

#include "services/code_page_437.h"

namespace {

bool StartsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

// Where the character after the first n characters starts; the text's size when it is shorter.
size_t AfterCharacters(std::string_view utf8, size_t n) {
    size_t at = 0;
    for (size_t seen = 0; at < utf8.size(); ++at) {
        // Bytes inside a character neither count nor stop the scan. With n = 2, the bytes 61 C3 A9
        // 62 give 3, where the third character starts.
        if (StartsCharacter(utf8[at]) && seen++ == n) break;
    }
    return at;
}

}  // namespace

std::string Utf8Of(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (unsigned char c : cp437) AppendUtf8(out, kCodePage437[c]);
    return out;
}

std::string WithoutControls(std::string_view utf8) {
    std::string out;
    for (unsigned char c : utf8) {
        if (c < 32 || c == 127)
            AppendUtf8(out, kCodePage437[c]);
        else
            out += static_cast<char>(c);
    }
    return out;
}

size_t Width(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += StartsCharacter(c);
    return n;
}

std::string Cut(std::string_view utf8, size_t width) {
    return std::string(utf8.substr(0, AfterCharacters(utf8, width)));
}

std::string Padded(std::string_view utf8, size_t width) {
    const size_t n = Width(utf8);
    // The min keeps the subtraction from wrapping below zero; text already wider comes back uncut.
    return std::string(utf8) + std::string(width - std::min(width, n), ' ');
}

std::vector<std::string> Wrap(std::string_view utf8, size_t width) {
    std::vector<std::string> pieces;
    while (Width(utf8) > width) {
        const size_t end = AfterCharacters(utf8, width);
        // The blank may stand at end itself, just past a full piece, and is dropped. With width 5,
        // "NET CONTROL" gives NET, CONTR and OL. A blank at position 0 would make an empty piece,
        // so the cut is then at the width, which must be at least 1 for the loop to end.
        size_t cut = utf8.rfind(' ', end);
        size_t next = cut + 1;
        if (cut == std::string_view::npos || cut == 0) cut = next = end;
        pieces.emplace_back(utf8.substr(0, cut));
        utf8.remove_prefix(next);
    }
    pieces.emplace_back(utf8);
    return pieces;
}

std::string TextLine(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1)) + "\n";
}

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string record;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) record += ',';
        const std::string& field = fields[i];
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            record += field;
            continue;
        }
        record += '"';
        for (char c : field) {
            if (c == '"') record += '"';
            record += c;
        }
        record += '"';
    }
    return record + "\r\n";
}
