// The dialogs of the profile optimisation (see OptimDialogen.h).
#include "OptimDialogen.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>

#include "CVrMainFrame.h"
#include "KpInvoerBalken.h"
#include "KpModel.h"
#include "KpUndo.h"
#include "StaalGeg.h"
#include "StaalInvoer.h"
#include "StaalOptim.h"
#include "StaalOptimLijst.h"
#include "StaalPaginaUi.h"
#include "StaalPaginas.h"
#include "StaalProfielLijst.h"
#include "VrDialogTemplate.h"
#include "VrDialogs.h"
#include "VrFormat.h"
#include "VrStdDlg.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"
#include "kpprf.h"

namespace {

template <class T> T* Item(QWidget* d, int id) { return qobject_cast<T*>(VrDlgItem(d, id)); }

int g_groep = 0;         // the current group
int g_getoond = -1;      // the group whose settings the options dialog shows
bool g_vullen = false;   // lists are being filled: their selection changes are no choices
std::string g_pad = kProfielLijstNaam;  // the last profile list file

std::vector<int> Typen() {
    std::vector<int> t;
    for (int k = 1; k <= 52; ++k)
        if (Optim_IsOptimaliseerbaarType(k)) t.push_back(k);
    return t;
}

void ZetRadio(QWidget* d, int id, bool aan) {
    if (auto* r = Item<QRadioButton>(d, id)) r->setChecked(aan);
}
bool Radio(QWidget* d, int id) {
    auto* r = Item<QRadioButton>(d, id);
    return r && r->isChecked();
}

// ---- Options dialog per cross-section ------------------------------------------------------------------------

void BewaarSelectie(QWidget* d) {
    OptimToestand& o = Optim();
    if (g_getoond < 0 || g_getoond >= static_cast<int>(o.groepen.size())) return;
    auto* l = Item<QListWidget>(d, 1075);
    if (!l) return;
    OptimGroep& g = o.groepen[static_cast<std::size_t>(g_getoond)];
    g.kandidaten.clear();
    for (int i = 0; i < l->count(); ++i) {
        if (!l->item(i)->isSelected()) continue;
        const int c = OptimCatalogus_Zoek(o, l->item(i)->text().toStdString());
        if (c >= 0) g.kandidaten.push_back(o.catalogus[static_cast<std::size_t>(c)]);
    }
}

void ToonGroep(QWidget* d) {
    OptimToestand& o = Optim();
    g_getoond = -1;
    if (o.groepen.empty()) return;
    g_groep = std::clamp(g_groep, 0, static_cast<int>(o.groepen.size()) - 1);
    OptimGroep& g = o.groepen[static_cast<std::size_t>(g_groep)];
    g_vullen = true;
    if (auto* l = Item<QListWidget>(d, 1073)) l->setCurrentRow(g_groep);
    auto* typen = Item<QListWidget>(d, 1074);
    auto* kand = Item<QListWidget>(d, 1075);
    const std::vector<int> t = Typen();
    const bool optim = g.masker != 0;
    if (typen)
        for (int i = 0; i < typen->count(); ++i)
            typen->item(i)->setSelected(optim && (g.masker & Optim_TypeMasker(t[static_cast<std::size_t>(i)])) != 0);
    if (typen) typen->setEnabled(optim || Optim_IsOptimaliseerbaarType(g.type));
    if (kand) {
        kand->clear();
        if (optim) {
            for (OptimProfiel& p : o.catalogus)
                if (OptimGroep_Past(o, g, p)) kand->addItem(QString::fromUtf8(p.naam));
            for (const OptimProfiel& k : g.kandidaten)
                for (QListWidgetItem* it : kand->findItems(QString::fromUtf8(k.naam), Qt::MatchFixedString))
                    it->setSelected(true);
            kand->scrollToTop();
        } else if (!Optim_IsOptimaliseerbaarType(g.type)) {
            kand->addItem(QString::fromUtf8(GetResTekst(nullptr, 20731, 1)));
        }
        kand->setEnabled(optim);
    }
    for (int id : {1026, 1023, 1024, 1025}) ZetRadio(d, id, false);
    const int radio[] = {1026, 1023, 1024, 1025};
    ZetRadio(d, radio[std::clamp(g.criterium, 0, 3)], true);
    for (int id : {1026, 1023, 1024, 1025, 14003, 14004})
        if (QWidget* w = VrDlgItem(d, id)) w->setEnabled(optim);
    const bool bereik = optim && g.criterium != 0;
    for (int id : {1135, 1136})
        if (QWidget* w = VrDlgItem(d, id)) w->setEnabled(bereik);
    char b[32];
    const std::size_t c = static_cast<std::size_t>(std::clamp(g.criterium, 0, 3));
    std::snprintf(b, sizeof b, "%.0f", static_cast<double>(g.minimum[c]));
    if (auto* e = Item<QLineEdit>(d, 1135)) e->setText(bereik ? QString(b) : QString());
    std::snprintf(b, sizeof b, "%.0f", static_cast<double>(g.maximum[c]));
    if (auto* e = Item<QLineEdit>(d, 1136)) e->setText(bereik ? QString(b) : QString());
    g_vullen = false;
    g_getoond = g_groep;
}

void OptiesInit(VrWnd d) {
    OptimToestand& o = Optim();
    OptimGroepen_Init(o, g_Model);
    g_groep = 0;
    g_getoond = -1;
    if (auto* l = Item<QListWidget>(d, 1073))
        for (std::size_t i = 0; i < o.groepen.size(); ++i) {
            char b[64];
            std::snprintf(b, sizeof b, "%d:%s", static_cast<int>(i) + 1, o.groepen[i].naam.c_str());
            l->addItem(QString::fromUtf8(b));
        }
    if (auto* l = Item<QListWidget>(d, 1074)) {
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        for (int t : Typen()) l->addItem(QString::fromUtf8(KPPRF_BepaalProfielNaamUitType(static_cast<KPPRF_TYPE>(t))));
    }
    if (auto* l = Item<QListWidget>(d, 1075)) {
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setFlow(QListView::TopToBottom);
        l->setWrapping(true);
        l->setResizeMode(QListView::Adjust);
        l->setMinimumWidth(360);
    }
    ToonGroep(d);
}

void OptiesCommando(VrWnd d, int32_t id, VrWnd, int32_t code) {
    OptimToestand& o = Optim();
    if (g_vullen || o.groepen.empty()) return;
    OptimGroep& g = o.groepen[static_cast<std::size_t>(std::clamp(g_groep, 0, static_cast<int>(o.groepen.size()) - 1))];
    switch (id) {
    case 1073:
        if (code != VRN_SELCHANGE) return;
        BewaarSelectie(d);
        if (auto* l = Item<QListWidget>(d, 1073)) g_groep = l->currentRow();
        ToonGroep(d);
        return;
    case 1074: {
        if (code != VRN_SELCHANGE) return;
        BewaarSelectie(d);
        auto* l = Item<QListWidget>(d, 1074);
        const std::vector<int> t = Typen();
        uint64_t masker = 0;
        for (int i = 0; l && i < l->count(); ++i)
            if (l->item(i)->isSelected()) masker |= Optim_TypeMasker(t[static_cast<std::size_t>(i)]);
        // a type chosen now brings all its profiles within the range as candidates
        const uint64_t nieuw = masker & ~g.masker;
        g.masker = masker;
        for (OptimProfiel& p : o.catalogus) {
            if ((Optim_TypeMasker(p.type) & nieuw) == 0 || !OptimGroep_Past(o, g, p)) continue;
            const bool er = std::any_of(g.kandidaten.begin(), g.kandidaten.end(),
                                        [&](const OptimProfiel& k) { return k.naam == p.naam; });
            if (!er) g.kandidaten.push_back(p);
        }
        ToonGroep(d);
        return;
    }
    case 1135:
    case 1136: {
        if (code != 0x200) return;
        double v = 0;
        auto* e = Item<QLineEdit>(d, id);
        if (!e || !KpLeesGetal(DecimaalNaarPunt(e->text().trimmed().toStdString()), v)) return;
        BewaarSelectie(d);
        const std::size_t c = static_cast<std::size_t>(std::clamp(g.criterium, 0, 3));
        (id == 1135 ? g.minimum[c] : g.maximum[c]) = static_cast<float>(v);
        ToonGroep(d);
        return;
    }
    case 1023: case 1024: case 1025: case 1026:
        if (code != VRN_CLICKED) return;
        BewaarSelectie(d);
        g.criterium = id == 1026 ? 0 : id - 1022;
        ToonGroep(d);
        return;
    case 4104: Optim_OptiesSubDialoog(d); return;
    case 14003: Optim_ImporteerProfielLijst(d); return;
    case 14004: Optim_ExporteerProfielLijst(d); return;
    default: return;
    }
}

int32_t OptiesOk(VrWnd d) {
    BewaarSelectie(d);
    return 1;
}

// ---- Options of the optimisation -----------------------------------------------------------------------------

void SubInit(VrWnd d) {
    if (auto* e = Item<QLineEdit>(d, 1136)) e->setText(QString::number(Optim().maxAantal));
    const int s = Optim().sorteer;
    ZetRadio(d, s == 2 ? 1024 : s == 3 ? 1025 : s == 4 ? 1030 : s == 5 ? 1031 : 1023, true);
}

int32_t SubOk(VrWnd d) {
    auto* e = Item<QLineEdit>(d, 1136);
    Optim().maxAantal = Optim_AantalUitTekst(e ? e->text().toStdString() : std::string());
    Optim().sorteer = Radio(d, 1024) ? 2 : Radio(d, 1025) ? 3 : Radio(d, 1030) ? 4 : Radio(d, 1031) ? 5 : 1;
    return 1;
}

// ---- Results --------------------------------------------------------------------------------------------------

void ResVul(QWidget* d) {
    OptimToestand& o = Optim();
    auto* groepen = Item<QListWidget>(d, 1076);
    auto* kand = Item<QListWidget>(d, 1078);
    if (!groepen || !kand || o.groepen.empty()) return;
    g_vullen = true;
    g_groep = std::clamp(g_groep, 0, static_cast<int>(o.groepen.size()) - 1);
    groepen->clear();
    for (std::size_t i = 0; i < o.groepen.size(); ++i)
        groepen->addItem(QString::fromUtf8(OptimRes_GroepRegel(o.groepen[i], static_cast<int>(i))));
    groepen->setCurrentRow(g_groep);
    const OptimGroep& g = o.groepen[static_cast<std::size_t>(g_groep)];
    const OptimResLijst l = OptimRes_Kandidaten(g, o.maxAantal, o.sorteer);
    kand->clear();
    for (std::size_t i = 0; i < l.regels.size(); ++i) {
        auto* it = new QListWidgetItem(QString::fromUtf8(l.regels[i]), kand);
        it->setData(Qt::UserRole, l.kandidaat[i]);
    }
    if (l.geselecteerd >= 0) kand->setCurrentRow(l.geselecteerd);
    kand->setEnabled(!l.leeg);
    if (QWidget* w = VrDlgItem(d, 1077)) w->setEnabled(!l.leeg);
    if (QWidget* w = VrDlgItem(d, 1079)) w->setEnabled(!l.leeg && g.gekozen >= 0);
    g_vullen = false;
}

void ResInit(VrWnd d) {
    for (int id : {1076, 1078})
        if (auto* l = Item<QListWidget>(d, id)) {
            QFont f("Courier New");
            f.setStyleHint(QFont::Monospace);
            f.setPointSizeF(l->font().pointSizeF() * 12 / 10);
            l->setFont(f);
            l->setMinimumWidth(id == 1076 ? 220 : 420);
        }
    g_groep = 0;
    ResVul(d);
}

void ResCommando(VrWnd d, int32_t id, VrWnd, int32_t code) {
    OptimToestand& o = Optim();
    if (g_vullen || o.groepen.empty()) return;
    OptimGroep& g = o.groepen[static_cast<std::size_t>(std::clamp(g_groep, 0, static_cast<int>(o.groepen.size()) - 1))];
    if (id == 1076 && code == VRN_SELCHANGE) {
        if (auto* l = Item<QListWidget>(d, 1076)) g_groep = l->currentRow();
        ResVul(d);
    } else if (id == 1077 && code == VRN_CLICKED) {
        auto* l = Item<QListWidget>(d, 1078);
        if (!l || !l->currentItem()) return;
        const int rij = l->currentRow();
        const int c = l->currentItem()->data(Qt::UserRole).toInt();
        if (c < 0) return;
        g.gekozen = c;
        ResVul(d);
        l->setCurrentRow(rij);
    } else if (id == 1079 && code == VRN_CLICKED) {
        g.gekozen = -1;
        ResVul(d);
    }
}

std::vector<std::string> Selectie(QListWidget* l) {
    std::vector<std::string> v;
    for (int i = 0; l && i < l->count(); ++i)
        if (l->item(i)->isSelected()) v.push_back(l->item(i)->text().toStdString());
    return v;
}

std::string Filter() {
    const std::string f = GetResTekst(nullptr, "ZEBSTL_DIVERSEN", 0);
    return f.find('|') != std::string::npos ? f : std::string("Profiellijst *.dat|*.dat||");
}

}  // namespace

void Optim_ExporteerProfielLijst(QWidget* dialoog) {
    const std::string pad = VrFileDialog(1, g_pad, "", "dat", Filter(), "", 0x28000E);
    if (pad.empty()) return;
    g_pad = pad;
    ProfielLijst_Schrijf(pad, Selectie(Item<QListWidget>(dialoog, 1075)), dialoog);
}

void Optim_ImporteerProfielLijst(QWidget* dialoog) {
    const std::string pad = VrFileDialog(0, g_pad, "", "dat", Filter(), "", 0x28000E);
    if (pad.empty()) return;
    g_pad = pad;
    std::vector<std::string> namen;
    if (!ProfielLijst_Lees(pad, namen, dialoog)) return;
    auto* l = Item<QListWidget>(dialoog, 1075);
    if (!l) return;
    std::vector<std::string> items;
    for (int i = 0; i < l->count(); ++i) items.push_back(l->item(i)->text().toStdString());
    const std::vector<bool> s = ProfielLijst_Selectie(items, namen);
    for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(s[static_cast<std::size_t>(i)]);
}

int Optim_OptiesSubDialoog(QWidget* parent) { return StdDlgEx(parent, nullptr, 308, SubInit, nullptr, SubOk, nullptr, nullptr); }

int Optim_ResultatenDialoog(QWidget* frame) {
    const int r = StdDlgEx(frame, nullptr, 310, ResInit, ResCommando, nullptr, nullptr, nullptr);
    if (r != 1) return r;
    // the new profiles and the steel data that follow them are one step for the engineer
    UndoGroep stap(UndoActieTekst(18));
    if (Optim_SchrijfTerug(Optim(), g_Model) > 0) {
        // the new profiles on the profile and material page
        if (auto* f = dynamic_cast<CVrMainFrame*>(frame)) StaalPagina_Open(f, 2);
        else StaalInvoer_Activeer(frame, g_Model, 2, true, false);
        StaalPaginas_Verversen();
    }
    return r;
}

int Optim_OptiesDialoog(QWidget* frame) {
    if (!GetStaalAlgGeg(g_Model, 0)) {
        StaalMelding(frame, "STL_GEEN_STAALGEGEVENS", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (!StaalInvoer_Activeer(frame, g_Model, kStaalPaginaHoud, true, true)) return 0;
    OptimToestand& o = Optim();
    if (o.catalogus.empty() && !OptimCatalogus_Laad(o)) return 0;
    for (std::size_t s = 0; s < g_Model.proj.doorsneden.size(); ++s) {
        const std::string naam = StaalTekst(
            reinterpret_cast<const char*>(g_Model.proj.doorsneden[s].img.data() + kDoorsnedeOmschrijving), 48);
        const int type = static_cast<int>(KPPRF_BepaalProfielTypeUitNaam(naam.c_str()));
        if (Optim_IsOptimaliseerbaarType(type) && OptimCatalogus_VoegToe(o, naam, type, true) == 3) return 0;
    }
    const int r = StdDlgEx(frame, nullptr, 307, OptiesInit, OptiesCommando, OptiesOk, nullptr, nullptr);
    if (r != 1) return r;
    OptimGroepen_Voorbereiden(o);
    if (!Optim_VoerStaalToetsingUit(frame, g_Model)) return 0;
    Optim_ResultatenDialoog(frame);
    return 1;
}
