// The settings dialog of the load-combination generator and its commands.
#include "BelGenDialoog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "CombinatieVenster.h"
#include "KpBelGenDialoog.h"
#include "KpBelasting.h"
#include "KpBelastingData.h"
#include "VrDialogTemplate.h"
#include "VrStdDlg.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

template <class T> T* Item(QWidget* d, int id) { return qobject_cast<T*>(VrDlgItem(d, id)); }

KpBelGenKeuzes g_keuzes;

bool Aan(QWidget* d, int id) {
    auto* c = Item<QCheckBox>(d, id);
    return c && c->isChecked();
}
void Zet(QWidget* d, int id, bool aan) {
    if (auto* c = Item<QCheckBox>(d, id)) c->setChecked(aan);
}
// The favourable check box only while a group of the ultimate limit states is chosen.
void GunstigTonen(QWidget* d) {
    if (QWidget* w = VrDlgItem(d, 11042)) w->setVisible(Aan(d, 1116) || Aan(d, 1117) || Aan(d, 1118));
}

void Init(VrWnd d) {
    const std::string titel = GetResTekst(nullptr, "IDT_BGENMAINWINDOWTEXT_LMT", 0);
    if (!titel.empty()) d->setWindowTitle(QString::fromUtf8(titel));
    if (auto* c = Item<QComboBox>(d, 31791)) {
        for (int k = 0; k < 3; ++k) {
            std::string s = GetResTekst(nullptr, "TXT_BelastingGeneratorBetrouwbaarheidsklasse", k);
            c->addItem(QString::fromUtf8(s.empty() ? std::to_string(k + 1) : s));
        }
        c->setCurrentIndex(g_keuzes.klasse - 1);
        c->setEnabled(BelIsEurocodeNorm());
    }
    Zet(d, 1116, g_keuzes.groepA);
    Zet(d, 1118, g_keuzes.groepB);
    Zet(d, 1117, g_keuzes.groepC);
    Zet(d, 11042, g_keuzes.gunstig);
    Zet(d, 1913, g_keuzes.brand);
    Zet(d, 1157, g_keuzes.buitengewoon);
    Zet(d, 1156, g_keuzes.aardbeving);
    Zet(d, 1153, g_keuzes.karakteristiek);
    Zet(d, 1154, g_keuzes.frequent);
    Zet(d, 1155, g_keuzes.quasiBlijvend);
    GunstigTonen(d);
}

void Commando(VrWnd d, int32_t id, VrWnd, int32_t code) {
    if (code == VRN_CLICKED && (id == 1116 || id == 1117 || id == 1118)) GunstigTonen(d);
}

int32_t Lees(VrWnd d) {
    g_keuzes.groepA = Aan(d, 1116);
    g_keuzes.groepB = Aan(d, 1118);
    g_keuzes.groepC = Aan(d, 1117);
    g_keuzes.gunstig = Aan(d, 11042);
    g_keuzes.brand = Aan(d, 1913);
    g_keuzes.buitengewoon = Aan(d, 1157);
    g_keuzes.aardbeving = Aan(d, 1156);
    g_keuzes.karakteristiek = Aan(d, 1153);
    g_keuzes.frequent = Aan(d, 1154);
    g_keuzes.quasiBlijvend = Aan(d, 1155);
    if (auto* c = Item<QComboBox>(d, 31791)) g_keuzes.klasse = std::max(0, c->currentIndex()) + 1;
    return 1;
}

}  // namespace

int BelGenInstellingenDialoog(QWidget* parent, bool inschakelen, int* vlaggen) {
    if (vlaggen) *vlaggen = 0;
    g_keuzes = BelGenKeuzesVan(g_Model.g_BelGenAlgGeg);
    const int r = KPLIB_AreQuestionsAllowed() ? StdDlgEx(parent, nullptr, 8318, Init, Commando, Lees, nullptr, nullptr) : 1;
    if (r != 1) return r;
    const int v = BelGenKeuzesToepassen(g_keuzes, inschakelen);
    if (vlaggen) *vlaggen = v;
    return 1;
}

int BelGenCommando(QWidget* frame) {
    bool inschakelen = false;
    if (g_Model.g_BelGenAlgGeg.LoadGeneratorStatus == 0) {
        if (KpBelMelding(frame, "BGEN_INGESCH", MB_YESNO | MB_ICONQUESTION) != IDYES) return 2;
        inschakelen = true;
    }
    const int r = BelGenInstellingenDialoog(frame, inschakelen);
    if (r != 1) return r;
    GenereerCombinatiesIndienNodig(frame, true);
    CombinatieDlgVernieuwen();
    if (BelHaken().grafiekHerteken) BelHaken().grafiekHerteken();
    return 1;
}

void BelGenUitschakelenCommando(QWidget* frame) {
    BelGenUitschakelen();
    KpBelMelding(frame, "BGEN_VERV", MB_OK | MB_ICONEXCLAMATION);
}
