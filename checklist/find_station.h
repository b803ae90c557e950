// Alt-F and Alt-C: who from a town, or which station by the end of its call, is on the net.
#pragma once

#include "net/entry.h"

Entry FindCity();
Entry FindCall();
