// CGrafVensterWidget.cpp - a graphic window on Qt.
#include "CGrafVensterWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include "dazarfig_qt.h"

namespace {

// The highlight outline of a region: its polygon, or its box widened by 2 for small kinds.
void TekenMarkering(QPainter& p, const GrafVenster& v)
{
    if (v.highlight < 0 || v.highlight >= static_cast<int>(v.regios.regios.size()))
        return;
    const KpgRegio& r = v.regios.regios[static_cast<size_t>(v.highlight)];
    if (r.soort == 12)
        return;  // never outlined
    QPen pen(QColor(255, 0, 0), 1, Qt::DotLine);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (r.soort) {
    case 5: case 11: case 13: case 26: case 29: case 30: case 32: case 61: {
        QPolygonF poly;
        for (const KpgPunt& q : r.veelhoek)
            poly << QPointF(q.x, q.y);
        p.drawPolygon(poly);
        break;
    }
    default:
        p.drawRect(QRectF(QPointF(r.box[0] - 2, r.box[1] - 2), QPointF(r.box[2] + 2, r.box[3] + 2)));
    }
}

}  // namespace

CGrafVensterWidget::CGrafVensterWidget(GrafVenster& record, Schilder schilder, QWidget* parent)
    : QWidget(parent), record_(record), schilder_(std::move(schilder))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 80);
    KpgQtTekstMaatInstalleren();
}

void CGrafVensterWidget::Herteken()
{
    GrafVensterOngeldig(record_);
    update();
}

void CGrafVensterWidget::Schilder_(GrafVenster& v, const Schilder& schilder, QPainter& p, int breedte, int hoogte)
{
    v.clientBreedte = breedte;
    v.clientHoogte = hoogte;
    const int oud = v.highlight;
    KpgRegio vorige;
    if (oud >= 0 && oud < static_cast<int>(v.regios.regios.size()))
        vorige = v.regios.regios[static_cast<size_t>(oud)];
    kpg_Init(&v.ctx, breedte, hoogte);
    if (schilder)
        schilder(v);
    KpgQtTeken(p, *v.ctx.fig.tekening);
    // Find the highlighted element again among the new regions.
    v.highlight = -1;
    if (oud >= 0)
        for (size_t i = 0; i < v.regios.regios.size(); ++i) {
            const KpgRegio& r = v.regios.regios[i];
            if (r.soort == vorige.soort && r.element == vorige.element && r.sub == vorige.sub &&
                r.subSoort == vorige.subSoort) {
                v.highlight = static_cast<int>(i);
                break;
            }
        }
    TekenMarkering(p, v);
    GrafVensterNaPaint(v);
}

QImage CGrafVensterWidget::Render(GrafVenster& record, const Schilder& schilder, int breedte, int hoogte)
{
    KpgQtTekstMaatInstalleren();
    QImage img(breedte, hoogte, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Schilder_(record, schilder, p, breedte, hoogte);
    return img;
}

void CGrafVensterWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Schilder_(record_, schilder_, p, width(), height());
    if (band_) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(bandVan_, bandTot_).normalized());
    }
}

void CGrafVensterWidget::resizeEvent(QResizeEvent*) { GrafVensterOngeldig(record_); }

void CGrafVensterWidget::focusInEvent(QFocusEvent*) { ActiveerGrafVenster(&record_); }

void CGrafVensterWidget::mousePressEvent(QMouseEvent* e)
{
    ActiveerGrafVenster(&record_);
    if (!record_.painted)
        return;
    if (e->button() == Qt::MiddleButton) {
        anker_ = e->position().toPoint();
        pan_ = true;
        ZetGrafischeInvoerModus(kModusPan);
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    if (GetGrafischeInvoerModus() == kModusPan) {
        anker_ = e->position().toPoint();
        pan_ = true;
        return;
    }
    const int i = ZoekRegioBijPunt(record_, e->position().x(), e->position().y());
    if (i >= 0) {
        record_.highlight = i;
        magBand_ = record_.regios.regios[static_cast<size_t>(i)].soort == 90 ? false : GetModusVoorVenster(record_) == 0;
        emit RegioGekozen(i);
        update();
    } else {
        magBand_ = GetModusVoorVenster(record_) == 0 || GetModusVoorVenster(record_) == 15;
    }
    bandVan_ = bandTot_ = e->position().toPoint();
}

void CGrafVensterWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!record_.painted)
        return;
    if (pan_ && (e->buttons() & (Qt::MiddleButton | Qt::LeftButton))) {
        const QPoint c = e->position().toPoint();
        PanVenster(record_, anker_.x(), anker_.y(), c.x(), c.y());
        anker_ = c;
        update();
        return;
    }
    if (magBand_ && (e->buttons() & Qt::LeftButton)) {
        band_ = true;
        bandTot_ = e->position().toPoint();
        update();
    }
}

void CGrafVensterWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton && pan_) {
        pan_ = false;
        ZetGrafischeInvoerModus(GetGrafischeInvoerModus() == kModusPan ? GetTerugModus() : 0);
        unsetCursor();
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    if (pan_) {
        pan_ = false;
        return;
    }
    if (!band_) {
        magBand_ = false;
        return;
    }
    band_ = false;
    magBand_ = false;
    bandTot_ = e->position().toPoint();
    const bool selectie = GetModusVoorVenster(record_) == 15 && record_.soort == kGrafOverzicht &&
                          (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    if (RubberBandTelt(bandVan_.x(), bandVan_.y(), bandTot_.x(), bandTot_.y(), selectie ? 1 : 50)) {
        const double x1 = kpg_MouseX(&record_.ctx, bandVan_.x(), bandVan_.y());
        const double y1 = kpg_MouseY(&record_.ctx, bandVan_.x(), bandVan_.y());
        const double x2 = kpg_MouseX(&record_.ctx, bandTot_.x(), bandTot_.y());
        const double y2 = kpg_MouseY(&record_.ctx, bandTot_.x(), bandTot_.y());
        if (selectie)
            emit SelectieRechthoek(x1, y1, x2, y2, e->modifiers() & Qt::ControlModifier);
        else
            ZoomOpRechthoek(record_, x1, y1, x2, y2);
    }
    update();
}

void CGrafVensterWidget::wheelEvent(QWheelEvent* e)
{
    if (!record_.painted)
        return;
    const double stappen = e->angleDelta().y() / 120.0;
    if (e->modifiers() & Qt::ControlModifier) {
        ZoomOpPunt(record_, e->position().x(), e->position().y(), stappen * 0.1);
    } else {
        // One line of scrolling: a sixth of the visible height, at most 100 device units.
        const double regel = std::min(height() / 6.0, 100.0);
        PanVenster(record_, 0, 0, 0, stappen * regel);
    }
    update();
}

void CGrafVensterWidget::keyPressEvent(QKeyEvent* e)
{
    if (!record_.painted)
        return QWidget::keyPressEvent(e);
    switch (e->key()) {
    case Qt::Key_Plus: ZoomOpPunt(record_, width() / 2.0, height() / 2.0, 0.1); break;
    case Qt::Key_Minus: ZoomOpPunt(record_, width() / 2.0, height() / 2.0, -0.1); break;
    case Qt::Key_Home: HerberekenVensterSchaal(record_, 2); break;
    case Qt::Key_Escape: record_.highlight = -1; break;
    default: return QWidget::keyPressEvent(e);
    }
    update();
}
