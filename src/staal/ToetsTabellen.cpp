// The check tables of the steel and timber checks (see ToetsTabellen.h).
#include "ToetsTabellen.h"

#include <cstring>

#include "KpUndo.h"
#include "StaalRecords.h"

const std::vector<ToetsTabel>& ToetsTabellen() {
    static const std::vector<ToetsTabel> t = {
        {"Staal - knikstabiliteit", "StlKnik", kUndoStaalKnik, 0, 116, kStaalSoort, 3, 0},
        {"Hout - knikstabiliteit", "HoutKnik", 101, 0, 116, kHoutSoort, 0, 0},
        {"Indeling van de staalvelden", "StlVeldIndeling", kUndoStaalVelden, 20638, 40, kStaalSoort, 9, 0},
        {"Indeling van de houtvelden", "HoutVeldIndeling", 104, 20929, 40, kHoutSoort, 0, 0},
        {"Staal - kipstabiliteit", "StlKip", kUndoStaalKip, 0, 130, kStaalSoort, 4, 0},
        {"Hout - kipstabiliteit", "HoutKip", 102, 0, 130, kHoutSoort, 0, 0},
        {"Staal - Doorbuiging / verplaatsing", "StlDoorb", kUndoStaalDoorbuiging, 0, 40, kStaalSoort, 5, 0},
        {"Hout - Doorbuiging / verplaatsing", "HoutDoorb", 103, 0, 40, kHoutSoort, 0, 0},
        {"Staal - Torsie", "StlTorsie", kUndoStaalTorsie, 0, 14, kStaalSoort, 7, 0},
        {"Staal - Materialen", "StlMat", kUndoStaalProfMat, 0, 20, kStaalSoort, 2, 0},
        {"Staal - Krachten uit het vlak", "Stl3DKr", kUndoStaal3dKracht, 0, 40, kStaalSoort, 6, 0},
        {"Staal - Onderflensinklemming", "StlOnderflens", kUndoStaalOnderflens, 0, 34, kStaalSoort, 8, 0},
        {"Staal - Ge\xc3\xafntegreerde liggers", "StlIntLig", kUndoStaalIntLig, 0, 26, kStaalSoort, 10, 0},
        {"Staal - Sigmabeam schotten", "StlSigmabeamSchotten", kUndoStaalSchotten, 0, 14, kStaalSoort, 12, 2000},
    };
    return t;
}

const ToetsTabel* ToetsTabel_Zoek(const std::string& titel) {
    for (const ToetsTabel& t : ToetsTabellen())
        if (titel == t.titel) return &t;
    return nullptr;
}

const ToetsTabel* ToetsTabel_AndereFamilie(const ToetsTabel& t) {
    // the steel and timber tables of one check follow each other
    const std::vector<ToetsTabel>& l = ToetsTabellen();
    const std::size_t i = static_cast<std::size_t>(&t - l.data());
    if (i >= l.size() || i >= 8) return nullptr;
    return &l[i % 2 == 0 ? i + 1 : i - 1];
}

std::vector<KpBytes>* ToetsTabel_Rijen(KpModel& m, const ToetsTabel& t) {
    const ToetsGegevens g = Toets_GetGegevens(m, t.soort);
    KpProjectData& p = m.proj;
    const std::string help = t.help;
    if (help == "StlKnik" || help == "HoutKnik") return g.knik;
    if (help == "StlKip" || help == "HoutKip") return g.kip;
    if (help == "StlDoorb" || help == "HoutDoorb") return g.doorb;
    if (help == "StlVeldIndeling" || help == "HoutVeldIndeling") return g.velden;
    if (help == "StlTorsie") return &p.stlTorsie;
    if (help == "StlMat") return &p.stlMat;
    if (help == "Stl3DKr") return &p.stl3dKracht;
    if (help == "StlOnderflens") return &p.stlOnderflens;
    if (help == "StlIntLig") return &p.stlIntLig;
    if (help == "StlSigmabeamSchotten") return &p.stlSchotten;
    return nullptr;
}

const std::array<uint32_t, 6>& HistStl_LegendaKleuren() {
    static const std::array<uint32_t, 6> k = {0x000080, 0x008000, 0x808000, 0x808080, 0x008080, 0x800000};
    return k;
}

const std::array<StaalStandaardUc, 4>& StaalStandaardUcRecords() {
    static const std::array<StaalStandaardUc, 4> r = {{{1, 0.0001f}, {0, -1.0f}, {0, -2.0f}, {1, 1000.0f}}};
    return r;
}
