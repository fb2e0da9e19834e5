#include "LmtCommandoRegels.h"

#include <initializer_list>
#include <utility>

namespace {

bool In(uint32_t id, std::initializer_list<uint32_t> ids)
{
    for (uint32_t i : ids)
        if (i == id) return true;
    return false;
}
bool Tussen(uint32_t id, uint32_t a, uint32_t b) { return id >= a && id <= b; }

LmtCommandoStatus Aan(bool a) { return LmtCommandoStatus{a, -1}; }
LmtCommandoStatus Met(bool a, bool v) { return LmtCommandoStatus{a, v ? 1 : 0}; }

bool Regel21120(const LmtCommandoToestand& t)
{
    return t.belastingCombinaties > 0 && t.veldenEersteBalk > 0 && (t.familie != 4 || t.steunpuntTypen > 0);
}
bool Regel21141(const LmtCommandoToestand& t) { return (t.berekeningsType & 2) != 0; }
bool Regel21140(const LmtCommandoToestand& t) { return t.normCode == 2 || t.normCode == 4; }
bool Regel21143(const LmtCommandoToestand& t)
{
    if (t.familie == 2) return (t.berekeningsType & 1) != 0;
    return (t.berekeningsType & 0xA1) != 0 && t.veldenEersteBalk > 0 && t.belastingCombinaties > 0 &&
           t.gewapendeDoorsneden > 0;
}
bool Regel21145(const LmtCommandoToestand& t) { return (t.berekeningsType & 16) != 0; }
bool Regel20820(const LmtCommandoToestand& t) { return t.familie == 1 || t.familie == 4; }

const uint32_t kAltijd[] = {6401, 6402, 6405, 6406, 6407, 14003, 14006, 14007, 14021, 14026, 14051, 14053,
                            15206, 15207, 15208, 20301, 20302, 20303, 20401, 20402, 20404, 20405, 20406, 20407,
                            20420, 20501, 20502, 20503, 20506, 20516, 20517, 20732, 21010, 21013, 21131, 32936,
                            53002, 57665, 14008, 14009, 14011, 20305, 20505, 21175, 21176};

}  // namespace

LmtCommandoStatus IsCommandoActief(const LmtCommandoToestand& t, uint32_t id)
{
    if (id == 4421) return Aan(t.belastingGevallen > 0);
    if (id == 4422) return Aan(t.belastingCombinaties > 0);
    if (Tussen(id, 4423, 4432)) return Aan(t.combinatieTypeBeschikbaar[id - 4422]);
    if (Tussen(id, 450, 528)) return Aan(t.belastingCombinaties >= static_cast<int>(id) - 449);
    if (id == 4447) return Aan((t.berekeningsType & 0x17) != 0);
    if (id == 6400) {
        if (t.werkModus == 7 || t.werkModus == 13) return Aan(true);
        return Aan(t.werkModus == 10 && t.staalUcVensterOpen);
    }
    if (id == 6403) return Met(true, t.gridTonen);
    if (id == 6404) return Met(true, t.gridSnap);
    if (In(id, {14001, 14002, 14005, 14054})) return Aan(!t.optieW);
    if (id == 14004) return Aan(!t.heeftDocument || t.documentGewijzigd);
    if (id == 14010) return Aan((t.berekeningsType & 1) != 0);
    if (id == 14012) return Aan((t.berekeningsType & 2) != 0);
    if (id == 14019) return Aan(t.verwijderbareSelectie);
    if (id == 14050) return Met(true, t.uitvoerSpyOpen || t.staalUcVensterOpen);
    if (id == 14027) return Aan(true);
    if (In(id, {14055, 14056, 14057})) return Aan(!t.printJob);
    if (id == 15000) return Aan(t.undoStappen > 0);
    if (id == 15050) return Aan(t.redoStappen > 0);
    if (Tussen(id, 15001, 15026)) return Aan(t.undoStappen >= static_cast<int>(id) - 15000);
    if (Tussen(id, 15051, 15076)) return Aan(t.redoStappen >= static_cast<int>(id) - 15050);
    if (id == 15209) return Met(true, false);
    if (id == 15210) return Met(true, t.grafischeInvoerModus == 27);
    if (id == 20300) return Aan(t.meldingen);
    if (Tussen(id, 20507, 20515)) return Aan(true);
    if (In(id, {20403, 20800, 20804, 20809, 21000, 21001, 21002})) return Aan(Regel21143(t));
    if (In(id, {20421, 20422, 20423})) return Aan(t.stramienen > 0);
    if (Tussen(id, 20616, 20622) || In(id, {20624, 20625, 20626, 20638, 20643, 20645, 20647})) return Aan(Regel21141(t));
    if (id == 20640) return Aan(Regel21141(t) && t.geintegreerdeBalken);
    if (id == 20646) return Aan(Regel21141(t) && t.sigmabeamBalken);
    if (Tussen(id, 20727, 20731) || In(id, {20734, 20767})) return Aan(Regel21140(t));
    if (In(id, {20733, 20735, 20736, 20805, 20808})) return Aan(false);
    if (In(id, {20752, 20753, 20754, 21008})) return Aan(false);
    if (In(id, {20820, 20821, 20822})) return Aan(Regel20820(t));
    if (id == 21171) return Met(Regel20820(t), t.maatvoeringBewerken);
    if (id == 20823) return Aan(Regel20820(t) && Regel21143(t));
    if (In(id, {20928, 20929}) || Tussen(id, 20940, 20943)) return Aan(Regel21145(t));
    if (id == 21011) return Aan(t.combinatieGenerator);
    if (id == 21012) return Aan(t.gewichtsBerekening);
    if (id == 21120) return Met(Regel21120(t), t.steunpuntOptimalisatie);
    if (In(id, {21121, 21122, 21123})) return Aan(Regel21120(t));
    if (id == 21132 || id == 21144 || id == 21148 || id == 21149) return Met(true, false);
    if (id == 21140) return Met(Regel21140(t), false);
    if (id == 21141) return Met(Regel21141(t), t.staalInvoerPagina);
    if (id == 21142 || id == 21147) return Met(false, false);
    if (id == 21143) return Met(Regel21143(t), t.voorgeschrevenWapening);
    if (id == 21145) return Met(Regel21145(t), false);
    if (In(id, {21170, 21172, 21174})) return Aan(t.veldenEersteBalk > 0);
    if (id == 21173) return Aan(t.balken >= 2);
    if (Tussen(id, 20310, 20313) || Tussen(id, 21003, 21007)) return Aan(true);
    for (uint32_t a : kAltijd)
        if (a == id) return Aan(true);
    // The framework's own rule for every other identifier.
    return Aan(In(id, {9, 15101, 32930, 32960, 57664, 57666}));
}

const LmtPopupAnker* ZoekPopupAnker(uint32_t id, int familie)
{
    static const LmtPopupAnker kAnkers[] = {
        {450, 4421, 1, "Belasting&combinatie"}, {4421, 14008, 2, "&Berekening"},
        {15000, 15000, 0, "Ongedaan &maken"},   {15050, 15000, 1, "&Opnieuw uitvoeren"},
        {15206, 59393, 2, "&Zoom"},             {21000, 21003, 6, "&Beton"},
        {21121, 21011, -1, nullptr},
    };
    for (const LmtPopupAnker& a : kAnkers)
        if (a.commando == id) return (id == 4421 && familie != 4) ? nullptr : &a;
    return nullptr;
}

uint32_t LmtGereedschapVoorModus(int modus)
{
    static const std::pair<int, uint32_t> kTools[] = {
        {0, 21200},  {1, 20517},  {4, 20305},  {5, 36008},  {11, 36015}, {12, 36018}, {13, 36017},
        {15, 20311}, {16, 20352}, {17, 20351}, {18, 20401}, {19, 20313}, {21, 20361}, {22, 20362},
        {23, 21127}, {24, 20502}, {26, 20811},
    };
    for (const auto& [m, tool] : kTools)
        if (m == modus) return tool;
    return 0;
}
