#include "ProfielFiguur.h"

#include "ProfDlgVelden.h"
#include "StaalBeton.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "KpModel.h"
#include "ProfDlgToestand.h"
#include "kpprf.h"
#include "kpzeblib_profielcontour.h"

namespace {

QBrush Arcering(int soort, bool druklaag)
{
    if (druklaag) return QBrush(QColor(150, 110, 40), Qt::FDiagPattern);
    switch (soort) {
    case 2:
    case 11:
    case 7:
    case 8:
    case 9:
    case 10: return QBrush(QColor(90, 90, 90), Qt::BDiagPattern);
    case 3: return QBrush(QColor(140, 90, 30), Qt::CrossPattern);
    default: return QBrush(QColor(180, 180, 190));
    }
}

}  // namespace

QPainterPath ProfielOmtrek(const DoorsnedeGeg& d)
{
    QPainterPath pad;
    pad.setFillRule(Qt::OddEvenFill);
    for (const ProfielContour& c : ProfielContouren(d)) {
        for (size_t i = 0; i < c.size(); ++i) {
            if (i == 0)
                pad.moveTo(c[i].first, c[i].second);
            else
                pad.lineTo(c[i].first, c[i].second);
        }
        if (!c.empty())
            pad.closeSubpath();
    }
    return pad;
}

namespace {

// The bars of a concrete-filled tube given in bars, as the composite routine lays them out round the centre of
// the section (mm): black discs. Their number.
int TekenStaalBetonStaven(QPainter& p, const DoorsnedeGeg& d, const QPointF& midden)
{
    if (!KPPRF_IsStaalBetonProfiel(static_cast<KPPRF_TYPE>(d.Type)) || d.SteelConcreteReinforcementType != 0) return 0;
    const bool kwart = ProfDlg_BepaalRichting(d) % 2 == 1;
    const double h = d.Height * 1000, b = d.Width * 1000, t = d.ThicknessWeb * 1000;
    const double a1 = d.Type == 40 && kwart ? b : h, a2 = d.Type == 40 && kwart ? h : b;
    if (d.Type == 41 && (d.SteelConcreteReinforcementNumber < 1 || d.SteelConcreteReinforcementDiameter <= 0)) return 0;
    StaalBetonStaaf staven[16];
    int aantal = 0, status = 0;
    if (StaalBeton_StaafPosities(d.Type, d.Type == 41 ? b : a1, a2, t, 1.5 * t, 16.0, d.SteelConcreteCoverage, 0,
                                 d.SteelConcreteReinforcementPercentage / 100, d.SteelConcreteReinforcementNumber,
                                 d.SteelConcreteReinforcementDiameter, d.SteelConcreteSideReinforcementNumber,
                                 d.SteelConcreteSideReinforcementDiameter, staven, 16, &aantal, &status) == 0)
        return 0;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int i = 0; i < aantal; ++i) {
        const StaalBetonStaaf& st = staven[i];
        const double x = kwart && d.Type == 40 ? st.y : st.x, y = kwart && d.Type == 40 ? st.x : st.y;
        p.drawEllipse(QPointF(midden.x() + x, midden.y() + y), st.diameter / 2, st.diameter / 2);
    }
    return aantal;
}

}  // namespace

ProfielFiguurUitslag ProfDlg_TekenFiguur(QPainter& p, int w, int h, const DoorsnedeGeg& d, int materiaalSoort,
                                         const QColor& achtergrond)
{
    ProfielFiguurUitslag u;
    const int W = std::max(1, w - 2), H = std::max(1, h - 2);
    const QPainterPath pad = ProfielOmtrek(d);
    if (pad.isEmpty()) return u;
    const QRectF r = pad.boundingRect();  // mm
    // Every section but sheet piles and roof sheeting is drawn as a beam, with its axes.
    const bool balk = !KPPRF_IsDamwandProfiel(static_cast<KPPRF_TYPE>(d.Type)) && !KPPRF_IsDakPlaatProfiel(static_cast<KPPRF_TYPE>(d.Type));
    const bool hout = materiaalSoort == 3;
    const int marge = w < 80 || h < 80 ? 2 : balk && !hout ? 50 : 10;
    if (r.width() > 1e-2 && r.height() > 1e-2) {
        u.schaal = std::min((W - marge) / r.width(), (H - marge) / r.height()) * 1000;
        const double e = std::fabs(d.EccentricityCalculationAxis);
        if (balk && e > 1e-9 && e > (W - 20) * 0.5 / u.schaal) u.schaal = std::min(u.schaal, (W - 20) / (2 * e));
    }
    const double s = u.schaal / 1000;  // pixels per mm
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QTransform t;
    t.translate(1 + W / 2.0, 1 + H / 2.0);
    t.scale(s, -s);
    t.translate(-r.center().x(), -r.center().y());
    p.setTransform(t);
    p.fillPath(pad, achtergrond);
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    const double laag = d.TopLayerHeight * 1000;
    if (laag > 1e-3 && laag < r.height() - 1e-3) {
        // Two rings: the main section and its top layer, each with its own hatch.
        const double niveau = r.bottom() - laag;
        QPainterPath onder, boven;
        onder.addRect(QRectF(r.left() - 1, r.top() - 1, r.width() + 2, niveau - r.top() + 1));
        boven.addRect(QRectF(r.left() - 1, niveau, r.width() + 2, laag + 1));
        const QPainterPath a = pad.intersected(onder), b = pad.intersected(boven);
        p.fillPath(a, Arcering(materiaalSoort, false));
        p.fillPath(b, Arcering(materiaalSoort, true));
        p.setPen(pen);
        p.drawPath(a);
        p.drawPath(b);
        u.ringen = 2;
        u.druklaagGesplitst = true;
    } else {
        p.fillPath(pad, Arcering(materiaalSoort, false));
        p.setPen(pen);
        p.drawPath(pad);
        u.ringen = 1;
    }
    u.staven = TekenStaalBetonStaven(p, d, r.center());
    p.restore();
    if (balk && !hout && w >= 80 && h >= 80) {
        // The axis symbol at the lower right and the mark of the calculation axis.
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        const QPointF o(W - 12, H - 12);
        p.drawLine(o, o + QPointF(0, -25));
        p.drawPolygon(QPolygonF({o + QPointF(0, -30), o + QPointF(4, -24), o + QPointF(-4, -24)}));
        p.drawText(QPointF(o.x() - 4, o.y() - 34), "Z");
        p.drawLine(o, o + QPointF(-25, 0));
        p.drawPolygon(QPolygonF({o + QPointF(-30, 0), o + QPointF(-24, 4), o + QPointF(-24, -4)}));
        p.drawText(QPointF(o.x() - 42, o.y() + 4), "Y");
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(o, 5, 5);
        const double ref = d.ReferenceAxis == 0 ? d.Height / 2 : d.ReferenceAxis == 1 ? -d.Height / 2 : 0;
        const QPointF m(std::trunc(1 + W / 2.0 - d.EccentricityCalculationAxis * u.schaal), std::trunc(1 + H / 2.0 - ref * u.schaal));
        p.setPen(QPen(Qt::red, 1));
        p.drawEllipse(m, 5, 5);
        p.drawLine(m + QPointF(-10, 0), m + QPointF(10, 0));
        p.drawLine(m + QPointF(0, -10), m + QPointF(0, 10));
        p.restore();
        u.assen = true;
    }
    return u;
}

QRect ProfDlg_PlaatjeRechthoek(const QSize& plaatje, int w, int h)
{
    if (plaatje.isEmpty() || w <= 0 || h <= 0) return {};
    const double f = std::min(static_cast<double>(w) / plaatje.width(), static_cast<double>(h) / plaatje.height());
    const double schaal = f < 1.49 ? std::min(1.0, f) : f;
    const int pw = static_cast<int>(plaatje.width() * schaal), ph = static_cast<int>(plaatje.height() * schaal);
    return QRect((w - pw) / 2, (h - ph) / 2, pw, ph);
}

const QImage& ProfBoom_Afbeelding(int index)
{
    static std::vector<QImage> lijst(kAantalAfbeeldingen);
    static const QImage leeg;
    if (index < 0 || index >= kAantalAfbeeldingen) return leeg;
    QImage& img = lijst[static_cast<std::size_t>(index)];
    if (!img.isNull()) return img;
    img = QImage(22, 22, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    DoorsnedeGeg d{};
    int soort = 1;
    bool vorm = false;
    if (index >= kStrookVorm && index < kStrookVorm + 27) soort = 1, vorm = true, d.ShapeType = static_cast<int16_t>(index - kStrookVorm);
    else if (index >= kStrookHout && index < kStrookHout + 27) soort = 3, vorm = true, d.ShapeType = static_cast<int16_t>(index - kStrookHout);
    else if (index >= kStrookBeton && index < kStrookBeton + 27) soort = 2, vorm = true, d.ShapeType = static_cast<int16_t>(index - kStrookBeton);
    if (vorm) {
        d.Type = 2, d.Height = 0.4, d.Width = 0.3;
        d.GapWidthLowerLeft = d.GapHeightLowerLeft = d.GapWidthUpperLeft = d.GapHeightUpperLeft = 0.1;
        if (d.ShapeType == 26) d.Width = d.Height;
        if (d.ShapeType == 15) d.GapWidthLowerLeft = d.GapHeightLowerLeft = d.GapWidthUpperLeft = d.GapHeightUpperLeft = 0.05;
    } else if (index >= kStrookStaal && index < kStrookBeton) {
        // A steel series: the outline of its first profile in the library.
        const std::vector<ProfielLijstRecord> l = KPPRF_GetProfielenLijst(static_cast<KPPRF_TYPE>(index - kStrookStaal));
        if (!l.empty()) {
            std::snprintf(d.Description, sizeof d.Description, "%s", l.front().naam);
            d.Type = static_cast<int16_t>(index - kStrookStaal);
        }
    }
    if (d.Type != 0) {
        ProfDlg_TekenFiguur(p, 22, 22, d, soort, Qt::white);
    } else {
        // The fixed pictures: a coloured block (groups and roots) or a bar.
        static const QColor kleuren[] = {QColor(70, 110, 170), QColor(150, 150, 150), QColor(120, 120, 120),
                                         QColor(160, 110, 50), QColor(190, 190, 210)};
        p.setPen(Qt::black);
        p.setBrush(kleuren[static_cast<std::size_t>(index) % 5]);
        if (index == 22) p.drawRect(2, 9, 18, 4);
        else if (index == 20 || index == 21) p.drawRect(2, 7, 18, 8);
        else p.drawRoundedRect(3, 3, 16, 16, 3, 3);
    }
    return img;
}

CProfielFiguur::CProfielFiguur(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(150, 150);
    setAutoFillBackground(true);
}

void CProfielFiguur::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ProfDlgToestand& t = ProfDlg_Toestand();
    const DoorsnedeGeg& d = t.werkkopie.d;
    int soort = 1;
    if (t.model) soort = ProfDlg_MateriaalSoortVan(*t.model, t.werkkopie.NaarImage());
    laatste = ProfDlg_TekenFiguur(p, width(), height(), d, soort, palette().color(QPalette::Window));
}
