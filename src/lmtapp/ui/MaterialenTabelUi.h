// The materials table on the table layer: its grid in docking pane 0, the cell callback over the model's material operations, the library menu of column 1.
#pragma once

#include "VrTabel.h"

class QWidget;
class CGenPane;
class CVrMainFrame;

// The table context (columns, description, callback, rows = the model's material table).
VrTabelContext* MaterialenTabel_Context();
// Creates the table in pane 0 of the frame and docks it (hidden until shown); false when it cannot.
bool MaterialenTabel_Maak(CVrMainFrame* frame, CGenPane* pane);
// Creates the grid in a plain parent window (tests, pictures); the grid or null.
QWidget* MaterialenTabel_MaakVenster(QWidget* parent, int breedte, int hoogte);
// Fills the choice lists and every row; shows and activates the pane's grid, the cell (row, column) current.
void MaterialenTabel_Vernieuw(int rij = 0, int kolom = 1, bool focus = true);
void MaterialenTabel_VulKeuzelijsten();
// The rows written anew from the model when the table is shown: another project was made or opened, or another
// window (the profile dialog) added materials.
void MaterialenTabel_Ververs();
// Writes row `rij` anew (a new row is added).
void MaterialenTabel_VulRij(int rij, bool nieuw);
// Saves the column layout and removes the callback.
void MaterialenTabel_Sluit();
