// The input tables of the model on the table layer: grid lines, nodes, beams, supports and the
// sectors of the current beam. Each table is a grid
// window whose cells go through the model's input operations (src/kplmt1 KpInvoer*); the windows are created
// once from the header lines of "VR_TABEL_HFD", closed and reopened per mode and after a project load, and
// disabled around long or modal operations.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

class QWidget;
class CVrMainFrame;
struct VrTabelContext;

// The tables this module makes, by their header line of "VR_TABEL_HFD".
enum LmtInvoerTabelSoort : int {
    kTabelSectoren = 3,
    kTabelStramienen = 16,
    kTabelBalken = 17,
    kTabelSteunpunten = 18,
    kTabelKnopen = 22,
};

// Creates every table window under parent (hidden) with its header line; false when the table layer or a
// window could not be made. Safe to call once; a second call recreates nothing.
bool MaakInvoerTabellen(QWidget* parent);
// The tables in the docking panes of the main frame: grid lines 1, nodes 3, sectors 5, beams 6, supports 8 (hidden until
// shown). Creates the tables first when needed.
bool InvoerTabellenInPanes(CVrMainFrame* frame);
// Closes every table (its layout saved) and frees the windows.
void VernietigInvoerTabellen();
// The table window of a kind, or null.
QWidget* InvoerTabelVenster(int soort);
VrTabelContext* InvoerTabelContext(int soort);
// The docking pane (its identifier) that holds the table of a kind; -1 when it is in none.
int InvoerTabelPaneId(int soort);
// Shows a table with every row rewritten from the model, the current cell at (row, column).
void InvoerTabelVernieuw(int soort, int rij = 0, int kolom = 0);
// Rewrites every row of every shown table from the model (after an edit, an undo or a load).
void InvoerTabellenVernieuwAlles();
// flag 0: hides every table; flag 1 (after a project was loaded): the grid-lines table stays as it is shown,
// its rows rewritten, the others are hidden.
void SluitInvoerTabellen(int flag);
// Shows again the tables that were shown when they were closed, every row rewritten from the model and the
// current cell kept (within the rows). With `inInvoer` (pane id: shown in the input mode) a table in a pane
// follows that layout instead: shown and rewritten when it answers true, hidden otherwise.
void HeropenInvoerTabellen(const std::function<bool(int paneId)>& inInvoer = {});
// True while the program ends (the tables are being destroyed): a value still being typed is dropped, no
// operation runs and nothing is asked.
bool InvoerTabellenEinde();
// A refused cell edit of a pane table: one message in words (the column, the typed text, why) unless the
// operation showed its own (`logVoor`: the size of the message-box log before the edit) or the program is
// ending. The caller then shows the stored value in the cell again.
void MeldGeweigerdeCel(QWidget* grid, const std::string& kolom, const std::string& getypt,
                       const std::string& opgeslagen, std::size_t logVoor);

// Disable and enable the table windows (nothing while a graphic modal state holds the nesting counter).
void SchakelInvoerTabellenUit();
void SchakelInvoerTabellenIn();
