// The list-output window "Dwarskracht Detail berekening": the detailed shear verification of the stirrup zone at
// the detail position of the prescribed-reinforcement view's last tab and the beam's shear tables, printed by the
// concrete report's page (KpRapportBeton.h) into a page file of the work folder and shown in the program's one
// list-output window, which a new position fills again.
#pragma once

#include <string>

class KpModel;
class QWidget;

// Fills (opening it the first time) the window with the page of beam `balk` at x [m]; the page's lines.
std::string ToonDwarskrachtDetail(KpModel& m, int balk, double x);
// The list-output window (null before the first page or once closed).
QWidget* DwarskrachtDetailVenster();
