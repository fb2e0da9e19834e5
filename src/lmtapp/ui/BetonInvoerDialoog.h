// The concrete input dialog: the modeless dialog (template 1128) in which the engineer enters the concrete data
// of the cross-sections one section at a time, on four pages of the dialog engine ("Wapening algemeen",
// "Dekkingen", "Hoofdwapening", "Tralie"). Its controls are bound to the work copies of the shown section
// (ruzer1::BetonDlg_Werk()); a section switch in its combo writes them back first; "Opslaan std." stores them as
// the standard values of the section group. The profile dialog shows it on its page "Wapening".
#pragma once

#include <string>

#include "CVrvarDialog.h"

class KpModel;
class QWidget;

// Opens the dialog on section `huidig` (0-based) of the model as a child of `ouder` (a top-level window when
// `ouder` is null); the dialog open before is closed first. Null when the model has no concrete calculation or
// no sections.
CVrvarDialog* ToonBetonDlg(QWidget* ouder, KpModel& m, int huidig);
// Closes the open dialog after writing the shown section back (nothing when none is open).
void SluitBetonDlg();
// The open dialog, or null.
CVrvarDialog* BetonDlg_Open();
// The profile dialog stored a changed profile: the open dialog takes its geometry and checks the section again
// (prescribed reinforcement of the beams on a changed section cleared with "VWAP_WYZ_WAP").
void BetonDlg_ProfielGewijzigdVenster();
// The number of bound controls of the dialog's table (its end marker not counted).
int BetonDlg_AantalBindingen();

// Dialog 13852: the bundle configuration of the additional bars of beam `balkLabel`, `huidig` checked; the
// configuration chosen on "Aanpassen", -1 on "Annuleren".
int BetonBundelDialoog(QWidget* ouder, const std::string& balkLabel, int huidig);
// Installs the question of the bundle check before a calculation (dialog 13852 over `ouder`).
void RegistreerBetonBundelVraag(QWidget* ouder);
