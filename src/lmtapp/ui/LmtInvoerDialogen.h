// The dialogs of the model input: the grid-line generator (139), moving (146) and rotating (3138) a grid
// line, copying beam data (141) and sorting nodes and beams (149). Each dialog reads its controls into the settings of the model operation and runs that
// operation on OK; without questions (a run without a display) the commands do nothing.
#pragma once

class QWidget;

// Command 20423: returns the number of lines made (0 after Cancel, -1 without grid lines).
int StramienGeneratorDialoog(QWidget* parent);
// Command 21170 on a row of the beams table: 1 when the data were copied.
int KopieerBalkGegevensDialoog(QWidget* parent, int bron);
// Commands 20421 and 20422 on grid line `lijn`: 1 when the line was moved or rotated.
int StramienVerplaatsenDialoog(QWidget* parent, int lijn);
int StramienRoterenDialoog(QWidget* parent, int lijn);
// Command 20516, the support types (140): 1 when a type was stored.
int SteunpuntTypenDialoog(QWidget* parent);
// Command 21010: 1 when sorted.
int SorteerKnopenEnBalkenDialoog(QWidget* parent);
