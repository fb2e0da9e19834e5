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
#include "KpSteunpuntOptimalisatie.h"
#include "KpUndo.h"
#include "LmtInvoerTabellen.h"
#include "VrDialogTemplate.h"
#include "VrStdDlg.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"

using namespace kprekdrv;

namespace {

bool gActief = false;
int gWeergave = 1;  // the last display, kept for the next start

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
}

void OverzichtOptiesVanModus(OverzichtOpties& o) {
    if (!gActief) return;
    o.steunpuntWeergave = gWeergave;
    o.huidigeResultaten = true;
    const KpResultaatSet* set = MaatgevendeSet(o.reacties);
    if (gWeergave == 2) o.resultaten = set;
}

// The options popup of the overview while the mode is on: the display and the sums.
void InstalleerPopup() {
    GrafInstPopup_ZetSteunpuntOptRoutes(
        [] {
            StpOptPopupStaat s;
            s.actief = gActief;
            s.weergave = gWeergave;
            s.titel = "Omhullende Fundamenteel";
            if (!gActief) return s;
            s.somBelasting = KpStpOptTotaleBelasting(g_Model);
            s.somDraagkracht = KpStpOptTotaleDraagkracht(g_Model);
            std::vector<SteunpuntReactie> r;
            if (MaatgevendeSet(r))
                for (const SteunpuntReactie& w : r)
                    if (w.geldig) s.somReacties += w.max;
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
int StpOptWeergave() { return gActief ? gWeergave : 0; }

void StpOptZetWeergave(int weergave) {
    gWeergave = weergave == 2 ? 2 : 1;
    HertekenGrafischeVensters();
}

void StpOptVulToestand(LmtCommandoToestand& t) { t.steunpuntOptimalisatie = gActief; }

bool StpOptWerkModusStarten(QWidget*) {
    gActief = true;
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
