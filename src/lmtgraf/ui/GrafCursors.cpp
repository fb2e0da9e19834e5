// GrafCursors.cpp - cursor pictures of the graphic input modes.
#include "GrafCursors.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cstring>

#include "GrafInvoer.h"

namespace {

constexpr int kMaat = 32;
constexpr int kHot = 8;  // the hot spot: the cross-hair's centre

void Pijl(QPainter& p, QPointF van, QPointF naar)
{
    p.drawLine(van, naar);
    const QPointF d = naar - van;
    const double l = std::hypot(d.x(), d.y());
    if (l < 1e-9)
        return;
    const QPointF u = d / l, n(-u.y(), u.x());
    p.drawLine(naar, naar - 3 * u + 2 * n);
    p.drawLine(naar, naar - 3 * u - 2 * n);
}

// The symbol of a mode in the lower right part of the picture.
void Symbool(QPainter& p, const char* naam)
{
    auto is = [&](const char* n) { return std::strcmp(naam, n) == 0; };
    p.setBrush(Qt::NoBrush);
    if (is("VASTSTP") || is("STPFIX")) {
        QPolygonF t{{22, 16}, {16, 27}, {28, 27}};
        p.setBrush(is("STPFIX") ? QBrush(Qt::black) : QBrush(Qt::white));
        p.drawPolygon(t);
    } else if (is("INKLEM")) {
        p.drawLine(QPointF(16, 22), QPointF(28, 22));
        for (int x = 17; x <= 27; x += 3)
            p.drawLine(QPointF(x, 22), QPointF(x - 3, 27));
    } else if (is("SECTOR")) {
        p.drawLine(QPointF(14, 22), QPointF(30, 22));
        p.drawLine(QPointF(22, 16), QPointF(22, 28));
    } else if (is("SCHARN")) {
        p.drawLine(QPointF(14, 22), QPointF(18, 22));
        p.drawLine(QPointF(26, 22), QPointF(30, 22));
        p.drawEllipse(QPointF(22, 22), 4, 4);
    } else if (is("VEER2") || is("VEER3") || is("VEER2TREK") || is("VEER2DRUK")) {
        QPainterPath z;
        z.moveTo(22, 15);
        for (int k = 0; k < 4; ++k) {
            z.lineTo(k % 2 ? 18 : 26, 17 + 3 * k);
        }
        z.lineTo(22, 29);
        p.drawPath(z);
    } else if (is("VVERP2") || is("VVERP3")) {
        Pijl(p, {22, 15}, {22, 29});
        p.drawLine(QPointF(16, 29), QPointF(28, 29));
    } else if (is("QLAST01") || is("QWLAST")) {
        p.drawLine(QPointF(14, 16), QPointF(30, 16));
        for (int x = 15; x <= 29; x += 7)
            Pijl(p, {double(x), 16}, {double(x), 27});
    } else if (is("PLAST08") || is("PLAST09")) {
        Pijl(p, {22, 14}, {22, 29});
        if (is("PLAST09"))
            Pijl(p, {17, 18}, {27, 18});
    } else if (is("MLAST12")) {
        p.drawArc(QRectF(15, 15, 14, 14), 30 * 16, 270 * 16);
        Pijl(p, {27, 25}, {29, 20});
    } else if (is("PROFIEL")) {
        p.drawLine(QPointF(16, 15), QPointF(28, 15));
        p.drawLine(QPointF(16, 29), QPointF(28, 29));
        p.drawLine(QPointF(22, 15), QPointF(22, 29));
    } else if (is("YSTRAM") || is("XSTRAM") || is("WSTRAM")) {
        QPen pen = p.pen();
        pen.setStyle(Qt::DashDotLine);
        p.setPen(pen);
        if (is("YSTRAM"))
            p.drawLine(QPointF(14, 22), QPointF(30, 22));
        else if (is("XSTRAM"))
            p.drawLine(QPointF(22, 14), QPointF(22, 30));
        else
            p.drawLine(QPointF(14, 30), QPointF(30, 14));
        pen.setStyle(Qt::SolidLine);
        p.setPen(pen);
    } else if (is("BALK")) {
        QPen pen = p.pen();
        pen.setWidth(3);
        p.setPen(pen);
        p.drawLine(QPointF(14, 28), QPointF(30, 16));
        pen.setWidth(1);
        p.setPen(pen);
    } else if (is("Knoop")) {
        p.drawEllipse(QPointF(22, 22), 4, 4);
        p.drawLine(QPointF(15, 22), QPointF(29, 22));
        p.drawLine(QPointF(22, 15), QPointF(22, 29));
    } else if (is("SCHAAR")) {
        p.drawEllipse(QPointF(17, 27), 2.5, 2.5);
        p.drawEllipse(QPointF(27, 27), 2.5, 2.5);
        p.drawLine(QPointF(18, 25), QPointF(27, 14));
        p.drawLine(QPointF(26, 25), QPointF(17, 14));
    } else if (is("MOVEWE") || is("PANHAND")) {
        Pijl(p, {22, 22}, {30, 22});
        Pijl(p, {22, 22}, {14, 22});
        Pijl(p, {22, 22}, {22, 30});
        Pijl(p, {22, 22}, {22, 14});
    }
}

}  // namespace

QPixmap GrafCursorBeeld(const char* naam)
{
    if (!naam)
        return {};
    QPixmap pm(kMaat, kMaat);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A white halo under black lines, so the cursor shows on any picture.
    for (int laag = 0; laag < 2; ++laag) {
        QPen pen(laag == 0 ? Qt::white : Qt::black, laag == 0 ? 3 : 1);
        p.setPen(pen);
        if (std::strcmp(naam, "MOVEWE") != 0 && std::strcmp(naam, "PANHAND") != 0) {
            p.drawLine(QPointF(0, kHot), QPointF(2 * kHot, kHot));
            p.drawLine(QPointF(kHot, 0), QPointF(kHot, 2 * kHot));
        }
        Symbool(p, naam);
    }
    return pm;
}

QCursor GrafModusCursor(int modus)
{
    static QHash<int, QCursor> cache;
    if (const auto it = cache.constFind(modus); it != cache.constEnd())
        return *it;
    const char* naam = GrafModus(modus).cursor;
    QCursor c(Qt::ArrowCursor);
    if (naam) {
        const bool verplaats = std::strcmp(naam, "MOVEWE") == 0 || std::strcmp(naam, "PANHAND") == 0;
        c = QCursor(GrafCursorBeeld(naam), verplaats ? 22 : kHot, verplaats ? 22 : kHot);
    }
    cache.insert(modus, c);
    return c;
}
