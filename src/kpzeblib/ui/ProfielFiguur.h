// The section figure of the profile dialog: the outline of the profile being edited (library outline, parametric
// shape, stacked parts or the rectangle of its width and height) hatched by material, its top layer as a ring of
// its own, and for beams the axis symbol and the mark of the calculation axis. Also the 22 x 22 pictures of the
// profile tree, each drawn from its shape's own outline.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QWidget>

#include "kpzeblib_doorsnede.h"

class KpModel;

// The outline of a section in mm (y up), sub-outlines as sub-paths to be filled odd-even. Empty when the
// section has no outline (no dimensions, an outline of fewer than 3 points).
QPainterPath ProfielOmtrek(const DoorsnedeGeg& d);

// What the figure drew: the scale (pixels per m), the rings filled and whether the top layer was split off.
struct ProfielFiguurUitslag {
    double schaal = 1;
    int ringen = 0;
    bool druklaagGesplitst = false;
    bool assen = false;
    int staven = 0;  // bars of a composite tube
};
// Draws the section into a drawing area of w x h pixels (a 2-pixel border kept). `materiaalSoort` chooses the
// hatch (steel solid grey, concrete diagonal lines, timber cross lines); `achtergrond` fills the holes.
ProfielFiguurUitslag ProfDlg_TekenFiguur(QPainter& p, int w, int h, const DoorsnedeGeg& d, int materiaalSoort,
                                         const QColor& achtergrond);

// A stored picture of a library profile drawn into a control of w x h pixels: natural size when it fits at a
// factor below 1.49, else scaled into the control keeping its proportions. Returns the drawn rectangle.
QRect ProfDlg_PlaatjeRechthoek(const QSize& plaatje, int w, int h);

// The picture of a tree entry by its image index (see ProfBoom_AfbeeldingIndex): drawn at first use and kept.
const QImage& ProfBoom_Afbeelding(int index);

class CProfielFiguur : public QWidget {
public:
    explicit CProfielFiguur(QWidget* parent);
    ProfielFiguurUitslag laatste;

protected:
    void paintEvent(QPaintEvent*) override;
};
