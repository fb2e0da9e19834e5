// The materials table on the table layer: columns, row texts, the cell and row callbacks over the model's material operations.
#include "MaterialenTabelUi.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

#include <algorithm>
#include <cstring>
#include <string>

#include "CGenPane.h"
#include "CGenZezadAreView.h"
#include "CVrMainFrame.h"
#include "KpMaterialenTabel.h"
#include "KpModel.h"
#include "KpUndo.h"
#include "LmtInvoerTabellen.h"
#include "VrFormat.h"
#include "VrGrid.h"
#include "VrTabelUi.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

constexpr int kNumerKolommen[] = {kMatKolEmodulus, kMatKolSG, kMatKolPoisson, kMatKolUitzetting, kMatKolKruip,
                                  kMatKolRho, kMatKolMetselwerk};

struct Tabel {
    VrTabelContext ctx;
    VrTabelDesc desc;
    VrTabelColumn cols[kMatKolommen];
    VrTabelColumn kop;
    Materiaal buffer{};
    CGenZezadAreView view;
    int appData = 0;
    bool gebouwd = false;
};
Tabel& T() {
    static Tabel t;
    return t;
}

CGenPane* PaneVan(QWidget* w) {
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* pane = dynamic_cast<CGenPane*>(p)) return pane;
    return nullptr;
}

bool IsLijst(int k) { return k >= 0 && k < kMatKolommen && MaterialenTabel_Kolommen()[static_cast<std::size_t>(k)].lijst; }

std::string Trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

void VolgModel() {
    T().ctx.rows = KpModel_Materialen(g_Model);
}

// The code of a list column's current field.
int HuidigeCode(int rij, int kolom) {
    VrDynArray* t = KpModel_Materialen(g_Model);
    if (!t || rij < 0 || rij >= t->count) return -1;
    const Materiaal& m = *t->At<Materiaal>(rij);
    switch (kolom) {
    case kMatKolSoort: return m.MaterialType;
    case kMatKolCement: return m.Cement;
    case kMatKolFabricage: return m.ProductionMethod;
    case kMatKolKlimaat: return m.ServiceClass;
    default: return -1;
    }
}

std::string Getoond(int rij, int kolom) {
    VrDynArray* t = KpModel_Materialen(g_Model);
    if (!t || rij < 0 || rij >= t->count) return {};
    return MaterialenTabel_RijTeksten(*t->At<Materiaal>(rij))[static_cast<std::size_t>(kolom)];
}

void VulAlles() {
    Tabel& t = T();
    VolgModel();
    if (!t.ctx.window) return;
    VrGridSend(t.ctx.window, VRG_DELETE_ALL, 0, 0);
    const int n = t.ctx.rows ? t.ctx.rows->count : 0;
    for (int r = 0; r < n; ++r) MaterialenTabel_VulRij(r, true);
}

intptr_t CelCallback(QWidget* grid, unsigned code, intptr_t w, intptr_t l, intptr_t flags) {
    Tabel& t = T();
    VolgModel();
    VrTabelContext* c = &t.ctx;
    switch (code & 0xFFFF) {
    case VRN_TAB_EDIT: {
        const int rij = static_cast<int>(w), kolom = static_cast<int>(l);
        if (!IsLijst(kolom)) return 0;
        // A choice in a list column counts at once.
        const std::string tekst = Trim(VrTabelGetCellText(grid, rij, kolom));
        int keuze = -1;
        for (const auto& [k, item] : MaterialenTabel_LijstItems(kolom))
            if (Trim(item) == tekst) keuze = k;
        if (keuze < 0 || keuze == HuidigeCode(rij, kolom)) return 0;
        const int r = MaterialenTabel_WijzigCel(rij, kolom, "", keuze);
        MaterialenTabel_VulRij(rij, false);
        return r == kMatGeaccepteerd ? 0 : VRT_REFUSE;
    }
    case VRN_TAB_LEAVE: {
        auto* links = reinterpret_cast<VrTabelCel*>(w);
        auto* naar = reinterpret_cast<VrTabelCel*>(l);
        if (!links || !naar) return 0;
        VrTabelResetEdit();
        if (InvoerTabellenEinde()) {
            // The program ends: a value still being typed is dropped.
            if (CVrGrid* g = VrGridOf(grid)) g->CancelEditor();
            return 0;
        }
        if (links->flag && !IsLijst(links->column)) {
            std::string tekst = Trim(VrTabelGetCellText(grid, links->row, links->column));
            const bool getal = std::find(std::begin(kNumerKolommen), std::end(kNumerKolommen), links->column) !=
                               std::end(kNumerKolommen);
            if (getal) tekst = DecimaalNaarPunt(tekst);
            if (tekst != Getoond(links->row, links->column) && !(tekst.empty() && links->row >= c->rows->count)) {
                const std::size_t logVoor = kplib::MessageBoxLog().size();
                const int r = MaterialenTabel_WijzigCel(links->row, links->column, tekst);
                if (r != kMatGeaccepteerd) {
                    // One message, then the stored value in the cell and the cursor on it.
                    const std::string titel = Trim(t.cols[links->column].title);
                    MeldGeweigerdeCel(grid, titel, Trim(VrTabelGetCellText(grid, links->row, links->column)),
                                      Getoond(links->row, links->column), logVoor);
                    if (CVrGrid* g = VrGridOf(grid)) g->CancelEditor();
                    if (links->row < c->rows->count) MaterialenTabel_VulRij(links->row, false);
                    else VulAlles();  // a refused new row is no row
                    VrTabelSetCurrentRow(c, links->row, links->column);
                    return VRT_ACCEPT_10;
                }
                MaterialenTabel_VulRij(links->row, false);
            }
        }
        // Rows of kind "Stijf" are never current: on down, up at the end.
        VrDynArray* tab = c->rows;
        if (tab && naar->row < tab->count && tab->At<Materiaal>(naar->row)->MaterialType == kMatStijf) {
            int nr = naar->row;
            while (nr < tab->count && tab->At<Materiaal>(nr)->MaterialType == kMatStijf) ++nr;
            if (nr >= tab->count) {
                nr = naar->row;
                while (nr > 0 && tab->At<Materiaal>(nr)->MaterialType == kMatStijf) --nr;
            }
            VrTabelSetCurrentRow(c, nr, naar->column);
            naar->row = nr;
        }
        if (!(flags & VRT_KEEP_UNDO)) UndoSluitLaatsteStapGlobaal();
        if (c->rows) c->rows->current = naar->row;
        return 0;
    }
    default: return VrTabelDefCallback(grid, code, w, l, flags, c);
    }
}

int RijCallback(VrTabelContext* c, int rij, int code, intptr_t extra) {
    VolgModel();
    switch (code) {
    case VRT_ROW_BEFORE_INSERT: return MaterialenTabel_VoorInvoegen(rij) ? 1 : 0;
    case VRT_ROW_BEFORE_DELETE: return MaterialenTabel_VoorVerwijderen(rij) ? 1 : 0;
    case VRT_ROW_AFTER_CHANGE:
        VulAlles();
        DoorsnedenTabel_VulMateriaalKolom();
        return 1;
    case VRT_ROW_MENU: {
        auto* menu = reinterpret_cast<QMenu*>(extra);
        VrTabelCel cur{};
        VrGridSend(c->window, VRG_GET_CURRENT, 0, reinterpret_cast<intptr_t>(&cur));
        if (!menu || cur.column != kMatKolOmschrijving) return 1;
        for (const auto& [cmd, tekst] : MaterialenTabel_MenuItems(rij)) {
            if (cmd == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(QString::fromUtf8(tekst));
            a->setData(cmd);
        }
        return 1;
    }
    case VRT_ROW_COMMAND:
        if (MaterialenTabel_MenuCommando(rij, static_cast<int>(extra))) {
            VulAlles();
            return 1;
        }
        return 0;
    default: return 1;
    }
}

void Bouw() {
    Tabel& t = T();
    if (t.gebouwd) return;
    int offset = 0;
    const auto& kk = MaterialenTabel_Kolommen();
    for (int k = 0; k < kMatKolommen; ++k) {
        VrTabelColumn& c = t.cols[k];
        c.type = kk[static_cast<std::size_t>(k)].lijst ? VRT_COL_LIST : VRT_COL_TEXT;
        c.display = kk[static_cast<std::size_t>(k)].formaat && !kk[static_cast<std::size_t>(k)].lijst ? 2 : 0;
        const bool bewerkbaar = k <= kMatKolPoisson || k == kMatKolKruip || k == kMatKolCement || k == kMatKolKlimaat;
        c.state = bewerkbaar ? VRT_COL_EDITABLE : VRT_COL_READONLY;
        c.width = static_cast<int16_t>(kk[static_cast<std::size_t>(k)].breedte);
        c.offset = static_cast<int16_t>(offset);
        c.length = static_cast<int16_t>(std::max(kk[static_cast<std::size_t>(k)].breedte, 24));
        offset += c.length;
        std::strncpy(c.title, kk[static_cast<std::size_t>(k)].titel, sizeof c.title - 1);
    }
    t.kop.type = VRT_COL_ROWHEADER;
    t.kop.display = 1;
    t.kop.state = 0;
    t.kop.width = 4;
    t.desc.maxRows = kMaterialenCapaciteit;
    t.desc.rowLength = offset;
    t.desc.columnCount = kMatKolommen;
    t.desc.columns = t.cols;
    t.desc.callback = CelCallback;
    VrTabelContext& c = t.ctx;
    c.id = kUndoMateriaal;
    c.rowBuffer = &t.buffer;
    c.columns = t.cols;
    c.description = &t.desc;
    c.rowHeader = &t.kop;
    c.rowCommands = 1;
    c.flags = 1;
    c.command = 20303;
    c.placeholderId = 303;
    c.onRow = RijCallback;
    // Caption, row-number header and column titles: line 2 of "VR_TABEL_HFD" when the resource library has it.
    std::string titels = GetResTekst(nullptr, "VR_TABEL_HFD", 2);
    if (titels.find(';') == std::string::npos) {
        titels = "Materialen;Nr";
        for (const KpMatKolom& k : kk) titels += std::string(";") + k.titel;
    }
    std::strncpy(c.titles, titels.c_str(), sizeof c.titles - 1);
    VrTabelSetTitles(c.titles, &c);
    VolgModel();
    t.gebouwd = true;
}

}  // namespace

VrTabelContext* MaterialenTabel_Context() {
    Bouw();
    return &T().ctx;
}

bool MaterialenTabel_Maak(CVrMainFrame* frame, CGenPane* pane) {
    if (!frame || !pane) return false;
    Tabel& t = T();
    Bouw();
    pane->SetZezadAreView(&t.view, &t.ctx, &t.appData, 0, 0, "Materialen", QSize(640, 220), 1);
    if (!pane->Create(frame, Qt::BottomDockWidgetArea)) return false;
    if (!t.ctx.window) return false;
    VrTabelLoadLayout(&t.ctx);
    MaterialenTabel_VulKeuzelijsten();
    // After an undo or redo of materials (or of the sections they renumbered) the rows are written anew.
    static const int refill = VrTabelRegisterRefill(kUndoMateriaal, [](int) { VulAlles(); });
    (void)refill;
    pane->hide();
    return true;
}

QWidget* MaterialenTabel_MaakVenster(QWidget* parent, int breedte, int hoogte) {
    Bouw();
    Tabel& t = T();
    if (!VrTabelCreateWindow(parent, &t.ctx, 0, 0, breedte, hoogte, 304, nullptr)) return nullptr;
    VrTabelSetTitles(t.ctx.titles, &t.ctx);
    MaterialenTabel_VulKeuzelijsten();
    return t.ctx.window;
}

void MaterialenTabel_VulKeuzelijsten() {
    Tabel& t = T();
    if (!t.ctx.window) return;
    for (int k : {kMatKolSoort, kMatKolCement, kMatKolFabricage, kMatKolKlimaat}) {
        QWidget* lw = nullptr;
        VrGridSend(t.ctx.window, VRG_GET_LIST, k, reinterpret_cast<intptr_t>(&lw));
        if (auto* l = qobject_cast<QListWidget*>(lw)) {
            l->clear();
            for (const auto& item : MaterialenTabel_LijstItems(k)) l->addItem(QString::fromUtf8(item.second));
        }
    }
    VulAlles();
}

void MaterialenTabel_VulRij(int rij, bool nieuw) {
    Tabel& t = T();
    VolgModel();
    if (!t.ctx.window || !t.ctx.rows || rij < 0 || rij >= t.ctx.rows->count) return;
    std::string tekst(static_cast<std::size_t>(t.desc.rowLength), ' ');
    const auto cellen = MaterialenTabel_RijTeksten(*t.ctx.rows->At<Materiaal>(rij));
    for (int k = 0; k < kMatKolommen; ++k) {
        std::string s = cellen[static_cast<std::size_t>(k)];
        const bool getal = std::find(std::begin(kNumerKolommen), std::end(kNumerKolommen), k) != std::end(kNumerKolommen);
        if (getal) s = PuntNaarDecimaal(s);
        const VrTabelColumn& c = t.cols[k];
        s.resize(std::min(s.size(), static_cast<std::size_t>(c.length)));
        tekst.replace(static_cast<std::size_t>(c.offset), s.size(), s);
    }
    VrTabelCel cel{0, rij, 0, tekst.data()};
    VrTabelInsertRow(t.ctx.window, nieuw ? VRG_ADD_ROW : VRG_REPLACE_ROW, &cel, &t.ctx);
}

void MaterialenTabel_Vernieuw(int rij, int kolom, bool focus) {
    Tabel& t = T();
    if (!t.ctx.window) return;
    MateriaalLijst_Wis();
    VrTabelCheckVersion(&t.ctx, 1);
    MaterialenTabel_VulKeuzelijsten();
    if (CGenPane* pane = PaneVan(t.ctx.window)) pane->show();
    VrDynArray* tab = t.ctx.rows;
    if (tab && rij < tab->count && tab->At<Materiaal>(rij)->MaterialType == kMatStijf)
        rij = rij + 1 < tab->count ? rij + 1 : std::max(0, rij - 1);
    VrTabelSetCurrentRow(&t.ctx, rij, kolom);
    if (focus) VrTabelActivate(t.ctx.window);
}

void MaterialenTabel_Ververs() {
    Tabel& t = T();
    if (!t.ctx.window) return;
    CGenPane* pane = PaneVan(t.ctx.window);
    if (!(pane ? pane->isVisible() : t.ctx.window->isVisible())) return;
    // the library list of the row menu follows the project's norm
    MateriaalLijst_Wis();
    VulAlles();
}

void MaterialenTabel_Sluit() {
    Tabel& t = T();
    if (!t.ctx.window) return;
    VrTabelSaveLayout(&t.ctx);
    if (CGenPane* pane = PaneVan(t.ctx.window)) pane->hide();
    t.desc.callback = nullptr;
}
