// Small operations on the model records.
#include "KpModelHulp.h"

#include <cstring>
#include <vector>

#include "KpBetonAlgGeg.h"
#include "KpInvoerBalken.h"
#include "KpProjectData.h"
#include "VrInvoerReeks.h"
#include "kpbel_en0.h"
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
