// The dialogs of the model input: grid-line generator, copying beam data, sorting.
#include "LmtInvoerDialogen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "KpInvoerBalken.h"
#include "KpBalkVelden.h"
#include "KpInvoerStramienen.h"
#include "KpInvoerSteunpunten.h"
#include "KpModel.h"
#include "KpReferentie.h"
#include "LmtInvoerTabellen.h"
#include "VrDialogTemplate.h"
#include "VrStdDlg.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kplib_texts.h"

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

// ---------------------------------------------------------------- 146 and 3138

struct LijnDialoog {
    int lijn = 0;
    bool roteren = false;
    bool bezig = false;  // a field being written from another
    double x = 0, y = 0, waarde = 0, afstand = 0;
    std::vector<int> mee;
} g_lijn;

double Getal(QWidget* d, int id) {
    double v = 0;
    auto* e = Item<QLineEdit>(d, id);
    if (!e || !KpLeesGetal(e->text().toUtf8().toStdString(), v)) return std::nan("");
    return v;
}
void ZetGetal(QWidget* d, int id, double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", v);
    if (auto* e = Item<QLineEdit>(d, id)) e->setText(QString::fromUtf8(b));
}

void LijnInit(VrWnd d) {
    const Stramien* s = StramienRecord(g_Model, g_lijn.lijn);
    g_lijn.bezig = true;
    if (auto* c = Item<QComboBox>(d, 1131)) {
        c->addItem(QString::fromUtf8(GetStramienNaam(g_Model, g_lijn.lijn)));
        c->setEnabled(false);
    }
    ZetGetal(d, 1229, s->Xstart);
    ZetGetal(d, 1230, s->Ystart);
    ZetGetal(d, g_lijn.roteren ? 1232 : 1231, g_lijn.roteren ? StramienHoek(g_Model, g_lijn.lijn) : 0.0);
    if (g_lijn.roteren) ZetGetal(d, 1233, 0.0);
    if (auto* l = Item<QListWidget>(d, 1235)) {
        for (int j : StramienenEvenwijdigAan(g_Model, g_lijn.lijn)) {
            auto* it = new QListWidgetItem(QString::fromUtf8(GetStramienNaam(g_Model, j)), l);
            it->setData(Qt::UserRole, j);
        }
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setEnabled(false);
    }
    ZetGetal(d, 1237, 0.1);
    VrEnableDlgItem(d, 1237, 0);
    g_lijn.bezig = false;
}

void LijnCommando(VrWnd d, int32_t id, VrWnd, int32_t code) {
    if (code == VRN_CLICKED && id == 1226) VrEnableDlgItem(d, 1235, Aan(d, 1226));
    if (code == VRN_CLICKED && id == 1236) VrEnableDlgItem(d, 1237, Aan(d, 1236));
    if (code != VRN_CHANGE || g_lijn.bezig) return;
    g_lijn.bezig = true;
    if (!g_lijn.roteren) {
        double x = 0, y = 0;
        if (id == 1229 || id == 1230) {
            const double nx = Getal(d, 1229), ny = Getal(d, 1230);
            if (std::isfinite(nx) && std::isfinite(ny)) ZetGetal(d, 1231, StramienVerschuivingUitPunt(g_Model, g_lijn.lijn, nx, ny));
        } else if (id == 1231) {
            const double v = Getal(d, 1231);
            if (std::isfinite(v)) {
                StramienPuntUitVerschuiving(g_Model, g_lijn.lijn, v, x, y);
                ZetGetal(d, 1229, x);
                ZetGetal(d, 1230, y);
            }
        }
    } else if (id == 1232 || id == 1233) {
        // The new angle and its increase follow each other.
        const double basis = StramienHoek(g_Model, g_lijn.lijn), v = Getal(d, id);
        if (std::isfinite(v)) ZetGetal(d, id == 1232 ? 1233 : 1232, id == 1232 ? v - basis : basis + v);
    }
    g_lijn.bezig = false;
}

int32_t LijnLees(VrWnd d) {
    g_lijn.x = Getal(d, 1229);
    g_lijn.y = Getal(d, 1230);
    g_lijn.waarde = g_lijn.roteren ? Getal(d, 1233) : 0.0;
    g_lijn.afstand = Aan(d, 1236) ? Getal(d, 1237) : 0.0;
    if (!std::isfinite(g_lijn.x) || !std::isfinite(g_lijn.y) || !std::isfinite(g_lijn.waarde) ||
        !std::isfinite(g_lijn.afstand) || g_lijn.afstand < 0) {
        VrBeep();
        return 0;
    }
    g_lijn.mee.clear();
    if (Aan(d, 1226))
        if (auto* l = Item<QListWidget>(d, 1235))
            for (QListWidgetItem* it : l->selectedItems()) g_lijn.mee.push_back(it->data(Qt::UserRole).toInt());
    return 1;
}

int LijnDialoogUitvoeren(QWidget* parent, int lijn, bool roteren) {
    if (!StramienRecord(g_Model, lijn) || !KPLIB_AreQuestionsAllowed()) return 0;
    g_lijn = LijnDialoog{};
    g_lijn.lijn = lijn;
    g_lijn.roteren = roteren;
    SchakelInvoerTabellenUit();
    const int r = StdDlgEx(parent, nullptr, roteren ? 3138 : 146, LijnInit, LijnCommando, LijnLees, nullptr, nullptr);
    bool ok = false;
    if (r == 1)
        ok = roteren ? StramienRoteer(g_Model, lijn, g_lijn.x, g_lijn.y, g_lijn.waarde, g_lijn.mee, g_lijn.afstand)
                     : StramienVerplaats(g_Model, lijn, g_lijn.x, g_lijn.y, g_lijn.mee, g_lijn.afstand);
    SchakelInvoerTabellenIn();
    InvoerTabellenVernieuwAlles();
    return ok ? 1 : 0;
}

// ---------------------------------------------------------------- 140

struct TypeDialoog {
    int index = 0;
    bool gewijzigd = false;
    bool opgeslagen = false;
    bool bezig = false;
} g_type;

constexpr int kRadio[3] = {2133, 2144, 2155};     // free; fixed, spring, prescribed follow
constexpr int kVeer[3] = {2137, 2148, 2159};
constexpr int kOnder[3] = {2138, 2149, 2160};
constexpr int kBoven[3] = {2139, 2150, 2161};
constexpr int kVerpl[3] = {2140, 2151, 2162};

SteunpuntVrijheid& Vrijheid(SteunpuntType& t, int k) { return k == 0 ? t.Xrotation : k == 1 ? t.Ztranslation : t.Yrotation; }

void ZetTekst(QWidget* d, int id, const std::string& t) {
    if (auto* e = Item<QLineEdit>(d, id)) e->setText(QString::fromUtf8(t));
    else if (auto* l = Item<QLabel>(d, id)) l->setText(QString::fromUtf8(t));
    else if (auto* g = Item<QGroupBox>(d, id)) g->setTitle(QString::fromUtf8(t));
}
std::string Fmt(const char* f, double v) {
    char b[48];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

void TypeEnables(QWidget* d, const SteunpuntType& t) {
    VrEnableDlgItem(d, 1151, !t.UseDefaultAcadBlock);
    const bool zVeer = Aan(d, 2146);
    VrEnableDlgItem(d, 1276, zVeer);
    VrEnableDlgItem(d, 2166, zVeer);
    for (int k = 0; k < 3; ++k) {
        const bool veer = Aan(d, kRadio[k] + 2), verpl = Aan(d, kRadio[k] + 3);
        VrEnableDlgItem(d, kVeer[k], veer);
        const bool onder = veer && (k != 1 || t.SpringType != 1), boven = veer && (k != 1 || t.SpringType != 2);
        VrEnableDlgItem(d, kOnder[k], onder);
        VrEnableDlgItem(d, kBoven[k], boven);
        VrEnableDlgItem(d, kVerpl[k], verpl);
    }
}

SteunpuntType TypeLees(QWidget* d) {
    SteunpuntType t = *g_Model.g_pSteunpuntTypen->At<SteunpuntType>(g_type.index);
    auto tekst = [&](int id) { auto* e = Item<QLineEdit>(d, id); return e ? e->text().toUtf8().toStdString() : std::string(); };
    KpZetTekst(t.PileSize, tekst(1144));
    KpZetTekst(t.DriveInLevel, tekst(1146));
    KpZetTekst(t.CutOffLevel, tekst(1147));
    KpZetTekst(t.Block, tekst(1151));
    auto getal = [&](int id, float& v) {
        const double g = Getal(d, id);
        v = std::isfinite(g) ? static_cast<float>(g) : std::nanf("");
    };
    getal(1149, t.Length);
    getal(1150, t.LoadingCapacity);
    getal(1152, t.MinimumDistance);
    t.PileType = Aan(d, 1275) ? 1 : 0;
    t.UseDefaultAcadBlock = Aan(d, 1226) ? 1 : 0;
    for (int k = 0; k < 3; ++k) {
        SteunpuntVrijheid& v = Vrijheid(t, k);
        for (int j = 0; j < 4; ++j)
            if (Aan(d, kRadio[k] + j)) v.Type = j;
        getal(kVeer[k], v.Spring);
        getal(kVerpl[k], v.Translation);
        // An empty limit field is the limit its spring type fixes.
        if (Item<QLineEdit>(d, kOnder[k])->text().isEmpty()) v.LowerLimit = 0;
        else getal(kOnder[k], v.LowerLimit);
        if (Item<QLineEdit>(d, kBoven[k])->text().isEmpty()) v.UpperLimit = 0;
        else getal(kBoven[k], v.UpperLimit);
    }
    if (auto* l = Item<QListWidget>(d, 1276)) t.SpringType = std::max(0, l->currentRow());
    if (auto* c = Item<QComboBox>(d, 1282)) t.CoordinateSystem = std::max(0, c->currentIndex());
    // Fields of a restraint that is not chosen keep what they held.
    const SteunpuntType& oud = *g_Model.g_pSteunpuntTypen->At<SteunpuntType>(g_type.index);
    for (int k = 0; k < 3; ++k) {
        SteunpuntVrijheid& v = Vrijheid(t, k);
        const SteunpuntVrijheid& o = Vrijheid(const_cast<SteunpuntType&>(oud), k);
        if (v.Type != 2) v.Spring = o.Spring, v.LowerLimit = o.LowerLimit, v.UpperLimit = o.UpperLimit;
        if (v.Type != 3) v.Translation = o.Translation;
    }
    return t;
}

void TypeCombo(QWidget* d) {
    auto* c = Item<QComboBox>(d, 60005);
    if (!c) return;
    g_type.bezig = true;
    c->clear();
    for (int i = 0; i < SteunpuntTypeAantal(g_Model); ++i)
        c->addItem(QString::fromUtf8(std::to_string(i + 1) + ":" + KpTekst(g_Model.g_pSteunpuntTypen->At<SteunpuntType>(i)->PileSize)));
    c->setCurrentIndex(g_type.index);
    if (auto* sp = Item<QSpinBox>(d, 60006)) {
        sp->setRange(1, SteunpuntTypeAantal(g_Model) + 1);
        sp->setValue(g_type.index + 1);
    }
    g_type.bezig = false;
}

void TypeToon(QWidget* d) {
    g_type.bezig = true;
    const SteunpuntType& t = *g_Model.g_pSteunpuntTypen->At<SteunpuntType>(g_type.index);
    ZetTekst(d, 1144, KpTekst(t.PileSize));
    ZetTekst(d, 1146, KpTekst(t.DriveInLevel));
    ZetTekst(d, 1147, KpTekst(t.CutOffLevel));
    ZetTekst(d, 1151, KpTekst(t.Block));
    ZetTekst(d, 1149, Fmt("%.3f", t.Length));
    ZetTekst(d, 1150, Fmt("%.3f", t.LoadingCapacity));
    ZetTekst(d, 1152, Fmt("%.3f", std::max(t.MinimumDistance, 0.15f)));
    Zet(d, t.PileType == 1 ? 1275 : 1274, true);
    Zet(d, 1226, t.UseDefaultAcadBlock != 0);
    ZetTekst(d, 1153, SteunpuntTypeBlokNaam(t));
    for (int k = 0; k < 3; ++k) {
        SteunpuntType kopie = t;
        const SteunpuntVrijheid& v = Vrijheid(kopie, k);
        Zet(d, kRadio[k] + std::clamp(v.Type, 0, 3), true);
        ZetTekst(d, kVeer[k], Fmt("%.3g", v.Spring));
        ZetTekst(d, kVerpl[k], Fmt("%.3g", v.Translation));
        ZetTekst(d, kOnder[k], k == 1 && t.SpringType == 1 ? std::string() : Fmt("%.3g", v.LowerLimit));
        ZetTekst(d, kBoven[k], k == 1 && t.SpringType == 2 ? std::string() : Fmt("%.3g", v.UpperLimit));
    }
    if (auto* l = Item<QListWidget>(d, 1276)) l->setCurrentRow(std::clamp(t.SpringType, 0, 2));
    if (auto* c = Item<QComboBox>(d, 1282)) c->setCurrentIndex(std::clamp(t.CoordinateSystem, 0, 1));
    const int cs = t.CoordinateSystem == 1 ? 1 : 0;
    ZetTekst(d, 1283, GetResTekst(nullptr, "STPALG", cs));
    ZetTekst(d, 1284, GetResTekst(nullptr, "STPALG", 2 + cs));
    TypeEnables(d, t);
    g_type.bezig = false;
}

// Stores the shown type when it changed; false (with a beep) when a field is out of range.
bool TypeBewaar(QWidget* d) {
    if (!g_type.gewijzigd) return true;
    const SteunpuntType t = TypeLees(d);
    if (!SteunpuntTypeGeldig(t)) {
        VrBeep();
        return false;
    }
    if (!SteunpuntTypeBewaar(g_Model, g_type.index, t)) return false;
    g_type.gewijzigd = false;
    g_type.opgeslagen = true;
    return true;
}

// The spin beside the combo: the type with number n; one past the last asks to add a type.
void TypeGaNaar(QWidget* d, int n) {
    const int aantal = SteunpuntTypeAantal(g_Model);
    if (!TypeBewaar(d) || n < 1 || n > aantal + 1) {
        VrBeep();
        TypeCombo(d);
        return;
    }
    if (n == aantal + 1) {
        if (KpInvoerMelding(1208, MB_YESNO | MB_ICONQUESTION) != IDYES || SteunpuntTypeToevoegen(g_Model) < 0) {
            TypeCombo(d);
            return;
        }
        g_type.opgeslagen = true;
    }
    g_type.index = n - 1;
    TypeCombo(d);
    TypeToon(d);
}

void TypeInit(VrWnd d) {
    if (auto* sp = Item<QSpinBox>(d, 60006))
        QObject::connect(sp, &QSpinBox::valueChanged, d, [d](int v) {
            if (!g_type.bezig) TypeGaNaar(d, v);
        });
    if (auto* e = Item<QLineEdit>(d, 1144)) e->setMaxLength(15);
    for (int id : {1146, 1147})
        if (auto* e = Item<QLineEdit>(d, id)) e->setMaxLength(11);
    if (auto* e = Item<QLineEdit>(d, 1151)) e->setMaxLength(23);
    if (auto* l = Item<QListWidget>(d, 1276))
        for (int r = 0; r < 3; ++r) l->addItem(QString::fromUtf8(GetResTekst(nullptr, "OPLEG_TYPES", r)));
    if (auto* c = Item<QComboBox>(d, 1282))
        for (int r = 0; r < 2; ++r) c->addItem(QString::fromUtf8(GetResTekst(nullptr, "OPLEG_ASSENSTELSEL", r)));
    TypeCombo(d);
    TypeToon(d);
    if (auto* e = Item<QLineEdit>(d, 1144)) e->setFocus();
}

void TypeCommando(VrWnd d, int32_t id, VrWnd, int32_t code) {
    if (g_type.bezig) return;
    if (code == VRN_CHANGE) {
        g_type.gewijzigd = true;
        return;
    }
    if (id >= 2133 && id <= 2158 && code == VRN_CLICKED) {
        g_type.gewijzigd = true;
        SteunpuntType t = TypeLees(d);
        if (id >= 2144 && id <= 2147 && id != 2146) t.SpringType = 0;
        if (id == 2146 || (id >= 2144 && id <= 2147)) {
            float o = 0, b = 0;
            std::string ot, bt;
            VeerTypeGrenzen(t.SpringType, o, b, ot, bt);
            g_type.bezig = true;
            if (auto* l = Item<QListWidget>(d, 1276)) l->setCurrentRow(t.SpringType);
            ZetTekst(d, 2149, ot);
            ZetTekst(d, 2150, bt);
            g_type.bezig = false;
        }
        TypeEnables(d, t);
        return;
    }
    if (id == 1276 && code == VRN_SELCHANGE) {
        g_type.gewijzigd = true;
        SteunpuntType t = TypeLees(d);
        float o = 0, b = 0;
        std::string ot, bt;
        VeerTypeGrenzen(t.SpringType, o, b, ot, bt);
        g_type.bezig = true;
        ZetTekst(d, 2149, ot);
        ZetTekst(d, 2150, bt);
        g_type.bezig = false;
        TypeEnables(d, t);
        return;
    }
    if (id == 1282 && code == VRN_SELCHANGE) {
        g_type.gewijzigd = true;
        const int cs = Item<QComboBox>(d, 1282)->currentIndex() == 1 ? 1 : 0;
        ZetTekst(d, 1283, GetResTekst(nullptr, "STPALG", cs));
        ZetTekst(d, 1284, GetResTekst(nullptr, "STPALG", 2 + cs));
        return;
    }
    if ((id == 1226 || id == 1274 || id == 1275) && code == VRN_CLICKED) {
        g_type.gewijzigd = true;
        if (TypeBewaar(d)) TypeToon(d);
        return;
    }
    if (id == 60005 && code == VRN_SELCHANGE) {
        const int nieuw = Item<QComboBox>(d, 60005)->currentIndex();
        if (nieuw == g_type.index || nieuw < 0) return;
        if (!TypeBewaar(d)) {
            TypeCombo(d);  // back to the type that does not validate
            return;
        }
        g_type.index = nieuw;
        TypeToon(d);
        return;
    }
    if (id == 171 && code == VRN_CLICKED) {
        if (!TypeBewaar(d)) return;
        const int i = SteunpuntTypeToevoegen(g_Model);
        if (i < 0) {
            VrBeep();
            return;
        }
        g_type.index = i;
        g_type.opgeslagen = true;
        TypeCombo(d);
        TypeToon(d);
        return;
    }
    if (id == 172 && code == VRN_CLICKED) {
        if (!SteunpuntTypeVerwijder(g_Model, g_type.index)) return;
        g_type.opgeslagen = true;
        g_type.gewijzigd = false;
        if (SteunpuntTypeAantal(g_Model) == 0) {
            VrVarSendCommand(d, VRCMD_CANCEL);
            return;
        }
        g_type.index = std::min(g_type.index, SteunpuntTypeAantal(g_Model) - 1);
        TypeCombo(d);
        TypeToon(d);
    }
}

int32_t TypeValideer(VrWnd d) { return TypeBewaar(d) ? 1 : 0; }

}  // namespace

int SteunpuntTypenDialoog(QWidget* parent) {
    if (!KPLIB_AreQuestionsAllowed() || !g_Model.g_pSteunpuntTypen) return 0;
    g_type = TypeDialoog{};
    if (SteunpuntTypeAantal(g_Model) == 0 && SteunpuntTypeToevoegen(g_Model) < 0) return 0;
    g_type.index = std::clamp(g_Model.g_pSteunpuntTypen->current, 0, SteunpuntTypeAantal(g_Model) - 1);
    const int r = StdDlgEx(parent, nullptr, 140, TypeInit, TypeCommando, TypeValideer, nullptr, nullptr);
    (void)r;
    NummerSteunpuntTypen(g_Model);
    BepaalVeldenAlleBalken(g_Model);
    InvoerTabellenVernieuwAlles();
    return g_type.opgeslagen ? 1 : 0;
}

int StramienVerplaatsenDialoog(QWidget* parent, int lijn) { return LijnDialoogUitvoeren(parent, lijn, false); }
int StramienRoterenDialoog(QWidget* parent, int lijn) { return LijnDialoogUitvoeren(parent, lijn, true); }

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
