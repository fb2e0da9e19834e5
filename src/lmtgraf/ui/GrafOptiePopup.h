// GrafOptiePopup.h - the option popup of a graphic window: a small panel in the window's lower right corner
// whose controls the window handles. Built: the popup of the overview's three-dimensional picture ("Iso", the
// turn buttons "<" and ">", in plan "Profielranden:", in the picture "Belastingen:" and "Resultaten:"), the
// support optimisation's popup (the display "Aben", "M" or "F" and the sums of the loads, the capacities and the
// reactions) and the view's legend of the steel-check lines while a steel input page is open.
#pragma once

#include <functional>
#include <string>

class QPainter;
class QRect;

class CGrafVensterWidget;
class QFrame;

inline constexpr int kPopupStaalLegenda = 2;
inline constexpr int kPopup3d = 5;
inline constexpr int kPopupSteunpuntOptAanzicht = 4, kPopupSteunpuntOptOverzicht = 6;

// What the support optimisation's popup shows, read from the program while the popup is open.
struct StpOptPopupStaat {
    bool actief = false;   // the work mode is on
    int weergave = 1;      // 1 reactions ("F"), 2 support moments ("M"), 256 required reinforcement ("Aben")
    bool abenMogelijk = false;
    std::string titel;     // the result the values belong to
    double somBelasting = 0, somDraagkracht = 0, somReacties = 0;
    // The same sums of the current beam (the view's popup).
    double balkBelasting = 0, balkDraagkracht = 0, balkReacties = 0;
};
// The program's side of the popup: its state, and the display chosen with its buttons.
void GrafInstPopup_ZetSteunpuntOptRoutes(std::function<StpOptPopupStaat()> lees, std::function<void(int)> zetWeergave);
// The kind the options button opens: the support optimisation's while its mode is on, else `anders`.
int GrafInstPopup_SoortVoor(int anders, int steunpuntOptSoort);
// Closes the popups of the support optimisation (its mode ended).
void GrafInstPopup_SluitSteunpuntOpt();
// Sets the controls of the support optimisation's popup from the state.
void SyncStpOptPopup(CGrafVensterWidget* eigenaar);

// The steel-check legend: whether the view shows the steel input (the view's options button then opens the
// legend) and the painter of the legend into the popup's rectangle.
void GrafInstPopup_ZetStaalLegendaRoutes(std::function<bool()> actief, std::function<void(QPainter&, const QRect&)> teken);
// The kind the view's options button (6400) opens: the support optimisation's popup of the view while its mode
// is on, the steel legend while a steel input page is shown, else 0 (the button is disabled).
int GrafInstPopup_AanzichtSoort();

// Toggles the popup of a window: opens it with the kind (nothing for a kind without a popup), or closes
// it when it is open. Returns whether it is open afterwards.
bool GrafInstPopup_Open(CGrafVensterWidget* eigenaar, int soort);
void GrafInstPopup_Sluit(CGrafVensterWidget* eigenaar);
bool GrafInstPopup_IsOpen(const CGrafVensterWidget* eigenaar);
QFrame* GrafInstPopup_Venster(const CGrafVensterWidget* eigenaar);
// Moves the popup to the owner's lower right corner, the bar thickness from both edges.
void GrafInstPopup_Plaats(CGrafVensterWidget* eigenaar);
// Sets the controls of the three-dimensional popup from the state.
void Sync3dPopup(CGrafVensterWidget* eigenaar);
