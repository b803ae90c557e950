// A picture of the screen buffer as the PC text screen would show it: 80 x 25 cells of
// 9 x 16 pixels in the 16 text colours, each byte as its code page 437 glyph, blinking text
// and the reply cursor blinking as on the screen.
#pragma once

#include <string>

#include "services/device.h"

std::string ScreenSvg(const ScreenBuffer& screen);
