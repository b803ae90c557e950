#include "checklist/drop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "checklist/candidate_list.h"
#include "net/checkin_list.h"
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"

namespace {

// Candidates stand on rows 11 to 17, above the question on row 18.
constexpr int kLastCandidateRow = 17;
// Pieces of traffic stand on rows 7 to 15, above the question on row 16, and one key picks
// one of them.
constexpr int kPiecesOnPage = 9;

Entry ShowNotEntered(const std::string& text) {
    ClearScreen();
    ShowNotice(22, 30, colours.prompt, text);
    return Entry::ShowMainScreen;
}

// The stations whose calls end with the text, once each, in order of first appearance.
std::vector<std::string> CallCandidates(const std::string& text) {
    std::vector<std::string> candidates;
    for (int slot = 1; slot <= lastSlot; ++slot) {
        const std::string& call = CheckInList[slot].call;
        if (!CallEndsWith(call, text)) continue;
        std::string base = BaseCall(call);
        if (std::find(candidates.begin(), candidates.end(), base) == candidates.end())
            candidates.push_back(base);
    }
    return candidates;
}

// Rather than guess among more stations than the rows hold, the operator narrows the search.
void ShowMoreCandidatesThanFit(int shown, int count) {
    SetColour(colours.highlight);
    ShowNotShown(9, 16,
                 "ONLY " + std::to_string(shown) + " OF " + std::to_string(count) +
                     " CALLS SHOWN - TYPE MORE OF THE CALL FOR THE OTHERS");
    SetColour(colours.normal);
}

// Each key is echoed on a row of its own below the question; the echo starts again at row 19
// before it would push the screen up.
void EchoKey(const std::string& key) {
    if (Screen().cursorRow >= 24) {
        BlankRows(19, 24);
        Locate(19, 1);
    }
    PrintText(key);
    NewLine();
}

Entry ChooseCandidate(const std::vector<std::string>& candidates, int shown) {
    Locate(18, 20);
    PrintText("Which of the above do you wish to drop (1 -");
    PrintNumber(shown);
    PrintText("? ");
    for (;;) {
        std::string key = NextKey();
        if (key == kEnter || key == kEscape) return Entry::ShowMainScreen;
        const double v = Val(key);
        EchoKey(key);
        if (v >= 1 && v <= shown) {
            DropStation(candidates[static_cast<int>(v) - 1]);
            return Entry::ShowMainScreen;
        }
        WarningBeep();
    }
}

Entry DropCall() {
    Locate(14, 20);
    const std::string text = UpperCase(ReadLine("WHAT CALL SIGN DO YOU WANT TO DROP"));
    if (text.empty()) return Entry::ShowMainScreen;
    ClearScreen();
    const std::vector<std::string> candidates = CallCandidates(text);
    if (candidates.empty()) return ShowNotEntered(text + " IS NOT ENTERED AT THIS TIME.");
    const int count = static_cast<int>(candidates.size());
    Locate(11, 1);
    const int shown = ShowCandidates(0, count, kLastCandidateRow, [&](int k) {
        Locate(11 + k, 25);
        PrintNumber(k + 1);
        Tab(30);
        PrintText(candidates[k]);
        NewLine();
    });
    if (count == 1) {
        DropStation(candidates[0]);
        return Entry::ShowMainScreen;
    }
    if (shown < count) ShowMoreCandidatesThanFit(shown, count);
    return ChooseCandidate(candidates, shown);
}

// The slots of station call that hold traffic.
std::vector<int> TrafficPieces(const std::string& call) {
    std::vector<int> pieces;
    for (int slot = 1; slot <= lastSlot; ++slot) {
        const CheckIn& checkIn = CheckInList[slot];
        if (IsSlotOf(checkIn.call, call) && !checkIn.traffic.empty()) pieces.push_back(slot);
    }
    return pieces;
}

int PageCount(const std::vector<int>& pieces) {
    return (static_cast<int>(pieces.size()) + kPiecesOnPage - 1) / kPiecesOnPage;
}

int PiecesOnPage(const std::vector<int>& pieces, int page) {
    return std::min(kPiecesOnPage, static_cast<int>(pieces.size()) - page * kPiecesOnPage);
}

// A station that checked in several times may hold more pieces than one key can number:
// they come nine to a page, numbered from 1 on each, and PgDn and PgUp turn the pages.
void ShowPieces(const std::vector<int>& pieces, int page) {
    SetColour(colours.normal);
    BlankRows(7, 15);
    for (int p = 1; p <= PiecesOnPage(pieces, page); ++p) {
        Locate(6 + p, 30);
        PrintNumber(p);
        PrintText(" - " + CheckInList[pieces[page * kPiecesOnPage + p - 1]].traffic);
        NewLine();
    }
    if (PageCount(pieces) == 1) return;
    BlankRows(18, 18);
    Locate(18, 18);
    PrintText("PAGE " + std::to_string(page + 1) + " OF " + std::to_string(PageCount(pieces)) +
              " - PgDn FOR THE NEXT PAGE, PgUp FOR THE ONE BEFORE");
    NewLine();
}

void ShowPieceQuestion(int count) {
    SetColour(colours.normal);
    Locate(16, 15);
    PrintText("WHICH PIECE OF TRAFFIC DOES HE WISH CANCELLED (1 -");
    PrintNumber(count);
    PrintText(")");
    NewLine();
    Locate(20, 18);
    PrintText(Chr(34));
    SetColour(colours.highlight);
    PrintText("A");
    SetColour(colours.normal);
    PrintText(Chr(34) + " WILL DROP ALL TRAFFIC LISTED BY THIS STATION.");
    NewLine();
    SetColour(colours.highlight);
    Locate(23, 20);
    PrintText("[ENTER]");
    SetColour(colours.prompt);
    PrintText(" ALONE WILL ABORT THIS OPERATION.");
    NewLine();
    SetColour(colours.normal);
}

Entry ChoosePiece(const std::vector<int>& pieces) {
    int page = 0;
    ClearScreen();
    ShowPieces(pieces, page);
    ShowPieceQuestion(PiecesOnPage(pieces, page));
    for (;;) {
        std::string key = UpperCase(NextKey());
        if (key == kEnter || key == kEscape) return Entry::ShowMainScreen;
        if (key == "A") {
            for (int slot : pieces) CancelTraffic(slot);
            return Entry::ShowMainScreen;
        }
        const int turn = ScanCode(key) == kPgDn ? 1 : ScanCode(key) == kPgUp ? -1 : 0;
        if (turn != 0 && PageCount(pieces) > 1) {
            if (page + turn < 0 || page + turn >= PageCount(pieces)) {
                SingleBeep();
                continue;
            }
            page += turn;
            ShowPieces(pieces, page);
            ShowPieceQuestion(PiecesOnPage(pieces, page));
            continue;
        }
        const double v = Val(key);
        if (v >= 1 && v <= PiecesOnPage(pieces, page)) {
            CancelTraffic(pieces[page * kPiecesOnPage + static_cast<int>(v) - 1]);
            return Entry::ShowMainScreen;
        }
        WarningBeep();
        Blanks(16, 15, 20);
        ShowPieceQuestion(PiecesOnPage(pieces, page));
    }
}

Entry DropTraffic() {
    Locate(14, 6);
    const std::string text =
        UpperCase(ReadLine("WHAT IS THE CALL OF THE STATION WHO WISHES TO DROP TRAFFIC"));
    if (text.empty()) return Entry::ShowMainScreen;
    int first = 1;
    while (first <= lastSlot && !CheckInList[first].call.ends_with(text)) ++first;
    if (first > lastSlot) return ShowNotEntered(text + " IS NOT ENTERED AT THIS TIME.");
    // The station is the first one whose call ends so, as it is stored.
    const std::string call = CheckInList[first].call;
    const std::vector<int> pieces = TrafficPieces(call);
    if (pieces.empty()) return ShowNotEntered(call + " DOES NOT HAVE TRAFFIC LISTED.");
    if (pieces.size() == 1) {
        CancelTraffic(pieces[0]);
        return Entry::ShowMainScreen;
    }
    return ChoosePiece(pieces);
}

}  // namespace

Entry DropCallOrTraffic() {
    SetColour(colours.normal);
    ClearScreen();
    if (ListIsEmpty()) {
        ShowNotice(12, 16, colours.highlight, "THERE ARE NO CALLS OR TRAFFIC ENTERED TO DROP!");
        return Entry::ShowMainScreen;
    }
    Locate(12, 16);
    PrintText("DO YOU WISH TO DROP A CALL OR TRAFFIC (C/T)?");
    NewLine();
    switch (AnswerKey("CT" + kEnter + kEscape)) {
    case 'C': return DropCall();
    case 'T': return DropTraffic();
    default: return Entry::ShowMainScreen;
    }
}
