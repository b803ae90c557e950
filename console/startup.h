// The title and configuration screen that runs before the main screen: the display check,
// the title and the four questions when they are needed; then, once the net is known, the
// printer check with the log sheet's first heading, and the clock program.
#pragma once

// True when the display check found a colour display; only then are the colour and clock
// questions asked.
extern bool colourDisplay;

void RunTitleAndConfiguration();
void FinishStartUp();
