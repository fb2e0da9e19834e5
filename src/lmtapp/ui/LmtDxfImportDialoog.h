// Dialog 53001 and command 53002: grid lines and beams from a DXF drawing (the import itself is kpdxf).
#pragma once

#include "KpDxfImport.h"

class QWidget;

// Runs dialog 53001 on the project's copy of the import settings (the settings-store standard when the project
// never imported); mode 0 first asks to leave the current project. 1 when the import ran and succeeded.
int DxfImportDialoog(QWidget* parent, KpModel& m);
// The enabling rules of the dialog's controls on its working copy.
void DxfImportDialoog_ZetBesturing(QWidget* dialoog);
// The working copy of the open dialog (for the tests).
DxfInInstellingen& DxfImportDialoog_Werkkopie();
