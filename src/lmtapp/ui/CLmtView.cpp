#include "CLmtView.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cfloat>

#include "CLmtApp.h"
#include "KpDocument.h"
#include "KpModel.h"
#include "KpModelRecords.h"
#include "LmtTekenLagen.h"

namespace {

QColor Kleur(LmtKleur k) { return QColor(LmtRood(k), LmtGroen(k), LmtBlauw(k)); }

QPen LaagPen(int laag)
{
    const TekenLaag& l = GetTekenLagenTabel()[laag];
    QPen p(Kleur(l.kleur));
    p.setWidth(std::max(1, l.breedte));
    p.setCosmetic(true);
    static const Qt::PenStyle stijlen[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                           Qt::DashDotDotLine, Qt::NoPen};
    p.setStyle(stijlen[std::clamp(l.stijl, 0, 5)]);
    return p;
}

}  // namespace

CLmtView::CLmtView()
{
    setMinimumSize(200, 200);
    if (CLmtApp* app = CLmtApp::Get()) app->ZetView(this);
}

CLmtView::~CLmtView()
{
    if (CLmtApp* app = CLmtApp::Get()) app->ZetView(nullptr);
}

void CLmtView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const TekenLaag* lagen = GetTekenLagenTabel();
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, Kleur(lagen[73].kleur));
    g.setColorAt(1, Kleur(lagen[74].kleur));
    p.fillRect(rect(), g);

    KpModel& m = g_Model;
    double x0 = DBL_MAX, y0 = DBL_MAX, x1 = -DBL_MAX, y1 = -DBL_MAX;
    auto neem = [&](double x, double y) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    };
    const VrDynArray* stram = m.g_pStramienen;
    const VrDynArray* knopen = m.g_pKnopen;
    const int balken = GetAantalBalken(m);
    if (stram)
        for (int i = 0; i < stram->count; ++i) {
            const Stramien* s = stram->At<Stramien>(i);
            neem(s->Xstart, s->Ystart);
            neem(s->Xend, s->Yend);
        }
    for (int i = 0; i < balken; ++i) {
        const Balk* b = GetBalk(m, i);
        neem(b->rec.Xstart, b->rec.Ystart);
        neem(b->rec.Xend, b->rec.Yend);
    }
    if (knopen)
        for (int i = 0; i < knopen->count; ++i) neem(knopen->At<Knoop>(i)->X, knopen->At<Knoop>(i)->Y);

    p.setPen(QColor(0, 0, 0));
    const std::string titel = KpDocProjectTitel();
    if (!titel.empty()) p.drawText(QRect(8, 4, width() - 16, 20), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(titel));
    if (x0 > x1) return;

    const double marge = 40;
    const double bx = std::max(x1 - x0, 1e-6), by = std::max(y1 - y0, 1e-6);
    const double schaal = std::min((width() - 2 * marge) / bx, (height() - 2 * marge) / by);
    auto punt = [&](double x, double y) {
        return QPointF(marge + (x - x0) * schaal + (width() - 2 * marge - bx * schaal) / 2,
                       height() - marge - (y - y0) * schaal - (height() - 2 * marge - by * schaal) / 2);
    };
    p.setRenderHint(QPainter::Antialiasing);
    if (stram) {
        p.setPen(LaagPen(1));
        for (int i = 0; i < stram->count; ++i) {
            const Stramien* s = stram->At<Stramien>(i);
            p.drawLine(punt(s->Xstart, s->Ystart), punt(s->Xend, s->Yend));
        }
    }
    QPen balkPen = LaagPen(16);
    balkPen.setWidth(3);
    p.setPen(balkPen);
    for (int i = 0; i < balken; ++i) {
        const Balk* b = GetBalk(m, i);
        p.drawLine(punt(b->rec.Xstart, b->rec.Ystart), punt(b->rec.Xend, b->rec.Yend));
    }
    if (knopen) {
        p.setPen(LaagPen(2));
        p.setBrush(Kleur(lagen[2].kleur));
        for (int i = 0; i < knopen->count; ++i) {
            const QPointF c = punt(knopen->At<Knoop>(i)->X, knopen->At<Knoop>(i)->Y);
            p.drawRect(QRectF(c.x() - 3, c.y() - 3, 6, 6));
        }
    }
}
