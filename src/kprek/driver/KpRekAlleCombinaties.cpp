// All-combination runs.
#include "KpRekAlleCombinaties.h"

#include "KpRekWerkbestand.h"
#include "KpRekenen.h"
#include "kpbel_en0.h"

namespace kprekdrv {

namespace {

bool TypeAanwezig(const KpModel& m, int type) {
    const int n = m.g_pCombinaties ? m.g_pCombinaties->count : 0;
    for (int c = 0; c < n; ++c)
        if (m.g_pCombinaties->At<LoadCombination>(c)->Type == type) return true;
    return false;
}

}  // namespace

int RekAlleOmhullendeTypen(void* venster, KpModel& m, bool volledigeReset) {
    if (m.g_AlgGeg.Status[1] != 0 && KpHuidigRekenModel() && KpHuidigRekenModel()->status == -3) return 1;
    if (volledigeReset) {
        KpRekWerkbestandVanProces().Reset();
        if (kprek::RekenModel* r = KpHuidigRekenModel()) kprek::RekResetModel(r, 1);
    }
    for (int t = 1; t <= 10; ++t) {
        if (!KPBEL_IsCombinatieMetMogelijkeOmhullende(t) || !TypeAanwezig(m, t)) continue;
        if (!RekenenFnBasic(venster, m, -50 - t)) return 0;
    }
    return RekenenFnBasic(venster, m, -99) ? 1 : 0;
}

bool RekAlleCombinatiesActueel(const KpModel& m) {
    return m.g_AlgGeg.Status[1] != 0 && KpHuidigRekenModel() && KpHuidigRekenModel()->status == -3 &&
           KpRekenToestand().variant == KpRekenToestand().gewensteVariant;
}

bool RekEnsureAllCombinations(void* venster, KpModel& m) {
    if (!m.g_pCombinaties || m.g_pCombinaties->count == 0) return false;
    if (!RekAlleCombinatiesActueel(m)) {
        KpRekenToestand().aanHetRekenen = true;
        const int r = RekAlleOmhullendeTypen(venster, m, m.g_AlgGeg.Status[1] == 0);
        KpRekenToestand().aanHetRekenen = false;
        if (!r) return false;
    }
    return KpHuidigRekenModel() != nullptr;
}

}  // namespace kprekdrv
