// Element and reinforcement references between concrete sections: a section may take its element and
// reinforcement data from another profile of the same kind (a reference a loaded project may hold; this
// program stores every profile referring to itself). The derived values tell when a reference no longer fits.
#pragma once

#include <string>

#include "ProfDlgToestand.h"

// The message for the working copy's references, empty when they fit: when it refers to itself, the other
// concrete profiles that refer to it but are of another type (for stacked parts also another part count),
// "PROF_WAPVERWERR3" with their 1-based numbers (", " between them; after 70 characters the list ends in
// ",..."); when it refers to another profile of another type or part count, "PROF_WAPVERWERR2" with both
// numbers and that profile's name.
std::string ProfDlg_VerwijzingsMelding(const ProfDlgToestand& t);
