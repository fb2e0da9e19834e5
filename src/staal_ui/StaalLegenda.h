// The legend of the steel-check lines in the view window's option popup while a steel input page is shown: a short
// stroke in each line's pen with its name, from the top: allowed value, flexural buckling, lateral-torsional
// buckling, both, cross-section check, deflection, fire, and the pen of a value above 1.0.
#pragma once

#include <string>
#include <utility>
#include <vector>

class QPainter;
class QRect;

// The rows of the legend in their order: the text and the number of its pen in the steel pen set.
const std::vector<std::pair<std::string, int>>& StaalLegenda_Regels();
// Paints the legend into the rectangle: margin 4, strokes of 10 units, the font scaled down so that the widest
// text and all rows fit.
void StaalLegenda_Teken(QPainter& p, const QRect& r);
