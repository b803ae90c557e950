/*
 * Turns numbers into text and back, and cuts, repeats and recodes strings of one byte per
 * character. Fractional positions, counts and codes go through RoundHalfEven; Count then holds a
 * count between 0 and a limit. No state is kept between calls.
 */
#include "services/console_services.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string NumberText(double x) {
    double magnitude = std::fabs(x);
    char digits[32];
    // Whole numbers below 1e15 print all their digits: 16777217 stays as it is, where the seven
    // digits below would give 1.677722E+07.
    if (magnitude == std::floor(magnitude) && magnitude < 1e15) {
        std::snprintf(digits, sizeof digits, "%.0f", magnitude);
    } else {
        // Fractions and very large values: seven significant digits, as single precision has.
        std::snprintf(digits, sizeof digits, "%.7G",
                      static_cast<double>(static_cast<float>(magnitude)));
    }
    std::string text = digits;
    // Only a zero before a point goes, so 0.5 becomes " .5 " and -0.5 becomes "-.5 ", while 0
    // stays " 0 ".
    if (text.compare(0, 2, "0.") == 0) text.erase(0, 1);
    return (x < 0 ? "-" : " ") + text + " ";
}

std::string UpperCase(const std::string& s) {
    std::string result = s;
    for (char& c : result) {
        // Unsigned, because where char is signed the codes above 127 would be negative and miss
        // their cases.
        unsigned char ch = static_cast<unsigned char>(c);
        if (ch >= 'a' && ch <= 'z') ch = static_cast<unsigned char>(ch - 'a' + 'A');
        switch (ch) {
        case 132: ch = 142; break;  // ä
        case 148: ch = 153; break;  // ö
        case 129: ch = 154; break;  // ü
        case 130: ch = 144; break;  // é
        case 164: ch = 165; break;  // ñ
        case 134: ch = 143; break;  // å
        case 135: ch = 128; break;  // ç
        default: break;
        }
        c = static_cast<char>(ch);
    }
    return result;
}

std::string ReplyItem(const std::string& line) {
    size_t start = line.find_first_not_of(" \t\n");
    if (start == std::string::npos) return "";
    if (line[start] == '"') {
        size_t close = line.find('"', start + 1);
        // Commas inside the quotes belong to the item; without a closing quote it runs to the end
        // of the line.
        return line.substr(start + 1,
                           close == std::string::npos ? std::string::npos : close - start - 1);
    }
    size_t comma = line.find(',', start);
    return line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
}

long RoundHalfEven(double x) {
    double whole = std::floor(x);
    double fraction = x - whole;
    // A half goes to the even neighbour: 2.5 stays at 2, while -2.5 has the odd floor -3 and goes
    // up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    return static_cast<long>(whole);
}

namespace {
size_t Count(double n, size_t limit) {
    long k = RoundHalfEven(n);
    if (k < 0) return 0;
    return std::min(static_cast<size_t>(k), limit);
}
}  // namespace

std::string Left(const std::string& s, double n) { return s.substr(0, Count(n, s.size())); }

std::string Right(const std::string& s, double n) {
    size_t k = Count(n, s.size());
    // Count is at most the length, so the subtraction cannot wrap.
    return s.substr(s.size() - k);
}

std::string Mid(const std::string& s, double start, double n) {
    long first = RoundHalfEven(start);
    if (first < 1 || static_cast<size_t>(first) > s.size()) return "";
    // Positions count from 1, and substr stops at the end of the string: "ABCDE" from 4 for 9
    // gives "DE".
    return s.substr(static_cast<size_t>(first - 1), Count(n, s.size()));
}

int Len(const std::string& s) { return static_cast<int>(s.size()); }

int Asc(const std::string& s) { return s.empty() ? 0 : static_cast<unsigned char>(s[0]); }

std::string Chr(double code) {
    // The mask keeps the low byte: 321 gives code 65, and -1 gives 255.
    return std::string(1, static_cast<char>(RoundHalfEven(code) & 255));
}

std::string Repeat(double n, const std::string& s) {
    if (s.empty()) return "";
    return std::string(Count(n, 65535), s[0]);
}

double Val(const std::string& s) {
    size_t i = s.find_first_not_of(" \t\n");
    if (i == std::string::npos) return 0;
    // Gathers just the characters that form a number, with D rewritten as the E strtod knows:
    // "-.5D2X" becomes "-.5E2", which is -50.
    std::string number;
    auto digitsAt = [&](size_t at) {
        size_t n = 0;
        while (at + n < s.size() && std::isdigit(static_cast<unsigned char>(s[at + n]))) ++n;
        return n;
    };
    if (s[i] == '+' || s[i] == '-') number += s[i++];
    size_t whole = digitsAt(i);
    number += s.substr(i, whole);
    i += whole;
    size_t fraction = 0;
    if (i < s.size() && s[i] == '.') {
        fraction = digitsAt(i + 1);
        number += s.substr(i, fraction + 1);
        i += fraction + 1;
    }
    if (whole + fraction == 0) return 0;
    if (i < s.size() && std::strchr("EeDd", s[i]) != nullptr) {
        size_t at = i + 1;
        std::string sign;
        if (at < s.size() && (s[at] == '+' || s[at] == '-')) sign = s[at++];
        size_t exponent = digitsAt(at);
        // An exponent letter with no digits after it is dropped, so "1E+" is 1.
        if (exponent > 0) number += "E" + sign + s.substr(at, exponent);
    }
    return std::strtod(number.c_str(), nullptr);
}

double Int(double x) { return std::floor(x); }
