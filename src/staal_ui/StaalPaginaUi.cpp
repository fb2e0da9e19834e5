// The steel input pages on the table layer (see StaalPaginaUi.h).
#include "StaalPaginaUi.h"

#include <QListWidget>
#include <QMenu>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "CGenPane.h"
#include "CGenZezadAreView.h"
#include "CVrMainFrame.h"
#include "GrafVenster.h"
#include "GrafVensters.h"
#include "KpBalkVelden.h"
#include "KpModel.h"
#include "KpUndo.h"
#include "StaalGeg.h"
#include "StaalInvoer.h"
#include "StaalTekenen.h"
#include "StaalPaginas.h"
#include "StaalVeldIndeling.h"
#include "StaalVelden.h"
#include "VrFormat.h"
#include "VrGrid.h"
#include "VrTabelUi.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

struct Pagina {
    int nummer = 0;
    const StaalPaginaDef* def = nullptr;
    VrTabelContext ctx;
    VrTabelDesc desc;
    std::vector<VrTabelColumn> cols;
    VrVarRecord einde[1];
    CGenZezadAreView view;
    int appData = 0;
    CGenPane* pane = nullptr;
    int huidigeRij = 0, huidigeKolom = 1;
    bool gebouwd = false;
};

std::map<int, std::unique_ptr<Pagina>>& Paginas() {
    static std::map<int, std::unique_ptr<Pagina>> p;
    return p;
}
CVrMainFrame*& Frame() {
    static CVrMainFrame* f = nullptr;
    return f;
}

Pagina* Van(QWidget* grid) {
    VrTabelContext* c = VrTabelContextOf(grid);
    for (auto& [k, p] : Paginas())
        if (&p->ctx == c) return p.get();
    return nullptr;
}

std::string Bijgesneden(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    std::size_t a = 0;
    while (a < s.size() && s[a] == ' ') ++a;
    return s.substr(a);
}

bool IsLijst(const StaalKolomDef& k) {
    return k.soort == kKolLijst || k.soort == kKolLijstPositie || k.soort == kKolLijstGetal;
}

// The first column the cursor may reach: 1 behind the row label, 0 on a free list (its first column is a value).
int EersteKolom(const Pagina& p) { return p.def->vrijeLijst ? 0 : 1; }

void Herteken() {
    if (StaalInvoerHakenVan().herteken) StaalInvoerHakenVan().herteken();
}

std::string RijTekst(Pagina& p, int rij) {
    std::string t(static_cast<std::size_t>(p.desc.rowLength), ' ');
    const std::vector<std::string> cellen = StaalPagina_RijTeksten(g_Model, p.nummer, rij);
    for (std::size_t k = 0; k < p.cols.size() && k < cellen.size(); ++k) {
        std::string s = cellen[k];
        if (p.def->kolommen[k].soort == kKolGetal) s = PuntNaarDecimaal(s);
        s.resize(std::min(s.size(), static_cast<std::size_t>(p.cols[k].length)));
        t.replace(static_cast<std::size_t>(p.cols[k].offset), s.size(), s);
    }
    return t;
}

void VulRij(Pagina& p, int rij, bool nieuw) {
    if (!p.ctx.window) return;
    std::string t = RijTekst(p, rij);
    VrTabelCel c{0, rij, 0, t.data()};
    VrGridSend(p.ctx.window, nieuw ? VRG_ADD_ROW : VRG_REPLACE_ROW, 0, reinterpret_cast<intptr_t>(&c));
}

void VulLijsten(Pagina& p);

// The columns shown: on the element layout as many element columns as the beams need (at least 20).
void ZetZichtbaar(Pagina& p) {
    CVrGrid* g = p.ctx.window ? VrGridOf(p.ctx.window) : nullptr;
    if (!g) return;
    const std::vector<bool> z = StaalPagina_Zichtbaar(g_Model, p.nummer);
    for (std::size_t k = 0; k < z.size(); ++k) g->SetColumnVisible(static_cast<int>(k), z[k]);
}

int RealRows(Pagina& p) {
    CVrGrid* g = p.ctx.window ? VrGridOf(p.ctx.window) : nullptr;
    return g ? g->RealRows() : 0;
}

void VulAlles(Pagina& p) {
    if (!p.ctx.window) return;
    VrGridSend(p.ctx.window, VRG_DELETE_ALL, 0, 0);
    const int n = StaalPagina_AantalRijen(g_Model, p.nummer);
    // the rows are the steel data's: the grid offers no new row (a free list shows its first free row itself)
    const int grens = p.def->vrijeLijst ? 2000 : std::max(n, 1);
    if (p.desc.maxRows != grens) {
        p.desc.maxRows = grens;
        VrGridSend(p.ctx.window, VRG_INSTALL, 0, reinterpret_cast<intptr_t>(&p.desc));
        VrTabelLoadLayout(&p.ctx);
        VulLijsten(p);
    }
    // a free list's first free row is the grid's own new row
    for (int r = 0; r < (p.def->vrijeLijst ? n - 1 : n); ++r) VulRij(p, r, true);
    ZetZichtbaar(p);
    if (CVrGrid* g = VrGridOf(p.ctx.window)) g->Flush();
}

void VulLijsten(Pagina& p) {
    if (!p.ctx.window) return;
    for (std::size_t k = 0; k < p.def->kolommen.size(); ++k) {
        if (!IsLijst(p.def->kolommen[k])) continue;
        QWidget* lw = nullptr;
        VrGridSend(p.ctx.window, VRG_GET_LIST, static_cast<intptr_t>(k), reinterpret_cast<intptr_t>(&lw));
        if (auto* l = qobject_cast<QListWidget*>(lw)) {
            l->clear();
            for (const std::string& item : StaalPagina_LijstItems(p.nummer, static_cast<int>(k)))
                l->addItem(QString::fromUtf8(item));
        }
    }
}

// The first cell at or after (rij, kolom) that the rows allow, wrapping to the next rows; forward or backward.
bool VolgendeCel(Pagina& p, int& rij, int& kolom, bool vooruit) {
    const int n = StaalPagina_AantalRijen(g_Model, p.nummer);
    const int kk = static_cast<int>(p.cols.size());
    for (int stap = 0; stap < n * kk + kk; ++stap) {
        if (rij < 0 || rij >= n) return false;
        const std::vector<bool> e = StaalPagina_Bewerkbaar(g_Model, p.nummer, rij);
        if (kolom >= 0 && kolom < kk && e[static_cast<std::size_t>(kolom)]) return true;
        if (vooruit) {
            if (++kolom >= kk) kolom = EersteKolom(p), ++rij;
        } else if (--kolom < EersteKolom(p)) {
            kolom = kk - 1, --rij;
        }
    }
    return false;
}

void Selecteer(Pagina& p, int rij, int kolom) {
    if (!p.ctx.window) return;
    const int n = StaalPagina_AantalRijen(g_Model, p.nummer);
    if (n <= 0) return;
    rij = std::clamp(rij, 0, n - 1);
    if (kolom < EersteKolom(p)) kolom = EersteKolom(p);
    int r = rij, k = kolom;
    if (!VolgendeCel(p, r, k, true)) r = rij, k = kolom;
    VrTabelCel c{k, r, 0, nullptr};
    VrGridSend(p.ctx.window, VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&c));
    p.huidigeRij = r;
    p.huidigeKolom = k;
}

int ZetCel(Pagina& p, QWidget* grid, int rij, int kolom, bool* waarschuwing) {
    StaalInvoer_ZetPagina(p.nummer);
    const std::string tekst = Bijgesneden(VrTabelGetCellText(grid, rij, kolom));
    const int voor = StaalPagina_AantalRijen(g_Model, p.nummer);
    const int r = StaalPagina_ZetCel(g_Model, p.nummer, rij, kolom, tekst, waarschuwing, grid);
    if (r == kStaalCelOpgeslagen) {
        // a change of kind or model changes what the other cells of the row show; an entry typed in the grid's
        // new row of a free list becomes a row of the grid
        const bool nieuw = p.def->vrijeLijst && StaalPagina_AantalRijen(g_Model, p.nummer) > voor && rij >= RealRows(p);
        VulRij(p, rij, nieuw);
        ZetZichtbaar(p);
        Herteken();
    }
    return r;
}

intptr_t Callback(QWidget* grid, unsigned code, intptr_t w, intptr_t l, intptr_t flags) {
    Pagina* p = Van(grid);
    if (!p) return 0;
    switch (code & 0xFFFF) {
    case VRN_TAB_EDIT: {
        // a choice in a list cell counts at once
        const int rij = static_cast<int>(w), kolom = static_cast<int>(l);
        if (kolom <= 0 || kolom >= static_cast<int>(p->cols.size())) return 0;
        const StaalKolomDef& k = p->def->kolommen[static_cast<std::size_t>(kolom)];
        if (k.soort != kKolLijst && k.soort != kKolLijstPositie) return 0;
        const std::string tekst = Bijgesneden(VrTabelGetCellText(grid, rij, kolom));
        const std::vector<std::string> getoond = StaalPagina_RijTeksten(g_Model, p->nummer, rij);
        if (tekst.empty() || static_cast<std::size_t>(kolom) >= getoond.size() ||
            tekst == getoond[static_cast<std::size_t>(kolom)])
            return 0;
        const int r = ZetCel(*p, grid, rij, kolom, nullptr);
        if (r != kStaalCelOpgeslagen) VulRij(*p, rij, false);  // a refused choice shows the stored one again
        return r == kStaalCelOpgeslagen ? 0 : VRT_REFUSE;
    }
    case VRN_TAB_LEAVE: {
        auto* links = reinterpret_cast<VrTabelCel*>(w);
        auto* naar = reinterpret_cast<VrTabelCel*>(l);
        if (!links) return 0;
        VrTabelResetEdit();
        bool waarschuwing = false;
        if (links->flag) {
            // a refused value leaves the cell as typed: the engineer corrects it
            if (ZetCel(*p, grid, links->row, links->column, &waarschuwing) != kStaalCelOpgeslagen) return VRT_REFUSE;
        }
        UndoSluitLaatsteStapGlobaal();
        if (waarschuwing) return VRT_REFUSE;  // the value stands, the cursor stays on it
        if (!naar || (flags & VRT_FORCED_END)) return VRT_ACCEPT;
        const int n = StaalPagina_AantalRijen(g_Model, p->nummer);
        if (naar->row >= n) return VRT_REFUSE;
        int rij = naar->row, kolom = std::max(EersteKolom(*p), naar->column);
        const bool vooruit = VrTabelIsForward(links->row, links->column, naar->row, naar->column);
        if (!VolgendeCel(*p, rij, kolom, vooruit)) return VRT_REFUSE;
        // the graphic windows mirror the current row (its element drawn in the selection colour; on the element
        // layout the element of the current cell)
        if (p->huidigeRij != rij || (p->nummer == 9 && p->huidigeKolom != kolom)) {
            p->huidigeRij = rij;
            p->huidigeKolom = kolom;
            Herteken();
        }
        if (rij != naar->row || kolom != naar->column) {
            VrTabelCel doel{kolom, rij, 0, nullptr};
            VrGridSend(grid, VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&doel));
            return VRT_ACCEPT_10;
        }
        return VRT_ACCEPT;
    }
    default: return VrTabelDefCallback(grid, code, w, l, flags, &p->ctx);
    }
}

Pagina* PaginaVanContext(const VrTabelContext* c) {
    for (auto& [nummer, p] : Paginas())
        if (&p->ctx == c) return p.get();
    return nullptr;
}

// Rows belong to the steel data: no insert, delete or paste of rows here; the menu zooms to the row's beam.
int OpRij(VrTabelContext* c, int rij, int code, intptr_t extra) {
    Pagina* p = PaginaVanContext(c);
    if (code == VRT_ROW_MENU) {
        auto* menu = reinterpret_cast<QMenu*>(extra);
        if (menu && p)
            for (int item : StaalPagina_MenuItems(p->nummer)) {
                if (item == 0) menu->addSeparator();
                else menu->addAction(QString::fromUtf8(item == kStaalZoomBalk ? "Zoom in op balk " : "Zoom in op veld "))
                         ->setData(item);
            }
        return 1;
    }
    if (code == VRT_ROW_COMMAND && p && (extra == kStaalZoomBalk || extra == kStaalZoomVeld)) {
        VrTabelCel cel{0, rij, 0, nullptr};
        if (c->window) VrGridSend(c->window, VRG_GET_CURRENT, 0, reinterpret_cast<intptr_t>(&cel));
        StaalPagina_Zoom(p->nummer, rij, cel.row == rij ? cel.column : p->huidigeKolom, static_cast<int>(extra));
        return 1;
    }
    return 0;
}

void Bouw(Pagina& p) {
    if (p.gebouwd) return;
    int offset = 0;
    for (const StaalKolomDef& k : p.def->kolommen) {
        VrTabelColumn c;
        c.type = IsLijst(k) ? VRT_COL_LIST : VRT_COL_TEXT;
        c.display = k.soort == kKolGetal ? 2 : 0;
        c.state = k.soort == kKolLabel ? VRT_COL_READONLY : VRT_COL_EDITABLE;
        const int lengte = k.soort == kKolTekst ? 60 : (IsLijst(k) ? 48 : (k.soort == kKolLabel ? 48 : 16));
        c.offset = static_cast<int16_t>(offset);
        c.length = static_cast<int16_t>(lengte);
        offset += lengte;
        std::snprintf(c.title, sizeof c.title, "%s", k.titel.c_str());
        c.width = static_cast<int16_t>(std::max<std::size_t>(k.soort == kKolTekst ? 20 : 9, k.titel.size() + 2));
        if (IsLijst(k)) c.width = static_cast<int16_t>(std::max<int>(c.width, 16));
        c.visible = k.verborgen ? 0 : 1;
        p.cols.push_back(c);
    }
    p.desc.callback = Callback;
    p.desc.maxRows = 2000;
    p.desc.rowLength = offset;
    p.desc.columnCount = static_cast<int32_t>(p.cols.size());
    p.desc.columns = p.cols.data();
    p.einde[0].controlId = -1;
    VrTabelContext& c = p.ctx;
    c.id = p.def->tabel;
    c.columns = p.cols.data();
    c.description = &p.desc;
    c.records = p.einde;
    c.rowCommands = 0;
    c.onRow = OpRij;
    c.command = p.def->commando;
    c.placeholderId = p.def->tabel;
    std::string titels = p.def->titel + "; ";
    for (const StaalKolomDef& k : p.def->kolommen) titels += ";" + k.titel;
    std::snprintf(c.titles, sizeof c.titles, "%s", titels.c_str());
    VrTabelSetTitles(c.titles, &c);
    p.gebouwd = true;
}

Pagina& PaginaVan(int nummer) {
    auto& ps = Paginas();
    auto it = ps.find(nummer);
    if (it != ps.end()) return *it->second;
    auto p = std::make_unique<Pagina>();
    p->nummer = nummer;
    p->def = StaalPagina_Def(nummer);
    Bouw(*p);
    Pagina& r = *p;
    ps[nummer] = std::move(p);
    // after an undo or redo of this page's records its rows are written anew
    static std::map<int, int> refills;
    if (!refills.count(r.def->tabel))
        refills[r.def->tabel] = VrTabelRegisterRefill(r.def->tabel, [nummer](int) {
            auto& all = Paginas();
            if (auto i = all.find(nummer); i != all.end()) VulAlles(*i->second);
        });
    return r;
}

bool MaakInPane(Pagina& p, CVrMainFrame* frame) {
    if (p.pane) return true;
    CGenPane* pane = frame ? frame->GetPane(p.def->pane) : nullptr;
    if (!pane) return false;
    pane->SetZezadAreView(&p.view, &p.ctx, &p.appData, p.def->pane, 0, p.def->titel.c_str(), QSize(720, 200), 1);
    if (!pane->Create(frame, Qt::BottomDockWidgetArea)) return false;
    if (!p.ctx.window) return false;
    VrTabelLoadLayout(&p.ctx);
    pane->setWindowTitle(QString::fromUtf8(p.def->titel));
    p.pane = pane;
    return true;
}

}  // namespace

int StaalPagina_HuidigeRij(int pagina) {
    const auto& ps = Paginas();
    const auto it = ps.find(pagina);
    return it == ps.end() ? -1 : it->second->huidigeRij;
}

std::vector<int> StaalPagina_MenuItems(int pagina) {
    if (pagina == 9) return {kStaalZoomBalk, kStaalZoomVeld, 0};
    if (pagina >= 3 && pagina <= 10) return {kStaalZoomBalk, 0};
    if (pagina == 12) return {0};
    return {};
}

bool StaalPagina_Zoom(int pagina, int rij, int kolom, int commando) {
    StaalContext c{g_Model, nullptr, kStaalSoort, nullptr};
    const std::vector<StaalElement> lijst = Staalvelden_Lees(c);
    int balk = -1, e = -1;
    if (pagina == 9) {
        balk = rij;
        if (commando == kStaalZoomVeld) e = Toets_VeldVanCel(lijst, rij, kolom);
        if (commando == kStaalZoomVeld && e < 0) return false;
    } else if (rij >= 0 && rij < static_cast<int>(lijst.size())) {
        balk = lijst[static_cast<std::size_t>(rij)].Balk - 1;
    }
    if (balk < 0 || balk >= GetAantalBalken(g_Model)) return false;
    const double L = GetBalkLengte(g_Model, balk);
    double van = 0, tot = L;
    if (e >= 0 && e < static_cast<int>(lijst.size())) {
        int eerste = 0;
        ZoekStaalVeldenVanBalk(lijst, balk, &eerste);
        van = Staalveld_AfstandLangsBalk(lijst, balk, e - eerste, 0);
        tot = van + lijst[static_cast<std::size_t>(e)].Lengte;
    }
    // The stretch in plan with a margin of a quarter of its length (at least 1 m) all round.
    const BalkRecord& r = GetBalk(g_Model, balk)->rec;
    const double ux = L > 0.001 ? (r.Xend - r.Xstart) / L : 1, uy = L > 0.001 ? (r.Yend - r.Ystart) / L : 0;
    const double x1 = r.Xstart + ux * van, y1 = r.Ystart + uy * van, x2 = r.Xstart + ux * tot, y2 = r.Ystart + uy * tot;
    const double rand = std::max(1.0, (tot - van) / 4);
    g_Model.g_pBalken->current = balk;
    ZoomOverzichtOpRechthoek(GetOverzichtRecord(), std::min(x1, x2) - rand, std::min(y1, y2) - rand,
                             std::max(x1, x2) + rand, std::max(y1, y2) + rand);
    HertekenGrafischeVensters();
    return true;
}

int StaalPagina_HuidigElement(int pagina) {
    const auto& ps = Paginas();
    const auto it = ps.find(pagina);
    if (it == ps.end()) return -1;
    if (pagina != 9) return it->second->huidigeRij;
    StaalContext c{g_Model, nullptr, kStaalSoort, nullptr};
    return Toets_VeldVanCel(Staalvelden_Lees(c), it->second->huidigeRij, it->second->huidigeKolom);
}

bool StaalPagina_Open(CVrMainFrame* frame, int pagina, int rij, int kolom) {
    if (!StaalPagina_Def(pagina)) return false;
    if (!GetStaalAlgGeg(g_Model, 0)) {
        StaalMelding(frame, "STL_GEEN_STAALGEGEVENS", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!StaalInvoer_Activeer(frame, g_Model, pagina, true, true)) return false;
    Pagina& p = PaginaVan(pagina);
    if (pagina == 2 && StaalPagina_AantalRijen(g_Model, 2) == 0) {
        VrMessageBoxRegular(frame, GetResTekst(nullptr, "INV_KONTR", 41).c_str(),
                            GetResTekst(nullptr, "INV_KONTR", 0).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!MaakInPane(p, frame)) return false;
    // one page at a time beside the graphic windows
    for (auto& [k, q] : Paginas())
        if (q.get() != &p && q->pane) q->pane->hide();
    StaalInvoer_ZetPagina(pagina);
    VulLijsten(p);
    VulAlles(p);
    p.pane->show();
    p.pane->raise();
    Selecteer(p, rij < 0 ? p.huidigeRij : rij, kolom);
    VrTabelActivate(p.ctx.window);
    // an active steel table shows the page's own labels, not those of the unity-check window
    ZetStaalLabelModus(0);
    Herteken();
    return true;
}

QWidget* StaalPagina_MaakVenster(QWidget* parent, int pagina, int breedte, int hoogte) {
    if (!StaalPagina_Def(pagina)) return nullptr;
    Pagina& p = PaginaVan(pagina);
    if (!p.ctx.window && !VrTabelCreateWindow(parent, &p.ctx, 0, 0, breedte, hoogte, p.def->tabel, nullptr))
        return nullptr;
    VrTabelSetTitles(p.ctx.titles, &p.ctx);
    VulLijsten(p);
    VulAlles(p);
    Selecteer(p, 0, 1);
    return p.ctx.window;
}

QWidget* StaalPagina_Venster(int pagina) {
    auto& ps = Paginas();
    auto it = ps.find(pagina);
    return it == ps.end() ? nullptr : it->second->ctx.window;
}

void StaalPaginas_Verversen() {
    for (auto& [k, p] : Paginas())
        if (p->ctx.window && (!p->pane || p->pane->isVisible())) VulAlles(*p);
}

void StaalPaginas_Sluit() {
    for (auto& [k, p] : Paginas()) {
        if (p->ctx.window) VrTabelSaveLayout(&p->ctx);
        if (p->pane) p->pane->hide();
    }
}

void StaalPaginas_Installeer(CVrMainFrame* frame) {
    Frame() = frame;
    // the panes and their grids go with the frame: a later frame makes its own
    if (frame)
        QObject::connect(frame, &QObject::destroyed, [] {
            for (auto& [k, p] : Paginas()) {
                p->pane = nullptr;
                p->ctx.window = nullptr;
            }
            Frame() = nullptr;
        });
    StaalInvoerHaken& h = StaalInvoerHakenVan();
    h.selecteerPagina = [](void*, int pagina) {
        StaalInvoer_ZetPagina(pagina);
        return 1;
    };
    h.sluit = [](void*) { StaalPaginas_Sluit(); };
    StaalGegHaken().tabellenVerversen = [] { StaalPaginas_Verversen(); };
}
