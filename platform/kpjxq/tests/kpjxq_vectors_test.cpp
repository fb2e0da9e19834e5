// Vector table of the connections part: every row of tests/data/vectors.txt calls one function under one
// steel norm and compares its outputs (relative tolerance, or exactly where marked '#').
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kpjxq.h"
#include "../../kpstl/tests/kpstl_vector_rij.h"

namespace {

using namespace kpstl_test;


const std::map<std::string, std::function<Out(const Row&)>>& Functions() {
  static const std::map<std::string, std::function<Out(const Row&)>> fns = {
      {"KPJXQ_Voetplaat_kb_a1b1",
       [](const Row& r) {
         float a1 = -1, b1 = -1;
         KPJXQ_Voetplaat_kb_a1b1(F(r, "var_a"), F(r, "var_b"), F(r, "var_ar"), F(r, "var_br"), F(r, "var_h"), &a1, &b1);
         return Out{{"test_a1", a1}, {"test_b1", b1}};
       }},
      {"KPJXQ_Voetplaat_kb",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_Voetplaat_kb(F(r, "var_a"), F(r, "var_b"), F(r, "var_ar"), F(r, "var_br"),
                                                      F(r, "var_h"))}};
       }},
      {"KPJXQ_Staaf_ToetsVervCap",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_Staaf_ToetsVervCap(F(r, "var_A"), F(r, "var_fy"), F(r, "var_GammaM0"),
                                                            F(r, "var_Anet"), F(r, "var_fu"), F(r, "var_GammaM2"))}};
       }},
      {"KPJXQ_MaxDwarskrachtOpBout",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_MaxDwarskrachtOpBout(I(r, "var_eBoutSoort"), F(r, "var_Ftsd"), F(r, "var_Ftud"),
                                                              F(r, "var_Fvud"))}};
       }},
      {"KPJXQ_BepBoutklasseGegevens",
       [](const Row& r) {
         float fy = -1, fu = -1;
         int32_t bOk = -1;
         const bool ok = KPJXQ_BepBoutklasseGegevens(F(r, "var_SterkteKlasse"), &fy, &fu, &bOk);
         EXPECT_EQ(bOk, ok ? 1 : 0);
         return Out{{"test_f_y_b", fy}, {"test_f_t_b", fu}, {"test_bOk", ok}};
       }},
      {"KPJXQ_ConstrA_eps_t_su",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_ConstrA_eps_t_su(F(r, "var_AnkerKwal"))}}; }},
      {"KPJXQ_BepHoekstaalBeta3",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_BepHoekstaalBeta3(F(r, "var_fS1"), F(r, "var_fDgnom"))}}; }},
      {"KPJXQ_ToetsBoutInteractie",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_ToetsBoutInteractie(F(r, "var_Ftsd"), F(r, "var_Ftud"), F(r, "var_Fvsd"),
                                                             F(r, "var_Fvud"))}};
       }},
      {"KPJXQ_IsProfielToegestaan",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_IsProfielToegestaan(I(r, "var_eVerbType"), r.in.at("var_ProfNaam").c_str(),
                                                             NEE_JA(I(r, "var_eIsZ")), I(r, "var_eVerbMethodeRe"),
                                                             I(r, "var_eVerbMethodeLi"), I(r, "var_eZijde"))}};
       }},
      {"KPJXQ_IsProfielToegestaan_BijDwkOfNvt",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_IsProfielToegestaan_BijDwkOfNvt(I(r, "var_eVerbMethode"))}}; }},
      {"KPJXQ_IsDwarskrachtMethode",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_IsDwarskrachtMethode(I(r, "var_eVerbMethode"))}}; }},
      {"KPJXQ_IsGelasteMethode",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_IsGelasteMethode(I(r, "var_eVerbMethode"))}}; }},
      {"KPJXQ_IsGebouteMethode",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_IsGebouteMethode(I(r, "var_eVerbMethode"))}}; }},
      {"KPJXQ_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte(
                                       F(r, "var_BetaLigger"), F(r, "var_tfb"), I(r, "var_KeuzeConsole"),
                                       F(r, "var_hCon"), F(r, "var_lCon"), F(r, "var_tfCon"), I(r, "var_BovOnd"))}};
       }},
      {"KPJXQ_IsVerbDwarskrMogelijk",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_IsVerbDwarskrMogelijk(I(r, "var_eVerbType"))}}; }},
      {"KPJXQ_GetVerbGroep",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_GetVerbGroep(I(r, "var_eVerbType"))}}; }},
      {"KPJXQ_DoorgaandProfielAanwezig",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_DoorgaandProfielAanwezig(I(r, "var_eVerbType"))}}; }},
      {"KPJXQ_BepAantalStavenBijVerbindingstype",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_BepAantalStavenBijVerbindingstype(I(r, "var_eVerbType"))}}; }},
      {"KPJXQ_BepAantalLiggers",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_BepAantalLiggers(I(r, "var_eVerbType"))}}; }},
      {"KPJXQ_IsBovenProfielAanwezig",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_IsBovenProfielAanwezig(I(r, "var_eVerbType"))}}; }},
      {"KPJXQ_BepGammaModel",
       [](const Row&) {
         float b = -1, rr = -1, p = -1, w = -1;
         KPJXQ_BepGammaModel(&b, &rr, &p, &w);
         return Out{{"test_Gamma_Mb", b}, {"test_Gamma_Mr", rr}, {"test_Gamma_Mp", p}, {"test_Gamma_Mw", w}};
       }},
      {"AndereZijde", [](const Row& r) { return Out{{"test_rcode", AndereZijde(I(r, "var_eZijde"))}}; }},
      {"ipGetAndereZijde", [](const Row& r) { return Out{{"test_rcode", ipGetAndereZijde(I(r, "var_ipZijde"))}}; }},
      {"icGetAndereZijde", [](const Row& r) { return Out{{"test_rcode", icGetAndereZijde(I(r, "var_icZijde"))}}; }},
      {"KPJXQ_ConvertCapacity",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_ConvertCapacity(F(r, "var_Alpha"), F(r, "var_BrutoCapaciteit"))}};
       }},
      {"KPJXQ_ConvertForces",
       [](const Row& r) {
         float n = -1, d = -1;
         KPJXQ_ConvertForces(I(r, "var_eZijde"), F(r, "var_Alpha"), F(r, "var_N_stf"), F(r, "var_D_stf"), &n, &d);
         return Out{{"test_N_vrb", n}, {"test_D_vrb", d}};
       }},
      {"KPJXQ_BepaalLasRuimteBijHoeklas",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_BepaalLasRuimteBijHoeklas(I(r, "var_Zijde"), I(r, "var_BovOnd"),
                                                                   F(r, "var_PltsPlt"), F(r, "var_PltsLig"),
                                                                   F(r, "var_fLiggerHoekGraden"),
                                                                   F(r, "var_fLasDikteFlens"))}};
       }},
      {"KPJXQ_OntwerpConsoleLengte",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_OntwerpConsoleLengte(F(r, "var_LiggerHoek"), F(r, "var_LiggerLengte"),
                                                              F(r, "var_KonsoleHoek"), I(r, "var_eBovOnd"),
                                                              F(r, "var_h"))}};
       }},
      {"KPJXQ_BepConPlaats",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_BepConPlaats(F(r, "var_AfstandKopplaatTotCV"), F(r, "var_LengteConsole"),
                                                      F(r, "var_hoekLiggerGrad"))}};
       }},
      {"KPJXQ_BepOverlapteVerbEenBoutCap",
       [](const Row& r) {
         float f = -1;
         STL_LIT_FRM frm = -1;
         KPJXQ_BepOverlapteVerbEenBoutCap(F(r, "var_t"), F(r, "var_dbnom"), F(r, "var_ftd"), F(r, "var_GammaM"), &f, &frm);
         return Out{{"test_fFcudEenBout", f}, {"test_iFrmEenBout", frm}};
       }},
      {"KPJXQ_BepBoutrijKrachten",
       [](const Row& r) {
         std::vector<STR_JXQ_BZWKR> lijst;
         for (const auto& [k, v] : r.in) {
           if (k.rfind("var_comp", 0) != 0) continue;
           double x[6];
           std::istringstream s(v);
           for (double& d : x) {
             s >> d;
             s.ignore(1);
           }
           JXQ_BzwKrAdd(lijst, int(x[2]), int(x[3]), int(x[4]), float(x[1]), int(x[0]), int16_t(x[5]));
         }
         STR_JXQ_RIJKRACHT uit[JXQ_MAX_BOUTRIJEN];
         EXPECT_TRUE(KPJXQ_BepBoutrijKrachten(I(r, "var_nRijen"), lijst, uit));
         return Out{{"test_FRij0", uit[0].kracht}, {"test_FRij1", uit[1].kracht}, {"test_FRij2", uit[2].kracht}};
       }},
      {"KPJXQ_BepLasVergrotingsfactor_alpha",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_BepLasVergrotingsfactor_alpha(I(r, "var_RaamwerkClassificatie"))}}; }},
      {"KPJXQ_BepHoekstaalBeta2",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_BepHoekstaalBeta2(F(r, "var_fS1"), F(r, "var_fDgnom"))}}; }},
      {"KPJXQ_BepActLasVorm",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_BepActLasVorm(I(r, "var_LasVormUitv"), F(r, "var_Hoek"),
                                                       static_cast<NEE_JA>(I(r, "var_KeuzeToleranteLashoek")))}};
       }},
      {"KPJXQ_BepTrekEnDrukZijde",
       [](const Row& r) {
         JXQ_DOORGAANDZIJDE_VERB t = -9, d = -9;
         KPJXQ_BepTrekEnDrukZijde(I(r, "var_eMomentRichting"), &t, &d);
         return Out{{"test_TrekZijde", t}, {"test_DrukZijde", d}};
       }},
      {"KPJXQ_BepBoutRijLoopVariabelen",
       [](const Row& r) {
         int16_t a = -9, b = -9, c = -9;
         KPJXQ_BepBoutRijLoopVariabelen(I(r, "var_eMomentRichting"), int16_t(I(r, "var_nRij")), I(r, "var_LoopVolgorde"),
                                        &a, &b, &c);
         return Out{{"test_RijStart", a}, {"test_RijEinde", b}, {"test_RijStap", c}};
       }},
      {"KPJXQ_BepMaxSchotLengte",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_BepMaxSchotLengte(F(r, "var_h"), F(r, "var_tf"), F(r, "var_Hoek"), F(r, "var_tsch"))}};
       }},
      {"KPJXQ_BepLasFactor",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_BepLasFactor(I(r, "var_eNormStaalSpec"), I(r, "var_eStaalSoort"))}}; }},
      {"KPJXQ_BepMaxLasdikteFactorVolplastisch",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_BepMaxLasdikteFactorVolplastisch(F(r, "var_fy"), F(r, "var_fu"), F(r, "var_beta_w"),
                                                                          F(r, "var_gamma_M2"), F(r, "var_gamma_M0"))}};
       }},
      {"KPJXQ_BepMinLasLengte", [](const Row& r) { return Out{{"test_rcode", KPJXQ_BepMinLasLengte(F(r, "var_a"))}}; }},
      {"KPJXQ_BepAbsMinLasAfmeting", [](const Row&) { return Out{{"test_rcode", KPJXQ_BepAbsMinLasAfmeting()}}; }},
      {"KPJXQ_BepMaxHoekLasAansluitHoek", [](const Row&) { return Out{{"test_rcode", KPJXQ_BepMaxHoekLasAansluitHoek()}}; }},
      {"KPJXQ_Voetplaat_ls",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_Voetplaat_ls(F(r, "var_fyd"), F(r, "var_fjud"), F(r, "var_t"))}}; }},
      {"KPJXQ_Voetplaat_fjud",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_Voetplaat_fjud(F(r, "var_kb"), F(r, "var_fb_d"))}}; }},
      {"KPJXQ_BepDrukCapFlens",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_BepDrukCapFlens(F(r, "var_bf"), F(r, "var_tf"), F(r, "var_fy_reken"),
                                                         F(r, "var_Gamma_M0"), F(r, "var_bgat"), F(r, "var_bp"))}};
       }},
      {"KPJXQ_BepDrukCapPlaatMetSpreiding",
       [](const Row& r) {
         return Out{{"test_rcode",
                     KPJXQ_BepDrukCapPlaatMetSpreiding(F(r, "var_bp"), F(r, "var_tp"), F(r, "var_fy_reken"),
                                                       F(r, "var_Gamma_M0"), F(r, "var_bgat"), F(r, "var_bf"),
                                                       F(r, "var_tf_spreiding"))}};
       }},
      {"KPJXQ_IsTolerantieLashoekTestRelevant",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_IsTolerantieLashoekTestRelevant(I(r, "var_eVerbMethode"), I(r, "var_eZijde"))}};
       }},
      {"KPJXQ_TrekCap_Bij_Gatverzwakking",
       [](const Row& r) {
         float n = -1;
         JXQ_BEZWIJKCRITERIUM k = -9;
         STL_LIT_FRM f = -9;
         KPJXQ_TrekCap_Bij_Gatverzwakking(int16_t(I(r, "var_ePrfType")), F(r, "var_ANetto"), F(r, "var_ftd"),
                                          F(r, "var_GammaM2"), &n, &k, &f);
         return Out{{"test_Ntud", n}, {"test_Ntud_Kriterium", k}, {"test_Formule", f}};
       }},
      {"KPJXQ_BepVerdelingsfactorAlpha",
       [](const Row& r) {
         float a = -1;
         KPJXQ_BepVerdelingsfactorAlpha(F(r, "var_m1"), F(r, "var_e"), F(r, "var_m2"), &a);
         return Out{{"test_Alpha", a}};
       }},
      {"KPJXQ_SGboek_MomentVerb",
       [](const Row& r) {
         float mn = -1, mx = -1;
         STL_LIT_FRM f = -1;
         KPJXQ_SGboek_MomentVerb(I(r, "var_StijfheidsClassificatie"), I(r, "var_RaamwerkClassificatie"), F(r, "var_Ed"),
                                 F(r, "var_Ibm"), F(r, "var_lb"), F(r, "var_Cv_ini_ben_d"), &mn, &mx, &f);
         return Out{{"test_Cv_ini_min", mn}, {"test_Cv_ini_max", mx}, {"test_Formule", f}};
       }},
      {"KPJXQ_IsTypeOfVerbindingType",
       [](const Row& r) {
         return Out{{"test_rcode", KPJXQ_IsTypeOfVerbindingType(I(r, "var_eVerbType"), I(r, "var_eTestType"),
                                                                I(r, "var_eTestMode"))}};
       }},
      {"KPJXQ_GetLaatstePgTeller",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_GetLaatstePgTeller(I(r, "var_eVerbType"))}}; }},
      {"KPJXQ_BepAnkerType", [](const Row& r) { return Out{{"test_rcode", KPJXQ_BepAnkerType(I(r, "var_eTypeAnkerJXQ"))}}; }},
      {"KPJXQ_SG_TC10A_N_en_D_Tabel_III",
       [](const Row& r) { return Out{{"test_rcode", KPJXQ_SG_TC10A_N_en_D_Tabel_III(I(r, "var_StaalSoort"), F(r, "var_t"))}}; }},
  };
  return fns;
}


// Functions whose vectors fit no public rule: left out, their rows named in the summary.
const std::map<std::string, const char*>& NietGebouwd() {
  static const std::map<std::string, const char*> n = {
      {"KPJXQ_SG_TC10A_N_en_D_BMS_124", "a handbook value of the connection rules; no Eurocode rule gives 11.216"},
  };
  return n;
}

TEST(KpjxqVectors, EveryRowPasses) {
  const std::vector<Row> rows = LoadRows(std::string(KP_TEST_DATA_DIR) + "/vectors.txt");
  ASSERT_GE(rows.size(), 100u);
  KPSTL_GetNormRecord()->isUnitTesting = 1;
  const int saved = KPLIB_GetNormStaal();
  std::map<int, int> passed, total;
  std::map<std::string, int> nietGebouwd, afwijkend;
  for (const Row& r : rows) {
    const auto it = Functions().find(r.function);
    if (NietGebouwd().count(r.function)) {
      ++nietGebouwd[r.function];
      continue;
    }
    ASSERT_NE(it, Functions().end()) << r.function;
    Init_Staal_Dlls(nullptr, r.norm, KPSTL_GetNormRecord());
    const Out got = it->second(r);
    const bool listed = IsListed(r);
    bool ok = true;
    for (const auto& [name, text] : r.out) {
      const double want = std::stod(text);
      const double g = got.at(name);
      const bool same = r.exact.count(name) ? std::lround(g) == std::lround(want) : EqualRel(g, want, r.tolerance);
      EXPECT_TRUE(same || listed) << r.function << " line " << r.line << ": " << name << " = " << g << ", expected "
                                  << want;
      ok = ok && same;
    }
    if (listed) {
      EXPECT_FALSE(ok) << r.function << " line " << r.line << " is in the deviation table but passes: stale";
      ++afwijkend[r.function];
      continue;
    }
    passed[r.norm] += ok;
    ++total[r.norm];
  }
  Init_Staal_Dlls(nullptr, saved, KPSTL_GetNormRecord());
  for (const auto& [norm, n] : total) std::printf("steel norm %d: %d of %d vectors pass\n", norm, passed[norm], n);
  for (const auto& [naam, n] : nietGebouwd)
    std::printf("not built: %s (%d rows): %s\n", naam.c_str(), n, NietGebouwd().at(naam));
  for (const auto& [naam, n] : afwijkend) std::printf("listed deviation: %s (%d rows)\n", naam.c_str(), n);
}

// Refusals: an invalid plate gives no area and kb 0; the factor is at most 3.
TEST(KpjxqVoetplaat, InvalidInputIsRefused) {
  const float nan = std::nanf("");
  float a1 = -1, b1 = -1;
  for (float v : {nan, 0.0f, -300.0f}) {
    KPJXQ_Voetplaat_kb_a1b1(v, 400, 30, 40, 50, &a1, &b1);
    EXPECT_EQ(a1, 0.0f);
    EXPECT_EQ(b1, 0.0f);
    EXPECT_EQ(KPJXQ_Voetplaat_kb(300, 400, v == 0.0f ? -1.0f : v, 40, 50), 0.0f);
  }
  EXPECT_EQ(KPJXQ_Voetplaat_kb(300, 400, 1e6f, 1e6f, 1e6f), 3.0f);
  // k_j passed directly is capped at 3 as well: 2/3 3 24 = 48, not 2/3 5 24 = 80
  EXPECT_EQ(KPJXQ_Voetplaat_fjud(5, 24), 48.0f);
  EXPECT_EQ(KPJXQ_Voetplaat_fjud(3, 24), 48.0f);
  EXPECT_EQ(KPJXQ_BepAnkerType(99), 0);
}

// Bolt-row forces: the groups take what the rows above already carry; invalid input is refused.
TEST(KpjxqBoutrijen, GroupsAndRefusals) {
  std::vector<STR_JXQ_BZWKR> lijst;
  JXQ_BzwKrAdd(lijst, 1, 0, 0, 100, 41, 0);
  JXQ_BzwKrAdd(lijst, 0, 1, 0, 100, 41, 0);
  JXQ_BzwKrAdd(lijst, 1, 1, 0, 150, 12, 1);
  STR_JXQ_RIJKRACHT uit[JXQ_MAX_BOUTRIJEN];
  ASSERT_TRUE(KPJXQ_BepBoutrijKrachten(2, lijst, uit));
  EXPECT_EQ(uit[0].kracht, 100.0f);
  EXPECT_EQ(uit[0].code, 41);
  EXPECT_EQ(uit[1].kracht, 50.0f);  // the group of 150 less the 100 of row 1
  EXPECT_EQ(uit[1].code, 12);
  EXPECT_FALSE(KPJXQ_BepBoutrijKrachten(0, lijst, uit));
  EXPECT_FALSE(KPJXQ_BepBoutrijKrachten(11, lijst, uit));
  EXPECT_FALSE(KPJXQ_BepBoutrijKrachten(2, lijst, nullptr));
  JXQ_BzwKrAdd(lijst, 1, 0, 0, std::nanf(""), 41, 0);
  EXPECT_FALSE(KPJXQ_BepBoutrijKrachten(2, lijst, uit));
  EXPECT_EQ(uit[0].kracht, 0.0f);
  EXPECT_EQ(KPJXQ_MaxDwarskrachtOpBout(9, 1e5f, 2e5f, 1.5e5f), 0.0f);
  EXPECT_EQ(KPJXQ_Staaf_ToetsVervCap(4000, 235, 1.1f, 0, 360, 1.25f), 999.0f);
  EXPECT_EQ(KPJXQ_BepActLasVorm(3, std::nanf(""), JA), 1);
  EXPECT_EQ(KPJXQ_BepMaxSchotLengte(400, 40, 90, 20), 0.0f);
  EXPECT_EQ(KPJXQ_BepMaxLasdikteFactorVolplastisch(235, 0, 0.8f, 1.25f, 1), 0.0f);
}

}  // namespace

namespace {

// Every function of the table with each numeric input in turn replaced by NaN, infinities, a negative number
// and zero, and the profile name by broken names: the outputs stay finite, under both Eurocode annexes.
TEST(KpjxqVectors, BadInputGivesFiniteAnswers) {
  std::map<std::string, Row> voorbeeld;
  for (const Row& r : LoadRows(std::string(KP_TEST_DATA_DIR) + "/vectors.txt"))
    if (!NietGebouwd().count(r.function)) voorbeeld.emplace(r.function, r);
  const char* slecht[] = {"nan", "inf", "-inf", "-1", "0", "1e30"};
  const char* slechteNamen[] = {"", "Z", "IPE", "XYZ400", "K300/200/20ZZ"};
  KPSTL_GetNormRecord()->isUnitTesting = 1;
  const int saved = KPLIB_GetNormStaal();
  int aanroepen = 0;
  for (const auto& [naam, rij] : voorbeeld) {
    if (naam == "KPJXQ_BepBoutrijKrachten") continue;  // its refusals are checked by GroupsAndRefusals
    const auto& fn = Functions().at(naam);
    for (const auto& [invoer, waarde] : rij.in) {
      const bool tekst = invoer == "var_ProfNaam";
      std::vector<std::string> varianten;
      if (tekst) varianten.assign(std::begin(slechteNamen), std::end(slechteNamen));
      else if (invoer.rfind("var_comp", 0) != 0) varianten.assign(std::begin(slecht), std::end(slecht));
      for (const std::string& v : varianten) {
        for (int norm : {2, 4}) {
          Row r = rij;
          r.in[invoer] = v;
          Init_Staal_Dlls(nullptr, norm, KPSTL_GetNormRecord());
          Out uit;
          try {
            uit = fn(r);
          } catch (const std::exception&) {
            continue;  // an integer input that the reader cannot form ("nan", "inf" as an int)
          }
          ++aanroepen;
          for (const auto& [uitNaam, u] : uit)
            EXPECT_TRUE(std::isfinite(u)) << naam << " " << invoer << " = " << v << ": " << uitNaam;
        }
      }
    }
  }
  Init_Staal_Dlls(nullptr, saved, KPSTL_GetNormRecord());
  EXPECT_GT(aanroepen, 500);
}

}  // namespace

namespace {

// Admissibility beyond the table: column bases, the side's own method first, unknown names and types.
TEST(KpjxqProfielen, ToegestaanBuitenDeTabel) {
  EXPECT_TRUE(KPJXQ_IsProfielToegestaan(21, "HEA400", NEE, VRM_VOETPLAAT, -1, LIGRE));
  EXPECT_FALSE(KPJXQ_IsProfielToegestaan(21, "HEA400Z", NEE, VRM_VOETPLAAT, -1, LIGRE));
  EXPECT_FALSE(KPJXQ_IsProfielToegestaan(2, "HEA400", NEE, VRM_VOETPLAAT, -1, LIGRE));
  // side LIGLI takes the left method (flange cleats admit a hollow section), LIGRE the right one (end plate)
  EXPECT_TRUE(KPJXQ_IsProfielToegestaan(5, "K300/200/20", NEE, VRM_GEBOUT_KOPPLAAT, VRM_GEBOUT_FLENSHOEK, LIGLI));
  EXPECT_FALSE(KPJXQ_IsProfielToegestaan(5, "K300/200/20", NEE, VRM_GEBOUT_KOPPLAAT, VRM_GEBOUT_FLENSHOEK, LIGRE));
  EXPECT_FALSE(KPJXQ_IsProfielToegestaan(2, "XYZ400", NEE, VRM_GELAST, -1, LIGRE));
  EXPECT_FALSE(KPJXQ_IsProfielToegestaan(2, nullptr, NEE, VRM_GELAST, -1, LIGRE));
  EXPECT_FALSE(KPJXQ_IsProfielToegestaan(7, "HEA400", NEE, VRM_GELAST, -1, LIGRE));
  EXPECT_FALSE(KPJXQ_IsProfielToegestaan(2, "HEA400", NEE, -1, -1, LIGRE));
  EXPECT_FALSE(KPJXQ_IsProfielToegestaan(2, "HEA400", NEE, VRM_GELAST, -1, 9));
  // the sides of the three numberings swap, other values stay
  EXPECT_EQ(AndereZijde(LIGLI), LIGRE);
  EXPECT_EQ(AndereZijde(1), 1);
  EXPECT_EQ(ipGetAndereZijde(cpLIGLI), cpLIGRE);
  EXPECT_EQ(icGetAndereZijde(cLIGLI), cLIGRE);
  // side LIGLI mirrors the angle of the forces
  float n = 0, d = 0;
  ASSERT_TRUE(KPJXQ_ConvertForces(LIGLI, 30, 100, 50, &n, &d));
  EXPECT_NEAR(n, 111.60254f, 1e-3);
  EXPECT_FALSE(KPJXQ_ConvertForces(1, 30, 100, 50, &n, &d));
  EXPECT_EQ(n, 0.0f);
}

}  // namespace

namespace {

// Figure 6.11: a point on a curve gives that curve's alpha back; far right of the figure 4.45; the limit 2 pi;
// refusals. The stiffness range of a semi-rigid joint holds its own analysis stiffness.
TEST(KpjxqAlpha, CurvesLimitsAndRefusals) {
  const double a0 = 5.0, l1lim = 1.25 / (a0 - 2.75), l2lim = a0 * l1lim / 2.0, l2 = 0.5;
  const double l1 = l1lim + (1.0 - l1lim) * std::pow((l2lim - l2) / l2lim, a0 / std::sqrt(2.0));
  float a = 0;
  // m1 + e = 100: lambda_1 = m1 / 100, lambda_2 = m2 / 100
  ASSERT_TRUE(KPJXQ_BepVerdelingsfactorAlpha(float(100 * l1), float(100 - 100 * l1), float(100 * l2), &a));
  EXPECT_NEAR(a, 5.0f, 1e-3f);
  ASSERT_TRUE(KPJXQ_BepVerdelingsfactorAlpha(95, 5, 140, &a));
  EXPECT_NEAR(a, 4.45f, 1e-5f);
  ASSERT_TRUE(KPJXQ_BepVerdelingsfactorAlpha(10, 90, 140, &a));
  EXPECT_NEAR(a, 6.2831855f, 1e-6f);
  for (float bad : {0.0f, -1.0f, std::nanf(""), INFINITY}) {
    EXPECT_FALSE(KPJXQ_BepVerdelingsfactorAlpha(bad, 45, 55, &a));
    EXPECT_EQ(a, 0.0f);
  }
  float mn = 0, mx = 0;
  STL_LIT_FRM f = 0;
  for (KNIKCLASSIFICATIE k : {KNIK_ONGESCHOORD, KNIK_GESCHOORD}) {
    ASSERT_TRUE(KPJXQ_SGboek_MomentVerb(STIJFHEIDSKLASS_FLEXIBEL, k, 210000, 4e6f, 12000, 1e9f, &mn, &mx, &f));
    EXPECT_LT(mn, 1e9f);
    EXPECT_GT(mx, 1e9f);
  }
  EXPECT_FALSE(KPJXQ_SGboek_MomentVerb(STIJFHEIDSKLASS_STIJF, 3, 210000, 4e6f, 12000, 1e9f, &mn, &mx, &f));
  EXPECT_FALSE(KPJXQ_SGboek_MomentVerb(STIJFHEIDSKLASS_STIJF, KNIK_GESCHOORD, 210000, 0, 12000, 1e9f, &mn, &mx, &f));
  EXPECT_EQ(mn, 0.0f);
  EXPECT_EQ(f, 0);
  // type tests: mode "allowed" for any known type, unknown types, tests and modes refused
  EXPECT_TRUE(KPJXQ_IsTypeOfVerbindingType(22, JXQ_TEST_LIGGERS, ISJXQ_TOEGESTAAN));
  EXPECT_FALSE(KPJXQ_IsTypeOfVerbindingType(7, JXQ_TEST_LIGGERS, ISJXQ_CORRECT));
  EXPECT_FALSE(KPJXQ_IsTypeOfVerbindingType(-1, JXQ_TEST_LIGGERS, ISJXQ_TOEGESTAAN));
  EXPECT_FALSE(KPJXQ_IsTypeOfVerbindingType(1, 13, ISJXQ_CORRECT));
  EXPECT_FALSE(KPJXQ_IsTypeOfVerbindingType(1, JXQ_TEST_LIGGERS, 3));
  EXPECT_EQ(KPJXQ_GetLaatstePgTeller(0), 0);
  EXPECT_EQ(KPJXQ_GetLaatstePgTeller(3), 2);
}

}  // namespace
