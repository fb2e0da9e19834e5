// The legend of the steel-check lines (see StaalLegenda.h).
#include "StaalLegenda.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>

#include "StaalDiagram.h"

namespace {

QPen QtPen(const KpgPen& k)
{
    QPen p(QColor(static_cast<int>((k.kleur >> 16) & 0xFF), static_cast<int>((k.kleur >> 8) & 0xFF),
                  static_cast<int>(k.kleur & 0xFF)));
    p.setWidthF(std::max(1.0f, k.breedte));
    // The pen styles of the steel figures: 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
    switch (k.stijl) {
    case 1: p.setStyle(Qt::DashLine); break;
    case 2: p.setStyle(Qt::DotLine); break;
    case 3: p.setStyle(Qt::DashDotLine); break;
    case 4: p.setStyle(Qt::DashDotDotLine); break;
    default: p.setStyle(Qt::SolidLine); break;
    }
    return p;
}

}  // namespace

const std::vector<std::pair<std::string, int>>& StaalLegenda_Regels()
{
    static const std::vector<std::pair<std::string, int>> regels = {
        {"Toelaatbaar (1.0)", 0}, {"Knik", 2},        {"Kip", 4},   {"Kip+Knik", 6},
        {"N-D-M", 8},             {"Doorbuiging", 10}, {"Brand", 12}, {"U.C. > 1.0", 1}};
    return regels;
}

void StaalLegenda_Teken(QPainter& p, const QRect& r)
{
    const std::vector<std::pair<std::string, int>>& regels = StaalLegenda_Regels();
    const double m = 4, l = 10;
    const double W = r.width(), H = r.height();
    QFont font = p.font();
    const QFontMetricsF fm(font);
    const double breedte = fm.horizontalAdvance(QString::fromStdString(regels.front().first));
    const double factor = std::min({1.0, (W - 3 * m - l) / std::max(breedte, 1.0),
                                    (H - 2 * m) / (static_cast<double>(regels.size()) * fm.height())});
    if (factor <= 0)
        return;
    font.setPointSizeF(std::max(1.0, font.pointSizeF() * factor));
    p.save();
    p.setFont(font);
    const QFontMetricsF f(font);
    const double regel = f.height();
    const StaalPennen pennen = StaalPennen_Maak(false);
    for (std::size_t i = 0; i < regels.size(); ++i) {
        const double y = r.top() + m + (static_cast<double>(i) + 0.5) * regel;
        p.setPen(QtPen(pennen[static_cast<std::size_t>(regels[i].second)]));
        p.drawLine(QPointF(r.left() + m, y), QPointF(r.left() + m + l, y));
        p.setPen(Qt::black);
        p.drawText(QPointF(r.left() + l + 2 * m, y + (f.ascent() - f.descent()) / 2), QString::fromStdString(regels[i].first));
    }
    p.restore();
}
