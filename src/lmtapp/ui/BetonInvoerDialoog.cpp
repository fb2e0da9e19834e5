// The concrete input dialog (see BetonInvoerDialoog.h): the binding table of its controls, the page callbacks
// (list contents, enabling, checks, reactions) and the section combo.
#include "BetonInvoerDialoog.h"
#include "BetonDekkingDialogen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "GrafOverzicht.h"
#include "ruzer1_vwap.h"
#include "CVrvarDialog.h"
#include "KpBetonDlgWerk.h"
#include "KpBetonHulp.h"
#include "KpBetonInvoerControle.h"
#include "KpBetonReeksen.h"
#include "KpBetonStaal.h"
#include "KpBetonStandaard.h"
#include "KpBetonTabel.h"
#include "KpBetonUi.h"
#include "KpMinDekking.h"
#include "KpToegang.h"
#include "KpWapeningInvoer.h"
#include "LmtOpstart.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "VrVarRecordBouw.h"
#include "kpbet_diversen.h"
#include "kpbet_materialen.h"
#include "kpbet_norm.h"

using namespace ruzer1;

namespace {

constexpr int kSectieCombo = 60001, kTabs = 13302, kOpslaanStd = 1068, kTabelTekst = 13200, kTabelNummer = 13744;
constexpr int kElementLengte = 13052;

// The cover view of page "Dekkingen" per face (index 1 top, 0 bottom): the layer of the main bars and of the
// stirrups or distribution bars, their diameters and the applied cover of the second layer.
struct DekkingView {
    int32_t laagHoofd[2] = {1, 1}, laagBeugel[2] = {2, 2};
    double diamHoofd[2] = {}, diamBeugel[2] = {}, dekking2[2] = {};
    double nomHoofd[2] = {}, nomBeugel[2] = {};  // nominal covers of the main bars and of the stirrups
};

struct Context {
    std::vector<VrVarRecord> records;
    VrVarPage pages[4];
    VrVarDialogDesc desc;
    DekkingView view;
    double elementLengte = 0;
    QPointer<CVrvarDialog> dialoog;
};

Context& Ctx()
{
    static Context c;
    return c;
}

BetonDlgWerk& W() { return BetonDlg_Werk(); }

void VernieuwView()
{
    DekkingView& v = Ctx().view;
    const BetonGeg& g = W().geg;
    for (int z = 0; z < 2; ++z) {
        const BetonZijdeGeg& s = g.Zijde(z);
        // Beams and columns have their stirrups outside the main bars.
        v.laagHoofd[z] = BetonGeg_BuitensteLaag(g) == kBuitensteBeugels ? 2 : 1;
        v.laagBeugel[z] = v.laagHoofd[z] == 1 ? 2 : 1;
        v.diamHoofd[z] = s.hoofdDiameter;
        v.diamBeugel[z] = g.elementType == ELEMENT_BALK || g.elementType == ELEMENT_KOLOM ? g.beugelDiameter : s.verdeelDiameter;
        v.dekking2[z] = s.dekking + (v.laagHoofd[z] == 1 ? v.diamHoofd[z] : v.diamBeugel[z]);
        // The face's minimum cover is that of its outer layer; the inner layer lies one outer bar further in.
        const double buiten = s.minDekking, binnen = s.minDekking + (v.laagHoofd[z] == 1 ? v.diamHoofd[z] : v.diamBeugel[z]);
        v.nomHoofd[z] = v.laagHoofd[z] == 1 ? buiten : binnen;
        v.nomBeugel[z] = v.laagHoofd[z] == 1 ? binnen : buiten;
    }
}

// ---- The binding table ----

void BouwRecords()
{
    Context& c = Ctx();
    BetonGeg& g = W().geg;
    DekkingView& v = c.view;
    auto& r = c.records;
    r.clear();
    auto edit = [&](int id, int32_t type, void* var, const char* fmt, float lo, float hi, double factor = 1.0) {
        r.push_back(VrVarMaakRecord(id, type, VRC_EDIT, fmt, lo, hi, var, 0, "", factor));
    };
    auto dbl = [&](int id, double* var, const char* fmt, float lo, float hi, double factor = 1.0) {
        edit(id, VRV_DOUBLE, var, fmt, lo, hi, factor);
    };
    auto flt = [&](int id, float* var, const char* fmt, float lo, float hi) { edit(id, VRV_FLOAT, var, fmt, lo, hi); };
    auto geheel = [&](int id, int32_t* var, float lo, float hi) { edit(id, VRV_INT, var, "%d", lo, hi); };
    auto tekst = [&](int id, std::string* var, int n) {
        r.push_back(VrVarMaakRecord(id, VRV_STRING, VRC_EDIT, "%s", 0, 0, var, n));
    };
    auto toon = [&](int id, int32_t type, void* var, const char* fmt) {
        r.push_back(VrVarMaakRecord(id, type, VRC_DISPLAY, fmt, 0, 0, var));
    };
    auto radio = [&](int id, int32_t* var, int waarde) { r.push_back(VrVarMaakRecord(id, VRV_INT, VRC_RADIO, "%d", 0, 0, var, waarde)); };
    auto check = [&](int id, int32_t* var) { r.push_back(VrVarMaakRecord(id, VRV_INT, VRC_CHECK, "%d", 0, 0, var, 1)); };
    auto groep = [&](int id, int32_t* var) { r.push_back(VrVarMaakRecord(id, VRV_INT, VRC_GROUP_CHECK, "%d", 0, 0, var, 1)); };
    auto combo = [&](int id, int32_t* var, int offset) {
        r.push_back(VrVarMaakRecord(id, VRV_INT, VRC_COMBO_INDEX, "%d", 0, 0, var, offset));
    };
    auto comboData = [&](int id, int32_t* var) { r.push_back(VrVarMaakRecord(id, VRV_INT, VRC_COMBO_DATA, "%d", 0, 0, var)); };

    // Page "Wapening algemeen"
    radio(13102, &g.rekenType, 0);
    radio(13103, &g.rekenType, 1);
    combo(13685, &g.staalsoort, 1);
    dbl(13680, &g.fsrep, "%.0lf", 220, 600);
    dbl(13629, &g.breukrek, "%.2lf", 1, 10, 100.0);
    combo(13675, &g.productieHoofdstaal, 1);
    dbl(13627, &g.grootsteKorrel, "%.1lf", 10, 60);
    dbl(13088, &g.stortsleuf, "%.1lf", 10, 60);
    radio(13658, &g.bundelen, 0);
    radio(13659, &g.bundelen, 1);
    radio(13663, &g.bundelen, 2);
    combo(13722, &g.voorspanstaal, 10);
    dbl(13723, &g.sigmaP0, "%.1lf", 0, 1000000);
    groep(13116, &g.dwkControle);
    radio(13112, &g.dwkAfmetingenAutomatisch, 1);
    radio(13122, &g.dwkAfmetingenAutomatisch, 0);
    dbl(13080, &g.dwkBreedte, "%.1lf", 1, 99999);
    dbl(13026, &g.dwkHoogte, "%.1lf", 1, 99999);
    radio(13724, &g.dwkBetonDruklaag, 0);
    radio(13725, &g.dwkBetonDruklaag, 1);
    combo(13084, &g.dwkWapeningType, 0);
    combo(14678, &g.beugelStaal, 1);
    dbl(13630, &g.beugelSterkte, "%.0lf", 220, 600);
    combo(13677, &g.productieBeugels, 1);
    r.push_back(VrVarMaakRecord(13095, VRV_DOUBLE, VRC_COMBO_TEXT, "%g", 0, 0, &g.beugelDiameter));
    dbl(13086, &g.minBeugelAfstand, "%.1lf", 50, 300);
    tekst(13064, &g.beugelAfstanden, 39);
    radio(13644, &g.potenInvoer, 0);
    radio(13645, &g.potenInvoer, 1);
    geheel(13033, &g.potenPerBeugel, 1, 25);
    geheel(13939, &g.potenPerDoorsnede, 1, 25);
    check(13657, &g.potenPerVeldHouden);
    combo(13646, &g.potenDetaillering, 0);
    comboData(13951, &g.beugelAlternatief);
    combo(13756, &g.hefboomarm, 1);
    dbl(40055, &g.theta, "%.1lf", 21.8f, 45);
    dbl(13653, &g.belasteBreedte, "%.0lf", 0, 9999);
    radio(13104, &g.hefboomGedrongenGegeven, 0);
    radio(13105, &g.hefboomGedrongenGegeven, 1);
    dbl(13664, &g.hefboomGedrongen, "%.0lf", 1, 99999, 1000.0);
    check(13686, &g.detailleringArt97);
    // Page "Dekkingen" (top control first)
    const int milieu[2] = {13612, 13611}, lHoofd[2] = {13823, 13821}, lBeugel[2] = {13824, 13822};
    const int dHoofd[2] = {13831, 13829}, dBeugel[2] = {13832, 13830}, dVsp[2] = {13840, 13833};
    const int nHoofd[2] = {13837, 13835}, nBeugel[2] = {13827, 13825}, nVsp[2] = {13841, 13834};
    const int dek1[2] = {13838, 13836}, dek2[2] = {13828, 13826}, dekVsp[2] = {13842, 13839};
    for (int z = 1; z >= 0; --z) {
        BetonZijdeGeg& s = g.Zijde(z);
        MinDekkingInvoer& n = z == 1 ? g.dekkingBoven : g.dekkingOnder;
        comboData(milieu[z], &s.milieuklasse);
        toon(lHoofd[z], VRV_INT, &v.laagHoofd[z], "%d");
        toon(lBeugel[z], VRV_INT, &v.laagBeugel[z], "%d");
        toon(dHoofd[z], VRV_DOUBLE, &v.diamHoofd[z], "%.1lf");
        toon(dBeugel[z], VRV_DOUBLE, &v.diamBeugel[z], "%.1lf");
        toon(dVsp[z], VRV_DOUBLE, &n.lagen[2].diameterGetoond, "%.1lf");
        toon(nHoofd[z], VRV_DOUBLE, &v.nomHoofd[z], "%.1lf");
        toon(nBeugel[z], VRV_DOUBLE, &v.nomBeugel[z], "%.1lf");
        toon(nVsp[z], VRV_DOUBLE, &n.lagen[2].nominaleDekking, "%.1lf");
        dbl(dek1[z], &s.dekking, "%.1lf", 10, 300);
        toon(dek2[z], VRV_DOUBLE, &v.dekking2[z], "%.1lf");
        dbl(dekVsp[z], &s.dekkingVoorspan, "%.1lf", 10, 300);
    }
    dbl(13619, &g.boven.zijDekking, "%.1lf", 10, 300);
    // Page "Hoofdwapening" (top control first)
    const int basis[2] = {13024, 13092}, tweede[2] = {13125, 13193}, afstand[2] = {13197, 13196};
    const int bijleg[2] = {13043, 13031}, nuttig[2] = {13608, 13601}, laag[2] = {13636, 13635};
    const int verdeel[2] = {13638, 13637}, verhogen[2] = {13199, 13198}, min732[2] = {40053, 40052};
    const int bijlegD[2] = {13094, 13093}, tussen[2] = {13097, 13020}, hechting[2] = {13640, 13641};
    const int inLaag[2][3] = {{13731, 13733, 13735}, {13726, 13727, 13729}};
    for (int z = 1; z >= 0; --z) {
        BetonZijdeGeg& s = g.Zijde(z);
        tekst(basis[z], &s.wapening, 23);
        tekst(tweede[z], &s.wapeningTweedeLaag, 23);
        dbl(afstand[z], &s.laagAfstand, "%.1lf", 0, 999);
        tekst(bijleg[z], &s.bijlegDiameters, 23);
        radio(inLaag[z][0], &s.bijlegPositie, 1);
        radio(inLaag[z][1], &s.bijlegPositie, 2);
        radio(inLaag[z][2], &s.bijlegPositie, 0);
        dbl(nuttig[z], &s.hoofdDiameter, "%.1lf", 4, 40);
        geheel(laag[z], &s.hoofdLaag, 1, 2);
        dbl(verdeel[z], &s.verdeelDiameter, "%.1lf", 4, 40);
        check(verhogen[z], &s.basisVerhogen);
        check(min732[z], &s.minWapening732);
        dbl(bijlegD[z], &s.bijlegDiameter, "%.0lf", 0, 999);
        dbl(tussen[z], &s.minTussenruimte, "%.1lf", 10, 300);
        combo(hechting[z], &s.aanhechting, 0);
    }
    radio(13671, &g.boven.bijlegPositieBreedplaat, 0);
    radio(13672, &g.onder.bijlegPositieBreedplaat, 0);
    radio(13673, &g.onder.bijlegPositieBreedplaat, 1);
    dbl(33153, &g.onder.dekkingOpPlaat, "%.0lf", 0, 999);
    geheel(33154, &g.onder.percentage, 50, 100);
    // Page "Tralie"
    groep(33152, &g.tralieliggers);
    check(1059, &g.bovenwapeningOpLigger);
    flt(1004, &g.liggerAfstand, "%.0lf", 100, 9999);
    flt(11035, &g.liggerHoogte, "%.0lf", 10, 999);
    flt(11031, &g.diagonaalDiameter, "%.1lf", 0, 999);
    flt(11032, &g.diagonaalAantal, "%.0lf", 0, 999);
    flt(11033, &g.diagonaalSteek, "%.0lf", 0, 999);
    flt(11034, &g.diagonaalHoek, "%.0lf", 0, 999);
    combo(11038, &g.diagonaalStaal, 1);
    dbl(13681, &g.diagonaalSterkte, "%.0lf", 220, 600);
    comboData(13678, &g.productieDiagonaal);
    groep(11055, &g.liggersInMoment);
    geheel(11029, &g.staafAantalBoven, 0, 10);
    flt(11030, &g.staafDiameterBoven, "%.1lf", 3, 40);
    geheel(11036, &g.staafAantalOnder, 0, 10);
    flt(11037, &g.staafDiameterOnder, "%.1lf", 3, 40);
    // The dialog
    r.push_back(VrVarMaakRecord(kElementLengte, VRV_DOUBLE, VRC_DISPLAY, "%.3lf", 0, 0, &c.elementLengte));
    VrVarRecord einde;
    einde.controlId = -1;
    r.push_back(einde);
    VrVarSetLabelsById(nullptr, "IDT_BET_PGB", r.data(), static_cast<int>(r.size()));
}

// ---- Lists ----

QComboBox* Combo(QWidget* w, int id) { return qobject_cast<QComboBox*>(VrDlgItem(w, id)); }

void VulLijst(QWidget* page, int id, const std::string& regel, const std::vector<int>& data = {})
{
    QComboBox* c = Combo(page, id);
    if (!c) return;
    c->clear();
    for (int i = 0;; ++i) {
        const std::string t = BetonTekstToken(regel, i);
        if (t.empty() && i > 0 && BetonTekstToken(regel, i + 1).empty()) break;
        if (t.empty() && regel.find(';') == std::string::npos && i > 0) break;
        std::string s = t;
        while (!s.empty() && s.front() == ' ') s.erase(s.begin());
        c->addItem(QString::fromStdString(s), i < static_cast<int>(data.size()) ? data[static_cast<std::size_t>(i)] : i);
        if (i > 40) break;
    }
}

std::string TabelRegels(const char* tabel)
{
    std::string s;
    for (int i = 0; i < 10; ++i) {
        const std::string t = BetonTekstRegel(tabel, i);
        if (t.empty()) break;
        s += (i ? ";" : "") + t;
    }
    return s;
}

void ZetKnoppenGroepen(QWidget* page)
{
    static const std::vector<std::vector<int>> kSets = {
        {13102, 13103}, {13658, 13659, 13663}, {13112, 13122}, {13724, 13725}, {13644, 13645}, {13104, 13105},
        {13726, 13727, 13729}, {13731, 13733, 13735}, {13671}, {13672, 13673}};
    for (const auto& set : kSets) {
        auto* groep = new QButtonGroup(page);
        groep->setExclusive(true);
        for (int id : set)
            if (auto* b = qobject_cast<QAbstractButton*>(VrDlgItem(page, id))) {
                b->setAutoExclusive(false);
                groep->addButton(b);
            }
    }
}

void PaginaInit(VrWnd page, int32_t, int32_t)
{
    ZetKnoppenGroepen(page);
    // The Greek letters of the labels (the templates are stored in Windows-1252).
    if (auto* l = qobject_cast<QLabel*>(VrDlgItem(page, 13222))) l->setText(QString::fromUtf8("εuk [%]:"));
    if (auto* l = qobject_cast<QLabel*>(VrDlgItem(page, 13228))) l->setText(QString::fromUtf8("θ drukdiagonaal [°]:"));
    const int norm = KPBET_GetNormRecord()->norm;
    if (QComboBox* c = Combo(page, 13685)) {
        c->clear();
        const int n = KPBET_CountBetonStaalOmschrijvingen(norm);
        char t[25];
        for (int i = 0; i <= n && KPBET_BetonStaalOmschrijving(norm, i, t, 24) == 1; ++i) c->addItem(QString::fromLatin1(t));
    }
    const std::string productie = BetonTekstRegel("BETON_DLG", 36);
    VulLijst(page, 13675, productie);
    VulLijst(page, 13677, productie);
    VulLijst(page, 13678, productie, {1, 2});
    VulLijst(page, 13084, BetonTekstRegel("BETON_DLG", 35));
    VulLijst(page, 13756, "MRd;MEd;0,9d");
    VulLijst(page, 13646, BetonTekstRegel("BETON_DLG", 28));
    VulLijst(page, 13951, BetonTekstRegel("BETON_DLG", 29), {1, 0, 3, 2});
    std::string staal;
    for (const auto& s : BetonStaal_EcTabel()) staal += (staal.empty() ? "" : ";") + std::string(s.naam);
    VulLijst(page, 14678, staal);
    VulLijst(page, 11038, staal);
    std::vector<int> milieuData;
    for (int i = 0; i < 11; ++i) milieuData.push_back(1000 + i);
    VulLijst(page, 13611, BetonTekstRegel("BETON_DLG", 25), milieuData);
    VulLijst(page, 13612, BetonTekstRegel("BETON_DLG", 25), milieuData);
    VulLijst(page, 13641, TabelRegels("WAP_AANHECHTING"));
    VulLijst(page, 13640, TabelRegels("WAP_AANHECHTING"));
    if (QComboBox* c = Combo(page, 13095)) {
        double d[16] = {5, 6, 8, 10, 12};
        KPBET_UI_LeesBetonReeks("std_diam_BglDiam", d, 16);
        c->clear();
        for (double x : d)
            if (x > 0.1) {
                char b[16];
                std::snprintf(b, sizeof b, std::fabs(x - std::trunc(x)) >= 0.1 ? "%.1f" : "%.0f", x);
                c->addItem(b);
            }
    }
    const bool scheuren = KPBET_MinimumWapeningScheurenInstelbaar() != 0;
    for (int id : {40052, 40053})
        if (QWidget* w = VrDlgItem(page, id)) w->setVisible(scheuren);
    // a lattice girder without a height gets the largest that keeps the top cover
    if (W().geg.tralieliggers != 0 && W().geg.liggerHoogte <= 0)
        W().geg.liggerHoogte = static_cast<float>(Tralie_MaxHoogte(W().geg, KpImgF64(W().sectie.img.data(), 26) * 1000.0));
}

// ---- Enabling and the shown values ----

void ToonOppervlakken(VrWnd page)
{
    const BetonGeg& g = W().geg;
    const int soort = UtilBet_WapSoortNaarStaafSoort(g.elementType);
    const double breedte = KpImgF64(W().sectie.img.data(), 34) * 1000.0;
    const int ids[2][2] = {{13121, 13124}, {13120, 13123}};
    for (int z = 0; z < 2; ++z)
        for (int l = 0; l < 2; ++l)
            if (auto* lab = qobject_cast<QLabel*>(VrDlgItem(page, ids[z][l]))) {
                const std::string& t = l == 0 ? g.Zijde(z).wapening : g.Zijde(z).wapeningTweedeLaag;
                const WapTekstAnalyse a = WapTekst_Analyseer(t, soort, breedte);
                char b[32] = "";
                if (a.geldig && a.oppervlak > 0) std::snprintf(b, sizeof b, "%.0lf mm²", a.oppervlak);
                lab->setText(QString::fromUtf8(b));
            }
}

void ZetBeschikbaarheid(VrWnd page)
{
    Context& c = Ctx();
    const bool brand = W().model && IsBrandwerendheidAan(*W().model);
    const auto a = BetonDlg_Beschikbaarheid(W(), brand, AlgGeg_IsVoorgespannen());
    for (const auto& [id, aan] : a) {
        if (VrVarRecord* r = VrVarFind(id, c.records.data())) r->enable = aan ? VRE_ENABLED : VRE_DISABLED;
        QWidget* w = page ? VrDlgItem(page, id) : nullptr;
        if (!w && c.dialoog) w = VrDlgItem(c.dialoog, id);
        if (w) w->setEnabled(aan);
    }
}

void ToonTabelVerwijzing(VrWnd page)
{
    ZetBeschikbaarheid(page);
    CVrvarDialog* d = Ctx().dialoog;
    if (!d) return;
    const bool ander = W().tabelNummer != W().getoond;
    if (QWidget* t = VrDlgItem(d, kTabelTekst)) t->setVisible(ander);
    if (QWidget* n = VrDlgItem(d, kTabelNummer)) {
        VrSetWindowText(n, std::to_string(W().tabelNummer));
        n->setVisible(ander);
    }
}

void Vernieuw(VrWnd page)
{
    if (W().model && BetonIsBetonSectie(*W().model, W().sectie))
        for (int z = 0; z < 2; ++z) BetonGeg_BepaalMinimumDekking(*W().model, W().sectie, W().geg, z);
    // the top cover of bars resting on lattice girders follows the girder height (its field is disabled)
    if (BetonGeg_TralieDekking(W().geg, KpImgF64(W().sectie.img.data(), 26) * 1000.0))
        if (VrVarRecord* r = VrVarFind(13836, Ctx().records.data()))
            if (QWidget* w = VrDlgItem(page, 13836)) VrVarToControl(w, *r);
    VernieuwView();
    Context& c = Ctx();
    for (VrVarRecord* r = c.records.data(); !VrVarIsEnd(*r); ++r)
        if (r->kind == VRC_DISPLAY)
            if (QWidget* w = VrDlgItem(page, r->controlId)) VrVarToControl(w, *r);
    ToonOppervlakken(page);
    ToonTabelVerwijzing(page);
}

// ---- Checks and writing back ----

bool ControleerDekkingen(VrWnd page, bool zijDekking)
{
    if (W().wisselen || !W().model) return true;
    bool gewijzigd = false;
    for (int z = 1; z >= 0; --z) BetonGeg_BepaalMinimumDekking(*W().model, W().sectie, W().geg, z);
    // top bars resting on lattice girders: the girder height sets their cover (its own check, on page "Tralie")
    const double bovenVoor = W().geg.boven.dekking;
    const bool tralie = BetonGeg_TralieDekking(W().geg, KpImgF64(W().sectie.img.data(), 26) * 1000.0);
    gewijzigd |= tralie && W().geg.boven.dekking != bovenVoor;
    for (int z = 1; z >= 0; --z) {
        if (z == 1 && tralie) continue;
        const bool balkOfKolom = W().geg.elementType == ELEMENT_BALK || W().geg.elementType == ELEMENT_KOLOM;
        gewijzigd |= BetonDlg_ControleerDekking(page, W().geg, z, z == 1 && balkOfKolom && W().geg.rekenType == 1,
                                                zijDekking, BetonMeldWijze::Venster);
    }
    if (gewijzigd && page) VrVarRefreshPage(page);
    return true;
}

// The basic text of a face: the floor notation refused in beams and columns and made on plates.
bool ControleerBasis(VrWnd page, int zijde)
{
    if (W().wisselen || !W().model) return true;
    const int id = zijde == 1 ? 13092 : 13024;
    QWidget* e = page ? VrDlgItem(page, id) : nullptr;
    if (!e || !e->isEnabled()) return true;
    std::string t = VrGetWindowText(e);
    if (!BetonDlg_ControleerVloerNotatie(page, W().getoond, W().sectie, t, true)) {
        e->setFocus();
        return false;
    }
    if (t != VrGetWindowText(e)) VrSetWindowText(e, t);
    W().geg.Zijde(zijde).wapening = t;
    return true;
}

int32_t LeesPagina(VrWnd page)
{
    if (!W().wisselen && W().model && BetonIsBetonSectie(*W().model, W().sectie)) {
        ControleerDekkingen(page, false);
        if (W().geg.dwkAfmetingenAutomatisch != 0) {
            bool waarschuw = false;
            KPBET_UI_BepaalDwarskrachtAfmetingen(page, W().geg, W().sectie, waarschuw);
        }
        BetonGeg_BepaalAflaatEigenschappen(W().geg, KpImgF64(W().sectie.img.data(), 26) * 1000.0);
    }
    BetonDlg_Opslaan(W(), page);
    return 1;
}

// The stirrup spacings typed: refused (focus kept) when the list does not read; else the advice of 9.2.2 on the
// message line.
bool ControleerBeugels(VrWnd page)
{
    QWidget* e = page ? VrDlgItem(page, 13064) : nullptr;
    if (!e || !e->isEnabled() || W().wisselen) return true;
    std::string t = VrGetWindowText(e);
    if (ControleerBeugelafstanden(page, t, AlgGeg_GetNorm()) != 0) {
        e->setFocus();
        return false;
    }
    W().geg.beugelAfstanden = t;
    if (W().model) VrSetWindowText(VrDlgItem(page, VR_PAGE_MESSAGE_LINE), Beugel_ToonHohAdvies(W().geg, W().sectie, *W().model));
    return true;
}

int32_t AlgemeenLees(VrWnd page)
{
    if (!ControleerBeugels(page)) return 0;
    return LeesPagina(page);
}

int32_t DekkingenLees(VrWnd page) { return LeesPagina(page); }

// The additional-bar diameters of a face: refused (focus kept) when the text does not read.
bool ControleerBijleg(VrWnd page, int zijde)
{
    QWidget* e = page ? VrDlgItem(page, zijde == 1 ? 13031 : 13043) : nullptr;
    if (!e || !e->isEnabled() || W().wisselen) return true;
    const std::string t = VrGetWindowText(e);
    if (ControleerBijlegDiameter(page, t) != 0) {
        e->setFocus();
        return false;
    }
    W().geg.Zijde(zijde).bijlegDiameters = t;
    return true;
}

int32_t HoofdwapLees(VrWnd page)
{
    for (int z = 1; z >= 0; --z)
        if (!ControleerBasis(page, z) || !ControleerBijleg(page, z)) return 0;
    for (int z = 1; z >= 0; --z) {
        const std::string& t = W().geg.Zijde(z).wapening;
        if (t.find_first_not_of(' ') == std::string::npos || !W().model) continue;
        const double breedte = KpImgF64(W().sectie.img.data(), 34) * 1000.0;
        if (!BetonDlg_ControleerHoh(page, W().sectie, W().geg, z, breedte, true)) return 0;
    }
    for (int z = 0; z < 2; ++z) {
        const std::string& t = W().geg.Zijde(z).wapening;
        W().geg.Zijde(z).basisLeeg = t.empty() || t == "0" ? 1 : 0;
    }
    return LeesPagina(page);
}

// ---- Reactions ----

void LeesEnVernieuw(VrWnd page, QWidget* control)
{
    if (VrVarRecord* r = VrVarFind(VrDlgCtrlId(control), Ctx().records.data())) VrVarFromControl(control, *r);
    VrVarRefreshPage(page);
}

int32_t AlgemeenCmd(VrWnd page, int32_t id, VrWnd control, int32_t code)
{
    BetonGeg& g = W().geg;
    if ((id == 13102 || id == 13103) && code == VRN_CLICKED) {
        const int modus = id == 13103 ? 1 : 0;
        if (modus != g.rekenType) BetonDlg_WisselInvoerModus(W(), modus);
        VrVarRefreshPage(page);
        return 1;
    }
    if (id == 13685 && code == VRN_SELCHANGE) {
        LeesEnVernieuw(page, control);
        if (KPBET_IsEigenBetonStaal(g.staalsoort - 1) == 0) {
            char naam[25] = "";
            KPBET_BetonStaalOmschrijving(KPBET_GetNormRecord()->norm, g.staalsoort - 1, naam, 24);
            BetonStaalGegevens s;
            if (BepaalBetonStaalUitNaam(AlgGeg_GetNorm(), naam, s) && s.vloeispanning > 0) {
                g.fsrep = s.vloeispanning;
                if (s.rek > 0) g.breukrek = s.rek;
            }
        }
        VrVarRefreshPage(page);
        return 1;
    }
    if (id == 14678 && code == VRN_SELCHANGE) {
        LeesEnVernieuw(page, control);
        if (BetonStaal_Fyk(g.beugelStaal) > 0) g.beugelSterkte = BetonStaal_Fyk(g.beugelStaal);
        VrVarRefreshPage(page);
        return 1;
    }
    if ((id == 13680 || id == 13630) && code == VRN_KILLFOCUS) {
        double& f = id == 13680 ? g.fsrep : g.beugelSterkte;
        const double gecorrigeerd = KPBET_UI_ControleerVloeispanning(page, 4, f);
        if (gecorrigeerd > 0) {
            f = gecorrigeerd;
            VrVarRefreshPage(page);
        }
        return 1;
    }
    if (code == VRN_CLICKED && (id == 13112 || id == 13122 || id == 13116 || id == 13104 || id == 13105 ||
                                id == 13644 || id == 13645)) {
        LeesEnVernieuw(page, control);
        if (id == 13112 && g.dwkAfmetingenAutomatisch != 0) {
            bool waarschuw = false;
            KPBET_UI_BepaalDwarskrachtAfmetingen(page, g, W().sectie, waarschuw);
            VrVarRefreshPage(page);
        }
        return 1;
    }
    if (id == 13064 && code == VRN_KILLFOCUS) {
        ControleerBeugels(page);
        return 1;
    }
    if (id == 13642 && code == VRN_CLICKED && W().model) {
        // The spacings of 9.2.2 generated for the section's stirrups.
        g.beugelAfstanden = Beugel_BepaalHohReeks(g, W().sectie, *W().model).lijst;
        VrVarRefreshPage(page);
        return 1;
    }
    if (id == 13646 && code == VRN_SELCHANGE) {
        LeesEnVernieuw(page, control);
        if (g.potenDetaillering == 0) {
            g.potenPerDoorsnede = 2;
            VrVarRefreshPage(page);
        }
        return 1;
    }
    return 0;
}

int32_t DekkingenCmd(VrWnd page, int32_t id, VrWnd control, int32_t code)
{
    if ((id == 13933 || id == 13934) && code == VRN_CLICKED) {
        // the exposure classes of the face per family; its environment class becomes the governing one
        BetonZijdeGeg& f = W().geg.Zijde(id == 13933 ? 1 : 0);
        std::array<int32_t, 7> s = f.milieu;
        if (s[6] == 0) KPBET_milieu_2_milieustruct(f.milieuklasse, 0, 0, s.data());
        const BetonNormVolgt norm(W().model ? W().model->g_AlgGeg.Standard : 0);
        if (BetonMilieuklassenDialoog(page, s)) {
            f.milieu = s;
            f.milieuklasse = s[6];
            VrVarRefreshPage(page);
            ControleerDekkingen(page, true);
        }
        return 1;
    }
    if ((id == 13935 || id == 13937) && code == VRN_CLICKED && W().model) {
        // the conditions of the face's nominal cover; its minimum cover follows from them
        const int z = id == 13935 ? 1 : 0;
        BetonGeg& g = W().geg;
        const BetonNormVolgt norm(W().model->g_AlgGeg.Standard);
        BetonGeg_BepaalMinimumDekking(*W().model, W().sectie, g, z);
        MinDekkingInvoer& inv = z == 1 ? g.dekkingBoven : g.dekkingOnder;
        const double fck = BetonFckBijWapLaag(*W().model, W().sectie, g, z, nullptr);
        if (BetonNominaleDekkingDialoog(page, inv, g.grootsteKorrel, fck, BetonGeg_BuitensteLaag(g))) {
            BetonZijdeGeg& f = g.Zijde(z);
            if (inv.milieuklasse != f.milieuklasse) {
                f.milieuklasse = inv.milieuklasse;
                KPBET_milieu_2_milieustruct(f.milieuklasse, 0, 0, f.milieu.data());
            }
            VrVarRefreshPage(page);
            ControleerDekkingen(page, true);
        }
        return 1;
    }
    if ((id == 13611 || id == 13612) && code == VRN_SELCHANGE) {
        LeesEnVernieuw(page, control);
        ControleerDekkingen(page, true);
        return 1;
    }
    if ((id == 13836 || id == 13838 || id == 13619) && code == VRN_KILLFOCUS) {
        if (VrVarRecord* r = VrVarFind(id, Ctx().records.data()); r && VrVarValidateText(control, *r, nullptr, 0, r->label))
            VrVarFromControl(control, *r);
        ControleerDekkingen(page, id == 13619);
        VrVarRefreshPage(page);
        return 1;
    }
    return 0;
}

int32_t HoofdwapCmd(VrWnd page, int32_t id, VrWnd control, int32_t code)
{
    if ((id == 13092 || id == 13024) && code == VRN_KILLFOCUS) {
        const int z = id == 13092 ? 1 : 0;
        if (!ControleerBasis(page, z)) return 1;
        BetonZijdeGeg& s = W().geg.Zijde(z);
        if (W().geg.rekenType == 0 || W().geg.rekenType == 1) s.basisTekstPerModus[W().geg.rekenType] = s.wapening;
        ToonOppervlakken(page);
        ZetBeschikbaarheid(page);
        return 1;
    }
    if ((id == 13031 || id == 13043) && code == VRN_KILLFOCUS) {
        ControleerBijleg(page, id == 13031 ? 1 : 0);
        ZetBeschikbaarheid(page);
        return 1;
    }
    if ((id == 13193 || id == 13125) && code == VRN_KILLFOCUS) {
        LeesEnVernieuw(page, control);
        return 1;
    }
    if ((id == 13196 || id == 13197 || id == 13601 || id == 13608) && code == VRN_KILLFOCUS) {
        if (VrVarRecord* r = VrVarFind(id, Ctx().records.data()); r && VrVarValidateText(control, *r, nullptr, 0, r->label))
            VrVarFromControl(control, *r);
        ZetBeschikbaarheid(page);
        return 1;
    }
    if (code == VRN_CLICKED) ZetBeschikbaarheid(page);
    return 0;
}

// The girder height against the largest that keeps the top cover (the field shows a lowered height).
void ControleerTraliehoogte(VrWnd page)
{
    if (W().wisselen || !W().model) return;
    const double hoogte = KpImgF64(W().sectie.img.data(), 26) * 1000.0;
    const bool verlaagd = BetonDlg_ControleerTraliehoogte(page, W().geg, hoogte) == 0;
    // the top bars resting on the girders take the cover the girder height leaves them
    const double bovenVoor = W().geg.boven.dekking;
    const bool dekking = BetonGeg_TralieDekking(W().geg, hoogte) && W().geg.boven.dekking != bovenVoor;
    if ((verlaagd || dekking) && page) VrVarRefreshPage(page);
}

int32_t TralieCmd(VrWnd page, int32_t id, VrWnd control, int32_t code)
{
    if (id == 11038 && code == VRN_SELCHANGE) {
        LeesEnVernieuw(page, control);
        if (BetonStaal_Fyk(W().geg.diagonaalStaal) > 0) W().geg.diagonaalSterkte = BetonStaal_Fyk(W().geg.diagonaalStaal);
        VrVarRefreshPage(page);
        return 1;
    }
    if ((id == 1059 || id == 11055 || id == 33152) && code == VRN_CLICKED) {
        LeesEnVernieuw(page, control);
        if (id != 11055) ControleerTraliehoogte(page);
        return 1;
    }
    if (id == 11035 && code == VRN_KILLFOCUS) {
        LeesEnVernieuw(page, control);
        ControleerTraliehoogte(page);
        return 1;
    }
    return 0;
}

// ---- The dialog ----

void KiesPaginas()
{
    Context& c = Ctx();
    const auto t = BetonDlg_KiesPaginas(W().geg, W().vlaggen);
    const int groep = UtilBet_DoorsnedeGroep(W().sectie);
    for (int i = 0; i < 4; ++i) {
        c.pages[i].templateId = t[static_cast<std::size_t>(i)];
        c.pages[i].helpId = BetonDlg_GetHelpId(i, groep);
    }
}

void ZetTitel(QWidget* d)
{
    std::string t = d->windowTitle().toStdString();
    if (const auto p = t.find('-'); p != std::string::npos) t = t.substr(0, p);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    d->setWindowTitle(QString::fromStdString(t + " - " + BetonDlg_ProfielOmschrijving(W().sectie)));
}

void VulSectieCombo(QWidget* d)
{
    QComboBox* c = Combo(d, kSectieCombo);
    if (!c || !W().model) return;
    const QSignalBlocker blok(c);
    c->clear();
    const auto& s = W().model->proj.doorsneden;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char b[80];
        std::snprintf(b, sizeof b, "%d:%s", static_cast<int>(i + 1), BetonDlg_ProfielOmschrijving(s[i]).c_str());
        c->addItem(QString::fromStdString(b));
    }
    c->setCurrentIndex(W().getoond - 1);
}

void DialoogInit(VrWnd d)
{
    W().open = true;
    VulSectieCombo(d);
    Ctx().elementLengte = KpImgF64(W().sectie.img.data(), 204);
    if (QWidget* e = VrDlgItem(d, kElementLengte)) {
        VrVarToControl(e, *VrVarFind(kElementLengte, Ctx().records.data()));
        e->setEnabled(false);
    }
    ZetTitel(d);
}

// Shows section n (1-based) after the shown one was written back; the pages whose template changed are made anew.
bool WisselSectie(VrWnd d, int n)
{
    Context& c = Ctx();
    VrVarDialogDesc* desc = &c.desc;
    if (desc->pageWindow && !VrVarReadPage(desc->pageWindow, 1)) return false;
    BetonDlg_Opslaan(W(), d);
    if (!BetonDlg_NaarDoorsnede(W(), n)) return false;
    const int oud = c.pages[desc->currentPage].templateId;
    KiesPaginas();
    Ctx().elementLengte = KpImgF64(W().sectie.img.data(), 204);
    if (QWidget* e = VrDlgItem(d, kElementLengte)) VrVarToControl(e, *VrVarFind(kElementLengte, c.records.data()));
    if (c.pages[desc->currentPage].templateId != oud) VrVarCreatePage(d);
    else if (desc->pageWindow) VrVarRefreshPage(desc->pageWindow);
    ZetTitel(d);
    return true;
}

int32_t DialoogCmd(VrWnd d, int32_t id, VrWnd control, int32_t code, int32_t* goOn)
{
    if (goOn) *goOn = 1;
    Context& c = Ctx();
    if (id == kOpslaanStd && code == VRN_CLICKED) {
        if (goOn) *goOn = 0;
        if (c.desc.pageWindow && !VrVarReadPage(c.desc.pageWindow, 1)) return 1;
        const int groep = UtilBet_DoorsnedeGroep(W().sectie);
        BetonTekstRecord_LeesSchrijf(true, groep, (W().vlaggen & 32) != 0, &W().sectie, W().geg, W().model);
        return 1;
    }
    if (id == kSectieCombo && code == VRN_SELCHANGE) {
        if (goOn) *goOn = 0;
        auto* combo = qobject_cast<QComboBox*>(control);
        const int n = combo ? combo->currentIndex() + 1 : 0;
        if (!WisselSectie(d, n) && combo) {
            const QSignalBlocker blok(combo);
            combo->setCurrentIndex(W().getoond - 1);
        }
        return 1;
    }
    if (id == VRCMD_HELP && code == VRN_CLICKED) {
        if (goOn) *goOn = 0;
        const int topic = BetonDlg_GetHelpId(c.desc.currentPage, UtilBet_DoorsnedeGroep(W().sectie));
        if (topic > 0)
            if (CLmtApp* app = CLmtApp::Get()) app->ToonHelp(static_cast<uint32_t>(topic));
        return 1;
    }
    return 1;
}

void DialoogSluit(VrWnd)
{
    if (Ctx().desc.pageWindow) {
        VrVarSetNoRead(Ctx().desc.pageWindow, 0);
        VrVarFromControls(Ctx().desc.pageWindow, Ctx().records.data());
    }
    BetonDlg_Opslaan(W(), nullptr);
    W().open = false;
}

class CBetonDlg : public CVrvarDialog {
public:
    CBetonDlg(VrVarDialogDesc* d, QWidget* ouder) : CVrvarDialog(d, 1128, ouder) {}
};

void BouwBeschrijving()
{
    Context& c = Ctx();
    BouwRecords();
    static const struct {
        void (*vernieuw)(VrWnd);
        int32_t (*lees)(VrWnd);
        int32_t (*cmd)(VrWnd, int32_t, VrWnd, int32_t);
    } kPaginas[4] = {{Vernieuw, AlgemeenLees, AlgemeenCmd},
                     {Vernieuw, DekkingenLees, DekkingenCmd},
                     {Vernieuw, HoofdwapLees, HoofdwapCmd},
                     {ToonTabelVerwijzing, LeesPagina, TralieCmd}};
    for (int i = 0; i < 4; ++i) {
        VrVarPage& p = c.pages[i];
        p = VrVarPage{};
        p.messageLineId = VR_PAGE_MESSAGE_LINE;
        p.onInit = PaginaInit;
        p.onRefresh = kPaginas[i].vernieuw;
        p.onValidate = kPaginas[i].lees;
        p.onCommand = kPaginas[i].cmd;
    }
    c.desc = VrVarDialogDesc{};
    c.desc.dialogId = 1128;
    c.desc.tabId = kTabs;
    c.desc.pageCount = 4;
    c.desc.titleMax = 4;
    c.desc.titleList = "PGB_TITLES_GRD";
    c.desc.pages = c.pages;
    c.desc.records = c.records.data();
    c.desc.onInit = DialoogInit;
    c.desc.onCommand = DialoogCmd;
    c.desc.onDestroy = DialoogSluit;
    c.desc.modeless = 1;
}

}  // namespace

CVrvarDialog* ToonBetonDlg(QWidget* ouder, KpModel& m, int huidig)
{
    SluitBetonDlg();
    if (!BetonInvoer_Init(W(), m, huidig)) return nullptr;
    BouwBeschrijving();
    KiesPaginas();
    // The page that holds the dialog carries the application data of the window it belongs to.
    if (ouder && !VrHasAppData(ouder))
        for (QWidget* w = ouder->parentWidget(); w; w = w->parentWidget())
            if (VrHasAppData(w)) {
                VrCopyAppData(w, ouder);
                break;
            }
    if (ouder && !VrHasAppData(ouder))
        if (CLmtApp* app = CLmtApp::Get(); app && app->Frame() && VrHasAppData(app->Frame())) VrCopyAppData(app->Frame(), ouder);
    auto* d = new CBetonDlg(&Ctx().desc, ouder);
    if (ouder) d->setWindowFlags(Qt::Widget);
    if (!d->Create()) {
        delete d;
        return nullptr;
    }
    Ctx().dialoog = d;
    return d;
}

void SluitBetonDlg()
{
    CVrvarDialog* d = Ctx().dialoog;
    if (!d) return;
    Ctx().dialoog = nullptr;
    if (d->IsWindow()) d->DestroyWindow();
    delete d;
}

CVrvarDialog* BetonDlg_Open() { return Ctx().dialoog; }

void BetonDlg_ProfielGewijzigdVenster()
{
    CVrvarDialog* d = Ctx().dialoog;
    if (!d || !d->IsWindow()) return;
    if (BetonDlg_ProfielGewijzigd(W(), d)) d->RefreshActivePage();
}

int BetonDlg_AantalBindingen()
{
    int n = 0;
    for (const auto& r : Ctx().records)
        if (r.controlId > 0) ++n;
    return n;
}

int BetonBundelDialoog(QWidget* ouder, const std::string& balkLabel, int huidig)
{
    QDialog d(ouder);
    if (!VrCreateFromTemplate(&d, nullptr, 13852, nullptr, ouder)) return -1;
    static const int kKnoppen[3] = {13658, 13659, 13663};
    VrSetWindowText(VrDlgItem(&d, 13661), balkLabel.substr(0, 40));
    auto* groep = new QButtonGroup(&d);
    for (int i = 0; i < 3; ++i)
        if (auto* b = qobject_cast<QAbstractButton*>(VrDlgItem(&d, kKnoppen[i]))) {
            groep->addButton(b, i);
            b->setChecked(i == huidig);
        }
    if (auto* ok = qobject_cast<QAbstractButton*>(VrDlgItem(&d, 1))) QObject::connect(ok, &QAbstractButton::clicked, &d, &QDialog::accept);
    if (auto* nee = qobject_cast<QAbstractButton*>(VrDlgItem(&d, 2))) QObject::connect(nee, &QAbstractButton::clicked, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted) return -1;
    return groep->checkedId() >= 0 ? groep->checkedId() : std::clamp(huidig, 0, 2);
}

void RegistreerBetonBundelVraag(QWidget* ouder)
{
    BundelVraag v;
    v.kies = [ouder](int balk, int huidig) {
        return BetonBundelDialoog(ouder, GetBalkLabelSoort(g_Model, balk, 0), huidig);
    };
    v.overslaan = [] { return IsVwapInitBezig(); };
    Beton_ZetBundelVraag(std::move(v));
}
