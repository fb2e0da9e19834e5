// Selection arrays and the check for missing combination types.
#include "KpSelectie.h"

#include <algorithm>
#include <new>

#include "KpBelasting.h"
#include "VrSmallQueries.h"
#include "kpbel_en0.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_texts.h"
#include "kpzeblib_nummerlijst.h"

bool MaakSelectieArray(int soort, const char* lijstTekst, int aantal, int index, int index2, std::vector<int32_t>& uit) {
    try {
        uit.assign(static_cast<std::size_t>(std::max(aantal, 0)), 0);
    } catch (const std::bad_alloc&) {
        uit.clear();
        KpBelMelding(nullptr, "REK_MEMORY", MB_OK | MB_ICONWARNING);
        return false;
    }
    switch (soort) {
        case 1: {
            int32_t fout = 0;
            if (aantal > 0) LeesNummerLijst(lijstTekst, uit.data(), aantal, &fout, 0, 0);
            break;
        }
        case 2:
            if (index >= 0 && index < aantal) uit[static_cast<std::size_t>(index)] = 1;
            break;
        case 3:
            if (index2 >= 0 && index2 < aantal) uit[static_cast<std::size_t>(index2)] = 1;
            break;
        case 4: std::fill(uit.begin(), uit.end(), 1); break;
        default: break;
    }
    return true;
}

void MaakSelectieArrayKopie(int soort, const char* lijstTekst, int aantal, int index, int32_t* doel, int n) {
    std::vector<int32_t> a;
    if (!doel || !MaakSelectieArray(soort, lijstTekst, aantal, index, 0, a)) return;
    std::copy_n(a.begin(), std::min<std::size_t>(static_cast<std::size_t>(std::max(n, 0)), a.size()), doel);
}

std::string OntbrekendeCombTypes(const KpUitvoerBehoefte& b) {
    std::string lijst;
    const int norm = BelNormCode();
    if (norm < 2) return lijst;
    int aantal[12] = {};
    for (int c = 0; c < BelComAantal(); ++c) {
        const int t = BelComRecord(c)->Type;
        if (t >= 0 && t <= 10) ++aantal[t];
    }
    std::vector<int> gemeld;
    auto voegToe = [&](int type) {
        if (type < 0 || type > 10 || aantal[type] > 0) return;
        if (std::find(gemeld.begin(), gemeld.end(), type) != gemeld.end()) return;
        gemeld.push_back(type);
        lijst += GetResTekst(nullptr, "BELCOM_NIET_AANWEZIG_MBT_UITVOER", 6 + type) + "\r\n";
    };
    const int t = g_Model.g_AlgGeg.CalculationType;
    const bool beton = (t & 0xE1) != 0;
    if (beton || (t & 16)) {
        for (int type : {2, 8, 7, 3}) {
            if (type == 7 && norm != 2) continue;
            if (b.combTypeNodig && b.combTypeNodig(type)) voegToe(type);
        }
    }
    if (beton && b.betonUitvoer && b.scheurvorming) {
        BelVolgLastNorm();
        voegToe(KPBEL_ScheurvormingsCombinatie());
    }
    if ((t & 2) && b.doorbuigingUitvoer) {
        // The deflection output itself asks for these types.
        for (int type : {7, 2}) {
            if (type == 7 && norm != 2) continue;
            voegToe(type);
        }
    }
    return lijst;
}

std::string ControleerOntbrekendeCombTypes(void* ouder, const KpUitvoerBehoefte& b) {
    const std::string lijst = OntbrekendeCombTypes(b);
    if (lijst.empty()) return lijst;
    std::string tekst;
    for (int r = 1; r <= 3; ++r) tekst += GetResTekst(nullptr, "BELCOM_NIET_AANWEZIG_MBT_UITVOER", r) + "\r\n";
    tekst += lijst;
    const std::string caption = GetResTekst(nullptr, "BELCOM_NIET_AANWEZIG_MBT_UITVOER", 0);
    VrMessageBoxRegular(ouder, tekst.c_str(), caption.c_str(), MB_OK | MB_ICONINFORMATION);
    if (KPLIB_GetVexoTestAuto()) KPLIB_VrTest_AddTekstMelding(lijst.c_str());
    return lijst;
}
