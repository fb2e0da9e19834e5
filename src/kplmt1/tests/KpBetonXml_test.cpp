// The reinforced sections and the concrete general data in the project XML file: which keys each element kind
// writes, what reading derives, refused values, the list's IDs and the binary record 20.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "KpBelastingTestModel.h"
#include "KpBetonAlgGeg.h"
#include "KpBetonTabel.h"
#include "KpBetonTestHulp.h"
#include "KpBetonXml.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpTestModel.h"
#include "KpWapGroepOpwaarderen.h"
#include "KpXmlProject.h"
#include "kpbet.h"

using namespace ruzer1;

namespace {

std::string LeesTekst(const std::string& pad) {
    std::ifstream f(pad);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The text of the group and of the n-th record element of it.
std::string Groep(const std::string& t, const std::string& naam) {
    const auto b = t.find("<" + naam + ">");
    const auto e = t.find("</" + naam + ">");
    return b == std::string::npos || e == std::string::npos ? "" : t.substr(b, e - b);
}
std::vector<std::string> Sleutels(const std::string& element) {
    std::vector<std::string> r;
    const std::regex re(R"(([A-Za-z0-9_]+)=")");
    for (auto it = std::sregex_iterator(element.begin(), element.end(), re); it != std::sregex_iterator(); ++it)
        r.push_back((*it)[1]);
    return r;
}
std::vector<int> Nummers(const std::vector<VrArchiveMelding>& m) {
    std::vector<int> r;
    for (const auto& x : m) r.push_back(x.nummer);
    return r;
}

class BetonXml : public ::testing::Test {
protected:
    void SetUp() override {
        norm_ = KPBET_GetNormRecord()->norm;
        KPBET_SetNorm(2);
        InitNieuwProject(nullptr, false, false, true);
        g_Model.g_AlgGeg.CalculationType = 1;
        g_Model.g_AlgGeg.Standard = 2;
        KpModel_Materialen(g_Model)->count = 0;
        Materiaal staal{};
        KpZetTekst(staal.Description, "S235");
        staal.MaterialType = 1;
        KpTabelVoegToe(g_Model.g_pMaterialen, &staal);
        Materiaal beton{};
        KpZetTekst(beton.Description, "C30/37");
        beton.MaterialType = 2;
        beton.Quality = 30;
        KpTabelVoegToe(g_Model.g_pMaterialen, &beton);
        g_Model.proj.doorsneden.clear();
        g_Model.proj.wapDoorsneden.clear();
    }
    void TearDown() override { KPBET_GetNormRecord()->norm = norm_; }
    // The XML road names a section whose values it works out anew in a message of its text.
    KpTaalBinding taal_;
    // A section of material `mat` (1 steel, 2 concrete) with its record.
    void Sectie(int mat, const char* naam, const BetonGeg& g, double b = 0.3, double h = 0.6) {
        KpDoorsnede d;
        KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, static_cast<int16_t>(mat));
        KpImgZetI16(d.img.data(), 202, static_cast<int16_t>(g.elementType + 2));
        KpImgZetF64(d.img.data(), 26, h);
        KpImgZetF64(d.img.data(), 34, b);
        KpZetTekstUtf8(reinterpret_cast<char*>(d.img.data() + kDoorsnedeOmschrijving), 48, naam);
        KpZetTekstUtf8(reinterpret_cast<char*>(d.img.data() + 212), 24, "eigen");
        g_Model.proj.doorsneden.push_back(d);
        g_Model.proj.wapDoorsneden.push_back(BetonGeg_NaarOpslag(g));
    }
    // The record as the program holds it after an XML read: texts derived, shear dimensions from the section,
    // the exposure structures and the read flag.
    static BetonGeg AlsGelezen(BetonGeg g, double b, double h) {
        BetonGeg_HerleidWapeningTeksten(g);
        g.dwkBreedte = static_cast<float>(b) * 1000.0f;
        g.dwkHoogte = static_cast<float>(h) * 1000.0f;
        g.vlag200 = 1;
        return g;
    }
    std::string Schrijf(const char* naam) {
        const std::string pad = KpTestPad(naam);
        EXPECT_TRUE(LaadProjectXml(pad, nullptr, true));
        return LeesTekst(pad);
    }
    int16_t norm_ = 0;
};

BetonGeg Balk() {
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    g.staalsoort = 5;  // B500B
    g.breukrek = 0.05;
    g.boven.dekking = 40;
    g.beugelAfstanden = "250;125";
    return g;
}

TEST_F(BetonXml, StaalVoorBetonGeeftEenRecordMetId1) {
    Sectie(1, "HEA 200", BetonGeg_Leeg());
    Sectie(2, "B*H 300*600", Balk());
    const std::string t = Groep(Schrijf("staal_beton.xml"), "ReinforcedSections");
    EXPECT_NE(t.find("<ReinforcedSection ID=\"1\""), std::string::npos);
    EXPECT_EQ(t.find("ID=\"2\""), std::string::npos);
    EXPECT_NE(t.find("ElementDescription=\"eigen\""), std::string::npos);
    EXPECT_NE(t.find("<ReinforcedSection />"), std::string::npos);  // the empty sibling of a one-record list
    std::vector<VrArchiveMelding> m;
    ASSERT_TRUE(LaadProjectXml(KpTestPad("staal_beton.xml"), &m)) << (m.empty() ? "" : m[0].tekst);
    ASSERT_EQ(g_Model.proj.wapDoorsneden.size(), 2u);
    EXPECT_EQ(BeeldVerschil(BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[1]), AlsGelezen(Balk(), 0.3, 0.6)), "");
}

TEST_F(BetonXml, ElkeElementSoortLeestTerugAlsGeschreven) {
    struct Geval {
        int soort;
        bool ongewapend;
        double b, h;
    } gevallen[] = {{ELEMENT_BALK, false, 0.3, 0.6}, {ELEMENT_VLOER, false, 1.0, 0.2}, {ELEMENT_KOLOM, false, 0.4, 0.4},
                    {ELEMENT_WAND, false, 1.0, 0.18}, {ELEMENT_WAND, true, 1.0, 0.18}, {ELEMENT_BREEDPLAAT, false, 1.0, 0.2}};
    std::vector<BetonGeg> geschreven;
    for (const Geval& c : gevallen) {
        BetonGeg g = BetonGeg_Standaard(c.soort);
        if (c.ongewapend) {
            // an unreinforced wall carries only a few keys: the rest is the wall's defaults
            g.ongewapend = 1;
            Sectie(2, "B*H", g, c.b, c.h);
            g.dwkBreedte = static_cast<float>(c.b) * 1000.0f;
            g.dwkHoogte = static_cast<float>(c.h) * 1000.0f;
            g.vlag200 = 1;
            geschreven.push_back(g);
            continue;
        }
        g.boven.wapening = c.soort == ELEMENT_BALK ? "3x12+2x16" : "0";  // a beam's first bar gives its diameter
        // the steel as its name gives it (the defaults' strain is not a grade's)
        g.staalsoort = 5;
        g.fsrep = 500;
        g.breukrek = 0.05;
        Sectie(2, "B*H", g, c.b, c.h);
        geschreven.push_back(AlsGelezen(g, c.b, c.h));
    }
    Schrijf("soorten_terug.xml");
    std::vector<VrArchiveMelding> m;
    ASSERT_TRUE(LaadProjectXml(KpTestPad("soorten_terug.xml"), &m)) << (m.empty() ? "" : m[0].tekst);
    // an opened XML project passes the binary reader of this version: it makes the faces a kind does not use
    // consistent (environment class, structure, deviation class) and nothing else
    for (std::size_t i = 0; i < geschreven.size(); ++i) {
        KpWapDoorsnede verwacht = BetonGeg_NaarOpslag(geschreven[i]);
        WapGroepOpwaardering s;
        WapDoorsnede_Opwaarderen(g_Model, static_cast<int>(i), verwacht, kProjectBestandVersie, false, s);
        EXPECT_EQ(BeeldVerschil(BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[i]), BetonGeg_UitOpslag(verwacht)), "")
            << i;
    }
}

TEST_F(BetonXml, SleutelsPerElementSoort) {
    BetonGeg wand = BetonGeg_Standaard(ELEMENT_WAND);
    wand.ongewapend = 1;
    Sectie(2, "B*H 200*1000", wand, 1.0, 0.2);
    BetonGeg balk = Balk();
    balk.boven.wapening = "3x16";
    balk.beugelSterkte = 520;
    Sectie(2, "B*H 300*600", balk);
    BetonGeg vloer = BetonGeg_Standaard(ELEMENT_VLOER);
    Sectie(2, "B*H 1000*200", vloer, 1.0, 0.2);
    const std::string t = Groep(Schrijf("soorten.xml"), "ReinforcedSections");
    std::vector<std::string> r;
    for (std::size_t p = 0; (p = t.find("<ReinforcedSection ID", p)) != std::string::npos; ++p)
        r.push_back(t.substr(p, t.find("/>", p) - p));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(Sleutels(r[0]), (std::vector<std::string>{"ID", "Reference", "ElementType", "ReinforcedCrossSection",
                                                         "ElementDescription", "MinimumAngleCompressionStrut",
                                                         "ShearVerification", "ShearConcreteQuality"}));
    EXPECT_NE(r[1].find("StirrupSteel=\"B500A\" StirrupSteelStrength=\"520\""), std::string::npos) << r[1];
    EXPECT_NE(r[1].find("MainReinforcementDiameterTop=\"12\""), std::string::npos);
    EXPECT_EQ(r[2].find("StirrupSteelStrength"), std::string::npos);  // 500 is the strength of its grade
    EXPECT_NE(r[2].find("ReinforcedStrip"), std::string::npos);
    EXPECT_NE(r[2].find("DistributedReinforcementDiameterTop"), std::string::npos);
    EXPECT_EQ(r[2].find("StirrupDiameter"), std::string::npos);
}

TEST_F(BetonXml, LezenLeidtAfWatHetBestandNietZegt) {
    Sectie(2, "B*H 300*600", Balk());
    Sectie(2, "B*H 1000*200", BetonGeg_Standaard(ELEMENT_VLOER), 1.0, 0.2);
    std::string t = Schrijf("afleiden.xml");
    // a beam whose top text holds bars takes its diameter from them, not from the key; the floor loses its
    // slab-geometry keys and takes Yes for them
    t = std::regex_replace(t, std::regex("ReinforcementTop=\"0\""), "ReinforcementTop=\"3x16\"", std::regex_constants::format_first_only);
    t = std::regex_replace(t, std::regex("MainReinforcementDiameterTop=\"1[02]\""), "MainReinforcementDiameterTop=\"99\"");
    t = std::regex_replace(t, std::regex(" SlabGeometry(Top|Bottom)=\"No\""), "");
    std::vector<VrArchiveMelding> m;
    ASSERT_TRUE(LaadProjectXmlTekst(t, &m)) << (m.empty() ? "" : m[0].tekst);
    const BetonGeg balk = BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[0]);
    EXPECT_EQ(balk.boven.hoofdDiameter, 16.0);
    EXPECT_EQ(balk.onder.hoofdDiameter, 12.0);
    EXPECT_EQ(balk.boven.basisTekstPerModus[0], "3x16");
    EXPECT_EQ(balk.boven.hoofdLaag, 1);  // one layer: no distance between layers
    const BetonGeg vloer = BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[1]);
    EXPECT_EQ(vloer.boven.hoofdDiameter, 99.0);  // a floor reads the key
    EXPECT_EQ(vloer.dekkingBoven.plaatGeometrie, 1);
    EXPECT_EQ(vloer.dekkingOnder.plaatGeometrie, 1);
    EXPECT_EQ(KpImgI16(g_Model.proj.doorsneden[1].img.data(), 202), 3);  // the bar kind of the element type
}

TEST_F(BetonXml, GeweigerdeWaardenHoudenHunStandaard) {
    Sectie(2, "B*H 300*600", Balk());
    std::string t = Schrijf("geweigerd.xml");
    t = std::regex_replace(t, std::regex("BondConditionsTop=\"Automatic\""), "BondConditionsTop=\"Sticky\"");
    t = std::regex_replace(t, std::regex("LargestGrain=\"31.5\""), "LargestGrain=\"nan\"");
    t = std::regex_replace(t, std::regex("LegsPerStirrup=\"2\""), "LegsPerStirrup=\"4000\"");
    t = std::regex_replace(t, std::regex("LeverArmByShear=\"MRd\""), "LeverArmByShear=\"7\"");
    t = std::regex_replace(t, std::regex("UseStirrupsAboveSupports=\"Yes\""), "UseStirrupsAboveSupports=\"Sometimes\"");
    std::vector<VrArchiveMelding> m;
    EXPECT_FALSE(LaadProjectXmlTekst(t, &m));
    EXPECT_EQ(Nummers(m), (std::vector<int>{159, 159, 159, 159, 159}));
    ASSERT_GE(m.size(), 5u);
    EXPECT_NE(m[0].tekst.find("UseStirrupsAboveSupports"), std::string::npos) << m[0].tekst;
    EXPECT_NE(m[1].tekst.find("LargestGrain heeft een foute waarde nan"), std::string::npos) << m[1].tekst;
    const BetonGeg g = BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[0]);
    const BetonGeg d = BetonGeg_Standaard(ELEMENT_BALK);
    EXPECT_EQ(g.boven.aanhechting, d.boven.aanhechting);
    EXPECT_EQ(g.grootsteKorrel, d.grootsteKorrel);
    EXPECT_EQ(g.potenPerBeugel, d.potenPerBeugel);
    EXPECT_EQ(g.hefboomarm, d.hefboomarm);
    EXPECT_EQ(KpImgI32(g_Model.proj.betonAlgGeg.data(), kBetUseStirrupsAboveSupports), 0);
}

TEST_F(BetonXml, AndereElementSoortEnOntbrekendRecord) {
    Sectie(2, "B*H 300*600", Balk());
    Sectie(2, "B*H 300*600", Balk());
    std::string t = Schrijf("overig.xml");
    t = std::regex_replace(t, std::regex("ElementType=\"Beam\""), "ElementType=\"Other\"", std::regex_constants::format_first_only);
    // the second record gone: the walk ends, the second section keeps the record it had
    const auto b = t.find("<ReinforcedSection ID=\"2\"");
    t.erase(b, t.find("/>", b) + 2 - b);
    std::vector<VrArchiveMelding> m;
    EXPECT_FALSE(LaadProjectXmlTekst(t, &m));
    EXPECT_EQ(Nummers(m), (std::vector<int>{159}));
    const BetonGeg eerste = BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[0]);
    EXPECT_EQ(eerste.elementType, ELEMENT_BALK);
    EXPECT_EQ(eerste.boven.dekking, 40.0);
    EXPECT_EQ(KpImgI16(g_Model.proj.doorsneden[0].img.data(), 202), 2);
    // nothing of the file reaches the second section: no element kind (the binary reader an opened project
    // passes gives a record without steel its default grade)
    EXPECT_EQ(BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[1]).elementType, 0);
}

TEST_F(BetonXml, ConcreteStandaardFactorEnJaNee) {
    Sectie(2, "B*H 300*600", Balk());
    std::string t = Schrijf("concrete.xml");
    t = std::regex_replace(t, std::regex(" PartialFixityFactorAtEnd=\"[^\"]*\""), "");
    t = std::regex_replace(t, std::regex("UseStirrupsAboveSupports=\"[^\"]*\""), "UseStirrupsAboveSupports=\"Yes\"");
    ASSERT_TRUE(LaadProjectXmlTekst(t, nullptr));
    const uint8_t* c = g_Model.proj.betonAlgGeg.data();
    EXPECT_FLOAT_EQ(KpImgF32(c, kBetPartialFixityFactorAtEnd), static_cast<float>(KPBET_FactorToevalligeInklemming(2)));
    EXPECT_EQ(KpImgI32(c, kBetUseStirrupsAboveSupports), 0);
}

// Record 20 of 116, 120 or 122 bytes: the fields its length holds, the stream after exactly that length.
TEST(BetonAlgGeg, Record20VanKortereLengte) {
    for (int lengte : {116, 120, 122}) {
        Bytes b;
        b.i16(lengte);
        for (int i = 0; i < lengte; ++i) b.u8(0);  // the fields: all zero
        b.u8(0x5A).u8(0xA5);                          // the next record's first bytes
        CVrArchive ar;
        ASSERT_TRUE(ar.OpenMemory(b.b, false));
        BetonAlgGeg r{};
        ASSERT_TRUE(XmlBeton_ConcreteGeneralData(ar, r, 3.281f)) << lengte;
        EXPECT_EQ(ar.GetArchive()->ReadU8(), 0x5A) << lengte;
    }
    const std::vector<uint8_t> geschreven = BinairGeschreven([](CVrArchive& ar) {
        BetonAlgGeg r;
        BetonInstellingen_Default(r);
        XmlBeton_ConcreteGeneralData(ar, r, 3.281f);
    });
    ASSERT_EQ(geschreven.size(), 1u + 2u + 122u);
    EXPECT_EQ(geschreven[0], 20);
    EXPECT_EQ(geschreven[1] | (geschreven[2] << 8), 122);
}

}  // namespace
