// dazarfig_qt.cpp - QPainter replay of the figure half's drawings.
#include "dazarfig_qt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

QColor Kleur(KpgRgb k) { return QColor((k >> 16) & 255, (k >> 8) & 255, k & 255); }

QPen Pen(const KpgPen& p)
{
    if (p.stijl == 5)
        return QPen(Qt::NoPen);
    QPen q(Kleur(p.kleur));
    q.setWidthF(std::max(1.0f, p.breedte));
    q.setCosmetic(true);
    static const Qt::PenStyle stijlen[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                           Qt::DashDotDotLine};
    q.setStyle(stijlen[std::clamp(p.stijl, 0, 4)]);
    q.setCapStyle(Qt::FlatCap);
    return q;
}

// Metrics of the numbered fonts, made once per version of the default fonts (the measurer runs for
// every text of a picture).
const QFontMetricsF& Metriek(int font)
{
    static std::vector<std::unique_ptr<QFontMetricsF>> cache(8);
    static int versie = kpg_FontVersie();
    if (versie != kpg_FontVersie()) {
        for (auto& m : cache)
            m.reset();
        versie = kpg_FontVersie();
    }
    const size_t i = static_cast<size_t>(std::clamp(font, 0, 7));
    if (!cache[i])
        cache[i] = std::make_unique<QFontMetricsF>(KpgQtFont(static_cast<int>(i)));
    return *cache[i];
}

void Maat(const std::string& tekst, int font, double* breedte, double* hoogte)
{
    const QFontMetricsF& fm = Metriek(font);
    *breedte = fm.horizontalAdvance(QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())));
    *hoogte = fm.height();
}

}  // namespace

QFont KpgQtFont(int nummer)
{
    static std::vector<std::unique_ptr<QFont>> cache(8);
    static int versie = kpg_FontVersie();
    if (versie != kpg_FontVersie()) {
        // The default fonts were made again from the settings.
        for (auto& f : cache)
            f.reset();
        versie = kpg_FontVersie();
    }
    const size_t i = static_cast<size_t>(std::clamp(nummer, 0, 7));
    if (cache[i])
        return *cache[i];
    const KpgFont& f = kpg_FontInfo(nummer);
    QFont q(QString::fromLatin1(f.familie));
    q.setStyleHint(f.vastePitch ? QFont::TypeWriter : QFont::SansSerif);
    q.setPixelSize(std::max(6, static_cast<int>(std::lround(f.hoogte / 1.15))));
    q.setBold(f.vet);
    cache[i] = std::make_unique<QFont>(q);
    return q;
}

void KpgQtTekstMaatInstalleren() { kpg_ZetTekstMaat(&Maat); }

void KpgQtTeken(QPainter& p, const KpgTekening& t)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    tagTHDC maat;
    // Pens and brushes are set only when they change; runs of straight two-point lines in one pen go
    // out in one call.
    bool penGezet = false;
    KpgPen huidigePen;
    auto zetPen = [&](const KpgPen& pen) {
        if (penGezet && pen.kleur == huidigePen.kleur && pen.breedte == huidigePen.breedte &&
            pen.stijl == huidigePen.stijl)
            return;
        p.setPen(Pen(pen));
        huidigePen = pen;
        penGezet = true;
    };
    int kwast = -1;  // -1 unknown, 0 none, 1 colour kwastKleur
    KpgRgb kwastKleur = 0;
    auto zetKwast = [&](bool vul, KpgRgb kleur) {
        if (!vul) {
            if (kwast != 0)
                p.setBrush(Qt::NoBrush);
            kwast = 0;
            return;
        }
        if (kwast == 1 && kleur == kwastKleur)
            return;
        p.setBrush(QBrush(Kleur(kleur)));
        kwast = 1;
        kwastKleur = kleur;
    };
    std::vector<QLineF> lijnen;
    auto spoel = [&] {
        if (!lijnen.empty())
            p.drawLines(lijnen.data(), static_cast<int>(lijnen.size()));
        lijnen.clear();
    };
    for (const KpgOpdracht& op : t.opdrachten) {
        if (op.soort != KpgOpdracht::Lijn || op.pt.size() != 2 || !penGezet || op.pen.kleur != huidigePen.kleur ||
            op.pen.breedte != huidigePen.breedte || op.pen.stijl != huidigePen.stijl)
            spoel();
        switch (op.soort) {
        case KpgOpdracht::Lijn: {
            zetPen(op.pen);
            if (op.pt.size() == 2) {
                lijnen.emplace_back(op.pt[0].x, op.pt[0].y, op.pt[1].x, op.pt[1].y);
                break;
            }
            QPolygonF v;
            v.reserve(static_cast<qsizetype>(op.pt.size()));
            for (const KpgPunt& q : op.pt)
                v << QPointF(q.x, q.y);
            p.drawPolyline(v);
            break;
        }
        case KpgOpdracht::Veelhoek: {
            zetPen(op.pen);
            zetKwast(op.vul, op.vulKleur);
            QPolygonF v;
            for (const KpgPunt& q : op.pt)
                v << QPointF(q.x, q.y);
            p.drawPolygon(v);
            break;
        }
        case KpgOpdracht::Ellips:
            zetPen(op.pen);
            zetKwast(op.vul, op.vulKleur);
            p.drawEllipse(QPointF(op.pt[0].x, op.pt[0].y), op.rx, op.ry);
            break;
        case KpgOpdracht::Pixel:
            zetPen(KpgPen{op.pen.kleur, 1, 0});
            p.drawPoint(QPointF(op.pt[0].x, op.pt[0].y));
            break;
        case KpgOpdracht::Verloop: {
            const QRectF r(QPointF(op.pt[0].x, op.pt[0].y), QPointF(op.pt[1].x, op.pt[1].y));
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, Kleur(op.vulKleur));
            g.setColorAt(1, Kleur(op.vulKleur2));
            p.fillRect(r, g);
            break;
        }
        case KpgOpdracht::Tekst: {
            maat.iFont = op.font;
            const auto r = kpg_TekstRechthoek(&maat, 0, 0, op.tekst, op.uitlijning);
            const QRectF rect(r[0], r[1], r[2] - r[0], r[3] - r[1]);
            const QString tekst = QString::fromUtf8(op.tekst.data(), static_cast<qsizetype>(op.tekst.size()));
            p.setFont(KpgQtFont(op.font));
            zetPen(KpgPen{op.pen.kleur, 1, 0});
            if (op.rx > 0) {
                // A drawing's text (its height in the radius): the font's rectangle scaled to that height. A
                // text lower than a third of a pixel cannot be read and is left out.
                if (op.rx < 0.35 || rect.height() <= 0)
                    break;
                const double f = op.rx / rect.height();
                p.save();
                p.translate(op.pt[0].x, op.pt[0].y);
                p.rotate(-op.hoek);
                p.scale(f, f);
                if (!op.transparant)
                    p.fillRect(rect, Kleur(op.achtergrond));
                p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, tekst);
                p.restore();
                break;
            }
            if (op.hoek == 0) {
                const QRectF op_ = rect.translated(op.pt[0].x, op.pt[0].y);
                if (!op.transparant)
                    p.fillRect(op_, Kleur(op.achtergrond));
                p.drawText(op_, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, tekst);
            } else {
                p.save();
                p.translate(op.pt[0].x, op.pt[0].y);
                p.rotate(-op.hoek);
                if (!op.transparant)
                    p.fillRect(rect, Kleur(op.achtergrond));
                p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, tekst);
                p.restore();
            }
            break;
        }
        }
    }
    spoel();
    p.restore();
}
