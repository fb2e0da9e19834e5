// The list-output window "Dwarskracht Detail berekening": the detailed shear verification of the stirrup zone at
// the detail position of the prescribed-reinforcement view's last tab (ruzer1_dwarsdetail.h), one modeless
// window that a new position fills again.
#pragma once

#include <string>

class KpModel;
class QDialog;

// Fills (opening it the first time) the window with the page of beam `balk` at x [m]; the page's lines.
std::string ToonDwarskrachtDetail(KpModel& m, int balk, double x);
// The window (null before the first page).
QDialog* DwarskrachtDetailVenster();
