// All-combination runs.
#include "KpRekAlleCombinaties.h"

#include "KpRekHerverdeling.h"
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
    // The load cases are solved once for the whole run; every combination that is the factored sum of its cases
    // takes their results summed.
    KpRekGevalSom som;
    KpRekenStaat& staat = KpRekenToestand();
    struct Terug {
        KpRekenStaat& s;
        KpRekGevalSom* was;
        ~Terug() { s.gevalSom = was; }
    } terug{staat, staat.gevalSom};
    if (!staat.gevalSom) staat.gevalSom = &som;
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

int RekAlleCombinatiesMetDialoog(void* venster, KpModel& m, bool volledigeReset) {
    KpRekenStaat& s = KpRekenToestand();
    const bool buiten = s.aanHetRekenen;
    s.aanHetRekenen = true;
    const int r = RekAlleOmhullendeTypen(venster, m, volledigeReset);
    s.aanHetRekenen = buiten;
    return r;
}

bool RekEnsureAllCombinations(void* venster, KpModel& m) {
    if (!m.g_pCombinaties || m.g_pCombinaties->count == 0) return false;
    // With redistribution asked, results of a plain run (flag 1) are not the ones wanted.
    const bool herverdeling = RekHerverdelingAan(m);
    if (!RekAlleCombinatiesActueel(m) || (herverdeling && m.g_AlgGeg.Status[1] != 3)) {
        // Moment redistribution first: its run leaves every combination analysed with the redistributed type 1.
        if (herverdeling && !RekPrepareConcreteRun(venster, m)) return false;
        if (!RekAlleCombinatiesMetDialoog(venster, m, m.g_AlgGeg.Status[1] == 0)) return false;
    }
    return KpHuidigRekenModel() != nullptr;
}

}  // namespace kprekdrv
