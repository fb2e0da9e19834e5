// The exposure-class and nominal-cover dialogs of the concrete input (see BetonDekkingDialogen.h).
#include "BetonDekkingDialogen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>

#include <algorithm>
#include <cstdio>
#include <string>

#include "CVrvarDialog.h"
#include "KpMinDekking.h"
#include "KpWapeningInvoer.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "kpbet_materialen.h"

using namespace ruzer1;

namespace {

QComboBox* Combo(QWidget* w, int id) { return qobject_cast<QComboBox*>(VrDlgItem(w, id)); }
QCheckBox* Check(QWidget* w, int id) { return qobject_cast<QCheckBox*>(VrDlgItem(w, id)); }

// The names of the classes 1000 .. 1010 (X0 .. XS3) as the input page lists them.
std::string KlasseNaam(int klasse)
{
    static const char* kVorst[] = {"XF1", "XF2", "XF3", "XF4", "XA1", "XA2", "XA3"};
    if (klasse >= kpbet::MIL_XF1 && klasse <= kpbet::MIL_XA3) return kVorst[klasse - kpbet::MIL_XF1];
    std::string t = BetonTekstToken(BetonTekstRegel("BETON_DLG", 25), klasse - kpbet::MIL_X0);
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    return t;
}

void KnoppenVerbinden(QDialog& d)
{
    if (auto* ok = qobject_cast<QAbstractButton*>(VrDlgItem(&d, 1)))
        QObject::connect(ok, &QAbstractButton::clicked, &d, &QDialog::accept);
    if (auto* nee = qobject_cast<QAbstractButton*>(VrDlgItem(&d, 2)))
        QObject::connect(nee, &QAbstractButton::clicked, &d, &QDialog::reject);
}

// A combo of the classes van .. tot, preceded by "-" (none) unless `geen` is false; the class `huidig` chosen.
void VulKlassen(QComboBox* c, int van, int tot, bool geen, int huidig)
{
    if (!c) return;
    c->clear();
    if (geen) c->addItem("-", 0);
    for (int k = van; k <= tot; ++k) c->addItem(QString::fromStdString(KlasseNaam(k)), k);
    const int i = c->findData(huidig);
    c->setCurrentIndex(i >= 0 ? i : 0);
}

std::string Getal(double v, const char* fmt = "%.0f")
{
    if (!(v > 0.0)) return {};
    char b[32];
    std::snprintf(b, sizeof b, fmt, v);
    return b;
}

}  // namespace

bool BetonMilieuklassenDialoog(QWidget* ouder, std::array<int32_t, 7>& structuur)
{
    QDialog d(ouder);
    if (!VrCreateFromTemplate(&d, nullptr, 12146, nullptr, ouder)) return false;
    // an inconsistent structure starts from its governing class alone
    std::array<int32_t, 7> s = structuur;
    if (KPBET_DebugCheckMilieu(s.data()) != 1) KPBET_milieu_2_milieustruct(s[6], 0, 0, s.data());
    if (s[0] == 0) s[0] = kpbet::MIL_X0;
    struct Familie {
        int id, van, tot;
        bool geen;
    };
    static const Familie kFamilies[5] = {{12101, kpbet::MIL_X0, kpbet::MIL_XC4, false},
                                         {12102, kpbet::MIL_XD1, kpbet::MIL_XD3, true},
                                         {12103, kpbet::MIL_XS1, kpbet::MIL_XS3, true},
                                         {12104, kpbet::MIL_XF1, kpbet::MIL_XF4, true},
                                         {12105, kpbet::MIL_XA1, kpbet::MIL_XA3, true}};
    for (int f = 0; f < 5; ++f)
        VulKlassen(Combo(&d, kFamilies[f].id), kFamilies[f].van, kFamilies[f].tot, kFamilies[f].geen,
                   s[static_cast<std::size_t>(f)]);
    auto lees = [&] {
        for (int f = 0; f < 5; ++f)
            if (QComboBox* c = Combo(&d, kFamilies[f].id)) s[static_cast<std::size_t>(f)] = c->currentData().toInt();
        s[5] = 0;
        s[6] = BetonMilieu_Maatgevend(s);
        VrSetWindowText(VrDlgItem(&d, 12106), KlasseNaam(s[6]));
    };
    lees();
    for (const Familie& f : kFamilies)
        if (QComboBox* c = Combo(&d, f.id))
            QObject::connect(c, qOverload<int>(&QComboBox::currentIndexChanged), &d, [&](int) { lees(); });
    KnoppenVerbinden(d);
    if (d.exec() != QDialog::Accepted) return false;
    lees();
    structuur = s;
    return true;
}

bool BetonNominaleDekkingDialoog(QWidget* ouder, MinDekkingInvoer& invoer, double korrel, double fck, int buitenste)
{
    QDialog d(ouder);
    if (!VrCreateFromTemplate(&d, nullptr, 12147, nullptr, ouder)) return false;
    MinDekkingInvoer inv = invoer;
    VulKlassen(Combo(&d, 12111), kpbet::MIL_X0, kpbet::MIL_XS3, false, inv.milieuklasse);
    if (QComboBox* c = Combo(&d, 12118)) {
        c->clear();
        c->addItem("bekisting of glad oppervlak", 0);
        c->addItem("voorbereide ondergrond", 1);
        c->addItem("direct op de grond", 2);
        c->setCurrentIndex(std::clamp(inv.gestortOppervlak, 0, 2));
    }
    VrSetWindowText(VrDlgItem(&d, 12112), std::to_string(inv.levensduur > 0 ? inv.levensduur : 50));
    VrSetWindowText(VrDlgItem(&d, 12113), inv.sterkteklasse);
    static const int kVinkjes[4] = {12114, 12115, 12116, 12117};
    int32_t* const vlaggen[4] = {&inv.plaatGeometrie, &inv.bijzondereKwaliteit, &inv.oneffenOppervlak,
                                 &inv.tegenBestaandBeton};
    for (int i = 0; i < 4; ++i)
        if (QCheckBox* c = Check(&d, kVinkjes[i])) c->setChecked(*vlaggen[i] != 0);
    // the second bar group: stirrups outside, or the distribution bars inside the main bars of a floor
    VrSetWindowText(VrDlgItem(&d, 12119), buitenste == kBuitensteBeugels ? "Beugels:" : "Verdeelwapening:");
    const bool voorspan = inv.voorspanning != 0;
    for (int id : {12120, 12125, 12126})
        if (QWidget* w = VrDlgItem(&d, id)) w->setVisible(voorspan);
    auto bereken = [&] {
        if (QComboBox* c = Combo(&d, 12111)) inv.milieuklasse = c->currentData().toInt();
        if (QComboBox* c = Combo(&d, 12118)) inv.gestortOppervlak = std::max(0, c->currentIndex());
        for (int i = 0; i < 4; ++i)
            if (QCheckBox* c = Check(&d, kVinkjes[i])) *vlaggen[i] = c->isChecked() ? 1 : 0;
        MinDekking_Bereken(inv, korrel, fck, buitenste);
        const int velden[3][2] = {{12121, 12122}, {12123, 12124}, {12125, 12126}};
        for (int g = 0; g < 3; ++g) {
            const MinDekkingLaag& l = inv.lagen[static_cast<std::size_t>(g)];
            VrSetWindowText(VrDlgItem(&d, velden[g][0]), Getal(l.diameterGetoond > 0.0 ? l.diameterGetoond : l.diameter, "%.1f"));
            VrSetWindowText(VrDlgItem(&d, velden[g][1]), Getal(l.nominaleDekking));
        }
        VrSetWindowText(VrDlgItem(&d, 12127), Getal(inv.dekkingBuitenste));
    };
    bereken();
    for (int id : {12111, 12118})
        if (QComboBox* c = Combo(&d, id))
            QObject::connect(c, qOverload<int>(&QComboBox::currentIndexChanged), &d, [&](int) { bereken(); });
    for (int id : kVinkjes)
        if (QCheckBox* c = Check(&d, id)) QObject::connect(c, &QCheckBox::toggled, &d, [&](bool) { bereken(); });
    KnoppenVerbinden(d);
    if (d.exec() != QDialog::Accepted) return false;
    bereken();
    invoer = inv;
    return true;
}
