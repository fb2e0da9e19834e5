// The steel core's services installed at start-up: the steel rules of the project loader, the steel groups of the
// XML project file, the steel data of a new project, the profile facts of the status columns and the composite
// check of concrete-filled tubes in the steel library.
#pragma once

void StaalDienstenInstalleren();
void StaalDienstenVerwijderen();
