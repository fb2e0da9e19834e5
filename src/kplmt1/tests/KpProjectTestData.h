// Test fixture: the project data beside the tables (sections, reinforced sections, steel, drawing, DXF, output) filled consistently.
#pragma once

#include "KpModel.h"

// Fills every kind of project data with values that the loader keeps as they
// are (the post-load conversions change nothing), so that a save, load and
// save gives the same bytes. Call after BouwTestModel.
void VulProjectTestData(KpModel& m);
