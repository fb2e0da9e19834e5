// The span-load table without windows: its two pages (all loads of the active load case on every beam, the
// loads of the current beam), the row texts of its nine columns, the cells that may be edited, and a typed
// cell applied through the span-load rules (KpVeldLasten) as one undo step, bad input refused with the
// program's message.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "KpModel.h"

inline constexpr int kVlastPaginaAlle = 0;
inline constexpr int kVlastPaginaBalk = 1;
inline constexpr int kVlastKolommen = 9;
inline constexpr int kVlastCelGeaccepteerd = 0;
inline constexpr int kVlastCelGeweigerd = 3;

// The rows of a page: (beam, index in its list for the active load case), in beam order on the all-loads page.
std::vector<std::pair<int, int>> VlastTabel_Lasten(int pagina);
// Rows offered: the loads and one empty row (at most 999).
int VlastTabel_Rijen(int pagina);
std::string VlastTabel_Cel(int pagina, int rij, int kolom);
// Editable cells: column 0 only on the all-loads page; Q2 and length only for distributed loads; the
// eccentricity for types 1 and 8; the index column only with the weight calculation switched on.
bool VlastTabel_Bewerkbaar(int pagina, int rij, int kolom);
// The type list of column 3 ("VLAST_TYPES": item data the type).
std::vector<std::pair<int, std::string>> VlastTabel_TypeLijst();
// A typed cell; the empty row below the last load makes a new load (on the all-loads page on the current
// beam). invoerModus: the graphic input mode (the type of a new load). kVlastCelGeaccepteerd or
// kVlastCelGeweigerd (the message shown, the model unchanged).
int VlastTabel_ZetCel(void* owner, int pagina, int rij, int kolom, const std::string& tekst, int invoerModus = 0);
// Row commands.
bool VlastTabel_Verwijder(int pagina, int rij);
// The pane caption: "Veld Belastingen - <beam> - B.G. <n>" (current beam) or without the beam.
std::string VlastTabel_Titel(int pagina);
// The row of load `index` of beam `balk` on a page, -1 when it is not there.
int VlastTabel_RijVan(int pagina, int balk, int index);
// The current beam (clamped), -1 without beams.
int VlastTabel_HuidigeBalk();
