// dazarfig_qt.h - replays the figure half's recorded drawings over QPainter.
#pragma once

#include "dazar_fig.h"

class QPainter;
class QFont;

// Paints every recorded primitive of the drawing.
void KpgQtTeken(QPainter& p, const KpgTekening& tekening);
// The Qt font of a numbered font.
QFont KpgQtFont(int nummer);
// Installs the text measurer with the real font metrics (call once after the application exists).
void KpgQtTekstMaatInstalleren();
