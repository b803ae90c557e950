/*
 * Passes the question of free string space on to theDevice.
 */
#include "services/console_services.h"

#include "services/services_internal.h"

double FreeStringSpace() { return theDevice->FreeSpace(); }
