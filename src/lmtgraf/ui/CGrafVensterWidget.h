// CGrafVensterWidget.h - a graphic window on Qt: paints its record through a painting routine of the
// figure half, keeps the painted flag, has its scroll bars and a corner toolbar, zooms with Ctrl+wheel,
// pans with the middle button or in mode 27, picks, drags and edits elements through the element actions,
// draws a rubber band, shows the cursor of the input mode, opens the context menu and shows the highlight as
// a repainted overlay.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GrafInvoer.h"
#include "GrafVenster.h"

class QMenu;
class QPagedPaintDevice;
class QScrollBar;
class QToolButton;
struct VrToolbarSet;
class VrNativeToolbar;

// Puts the stands of a window's two scroll bars (range, page, a step of a sixth of the page up to 100, position)
// on its Qt bars.
void ZetQtSchuifbalken(QScrollBar* horizontaal, QScrollBar* verticaal, const SchuifBalk& h, const SchuifBalk& v);

class CGrafVensterWidget : public QWidget {
    Q_OBJECT
public:
    // The painting routine draws into the record's context (which holds a fresh drawing).
    using Schilder = std::function<void(GrafVenster&)>;
    CGrafVensterWidget(GrafVenster& record, Schilder schilder, QWidget* parent = nullptr);
    ~CGrafVensterWidget() override;
    GrafVenster& Record() { return record_; }
    const Schilder& GetSchilder() const { return schilder_; }
    // Invalidates: the painted flag goes to 0 and a paint follows (never paints itself).
    void Herteken();
    // Renders the record into an image of the given size (the paint cycle without a window).
    static QImage Render(GrafVenster& record, const Schilder& schilder, int breedte, int hoogte);

    // The corner toolbar: one button per command (zoom 15206-15208, pan 15210, grid 6403, snap 6404, print 1920).
    // It is the window's toolbar set (kind 3), registered with the framework's toolbars while the window lives,
    // so that enabling and checking a command in all toolbars (VrToolbarsEnableButton, VrToolbarsCheckButton)
    // reaches its button.
    void ZetHoekKnoppen(const std::vector<int>& commandos);
    const VrToolbarSet* ToolbarSet() const { return set_.get(); }
    QToolButton* HoekKnop(int commando) const;
    QScrollBar* Schuifbalk(int richting) const { return richting == 0 ? hBalk_ : vBalk_; }
    // The drawing area: the client area less the scroll bars.
    QRect TekenGebied() const;
    // The window shows a picture that may be printed (the context menu offers it).
    void ZetAfdrukbaar(bool ja) { afdrukbaar_ = ja; }
    // The cursor of the input mode that applies to this window (after the mode changed).
    void VolgModusCursor();
    // The drag feedback being shown (empty when no drag runs).
    const SleepBeeld& HuidigSleepBeeld() const { return sleepBeeld_; }

    // Chooses an item of the context menu (the default shows it at the point); tests install their own.
    using MenuKiezer = std::function<int(QMenu&, const QPoint& scherm)>;
    static void ZetMenuKiezer(MenuKiezer k);
    // Carries out a context-menu command of this window.
    void VoerMenuCommandoUit(int id);

signals:
    // A region was clicked (index into the record's region table; -1 none).
    void RegioGekozen(int index);
    // A selection rectangle in model coordinates (from the press to the release point).
    void SelectieRechthoek(double vanX, double vanY, double totX, double totY, bool omschakelen);
    // The same in the iso picture: the rectangle in device coordinates.
    void SelectieRechthoekProjectie(double vanX, double vanY, double totX, double totY, bool omschakelen);
    // A drag changed the model.
    void ModelGewijzigd();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;

private:
    static void Schilder_(GrafVenster& record, const Schilder& schilder, QPainter& p, int breedte, int hoogte);
    void PlaatsSchuifbalken();
    void ZetSchuifbalkenUitBeeld();
    void OnSchuif(int richting, int waarde);
    void ContextMenu(const QPoint& punt);
    void Bewerk();
    void ToonStatus(const QPoint& punt);
    // Ends the beam or grid line being drawn (made, or dropped with annuleer) and restores the zoomed field.
    void BeeindigTekenen(bool annuleer);
    // Escape: a line being drawn, an element drag or a rubber band stops without a change.
    void BreekAf();
    GrafVenster& record_;
    Schilder schilder_;
    QScrollBar* hBalk_ = nullptr;
    QScrollBar* vBalk_ = nullptr;
    QWidget* hoek_ = nullptr;
    std::vector<QToolButton*> knoppen_;
    std::unique_ptr<VrToolbarSet> set_;
    std::unique_ptr<VrNativeToolbar> hoekToolbar_;
    SchuifBalk hStand_, vStand_;
    bool schuiftNu_ = false;
    bool afdrukbaar_ = false;
    bool band_ = false, magBand_ = false, pan_ = false;
    bool slepen_ = false;
    int sleepSoort_ = 0;
    int32_t bewaardZoomed_ = 0;
    SleepData sleep_;
    SleepBeeld sleepBeeld_;
    GrafGeplaatst teSelecteren_;  // highlighted after the next paint
    QPoint bandVan_, bandTot_, anker_;
};

// The bar thickness of the graphic windows (24 pixels at 96 dpi, scaled to the screen).
int GrafBalkDikte();

// Printing of a graphic window: its picture painted anew on one page of the device (landscape, fitted).
bool GrafVensterAfdrukken(GrafVenster& record, const CGrafVensterWidget::Schilder& schilder, QPagedPaintDevice& apparaat);
// The picture as a one-page PDF file, written whole through the report's file writer.
bool GrafVensterNaarPdf(GrafVenster& record, const CGrafVensterWidget::Schilder& schilder, const std::string& pad);
// The command "Afdrukken huidig venster": the printer dialog, then the page.
void AfdrukkenGrafVenster(CGrafVensterWidget* venster);
// The same for the record and painting routine of any window (the dialog over `ouder`).
void AfdrukkenGrafVenster(QWidget* ouder, GrafVenster& record, const CGrafVensterWidget::Schilder& schilder);

// The application's routes for what the windows cannot do themselves: a menu command of the main frame
// (true when handled) and the main menu's text of a command.
void ZetGrafFrameRoutes(std::function<bool(int)> commando, std::function<std::string(int)> tekst);
// The application's route for the position text of the status bar (the mouse's model position in the window
// under it, every time the mouse moves); without a route nothing is shown.
void ZetGrafStatusRoute(std::function<void(const std::string&)> route);
// The application's route for F3 in the graphic windows: open the next project of the project folder
// (with the state of the Ctrl and Shift keys).
void ZetGrafVolgendProjectRoute(std::function<void(bool ctrl, bool shift)> route);
