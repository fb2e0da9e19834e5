// GrafVensters.cpp - the overview window and the tabbed view window.
#include "GrafVensters.h"
#include "RekSpionDlg.h"

#include <algorithm>
#include <vector>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "CGrafVensterWidget.h"
#include "GrafAanzicht.h"
#include "GrafInvoer.h"
#include "GrafOptiePopup.h"
#include "GrafOverzicht.h"
#include "GrafResultaten.h"
#include "GrafSelectie.h"
#include "GrafSpion.h"
#include "KpBelGevallen.h"
#include "KpModel.h"
#include "KpRekDriver.h"
#include "LmtInstellingen.h"
#include "kpzeblib_predicaten.h"

namespace {

COverzichtVenster* gOverzicht = nullptr;
CAanzichtVenster* gAanzicht = nullptr;

// What the view shows (the tab strips and the result choice set it).
struct AanzichtKeuze {
    int itemSoort = 0;  // 0 geometry, 3 load case, 6 combination
    int waarde = 0;
    int pagina = 0;     // result quantity
};
AanzichtKeuze gKeuze;

int HuidigeBalk()
{
    const VrDynArray* b = g_Model.g_pBalken;
    if (!b || b->count == 0)
        return -1;
    return std::clamp(b->current, 0, b->count - 1);
}

AanzichtOptiesRoute gAanzichtOptiesRoute = nullptr;
OverzichtOptiesRoute gOverzichtOptiesRoute = nullptr;
GrafOverlayRoute gOverlayRoute = nullptr;
GrafOverlayVraag gOverlayZonderBelastingen = nullptr;
GrafOverlayVraag gOverlayBovenBalk = nullptr;
GrafRegioKlikRoute gRegioKlikRoute = nullptr;

// The situation (1..) that the spy shows when it steps through those of the load case of the view's tab; else 0.
int TabSituatie()
{
    int geval = -1, situatie = 0;
    return gKeuze.itemSoort == 3 && RekSpyGetSubCase(geval, situatie) && geval == gKeuze.waarde ? situatie : 0;
}

// The results of the view's tab: its set; for a load case analysed in situations the envelope over them, or the
// situation the spy steps through (result type 28).
// A tab of results: a load case, a combination or an envelope of a combination type.
bool ToontResultaatTab() { return gKeuze.itemSoort == 3 || gKeuze.itemSoort == 6 || gKeuze.itemSoort == 7; }

// The title of the tab's results ("B.G:1 ...", "B.C:2 ...", "Omhullende van ...").
std::string TabTitel()
{
    const int code = gKeuze.itemSoort == 3 ? 0 : gKeuze.itemSoort == 6 ? 1 : gKeuze.waarde + 1;
    return GrUitWin_BepaalGeval(g_Model, code, gKeuze.itemSoort == 7 ? 0 : gKeuze.waarde).titel;
}

SpionGrafSets TabResultaat(const kprekdrv::KpAnalyse& a)
{
    // An envelope tab: the envelope of the combinations of its type.
    if (gKeuze.itemSoort == 7) {
        SpionGrafSets r;
        r.omhullende = OmhullendeSets(g_Model, a, gKeuze.waarde);
        return r;
    }
    const int nGevallen = g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0;
    const int set = gKeuze.itemSoort == 3 ? gKeuze.waarde : nGevallen + gKeuze.waarde;
    return SpionGrafResultaat(a, set, TabSituatie());
}

void SchilderOverzicht(GrafVenster& v)
{
    OverzichtOpties o;
    o.orientatie = Get3dOrientatie();
    o.spionOpen = RekSpyIsOpen();
    if (TabSituatie() > 0)
        o.resultaatType = kSpionSituatieType;
    if (ToontOverzichtBelastingen()) {
        o.toonBelastingen = true;
        o.belastingGeval = GetActiefBelastingGeval();
    }
    // The spy's results on every beam of the iso picture: the set and the quantity the view shows.
    if (ToontOverzichtResultaten() && RekSpyIsOpen() && gKeuze.pagina > 0 &&
        ToontResultaatTab()) {
        if (const kprekdrv::KpAnalyse* a = GrafZorgVoorResultaten(g_Model)) {
            const SpionGrafSets r = TabResultaat(*a);
            if (r.set || !r.omhullende.empty()) {
                o.resultaten = r.set;
                o.omhullende = r.omhullende;
                o.pagina = gKeuze.pagina;
                o.resultaatTitel = TabTitel();
            }
        } else {
            const auto& m = GrafLaatsteMeldingen();
            o.melding = m.empty() ? "Geen resultaten: de berekening is niet gelukt." : m.front();
        }
    }
    if (gOverzichtOptiesRoute)
        gOverzichtOptiesRoute(o);
    if (TekenOverzichtFiguur(v, g_Model, o) == 1 && gOverlayRoute)
        gOverlayRoute(v, kGrafOverzicht, -1);
}

// A result page asked for: the analysis runs now, with its progress and abort window, so that painting finds it.
void ResultatenVoorKeuze()
{
    if (gKeuze.pagina > 0 && ToontResultaatTab())
        GrafZorgVoorResultaten(g_Model, &kprekdrv::KpRekVoortgang());
}

AanzichtSchilderRoute gAanzichtRoute = nullptr;
std::vector<AanzichtSchilderRoute> gAanzichtRoutes;

void SchilderAanzicht(GrafVenster& v)
{
    if (gAanzichtRoute && gAanzichtRoute(v))
        return;
    for (AanzichtSchilderRoute r : gAanzichtRoutes)
        if (r(v))
            return;
    AanzichtOpties o;
    const int balk = HuidigeBalk();
    if (gKeuze.itemSoort == 3) {
        o.toonBelastingen = gKeuze.pagina == 0 && !(gOverlayZonderBelastingen && gOverlayZonderBelastingen());
        o.belastingGeval = gKeuze.waarde;
    }
    o.toonProfielAanzicht = !(gOverlayBovenBalk && gOverlayBovenBalk());
    // While the spy steps through the situations of this load case the loads are left out.
    if (TabSituatie() > 0)
        o.resultaatType = kSpionSituatieType;
    if (gKeuze.pagina > 0 && ToontResultaatTab()) {
        if (const kprekdrv::KpAnalyse* a = GrafZorgVoorResultaten(g_Model)) {
            const SpionGrafSets r = TabResultaat(*a);
            if (r.set || !r.omhullende.empty()) {
                o.resultaten = r.set;
                o.omhullende = r.omhullende;
                o.pagina = gKeuze.pagina;
                o.titel = TabTitel();
                // The reactions of the set or situation shown; over the situations of a load case the largest
                // and least per support.
                if (r.set)
                    o.reacties = SteunpuntReactiesUitSet(GrafSteunpuntKnopen(), *r.set);
                else
                    o.reacties = OmhullendeReacties(GrafSteunpuntKnopen(), r.omhullende);
            }
        } else {
            const auto& m = GrafLaatsteMeldingen();
            o.melding = m.empty() ? "Geen resultaten: de berekening is niet gelukt." : m.front();
        }
    }
    if (gAanzichtOptiesRoute)
        gAanzichtOptiesRoute(o);
    if (TekenAanzichtFiguur(v, g_Model, balk, o) == 1 && gOverlayRoute)
        gOverlayRoute(v, kGrafAanzicht, balk);
}

}  // namespace

bool ToontOverzichtBelastingen()
{
    return Get3dOrientatie() != 0 && GetBelastingen3d() && !(RekSpyIsOpen() && AanzichtToontResultaat()) &&
           !RekSpyIsSubCaseMode();
}

bool AanzichtToontResultaat() { return gKeuze.pagina > 0; }
int GetResultaatWeergave() { return gKeuze.pagina; }
bool IsResultaatWeergaveActief() { return GetResultaatWeergave() != 0; }

bool ToontOverzichtResultaten() { return Get3dOrientatie() != 0 && GetResultaten3d(); }

void ZetWerkModusOptiesRoutes(AanzichtOptiesRoute aanzicht, OverzichtOptiesRoute overzicht)
{
    gAanzichtOptiesRoute = aanzicht;
    gOverzichtOptiesRoute = overzicht;
}

COverzichtVenster::COverzichtVenster(QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    venster_ = new CGrafVensterWidget(GetOverzichtRecord(), &SchilderOverzicht, this);
    venster_->ZetHoekKnoppen({15208, 6407});
    l->addWidget(venster_);
    connect(venster_, &CGrafVensterWidget::RegioGekozen, this, [this](int i) {
        if (gRegioKlikRoute && gRegioKlikRoute(venster_->Record(), i))
            return;
        const int voor = HuidigeBalk();
        RegioActie(venster_->Record(), g_Model, i, true, true);
        if (HuidigeBalk() != voor)
            HertekenAanzicht();
    });
    connect(venster_, &CGrafVensterWidget::SelectieRechthoek, this,
            [this](double x1, double y1, double x2, double y2, bool omschakelen) {
                SelecteerBalkenInRechthoek(g_Model, x1, y1, x2, y2, omschakelen);
                venster_->Herteken();
            });
    connect(venster_, &CGrafVensterWidget::SelectieRechthoekProjectie, this,
            [this](double x1, double y1, double x2, double y2, bool omschakelen) {
                SelecteerBalkenInRechthoekProjectie(g_Model, &venster_->Record().ctx, x1, y1, x2, y2, omschakelen);
                venster_->Herteken();
            });
    // A section given to the listed beams (from the profile dialog) redraws both windows.
    ZetGrafHertekenRoute([] { HertekenGrafischeVensters(); });
    gOverzicht = this;
}

COverzichtVenster::~COverzichtVenster()
{
    if (gOverzicht == this) {
        gOverzicht = nullptr;
        ZetGrafHertekenRoute(nullptr);
    }
}

void ZetAanzichtSchilderRoute(AanzichtSchilderRoute route) { gAanzichtRoute = route; }
void VoegAanzichtSchilderRouteToe(AanzichtSchilderRoute route)
{
    if (route && std::find(gAanzichtRoutes.begin(), gAanzichtRoutes.end(), route) == gAanzichtRoutes.end())
        gAanzichtRoutes.push_back(route);
}
void ZetGrafOverlayRoute(GrafOverlayRoute route, GrafOverlayVraag vervangtBelastingen)
{
    gOverlayRoute = route;
    gOverlayZonderBelastingen = vervangtBelastingen;
}
void ZetGrafOverlayBovenBalk(GrafOverlayVraag bovenBalk) { gOverlayBovenBalk = bovenBalk; }
void ZetGrafRegioKlikRoute(GrafRegioKlikRoute route) { gRegioKlikRoute = route; }

CAanzichtVenster::CAanzichtVenster(QWidget* parent) : QWidget(parent)
{
    GetAanzichtRecord().soort = kGrafAanzicht;
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* rij = new QHBoxLayout;
    buiten_ = new QTabBar(this);
    buiten_->setObjectName("GrafTab2091");
    binnen_ = new QTabBar(this);
    binnen_->setObjectName("GrafTab2092");
    binnen_->setUsesScrollButtons(true);
    binnen_->setExpanding(false);
    pagina_ = new QComboBox(this);
    pagina_->addItems({"Invoer", "Momenten", "Dwarskrachten", "Wringmomenten", "Verplaatsingen"});
    buiten_->setExpanding(false);
    rij->addWidget(buiten_);
    rij->addStretch(1);
    resultaatKeuze_ = new QWidget(this);
    auto* keuze = new QHBoxLayout(resultaatKeuze_);
    keuze->setContentsMargins(0, 0, 0, 0);
    keuze->addWidget(new QLabel("Resultaat:", resultaatKeuze_));
    keuze->addWidget(pagina_);
    rij->addWidget(resultaatKeuze_);
    l->addLayout(rij);
    l->addWidget(binnen_);
    venster_ = new CGrafVensterWidget(GetAanzichtRecord(), &SchilderAanzicht, this);
    venster_->ZetHoekKnoppen({15206, 15207, 15208, 15210, 6403, 6404, 1920, 6400});
    l->addWidget(venster_, 1);
    connect(venster_, &CGrafVensterWidget::RegioGekozen, this, [this](int i) {
        if (gRegioKlikRoute)
            gRegioKlikRoute(venster_->Record(), i);
    });
    connect(buiten_, &QTabBar::currentChanged, this, [this](int i) { OnTab2Wissel(i); });
    connect(binnen_, &QTabBar::currentChanged, this, [this](int i) { OnTab1Wissel(i); });
    connect(pagina_, &QComboBox::currentIndexChanged, this, [this](int i) { ZetResultaatPagina(i); });
    gAanzicht = this;
    BouwResultaatTabs();
}

CAanzichtVenster::~CAanzichtVenster()
{
    if (gAanzicht == this)
        gAanzicht = nullptr;
}

void CAanzichtVenster::VerversTabs()
{
    if (modusGekozen_)
        return;
    const int g = g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0;
    const int c = g_Model.g_pCombinaties ? g_Model.g_pCombinaties->count : 0;
    if (g != gebouwdGevallen_ || c != gebouwdCombinaties_) {
        BouwResultaatTabs();
        return;
    }
    // The same number of cases, but a case renamed or another project opened: the tabs show the names as they are.
    const std::vector<ResultaatItem> items = ::VulResultaatKeuzelijst(g_Model, soort_);
    if (static_cast<int>(items.size()) != binnen_->count()) {
        OnTab2Wissel(buiten_->currentIndex());
        return;
    }
    for (int i = 0; i < binnen_->count(); ++i) {
        const QString tekst = QString::fromStdString(items[static_cast<size_t>(i)].tekst);
        if (binnen_->tabText(i) != tekst)
            binnen_->setTabText(i, tekst);
    }
}

void CAanzichtVenster::ZetModusTabs(const std::vector<std::string>& teksten, std::function<void(int)> gekozen,
                                    int actief)
{
    if (teksten.empty() || !gekozen) {
        const bool was = static_cast<bool>(modusGekozen_);
        modusGekozen_ = nullptr;
        buiten_->setVisible(true);
        resultaatKeuze_->setVisible(true);
        if (was)
            BouwResultaatTabs();
        return;
    }
    modusGekozen_ = std::move(gekozen);
    buiten_->setVisible(false);
    resultaatKeuze_->setVisible(false);
    {
        const QSignalBlocker b(binnen_);
        while (binnen_->count() > 0)
            binnen_->removeTab(0);
        for (const std::string& t : teksten)
            binnen_->addTab(QString::fromStdString(t));
        binnen_->setCurrentIndex(std::clamp(actief, 0, binnen_->count() - 1));
    }
    venster_->Herteken();
}

void ZetAanzichtModusTabs(const std::vector<std::string>& teksten, std::function<void(int)> gekozen, int actief)
{
    if (gAanzicht)
        gAanzicht->ZetModusTabs(teksten, std::move(gekozen), actief);
}

CGrafVensterWidget* AanzichtVensterWidget() { return gAanzicht ? gAanzicht->Venster() : nullptr; }
CAanzichtVenster* AanzichtVenster() { return gAanzicht; }

void CAanzichtVenster::BouwResultaatTabs()
{
    if (modusGekozen_)
        return;
    gebouwdGevallen_ = g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0;
    gebouwdCombinaties_ = g_Model.g_pCombinaties ? g_Model.g_pCombinaties->count : 0;
    const QSignalBlocker b1(buiten_);
    while (buiten_->count() > 0)
        buiten_->removeTab(0);
    for (const std::string& t : ResultaatTabTeksten(g_Model, IsEurocodeNorm(g_Model.g_AlgGeg.Standard)))
        buiten_->addTab(QString::fromStdString(t));
    buiten_->setCurrentIndex(0);
    OnTab2Wissel(0);
}

void CAanzichtVenster::VulResultaatKeuzelijst(int soort)
{
    if (modusGekozen_)
        return;
    const int index = soort == 4 ? 0 : soort == 7 ? 2 : 1;
    if (index >= buiten_->count())
        return;
    if (buiten_->currentIndex() == index)
        OnTab2Wissel(index);
    else
        buiten_->setCurrentIndex(index);  // its signal fills the inner strip
}

void CAanzichtVenster::OnTab2Wissel(int index)
{
    // The envelopes of the combination types present; deformations are not drawn yet: their tab shows the
    // combinations' list.
    soort_ = index == 0 ? 4 : index == 2 ? 7 : 6;
    const QSignalBlocker b(binnen_);
    while (binnen_->count() > 0)
        binnen_->removeTab(0);
    for (const ResultaatItem& it : ::VulResultaatKeuzelijst(g_Model, soort_))
        binnen_->addTab(QString::fromStdString(it.tekst));
    int keuze = 0;
    if (soort_ == 4) {
        const int actief = GetActiefBelastingGeval();
        keuze = actief >= 0 && actief + 1 < binnen_->count() ? actief + 1 : 0;
    }
    binnen_->setCurrentIndex(keuze);
    OnTab1Wissel(keuze);
}

void CAanzichtVenster::OnTab1Wissel(int index)
{
    if (modusGekozen_) {
        modusGekozen_(index);
        venster_->Herteken();
        return;
    }
    const std::vector<ResultaatItem> items = ::VulResultaatKeuzelijst(g_Model, soort_);
    if (index < 0 || index >= static_cast<int>(items.size())) {
        gKeuze.itemSoort = 0;
    } else {
        gKeuze.itemSoort = items[static_cast<size_t>(index)].soort;
        gKeuze.waarde = items[static_cast<size_t>(index)].waarde;
        if (gKeuze.itemSoort == 3)
            SetActiefBelastingGeval(gKeuze.waarde);
    }
    ResultatenVoorKeuze();
    venster_->Herteken();
    Volg3dOverzicht();
}

bool CAanzichtVenster::StapTab(int stap)
{
    const int i = binnen_->currentIndex() + (stap < 0 ? -1 : 1);
    if (i < 0 || i >= binnen_->count())
        return false;
    binnen_->setCurrentIndex(i);
    return true;
}

bool StapResultaatTab(int stap) { return gAanzicht && gAanzicht->StapTab(stap); }

bool CAanzichtVenster::KiesResultaat(int itemSoort, int waarde)
{
    if (modusGekozen_)
        return false;
    VerversTabs();
    // Outer tab 0 lists "Geometrie" and the load cases, tab 1 the combinations, tab 2 the envelopes.
    const int buiten = itemSoort == 3 ? 0 : itemSoort == 6 ? 1 : itemSoort == 7 ? 2 : -1;
    if (buiten < 0 || buiten >= buiten_->count())
        return false;
    const int soort = buiten == 0 ? 4 : buiten == 1 ? 6 : 7;
    const std::vector<ResultaatItem> items = ::VulResultaatKeuzelijst(g_Model, soort);
    int index = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].soort == itemSoort && items[i].waarde == waarde)
            index = static_cast<int>(i);
    if (index < 0)
        return false;
    if (buiten_->currentIndex() != buiten)
        buiten_->setCurrentIndex(buiten);
    else if (soort_ != soort)
        OnTab2Wissel(buiten);
    if (binnen_->currentIndex() != index)
        binnen_->setCurrentIndex(index);
    else
        OnTab1Wissel(index);
    return true;
}

int CAanzichtVenster::ResultaatPagina() const { return gKeuze.pagina; }

bool ToonResultaatInAanzicht(int itemSoort, int waarde)
{
    if (!gAanzicht || !gAanzicht->KiesResultaat(itemSoort, waarde))
        return false;
    if (gAanzicht->ResultaatPagina() == 0)
        gAanzicht->ZetResultaatPagina(1);
    gAanzicht->Venster()->Herteken();
    return true;
}

void VolgModusCursors()
{
    if (gOverzicht)
        gOverzicht->Venster()->VolgModusCursor();
    if (gAanzicht)
        gAanzicht->Venster()->VolgModusCursor();
}

void CAanzichtVenster::ZetResultaatPagina(int pagina)
{
    gKeuze.pagina = std::clamp(pagina, 0, 4);
    venster_->ZetAfdrukbaar(gKeuze.pagina > 0);
    if (pagina_->currentIndex() != gKeuze.pagina) {
        const QSignalBlocker b(pagina_);
        pagina_->setCurrentIndex(gKeuze.pagina);
    }
    ResultatenVoorKeuze();
    venster_->Herteken();
    Volg3dOverzicht();
}

void Volg3dOverzicht()
{
    if (!gOverzicht)
        return;
    Sync3dPopup(gOverzicht->Venster());
    // The iso picture's heights follow the spy too.
    if (Get3dOrientatie() != 0)
        HertekenOverzicht();
}

void HertekenOverzicht()
{
    if (gOverzicht && gOverzicht->isVisible())
        gOverzicht->Venster()->Herteken();
}

void HertekenAanzicht()
{
    if (!gAanzicht)
        return;
    gAanzicht->VerversTabs();
    if (gAanzicht->isVisible())
        gAanzicht->Venster()->Herteken();
}

void HertekenGrafischeVensters()
{
    HertekenOverzicht();
    HertekenAanzicht();
    // The spy shows the results of the model as it is now.
    RekSpyRefresh();
}
