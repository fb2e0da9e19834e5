// Concrete-filled tubes: the hand case of a CHS 219.1 x 8 in S355 filled with C30/37, bar layouts and their
// spacing status, refused input, the equivalent section in both profile records and the member check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StaalBeton.h"
#include "kpstb_norm.h"
#include "kpstb_toets.h"
#include "kpstl_element.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Composite data of the hand case: S355 tube, C30/37, B500 bars, 30 mm cover, no bars.
KpstlStaalBetonGeg HandData() {
    KpstlStaalBetonGeg g;
    g.kwaliteitStaal = 355.0;
    g.kwaliteitBeton = 30.0;
    g.kwaliteitWapening = 500.0;
    g.dekking = 30.0;
    return g;
}

KpstlPg Buis(double D, double t) {
    KpstlPg pg;
    pg.naam = "CC-B219.1/8";
    pg.type = 41;
    pg.h = pg.b = static_cast<float>(D);
    pg.tw = pg.tf = static_cast<float>(t);
    pg.extra.emplace();
    pg.extra->staalBeton = HandData();
    return pg;
}

// The hand case, computed independently (A_a = pi (D^2 - d^2) / 4, I = pi (D^4 - d^4) / 64, E_cm 33000 of
// Table 3.1, Ke 0.6, f_cd = 30 / 1.5, hn of the interaction polygon, W_pc = 4 r_i^3 / 3):
//   A_a 5305.5 mm2, A_c 32397.4 mm2, I_a 2.9596e7 mm4, I_c 8.3524e7 mm4, (EI)eff 7.8690e12 Nmm2,
//   equivalent I 3.7471e7 mm4, (EA)eff / E_a 8360.1 mm2, hn 21.007 mm, W_pc 1.39630e6 mm3, W_pa 3.56676e5 mm3.
TEST(StaalBeton, HandCaseCircularTubeSectionValues) {
    KpstlPg pg = Buis(219.1, 8.0);
    StaalBetonResultaat r;
    int status = -1;
    ASSERT_EQ(StaalBeton_BepaalDoorsnede(&pg, 1, 1500e3, 0.0, nullptr, &r, &status), 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(r.aantalStaven, 0);
    EXPECT_NEAR(r.Aa, 5305.5, 0.1);
    EXPECT_NEAR(r.Ac, 32397.4, 0.1);
    EXPECT_NEAR(r.Iay, 2.9596e7, 1e3);
    EXPECT_DOUBLE_EQ(r.Iay, r.Iaz);
    EXPECT_NEAR(r.Icy, 8.3524e7, 1e3);
    EXPECT_DOUBLE_EQ(r.Ecm, 33000.0);
    EXPECT_DOUBLE_EQ(r.Eceff, 33000.0);  // N_G,Ed 0
    EXPECT_NEAR(r.EIeffy, 7.8690e12, 1e8);
    EXPECT_NEAR(r.EAeff / r.Ea, 8360.1, 0.1);
    EXPECT_NEAR(r.hny, 21.007, 1e-3);
    EXPECT_DOUBLE_EQ(r.hny, r.hnz);
    EXPECT_NEAR(r.zoneY, r.hny / 2 + 219.1 / 4, 1e-5);  // the profile holds D in single precision
    const double ri = static_cast<double>(219.1f) / 2 - 8;
    EXPECT_NEAR(r.Wpcy, 4.0 * ri * ri * ri / 3.0, 1e-6);
    EXPECT_NEAR(r.Wpay, 3.56676e5, 1.0);
    EXPECT_DOUBLE_EQ(r.gammaC, 1.5);
    EXPECT_DOUBLE_EQ(r.gammaA, 1.0);
    // the equivalent steel section in the profile record
    EXPECT_NEAR(pg.A, 8360.1, 0.1);
    EXPECT_NEAR(pg.Iy, 3.74714e7, 40.0);
    EXPECT_EQ(pg.Iy, static_cast<double>(static_cast<float>(pg.Iy))); // single precision
    EXPECT_NEAR(pg.iy, std::sqrt(pg.Iy / pg.A), 1e-3);
    EXPECT_NEAR(pg.Wely, pg.Iy / (219.1 / 2), 1.0);
    // the profile dialog passes N_Ed 0: E_c,eff = E_cm / (1 + phi_t) with the creep of the core
    ASSERT_EQ(StaalBeton_BepaalRond(219.1, 8, 355, 30, 500, 30, 16, 0, 0, 0, 0, 1, 0, 0, 0, &r, &status), 1);
    EXPECT_GT(r.Ecm / r.Eceff - 1.0, 1.0);  // a creep coefficient well above 1 for a sealed core at 28 days
    ASSERT_EQ(StaalBeton_BepaalRond(219.1, 8, 355, 30, 500, 30, 16, 0, 0, 0, 0, 1, 0, 0, 2.5, &r, &status), 1);
    EXPECT_NEAR(r.Eceff, 33000.0 / 3.5, 1e-9);
}

// The pinned column of 4.0 m under 1500 kN: N_pl,Rd 2531.4 kN, lambda 0.767, chi 0.814 (curve a),
// N_b,Rd 2060.6 kN, unity 0.728; through the steel library's element check once the check is installed.
TEST(StaalBeton, HandCaseColumnThroughTheSteelLibrary) {
    KpstlWerkRecord w;
    w.pg.push_back(Buis(219.1, 8.0));
    w.mg.resize(1);
    w.ig.lengte = 4000.0f;
    w.kr.systeemLengte = {4000.0f, 4000.0f};
    KpstlSg s;
    s.profiel = 1, s.materiaal = 1, s.lengte = 4000.0f;
    w.ig.staven.push_back(s);
    for (float x : {0.0f, 2000.0f, 4000.0f}) {
        KpstlDg d;
        d.positie = x;
        d.staaf = 1;
        w.ig.punten.push_back(d);
        KpstlKrD k;
        k.N = -1500e3f;
        w.kr.krachten.push_back(k);
    }
    KPSTL_SetStaalBetonToets(nullptr);
    KpstlWerkRecord zonder = w;
    KPSTL_Toets_Sterkte_Stab(&zonder);
    ASSERT_EQ(zonder.uc.size(), 1u);
    EXPECT_EQ(zonder.uc[0].code, 127);  // no composite check installed

    KPSTB_InstalleerStaalBetonToets();
    KPSTL_Toets_Sterkte_Stab(&w);
    KPSTL_SetStaalBetonToets(nullptr);
    ASSERT_EQ(w.res.berekeningOk, 1);
    EXPECT_NEAR(w.res.lambdaRel[0], 0.7670, 5e-4);
    EXPECT_NEAR(w.res.chi[0], 0.8140, 5e-4);
    EXPECT_EQ(w.res.kromme[0], KROMME_A);
    EXPECT_NEAR(w.res.NbRd[0], 2060.6e3, 500.0);
    // what the report's buckling table shows: Phi = 0.5 (1 + 0.21 (0.767 - 0.2) + 0.767^2) = 0.8537, alpha 0.21,
    // N_Ed 1500 kN, r 1 (no end moments) and the forces present
    EXPECT_NEAR(w.res.phi[0], 0.8537, 5e-4);
    EXPECT_NEAR(w.res.alpha[1], 0.21, 1e-6);
    EXPECT_NEAR(w.res.NsdStaalBeton[0], 1500e3, 1.0);
    EXPECT_NEAR(w.res.rStaalBeton[0], 1.0, 1e-6);
    EXPECT_EQ(w.res.vlaggen.knikRelevant, 1);
    EXPECT_EQ(w.res.vlaggen.buigingY, 0);
    const KpstlUc* doorsnede = nullptr;
    const KpstlUc* knik = nullptr;
    for (const KpstlUc& e : w.uc) {
        if (e.artikel == ART_EN4_P11_6_7_3_2) doorsnede = &e;
        if (e.artikel == ART_EN4_P11_6_7_3_5 && !knik) knik = &e;
        EXPECT_EQ(e.norm, NORM_TXT_EN4_P11);
    }
    ASSERT_TRUE(doorsnede && knik);
    EXPECT_NEAR(doorsnede->weerstand, 2531.4e3, 500.0);
    EXPECT_EQ(doorsnede->formule, FRM_EN4_6_30);  // lambda 0.77 > 0.5: no confinement
    EXPECT_NEAR(knik->unity, 0.7279, 5e-4);
    float u = 0;
    int32_t index = 0;
    KPSTL_Bep_Maatg_Unity(w.uc, &u, &index);
    EXPECT_NEAR(u, 0.7279, 5e-4);
    // the element's profile array keeps the tube's own section values
    EXPECT_EQ(w.pg[0].A, 0.0f);
}

// A stocky circular column gets the confinement of 6.7.3.2(6); a moment adds the bending check with the
// second-order factor, and a square tube is checked about both axes alike.
TEST(StaalBeton, ConfinementAndBending) {
    KpstlWerkRecord w;
    w.pg.push_back(Buis(219.1, 8.0));
    w.ig.lengte = 1000.0f;
    w.kr.systeemLengte = {1000.0f, 1000.0f};
    for (float x : {0.0f, 1000.0f}) {
        KpstlDg d;
        d.positie = x;
        w.ig.punten.push_back(d);
        KpstlKrD k;
        k.N = -1000e3f;
        w.kr.krachten.push_back(k);
    }
    KPSTB_Toets_StaalBeton(&w);
    ASSERT_FALSE(w.uc.empty());
    EXPECT_EQ(w.uc[0].formule, FRM_EN4_6_33);
    EXPECT_GT(w.uc[0].weerstand, 2531.4e3);  // raised by the confinement
    w.uc.clear();
    w.kr.krachten[0].My = 40e6f;  // an end moment, e = 40 mm > d / 10: no confinement
    KPSTB_Toets_StaalBeton(&w);
    int buiging = 0;
    for (const KpstlUc& e : w.uc) {
        if (e.artikel == ART_EN4_P11_6_7_3_2) {
            EXPECT_EQ(e.formule, FRM_EN4_6_30);
        }
        if (e.artikel == ART_EN4_P11_6_7_3_6) {
            ++buiging;
            EXPECT_GT(e.effect, 40e6f);  // the imperfection N_Ed L / 300 adds to it
            EXPECT_GT(e.unity, 0.0f);
        }
    }
    EXPECT_EQ(buiging, 1);  // about y only: z has no first-order moment
    EXPECT_NEAR(w.res.rStaalBeton[0], 0.0, 1e-6);  // 40 kNm at one end, none at the other
}

// A square tube with four corner bars: the clear spacing min(h, b) - 2 (t + c + phi / 2) - phi, status 700
// below the concrete library's minimum max(phi, d_g + 5, 20) = 21 mm, and a failed layout below one diameter.
TEST(StaalBeton, SquareTubeCornerBarsSpacing) {
    StaalBetonStaaf tab[16];
    int n = 0, status = 0;
    // 100 x 100 x 5, cover 20, corner bars of 16: s = 100 - 2 x 33 - 16 = 18 mm < 21 mm
    ASSERT_EQ(StaalBeton_WapeningRechthoekig(100, 100, 5, 5, 16, 20, 0, 0, 4, 16, 0, 0, tab, 16, &n, &status), 1);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(status, kStaalBetonStatusTeKrap);
    EXPECT_NEAR(std::fabs(tab[0].x), 50 - 33, 1e-12);
    EXPECT_NEAR(std::fabs(tab[0].y), 50 - 33, 1e-12);
    StaalBetonResultaat r;
    ASSERT_EQ(StaalBeton_BepaalRechthoekig(100, 100, 5, 5, 7.5, 355, 30, 500, 20, 16, 0, 0, 4, 16, 0, 0, 1, -500e3,
                                           0, 2.0, &r, &status),
              1);
    EXPECT_EQ(r.status, kStaalBetonStatusTeKrap);
    EXPECT_NEAR(r.As, 4 * kPi * 16 * 16 / 4, 1e-9);
    EXPECT_NEAR(r.Wpcy, r.Wpcz, 1e-6);  // square: the same about both axes
    EXPECT_NEAR(r.Iay, r.Iaz, 1e-6);
    // corner bars of 20: s = 100 - 2 x 35 - 20 = 10 mm, less than one diameter
    EXPECT_EQ(StaalBeton_WapeningRechthoekig(100, 100, 5, 5, 16, 20, 0, 0, 4, 20, 0, 0, tab, 16, &n, &status), 0);
    // six side bars are no layout: with corner bars the spacing is that of the corner group
    ASSERT_EQ(StaalBeton_WapeningRechthoekig(300, 300, 10, 10, 16, 30, 0, 0, 4, 20, 6, 16, tab, 16, &n, &status), 1);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(status, 0);
}

// Percentage mode: 8 bars (corners and sides) whose multiplied areas make rho A0' / 100; rho 0 places none.
TEST(StaalBeton, PercentageMode) {
    StaalBetonResultaat r;
    int status = 0;
    ASSERT_EQ(StaalBeton_BepaalRechthoekig(300, 200, 10, 10, 15, 355, 30, 500, 30, 16, 2.0, 1, 0, 0, 0, 0, 1, -1e6, 0,
                                           2.0, &r, &status),
              1);
    const double A0 = 280.0 * 180.0 - 100.0 * (4 - kPi);
    EXPECT_EQ(r.aantalStaven, 8);
    EXPECT_NEAR(r.As, 0.02 * A0, 1e-6);
    EXPECT_NEAR(r.Ac, A0 - r.As, 1e-6);
    ASSERT_EQ(StaalBeton_BepaalRechthoekig(300, 200, 10, 10, 15, 355, 30, 500, 30, 16, 0.0, 1, 0, 0, 0, 0, 1, -1e6, 0,
                                           2.0, &r, &status),
              1);
    EXPECT_EQ(r.aantalStaven, 0);
    EXPECT_EQ(r.As, 0.0);
}

// Refused input: result 0, a zeroed result and nothing written into the profile record.
TEST(StaalBeton, RefusedInputWritesNothing) {
    struct Geval {
        const char* naam;
        double fy, fck, t;
        int n;
        double phi;
    };
    const Geval gevallen[] = {{"fy 0", 0, 30, 8, 0, 0},
                              {"fck 250", 355, 250, 8, 0, 0},
                              {"t 0", 355, 30, 0, 0, 0},
                              {"fy not finite", NAN, 30, 8, 0, 0},
                              {"bars that do not fit", 355, 30, 8, 16, 40}};
    for (const Geval& g : gevallen) {
        KpstlPg pg = Buis(219.1, g.t);
        pg.extra->staalBeton->kwaliteitStaal = g.fy;
        pg.extra->staalBeton->kwaliteitBeton = g.fck;
        pg.extra->staalBeton->aantalStaven = g.n;
        pg.extra->staalBeton->diameter = g.phi;
        pg.A = 123.0f;
        StaalBetonResultaat r;
        int status = 0;
        EXPECT_EQ(StaalBeton_BepaalDoorsnede(&pg, 1, 1e6, 0, nullptr, &r, &status), 0) << g.naam;
        EXPECT_EQ(pg.A, 123.0f) << g.naam;
        EXPECT_EQ(r.EIeffy, 0.0) << g.naam;
    }
    KpstlPg zonder = Buis(219.1, 8.0);
    zonder.extra.reset();
    StaalBetonResultaat r;
    EXPECT_EQ(StaalBeton_BepaalDoorsnede(&zonder, 1, 1e6, 0, nullptr, &r, nullptr), 0);
    KpstlPg ander = Buis(219.1, 8.0);
    ander.type = 11;
    EXPECT_EQ(StaalBeton_BepaalDoorsnede(&ander, 1, 1e6, 0, nullptr, &r, nullptr), 0);
}

std::vector<std::string> g_meldingen;
void Vang(const char*, const char*, int, const char* tekst) { g_meldingen.push_back(tekst); }

// Composite norm code 3 warns "Unknown Eurocode NA" and still computes; the set is kept between Eurocodes.
TEST(StaalBeton, NormRecordAndWarnings) {
    KpstbNormRecord& rec = *KPSTB_GetNormRecord();
    const KpstbNormRecord bewaard = rec;
    KpbetNormRecord beton;
    KpstlNormRecord staal;
    const KpstbWarningFn oud = KPSTB_SetWarningHandler(&Vang);
    g_meldingen.clear();
    rec.isUnitTesting = 7;
    ASSERT_TRUE(Init_StaalBeton_Dlls(nullptr, 2, &rec, &beton, &staal));
    EXPECT_EQ(KPLIB_GetNormStaalBeton(), 2);
    EXPECT_EQ(rec.isUnitTesting, 7);
    ASSERT_TRUE(Init_StaalBeton_Dlls(nullptr, 3, &rec, &beton, &staal));
    EXPECT_EQ(KPLIB_GetNormStaalBeton(), 3);
    EXPECT_EQ(beton.norm, 3);
    EXPECT_EQ(staal.norm, 3);
    StaalBetonResultaat r;
    int status = 0;
    EXPECT_EQ(StaalBeton_BepaalRond(219.1, 8, 355, 30, 500, 30, 16, 0, 0, 0, 0, 1, 1, 0, 2, &r, &status), 1);
    ASSERT_FALSE(g_meldingen.empty());
    EXPECT_EQ(g_meldingen[0], "Unknown Eurocode NA");
    g_meldingen.clear();
    double As = -1, Ac = -1;
    StaalBeton_Oppervlakken(12, 200, 200, 10, 10, 0, 0, 4, 16, 0, 0, 2, &As, &Ac);
    EXPECT_EQ(As, 0.0);
    ASSERT_EQ(g_meldingen.size(), 1u);
    EXPECT_EQ(g_meldingen[0], "Unknown section type");
    StaalBeton_Oppervlakken(41, 219.1, 219.1, 8, 0, 0, 0, 6, 16, 0, 0, 2, &As, &Ac);
    EXPECT_NEAR(As, 6 * kPi * 64, 1e-9);
    EXPECT_NEAR(StaalBeton_Wapeningspercentage(As, Ac, 2), As / (As + Ac) * 100, 1e-12);
    Desel_StaalBeton_Dlls(&rec);
    EXPECT_EQ(rec.norm, 0);
    KPSTB_SetWarningHandler(oud);
    rec = bewaard;
}

// The profile dialog's entry writes the equivalent section into the profile library's record; a name turned a
// quarter exchanges the axes.
TEST(StaalBeton, ProfileLibraryRecord) {
    ProfielWaarden w;
    ProfielWaarden_Init(&w);
    std::snprintf(w.naam, sizeof w.naam, "CC-K300/200/10");
    w.type = 40;
    w.h = 300, w.b = 200, w.tw = w.tf = 10, w.r1 = 10, w.r2 = 15;
    int fout = -1;
    ASSERT_EQ(StaalBeton_Waarden(&w, 355, 30, 500, 30, 16, 0, 0, 0, 0, 0, 0, 1, 0, 0, 2.0, &fout), 1);
    EXPECT_EQ(fout, 0);
    EXPECT_FLOAT_EQ(w.z, 150.0f);
    EXPECT_FLOAT_EQ(w.y, 100.0f);
    EXPECT_GT(w.Iy, w.Iz);
    EXPECT_GT(w.agem, w.a);  // weight by density (2400 / 7850), stiffness by 0.6 E_c,eff / E_a
    ProfielWaarden z = w;
    std::snprintf(z.naam, sizeof z.naam, "CC-K300/200/10Z");
    ASSERT_EQ(StaalBeton_Waarden(&z, 355, 30, 500, 30, 16, 0, 0, 0, 0, 0, 0, 1, 0, 0, 2.0, &fout), 1);
    EXPECT_FLOAT_EQ(z.Iz, w.Iy);
    EXPECT_FLOAT_EQ(z.y, 150.0f);
}

}  // namespace
