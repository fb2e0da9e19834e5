// The steel suite's three checks of the Sigmabeam details: a weld, a point of the section and the choice of
// the governing point and weld of a detail. Each calls the steel library once with fixed values and compares the
// record it fills field by field (floats within 0.001); only the test header goes to the log.
#include <array>
#include <cstdint>

#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "kpstl_element.h"
#include "kpstl_norm.h"
#include "kpstl_plaatligger.h"
#include "kpstl_werkrecord.h"
#include "kputl_num.h"

namespace {

constexpr int kStaalBibliotheek = 21;  // the steel library's block of the unit-test context
constexpr float kTol = 0.001f;

// The frame of the three checks: the call counted on slot 0 of the steel library, the header with the steel
// norm; End() counts the verdict on that slot.
struct Toets {
    STR_VRLIB_UNITTEST_CONTEXT* ctx;
    STR_VRLIB_UNITTEST_COUNTER* paar;
    bool ok = true;
    Toets(STR_VRLIB_UNITTEST_CONTEXT* c, const char* naam) : ctx(c), paar(&c->lib[kStaalBibliotheek].pair[0])
    {
        ++paar->calls;
        VrLib_UnitTest_BeginTest(ctx, naam, static_cast<int16_t>(static_cast<uint16_t>(KPLIB_GetNormStaal())));
    }
    void Gelijk(float verwacht, float waarde) { ok = ok && KPUTL_fTestEqualRel(verwacht, waarde, kTol); }
    void Gelijk(int32_t verwacht, int32_t waarde) { ok = ok && verwacht == waarde; }
    BOOL Einde()
    {
        VrLib_UnitTest_EndTest(ctx, ok ? TRUE : FALSE, paar);
        return ok ? TRUE : FALSE;
    }
};

// A weld by EN 1993-1-8 4.5.3.2(6): f_u 510, gamma_M2 1.25, beta_w 0.9, weld 0 (out of fire), sigma_perp 135,
// tau_perp 46, tau_par 17: sigma_vgl = sqrt(135^2 + 3 (46^2 + 17^2)) = 159.5, limits 510 / (0.9 x 1.25) = 453.3 and
// 0.9 x 510 / 1.25 = 367.2, unity checks 0.352 and 0.368.
BOOL Las(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    Toets t(ctx, "KPSTL_Toets_JM_Sigmabeam_Las");
    KpstlDetailLas r{};
    KPSTL_Toets_JM_Sigmabeam_Las(510.0f, 1.25f, 0.9f, 0, 0.639f, 1.1f, 0, 135.0f, 46.0f, 17.0f, &r);
    t.Gelijk(int32_t{0}, r.las);
    t.Gelijk(135.0f, r.sigmaLoodrecht);
    t.Gelijk(46.0f, r.tauLoodrecht);
    t.Gelijk(17.0f, r.tauEvenwijdig);
    t.Gelijk(159.5f, r.sigmaVgl);
    t.Gelijk(453.3f, r.eis1);
    t.Gelijk(367.2f, r.eis2);
    t.Gelijk(0.352f, r.unity1);
    t.Gelijk(0.368f, r.unity2);
    t.Gelijk(int32_t{44319}, r.artikel);
    t.Gelijk(int32_t{44499}, r.formule1);
    t.Gelijk(int32_t{44500}, r.formule2);
    return t.Einde();
}

// Point 7 of a section of f_y 235 with gamma_M 1.1 out of fire: sigma 210, -110, 15 and tau 35, 25 give
// sigma_vgl = sqrt(210^2 + 110^2 + 15^2 + 210 x 110 + 110 x 15 - 15 x 210 + 3 (35^2 + 25^2)) = 289.09 and the unity
// check 289.09 / (235 / 1.1) = 1.353.
BOOL Punt(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    Toets t(ctx, "KPSTL_Toets_JM_Sigmabeam_Punt");
    KpstlDetailPunt r{};
    KPSTL_Toets_JM_Sigmabeam_Punt(7, 235.0f, 1.0f, 0, 1.1f, 0.0f, 0.0f, 210.0f, -110.0f, 15.0f, 35.0f, 25.0f, 0, &r);
    t.Gelijk(int32_t{7}, r.punt);
    t.Gelijk(210.0f, r.sigmaX);
    t.Gelijk(-110.0f, r.sigmaY);
    t.Gelijk(15.0f, r.sigmaZ);
    t.Gelijk(35.0f, r.tauXZ);
    t.Gelijk(25.0f, r.tauXY);
    t.Gelijk(289.09f, r.sigmaVgl);
    t.Gelijk(1.353f, r.unity);
    t.Gelijk(int32_t{46611}, r.artikel);
    t.Gelijk(int32_t{46613}, r.formule);
    return t.Einde();
}

// Two points (7 with 0.689, 1 with 0.234) and two welds (1 with 0.645 / 0.546, 0 with 1.645 / 1.546): point 7
// and weld 0 govern; freeing the detail clears its pointer.
BOOL MaatgevendPuntEnLas(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    Toets t(ctx, "KPSTL_Toets_JM_Sigmabeam_BepMtgPuntEnLas");
    KpstlUc uc;
    const auto punt = [&](int32_t nr, float unity) {
        KpstlDetailPunt p{};
        p.punt = nr;
        p.unity = unity;
        KPSTL_Next_Toetsing_Detail_Punt(1, &uc, &p);
    };
    const auto las = [&](int32_t nr, float u1, float u2) {
        KpstlDetailLas l{};
        l.las = nr;
        l.unity1 = u1;
        l.unity2 = u2;
        KPSTL_Next_Toetsing_Detail_Las(1, &uc, &l);
    };
    punt(7, 0.689f);
    punt(1, 0.234f);
    las(1, 0.645f, 0.546f);
    las(0, 1.645f, 1.546f);
    if (uc.detail) {
        KPSTL_Toets_JM_Sigmabeam_BepMtgPuntEnLas(&*uc.detail);
        t.Gelijk(int32_t{7}, uc.detail->maatgevendDetailPunt);
        t.Gelijk(int32_t{0}, uc.detail->maatgevendeLas);
    } else {
        t.ok = false;
    }
    KPSTL_Free_Uc_Detail(&uc);
    t.ok = t.ok && !uc.detail;
    return t.Einde();
}

}  // namespace

namespace kpunittest {
void RegisterSigmabeamDetailTests()
{
    RegisterProcedure("TESTMAIN_KPSTL_Sigmabeam_Las", Las);
    RegisterProcedure("TESTMAIN_KPSTL_Sigmabeam_Punt", Punt);
    RegisterProcedure("TESTMAIN_KPSTL_Sigmabeam_BepMtgPuntEnLas", MaatgevendPuntEnLas);
}
}  // namespace kpunittest
