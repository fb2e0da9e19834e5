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
// The span-load table (20310) and the toolbox's load tools: they place loads of the active load case on beams.
bool RegelVeldLasten(const LmtCommandoToestand& t) { return t.belastingGevallen > 0 && t.balken > 0; }
bool IsVeldLastCommando(uint32_t id) { return In(id, {20310, 20361, 20362, 36015, 36017, 36018}); }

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
    if (id == 14010 || id == 21009) return Aan((t.berekeningsType & 1) != 0);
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
    if (IsVeldLastCommando(id)) return Aan(RegelVeldLasten(t));
    if (Tussen(id, 20310, 20313) || Tussen(id, 21003, 21007)) return Aan(true);
    for (uint32_t a : kAltijd)
        if (a == id) return Aan(true);
    // The framework's own rule for every other identifier.
    return Aan(In(id, {9, 15101, 32930, 32960, 57664, 57666}));
}

namespace {

std::string Reden21143(const LmtCommandoToestand& t)
{
    if (t.familie == 2 || (t.berekeningsType & 0xA1) == 0)
        return "Het project heeft geen betontoets: kies in Invoeren > Algemeen een berekeningssoort met beton.";
    if (t.veldenEersteBalk <= 0) return "Er is nog geen balk met een veld: voer eerst balken en steunpunten in.";
    if (t.belastingCombinaties <= 0)
        return "Er is nog geen belastingcombinatie: voer er een in met Invoeren > Belastingcombinaties.";
    return "Geen enkele doorsnede heeft wapeningsgegevens: geef ze op in Invoeren > Profielen, pagina Wapening.";
}

std::string Reden21141()
{
    return "Het project heeft geen staaltoets: kies in Invoeren > Algemeen een berekeningssoort met staal.";
}

std::string Reden21120(const LmtCommandoToestand& t)
{
    if (t.belastingCombinaties <= 0)
        return "Er is nog geen belastingcombinatie: voer er een in met Invoeren > Belastingcombinaties.";
    if (t.veldenEersteBalk <= 0) return "Er is nog geen balk met een veld: voer eerst balken en steunpunten in.";
    return "Er is nog geen steunpunttype: voer er een in met Invoeren > Steunpunttypen.";
}

const char* kGeenGeval = "Er is nog geen belastinggeval: voer er een in met Invoeren > Belastinggevallen.";
const char* kGeenCombinatie = "Er is nog geen belastingcombinatie: voer er een in met Invoeren > Belastingcombinaties.";
const char* kFamilie = "Deze opdracht hoort niet bij deze programmasoort.";
const char* kNooit = "Deze opdracht is in dit programma niet beschikbaar.";

}  // namespace

std::string CommandoUitReden(const LmtCommandoToestand& t, uint32_t id)
{
    if (IsCommandoActief(t, id).actief) return {};
    if (IsVeldLastCommando(id))
        return t.belastingGevallen <= 0 ? kGeenGeval
                                        : "Er zijn nog geen balken om lasten op te zetten: voer eerst balken in.";
    if (id == 4421) return kGeenGeval;
    if (id == 4422 || Tussen(id, 450, 528)) {
        if (t.belastingCombinaties <= 0) return kGeenCombinatie;
        return "Er zijn minder belastingcombinaties dan dit nummer.";
    }
    if (Tussen(id, 4423, 4432)) return "Er is geen belastingcombinatie van dit type.";
    if (id == 4447)
        return "Het project heeft geen toets: kies in Invoeren > Algemeen een berekeningssoort met beton, staal, "
               "verbindingen of hout.";
    if (id == 6400) return "Alleen bij de steunpuntoptimalisatie, de voorgeschreven wapening of het unity-venster van staal.";
    if (In(id, {14001, 14002, 14005, 14054})) return "Niet beschikbaar in de koppeling met de tekstverwerker.";
    if (id == 14004) return "Het project is niet gewijzigd sinds het laatst is opgeslagen.";
    if (id == 14010 || id == 21009)
        return "Het project heeft geen betontoets: kies in Invoeren > Algemeen een berekeningssoort met beton.";
    if (id == 14012) return "Het project heeft geen staaltoets.";
    if (id == 14019) return "Wijs eerst in een grafisch venster een element aan dat gewist kan worden.";
    if (In(id, {14055, 14056, 14057})) return "Er loopt al een afdruktaak.";
    if (id == 15000 || Tussen(id, 15001, 15026)) return "Er is niets om ongedaan te maken.";
    if (id == 15050 || Tussen(id, 15051, 15076)) return "Er is niets om opnieuw uit te voeren.";
    if (id == 20300) return "Er zijn geen meldingen.";
    if (In(id, {20403, 20800, 20804, 20809, 21000, 21001, 21002, 21143})) return Reden21143(t);
    if (In(id, {20421, 20422, 20423})) return "Er zijn nog geen stramienlijnen: voer ze in met Invoeren > Stramienlijnen.";
    if (id == 20640 && Regel21141(t)) return "Het model heeft geen geïntegreerde liggers.";
    if (id == 20646 && Regel21141(t)) return "Het model heeft geen Sigmabeam-liggers.";
    if (Tussen(id, 20616, 20622) || In(id, {20624, 20625, 20626, 20638, 20643, 20645, 20647, 20640, 20646, 21141}))
        return Reden21141();
    if (Tussen(id, 20727, 20731) || In(id, {20734, 20767, 21140}))
        return "De belastingcombinatiegenerator werkt alleen met een Eurocode als norm (Invoeren > Algemeen).";
    if (In(id, {20820, 20821, 20822, 21171})) return kFamilie;
    if (id == 20823) return Regel20820(t) ? Reden21143(t) : kFamilie;
    if (In(id, {20928, 20929, 21145}) || Tussen(id, 20940, 20943)) return "Het project heeft geen houttoets.";
    if (id == 21011) return "De belastingcombinatiegenerator staat al uit.";
    if (id == 21012) return "De gewichtsberekening staat in de algemene gegevens uit.";
    if (id == 21120 || In(id, {21121, 21122, 21123})) return Reden21120(t);
    if (In(id, {21170, 21172, 21174})) return "Er is nog geen balk met een veld: voer eerst balken en steunpunten in.";
    if (id == 21173) return "Er zijn minstens twee balken nodig.";
    if (In(id, {20733, 20735, 20736, 20805, 20808, 20752, 20753, 20754, 21008, 21142, 21147})) return kNooit;
    // The theme menu's styles: the window follows the desktop's style, none of its own can be chosen yet.
    if (Tussen(id, 32971, 32996))
        return "Vensterstijlen zijn in deze versie niet te kiezen: het venster volgt de stijl van het bureaublad.";
    return {};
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
