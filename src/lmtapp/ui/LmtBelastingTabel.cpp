// A grid window of the table layer over the load operations.
#include "LmtBelastingTabel.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <map>

#include "KpUndo.h"
#include "VrFormat.h"
#include "VrGrid.h"
#include "VrTabelUi.h"

namespace {

std::map<VrTabelContext*, LmtBelastingTabel*>& Tabellen() {
    static std::map<VrTabelContext*, LmtBelastingTabel*> t;
    return t;
}

std::string Bijgesneden(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    std::size_t a = 0;
    while (a < s.size() && s[a] == ' ') ++a;
    return s.substr(a);
}

}  // namespace

LmtBelastingTabel::~LmtBelastingTabel() {
    // The grid goes first, while its table still exists: its last notifications and the table layer's
    // editing state must not meet a table that is gone.
    if (ctx_.window) {
        VrTabelSaveLayout(&ctx_);
        if (VrTabelEditedContext() == &ctx_) VrTabelResetEdit();
        QWidget* w = ctx_.window;
        delete w;
        ctx_.window = nullptr;
    }
    if (VrTabelEditedContext() == &ctx_) VrTabelResetEdit();
    Tabellen().erase(&ctx_);
}

LmtBelastingTabel* LmtBelastingTabel::Van(VrTabelContext* c) {
    auto it = Tabellen().find(c);
    return it == Tabellen().end() ? nullptr : it->second;
}

bool LmtBelastingTabel::Maak(QWidget* parent, LmtTabelDef def) {
    def_ = std::move(def);
    int offset = 0;
    cols_.clear();
    for (const LmtTabelKolom& k : def_.kolommen) {
        VrTabelColumn c;
        c.type = k.type;
        c.display = k.rechts ? 2 : 0;
        c.state = VRT_COL_EDITABLE;
        c.offset = static_cast<int16_t>(offset);
        c.length = k.lengte;
        c.width = k.breedte;
        c.visible = k.zichtbaar ? 1 : 0;
        offset += k.lengte;
        cols_.push_back(c);
    }
    desc_.callback = Callback;
    desc_.maxRows = std::max(def_.maxRijen, 1);
    desc_.rowLength = std::max(offset, 1);
    desc_.columnCount = static_cast<int32_t>(cols_.size());
    desc_.columns = cols_.data();
    einde_[0].controlId = -1;
    ctx_.id = def_.id;
    ctx_.columns = cols_.data();
    ctx_.description = &desc_;
    ctx_.records = einde_;
    ctx_.rowCommands = 0;
    ctx_.onRow = OpRij;
    ctx_.helpId = def_.helpId;
    kop_ = def_.titels;
    std::snprintf(ctx_.titles, sizeof ctx_.titles, "%s", kop_.c_str());
    VrTabelSetTitles(ctx_.titles, &ctx_);
    for (VrTabelColumn& k : cols_)
        k.width = static_cast<int16_t>(std::max<std::size_t>(static_cast<std::size_t>(k.width), std::strlen(k.title) + 2));
    Tabellen()[&ctx_] = this;
    if (!VrTabelCreateWindow(parent, &ctx_, 0, 0, 640, 240, def_.id, nullptr)) return false;
    VrTabelLoadLayout(&ctx_);
    ctx_.window->show();
    return true;
}

std::string LmtBelastingTabel::RijTekst(int rij) const {
    std::string r(static_cast<std::size_t>(desc_.rowLength), ' ');
    for (std::size_t k = 0; k < cols_.size(); ++k) {
        if (!cols_[k].visible) continue;
        std::string s = def_.cel(rij, static_cast<int>(k));
        if (def_.kolommen[k].rechts) s = PuntNaarDecimaal(s);
        std::memcpy(r.data() + cols_[k].offset, s.data(), std::min<std::size_t>(s.size(), static_cast<std::size_t>(cols_[k].length)));
    }
    return r;
}

void LmtBelastingTabel::VulLijsten() {
    if (!def_.lijst) return;
    for (std::size_t k = 0; k < cols_.size(); ++k) {
        if (cols_[k].type != VRT_COL_LIST) continue;
        QWidget* lw = nullptr;
        VrGridSend(ctx_.window, VRG_GET_LIST, static_cast<intptr_t>(k), reinterpret_cast<intptr_t>(&lw));
        auto* l = qobject_cast<QListWidget*>(lw);
        if (!l) continue;
        l->clear();
        for (const std::string& s : def_.lijst(static_cast<int>(k))) l->addItem(QString::fromUtf8(s));
    }
}

void LmtBelastingTabel::Vul() {
    QWidget* g = ctx_.window;
    if (!g) return;
    bezig_ = true;
    VrTabelCel huidig{0, 0, 0, nullptr};
    VrGridSend(g, VRG_GET_CURRENT, 0, reinterpret_cast<intptr_t>(&huidig));
    VulLijsten();
    VrGridSend(g, VRG_DELETE_ALL, 0, 0);
    const int n = def_.rijen();
    // A table without a new row (maximum below 1) holds exactly its rows.
    if (def_.maxRijen <= 0 && desc_.maxRows != std::max(n, 1)) {
        desc_.maxRows = std::max(n, 1);
        HerInstalleer();
    }
    for (int r = 0; r < n; ++r) {
        std::string rij = RijTekst(r);
        VrTabelCel c{0, r, 0, rij.data()};
        VrGridSend(g, VRG_ADD_ROW, 0, reinterpret_cast<intptr_t>(&c));
        if (def_.kleur) {
            VrTabelColour kl{};
            kl.colour = def_.kleur(r);
            kl.set = kl.colour != 0;
            VrTabelCel k{0, r, 0, reinterpret_cast<char*>(&kl)};
            VrGridSend(g, VRG_ROW_COLOUR, 0, reinterpret_cast<intptr_t>(&k));
        }
    }
    if (auto* grid = VrGridOf(g)) grid->Flush();
    huidig.row = std::clamp(huidig.row, 0, n);
    VrGridSend(g, VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&huidig));
    bezig_ = false;
}

void LmtBelastingTabel::VulRij(int rij) {
    QWidget* g = ctx_.window;
    if (!g || rij < 0) return;
    int n = 0;
    VrGridSend(g, VRG_ROW_COUNT, 0, reinterpret_cast<intptr_t>(&n));
    if (rij >= def_.rijen() || rij > n) {
        Vul();
        return;
    }
    std::string tekst = RijTekst(rij);
    VrTabelCel c{0, rij, 0, tekst.data()};
    VrGridSend(g, rij < n ? VRG_REPLACE_ROW : VRG_ADD_ROW, 0, reinterpret_cast<intptr_t>(&c));
}

void LmtBelastingTabel::ZetKolomTitel(int kolom, const std::string& titel) {
    if (kolom < 0 || kolom >= static_cast<int>(cols_.size())) return;
    std::snprintf(cols_[static_cast<std::size_t>(kolom)].title, sizeof cols_[0].title, "%s", titel.c_str());
}

void LmtBelastingTabel::ZetKolomZichtbaar(int kolom, bool zichtbaar) {
    if (kolom < 0 || kolom >= static_cast<int>(cols_.size())) return;
    cols_[static_cast<std::size_t>(kolom)].visible = zichtbaar ? 1 : 0;
    if (CVrGrid* g = VrGridOf(ctx_.window)) g->SetColumnVisible(kolom, zichtbaar);
}

void LmtBelastingTabel::HerInstalleer() {
    if (!ctx_.window) return;
    VrGridSend(ctx_.window, VRG_INSTALL, 0, reinterpret_cast<intptr_t>(&desc_));
    if (CVrGrid* g = VrGridOf(ctx_.window))
        for (std::size_t k = 0; k < cols_.size(); ++k) g->SetColumnVisible(static_cast<int>(k), cols_[k].visible != 0);
}

void LmtBelastingTabel::ZetHuidig(int rij, int kolom) {
    if (!ctx_.window) return;
    VrTabelCel c{kolom, std::max(0, rij), 0, nullptr};
    VrGridSend(ctx_.window, VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&c));
}

intptr_t LmtBelastingTabel::Callback(QWidget* grid, unsigned code, intptr_t w, intptr_t l, intptr_t flags) {
    VrTabelContext* c = VrTabelContextOf(grid);
    LmtBelastingTabel* t = Van(c);
    if (!t) return 0;
    switch (code & 0xFFFF) {
    case VRN_TAB_LEAVE: {
        const auto* links = reinterpret_cast<const VrTabelCel*>(w);
        const auto* naar = reinterpret_cast<const VrTabelCel*>(l);
        if (links && links->flag && !t->bezig_) {
            CVrGrid* g = VrGridOf(grid);
            const std::string tekst = g ? Bijgesneden(g->CellText(links->row, links->column)) : std::string();
            if (!t->def_.bewerkbaar || t->def_.bewerkbaar(links->row, links->column)) {
                const int r = t->def_.zet(links->row, links->column, tekst);
                if (r == VRT_REFUSE) return VRT_REFUSE;
            }
            // The row shows what the model holds (a cell that may not be edited gets its text back).
            t->Vul();
        }
        if (naar && links && naar->row != links->row) {
            if (t->def_.rijVerlaten) t->def_.rijVerlaten(links->row);
            if (!(flags & VRT_KEEP_UNDO)) UndoSluitLaatsteStapGlobaal();
        }
        if (naar && t->def_.celBinnen && !t->bezig_) t->def_.celBinnen(naar->row, naar->column);
        return VRT_ACCEPT;
    }
    default: return VrTabelDefCallback(grid, code, w, l, flags, c);
    }
}

int LmtBelastingTabel::OpRij(VrTabelContext* c, int row, int code, intptr_t extra) {
    LmtBelastingTabel* t = Van(c);
    if (!t) return 0;
    if (code == VRT_ROW_MENU) {
        auto* menu = reinterpret_cast<QMenu*>(extra);
        if (menu && t->def_.menu) t->def_.menu(menu, row);
        return 1;
    }
    if (code == VRT_ROW_COMMAND) {
        if (!t->def_.commando || !t->def_.commando(row, static_cast<int>(extra))) return 0;
        t->Vul();
        return 1;
    }
    return 1;
}
