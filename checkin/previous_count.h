// F2: the count of an earlier part of the net, which the count row adds to the own count.
#pragma once

void AskPreviousCount();
