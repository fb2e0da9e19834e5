// TekeningVenster.h - the graphic window of the drawings: the pile plan, the beam plan or the reinforcement
// drawing as the drawing job draws it into a figure (output kind 0), zoomed and panned as the other graphic
// windows (Ctrl+wheel about the mouse, the middle or left button dragging, the buttons "Inzoomen", "Uitzoomen"
// and "Alles tonen", the scroll bars of a zoomed view) and printed as they are (the button "Afdrukken huidig
// venster": the view fitted to the page, with the scale it is printed at). The reinforcement drawing opens on
// the active beam.
#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

#include "CGrafVensterWidget.h"
#include "GrafInvoer.h"
#include "GrafVenster.h"
#include "TekeningFiguur.h"

class QScrollBar;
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
    // The scroll bars that follow the view: their ranges from the drawing's extent and the view (nothing to
    // scroll while the whole drawing is shown); moving one pans the view.
    void ZetSchuifbalken(QScrollBar* horizontaal, QScrollBar* verticaal);
    void VolgSchuifbalken();
    // The painting routine of the drawing on any record (a copy for printing).
    CGrafVensterWidget::Schilder Schilder();

protected:
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    static void Schilder_(GrafVenster& record, TekeningVensterStaat& staat, QPainter& p, int breedte, int hoogte);
    void OnSchuif(int richting, int waarde);
    GrafVenster& record_;
    TekeningVensterStaat& staat_;
    bool pan_ = false;
    bool schildertNu_ = false;
    QPoint anker_;
    QScrollBar* hBalk_ = nullptr;
    QScrollBar* vBalk_ = nullptr;
    SchuifBalk hStand_, vStand_;
    bool schuiftNu_ = false;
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
    QScrollBar* Schuifbalk(int richting) const { return richting == 0 ? hBalk_ : vBalk_; }
    // Prints the window's picture: the printer dialog, then the page.
    void Afdrukken();

private:
    GrafVenster record_;
    TekeningVensterStaat staat_;
    CTekeningBeeld* beeld_ = nullptr;
    QScrollBar* hBalk_ = nullptr;
    QScrollBar* vBalk_ = nullptr;
    std::vector<QToolButton*> knoppen_;
};

// The program's drawing window under `frame` (made on first use); null when `maak` is false and there is none.
CTekeningVenster* TekeningVenster(QWidget* frame, bool maak);
// Shows a drawing in the program's drawing window (the active beam for the reinforcement drawing) and brings the
// window to the front.
void ToonTekeningInVenster(QWidget* frame, int soort, const DxfTekenInstellingen& t,
                           std::vector<SteunpuntReactie> reacties = {});
