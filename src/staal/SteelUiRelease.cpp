// Release number of the steel user-interface library.
#include "SteelUiRelease.h"

float Rel_Info_Steel_UI() { return 5.0f + 91.0f / 100.0f; }
