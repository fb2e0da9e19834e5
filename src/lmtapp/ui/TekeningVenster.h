// TekeningVenster.h - the graphic window of the drawings: the pile plan, the beam plan or the reinforcement
// drawing as the drawing job draws it into a figure (output kind 0), zoomed and panned as the other graphic
// windows (Ctrl+wheel about the mouse, the middle or left button dragging, the buttons "Inzoomen", "Uitzoomen"
// and "Alles tonen"). The reinforcement drawing opens on the active beam.
#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

#include "GrafVenster.h"
#include "TekeningFiguur.h"

class QToolButton;

// The drawing's picture: painted anew from the model at every change of the view.
class CTekeningBeeld : public QWidget {
    Q_OBJECT
public:
    CTekeningBeeld(GrafVenster& record, TekeningVensterStaat& staat, QWidget* parent = nullptr);
    // The picture of a record and state painted into an image of that size (the paint without a window).
    static QImage Render(GrafVenster& record, TekeningVensterStaat& staat, int breedte, int hoogte);
    // Zoom in (0), out (1) or show everything (2), as the corner buttons of the other windows.
    void Zoom(int actie);

protected:
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    static void Schilder(GrafVenster& record, TekeningVensterStaat& staat, QPainter& p, int breedte, int hoogte);
    GrafVenster& record_;
    TekeningVensterStaat& staat_;
    bool pan_ = false;
    bool schildertNu_ = false;
    QPoint anker_;
};

class CTekeningVenster : public QWidget {
    Q_OBJECT
public:
    explicit CTekeningVenster(QWidget* parent = nullptr);
    // Shows drawing `soort` of the model on these settings; the reinforcement drawing opens on beam `balk`.
    // The view is kept when the same drawing of the same beam is shown again.
    void Toon(int soort, const DxfTekenInstellingen& t, int balk, std::vector<SteunpuntReactie> reacties = {});
    CTekeningBeeld* Beeld() const { return beeld_; }
    GrafVenster& Record() { return record_; }
    TekeningVensterStaat& Staat() { return staat_; }
    QToolButton* Knop(int commando) const;

private:
    GrafVenster record_;
    TekeningVensterStaat staat_;
    CTekeningBeeld* beeld_ = nullptr;
    std::vector<QToolButton*> knoppen_;
};

// The program's drawing window under `frame` (made on first use); null when `maak` is false and there is none.
CTekeningVenster* TekeningVenster(QWidget* frame, bool maak);
// Shows a drawing in the program's drawing window (the active beam for the reinforcement drawing) and brings the
// window to the front.
void ToonTekeningInVenster(QWidget* frame, int soort, const DxfTekenInstellingen& t,
                           std::vector<SteunpuntReactie> reacties = {});
