// Fuzz target of the cells typed into the load tables (the combination window's load-case table, combinations
// table and matrix columns, and the span-load table): the first byte chooses table, row and column, the rest
// is the typed text. Whatever is typed, a combination names only load cases that exist, keeps at most ten
// terms with finite factors, and every span load keeps finite values on its beam.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "KpBalkHulp.h"
#include "KpBelGevallen.h"
#include "KpCombinatieTabel.h"
#include "KpVeldLastTabel.h"
#include "KpVeldLasten.h"
#include "kplib_msgbox.h"

namespace {

void Model() {
    g_Model.VrijAlles();
    g_Model.g_AlgGeg.Standard = 2;
    BelVolgLastNorm();
    VrDynArray* t = BelGevTabelDescriptor();
    BelGevRecordInit(*t->At<LoadCase>(0), 4, 1);
    BelGevRecordInit(*t->At<LoadCase>(1), 0, 2);
    t->count = 2;
    VrDynArray* c = BelComTabelDescriptor();
    LoadCombination& comb = *c->At<LoadCombination>(0);
    comb = BelComLeeg();
    comb.Type = 1;
    comb.Sets[0] = {1, 1, 1.35};
    comb.Sets[1] = {2, 2, 1.5};
    comb.NumberOfSets = 2;
    c->count = 1;
    const int b = KpModel_VoegBalkToe(g_Model);
    Balk& balk = *GetBalk(g_Model, b);
    *balk.velden->At<float>(balk.velden->count++) = 6.0f;
    balk.rec.Length = 6.0f;
    VeldLast_Maak(b, 0, 1, "", 1, "", -2.0f, -2.0f, 0.0f, 6.0f, 0.0f, 0);
    SetActiefBelastingGeval(1);
}

void Controleer() {
    for (int c = 0; c < BelComAantal(); ++c) {
        const LoadCombination& comb = *BelComRecord(c);
        if (comb.NumberOfSets < 0 || comb.NumberOfSets > kMaxCombinatieTermen) std::abort();
        for (int s = 0; s < kCombinatieSlots; ++s) {
            const CombinatieTerm& t = comb.Sets[s];
            if (t.LoadCaseID < 0 || t.LoadCaseID > BelGevAantal() || !std::isfinite(t.Factor)) std::abort();
            if (t.LoadCaseID > 0 && std::fabs(t.Factor) > 10.0 + 1e-9) std::abort();
        }
    }
    for (int g = 0; g < BelGevAantal(); ++g) {
        const VrDynArray* l = KpVeldlastLijst(*GetBalk(g_Model, 0), g);
        for (int i = 0; l && i < l->count; ++i) {
            const VeldLast& v = *l->At<VeldLast>(i);
            const float w[] = {v.LoadStart, v.LoadEnd, v.Distance, v.Length, v.EccentricityY, v.PositionStart, v.PositionEnd};
            for (float x : w)
                if (!std::isfinite(x)) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const bool klaar = [] {
        KPLIB_SetQuestionsAllowed(0);
        return true;
    }();
    (void)klaar;
    Model();
    const int keuze = data[0];
    const std::string tekst(reinterpret_cast<const char*>(data + 1), size - 1);
    const int rij = (keuze >> 5) & 1;
    switch (keuze & 3) {
    case 0: CombZetCel(nullptr, rij, (keuze >> 2) % kCombKolommen, tekst); break;
    case 1: CombBelGevZetCel(nullptr, rij + 1, (keuze >> 2) % kBgKolommen, tekst); break;
    case 2: VlastTabel_ZetCel(nullptr, (keuze >> 6) & 1, rij, (keuze >> 2) % kVlastKolommen, tekst, 11); break;
    default: {
        KpCombMatrix m = CombMatrixBouw(1);
        std::vector<std::string> cellen(2, tekst);
        cellen[static_cast<std::size_t>(rij)].clear();
        CombMatrixZetKolom(nullptr, m, (keuze >> 2) & 1, cellen);
        break;
    }
    }
    Controleer();
    return 0;
}
