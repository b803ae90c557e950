// The colour roles every screen is drawn in, and the three schemes the operator chooses from.
#pragma once

struct ColourScheme {
    int normal;     // ordinary text, and what every screen restores
    int prompt;     // prompts and hints that ask for a key
    int title;      // titles and the labels of the counts
    int highlight;  // values and key letters; + kBlink for the cursor mark and warnings
    int background;
    int border;  // the screen border, and the background of the title screen
};

extern ColourScheme colours;

// 1 colour, 2 enhanced colour, 3 black and white.
void UseColourScheme(int scheme);
