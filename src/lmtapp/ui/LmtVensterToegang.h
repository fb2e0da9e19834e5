// The flat accessors of the windows and the application state that the shared libraries call, and their
// forwarders to the windows that own an operation. Each is a thin call into its owner: the application object,
// the main frame, the graphic windows, the steel windows, the output spy and the input tables.
#pragma once

#include "GrafTekenHulp.h"
#include "GrafVenster.h"

class CLmtApp;
class CMainFrame;
class CRekspyDlg;
class QWidget;

// ---- application and windows
CLmtApp* GetApplicatieObject();  // theApp; null before it exists
CMainFrame* GetHoofdVenster();   // the main frame when it exists as a window, else null
// The drawing regions: the region table of the current graphic window (each window keeps its own), null when
// no window is current.
KpgRegioTabel* GrafRegios_GetTabel();
// The graphic input mode is the pan mode 27; the mode back to 0 (none).
bool GetGrafischeInvoerModus27();
void ZetGrafischeInvoerModusNul();
// The states of the owning windows and modes.
bool Is3dOrientatie();                  // the overview shows its isometric picture
bool IsHistogramVenster();              // the steel unity-check window is open
bool IsMaatvoeringTekening();           // a drawing is in dimension mode
bool IsVwapModus();                     // the prescribed-reinforcement mode is on
bool IsSteunpuntOptimalisatieModus();   // the support optimisation is active (its work mode)
// Colour i (a drawing-layer row) of a report output context: the row's colour, 0 (black) in black and white.
KpgRgb Uitvoer_GetKleur(const tagTHDC* ctx, int i);
// In program number 4: closes the steel initial-data window when it is open.
void SluitStaalInitVenster();

// ---- forwarders
// Redraws both graphic windows, refreshes the sectors table for the current beam and, when the span-load window
// is open, that window for the current beam and the active load case on its page.
void HertekenInvoer();
// Every input table reloads its rows.
void VerversTabelVensters();
// The view window's result quantity (0 the input view .. 4 displacements); nothing without the view window.
void Grafvenster_ZetWeergave(int pagina);
// The view window's tab strips made again from the load cases and combinations.
void Grafvenster_BouwResultaatTabs();
// The view's result selector filled with the load cases (4) or the combinations (6).
void Grafvenster_VulResultaatKeuzelijst(int soort);
// The open output spy, null when it is closed; closing it.
CRekspyDlg* RekSpy_GetVenster();
void RekSpy_Sluit();
// The input table's mode of working (VORAR_TableSetWerking).
void VrTabel_ZetWerking(QWidget* tabel, int werking);
// The steel verification of all load combinations (StaalToets_AlleCombinatiesUitvoeren on the main frame).
bool StaalToets_Uitvoeren(QWidget* venster = nullptr);
