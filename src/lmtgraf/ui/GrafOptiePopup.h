// GrafOptiePopup.h - the option popup of a graphic window: a small panel in the window's lower right corner
// whose controls the window handles. Built: the popup of the overview's three-dimensional picture ("Iso" and
// the turn buttons "<" and ">").
#pragma once

class CGrafVensterWidget;
class QFrame;

inline constexpr int kPopup3d = 5;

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
