// A grid window of the table layer over the load operations: the columns, the row texts from the model, a
// typed cell handed to the operation of the table (accepted or refused), per-cell editability, the choices
// of list columns, row colours and the context-menu commands. Used by the load-combination window and the
// span-load table.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "VrTabel.h"

class QMenu;
class QWidget;

struct LmtTabelKolom {
    int16_t type = VRT_COL_TEXT;  // VRT_COL_TEXT or VRT_COL_LIST
    int16_t lengte = 10;          // characters in the row text
    int16_t breedte = 10;         // shown width in characters
    bool zichtbaar = true;
    bool rechts = false;          // numbers right-aligned
};

struct LmtTabelDef {
    int id = 0;                // undo kind and placement number
    int helpId = 0;
    std::string titels;        // "caption; row header;column 1;column 2;..."
    std::vector<LmtTabelKolom> kolommen;
    int maxRijen = 999;        // 0: no row to type a new record into
    std::function<int()> rijen;                                   // rows that hold a record
    std::function<std::string(int, int)> cel;                     // text of a cell
    std::function<bool(int, int)> bewerkbaar;                     // may the cell be edited
    std::function<int(int, int, const std::string&)> zet;         // VRT_ACCEPT or VRT_REFUSE
    std::function<std::vector<std::string>(int)> lijst;           // the choices of a list column
    std::function<void(QMenu*, int)> menu;                        // context-menu items (data: command)
    std::function<bool(int, int)> commando;                       // row, command
    std::function<void(int)> rijVerlaten;                         // the cursor left a row
    std::function<void(int, int)> celBinnen;                      // a cell became current
    std::function<uint32_t(int)> kleur;                           // row colour 0x00BBGGRR, 0 none
};

class LmtBelastingTabel {
public:
    LmtBelastingTabel() = default;
    ~LmtBelastingTabel();
    LmtBelastingTabel(const LmtBelastingTabel&) = delete;
    LmtBelastingTabel& operator=(const LmtBelastingTabel&) = delete;

    // Makes the grid window under `parent`; false when the table layer could not.
    bool Maak(QWidget* parent, LmtTabelDef def);
    // Every row written anew from the model (and the lists filled); the current cell kept within the rows.
    void Vul();
    void VulRij(int rij);
    // New column titles and visibility (columns keep their row-text slices).
    void ZetKolomTitel(int kolom, const std::string& titel);
    void ZetKolomZichtbaar(int kolom, bool zichtbaar);
    void HerInstalleer();
    void ZetHuidig(int rij, int kolom);
    QWidget* Venster() const { return ctx_.window; }
    VrTabelContext* Context() { return &ctx_; }
    const LmtTabelDef& Def() const { return def_; }
    // The table whose context this is (the grid callbacks find their table through it).
    static LmtBelastingTabel* Van(VrTabelContext* c);

private:
    static intptr_t Callback(QWidget* grid, unsigned code, intptr_t w, intptr_t l, intptr_t flags);
    static int OpRij(VrTabelContext* c, int row, int code, intptr_t extra);
    std::string RijTekst(int rij) const;
    void VulLijsten();

    LmtTabelDef def_;
    std::vector<VrTabelColumn> cols_;
    VrTabelDesc desc_;
    VrVarRecord einde_[1];
    VrTabelContext ctx_;
    std::string kop_;
    int vorigeRij_ = -1;
    bool bezig_ = false;
};
