// The steel input pages on the table layer: one grid per page in its docking pane of the main frame, the rows
// written from the steel data, every cell handed to the page's store (StaalPaginas.h), the cursor kept on the
// cells a row allows.
#pragma once

#include <vector>

class QWidget;
class CVrMainFrame;

// Opens a page (2 to 10, 12) in its pane at (row, column): the steel input is entered first, which initialises the
// steel data when the model changed. Row -1 takes the remembered row; column 0 the first editable one. False when
// the steel input refuses (a project without steel data says so).
bool StaalPagina_Open(CVrMainFrame* frame, int pagina, int rij = -1, int kolom = 0);
// The grid of a page in a plain parent window (tests, pictures), filled; null when it cannot be made.
QWidget* StaalPagina_MaakVenster(QWidget* parent, int pagina, int breedte, int hoogte);
// The remembered current row of a page (its element; -1 for a page that was never opened).
int StaalPagina_HuidigeRij(int pagina);
// The steel element of the current row (on the element layout: of the current cell), -1 when there is none.
int StaalPagina_HuidigElement(int pagina);
// The row menu's zoom commands: "Zoom in op balk " (10001) on pages 3 to 10 shows the whole beam of the row's
// element (on the element layout the row's beam) in the overview and makes it the current beam; "Zoom in op veld "
// (10002, element layout only) shows the element of the cell (row, column). False when the row has no beam.
inline constexpr int kStaalZoomBalk = 10001, kStaalZoomVeld = 10002;
bool StaalPagina_Zoom(int pagina, int rij, int kolom, int commando);
// The items the row menu of a page adds (their commands; 0 a separator).
std::vector<int> StaalPagina_MenuItems(int pagina);
// The grid of a page, or null.
QWidget* StaalPagina_Venster(int pagina);
// Writes every row of every shown page again from the steel data (after an initialisation, undo or redo).
void StaalPaginas_Verversen();
// Hides every page's pane (leaving the steel input).
void StaalPaginas_Sluit();
// Installs the hooks of the steel input (page selection, closing, redraw, table refresh) for the main frame.
void StaalPaginas_Installeer(CVrMainFrame* frame);
