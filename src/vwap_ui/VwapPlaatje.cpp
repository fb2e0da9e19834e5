#include "VwapPlaatje.h"

#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "GrafTekenHulp.h"

namespace {
QColor Kleur(int palet) {
    const KpgRgb k = LaagKleur(palet);
    // the figure colour is 0x00RRGGBB
    return QColor(static_cast<int>((k >> 16) & 0xFF), static_cast<int>((k >> 8) & 0xFF), static_cast<int>(k & 0xFF));
}
QString Staven(const VwapBereik& r) {
    if (r.LabelNummer < 0) return QString::number(std::ceil(r.Mm2 * 1.0002), 'f', 0) + " mm²";
    QString n = std::fabs(r.Aantal - std::round(r.Aantal)) < 1e-6 ? QString::number(std::lround(r.Aantal))
                                                                    : QString::number(r.Aantal, 'f', 2);
    return n + QString::fromUtf8("Ø") + QString::number(r.Diameter, 'g', 4);
}
}  // namespace

CVwapPlaatje::CVwapPlaatje(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMinimumSize(400, 200);
}

void CVwapPlaatje::ZetGegevens(const VwapBereikTabel& t, const std::vector<ruzer1::WapItem>& items, double lengte,
                               const std::vector<ruzer1::VwapControle>& controles) {
    m_tabel = t;
    m_items = items;
    m_lengte = lengte;
    m_controles = controles;
    update();
}

void CVwapPlaatje::ZetHuidig(int bereik) {
    m_huidig = bereik;
    update();
}

void CVwapPlaatje::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double marge = 30;
    const double breedte = std::max(10.0, width() - 2 * marge);
    if (!(m_lengte > 0)) {
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Geen beton resultaten"));
        return;
    }
    // the beam outline in the middle; rows of bars above and below
    const double schaal = breedte / m_lengte;
    auto X = [&](double x) { return marge + std::clamp(x, -0.05 * m_lengte, 1.05 * m_lengte) * schaal; };
    const double midden = height() * 0.5, balkH = 40;
    const double boven = midden - balkH / 2, onder = midden + balkH / 2;
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(X(0), boven, m_lengte * schaal, balkH));
    // rows: per side and layer, ranges that overlap go to further rows
    std::vector<std::vector<std::pair<double, double>>> rijen[4];
    QFont f = font();
    f.setPointSizeF(7.5);
    p.setFont(f);
    for (int i = 0; i < m_tabel.Aantal(); ++i) {
        const VwapBereik& r = m_tabel.r[static_cast<std::size_t>(i)];
        if (!(r.Aantal > 0) || r.Laag < 0 || r.Laag > 3) continue;
        auto& lagen = rijen[r.Laag];
        std::size_t rij = 0;
        for (; rij < lagen.size(); ++rij) {
            bool vrij = true;
            for (const auto& [a, b] : lagen[rij]) vrij = vrij && (r.Eind < a - 50 || r.Begin > b + 50);
            if (vrij) break;
        }
        if (rij == lagen.size()) lagen.emplace_back();
        lagen[rij].push_back({r.Begin, r.Eind});
        // first layers nearest the beam, second layers beyond all rows of the first
        const int zijde = r.Laag % 2;
        const double stap = 16;
        const double diepte = (r.Laag >= 2 ? 3 : 0) + static_cast<double>(rij);
        const double y = zijde == 1 ? boven - 10 - diepte * stap : onder + 10 + diepte * stap;
        QPen pen(Kleur(VwapPaletNummer(r.Diameter)), i == m_huidig ? 3.0 : 1.6);
        p.setPen(pen);
        p.drawLine(QPointF(X(r.Begin), y), QPointF(X(r.Eind), y));
        // hooks at the ends, towards the beam
        const double haak = zijde == 1 ? 4 : -4;
        p.drawLine(QPointF(X(r.Begin), y), QPointF(X(r.Begin), y + haak));
        p.drawLine(QPointF(X(r.Eind), y), QPointF(X(r.Eind), y + haak));
        const QString tekst = QString::fromStdString(GetLetterLabel(r.LabelNummer)) + ": " + Staven(r);
        // the label on the far side of the bar line from the beam
        p.drawText(QPointF(X(0.5 * (r.Begin + r.Eind)) - 20, zijde == 1 ? y - 3 : y + 11), tekst);
    }
    // items: their borders as ticks, their provided / required area of the item's side under the picture
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    for (std::size_t k = 0; k < m_items.size(); ++k) {
        const ruzer1::WapItem& it = m_items[k];
        p.drawLine(QPointF(X(it.xBegin), boven - 4), QPointF(X(it.xBegin), onder + 4));
        const int zijde = it.Zijde();
        QString t = QString::number(static_cast<int>(k + 1)) + ": ";
        if (k < m_controles.size())
            t += QString::number(m_controles[k].Aa, 'f', 0) + " / " +
                 QString::number(it.As[static_cast<std::size_t>(zijde)], 'f', 0) + QStringLiteral(" mm²");
        const bool fout = k < m_controles.size() && !m_controles[k].ok;
        p.setPen(fout ? Qt::red : Qt::black);
        p.drawText(QPointF(X(0.5 * (it.xBegin + it.xEind)) - 40, height() - 8), t + (fout ? " *" : ""));
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    }
    if (!m_items.empty()) p.drawLine(QPointF(X(m_items.back().xEind), boven - 4), QPointF(X(m_items.back().xEind), onder + 4));
}
