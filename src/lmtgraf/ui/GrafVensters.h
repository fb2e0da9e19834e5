// GrafVensters.h - the overview window and the tabbed view window of the grillage program, and the
// redraw requests of the rest of the program (they only invalidate).
#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class CGrafVensterWidget;
struct GrafVenster;
class QComboBox;
class QTabBar;

// The overview: the plan (or iso picture) of the whole grillage; clicking a beam makes it current.
class COverzichtVenster : public QWidget {
    Q_OBJECT
public:
    explicit COverzichtVenster(QWidget* parent = nullptr);
    ~COverzichtVenster() override;
    CGrafVensterWidget* Venster() const { return venster_; }

private:
    CGrafVensterWidget* venster_ = nullptr;
};

// The view window with its two tab strips (outer: kind of result, inner: the item) and the choice of
// the result quantity.
class CAanzichtVenster : public QWidget {
    Q_OBJECT
public:
    explicit CAanzichtVenster(QWidget* parent = nullptr);
    ~CAanzichtVenster() override;
    CGrafVensterWidget* Venster() const { return venster_; }
    // Rebuilds the tab strips from the model (after a load or a change of cases or combinations).
    void BouwResultaatTabs();
    // Rebuilds them when the number of load cases or combinations changed since the last build.
    void VerversTabs();
    // The inner strip filled with the items of kind `soort` (4 the load cases, 6 the combinations): the outer
    // tab of that kind chosen.
    void VulResultaatKeuzelijst(int soort);
    QTabBar* BovensteTabs() const { return buiten_; }
    QTabBar* OnderTabs() const { return binnen_; }
    // The previous (-1) or next (1) tab of the inner strip; false at its ends.
    bool StapTab(int stap);
    // The result of a load case (3) or a combination (6), index from 0, chosen in the tab strips; false when
    // there is no such tab.
    bool KiesResultaat(int itemSoort, int waarde);
    // The result quantity now shown (0 none, 1 moments, ...).
    int ResultaatPagina() const;
    // Result quantity: 0 none, 1 moments, 2 shear forces, 3 torsion, 4 displacements.
    void ZetResultaatPagina(int pagina);
    QSize sizeHint() const override { return QSize(560, 420); }
    // Tabs of a work mode in the inner strip instead of the result tabs (the outer strip and the result choice
    // hidden); an empty list gives the result tabs back.
    void ZetModusTabs(const std::vector<std::string>& teksten, std::function<void(int)> gekozen, int actief);
    bool HeeftModusTabs() const { return static_cast<bool>(modusGekozen_); }

private:
    void OnTab2Wissel(int index);
    void OnTab1Wissel(int index);
    CGrafVensterWidget* venster_ = nullptr;
    QTabBar* buiten_ = nullptr;
    QTabBar* binnen_ = nullptr;
    QComboBox* pagina_ = nullptr;
    int soort_ = 4;
    int gebouwdGevallen_ = -1, gebouwdCombinaties_ = -1;
    std::function<void(int)> modusGekozen_;
    QWidget* resultaatKeuze_ = nullptr;
};

// The tabs of a work mode in the view window (see CAanzichtVenster::ZetModusTabs); nothing without the window.
void ZetAanzichtModusTabs(const std::vector<std::string>& teksten, std::function<void(int)> gekozen, int actief = 0);
// The graphic window of the view (null without the view window).
CGrafVensterWidget* AanzichtVensterWidget();
// The view window itself (null when it does not exist).
CAanzichtVenster* AanzichtVenster();

// Redraw requests: each only invalidates the window (when it exists).
void HertekenGrafischeVensters();
// A picture that takes the view window's place while another part of the program asks for it (the
// prescribed-reinforcement mode): true when it painted; null removes it.
using AanzichtSchilderRoute = bool (*)(GrafVenster& v);
void ZetAanzichtSchilderRoute(AanzichtSchilderRoute route);
// What a work mode adds to both pictures before they are drawn (the support optimisation: its values at the
// supports); null removes it.
struct AanzichtOpties;
struct OverzichtOpties;
using AanzichtOptiesRoute = void (*)(AanzichtOpties& o);
using OverzichtOptiesRoute = void (*)(OverzichtOpties& o);
void ZetWerkModusOptiesRoutes(AanzichtOptiesRoute aanzicht, OverzichtOptiesRoute overzicht);
// A further picture of that kind, asked after the route above (the steel input's oblique view of a beam).
void VoegAanzichtSchilderRouteToe(AanzichtSchilderRoute route);
// A drawing laid over either window's picture after it was painted (the steel overlays): `venster` is
// kGrafOverzicht or kGrafAanzicht, `balk` the view's beam (-1 in the overview); null removes it. While
// `vervangtBelastingen` says so, the view shows the beam without the loads of its load-case tab (the steel
// input shows what its page is about instead).
using GrafOverlayRoute = void (*)(GrafVenster& v, int venster, int balk);
using GrafOverlayVraag = bool (*)();
void ZetGrafOverlayRoute(GrafOverlayRoute route, GrafOverlayVraag vervangtBelastingen = nullptr);
// Whether the overlay draws a figure of its own above the beam in the view (the steel unity-check lines): the view
// then leaves out its section depth band there.
void ZetGrafOverlayBovenBalk(GrafOverlayVraag bovenBalk);
// A click on a region of either window offered first to another part of the program: true when it took it
// (the window does nothing more with it); null removes it.
using GrafRegioKlikRoute = bool (*)(GrafVenster& v, int index);
void ZetGrafRegioKlikRoute(GrafRegioKlikRoute route);
// Both windows take the cursor of the graphic input mode (after the mode changed).
void VolgModusCursors();
// Shows the results of a load case (itemSoort 3) or a combination (6), index from 0, or the envelope of the
// combinations of a type (7, the type 1..10), in the view window: its tab chosen and, when no result quantity
// is shown, the moments. False when the view window does not exist or has no such tab.
bool ToonResultaatInAanzicht(int itemSoort, int waarde);
void HertekenOverzicht();
void HertekenAanzicht();
// The overview's iso picture: its loads follow "Belastingen:", except while the output spy is open and the view
// shows a result quantity or the spy steps through the situations of a load case (false in plan); its results follow "Resultaten:" (false in plan) and are drawn only
// while the spy is open.
bool ToontOverzichtBelastingen();
// The view shows a result quantity (not the loads) of its chosen tab.
bool AanzichtToontResultaat();
// The result display mode of the graphic windows: the result quantity the view shows (0 the input view, 1
// moments, 2 shear forces, 3 torsion, 4 displacements); active when not 0.
int GetResultaatWeergave();
bool IsResultaatWeergaveActief();
// The output spy opened or closed, or the view's result choice changed: the overview's 3D popup and its iso
// picture follow.
void Volg3dOverzicht();
bool ToontOverzichtResultaten();
// Page Up and Page Down of the graphic windows: the previous (-1) or next (1) tab of the view's result
// selector (nothing without the view window or at the ends of the strip).
bool StapResultaatTab(int stap);
