// The import-method choice of an XML project (dialog 12106 "XML-Import"): a new project (0) or the file read
// into the current project (1).
#pragma once

#include <cstdint>

#include "VrVarEngine.h"

class QWidget;

// The method the dialog shows and the one it was closed with (program-wide; 1 until a choice).
int GetXmlImportMethode();
void ZetXmlImportMethode(int methode);
// The callbacks: the radio button of the method checked; the method read from the checked button.
void XmlImportDialoog_Init(VrWnd dialoog);
int32_t XmlImportDialoog_Lees(VrWnd dialoog);
// Offers `voorstel` in the dialog and gives the chosen method; "Annuleren" keeps the offered one.
int VraagXmlImportMethode(QWidget* ouder, int voorstel);
// Installs the question in the XML reader (the window's reads of an XML project ask it), or removes it.
void LmtXmlImportVraagInstalleren(bool aan);
