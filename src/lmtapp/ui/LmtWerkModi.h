// What the work modes of the main frame end of each other: the steel input (its unity-check window and its page),
// the dimension lines, the support optimisation and the prescribed reinforcement.
#pragma once

class QWidget;

// Leaves the steel input: the unity-check window and the current steel page closed (nothing when neither is open).
void SluitStaalInvoer(QWidget* frame);
// A work mode that starts ends the others that are active: the steel input, the dimension lines, the support
// optimisation (7) and the prescribed reinforcement (13), all but `eigen`.
void BeeindigAndereWerkModi(QWidget* frame, int eigen);
