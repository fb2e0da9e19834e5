// The dialog "Staal initialisatie gegevens" (see StaalInitDlg.h).
#include "StaalInitDlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cstdio>
#include <sstream>

#include "KpInvoerBalken.h"
#include "KpModel.h"
#include "StaalGeg.h"
#include "StaalInitGegevens.h"
#include "StaalInvoer.h"
#include "VrDialogTemplate.h"
#include "VrFormat.h"
#include "VrStdDlg.h"
#include "VrVarEngine.h"
#include "VrWindowPlacement.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

StlInitGeg g_kopie;

template <class T> T* Item(QWidget* d, int id) { return qobject_cast<T*>(VrDlgItem(d, id)); }

std::vector<std::string> Regels(int tabel) {
    std::vector<std::string> v;
    if (const auto t = LoadResTekst(nullptr, tabel)) {
        std::stringstream ss(*t);
        for (std::string s; std::getline(ss, s);)
            if (!s.empty() && s != std::string(1, '\0')) v.push_back(s);
    }
    return v;
}

// The load points of the list as the fractions of h they stand for.
constexpr float kPlaatsen[] = {-0.1f, 0.0f, 0.5f, 1.0f, 1.1f};

void ZetRadio(QWidget* d, int id, bool aan) {
    if (auto* r = Item<QRadioButton>(d, id)) r->setChecked(aan);
}
bool Radio(QWidget* d, int id) {
    auto* r = Item<QRadioButton>(d, id);
    return r && r->isChecked();
}
void ZetTekst(QWidget* d, int id, const char* f, double v) {
    char b[32];
    std::snprintf(b, sizeof b, f, v);
    if (auto* e = Item<QLineEdit>(d, id)) e->setText(QString::fromUtf8(PuntNaarDecimaal(std::string(b))));
}
bool LeesGetal(QWidget* d, int id, float& v) {
    auto* e = Item<QLineEdit>(d, id);
    double x = 0;
    if (!e || !KpLeesGetal(DecimaalNaarPunt(e->text().trimmed().toStdString()), x)) return false;
    v = static_cast<float>(x);
    return true;
}

void ZetActief(QWidget* d) {
    if (QWidget* w = VrDlgItem(d, 1267)) w->setEnabled(StlInitGeg_AfstandActief(g_kopie));
    const bool onderflens = StlInitGeg_OnderflensActief(g_kopie);
    for (int id : {1237, 1238})
        if (QWidget* w = VrDlgItem(d, id)) w->setEnabled(onderflens);
}

void LeesRadios(QWidget* d) {
    g_kopie.TypeBalkAansl = Radio(d, 1263) ? 2 : 1;
    g_kopie.TypeOpleg = Radio(d, 1270) ? 2 : 1;
    g_kopie.TypeKipsteun = Radio(d, 1265) ? 0 : (Radio(d, 1266) ? 1 : 2);
}

// Reads every control; false (with the message) when a number is not valid.
bool LeesAlles(QWidget* d) {
    LeesRadios(d);
    StlInitGeg g = g_kopie;
    if (auto* c = Item<QComboBox>(d, 1261); c && c->currentIndex() >= 0 && c->currentIndex() < 5)
        g.PlaatsAangrijpen = kPlaatsen[c->currentIndex()];
    if (auto* c = Item<QComboBox>(d, 1272); c && c->currentIndex() >= 0)
        g.DrbConstrSoort = StlInitGeg_SoortVanLijn(c->currentIndex());
    bool ok = true;
    if (StlInitGeg_OnderflensActief(g)) ok = LeesGetal(d, 1237, g.SteunBreedte) && LeesGetal(d, 1238, g.EindMaat);
    if (ok && StlInitGeg_AfstandActief(g)) ok = LeesGetal(d, 1267, g.KipSteunAfstand);
    std::string fout = ok ? StlInitGeg_Controleer(g) : std::string("Geen geldig getal.");
    if (!fout.empty()) {
        VrMessageBoxRegular(d, fout.c_str(), GetResTekst(nullptr, "INVOER_GEWEIGERD", 0).c_str(),
                            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    g_kopie = g;
    return true;
}

void Init(VrWnd d) {
    HerstelDialoogPositie(d, "StlInit", true);
    if (auto* c = Item<QComboBox>(d, 1261)) {
        for (const std::string& s : Regels(20718)) c->addItem(QString::fromUtf8(s));
        int beste = 0;
        for (int i = 0; i < 5; ++i)
            if (std::abs(kPlaatsen[i] - g_kopie.PlaatsAangrijpen) < std::abs(kPlaatsen[beste] - g_kopie.PlaatsAangrijpen))
                beste = i;
        c->setCurrentIndex(beste);
    }
    if (auto* c = Item<QComboBox>(d, 1272)) {
        for (const std::string& s : Regels(20701)) c->addItem(QString::fromUtf8(s));
        c->setCurrentIndex(StlInitGeg_LijnVanSoort(g_kopie.DrbConstrSoort));
    }
    // three groups of radio buttons
    for (const std::vector<int>& groep : {std::vector<int>{1262, 1263}, {1269, 1270}, {1265, 1266, 1268}}) {
        auto* bg = new QButtonGroup(d);
        for (int id : groep)
            if (auto* r = Item<QRadioButton>(d, id)) {
                r->setAutoExclusive(false);
                bg->addButton(r);
            }
        bg->setExclusive(true);
    }
    ZetRadio(d, g_kopie.TypeBalkAansl == 2 ? 1263 : 1262, true);
    ZetRadio(d, g_kopie.TypeOpleg == 2 || g_kopie.TypeOpleg == 3 ? 1270 : 1269, true);
    ZetRadio(d, g_kopie.TypeKipsteun == 0 ? 1265 : (g_kopie.TypeKipsteun == 1 ? 1266 : 1268), true);
    ZetTekst(d, 1237, "%4.0f", g_kopie.SteunBreedte);
    ZetTekst(d, 1238, "%4.0f", g_kopie.EindMaat);
    ZetTekst(d, 1267, "%.3f", g_kopie.KipSteunAfstand);
    ZetActief(d);
}

void Commando(VrWnd d, int32_t id, VrWnd, int32_t code) {
    if (code != VRN_CLICKED) return;
    switch (id) {
    case 1262: case 1263: case 1265: case 1266: case 1268: case 1269: case 1270:
        LeesRadios(d);
        ZetActief(d);
        break;
    case 1127:
        // the values shown become the defaults of new projects
        if (LeesAlles(d)) StlInitGeg_Schrijf(g_kopie);
        break;
    default: break;
    }
}

int32_t Valideer(VrWnd d) {
    if (!LeesAlles(d)) return 0;
    BewaarDialoogPositie(d, "StlInit");
    return 1;
}

}  // namespace

int StaalInitGegevens_Dialoog(QWidget* parent, StlInitGeg& geg) {
    g_kopie = geg;
    const int r = StdDlgEx(parent, nullptr, 148, Init, Commando, Valideer, nullptr, nullptr);
    if (r == 1) geg = g_kopie;
    return r;
}

int StaalInitGegevens_Commando(QWidget* frame) {
    KpProjectData* p = GetStaalAlgGeg(g_Model, 0);
    if (!p) {
        StaalMelding(frame, "STL_GEEN_STAALGEGEVENS", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    StlInitGeg geg = StlInitGeg_Uit(*p);
    if (StaalInitGegevens_Dialoog(frame, geg) != 1) return 0;
    StlInitGeg_Bevestig(g_Model, geg);
    // the current page is entered again: its data are initialised from the new values
    const int pagina = StaalInvoer_GetPagina();
    if (pagina >= 2 && pagina != kStaalPaginaHoud) {
        StaalInvoer_ZetPagina(0);
        StaalInvoer_Activeer(frame, g_Model, pagina, true, false);
    }
    return 1;
}
