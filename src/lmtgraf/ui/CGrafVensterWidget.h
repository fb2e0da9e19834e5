// CGrafVensterWidget.h - a graphic window on Qt: paints its record through a painting routine of the
// figure half, keeps the painted flag, zooms with Ctrl+wheel, pans with the middle button or in mode 27,
// picks regions, draws a rubber band and shows the highlight as a repainted overlay.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

#include "GrafVenster.h"

class CGrafVensterWidget : public QWidget {
    Q_OBJECT
public:
    // The painting routine draws into the record's context (which holds a fresh drawing).
    using Schilder = std::function<void(GrafVenster&)>;
    CGrafVensterWidget(GrafVenster& record, Schilder schilder, QWidget* parent = nullptr);
    GrafVenster& Record() { return record_; }
    // Invalidates: the painted flag goes to 0 and a paint follows (never paints itself).
    void Herteken();
    // Renders the record into an image of the given size (the paint cycle without a window).
    static QImage Render(GrafVenster& record, const Schilder& schilder, int breedte, int hoogte);

signals:
    // A region was clicked (index into the record's region table; -1 none).
    void RegioGekozen(int index);
    // A selection rectangle in model coordinates (from the press to the release point).
    void SelectieRechthoek(double vanX, double vanY, double totX, double totY, bool omschakelen);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;

private:
    static void Schilder_(GrafVenster& record, const Schilder& schilder, QPainter& p, int breedte, int hoogte);
    GrafVenster& record_;
    Schilder schilder_;
    bool band_ = false, magBand_ = false, pan_ = false;
    QPoint bandVan_, bandTot_, anker_;
};
