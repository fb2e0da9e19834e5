// The load-cases dialog and its copy dialog on the dialog engine.
#include "BelGevDialoog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <memory>
#include <string>

#include "CMainFrame.h"
#include "KpBelGevDialoog.h"
#include "KpBelGevallen.h"
#include "KpBelasting.h"
#include "KpModelGewijzigd.h"
#include "VrDialogTemplate.h"
#include "VrStdDlg.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"

namespace {

// A Cancel after changes: the refresh those changes queued must not mark the restored project as changed.
void NaAnnuleren(QWidget* parent, bool gewijzigd) {
    if (auto* f = dynamic_cast<CMainFrame*>(parent); f && gewijzigd && IsModelVerversingAangevraagd()) f->VerversingNaLaden();
}

template <class T> T* Item(QWidget* d, int id) { return qobject_cast<T*>(VrDlgItem(d, id)); }

struct Toestand {
    std::unique_ptr<KpBelGevDialoog> dlg;
    bool bezig = false;  // the dialog fills itself: control changes are no edits
} g;

std::string Tekst(QWidget* d, int id) {
    if (auto* e = Item<QLineEdit>(d, id)) return e->text().toUtf8().toStdString();
    return {};
}
void ZetTekst(QWidget* d, int id, const std::string& t) {
    if (auto* e = Item<QLineEdit>(d, id)) e->setText(QString::fromUtf8(t));
    else if (auto* l = Item<QLabel>(d, id)) l->setText(QString::fromUtf8(t));
}
void Toon(QWidget* d, int id, bool zichtbaar) {
    if (QWidget* w = VrDlgItem(d, id)) w->setVisible(zichtbaar);
}
void Aan(QWidget* d, int id, bool aan) {
    if (QWidget* w = VrDlgItem(d, id)) w->setEnabled(aan);
}
int Data(QWidget* d, int id) {
    auto* c = Item<QComboBox>(d, id);
    return c && c->currentIndex() >= 0 ? c->currentData().toInt() : -1;
}
void VulCombo(QWidget* d, int id, const KpKeuzes& keuzes, int data) {
    auto* c = Item<QComboBox>(d, id);
    if (!c) return;
    c->clear();
    for (const auto& [k, s] : keuzes) c->addItem(QString::fromUtf8(s), k);
    c->setCurrentIndex(c->findData(data));
}

void VulLijst(QWidget* d) {
    auto* l = Item<QListWidget>(d, 3910);
    if (!l) return;
    l->clear();
    for (const std::string& r : g.dlg->Regels()) l->addItem(QString::fromUtf8(r));
    l->setCurrentRow(g.dlg->Actief());
}

void ToonWeergave(QWidget* d, const KpBelGevWeergave& w) {
    g.bezig = true;
    ZetTekst(d, 3911, std::to_string(w.nummer));
    ZetTekst(d, 3904, w.omschrijving);
    VulCombo(d, 3900, w.belOnbLijst, w.belOnb);
    VulCombo(d, 3901, w.typeLijst, w.type);
    Aan(d, 3901, w.typeAan);
    for (int id : {3927, 3928}) Toon(d, id, w.categorieZichtbaar);
    if (w.categorieZichtbaar) VulCombo(d, 3927, w.categorieLijst, w.categorie);
    for (int id : {3929, 3930}) Toon(d, id, w.houtZichtbaar);
    if (w.houtZichtbaar) {
        KpKeuzes k;
        for (std::size_t i = 0; i < w.houtLijst.size(); ++i) k.push_back({static_cast<int>(i), w.houtLijst[i]});
        VulCombo(d, 3929, k, w.duurklasse);
        Aan(d, 3929, w.houtAan);
    }
    for (int id : {3918, 3919, 3920, 3921, 3922, 3923, 3924, 3925, 3926}) Toon(d, id, w.psiZichtbaar);
    for (int k = 0; k < 3; ++k) {
        ZetTekst(d, 3918 + k, w.psi[static_cast<std::size_t>(k)]);
        Aan(d, 3918 + k, w.psiBewerkbaar);
    }
    for (int id : {3908, 3909}) Toon(d, id, w.momentZichtbaar);
    ZetTekst(d, 3909, w.moment);
    Aan(d, 3909, w.momentAan);
    ZetTekst(d, 3907, w.egZ);
    Aan(d, 3907, w.egZAan);
    Toon(d, 3957, w.gegenereerd);
    g.bezig = false;
}

KpBelGevInvoer Lees(QWidget* d) {
    KpBelGevInvoer in;
    in.omschrijving = Tekst(d, 3904);
    in.belOnb = Data(d, 3900);
    in.type = Data(d, 3901);
    auto* psi = Item<QLineEdit>(d, 3918);
    if (psi && psi->isVisible() && psi->isEnabled())
        for (int k = 0; k < 3; ++k) in.psi[static_cast<std::size_t>(k)] = Tekst(d, 3918 + k);
    auto* moment = Item<QLineEdit>(d, 3909);
    in.momentAan = moment && moment->isVisible() && moment->isEnabled();
    in.moment = Tekst(d, 3909);
    auto* eg = Item<QLineEdit>(d, 3907);
    in.egZAan = eg && eg->isEnabled();
    in.egZ = Tekst(d, 3907);
    auto* cat = Item<QComboBox>(d, 3927);
    in.categorie = cat && cat->isVisible() ? Data(d, 3927) : -1;
    auto* hout = Item<QComboBox>(d, 3929);
    in.duurklasse = hout && hout->isVisible() ? Data(d, 3929) : -1;
    return in;
}

void Init(VrWnd d) {
    for (int k = 0; k < 3; ++k) ZetTekst(d, 3921 + k, "ψ");
    for (int id : {3931, 3958, 3959, 3905, 3906}) Toon(d, id, false);
    if (auto* e = Item<QLineEdit>(d, 3904)) e->setMaxLength(35);
    for (int id : {3909, 3907}) {
        if (auto* e = Item<QLineEdit>(d, id)) e->setMaxLength(11);
    }
    VulLijst(d);
    ToonWeergave(d, g.dlg->Toon(g.dlg->Actief()));
    if (auto* e = Item<QLineEdit>(d, 3904)) {
        e->setFocus();
        e->selectAll();
    }
}

void Commando(VrWnd d, int32_t id, VrWnd, int32_t code) {
    if (g.bezig) return;
    switch (id) {
    case 3910:
        if (code == VRN_SELCHANGE) {
            auto* l = Item<QListWidget>(d, 3910);
            const int i = l ? l->currentRow() : -1;
            if (i < 0 || i == g.dlg->Actief()) return;
            // The shown record is stored first; a refused value keeps it shown.
            if (!g.dlg->Bewaar(d, Lees(d))) {
                g.bezig = true;
                l->setCurrentRow(g.dlg->Actief());
                g.bezig = false;
                return;
            }
            ToonWeergave(d, g.dlg->Toon(i));
            g.bezig = true;
            VulLijst(d);
            g.bezig = false;
        }
        return;
    case 3900:
        if (code == VRN_SELCHANGE) ToonWeergave(d, g.dlg->BelOnbGewijzigd(d, Data(d, 3900)));
        return;
    case 3901:
        if (code == VRN_SELCHANGE) ToonWeergave(d, g.dlg->TypeGewijzigd(Data(d, 3901), Tekst(d, 3904)));
        return;
    case 3927:
        if (code == VRN_SELCHANGE) ToonWeergave(d, g.dlg->CategorieGewijzigd(Data(d, 3927)));
        return;
    case 3904:
        if (code == VRN_CHANGE) {
            g.dlg->OmschrijvingGewijzigd(Tekst(d, 3904));
            // The list line follows the typed description.
            if (auto* l = Item<QListWidget>(d, 3910))
                if (QListWidgetItem* it = l->item(g.dlg->Actief())) {
                    char b[16];
                    std::snprintf(b, sizeof b, "%2.2d:", g.dlg->Actief() + 1);
                    it->setText(QString::fromUtf8(b + Tekst(d, 3904)));
                }
        }
        return;
    case 3915:
        if (code == VRN_CLICKED && g.dlg->Bewaar(d, Lees(d))) {
            if (BelGevKopieerDialoog(d, g.dlg->Actief()) == 1) VulLijst(d);
        }
        return;
    case 3916:
        if (code == VRN_CLICKED && g.dlg->Toevoegen(d, Lees(d))) {
            VulLijst(d);
            ToonWeergave(d, g.dlg->Weergave());
            if (auto* e = Item<QLineEdit>(d, 3904)) {
                e->setFocus();
                e->selectAll();
            }
        }
        return;
    case 3917:
        if (code == VRN_CLICKED && g.dlg->Verwijderen(d)) {
            VulLijst(d);
            if (BelGevAantal() > 0) ToonWeergave(d, g.dlg->Toon(g.dlg->Actief()));
        }
        return;
    default: return;
    }
}

int32_t Ok(VrWnd d) { return g.dlg->Ok(d, Lees(d)) ? 1 : 0; }

// ---------------------------------------------------------------- copy

struct Kopie {
    int bron = 0;
    bool gekopieerd = false;
} k;

void KopieInit(VrWnd d) {
    const int n = BelGevAantal();
    KpKeuzes bronnen, doelen;
    for (int i = 0; i < n; ++i) {
        const std::string s = std::to_string(i + 1) + ":" + KpTekst(BelGevRecord(i)->Description);
        bronnen.push_back({i, s});
        doelen.push_back({i, s});
    }
    if (n < kMaxBelGevallen) doelen.push_back({n, std::to_string(n + 1) + ":..."});
    VulCombo(d, 3932, bronnen, k.bron);
    VulCombo(d, 3933, doelen, n < kMaxBelGevallen ? n : kMaxBelGevallen - 1);
    if (auto* c = Item<QCheckBox>(d, 3934)) c->setChecked(false);
}

int32_t KopieOk(VrWnd d) {
    const int bron = Data(d, 3932), doel = Data(d, 3933);
    if (bron < 0 || doel < 0) {
        VrBeep();
        return 0;
    }
    auto* c = Item<QCheckBox>(d, 3934);
    k.gekopieerd = g.dlg ? g.dlg->Kopieer(bron, doel, c && c->isChecked()) : false;
    return 1;
}

}  // namespace

int BelastingGevallenDialoog(QWidget* parent) {
    if (!KPLIB_AreQuestionsAllowed()) return 2;
    g.dlg = std::make_unique<KpBelGevDialoog>(false);
    const int r = StdDlgEx(parent, nullptr, 3951, Init, Commando, Ok, nullptr, nullptr);
    if (r != 1) {
        NaAnnuleren(parent, g.dlg->Gewijzigd());
        g.dlg->Annuleer();
    }
    g.dlg.reset();
    return r;
}

int BelGevKopieerDialoog(QWidget* parent, int bron) {
    k = Kopie{};
    k.bron = bron;
    // Outside the load-cases dialog the copy is a session of its own.
    std::unique_ptr<KpBelGevDialoog> eigen;
    if (!g.dlg) {
        eigen = std::make_unique<KpBelGevDialoog>(false);
        g.dlg = std::move(eigen);
        const int r = StdDlgEx(parent, nullptr, 3950, KopieInit, nullptr, KopieOk, nullptr, nullptr);
        if (r == 1) {
            g.dlg->Bevestig();
        } else {
            NaAnnuleren(parent, g.dlg->Gewijzigd());
            g.dlg->Annuleer();
        }
        g.dlg.reset();
        return r == 1 && k.gekopieerd ? 1 : 0;
    }
    const int r = StdDlgEx(parent, nullptr, 3950, KopieInit, nullptr, KopieOk, nullptr, nullptr);
    return r == 1 && k.gekopieerd ? 1 : 0;
}
