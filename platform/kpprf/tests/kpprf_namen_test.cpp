// Reference vectors of the profile library's name functions and type predicates.
#include "kpprf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Norm(const char* n) {
  char buf[48] = {};
  std::strncpy(buf, n, 47);
  ProfielRecord rec;
  KPPRF_ProfielNormalize(buf, 48, &rec);
  return buf;
}

TEST(KpprfNamen, NormalisationAndHeForm) {
  EXPECT_EQ(Norm("K100*100*10"), "K100/100/10");
  EXPECT_EQ(Norm("K150x100x10"), "K150/100/10");
  EXPECT_EQ(Norm("HE400A"), "HEA400");
  for (auto [in, uit] : {std::pair{"HE400A", "HEA400"}, {"HE400AZ", "HEA400Z"}, {"IPE400", "IPE400"}}) {
    char buf[48] = {};
    std::strcpy(buf, in);
    KPPRF_I_Vorm(buf);
    EXPECT_STREQ(buf, uit);
  }
}

TEST(KpprfNamen, NamesFromDimensions) {
  char b[48];
  auto chk = [&](KPPRF_STATUS st, const char* e) {
    EXPECT_EQ(st, KPPRF_OK);
    EXPECT_STREQ(b, e);
  };
  chk(KPPRF_MakeProfNameRaat(b, 48, 22, 600, 0, 0, 0), "RAAT-IPE600");
  chk(KPPRF_MakeProfNameRaat(b, 48, 25, 400, 200, 100, 0), "RAAT-HEM400-200-100");
  chk(KPPRF_MakeProfNameRaat(b, 48, 25, 400, 200, 100, 225), "RAAT-HEM400-200-100-225");
  chk(KPPRF_MakeProfNameKoker(b, 48, "K", 300, 200, 20, 0, 0), "K300/200/20");
  chk(KPPRF_MakeProfNameKoker(b, 48, "K", 300, 200, 20, 0, 1), "K300/200/20HF");
  chk(KPPRF_MakeProfNameKoker(b, 48, "K", 300, 200, 20, 0, 2), "K300/200/20CF");
  chk(KPPRF_MakeProfNameKoker(b, 48, "Koker", 400, 300, 30, 1, 2), "Koker400/300/30CF");
  chk(KPPRF_MakeProfNameKoker(b, 48, "CC-K", 300, 200, 20, 0, 1), "CC-K300/200/20HF");
  chk(KPPRF_MakeProfNameKoker5(b, 48, "K", 300, 200, 20, 15, 35, 0, 1), "K300/200/20/15/35HF");
  chk(KPPRF_MakeProfNameKoker5(b, 48, "CC-K", 300, 200, 20, 15, 35, 0, 2), "CC-K300/200/20/15/35CF");
  chk(KPPRF_MakeProfNameBuis(b, 48, "B", 300, 20, 0, 0), "B300/20");
  chk(KPPRF_MakeProfNameBuis(b, 48, "CC-B", 300, 20, 0, 2), "CC-B300/20CF");
  chk(KPPRF_MakeProfName1(b, 48, "ROND", 25, 0), "ROND25");
  chk(KPPRF_MakeProfName2(b, 48, "B", 200, "/", 20, 0), "B200/20");
  chk(KPPRF_MakeProfName2(b, 48, "B", 300, "*", 25, 2), "B300*25");
  chk(KPPRF_MakeProfName3(b, 48, "K", 300, 200, 25, 0), "K300/200/25");
  EXPECT_EQ(KPPRF_MakeProfName1(b, 4, "ROND", 25, 0), KPPRF_FOUT);  // too long for the buffer
  for (auto [x, e] : {std::pair{0.0, "I=100.0/200.0/12.0/15.0/20.0"}, {0.5, "I=200.0/150.0/12.0/15.0/20.0"},
                      {1.0, "I=300.0/100.0/12.0/15.0/20.0"}}) {
    KPPRF_MakeProfNameVerlI(b, 48, 100, 300, 200, 100, x, 12, 15, 20, 1);
    EXPECT_STREQ(b, e);
    KPPRF_MakeProfNameVerlI(b, 48, 0.1, 0.3, 0.2, 0.1, x, 0.012, 0.015, 0.02, 1000);
    EXPECT_STREQ(b, e);
  }
  KPPRF_MakeProfNameVerlopendI(b, 48, 0.2, 0.15, 0.012, 0.015, 0.02, 1000);
  EXPECT_STREQ(b, "I=200.0/150.0/12.0/15.0/20.0");
  struct D { double v, ex; int n; const char* e; };
  for (const D& d : {D{200.2468, 0, 0, "200"}, D{200.2468, 0, 2, "200"}, D{200.2468, 0, 4, "200.25"}, D{200.2468, 0, 6, "200.2468"},
                     D{200.2468, 0, 8, "200.2468"}, D{246.2468, 1, 0, "246"}, D{246.2468, 1, 1, "246.2"},
                     D{246.2468, 1, 2, "246.25"}, D{246.2468, 1, 4, "246.2468"}, D{246.2468, 1, 8, "246.2468"}}) {
    KPPRF_ConvertDoubleToText(b, 20, d.v, d.n, d.ex);
    EXPECT_STREQ(b, d.e) << d.v << " " << d.n;
  }
}

TEST(KpprfNamen, DirectionsInNames) {
  EXPECT_EQ(KPPRF_BepaalProfielRichtingUitProfielnaam("IPE400"), 0);
  EXPECT_EQ(KPPRF_BepaalProfielRichtingUitProfielnaam("IPE400Z"), 1);
  EXPECT_EQ(KPPRF_BepaalProfielRichtingUitProfielnaam("IPE400z"), 1);
  for (auto [in, uit, r] : {std::tuple{"HEM200", "HEM200", 0}, {"HE200M", "HE200M", 0}, {"HEM200Z", "HEM200", 1},
                            {"HE200MZ", "HE200M", 1}}) {
    char b[48] = {};
    std::strcpy(b, in);
    int32_t rich = r;
    KPPRF_Strip_Rich(b, &rich, NEE);
    EXPECT_STREQ(b, uit);
    EXPECT_EQ(rich, r);
  }
  struct A { const char* in; int rich; KPPRF_TYPE t; const char* e; };
  for (const A& a : {A{"HEM200", 0, 8, "HEM200"}, A{"HEM200Z", 0, 8, "HEM200"}, A{"HE200MZ", 0, 8, "HE200M"},
                     A{"HEM200", 1, 8, "HEM200(90)"}, A{"HE200MZ", 1, 8, "HE200M(90)"}, A{"STRIP400*40", 1, 15, "STRIP400*40"},
                     A{"STRIP400*40Z", 0, 15, "STRIP400*40"}, A{"ROND50Z", 0, 15, "ROND50"}}) {
    char b[48] = {};
    std::strcpy(b, a.in);
    KPPRF_AddRichtingLetter(b, 48, a.rich, a.t);
    EXPECT_STREQ(b, a.e) << a.in;
  }
  EXPECT_EQ(KPPRF_GetRichtingUitNaam("STRIP400*40", 3), 0);
  EXPECT_EQ(KPPRF_GetRichtingUitNaam("STRIP400*40", 2), 1);
  EXPECT_EQ(KPPRF_GetRichtingUitNaam("STRIP40*400", 2), 0);
  for (const char* n : {"BALK400*40", "BALK40*400", "B*H400*40", "H*B40*400", "IPE500"}) EXPECT_EQ(KPPRF_GetRichtingUitNaam(n, 2), 0);
  EXPECT_EQ(KPPRF_GetRichtingUitNaam("IPE500Z", 3), 1);
}

TEST(KpprfNamen, ProductionMethodsFromNames) {
  struct P { const char* n; int m; };
  for (const P& p : {P{"HEA200", 0}, P{"K200/200/20", 1}, P{"K200/200/20CF", 2}, P{"K200/200/20CFZ", 2}, P{"K200/200/20HFZ", 1},
                     P{"CC-K200/200/20CF", 2}, P{"CC-K200/200/20HF", 1}, P{"B200/20", 1}, P{"B200/20CF", 2}, P{"CC-B200/20", 1}})
    EXPECT_EQ(KPPRF_GetBuisKokerProdMethodeUitNaam(p.n), p.m) << p.n;
  for (const P& p : {P{"IPE400", 1}, P{"K100/100/10", 1}, P{"THQ320*8-190*40-400*25", 2}, P{"I=400.0/180.0/8.6/13.5/21.0", 2}})
    EXPECT_EQ(KPPRF_GetDefaultGewalstOfGelast(p.n), p.m) << p.n;
  for (const P& p : {P{"IPE400", 1}, P{"K100/100/10CF", 2}, P{"I=400.0/180.0/8.6/13.5/21.0", 0}, P{"B100/10", 1},
                     P{"UNP400", 1}, P{"LARSSENIII", 1}, P{"AU14", 1}, P{"PAU 22 40", 2}, P{"FMO-1092-7", 2},
                     P{"THQ320*8-190*40-400*25", 0}, P{"IFB150-500*10+IPEO400", 0}, P{"SFB180-HEM160+400*10", 0},
                     P{"SAB 35/1035/0,88", 2}, P{"RAAT-HEB280-70-200", 0}, P{"STRIP50*10", 1}, P{"UC152x152x23", 1},
                     P{"H*B1500*1000", 1}, P{"BALK1500*1000", 1}, P{"", -1}, P{"ONBEKEND", -1}})
    EXPECT_EQ(KPPRF_GetDefaultStaalProdMethode(p.n), p.m) << p.n;
  for (const char* n : {"IPE400", "K100/100/10HF", "CC-B100/10"}) {
    int32_t g = -1, m = -1;
    KPPRF_GetDefaultProdMethode(n, &g, &m);
    EXPECT_EQ(g, JA);
    EXPECT_EQ(m, 1) << n;
  }
  struct C { int g, m, e; };
  for (const C& c : {C{0, 1, 0}, C{0, 2, -1}, C{0, 0, -1}, C{1, 1, 1}, C{1, 2, 2}, C{1, 0, -1}})
    EXPECT_EQ(KPPRF_ConvertProductieMethode(c.g, c.m), c.e);
}

TEST(KpprfNamen, NamePredicatesAndTypeNames) {
  for (const char* n : {"2xIPE100", "2XIPE100", "2*IPE100", "2xUNP100", "2xHE100A", "2xIPE"}) EXPECT_TRUE(KPPRF_IsSamenGesteldProf(n)) << n;
  for (const char* n : {"IPE100", "", "2", "x", "*"}) EXPECT_FALSE(KPPRF_IsSamenGesteldProf(n)) << n;
  SamenGesteldProfiel sp;
  for (const char* n : {"2xUNP100", "2xUPE100", "2xH100/100/10", "2xIPE100", "2xHE100A"})
    EXPECT_TRUE(KPPRF_GetSamenGesteldProfielType(n, &sp)) << n;
  EXPECT_TRUE(KPPRF_IsGelastIvormigProfiel("I=400.0/180.0/8.6/13.5/21.0"));
  EXPECT_FALSE(KPPRF_IsGelastIvormigProfiel(""));
  EXPECT_FALSE(KPPRF_IsGelastIvormigProfiel("B200/20"));
  for (auto [n, e] : {std::pair{"H140/140/15", true}, {"H150/90/12", false}, {"T120/120/13", true}, {"T100/50/8.5", false},
                      {"K100/100/8", true}, {"K110/100/8", false}, {"B500/50", false}, {"B*H400*40", false}, {"B*H400*400", true}})
    EXPECT_EQ(KPPRF_IsGelijkbenigProfiel(n), e) << n;
  for (auto [n, e] : {std::pair{"LC0/0", JA}, {"LC12/15", JA}, {"~LC12/15", NEE}, {"C12/15", NEE}}) EXPECT_EQ(KPPRF_IsLichtBeton(n), e);
  for (auto [n, e] : {std::pair{"S235", JA}, {"S460", JA}, {"S266", JA}, {"C12/15", NEE}}) EXPECT_EQ(KPPRF_IsStaal(n), e);
  const std::pair<KPPRF_TYPE, const char*> namen[] = {{3, "INP"}, {10, "H"}, {9, "T"}, {12, "K"}, {11, "B"}, {13, "H*B"},
                                                      {2, "B*H"}, {15, "STRIP"}, {14, "ROND"}, {50, "SIGMABEAM"},
                                                      {22, "RAAT-IPE"}, {31, "IPE750"}, {51, "HLZ"}, {41, "CC-B"}, {45, "UC"}};
  for (auto [t, n] : namen) EXPECT_EQ(KPPRF_BepaalProfielNaamUitType(t), n);
  for (auto [n, t] : {std::pair{"H", 0}, {"BUIS", 0}, {"Hoekstaal", 10}, {"KOKER HF", 12}, {"BALK", 1}, {"B*H", 2},
                      {"RAAT HEM", 25}, {"Sigmabeam", 50}, {"UB", 44}, {"T-staal", 9}, {"Ronde Buis", 11}})
    EXPECT_EQ(KPPRF_GetProfielTypeFromProfTypeNaam(n), t) << n;
  char b[48];
  std::strcpy(b, "CC_K");
  KPPRF_VertaalProfielTypeNaam(40, b, 48);
  EXPECT_STREQ(b, "CC-K");
  KPPRF_GetDamwandPrefixBitmap(104, b, 48);
  EXPECT_STREQ(b, "HOESCH");
  KPPRF_GetDamwandPrefixBitmap(115, b, 48);
  EXPECT_STREQ(b, "AU");
  KPPRF_GetNormNaam(1, b, 20);
  EXPECT_STREQ(b, "NEN");
  KPPRF_GetNormNaam(4, b, 20);
  EXPECT_STREQ(b, "Eurocode EN");
}

std::vector<std::vector<std::string>> LeesTsv(const char* bestand) {
  std::ifstream in(std::filesystem::path(KP_TEST_DATA_DIR) / bestand);
  std::vector<std::vector<std::string>> rijen;
  for (std::string regel; std::getline(in, regel);) {
    std::vector<std::string> v;
    std::stringstream ss(regel);
    for (std::string cel; std::getline(ss, cel, '\t');) v.push_back(cel);
    if (!v.empty()) rijen.push_back(v);
  }
  return rijen;
}

TEST(KpprfNamen, SlimFloorBeamPlates) {
  ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK);
  const auto randliggers = LeesTsv("randligger.tsv");
  ASSERT_EQ(randliggers.size(), 7u);
  for (const auto& r : randliggers) {
    double bu1 = -1, bu2 = -1;
    int32_t fout = -1;
    const auto t = static_cast<KPPRF_TYPE>(std::stoi(r[1]));
    EXPECT_EQ(KPPRF_Intlig_IsRandligNameType(r[0].c_str(), t, &bu1, &bu2, &fout), std::stoi(r[5])) << r[0];
    EXPECT_EQ(bu1, std::stod(r[2])) << r[0];
    EXPECT_EQ(bu2, std::stod(r[3])) << r[0];
    EXPECT_EQ(fout, std::stoi(r[4])) << r[0];
    if (r[6] == "-") continue;
    double top = -1;
    KPPRF_Intlig_Get_BovenEnOnderplaatBreedte(r[0].c_str(), &top, &bu1, &bu2);
    EXPECT_EQ(top, std::stod(r[6])) << r[0];
    EXPECT_EQ(bu1, std::stod(r[7])) << r[0];
    EXPECT_EQ(bu2, std::stod(r[8])) << r[0];
  }
  const auto raat = LeesTsv("raat.tsv");
  ASSERT_EQ(raat.size(), 6u);
  for (const auto& r : raat) {
    double a, hs, sn, h;
    char basis[7];
    EXPECT_EQ(KPPRF_raat_afm(r[0].c_str(), &a, &hs, &sn, basis, 7, &h), std::stoi(r[6])) << r[0];
    EXPECT_EQ(a, std::stod(r[1])) << r[0];
    EXPECT_EQ(hs, std::stod(r[2])) << r[0];
    EXPECT_EQ(sn, std::stod(r[3])) << r[0];
    EXPECT_EQ(basis, r[4]) << r[0];
    EXPECT_EQ(h, std::stod(r[5])) << r[0];
  }
  char bestand[260];
  EXPECT_TRUE(KPPRF_GetBitmapFileName(nullptr, "AU17", 115, bestand, 260));
  EXPECT_NE(std::string(bestand).find("/BMP/au17.bmp"), std::string::npos);
  EXPECT_FALSE(KPPRF_GetBitmapFileName(nullptr, "IPE400", 4, bestand, 260));
  EXPECT_STREQ(bestand, "");
  KPPRF_Closedb();
}

TEST(KpprfTypen, PredicatesByTypeNumber) {
  struct M { KPPRF_TYPE t; int m2s; };
  for (const M& m : {M{4, 2}, M{1, 13}, M{41, 41}, M{103, 103}, M{0, 0}, M{3, 1}, M{6, 3}, M{7, 4}, M{8, 5}, M{10, 6},
                     M{5, 8}, M{9, 9}, M{12, 11}, M{11, 12}, M{13, 13}, M{2, 14}, M{15, 15}, M{14, 16}, M{17, 17}, M{49, 49}})
    EXPECT_EQ(KPPRF_M2S_Type(m.t), m.m2s) << m.t;
  for (const M& m : {M{1, 13}, M{3, 1}, M{4, 2}, M{6, 3}, M{7, 4}, M{8, 5}, M{10, 6}, M{10, 7}, M{5, 8}, M{9, 9}, M{9, 10},
                     M{12, 11}, M{11, 12}, M{2, 14}, M{15, 15}, M{14, 16}, M{30, 30}, M{0, 0}})
    EXPECT_EQ(KPPRF_S2M_Type(m.m2s), m.t) << m.m2s;
  for (KPPRF_TYPE t = 0; t <= 100; ++t) {
    if (t == 16 || t == 42 || t == 43 || t == 100 || (t >= 53 && t <= 88) || (t >= 90 && t <= 95)) continue;
    if (t == 40 || t == 41) {
      EXPECT_EQ(KPPRF_GetMatFromPrfType(t), 1);
      EXPECT_EQ(KPPRF_SoortFromType(t), 12);
    } else {
      EXPECT_EQ(KPPRF_GetMatFromPrfType(t), KPPRF_SoortFromType(t)) << t;
    }
  }
  EXPECT_EQ(KPPRF_GetMatFromPrfType_Smart(1, false, true, true), 3);
  EXPECT_EQ(KPPRF_GetMatFromPrfType_Smart(41, true, false, true), 1);
  EXPECT_EQ(KPPRF_GetMatFromPrfType_Smart(103, true, true, true), 5);
  EXPECT_EQ(KPPRF_IsProfKenmerk(11, 9), 15);
  EXPECT_EQ(KPPRF_IsProfKenmerk(103, 9), 0);
  EXPECT_EQ(KPPRF_IsProfKenmerk(27, 3), 1);
  EXPECT_EQ(KPPRF_IsProfKenmerk(22, 7), 0);
  for (KPPRF_TYPE t : {3, 4, 17, 28, 39, 51, 22, 18, 52, 19, 50}) EXPECT_EQ(KPPRF_IsProfKenmerk_I_Vormig(t), JA) << t;
  for (KPPRF_TYPE t : {20, 27, 12, 11, 9}) EXPECT_EQ(KPPRF_IsProfKenmerk_I_Vormig(t), NEE) << t;
  EXPECT_EQ(KPPRF_IsProfKenmerk_Prismatisch(20), JA);
  EXPECT_EQ(KPPRF_IsProfKenmerk_DubbelSymmetrisch(27), NEE);
  for (KPPRF_TYPE t : {0, 39, 18, 21, 22, 40, 41, 99, 89, 96, 101, 150, 151, 200}) EXPECT_FALSE(KPPRF_MagProfWaardenUitGeg(t)) << t;
  for (KPPRF_TYPE t : {1, 3, 12, 14, 15, 17, 26, 36, 44, 45}) EXPECT_TRUE(KPPRF_MagProfWaardenUitGeg(t)) << t;
  EXPECT_EQ(KPPRF_BepDefaultBetaD_voor_I(103), 0.5);
  EXPECT_EQ(KPPRF_BepDefaultBetaB_voor_W(130), 1.0);
  EXPECT_TRUE(KPPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging(109));
  EXPECT_FALSE(KPPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging(104));
  EXPECT_EQ(KPPRF_GetDamwandVorm(104), 2);
  EXPECT_EQ(KPPRF_GetDamwandVorm(115), 4);
  EXPECT_EQ(KPPRF_GetDamwandProcede(128), 2);
  EXPECT_EQ(KPPRF_GetDamwandKenmerk(4, 9), -1);
  for (KPPRF_TYPE t : {151, 103, 101, 129, 131, 132}) EXPECT_TRUE(KPPRF_IsProfielEenheidPerMeter(t));
  for (KPPRF_TYPE t : {4, 1, 41}) EXPECT_FALSE(KPPRF_IsProfielEenheidPerMeter(t));
  EXPECT_TRUE(KPPRF_IsBetonDrs(97));
  EXPECT_FALSE(KPPRF_IsHoutDrs(97));
  EXPECT_TRUE(KPPRF_IsRondeBuisProfiel(41));
  EXPECT_FALSE(KPPRF_IsRondeBuisProfiel(14));
  EXPECT_TRUE(KPPRF_IsRegulierIvormigProfiel(39));
  EXPECT_FALSE(KPPRF_IsRegulierIvormigProfiel(22));
  EXPECT_EQ(KPPRF_IsGeldigProfielTypeNummer_Normaal(12), JA);
  EXPECT_EQ(KPPRF_IsGeldigProfielTypeNummer_Normaal(151), NEE);
  EXPECT_FALSE(KPPRF_IsStijfProfiel("Stijf"));  // only in product family 2
}

}  // namespace

// The bottom plate of an integrated section's name rewritten with the widths left and right of the centre, and
// the edge-beam variants: for a THQ the short side ends 1.8 web thicknesses beyond its box (bo + 2 tw).
TEST(KpprfNamen, BottomPlateWidthsOfIntegratedSections) {
  struct G { const char* naam; double bu1, bu2; const char* uit; };
  for (const G& g : {G{"THQ320*10-280*40-500*25", 159, 250, "THQ320*10-280*40-159/250*25"},
                     G{"THQ320*10-280*40-159/250*25", 250, 250, "THQ320*10-280*40-500*25"},
                     G{"IFB150-500*10+IPEO400", 120.5, 250, "IFB150-120.5/250*10+IPEO400"},
                     G{"SFB180-HEM160+400*10", 200, 150, "SFB180-HEM160+200/150*10"}}) {
    char naam[48] = {};
    std::strcpy(naam, g.naam);
    EXPECT_TRUE(KPPRF_Intlig_SetName_OnderplaatBreedte(naam, 48, g.bu1, g.bu2)) << g.naam;
    EXPECT_STREQ(naam, g.uit);
  }
  // Names without a bottom plate stay as they are.
  for (const char* n : {"HEA200", "THQ320*10", "IFB150-500+IPEO400", ""}) {
    char naam[48] = {};
    std::strcpy(naam, n);
    EXPECT_FALSE(KPPRF_Intlig_SetName_OnderplaatBreedte(naam, 48, 100, 100)) << n;
    EXPECT_STREQ(naam, n);
  }
  struct R { int code; const char* uit; };
  for (const R& r : {R{1, "THQ320*10-280*40-159/250*25"}, R{2, "THQ320*10-280*40-250/159*25"}, R{0, "THQ320*10-280*40-500*25"}}) {
    char naam[48] = "THQ320*10-280*40-500*25";
    EXPECT_TRUE(KPPRF_Intlig_ChkRandtypeName(naam, 48, r.code));
    EXPECT_STREQ(naam, r.uit);
  }
}
