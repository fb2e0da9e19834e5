// The new-project reset: the model emptied and given the defaults of a new project.
#pragma once

#include "KpModel.h"

// Gives model m the contents of a new project: every table empty, the
// general data of a new project (the settings hook of the general data
// included; a Standard of 1 becomes 2), the concrete settings and the output
// block at their defaults, the load generator on, and, unless geenBalk, one
// beam of kind 3 with the first-beam defaults (EdgeCode 1). False when a
// table could not be created.
bool NieuwProjectModel(KpModel& m, bool geenBalk);
// The defaults of a new project on a model that was just made (no tables filled).
void NieuwProjectStandaarden(KpModel& nieuw);

// Resets g_Model for a new project. askSave: the save question first (Cancel
// gives 0 and changes nothing); keepUndo: the undo store stays (an undo
// snapshot being read back); noBeam: no first beam.
int InitNieuwProject(void* frame, bool askSave, bool keepUndo, bool noBeam);
// Resets the general data of g_Model as a new project has them.
void WisAlgemeneGegevens();

// What the reset asks of other parts of the program (windows, results,
// caches of the old project); installed by the application.
using KpNieuwProjectHaak = void (*)(bool keepUndo);
void KpZetNieuwProjectHaak(KpNieuwProjectHaak fn);
// The steel data of a new project (and of a model a file is read into): installed by the steel core.
using KpStaalNieuwProject = void (*)(KpModel& nieuw);
void KpZetStaalNieuwProject(KpStaalNieuwProject fn);
