// The input tables of the model on the table layer: cells go through the model's input operations.
#include "LmtInvoerTabellen.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "CGenPane.h"
#include "CVrMainFrame.h"
#include "CVrWinApp.h"
#include "KpBelasting.h"
#include "KpInvoerBalken.h"
#include "KpInvoerSectoren.h"
#include "KpInvoerStramienen.h"
#include "KpInvoerSteunpunten.h"
#include "KpModel.h"
#include "KpUndo.h"
#include "LmtInvoerSchakelaar.h"
#include "VrGrid.h"
#include "VrTabelUi.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

// Commands of the context menus of these tables.
constexpr int kCmdInvoegen = 11101;
constexpr int kCmdVerwijderen = 11102;
// Grid lines: align to the outermost crossings, swap begin and end.
constexpr int kCmdUitlijnen = 11001;
constexpr int kCmdWissel = 11002;

struct Kolom {
    int16_t type;
    int16_t offset;
    int16_t length;
    int16_t zichtbaar = 1;
};

// What a table does with the model.
struct TabelDef {
    int soort = 0;
    int undoSoort = 0;
    std::vector<Kolom> kolommen;
    int rijLengte = 0;
    int maxRijen = 0;
    std::function<int()> aantal;
    std::function<std::string(int, int)> cel;
    std::function<int(int, int, const std::string&)> zet;  // 0 accepted, 3 refused
    std::function<bool(int)> invoegen;                      // may be empty
    std::function<bool(int)> verwijder;
    // Where the cursor goes after an accepted edit (may be empty: where the table layer says).
    std::function<int(int r, int k, int& doelRij, int& doelKolom, int capaciteit)> verplaats;
    // The row header's text in the row at kopOffset (may be empty: the row numbers).
    std::function<std::string(int)> rijKop;
    int kopOffset = 0, kopLengte = 0;
};

struct Tabel {
    ~Tabel() {
        for (int h : refills) VrTabelUnregisterRefill(h);
    }
    std::vector<int> refills;
    TabelDef def;
    VrTabelDesc desc;
    std::vector<VrTabelColumn> cols;
    VrVarRecord einde[1];
    VrTabelContext ctx;
    VrTabelColumn rijKop;
    std::string kop;
    bool getoond = false;   // shown before the last close
    QWidget* pane = nullptr;  // the docking pane that hosts the window, or null
};

std::map<int, std::unique_ptr<Tabel>>& Tabellen() {
    static std::map<int, std::unique_ptr<Tabel>> t;
    return t;
}

Tabel* Van(VrTabelContext* c) {
    for (auto& [k, t] : Tabellen())
        if (&t->ctx == c) return t.get();
    return nullptr;
}

std::string RijTekst(Tabel& t, int r) {
    std::string rij(static_cast<std::size_t>(t.def.rijLengte), ' ');
    for (std::size_t k = 0; k < t.def.kolommen.size(); ++k) {
        const Kolom& kol = t.def.kolommen[k];
        if (kol.type == VRT_COL_CHECK) {
            const int32_t v = t.def.cel(r, static_cast<int>(k)) == "1" ? 1 : 0;
            std::memcpy(rij.data() + kol.offset, &v, 4);
            continue;
        }
        const std::string s = t.def.cel(r, static_cast<int>(k));
        std::memcpy(rij.data() + kol.offset, s.data(), std::min<std::size_t>(s.size(), static_cast<std::size_t>(kol.length)));
    }
    if (t.def.rijKop) {
        const std::string s = t.def.rijKop(r);
        std::memcpy(rij.data() + t.def.kopOffset, s.data(), std::min<std::size_t>(s.size(), static_cast<std::size_t>(t.def.kopLengte)));
    }
    return rij;
}

int HuidigeBalk();

// The sectors table's columns that depend on the project and the shown beam: the anchorage flags (8, 9) with
// calculation-type bit 0x20, the slab number (10) for a beam with a wide-slab floor section.
void SectorKolommenTonen(Tabel& t) {
    CVrGrid* grid = VrGridOf(t.ctx.window);
    if (!grid) return;
    const bool anker = (g_Model.g_AlgGeg.CalculationType & 0x20) != 0;
    const bool vloer = HuidigeBalk() >= 0 && BalkHeeftVloerProfiel(g_Model, HuidigeBalk());
    const std::pair<int, bool> kolommen[] = {{8, anker}, {9, anker}, {10, vloer}};
    for (auto [k, zichtbaar] : kolommen) {
        t.cols[static_cast<std::size_t>(k)].visible = zichtbaar ? 1 : 0;
        grid->SetColumnVisible(k, zichtbaar);
    }
}

void VulRijen(Tabel& t) {
    QWidget* g = t.ctx.window;
    if (!g) return;
    if (t.def.soort == kTabelSectoren) SectorKolommenTonen(t);
    VrGridSend(g, VRG_DELETE_ALL, 0, 0);
    const int n = t.def.aantal();
    for (int r = 0; r < n; ++r) {
        std::string rij = RijTekst(t, r);
        VrTabelCel c{0, r, 0, rij.data()};
        VrGridSend(g, VRG_ADD_ROW, 0, reinterpret_cast<intptr_t>(&c));
    }
    if (auto* grid = VrGridOf(g)) grid->Flush();
}

std::string Bijgesneden(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    std::size_t a = 0;
    while (a < s.size() && s[a] == ' ') ++a;
    return s.substr(a);
}

bool g_tabellenWeg = false;  // the tables are being destroyed: the program ends

std::string KolomTitel(const Tabel& t, int k) {
    return k >= 0 && k < static_cast<int>(t.cols.size()) ? Bijgesneden(t.cols[static_cast<std::size_t>(k)].title) : std::string();
}

// A refused edit: its message, then the stored value in the cell and the cursor on it. The editor goes
// first, so that ending the edit cannot bring the typed text back.
intptr_t Geweigerd(QWidget* grid, Tabel& t, int rij, int kolom, const std::string& tekst, std::size_t logVoor) {
    MeldGeweigerdeCel(grid, KolomTitel(t, kolom), tekst, t.def.cel(rij, kolom), logVoor);
    if (CVrGrid* g = VrGridOf(grid)) g->CancelEditor();
    VulRijen(t);  // the model did not change: this table's rows alone
    VrTabelCel hier{kolom, rij, 0, nullptr};
    VrGridSend(grid, VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&hier));
    return VRT_ACCEPT_10;
}

intptr_t Callback(QWidget* grid, unsigned code, intptr_t w, intptr_t l, intptr_t flags) {
    VrTabelContext* c = VrTabelContextOf(grid);
    Tabel* t = Van(c);
    if (!t) return 0;
    switch (code & 0xFFFF) {
    case VRN_TAB_LEAVE: {
        const auto* links = reinterpret_cast<const VrTabelCel*>(w);
        if (!links || !links->flag) return VRT_ACCEPT;
        CVrGrid* g = VrGridOf(grid);
        if (InvoerTabellenEinde()) {
            if (g) g->CancelEditor();
            return VRT_ACCEPT;
        }
        const std::string tekst = g ? Bijgesneden(g->CellText(links->row, links->column)) : std::string();
        const std::size_t logVoor = kplib::MessageBoxLog().size();
        const int r = t->def.zet(links->row, links->column, tekst);
        if (r != kInvoerGeaccepteerd) return Geweigerd(grid, *t, links->row, links->column, tekst, logVoor);
        const auto* naar = reinterpret_cast<const VrTabelCel*>(l);
        if (!t->def.verplaats || !naar || (flags & VRT_FORCED_END)) {
            InvoerTabellenVernieuwAlles();
            return VRT_ACCEPT;
        }
        int doelRij = naar->row, doelKolom = naar->column;
        const int v = t->def.verplaats(links->row, links->column, doelRij, doelKolom, t->def.maxRijen);
        InvoerTabellenVernieuwAlles();
        if (v == kInvoerGeweigerd) return VRT_REFUSE;
        VrTabelCel doel{doelKolom, doelRij, 0, nullptr};
        VrGridSend(grid, VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&doel));
        return VRT_ACCEPT_10;
    }
    case VRN_TAB_CHECK: {
        const int row = static_cast<int>(w), col = static_cast<int>(l);
        const std::size_t logVoor = kplib::MessageBoxLog().size();
        if (t->def.zet(row, col, "") != kInvoerGeaccepteerd) {
            MeldGeweigerdeCel(grid, KolomTitel(*t, col), t->def.cel(row, col) == "1" ? "uit" : "aan", {}, logVoor);
            return VRT_REFUSE;
        }
        return VRT_ACCEPT;
    }
    default: return VrTabelDefCallback(grid, code, w, l, flags, c);
    }
}

int OpRij(VrTabelContext* c, int row, int code, intptr_t extra) {
    Tabel* t = Van(c);
    if (!t) return 0;
    if (code == VRT_ROW_MENU) {
        auto* menu = reinterpret_cast<QMenu*>(extra);
        if (!menu) return 1;
        if (t->def.invoegen) menu->addAction(QString::fromUtf8("Invoegen"))->setData(kCmdInvoegen);
        menu->addAction(QString::fromUtf8("Verwijderen"))->setData(kCmdVerwijderen);
        if (t->def.soort == kTabelStramienen) {
            menu->addAction(QString::fromUtf8("Uitlijnen"))->setData(kCmdUitlijnen);
            menu->addAction(QString::fromUtf8("Begin en eind verwisselen"))->setData(kCmdWissel);
        }
        menu->addSeparator();
        return 1;
    }
    if (code == VRT_ROW_COMMAND && t->def.soort == kTabelStramienen && (extra == kCmdUitlijnen || extra == kCmdWissel)) {
        // Every selected row, or the row of the menu.
        int n = 0;
        VrGridSend(c->window, VRG_SEL_COUNT, 0, reinterpret_cast<intptr_t>(&n));
        std::vector<int> rijen(static_cast<std::size_t>(std::max(n, 0)));
        if (n > 0) VrGridSend(c->window, VRG_GET_SELECTION, n, reinterpret_cast<intptr_t>(rijen.data()));
        if (rijen.empty()) rijen.push_back(row);
        for (int r : rijen) {
            if (r < 0 || r >= StramienAantal(g_Model)) continue;
            if (extra == kCmdUitlijnen) StramienUitlijnen(g_Model, r);
            else StramienWisselBeginEind(g_Model, r);
        }
        InvoerTabellenVernieuwAlles();
        return 1;
    }
    if (code == VRT_ROW_COMMAND) {
        bool gedaan = false;
        if (extra == kCmdInvoegen && t->def.invoegen) gedaan = t->def.invoegen(row);
        else if (extra == kCmdVerwijderen && row < t->def.aantal()) gedaan = t->def.verwijder(row);
        else return 0;
        if (gedaan) InvoerTabellenVernieuwAlles();
        return 1;
    }
    return 1;
}

TabelDef Stramienen() {
    TabelDef d;
    d.soort = kTabelStramienen;
    d.undoSoort = kUndoStramien;
    d.kolommen = {{VRT_COL_TEXT, 0, 3}, {VRT_COL_TEXT, 4, 12}, {VRT_COL_TEXT, 16, 12},
                  {VRT_COL_TEXT, 28, 12}, {VRT_COL_TEXT, 40, 12}, {VRT_COL_CHECK, 52, 4}};
    d.rijLengte = 56;
    d.maxRijen = kInvoerMaxStramienen;
    d.aantal = [] { return StramienAantal(g_Model); };
    d.cel = [](int r, int k) -> std::string {
        const Stramien* s = StramienRecord(g_Model, r);
        if (!s) return {};
        char b[32];
        const double v[] = {s->Xstart, s->Ystart, s->Xend, s->Yend};
        if (k == 0) return KpTekst(s->Description);
        if (k == 5) return s->AcadGridLine ? "1" : "0";
        std::snprintf(b, sizeof b, "%.4f", v[k - 1]);
        return b;
    };
    d.zet = [](int r, int k, const std::string& tekst) {
        if (r == StramienAantal(g_Model)) return k == 0 && StramienNieuweRij(g_Model, tekst) ? 0 : 3;
        return StramienZetCel(g_Model, r, k, tekst) ? 0 : 3;
    };
    d.verwijder = [](int r) { return StramienVerwijder(g_Model, r); };
    return d;
}

TabelDef Knopen() {
    TabelDef d;
    d.soort = kTabelKnopen;
    d.undoSoort = kUndoKnoop;
    d.kolommen = {{VRT_COL_TEXT, 0, 10}, {VRT_COL_TEXT, 10, 10}};
    d.rijLengte = 30;
    d.maxRijen = kMaxKnopen;
    d.aantal = [] { return KnoopAantal(g_Model); };
    d.cel = [](int r, int k) -> std::string {
        if (r < 0 || r >= KnoopAantal(g_Model)) return {};
        const Knoop* n = g_Model.g_pKnopen->At<Knoop>(r);
        char b[32];
        std::snprintf(b, sizeof b, "%.3f", k == 0 ? n->X : n->Y);
        return b;
    };
    d.zet = [](int r, int k, const std::string& tekst) { return KnoopZetCel(g_Model, r, k, tekst); };
    d.invoegen = [](int r) { return KnoopInvoegen(g_Model, r); };
    d.verwijder = [](int r) { return KnoopVerwijderen(g_Model, r); };
    return d;
}

TabelDef Balken() {
    TabelDef d;
    d.soort = kTabelBalken;
    d.undoSoort = kUndoBalk;
    d.kolommen = {{VRT_COL_TEXT, 0, 23},   {VRT_COL_TEXT, 30, 10},  {VRT_COL_TEXT, 40, 10},  {VRT_COL_TEXT, 50, 32},
                  {VRT_COL_TEXT, 95, 11},  {VRT_COL_TEXT, 117, 12}, {VRT_COL_TEXT, 130, 12}, {VRT_COL_TEXT, 143, 11},
                  {VRT_COL_TEXT, 155, 11}, {VRT_COL_TEXT, 166, 10}, {VRT_COL_TEXT, 176, 10}, {VRT_COL_TEXT, 186, 10}};
    d.rijLengte = 200;
    d.maxRijen = kMaxBalken;
    d.aantal = [] { return GetAantalBalken(g_Model); };
    d.cel = [](int r, int k) { return BalkCelTekst(g_Model, r, k); };
    d.zet = [](int r, int k, const std::string& tekst) { return BalkZetCel(g_Model, r, k, tekst); };
    d.invoegen = [](int r) { return BalkInvoegen(g_Model, r); };
    d.verwijder = [](int r) { return BalkVerwijderen(g_Model, r); };
    d.verplaats = [](int r, int k, int& dr, int& dk, int cap) { return BalkTabelVerplaats(g_Model, r, k, dr, dk, cap); };
    return d;
}

TabelDef Steunpunten() {
    TabelDef d;
    d.soort = kTabelSteunpunten;
    d.undoSoort = kUndoSteunpunt;
    d.kolommen = {{VRT_COL_TEXT, 0, 23},  {VRT_COL_TEXT, 24, 24},  {VRT_COL_TEXT, 48, 30}, {VRT_COL_TEXT, 78, 11},
                  {VRT_COL_TEXT, 90, 12}, {VRT_COL_TEXT, 103, 10}, {VRT_COL_TEXT, 114, 20}};
    d.rijLengte = 220;
    d.maxRijen = kInvoerMaxSteunpunten;
    d.aantal = [] { return SteunpuntAantal(g_Model); };
    d.cel = [](int r, int k) { return SteunpuntCelTekst(g_Model, r, k); };
    d.zet = [](int r, int k, const std::string& tekst) {
        if (k == 6) return 3;
        return SteunpuntZetCel(g_Model, r, k, tekst);
    };
    d.verwijder = [](int r) { return SteunpuntVerwijder(g_Model, r); };
    return d;
}

// The sectors of the current beam.
int HuidigeBalk() {
    VrDynArray* t = GetBalkTabel(g_Model);
    return t->count > 0 ? std::clamp(t->current, 0, t->count - 1) : -1;
}

TabelDef Sectoren() {
    TabelDef d;
    d.soort = kTabelSectoren;
    d.undoSoort = kUndoSector;
    // Columns 2-4 stay hidden (one section per sector); 8-10 are shown by SectorKolommenTonen.
    d.kolommen = {{VRT_COL_TEXT, 0, 10},  {VRT_COL_TEXT, 10, 6, 1},  {VRT_COL_TEXT, 16, 6, 0},
                  {VRT_COL_TEXT, 22, 6, 0}, {VRT_COL_TEXT, 28, 6, 0}, {VRT_COL_TEXT, 34, 12},
                  {VRT_COL_TEXT, 46, 12}, {VRT_COL_TEXT, 58, 10}, {VRT_COL_CHECK, 68, 4, 0},
                  {VRT_COL_CHECK, 72, 4, 0}, {VRT_COL_TEXT, 76, 6, 0}};
    d.rijLengte = 110;
    d.maxRijen = kMaxSectoren;
    // The row header: begin and end of the sector.
    d.kopOffset = 84;
    d.kopLengte = 26;
    d.rijKop = [](int r) { return HuidigeBalk() >= 0 ? SectorRijKop(g_Model, HuidigeBalk(), r) : std::string(); };
    d.aantal = [] { return HuidigeBalk() >= 0 ? SectorAantal(g_Model, HuidigeBalk()) : 0; };
    d.cel = [](int r, int k) { return SectorCelTekst(g_Model, HuidigeBalk(), r, k); };
    d.zet = [](int r, int k, const std::string& tekst) {
        return HuidigeBalk() >= 0 ? SectorZetCel(g_Model, HuidigeBalk(), r, k, tekst) : 3;
    };
    d.verwijder = [](int r) { return SectorVerwijder(g_Model, HuidigeBalk(), r); };
    return d;
}

bool Maak(QWidget* parent, TabelDef def) {
    auto t = std::make_unique<Tabel>();
    t->def = std::move(def);
    for (const Kolom& k : t->def.kolommen) {
        VrTabelColumn c;
        c.type = k.type;
        c.offset = k.offset;
        c.length = k.length;
        c.width = static_cast<int16_t>(std::max<int>(k.length, 8));
        c.visible = k.zichtbaar;
        if (k.type == VRT_COL_CHECK) c.width = 6;
        t->cols.push_back(c);
    }
    t->desc.callback = Callback;
    t->desc.maxRows = t->def.maxRijen;
    t->desc.rowLength = t->def.rijLengte;
    t->desc.columnCount = static_cast<int32_t>(t->cols.size());
    t->desc.columns = t->cols.data();
    t->einde[0].controlId = -1;
    VrTabelContext& c = t->ctx;
    c.id = t->def.undoSoort;
    c.columns = t->cols.data();
    c.description = &t->desc;
    c.records = t->einde;
    c.rowCommands = 0;
    c.onRow = OpRij;
    c.helpId = t->def.soort;
    if (t->def.rijKop) {
        t->rijKop.type = VRT_COL_ROWHEADER;
        t->rijKop.display = 1;
        t->rijKop.state = 0;
        t->rijKop.offset = static_cast<int16_t>(t->def.kopOffset);
        t->rijKop.length = static_cast<int16_t>(t->def.kopLengte);
        t->rijKop.width = static_cast<int16_t>(t->def.kopLengte);
        c.rowHeader = &t->rijKop;
        t->desc.style |= kVrTabelStyleRowHeader;
    }
    t->kop = GetResTekst(nullptr, "VR_TABEL_HFD", t->def.soort);
    std::snprintf(c.titles, sizeof c.titles, "%s", t->kop.c_str());
    VrTabelSetTitles(c.titles, &c);
    // The sectors table edits one section per sector.
    if (t->def.soort == kTabelSectoren) std::snprintf(t->cols[1].title, sizeof t->cols[1].title, "%s", "Profiel");
    for (VrTabelColumn& k : t->cols)
        k.width = static_cast<int16_t>(std::max<std::size_t>(static_cast<std::size_t>(k.width), std::strlen(k.title) + 2));
    if (!VrTabelCreateWindow(parent, &c, 0, 0, 640, 240, t->def.soort, nullptr)) return false;
    VrTabelLoadLayout(&c);
    // After undo and redo the tables follow the model.
    t->refills.push_back(VrTabelRegisterRefill(t->def.undoSoort, [](int) { InvoerTabellenVernieuwAlles(); }));
    Tabellen()[t->def.soort] = std::move(t);
    return true;
}

}  // namespace

bool MaakInvoerTabellen(QWidget* parent) {
    if (!Tabellen().empty()) return true;
    g_tabellenWeg = false;
    InvoerSchakelaar().zetActief = [](bool aan) {
        for (auto& [k, t] : Tabellen())
            if (t->ctx.window) t->ctx.window->setEnabled(aan);
    };
    bool ok = true;
    for (TabelDef (*maak)() : {Stramienen, Knopen, Balken, Steunpunten, Sectoren}) ok = Maak(parent, maak()) && ok;
    return ok;
}

bool InvoerTabellenInPanes(CVrMainFrame* frame) {
    if (!frame || !MaakInvoerTabellen(frame)) return false;
    const std::pair<int, int> panes[] = {{kTabelStramienen, 1}, {kTabelKnopen, 3}, {kTabelBalken, 6}, {kTabelSteunpunten, 8}, {kTabelSectoren, 5}};
    for (auto [soort, paneId] : panes) {
        Tabel& t = *Tabellen()[soort];
        CGenPane* p = frame->GetPane(paneId);
        if (!p || t.pane || !t.ctx.window) continue;
        auto* view = new CGenWndView;
        p->SetWndView(view, paneId, 0, false);
        if (!p->Create(frame, Qt::BottomDockWidgetArea)) continue;
        view->SetHostedObject(t.ctx.window, false);
        if (t.ctx.caption && *t.ctx.caption) p->setWindowTitle(QString::fromUtf8(t.ctx.caption));
        t.pane = p;
        p->hide();
    }
    return true;
}

bool InvoerTabellenEinde() { return g_tabellenWeg || (AfxGetApp() && AfxGetApp()->IsClosing()); }

void MeldGeweigerdeCel(QWidget* grid, const std::string& kolom, const std::string& getypt,
                       const std::string& opgeslagen, std::size_t logVoor) {
    if (kplib::MessageBoxLog().size() != logVoor) return;  // the operation said why
    if (InvoerTabellenEinde()) return;
    // A column whose stored value is a number takes numbers: text that is none is named so.
    auto getal = [](const std::string& v) {
        double d = 0;
        return KpLeesGetal(v, d);
    };
    const bool geenGetal = getal(opgeslagen) && !getal(getypt);
    std::string tekst = KpFormatteer(GetResTekst(nullptr, "INVOER_GEWEIGERD", geenGetal ? 1 : 2), {kolom, getypt});
    if (!opgeslagen.empty()) tekst += "\n" + GetResTekst(nullptr, "INVOER_GEWEIGERD", 3);
    VrTabelMessage(grid, tekst.c_str(), GetResTekst(nullptr, "INVOER_GEWEIGERD", 0).c_str());
}

void VernietigInvoerTabellen() {
    g_tabellenWeg = true;
    for (auto& [k, t] : Tabellen()) {
        if (!t->ctx.window) continue;
        VrTabelSaveLayout(&t->ctx);
        delete t->ctx.window;
        t->ctx.window = nullptr;
    }
    Tabellen().clear();
    InvoerSchakelaar().zetActief = nullptr;
}

QWidget* InvoerTabelVenster(int soort) {
    auto it = Tabellen().find(soort);
    return it == Tabellen().end() ? nullptr : it->second->ctx.window;
}

VrTabelContext* InvoerTabelContext(int soort) {
    auto it = Tabellen().find(soort);
    return it == Tabellen().end() ? nullptr : &it->second->ctx;
}

int InvoerTabelPaneId(int soort) {
    auto it = Tabellen().find(soort);
    auto* pane = it == Tabellen().end() ? nullptr : dynamic_cast<CGenPane*>(it->second->pane);
    return pane ? pane->GetPaneId() : -1;
}

void InvoerTabelVernieuw(int soort, int rij, int kolom) {
    auto it = Tabellen().find(soort);
    if (it == Tabellen().end() || !it->second->ctx.window) return;
    Tabel& t = *it->second;
    VulRijen(t);
    VrTabelCel c{kolom, std::max(0, rij), 0, nullptr};
    VrGridSend(t.ctx.window, VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&c));
    t.ctx.window->show();
    if (t.pane) t.pane->show();
}

void InvoerTabellenVernieuwAlles() {
    for (auto& [k, t] : Tabellen())
        if (t->ctx.window && (t->pane ? t->pane->isVisible() : t->ctx.window->isVisible())) VulRijen(*t);
}

void SluitInvoerTabellen(int flag) {
    for (auto& [k, t] : Tabellen()) {
        if (!t->ctx.window) continue;
        QWidget* venster = t->pane ? t->pane : t->ctx.window;
        t->getoond = venster->isVisible();
        if (flag == 1 && k == kTabelStramienen) {
            if (t->getoond) VulRijen(*t);
            continue;
        }
        venster->hide();
    }
}

void HeropenInvoerTabellen(const std::function<bool(int paneId)>& inInvoer) {
    for (auto& [k, t] : Tabellen()) {
        if (!t->ctx.window) continue;
        auto* pane = dynamic_cast<CGenPane*>(t->pane);
        const bool tonen = inInvoer && pane ? inInvoer(pane->GetPaneId()) : t->getoond;
        if (!tonen) {
            if (inInvoer && pane) pane->hide();
            continue;
        }
        VrTabelCel huidig{0, 0, 0, nullptr};
        VrGridSend(t->ctx.window, VRG_GET_CURRENT, 0, reinterpret_cast<intptr_t>(&huidig));
        const int laatste = std::max(0, t->def.aantal() - 1);
        InvoerTabelVernieuw(k, std::clamp(huidig.row, 0, laatste), std::max(0, huidig.column));
    }
}

void SchakelInvoerTabellenUit() { InvoerSchakelaar().Uit(); }
void SchakelInvoerTabellenIn() { InvoerSchakelaar().In(); }
