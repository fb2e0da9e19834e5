// dazarfig_qt.cpp - QPainter replay of the figure half's drawings.
#include "dazarfig_qt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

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

void Maat(const std::string& tekst, int font, double* breedte, double* hoogte)
{
    const QFontMetricsF fm(KpgQtFont(font));
    *breedte = fm.horizontalAdvance(QString::fromStdString(tekst));
    *hoogte = fm.height();
}

}  // namespace

QFont KpgQtFont(int nummer)
{
    const KpgFont& f = kpg_FontInfo(nummer);
    QFont q(QString::fromLatin1(f.familie));
    q.setStyleHint(f.vastePitch ? QFont::TypeWriter : QFont::SansSerif);
    q.setPixelSize(std::max(6, static_cast<int>(std::lround(f.hoogte / 1.15))));
    q.setBold(f.vet);
    return q;
}

void KpgQtTekstMaatInstalleren() { kpg_ZetTekstMaat(&Maat); }

void KpgQtTeken(QPainter& p, const KpgTekening& t)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    tagTHDC maat;
    for (const KpgOpdracht& op : t.opdrachten) {
        switch (op.soort) {
        case KpgOpdracht::Lijn: {
            p.setPen(Pen(op.pen));
            p.setBrush(Qt::NoBrush);
            QPolygonF v;
            for (const KpgPunt& q : op.pt)
                v << QPointF(q.x, q.y);
            p.drawPolyline(v);
            break;
        }
        case KpgOpdracht::Veelhoek: {
            p.setPen(Pen(op.pen));
            p.setBrush(op.vul ? QBrush(Kleur(op.vulKleur)) : QBrush(Qt::NoBrush));
            QPolygonF v;
            for (const KpgPunt& q : op.pt)
                v << QPointF(q.x, q.y);
            p.drawPolygon(v);
            break;
        }
        case KpgOpdracht::Ellips:
            p.setPen(Pen(op.pen));
            p.setBrush(op.vul ? QBrush(Kleur(op.vulKleur)) : QBrush(Qt::NoBrush));
            p.drawEllipse(QPointF(op.pt[0].x, op.pt[0].y), op.rx, op.ry);
            break;
        case KpgOpdracht::Pixel:
            p.setPen(QPen(Kleur(op.pen.kleur), 1));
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
            p.save();
            p.translate(op.pt[0].x, op.pt[0].y);
            if (op.hoek != 0)
                p.rotate(-op.hoek);
            const QRectF rect(r[0], r[1], r[2] - r[0], r[3] - r[1]);
            if (!op.transparant)
                p.fillRect(rect, Kleur(op.achtergrond));
            p.setFont(KpgQtFont(op.font));
            p.setPen(Kleur(op.pen.kleur));
            p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, QString::fromStdString(op.tekst));
            p.restore();
            break;
        }
        }
    }
    p.restore();
}
