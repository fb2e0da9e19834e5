// The dialogs of the profile optimisation: the options per cross-section ("Optimalisatie constructie"), the
// options of the optimisation ("Optimalisatie-opties") and the results ("Optimalisatie-resultaten"), with the
// whole procedure from the options over the steel check to the write-back of the chosen profiles.
#pragma once

class QWidget;

// The procedure: the steel input entered, the catalogue loaded, the options dialog; on OK one steel check of all
// combinations with the optimisation busy, then the results dialog. 0 when it could not start, the options
// dialog's result when not OK, else the run's result (1 when it ran to its end).
int Optim_OptiesDialoog(QWidget* frame);
// The options dialog of the optimisation: the number of profiles offered (2 to 25) and the sort criterion.
int Optim_OptiesSubDialoog(QWidget* parent);
// The results dialog; OK writes the chosen profiles into the cross-sections (one undo step) and opens the
// profile and material page. The dialog's result.
int Optim_ResultatenDialoog(QWidget* frame);
// Export and import of the candidate list of the options dialog (the profile list file).
void Optim_ExporteerProfielLijst(QWidget* dialoog);
void Optim_ImporteerProfielLijst(QWidget* dialoog);
