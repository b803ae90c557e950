/*
 * Fills the shared colour table; scheme 1 and any unlisted number take the default.
 */
#include "net/colour_scheme.h"

ColourScheme colours;

void UseColourScheme(int scheme) {
    switch (scheme) {
    case 2: colours = {15, 15, 15, 14, 1, 4}; break;
    case 3: colours = {7, 15, 7, 15, 0, 0}; break;
    default: colours = {3, 11, 12, 14, 1, 4}; break;
    }
}
