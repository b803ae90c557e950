/*
 * Turns a journal event into its kind's name and a list of text fields, and such a name and list
 * back into an event. Both directions run the event's own Fields function, with FieldWriter to
 * collect text or FieldReader to fill members, so the two cannot disagree on order. Decoding first
 * finds the kind in a map built from the alternatives of JournalEvent, so a new alternative needs
 * no entry here.
 */
#include "journal/journal_events.h"

#include <concepts>
#include <map>

namespace {

template <class Number>
bool ReadDigits(std::string_view text, size_t mostDigits, Number& number) {
    // The length limit is also the overflow guard: six digits fit an int and eighteen a long long,
    // so the sum below needs no check.
    if (text.empty() || text.size() > mostDigits) return false;
    number = 0;
    for (char c : text) {
        // Signs and blanks fail too. The number may already be changed by then: "12x" leaves 12
        // behind with false.
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    return true;
}

// Each field of an event, written as its line holds it.
struct FieldWriter {
    std::vector<std::string>& fields;
    void operator()(const std::string& text) { fields.push_back(text); }
    void operator()(std::integral auto number) { fields.push_back(std::to_string(number)); }
    // The list is written without a count, so it has to be an event's last field.
    void operator()(const std::vector<std::string>& rest) {
        fields.insert(fields.end(), rest.begin(), rest.end());
    }
    template <class T>
    void operator()(const std::optional<T>& later) {
        if (later) (*this)(*later);
    }
};

// Each field of an event, read from the line's fields in turn; ok falls at the first that
// is missing or not of its type.
struct FieldReader {
    const std::vector<std::string>& fields;
    size_t next = 0;
    bool ok = true;
    void operator()(std::string& text) {
        if (next < fields.size())
            text = fields[next++];
        else
            ok = false;
    }
    void operator()(std::integral auto& number) {
        // The position moves on even past a bad number; ok stays false, and Decode then drops the
        // event.
        if (next >= fields.size() || !ReadWholeNumber(fields[next++], number)) ok = false;
    }
    void operator()(std::vector<std::string>& rest) {
        rest.assign(fields.begin() + static_cast<std::ptrdiff_t>(next), fields.end());
        next = fields.size();
    }
    template <class T>
    void operator()(std::optional<T>& later) {
        // A missing field is accepted here, a malformed one is not: an ALERT line with four fields
        // has no colour, one whose fifth is "x" is refused.
        if (next < fields.size()) (*this)(later.emplace());
    }
};

using Decoder = std::optional<JournalEvent> (*)(const std::vector<std::string>& fields);

template <class Event>
std::optional<JournalEvent> Decode(const std::vector<std::string>& fields) {
    Event event;
    FieldReader reader{fields};
    Event::Fields(event, reader);
    if (!reader.ok) return std::nullopt;
    return event;
}

// Every kind of JournalEvent by its name.
template <class... Events>
std::map<std::string, Decoder> DecodersOf(const std::variant<Events...>*) {
    // The pointer argument serves only to deduce the alternatives; it is null and is not read.
    return {{Events::kKind, &Decode<Events>}...};
}

const std::map<std::string, Decoder>& Decoders() {
    static const std::map<std::string, Decoder> decoders =
        DecodersOf(static_cast<const JournalEvent*>(nullptr));
    return decoders;
}

}  // namespace

const char* KindOf(const JournalEvent& event) {
    return std::visit([](const auto& e) { return std::decay_t<decltype(e)>::kKind; }, event);
}

std::vector<std::string> FieldsOf(const JournalEvent& event) {
    std::vector<std::string> fields;
    std::visit([&](const auto& e) { std::decay_t<decltype(e)>::Fields(e, FieldWriter{fields}); },
               event);
    return fields;
}

std::optional<JournalEvent> EventOf(const std::string& kind, const std::vector<std::string>& fields,
                                    std::string& why) {
    const auto decoder = Decoders().find(kind);
    if (decoder == Decoders().end()) {
        why = "NO CONSOLE WRITES A LINE OF THE KIND " + kind;
        return std::nullopt;
    }
    std::optional<JournalEvent> event = decoder->second(fields);
    if (!event) why = "ITS FIELDS ARE NOT THOSE OF A " + kind + " LINE";
    return event;
}

bool IsOperatorAction(const JournalEvent& event) {
    // The list names the exceptions, so a new kind counts as an operator action until it is added
    // here.
    return !std::holds_alternative<JournalOpened>(event) &&
           !std::holds_alternative<NetOpened>(event) && !std::holds_alternative<NetEnded>(event) &&
           !std::holds_alternative<LogSheetHeading>(event) &&
           !std::holds_alternative<LogSheetPrinted>(event);
}

bool ReadWholeNumber(std::string_view text, int& number) { return ReadDigits(text, 6, number); }

bool ReadWholeNumber(std::string_view text, long long& number) {
    return ReadDigits(text, 18, number);
}
