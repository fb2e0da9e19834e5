// GrafPaalSymbolen.h - the pile symbols: ten square and five round stroke sets (a pile of half sizes a x b
// about its centre), the symbol a block name chooses, and the turn of a square pile on its beam. The drawings
// and the graphic windows draw piles with these strokes.
#pragma once

#include <string>

#include "dazar_fig.h"

// The strokes of a drawn symbol (about its centre, not turned): square symbols 1..10, round 1..5; at most 45
// points and 21 polylines.
const KpgPolyObj& PaalSymboolStreken(bool rond, int nummer, double halfB, double halfH);
// Which symbol a block name draws: round flag and number (the round prefix "PAAL_R", the square "PAAL").
void PaalSymboolKeuze(const std::string& blokNaam, int paalType, int typeIndex, bool* rond, int* nummer);
// The rotation of a square pile on a beam of angle a: folded into -44.12..45.88 degrees.
double PaalRotatie(double hoek);
