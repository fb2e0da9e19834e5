// LmtRapportCommando.h - the report commands of the shell: the report job with its progress
// window, then the output of the kind (preview in the list-output viewer, printer or PDF
// through the print dialog, text, RTF and CSV files).
#pragma once

#include <string>

class QWidget;

// Installs what the report commands need of the windows: the warnings window shown with the list output.
void LmtRapportDienstenInstalleren();

// Kinds 0 preview, 1 printer, 5 text file, 6 RTF file, 8 CSV file. 1 on success.
int UitvoerOpdracht(QWidget* frame, int soort);

// The project's report of kind 5 (text), 6 (RTF) or 8 (CSV) written to `pad` without asking: the same
// report as the commands; the progress window only when `metVoortgang`. Empty on success, else why not.
std::string RapportNaarBestand(QWidget* frame, int soort, const std::string& pad, bool metVoortgang);

// The project's report on a printer without asking: the system's default printer, or the printer of that
// name. Empty on success, else why not ("er is geen standaardprinter ingesteld", ...).
std::string RapportNaarPrinter(QWidget* frame, bool metVoortgang, const std::string& printer = {});
