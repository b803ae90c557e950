#include "services/console_services.h"

#include <cstring>

#include "services/services_internal.h"

namespace {

void (*beforeWait)() = nullptr;
double repeatEvery = 0;  // seconds

void PresentForKey() {
    BeforeWaiting();
    PresentIfChanged();
}

}  // namespace

void BeforeEachWait(void (*task)()) { beforeWait = task; }

void RepeatWhileWaiting(double seconds) { repeatEvery = seconds; }

void BeforeWaiting() {
    if (beforeWait != nullptr) beforeWait();
}

std::string ReadKey() {
    PresentForKey();
    // Long enough that a waiting console costs next to no CPU; a key still ends the wait at once.
    std::string key = theDevice->PollKey(50);
    WaitEnded();
    return key;
}

std::string AwaitKey() {
    PresentForKey();
    std::string key;
    // A wait that ends without a key (the window resized) has the device show the screen
    // again itself.
    for (;;) {
        const bool repeating = repeatEvery > 0;
        key = theDevice->PollKey(repeating ? static_cast<int>(repeatEvery * 1000) : kWaitForKey);
        if (!key.empty()) break;
        if (repeating) PresentForKey();
    }
    WaitEnded();
    return key;
}

namespace {

// Escape either empties the reply or, when it leaves, gives the question up.
std::optional<std::string> ReadReply(const std::string& prompt, bool showQuestionMark,
                                     bool escapeLeaves) {
    PrintText(prompt);
    if (showQuestionMark) PrintText("? ");

    // The reply stays on its row: the last column is left for the cursor, so the echo never
    // wraps onto the rows below, where it would overwrite what they show. A row holds fewer
    // than the 255 characters a string may have, so that limit is never reached.
    const int row = Screen().cursorRow;
    const int firstColumn = Screen().cursorColumn;
    std::string reply;
    auto eraseLast = [&] {
        reply.pop_back();
        int column = firstColumn + Len(reply);
        CellAt(row, column).ch = ' ';
        Locate(row, column);
    };

    ShowCursor(true);
    bool givenUp = false;
    for (;;) {
        std::string key = AwaitKey();
        if (key == kEnter) break;
        if (key == kBackspace || key == ExtendedKey(kLeft)) {
            if (!reply.empty()) eraseLast();
        } else if (key == kEscape && escapeLeaves) {
            givenUp = true;
            break;
        } else if (key == kEscape) {
            while (!reply.empty()) eraseLast();
        } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32) {
            if (Screen().cursorColumn >= kColumns) {
                WarningBeep();
                continue;
            }
            reply += key;
            PutChar(static_cast<unsigned char>(key[0]));
        }
    }
    ShowCursor(false);
    NewLine();
    if (givenUp) return std::nullopt;
    return ReplyItem(reply);
}

}  // namespace

std::string ReadLine(const std::string& prompt, bool showQuestionMark) {
    return *ReadReply(prompt, showQuestionMark, false);
}

std::optional<std::string> ReadLineOrEscape(const std::string& prompt) {
    return ReadReply(prompt, true, true);
}

std::string ExtendedKey(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

bool IsExtendedKey(const std::string& key) { return key.size() == 2 && key[0] == '\0'; }

int ScanCode(const std::string& key) {
    return IsExtendedKey(key) ? static_cast<unsigned char>(key[1]) : 0;
}

int AltScanCode(char c) {
    // The letters in the order of the keyboard rows, each row starting at its scan code.
    static const struct {
        const char* keys;
        int firstCode;
    } rows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}, {"1234567890", 120}};
    char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    for (const auto& row : rows)
        if (const char* at = std::strchr(row.keys, upper); at != nullptr && upper != '\0')
            return row.firstCode + static_cast<int>(at - row.keys);
    return 0;
}
