// The A listing of the station viewer: every record with its number, page by page.
#pragma once

void ListAllStations();
