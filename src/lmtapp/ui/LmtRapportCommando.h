// LmtRapportCommando.h - the report commands of the shell: the report job with its progress
// window, then the output of the kind (preview in the list-output viewer, printer or PDF
// through the print dialog, text, RTF and CSV files).
#pragma once

class QWidget;

// Kinds 0 preview, 1 printer, 5 text file, 6 RTF file, 8 CSV file. 1 on success.
int UitvoerOpdracht(QWidget* frame, int soort);
