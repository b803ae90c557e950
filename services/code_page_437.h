// Code page 437 as Unicode, byte by byte. The glyphs for 0-31 and 127 are the ones a PC
// screen shows for those bytes; keeping them means no byte of a file or a key can ever
// reach a terminal as a control sequence. The same table turns typed characters back into
// their bytes, and draws the pictures of the screens.
#pragma once

#include <string>

extern const char32_t kCodePage437[256];

// Appends a character as UTF-8; every glyph of the table takes at most three bytes.
void AppendUtf8(std::string& out, char32_t glyph);
