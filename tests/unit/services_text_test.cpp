// The services' rules for numbers, strings, upper case and reply items.
#include <gtest/gtest.h>

#include "services/console_services.h"

// Pins down the text and number rules with tables of inputs and expected results, where the edge
// cases matter most. These functions are called directly, without starting the services or setting
// up a device. The tests share no state, so their order does not matter. Most failure messages
// name the input, which tells the rows of a table apart.
TEST(NumberText, SignBlankDigitsAndTrailingBlank) {
    // A blank stands where a minus sign would, and another follows the digits. The zero before a
    // decimal point is dropped (0.5 gives " .5 "), negative zero loses its sign, and 1e20 takes
    // the exponent form while 4294967296 is written out.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {5, " 5 "},         {0, " 0 "},        {-3, "-3 "},
        {12345, " 12345 "}, {2.5, " 2.5 "},    {0.5, " .5 "},
        {-0.25, "-.25 "},   {1e20, " 1E+20 "}, {4294967296, " 4294967296 "},
        {-0.0, " 0 "},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(UpperCase, LettersAndTheSevenCodePageLetters) {
    EXPECT_EQ(UpperCase("qq1abc/m 09"), "QQ1ABC/M 09");
    // Codes of lower-case letters with their capitals. They follow no fixed distance: 132 goes to
    // 142 but 135 goes down to 128.
    const std::pair<int, int> pairs[] = {{132, 142}, {148, 153}, {129, 154}, {130, 144},
                                         {164, 165}, {134, 143}, {135, 128}};
    for (auto [lower, upper] : pairs)
        EXPECT_EQ(UpperCase(std::string(1, static_cast<char>(lower))),
                  std::string(1, static_cast<char>(upper)))
            << lower;
    // Other accented letters, the capitals themselves and control bytes stay as they are.
    for (int unchanged : {133, 160, 142, 144, 0, 13, 255, 64, 91})
        EXPECT_EQ(UpperCase(std::string(1, static_cast<char>(unchanged))),
                  std::string(1, static_cast<char>(unchanged)))
            << unchanged;
}

TEST(ReplyItem, TheItemRule) {
    // Blanks, tabs and line feeds in front are skipped, trailing blanks stay. A quote counts only
    // at the start of the item: it protects commas, and what follows the closing quote is dropped.
    const struct {
        const char* reply;
        const char* item;
    } cases[] = {
        {"SMITH, JOHN", "SMITH"},
        {"  QQ1ABC", "QQ1ABC"},
        {"QQ1ABC  ", "QQ1ABC  "},
        {"   ", ""},
        {"", ""},
        {"\"A, B\" and more", "A, B"},
        {"\"OPEN QUOTE", "OPEN QUOTE"},
        {"\t\n X", "X"},
        {",LEADING COMMA", ""},
        {"O\"BRIEN", "O\"BRIEN"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplyItem(c.reply), c.item) << c.reply;
}

TEST(Val, LongestLeadingNumber) {
    // Reading stops at the first character that cannot continue the number, so the letter O in
    // "1O" leaves 1. D marks an exponent as E does ("2D1" is 20), an exponent without digits is
    // ignored, and text without a number gives 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12},     {"  -5x", -5}, {"1O", 1}, {"ABC", 0}, {"", 0},     {".", 0},      {"+7", 7},
        {"1.5E2", 150}, {"2D1", 20},   {"1E", 1}, {"-", 0},   {" 3 4", 3}, {".25", 0.25},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(StringHelpers, CountsRoundHalfToEven) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(4.5), 4);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundHalfEven(1.4), 1);
    EXPECT_EQ(RoundHalfEven(1.6), 2);

    // Counts are rounded half to even before use: 2.5 takes two characters, while 3.5 below takes
    // four. Too large a count gives the whole string, a negative one nothing.
    EXPECT_EQ(Left("ABCDE", 2.5), "AB");
    EXPECT_EQ(Left("ABCDE", 9), "ABCDE");
    EXPECT_EQ(Left("ABCDE", -1), "");
    EXPECT_EQ(Right("ABCDE", 3.5), "BCDE");
    EXPECT_EQ(Right("ABCDE", 0), "");
    // Positions count from 1, and a start past the end gives an empty string.
    EXPECT_EQ(Mid("ABCDE", 2, 2), "BC");
    EXPECT_EQ(Mid("ABCDE", 4, 10), "DE");
    EXPECT_EQ(Mid("ABCDE", 6, 1), "");
    // Only the first character of the string is repeated.
    EXPECT_EQ(Repeat(3, "xy"), "xxx");
    EXPECT_EQ(Repeat(2, ""), "");
    EXPECT_EQ(Chr(65.5), "B");
    EXPECT_EQ(Asc(""), 0);
    // The code comes back as 0 to 255, not negative, for a byte above 127.
    EXPECT_EQ(Asc("\xe9"), 233);
    // Int goes down to the next whole number, where rounding half to even would give -2.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Len("QQ1ABC"), 6);
}

TEST(Keys, ExtendedKeysAndAltScanCodes) {
    // An extended key is a zero byte and then its code. The length is given because the zero would
    // otherwise end the literal at once.
    EXPECT_EQ(ExtendedKey(16), std::string("\0\x10", 2));
    EXPECT_TRUE(IsExtendedKey(ExtendedKey(59)));
    EXPECT_FALSE(IsExtendedKey("A"));
    EXPECT_EQ(ScanCode(ExtendedKey(81)), 81);
    EXPECT_EQ(ScanCode("Q"), 0);
    // Letters work in either case, as the small w shows; characters without an Alt code here give
    // 0.
    const std::pair<char, int> alt[] = {{'Q', 16}, {'w', 17},  {'E', 18},  {'T', 20}, {'P', 25},
                                        {'S', 31}, {'D', 32},  {'F', 33},  {'L', 38}, {'X', 45},
                                        {'C', 46}, {'V', 47},  {'N', 49},  {'M', 50}, {'Z', 44},
                                        {'A', 30}, {'1', 120}, {'0', 129}, {'/', 0},  {'\0', 0}};
    for (auto [letter, code] : alt) EXPECT_EQ(AltScanCode(letter), code) << letter;
}
