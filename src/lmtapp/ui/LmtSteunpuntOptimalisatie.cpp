// The support optimisation in the main frame (see LmtSteunpuntOptimalisatie.h).
#include "LmtSteunpuntOptimalisatie.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "CLmtApp.h"
#include "GrafAanzicht.h"
#include "GrafOptiePopup.h"
#include "GrafOverzicht.h"
#include "GrafResultaten.h"
#include "GrafVenster.h"
#include "GrafVensters.h"
#include "KpBalkVelden.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpRekDriver.h"
#include "KpRekenen.h"
#include "KpSteunpuntOptimalisatie.h"
#include "KpUndo.h"
#include "LmtInvoerTabellen.h"
#include "LmtWerkModi.h"
#include "CVrMainFrame.h"
#include "GrafBenodigdeWapening.h"
#include "KpProjectBestand.h"
#include "ruzer1_run.h"
#include "ruzer1_vwapmodus.h"
#include "VrDialogTemplate.h"
#include "VrStdDlg.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"

using namespace kprekdrv;

namespace {

bool gActief = false;
int gWeergave = 1;  // the last display, kept for the next start
QWidget* gFrame = nullptr;
std::function<void(int)> gWerkModus;  // the frame's work-mode switch

// The required-reinforcement display: the areas of the concrete design of the model as it was when they were
// designed (the project's bytes then); a model that differs is designed again before its areas are shown, and a
// design that failed is not tried again until the model changes.
struct BenodigdCache {
    std::vector<uint8_t> vingerafdruk;
    bool geldig = false;
    std::vector<std::vector<BenodigdeWapening>> balken;
} gBenodigd;

template <class T> T* Item(QWidget* d, int id) { return qobject_cast<T*>(VrDlgItem(d, id)); }

bool Aan(QWidget* d, int id) {
    if (auto* r = Item<QRadioButton>(d, id)) return r->isChecked();
    if (auto* c = Item<QCheckBox>(d, id)) return c->isChecked();
    return false;
}

int HuidigeBalk() {
    const VrDynArray* b = g_Model.g_pBalken;
    if (!b || b->count == 0) return -1;
    return std::clamp(b->current, 0, b->count - 1);
}

// The reactions per support and the governing set of the analysis of the model as it is now.
const KpResultaatSet* MaatgevendeSet(std::vector<SteunpuntReactie>& reacties) {
    const KpAnalyse* a = GrafZorgVoorResultaten(g_Model);
    if (!a) return nullptr;
    const KpResultaatSet* set = KpStpOptMaatgevendeSet(g_Model, *a);
    if (set) reacties = SteunpuntReactiesUitSet(GrafSteunpuntKnopen(), *set);
    return set;
}

void AanzichtOptiesVanModus(AanzichtOpties& o) {
    if (!gActief) return;
    o.steunpuntOptimalisatie = true;
    o.huidigeResultaten = true;
    MaatgevendeSet(o.reacties);
    if (gWeergave == 256) {
        // While painting the design gets no window of its own (no progress window, no question).
        const std::vector<std::vector<BenodigdeWapening>>& b = StpOptBenodigdeWapening(nullptr);
        const int balk = HuidigeBalk();
        o.benodigdeWapening = true;
        if (balk >= 0 && balk < static_cast<int>(b.size())) o.benodigd = b[static_cast<size_t>(balk)];
    }
}

void OverzichtOptiesVanModus(OverzichtOpties& o) {
    if (!gActief) return;
    o.steunpuntWeergave = gWeergave;
    o.huidigeResultaten = true;
    const KpResultaatSet* set = MaatgevendeSet(o.reacties);
    if (gWeergave == 2) o.resultaten = set;
    if (gWeergave == 256) o.benodigd = StpOptBenodigdeWapening(nullptr);
}

// The options popup of the overview while the mode is on: the display and the sums.
void InstalleerPopup() {
    GrafInstPopup_ZetSteunpuntOptRoutes(
        [] {
            StpOptPopupStaat s;
            s.actief = gActief;
            s.weergave = gWeergave;
            s.titel = "Omhullende Fundamenteel";
            s.abenMogelijk = StpOptBetonToetsing();
            if (!gActief) return s;
            s.somBelasting = KpStpOptTotaleBelasting(g_Model);
            s.somDraagkracht = KpStpOptTotaleDraagkracht(g_Model);
            std::vector<SteunpuntReactie> r;
            if (MaatgevendeSet(r))
                for (const SteunpuntReactie& w : r)
                    if (w.geldig) s.somReacties += w.max;
            // The current beam: its largest load of a combination of type 1, the capacities of its supports'
            // types and their reactions (values of 1e10 and more left out).
            const int b = HuidigeBalk();
            if (b < 0) return s;
            for (int c = 0; g_Model.g_pCombinaties && c < g_Model.g_pCombinaties->count; ++c)
                if (g_Model.g_pCombinaties->At<LoadCombination>(c)->Type == 1)
                    s.balkBelasting = std::max(s.balkBelasting, std::fabs(KpStpOptBalkBelastingCombinatie(g_Model, b, c)));
            const VrDynArray* sp = g_Model.g_pSteunpunten;
            const VrDynArray* typen = g_Model.g_pSteunpuntTypen;
            for (int k = 0; sp && k < sp->count; ++k) {
                const Steunpunt* p = sp->At<Steunpunt>(k);
                if (p->BeamID != b + 1) continue;
                if (typen && p->SupportTypeID >= 1 && p->SupportTypeID <= typen->count)
                    s.balkDraagkracht += typen->At<SteunpuntType>(p->SupportTypeID - 1)->LoadingCapacity;
                if (k < static_cast<int>(r.size()) && r[static_cast<size_t>(k)].geldig &&
                    std::fabs(r[static_cast<size_t>(k)].max) < 1e10)
                    s.balkReacties += r[static_cast<size_t>(k)].max;
            }
            return s;
        },
        [](int w) { StpOptZetWeergave(w); });
}

// ---------------------------------------------------------------- 143

KpStpOptInstellingen g_dialoog;

void DialoogEnables(VrWnd d) { VrEnableDlgItem(d, 1194, Aan(d, 1195)); }

void DialoogInit(VrWnd d) {
    const KpStpOptInstellingen& s = g_dialoog;
    const int radio = s.balkSelectie == 1 ? 1195 : s.balkSelectie == 2 ? 1196 : s.balkSelectie == 5 ? 1204
                      : s.balkSelectie == 6 ? 1206 : 1193;
    if (auto* r = Item<QRadioButton>(d, radio)) r->setChecked(true);
    if (auto* r = Item<QRadioButton>(d, s.optimaliseerOp == kStpOptMomenten ? 1202 : 1200)) r->setChecked(true);
    if (auto* e = Item<QLineEdit>(d, 1194)) {
        e->setMaxLength(79);
        e->setText(QString::fromStdString(s.balkLijst));
    }
    if (auto* e = Item<QLineEdit>(d, 1208)) e->setText(QString::number(s.maxIteraties));
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", s.convergentie);
    if (auto* e = Item<QLineEdit>(d, 1210)) e->setText(QString::fromLatin1(t));
    if (auto* c = Item<QCheckBox>(d, 1211)) c->setChecked(s.vraagPerIteratie);
    DialoogEnables(d);
}

void DialoogCommando(VrWnd d, int32_t id, VrWnd, int32_t code) {
    if (code == VRN_CLICKED && (id == 1193 || id == 1195 || id == 1196 || id == 1204 || id == 1206))
        DialoogEnables(d);
    if (id == 9)
        if (CLmtApp* app = CLmtApp::Get()) app->ToonHelp(143);
}

// A number in the C form (a decimal comma read as a point); false when the text is not one number.
bool LeesGetal(const QString& tekst, double& w) {
    std::string t = tekst.trimmed().toStdString();
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.empty()) return false;
    char* eind = nullptr;
    w = std::strtod(t.c_str(), &eind);
    return eind && *eind == 0 && std::isfinite(w);
}

int32_t DialoogLees(VrWnd d) {
    KpStpOptInstellingen& s = g_dialoog;
    s.balkSelectie = Aan(d, 1195) ? 1 : Aan(d, 1196) ? 2 : Aan(d, 1204) ? 5 : Aan(d, 1206) ? 6 : 4;
    s.optimaliseerOp = Aan(d, 1202) ? kStpOptMomenten : kStpOptReacties;
    if (auto* e = Item<QLineEdit>(d, 1194)) s.balkLijst = e->text().toStdString();
    double w = 0;
    s.maxIteraties = LeesGetal(Item<QLineEdit>(d, 1208)->text(), w) ? std::clamp(static_cast<int>(w), 5, 100) : 5;
    s.convergentie = LeesGetal(Item<QLineEdit>(d, 1210)->text(), w) ? std::clamp(w, 1.0, 5.0) : 1.33;
    s.vraagPerIteratie = Aan(d, 1211);
    return 1;
}

}  // namespace

bool StpOptIsActief() { return gActief; }
void StpOptVulOpties(AanzichtOpties& o) { AanzichtOptiesVanModus(o); }
void StpOptVulOpties(OverzichtOpties& o) { OverzichtOptiesVanModus(o); }
int StpOptWeergave() { return gActief ? gWeergave : 0; }

bool StpOptBetonToetsing() { return (g_Model.g_AlgGeg.CalculationType & 1) != 0; }

const std::vector<std::vector<BenodigdeWapening>>& StpOptBenodigdeWapening(QWidget* venster) {
    std::vector<uint8_t> nu = SchrijfProjectBytes(g_Model);
    if (gBenodigd.geldig && nu == gBenodigd.vingerafdruk) return gBenodigd.balken;
    gBenodigd.geldig = true;
    gBenodigd.vingerafdruk = std::move(nu);
    gBenodigd.balken.assign(static_cast<size_t>(std::max(0, GetAantalBalken(g_Model))), {});
    // The check runs again whenever the model differs from the one designed: never an area of an older model.
    const ruzer1::BetonRunUitslag u = ruzer1::BetonControleActueel(g_Model, venster, true);
    if (u.lockGeweigerd) return gBenodigd.balken;
    for (const ruzer1::BetonBalkUitslag& b : u.balken) {
        const ruzer1::BetonBalkData* d = ruzer1::GetBalkBetonResultaat(b.balk);
        if (!d || b.balk < 0 || b.balk >= static_cast<int>(gBenodigd.balken.size())) continue;
        for (const ruzer1::WapItem& w : d->resultaat[ruzer1::SITUATIE_NORMAAL].items)
            gBenodigd.balken[static_cast<size_t>(b.balk)].push_back({w.xMaatgevend, w.As[0], w.As[1]});
    }
    return gBenodigd.balken;
}

void StpOptZetWeergave(int weergave) {
    if (weergave == 256) {
        if (!StpOptWapeningWeergave(gFrame)) return;
        gWeergave = 256;
    } else {
        gWeergave = weergave == 2 ? 2 : 1;
    }
    HertekenGrafischeVensters();
}

bool StpOptWapeningWeergave(QWidget* frame) {
    // What the display needs: a concrete check in the calculation type and sections with reinforcement data.
    auto stop = [frame](const char* tekst, uint32_t commando) {
        VrMessageBoxRegular(frame, tekst, "Fout", MB_OK | MB_ICONEXCLAMATION);
        if (gWerkModus) gWerkModus(24);
        else StpOptWerkModusVerlaten();
        if (auto* f = dynamic_cast<CVrMainFrame*>(frame)) f->ExecuteCommand(commando);
        return false;
    };
    if (!StpOptBetonToetsing()) return stop("Er is nog geen betonnorm geselecteerd!", 20301);
    bool wapening = false;
    for (int b = 0; b < GetAantalBalken(g_Model) && !wapening; ++b) wapening = ruzer1::BalkHeeftBetonDoorsnede(g_Model, b);
    if (!wapening) return stop("Er is nog geen wapening ingevoerd!", 20311);
    gBenodigd.geldig = false;
    StpOptBenodigdeWapening(frame);
    // Without an analysis of the combinations (none of type 1, a failed analysis) the display stays as it was.
    return kprekdrv::KpHuidigRekenModel() != nullptr;
}

void StpOptVulToestand(LmtCommandoToestand& t) { t.steunpuntOptimalisatie = gActief; }

bool StpOptWerkModusStarten(QWidget* frame) {
    if (frame) gFrame = frame;
    // the steel input, the dimension lines and the prescribed reinforcement end when the optimisation starts
    if (!gActief) BeeindigAndereWerkModi(gFrame, 7);
    gActief = true;
    if (gWeergave == 256 && !StpOptBetonToetsing()) gWeergave = 2;
    InstalleerPopup();
    ZetWerkModusOptiesRoutes(&AanzichtOptiesVanModus, &OverzichtOptiesVanModus);
    SluitInvoerTabellen(0);
    ZetGrafischeInvoerModus(0);
    HertekenGrafischeVensters();
    return true;
}

void StpOptWerkModusVerlaten() {
    if (!gActief) return;
    gActief = false;
    GrafInstPopup_SluitSteunpuntOpt();
    ZetWerkModusOptiesRoutes(nullptr, nullptr);
    if (GetGrafischeInvoerModus() == 23) ZetGrafischeInvoerModus(0);
    HertekenGrafischeVensters();
}

int SteunpuntOptimalisatieUitvoeren(QWidget* parent) {
    const KpStpOptInstellingen s = KpStpOptLees(g_Model);
    // The run works on a copy: a refusal or a failure at the start leaves the project as it was, and the undo
    // step takes the project as it was before the first move.
    KpModel kopie;
    if (!KpModel_Kopieer(kopie, g_Model)) {
        VrMessageBoxRegular(parent, "Te weinig geheugen voor de optimalisatie.", "Fout", MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    std::unique_ptr<QProgressDialog> stop;
    if (KPLIB_AreQuestionsAllowed()) {
        stop = std::make_unique<QProgressDialog>(QString(), QString::fromUtf8("Stoppen"), 0, s.maxIteraties, parent);
        stop->setWindowTitle(QString::fromUtf8("Steunpunt optimaal"));
        stop->setWindowModality(Qt::WindowModal);
        stop->setMinimumDuration(0);
        stop->setLabelText(QString::fromUtf8("Berekening ..."));
    }
    KpStpOptCallbacks cb;
    cb.voortgang = [&](int i, double d) {
        if (!stop) return;
        char t[80];
        std::snprintf(t, sizeof t, "Iteratie %d: grootste afwijking %.1f%%", i, d * 100);
        stop->setLabelText(QString::fromLatin1(t));
        stop->setValue(std::min(i, s.maxIteraties));
        QApplication::processEvents();
    };
    cb.afgebroken = [&] {
        if (stop) QApplication::processEvents();
        return stop && stop->wasCanceled();
    };
    cb.doorgaan = [&](double spreiding, double afwijking) {
        char t[120];
        std::snprintf(t, sizeof t, "Grootste afwijking %.2f %.1f%% \nDoorgaan", spreiding, afwijking * 100);
        return VrMessageBoxRegular(parent, t, "Steunpunt optimaal", MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    const KpStpOptUitslag u = KpSteunpuntOptimalisatie(kopie, s, HuidigeBalk(), cb);
    stop.reset();
    if (u.gewijzigd) {
        UndoRegistreerSnapshotGlobaal(40);
        for (int k = 0; k < kopie.g_pSteunpunten->count && k < g_Model.g_pSteunpunten->count; ++k) {
            const Steunpunt& n = *KpRecord<Steunpunt>(kopie.g_pSteunpunten, k);
            Steunpunt& o = *KpRecord<Steunpunt>(g_Model.g_pSteunpunten, k);
            std::copy(std::begin(n.Position), std::end(n.Position), std::begin(o.Position));
            o.IsMovedByCalculation = n.IsMovedByCalculation;
        }
        BepaalVeldenAlleBalken(g_Model);
        ModelGewijzigd(3, 1);
        InvoerTabellenVernieuwAlles();
    }
    HertekenGrafischeVensters();
    if (u.code != 0) {
        VrMessageBoxRegular(parent, u.melding.c_str(), u.titel.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return u.code == 5 && u.gewijzigd ? 1 : -1;
    }
    return 1;
}

int SteunpuntOptimalisatieDialoog(QWidget* parent) {
    g_dialoog = KpStpOptLees(g_Model);
    const int r = StdDlgEx(parent, nullptr, 143, DialoogInit, DialoogCommando, DialoogLees, nullptr, nullptr);
    if (r != 1) return 0;
    // The settings are stored with the project; a change of them marks it modified.
    const auto oud = g_Model.proj.stnpOpt;
    KpStpOptSchrijf(g_Model, g_dialoog);
    if (g_Model.proj.stnpOpt != oud) SetProjectGewijzigd();
    return SteunpuntOptimalisatieUitvoeren(parent);
}

void StpOptCommandos_Registreer(QWidget* frame, const LmtZetCommando& zetOp, const LmtZetCommando& zetGereedschap,
                                std::function<int()> huidigeWerkModus, std::function<void(int)> werkModus) {
    gFrame = frame;
    gWerkModus = werkModus;
    zetOp(21120, [huidigeWerkModus, werkModus] { werkModus(huidigeWerkModus() == 7 ? 24 : 7); });
    zetGereedschap(21125, [] { StpOptZetWeergave(gWeergave == 1 ? 2 : 1); });
    zetGereedschap(21126, [] {
        GrafResultatenVergeten();
        HertekenGrafischeVensters();
    });
    zetGereedschap(21127, [] {
        ZetGrafischeInvoerModus(23);
        VolgModusCursors();
    });
    zetGereedschap(21128, [frame] { SteunpuntOptimalisatieDialoog(frame); });
    zetGereedschap(21129, [] {
        if (CLmtApp* app = CLmtApp::Get()) app->ToonHelp(143);
    });
}
