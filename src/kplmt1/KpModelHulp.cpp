// Small operations on the model records.
#include "KpModelHulp.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "KpBetonAlgGeg.h"
#include "KpInvoerBalken.h"
#include "KpProjectData.h"
#include "KpToegang.h"
#include "VrInvoerReeks.h"
#include "kpbel_en0.h"
#include "kpprf.h"
#include "kplib_texts.h"

int GetVerhittingszijde(const KpModel& m) { return KpImgI32(m.proj.betonAlgGeg.data(), kBetFireExposureSide); }

int GetBrandduur(const KpModel& m) { return KpImgI32(m.proj.betonAlgGeg.data(), kBetFireResistanceInMinutes); }

bool IsBrandToetsNodig(const KpModel& m) {
    if (!IsBrandwerendheidAan(m) || GetBrandduur(m) <= 0 || !m.g_pCombinaties) return false;
    for (int c = 0; c < m.g_pCombinaties->count; ++c)
        if (m.g_pCombinaties->At<LoadCombination>(c)->Type == 6) return true;
    return false;
}

int TelBalkEindenOpKnoop(KpModel& m, int knoop) {
    if (knoop <= 0) return -1;
    int n = 0;
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        const BalkRecord& r = GetBalk(m, b)->rec;
        if (GetKnoopNrUitReferentie(KpTekst(r.PositionStart)) == knoop) ++n;
        if (GetKnoopNrUitReferentie(KpTekst(r.PositionEnd)) == knoop) ++n;
    }
    return n;
}

bool HeeftOnmiddellijkeCombinatie(const KpModel& m) {
    if (!m.g_pCombinaties) return false;
    for (int c = 0; c < m.g_pCombinaties->count; ++c)
        if (KPBEL_IsCombTypeOnmiddellijk(m.g_AlgGeg.Standard, m.g_pCombinaties->At<LoadCombination>(c)->Type))
            return true;
    return false;
}

std::string VertaalMetTabel(const std::string& tekst, std::size_t grootte, const char* tabel) {
    if (grootte == 0) return {};
    std::vector<char> buffer(grootte, '\0');
    std::strncpy(buffer.data(), tekst.c_str(), grootte - 1);
    for (int r = 0; r < 100; ++r) {
        const std::string regel = GetResTekst(nullptr, tabel, r);
        if (regel.empty()) break;
        VrVertaalWoord(buffer.data(), grootte, regel.c_str());
    }
    return buffer.data();
}

std::string VertaalBelComTekst(const std::string& t) { return VertaalMetTabel(t, 36, "IDTXT_ZEBLIB_VERTAALTEKSTEN_BELCOM"); }
std::string VertaalBelGevTekst(const std::string& t) { return VertaalMetTabel(t, 36, "IDTXT_ZEBLIB_VERTAALTEKSTEN_BELGEV"); }
std::string VertaalProjectTekst(const std::string& t) {
    return VertaalMetTabel(t, 100, "IDTXT_ZEBLIB_VERTAALTEKSTEN_PROJECT");
}

void VertaalStandaardNamen(KpModel& m) {
    KpZetTekst(m.g_AlgGeg.Dimensions, VertaalProjectTekst(KpTekst(m.g_AlgGeg.Dimensions)));
    for (int i = 0; m.g_pBelGevallen && i < m.g_pBelGevallen->count; ++i) {
        LoadCase& r = *m.g_pBelGevallen->At<LoadCase>(i);
        KpZetTekst(r.Description, VertaalBelGevTekst(KpTekst(r.Description)));
    }
    for (int c = 0; m.g_pCombinaties && c < m.g_pCombinaties->count; ++c) {
        LoadCombination& r = *m.g_pCombinaties->At<LoadCombination>(c);
        KpZetTekst(r.Description, VertaalBelComTekst(KpTekst(r.Description)));
    }
}

namespace {
constexpr int kDoorsnedeHoogte = 26;   // Height, float64
constexpr int kDoorsnedeBreedte = 34;  // Width, float64

// The name marks a profile turned about its z axis.
bool IsGedraaid(const KpDoorsnede& d) {
    char naam[49]{};
    std::memcpy(naam, d.img.data() + kDoorsnedeOmschrijving, 48);
    const int richting = KPPRF_BepaalProfielRichtingUitProfielnaam(naam);
    return richting != 0 && richting != 2;
}
}  // namespace

double DoorsnedeMaat(const KpDoorsnede& d) {
    return KpImgF64(d.img.data(), IsGedraaid(d) ? kDoorsnedeBreedte : kDoorsnedeHoogte);
}

double DoorsnedeMaatVanIndex(const KpModel& m, int i) {
    if (i < 0 || i >= static_cast<int>(m.proj.doorsneden.size())) return 0.0;
    return DoorsnedeMaat(m.proj.doorsneden[static_cast<std::size_t>(i)]);
}

double SectorBreedte(const KpModel& m, const Balk& b, int sector) {
    if (!b.sectoren || sector < 0 || sector >= b.sectoren->count) return 0.0;
    const Sector& s = *b.sectoren->At<Sector>(sector);
    if (s.Width >= 1e-5f) return s.Width;
    const int i = std::max(1, static_cast<int>(s.SectionStartID)) - 1;
    if (i >= static_cast<int>(m.proj.doorsneden.size())) return 0.0;
    // The other dimension than the governing one.
    const KpDoorsnede& d = m.proj.doorsneden[static_cast<std::size_t>(i)];
    return KpImgF64(d.img.data(), IsGedraaid(d) ? kDoorsnedeHoogte : kDoorsnedeBreedte);
}

void ZetBelGenKsi(KpModel& m) {
    m.g_BelGenAlgGeg.ReferencePeriod = 50;
    const int norm = m.g_AlgGeg.Standard;
    uint8_t* blok = m.proj.belGenOud.data();
    if (norm == 1) KpImgZetF64(blok, kBelGenOudKsi, 1.0);
    else if (norm == 0) KpImgZetF64(blok, kBelGenOudKsi, NA0_Ksi_direct(2));
    else if (norm == 2 || norm == 4) KpImgZetF64(blok, kBelGenOudKsi, NA0_Ksi_direct(norm));
}

namespace {
KpProfielKenmerkenBron g_profielKenmerken = nullptr;
}  // namespace

void KpZetProfielKenmerkenBron(KpProfielKenmerkenBron fn) { g_profielKenmerken = fn; }

std::string StatusKolommen(int flags) {
    const KpProfielKenmerken p = g_profielKenmerken ? g_profielKenmerken(g_Model) : KpProfielKenmerken{};
    const bool voorgespannen = AlgGeg_IsVoorgespannen();
    std::string uit;
    auto kolom = [&uit](bool aan, const char* tekst = "    1") { uit += aan ? tekst : "     "; };
    kolom(false);
    for (int bit : {0x01, 0x02, 0x04, 0x08, 0x10}) kolom((flags & bit) != 0);
    kolom((flags & 0x20) != 0, "????1");
    kolom((flags & 0x40) != 0);
    kolom((flags & 0x80) != 0);
    kolom(false);
    kolom(p.kenmerk9);
    kolom(p.geintegreerd);
    kolom(p.raat);
    for (int k = 0; k < 4; ++k) kolom(false);
    kolom(voorgespannen);
    return uit;
}
