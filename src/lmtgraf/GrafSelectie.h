// GrafSelectie.h - the graphic selection: beams in a rubber-band rectangle, the beam selection list and the
// assignment of the current section to the listed beams or to the beam part under a Shift-click.
#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <vector>

class KpModel;
struct GrafVenster;
struct tagTHDC;

// The beam selection list: flags for beam indices 0 to 1023.
struct BalkSelectie {
    std::bitset<1024> vlag;
    // The list as text, numbers from 1 with ranges ("1-3,5"), at most 255 characters.
    std::string Tekst() const;
};
BalkSelectie& GetBalkSelectie();
// The flag of a beam index; false outside 0..1023.
bool IsBalkGeselecteerd(int balk);
// The list from a text (at most 256 characters are read; numbers beyond 1024 are left out). An unreadable
// text leaves the list as it was and returns false.
bool ZetBalkSelectie(const std::string& tekst);
// Empties the list.
void WisBalkSelectieLijst();
// Empties the list and hands the empty text to the profile dialog.
void WisBalkSelectie();

// ---- the profile dialog's side ----------------------------------------------------------------
// Whether the modeless profile dialog is open (set by the frame; false until then). While it is open a
// Shift-click in the overview assigns the current section.
void ZetProfielDialoogOpen(bool open);
bool IsProfielDialoogOpen();
// What the frame calls when the profile dialog opens and closes: opening empties the list, sets the profile
// mode 15 and marks the dialog open; closing sets mode 0 and marks it closed. Both redraw the windows.
void StartProfielToewijzing();
void StopProfielToewijzing();
// The dialog's beam field: the list text is handed to it through the route the dialog installs (none: the
// text goes nowhere).
using ProfDlgSelectieRoute = std::function<void(const std::string& lijst)>;
void ZetProfDlgSelectieRoute(ProfDlgSelectieRoute route);
void ProfDlg_ZetSelectie(const std::string& lijst);
// Redrawing both graphic windows after an assignment: the route the windows install (none headless).
void ZetGrafHertekenRoute(std::function<void()> route);

// ---- rectangles --------------------------------------------------------------------------------
// Whether the segment meets the rectangle (clipped), or lies wholly inside it.
bool SegmentInRechthoek(double x1, double y1, double x2, double y2, double rx1, double ry1, double rx2, double ry2,
                        bool kruisend);
// A beam axis by its two end points, in the coordinates of the rectangle it is tested against.
struct BalkAs {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Selects beams by their axes (index = beam index): a band drawn from right to left takes every axis that
// meets it, one drawn from left to right only the axes that lie wholly inside. `omschakelen` toggles instead
// of adding. Up to 999 axes are considered. The list text goes to the profile dialog. Returns the number of
// beams changed.
int SelecteerAssenInRechthoek(const std::vector<BalkAs>& assen, double vanX, double vanY, double totX, double totY,
                              bool omschakelen);
// The plan picture: the rectangle and the beams in model coordinates.
int SelecteerBalkenInRechthoek(KpModel& m, double vanX, double vanY, double totX, double totY, bool omschakelen);
// The projected (iso) picture: the rectangle in device coordinates of the context; each beam's end points
// are projected through the context first.
int SelecteerBalkenInRechthoekProjectie(KpModel& m, const tagTHDC* ctx, double vanX, double vanY, double totX,
                                        double totY, bool omschakelen);

// ---- assigning the current section -------------------------------------------------------------
// The current section (GrafHuidigeDoorsnede) when it names a section of the model, else 0.
int GeldigeHuidigeDoorsnede(KpModel& m);
// Gives the current section to the beams of a list text (numbers from 1, up to beam 999) with one undo step:
// each beam's default section, and every sector that has another section at its start or end gets the
// section at both. Then the tables follow the model, the list is emptied and the windows are redrawn.
// Returns the number of beams changed; 0 without a current section or beams, -1 for an unreadable list
// (nothing changes).
int KenProfielToeAanSelectie(KpModel& m, const std::string& lijst);
// What a Shift-click gave the current section.
enum class ProfielKlik { niets, balk, nieuweSector, sector, balkEnSectoren };
// A Shift-click at a device point of a window while the profile dialog is open, with one undo step: a span
// region (kind 18, its sub-index the span of the current beam) gives the whole beam the section when the span
// is the whole beam and the beam has no sectors, else a new sector for the span; else a sector region (kind 17,
// sub-index 0 or 1, sub-kind 0) the sector of the current beam (the beam itself without sectors); else a beam
// region (kind 32, sub-index 0) the beam and all its sectors. `niets` when no part was found or it had the
// section already (then no undo step is left).
ProfielKlik KenProfielToeBijKlik(GrafVenster& v, KpModel& m, double px, double py);

// ---- regions under a point -----------------------------------------------------------------------
// The first region after the table's current index (here: `vanaf`) of the kind whose sub-index and sub-kind
// match (-1 matches anything) and that holds the device point; -1 when none.
int ZoekVolgendeRegioOpPunt(const GrafVenster& v, int vanaf, int soort, double px, double py, int sub, int subSoort);
inline int ZoekRegioOpPunt(const GrafVenster& v, int soort, double px, double py, int sub, int subSoort)
{
    return ZoekVolgendeRegioOpPunt(v, -1, soort, px, py, sub, subSoort);
}
