// The dialogs of the model input: grid-line generator, copying beam data, sorting.
#include "LmtInvoerDialogen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <string>
#include <vector>

#include "KpInvoerBalken.h"
#include "KpInvoerStramienen.h"
#include "KpModel.h"
#include "KpReferentie.h"
#include "LmtInvoerTabellen.h"
#include "VrDialogTemplate.h"
#include "VrStdDlg.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

namespace {

template <class T> T* Item(QWidget* d, int id) { return qobject_cast<T*>(VrDlgItem(d, id)); }

bool Aan(QWidget* d, int id) {
    if (auto* r = Item<QRadioButton>(d, id)) return r->isChecked();
    if (auto* c = Item<QCheckBox>(d, id)) return c->isChecked();
    return false;
}
void Zet(QWidget* d, int id, bool aan) {
    if (auto* r = Item<QRadioButton>(d, id)) r->setChecked(aan);
    if (auto* c = Item<QCheckBox>(d, id)) c->setChecked(aan);
}

// ---------------------------------------------------------------- 139

StramienGeneratorInstelling g_generator;  // the working copy of the open dialog

void GeneratorInit(VrWnd d) {
    StramienGeneratorInstelling& s = StramienGenerator();
    if (auto* c = Item<QComboBox>(d, 1131)) {
        for (int i = 0; i < StramienAantal(g_Model); ++i) c->addItem(QString::fromUtf8(GetStramienNaam(g_Model, i)));
        c->setCurrentIndex(s.startLijn);
    }
    Zet(d, s.naamPlus ? 1138 : 1139, true);
    Zet(d, s.richtingPlus ? 1142 : 1143, true);
    if (auto* e = Item<QLineEdit>(d, 1134)) {
        e->setMaxLength(79);
        e->setText(QString::fromUtf8(s.maten));
    }
}

int32_t GeneratorLees(VrWnd d) {
    g_generator = StramienGenerator();
    if (auto* c = Item<QComboBox>(d, 1131)) g_generator.startLijn = std::max(0, c->currentIndex());
    g_generator.naamPlus = Aan(d, 1138) ? 1 : 0;
    g_generator.richtingPlus = Aan(d, 1142) ? 1 : 0;
    if (auto* e = Item<QLineEdit>(d, 1134)) g_generator.maten = e->text().toUtf8().toStdString();
    std::vector<double> w;
    if (!StramienLeesMaten(g_generator.maten.c_str(), w)) {
        VrBeep();
        return 0;  // an unreadable spacing text keeps the dialog open
    }
    return 1;
}

// ---------------------------------------------------------------- 141

int g_kopieBron = 0, g_kopieDoel = -1;

void VulBalkCombo(QComboBox* c, int selectie) {
    if (!c) return;
    c->clear();
    for (int b = 0; b < GetAantalBalken(g_Model); ++b) {
        std::string t = std::to_string(b + 1) + ":" + KpTekst(GetBalk(g_Model, b)->rec.Description);
        c->addItem(QString::fromUtf8(t.substr(0, 30)));
    }
    c->setCurrentIndex(selectie);
}

void KopieWaarschuwing(VrWnd d) {
    const int bron = Item<QComboBox>(d, 1212)->currentIndex(), doel = Item<QComboBox>(d, 1213)->currentIndex();
    if (auto* l = VrDlgItem(d, 1214)) l->setVisible(BalkKopieerLengteVerschilt(g_Model, bron, doel));
}

void KopieInit(VrWnd d) {
    if (auto* l = Item<QLabel>(d, 1214)) l->setText(QString::fromUtf8("Waarschuwing:\nDe balken zijn niet even lang."));
    VulBalkCombo(Item<QComboBox>(d, 1212), g_kopieBron);
    VulBalkCombo(Item<QComboBox>(d, 1213), BalkKopieerVoorstel(g_Model, g_kopieBron));
    const BalkKopieerInstelling& s = BalkKopieerInstellingen();
    Zet(d, 1215, s.steunpunten);
    Zet(d, 1217, s.sectoren);
    Zet(d, 1216, s.belastingen);
    Zet(d, 1218, s.overschrijven);
    KopieWaarschuwing(d);
}

void KopieCommando(VrWnd d, int32_t id, VrWnd, int32_t code) {
    if ((id == 1212 || id == 1213) && code == VRN_SELCHANGE) KopieWaarschuwing(d);
}

int32_t KopieLees(VrWnd d) {
    const int bron = Item<QComboBox>(d, 1212)->currentIndex(), doel = Item<QComboBox>(d, 1213)->currentIndex();
    if (bron < 0 || doel < 0 || bron == doel) {
        VrBeep();
        return 0;
    }
    BalkKopieerInstelling& s = BalkKopieerInstellingen();
    s.steunpunten = Aan(d, 1215);
    s.sectoren = Aan(d, 1217);
    s.belastingen = Aan(d, 1216);
    s.overschrijven = Aan(d, 1218);
    g_kopieBron = bron;
    g_kopieDoel = doel;
    return 1;
}

// ---------------------------------------------------------------- 149

void SorteerEnables(VrWnd d) {
    const bool knopen = KnoopAantal(g_Model) > 1, balken = GetAantalBalken(g_Model) >= 2;
    VrEnableDlgItem(d, 1274, knopen);
    VrEnableDlgItem(d, 1275, knopen);
    VrEnableDlgItem(d, 1277, balken);
    VrEnableDlgItem(d, 1278, balken);
    VrEnableDlgItem(d, 1226, balken && !Aan(d, 1276));
}

void SorteerInit(VrWnd d) {
    SorteerInstelling& s = SorteerInstellingen();
    if (KnoopAantal(g_Model) < 2) s.knopen = 0;
    if (GetAantalBalken(g_Model) < 2) s.balken = 0;
    Zet(d, 1273 + s.knopen, true);
    Zet(d, 1276 + s.balken, true);
    Zet(d, 1226, s.perHoek);
    Zet(d, 1227, s.hernoem);
    SorteerEnables(d);
}

void SorteerCommando(VrWnd d, int32_t id, VrWnd, int32_t code) {
    if (code == VRN_CLICKED && id >= 1276 && id <= 1278) SorteerEnables(d);
}

int32_t SorteerLees(VrWnd d) {
    SorteerInstelling& s = SorteerInstellingen();
    s.knopen = Aan(d, 1274) ? 1 : Aan(d, 1275) ? 2 : 0;
    s.balken = Aan(d, 1277) ? 1 : Aan(d, 1278) ? 2 : 0;
    s.perHoek = Aan(d, 1226);
    s.hernoem = Aan(d, 1227);
    return 1;
}

}  // namespace

int StramienGeneratorDialoog(QWidget* parent) {
    static bool bezig = false;
    if (bezig) return 0;
    if (StramienAantal(g_Model) == 0) {
        VrMessageBoxRegular(parent, "Er zijn nog geen stramienlijnen", "Fout", MB_OK | MB_ICONERROR);
        return -1;
    }
    if (!KPLIB_AreQuestionsAllowed()) return 0;
    bezig = true;
    StramienGenerator().startLijn = std::clamp(g_Model.g_pStramienen->current, 0, StramienAantal(g_Model) - 1);
    const int r = StdDlg(parent, nullptr, 139, GeneratorInit, nullptr, GeneratorLees);
    bezig = false;
    if (r != 1) return 0;
    StramienGenerator() = g_generator;
    const int n = StramienGenereer(g_Model, g_generator);
    InvoerTabellenVernieuwAlles();
    return std::max(n, 0);
}

int KopieerBalkGegevensDialoog(QWidget* parent, int bron) {
    static bool bezig = false;
    if (bezig || GetAantalBalken(g_Model) < 2 || !KPLIB_AreQuestionsAllowed()) return 0;
    bezig = true;
    g_kopieBron = std::clamp(bron, 0, GetAantalBalken(g_Model) - 1);
    const int r = StdDlgEx(parent, nullptr, 141, KopieInit, KopieCommando, KopieLees, nullptr, nullptr);
    bezig = false;
    if (r != 1) return 0;
    const bool ok = KopieerBalkGegevens(g_Model, g_kopieBron, g_kopieDoel, BalkKopieerInstellingen());
    InvoerTabellenVernieuwAlles();
    return ok ? 1 : 0;
}

int SorteerKnopenEnBalkenDialoog(QWidget* parent) {
    if (!KPLIB_AreQuestionsAllowed()) return 0;
    SchakelInvoerTabellenUit();
    const int r = StdDlgEx(parent, nullptr, 149, SorteerInit, SorteerCommando, SorteerLees, nullptr, nullptr);
    if (r == 1) SorteerKnopenEnBalken(g_Model, SorteerInstellingen());
    SchakelInvoerTabellenIn();
    InvoerTabellenVernieuwAlles();
    return r == 1 ? 1 : 0;
}
