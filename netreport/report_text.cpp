#include "netreport/report_text.h"

#include "services/code_page_437.h"

std::string Utf8Of(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (unsigned char c : cp437) AppendUtf8(out, kCodePage437[c]);
    return out;
}

std::vector<std::string> Wrap(std::string_view text, size_t width) {
    std::vector<std::string> pieces;
    while (text.size() > width) {
        size_t cut = text.rfind(' ', width);
        size_t next = cut + 1;
        if (cut == std::string_view::npos || cut == 0) cut = next = width;
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(next);
    }
    pieces.emplace_back(text);
    return pieces;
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
