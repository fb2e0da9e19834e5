// LmtXmlExport.h - command "Exporteer XML-bestand": the analysis of the model as it is, the selection
// dialog (template 217: the file, the model records, the mechanics results, the load cases and
// combinations of the results), then the export file written whole.
#pragma once

#include <string>

class QWidget;

// 1 when the file was written, 0 when cancelled or refused (with a message).
int LmtXmlExportCommando(QWidget* frame);

// The proposed file of the export: the project's last XML file, else the project file with the
// extension "xml", else empty.
std::string LmtXmlExportVoorstel();
