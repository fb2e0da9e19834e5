// What a plain save of a project and the opening of a project ask of the parts above the project file: the IFC
// link installs its save synchronisation and its check here (the application sets both), so that the project
// file stays below them.
#pragma once

#include <string>

#include "KpModel.h"

// Called by a plain save (type 0 to the project's own file, not a save-as) before the file is written, so that
// what it stores in the model (the database's element ids) is part of the file. Its result does not change the
// save's.
using KpNaOpslaanHaak = int (*)(void* frame, KpModel& m);
void KpZetNaOpslaan(KpNaOpslaanHaak fn);
// Called after a project was opened (read mode 0) and swapped in.
using KpNaOpenenHaak = void (*)(void* frame, KpModel& m);
void KpZetNaOpenen(KpNaOpenenHaak fn);

// A save of type 0 under another name (save-as): written as SchrijfProject does, without the save hook.
int SchrijfProjectOpslaanAls(void* frame, const std::string& path);
