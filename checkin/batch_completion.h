// Completing a batch of typed calls, one check-in after another.
#pragma once

#include "console/main_screen.h"

Entry CompleteBatch();
