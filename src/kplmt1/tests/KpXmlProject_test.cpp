// Tests of the XML project road, the new-project reset and the document: round trips, IDs, term sets, span-load lists, load categories.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "KpBalkHulp.h"
#include "KpDocument.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpProjectTestData.h"
#include "KpRecords.h"
#include "KpTestModel.h"
#include "KpUndo.h"
#include "KpXmlProject.h"
#include "KpBelastingTestModel.h"
#include "kplib_msgbox.h"
#include "kpbel_en0.h"

namespace {

std::string LeesTekst(const std::string& pad) {
    std::ifstream f(pad);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void SchrijfTekst(const std::string& pad, const std::string& tekst) {
    std::ofstream f(pad);
    f << tekst;
}

std::vector<int> Nummers(const std::vector<VrArchiveMelding>& m) {
    std::vector<int> r;
    for (const auto& x : m) r.push_back(x.nummer);
    return r;
}

std::string Xml(const std::string& groepen) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Korvane_Structural_Analysis>\n" + groepen +
           "</Korvane_Structural_Analysis>\n";
}

class XmlProject : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError();
        InitNieuwProject(nullptr, false, false, true);
    }
    KpTaalBinding taal_;  // the messages of the import in their texts
};

std::string TekstVan(const std::vector<VrArchiveMelding>& m, int nummer) {
    for (const auto& x : m)
        if (x.nummer == nummer) return x.tekst;
    return {};
}

// Reads an XML text group by group into `m` (a project the open one does not become), as the XML road
// reads it before deciding; the messages go to `meldingen`.
bool LeesInModel(const std::string& tekst, KpModel& m, std::vector<VrArchiveMelding>& meldingen) {
    CVrArchive ar;
    if (!ar.OpenXmlText(tekst) || !ar.InitRoot(false)) return false;
    int methode = 1;
    const bool ok = XmlProjectUitwisselen(ar, m, "", "", methode, 3.281f, true);
    meldingen = ar.GetMeldingen();
    return ok && ar.TelFouten() == 0;
}

TEST_F(XmlProject, AProjectRoundTripsAsTheSameText) {
    BouwTestModel(g_Model);
    VulProjectTestData(g_Model);
    const std::string a = KpTestPad("rond1.xml"), b = KpTestPad("rond2.xml");
    std::vector<VrArchiveMelding> m;
    ASSERT_TRUE(LaadProjectXml(a, &m, true));
    ASSERT_TRUE(LaadProjectXml(a, &m, false)) << (m.empty() ? "" : m[0].tekst);
    EXPECT_EQ(g_Model.g_pBelGevallen->count, 2);
    EXPECT_EQ(g_Model.g_pCombinaties->count, 1);
    EXPECT_EQ(g_Model.proj.doorsneden.size(), 2u);
    ASSERT_TRUE(LaadProjectXml(b, &m, true));
    std::string ta = LeesTekst(a), tb = LeesTekst(b);
    // Only the path of the binary file (the template) may differ.
    EXPECT_EQ(ta.substr(ta.find("<GeneralData")), tb.substr(tb.find("<GeneralData")));
}

// The records are read, but message 137 is an error: the open is refused and the open project stays.
TEST_F(XmlProject, IdsOutOfStepGiveMessage137AndAreReadButNotOpened) {
    const std::string pad = KpTestPad("ids.xml");
    auto lijn = [](const char* id, const char* naam, const char* x) {
        return std::string("<GridLine ID=\"") + id + "\" Description=\"" + naam + "\" Xstart=\"0\" Ystart=\"0\" Xend=\"" +
               x + "\" Yend=\"0\"/>\n";
    };
    const std::string tekst = Xml("<GridLines>\n" + lijn("1", "A", "1") + lijn("3", "B", "2") + lijn("4", "C", "3") + "</GridLines>\n");
    SchrijfTekst(pad, tekst);
    std::vector<VrArchiveMelding> m;
    EXPECT_FALSE(LaadProjectXml(pad, &m));
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m[0].nummer, 137);
    EXPECT_NE(m[0].tekst.find("regel 2"), std::string::npos) << m[0].tekst;
    EXPECT_EQ(KpModel_Stramienen(g_Model)->count, 0);
    KpModel gelezen;
    EXPECT_FALSE(LeesInModel(tekst, gelezen, m));
    EXPECT_EQ(KpModel_Stramienen(gelezen)->count, 3);
}

TEST_F(XmlProject, ConcreteSectionsAreNumberedForTheirReinforcedSections) {
    BouwTestModel(g_Model);
    g_Model.g_AlgGeg.CalculationType = 1;
    Materiaal staal{};
    KpZetTekst(staal.Description, "S235");
    staal.MaterialType = 1;
    KpTabelVoegToe(g_Model.g_pMaterialen, &staal);
    for (int mat : {1, 2, 1}) {
        KpDoorsnede d;
        KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, static_cast<int16_t>(mat));
        KpImgZetI32(d.img.data(), kDoorsnedeGewapendeStrook, 1);
        g_Model.proj.doorsneden.push_back(d);
    }
    const std::string pad = KpTestPad("secties.xml");
    ASSERT_TRUE(LaadProjectXml(pad, nullptr, true));
    const std::string t = LeesTekst(pad);
    std::vector<std::string> ids;
    for (std::size_t p = 0; (p = t.find("ReinforcedSectionID=\"", p)) != std::string::npos; ++p)
        ids.push_back(t.substr(p + 21, t.find('"', p + 21) - p - 21));
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "0", "2"}));
    // Writing did not change the model.
    EXPECT_EQ(KpImgI32(g_Model.proj.doorsneden[0].img.data(), kDoorsnedeGewapendeStrook), 1);
    const std::string secties = t.substr(t.find("<Sections>"), t.find("</Sections>") - t.find("<Sections>"));
    EXPECT_EQ(secties.find("ReinforcedStrip"), std::string::npos);
    // Reading gives each section the index of its concrete data.
    ASSERT_TRUE(LaadProjectXml(pad, nullptr));
    EXPECT_EQ(KpImgI32(g_Model.proj.doorsneden[2].img.data(), 370), 1);
    EXPECT_EQ(KpImgI32(g_Model.proj.doorsneden[1].img.data(), 370), -1);
    EXPECT_EQ(KpImgF64(g_Model.proj.doorsneden[0].img.data(), 766 + 88), 355.0);
}

TEST_F(XmlProject, TermSetsNamingUnknownCombinationsGive145AndUnnamedOnes146) {
    const std::string pad = KpTestPad("sets.xml");
    std::string sets = "<LoadCombinationSets>\n";
    sets += "<LoadCombinationSet ID=\"1\" LoadCombinationID=\"1\" LoadCaseID=\"1\" IntensityType=\"Permanent\" Factor=\"1.35\"/>\n";
    sets += "<LoadCombinationSet ID=\"2\" LoadCombinationID=\"3\" LoadCaseID=\"1\" IntensityType=\"Permanent\" Factor=\"1.2\"/>\n";
    for (int k = 0; k < 25; ++k)
        sets += "<LoadCombinationSet ID=\"" + std::to_string(3 + k) +
                "\" LoadCombinationID=\"1\" LoadCaseID=\"1\" IntensityType=\"Extreme\" Factor=\"1.5\"/>\n";
    sets += "</LoadCombinationSets>\n";
    SchrijfTekst(pad, Xml("<LoadCases>\n<LoadCase ID=\"1\" Description=\"EG\"/>\n<LoadCase/>\n</LoadCases>\n"
                          "<LoadCombinations>\n<LoadCombination ID=\"1\" Description=\"C1\"/>\n"
                          "<LoadCombination ID=\"2\" Description=\"C2\"/>\n</LoadCombinations>\n" + sets));
    std::vector<VrArchiveMelding> m;
    EXPECT_FALSE(LaadProjectXml(pad, &m));
    EXPECT_EQ(g_Model.g_pCombinaties->count, 0);  // refused: the open project stays
    KpModel gelezen;
    EXPECT_FALSE(LeesInModel(LeesTekst(pad), gelezen, m));
    EXPECT_EQ(TekstVan(m, 145), "CombinatieSet 2 verwijst naar onbekend combinatie : 3");
    EXPECT_EQ(TekstVan(m, 146), "Combinatie 2 heeft geen CombinatieSet.");
    for (const VrArchiveMelding& x : m)
        if (x.nummer == 146) EXPECT_GE(x.soort, 6);  // an error: a combination without its terms is not opened
    const LoadCombination& c1 = *gelezen.g_pCombinaties->At<LoadCombination>(0);
    EXPECT_EQ(c1.NumberOfSets, 25);  // the 26th term set is not stored
    EXPECT_DOUBLE_EQ(c1.Sets[0].Factor, 1.35);
    EXPECT_EQ(c1.Flags, 1);
    // Combination 2, named by no set, holds only the preset first term: the file is refused.
    const LoadCombination& c2 = *gelezen.g_pCombinaties->At<LoadCombination>(1);
    EXPECT_EQ(c2.Sets[0].LoadCaseID, 1);
    EXPECT_EQ(c2.NumberOfSets, 1);
}

TEST_F(XmlProject, FieldLoadsWithoutLoadIdReplaceTheirListWithItEditInPlace) {
    BouwTestModel(g_Model);
    VulProjectTestData(g_Model);  // beam 1, load case 2: two loads
    const std::string pad = KpTestPad("lasten.xml");
    ASSERT_TRUE(LaadProjectXml(pad, nullptr, true));
    // Edit the second load in place and replace the list of beam 2, load case 1.
    const std::string velden =
        "<FieldLoads>\n"
        "<FieldLoad ID=\"1\" BeamID=\"1\" LoadCaseID=\"2\" LoadID=\"2\" LoadStart=\"-9\"/>\n"
        "<FieldLoad ID=\"2\" BeamID=\"2\" LoadCaseID=\"1\" Type=\"Qzl\" LoadStart=\"-1\" LoadEnd=\"-1\" Distance=\"0\" Length=\"1\"/>\n"
        "<FieldLoad ID=\"3\" BeamID=\"2\" LoadCaseID=\"1\" Type=\"Qzl\" LoadStart=\"-2\" LoadEnd=\"-2\" Distance=\"0\" Length=\"1\"/>\n"
        "<FieldLoad ID=\"4\" BeamID=\"7\" LoadCaseID=\"1\"/>\n"
        "<FieldLoad ID=\"5\" BeamID=\"1\" LoadCaseID=\"9\"/>\n"
        "<FieldLoad ID=\"6\" BeamID=\"1\" LoadCaseID=\"1\" LoadID=\"5\"/>\n"
        "</FieldLoads>\n";
    std::string t = LeesTekst(pad);
    const std::size_t a = t.find("<FieldLoads"), b = t.find("</FieldLoads>") + 13;
    t = t.substr(0, a) + velden + t.substr(b);
    SchrijfTekst(pad, t);
    std::vector<VrArchiveMelding> m;
    const std::vector<uint8_t> open = SchrijfProjectBytes(g_Model);
    EXPECT_FALSE(LaadProjectXml(pad, &m, false, false));  // read into the current project: refused for the errors
    EXPECT_EQ(SchrijfProjectBytes(g_Model), open);
    KpModel gelezen;
    ASSERT_TRUE(KpModel_Kopieer(gelezen, g_Model));
    EXPECT_FALSE(LeesInModel(t, gelezen, m));
    const std::vector<int> n = Nummers(m);
    for (int nr : {141, 142, 143}) EXPECT_NE(std::find(n.begin(), n.end(), nr), n.end()) << nr;
    const VrDynArray* l = KpVeldlastLijst(*GetBalk(gelezen, 0), 1);
    ASSERT_EQ(l->count, 2);
    EXPECT_FLOAT_EQ(l->At<FieldLoad>(1)->LoadStart, -9.0f);
    EXPECT_FLOAT_EQ(l->At<FieldLoad>(1)->LoadEnd, -7.5f);  // kept: the record started from the existing load
    const VrDynArray* l2 = KpVeldlastLijst(*GetBalk(gelezen, 1), 0);
    ASSERT_EQ(l2->count, 2);
    EXPECT_FLOAT_EQ(l2->At<FieldLoad>(0)->LoadStart, -1.0f);
    EXPECT_FLOAT_EQ(l2->At<FieldLoad>(1)->LoadStart, -2.0f);
}

TEST_F(XmlProject, ALoadCategoryWhosePsiFactorsDifferBecomesUser) {
    double p0 = 0, p1 = 0, p2 = 0;
    ASSERT_TRUE(KPBEL_BepaalBelastingReductieFactoren(1, &p0, &p1, &p2));
    auto geval = [&](int id, double psi1) {
        char buf[256];
        std::snprintf(buf, sizeof buf,
                      "<LoadCase ID=\"%d\" Description=\"B%d\" LoadCategory=\"B\" Psi0=\"%.6f\" Psi1=\"%.6f\" Psi2=\"%.6f\"/>\n",
                      id, id, p0, psi1, p2);
        return std::string(buf);
    };
    const std::string pad = KpTestPad("categorie.xml");
    SchrijfTekst(pad, Xml("<LoadCases>\n" + geval(1, p1 + 0.004) + geval(2, p1 + 0.006) +
                          "<LoadCase ID=\"3\" Description=\"zonder\"/>\n</LoadCases>\n"));
    ASSERT_TRUE(LaadProjectXml(pad, nullptr));
    EXPECT_EQ(g_Model.g_pBelGevallen->At<LoadCase>(0)->LoadCategory, 1);
    EXPECT_EQ(g_Model.g_pBelGevallen->At<LoadCase>(1)->LoadCategory, 15);
    EXPECT_EQ(g_Model.g_pBelGevallen->At<LoadCase>(2)->LoadCategory, 15);
    EXPECT_EQ(g_Model.g_pBelGevallen->At<LoadCase>(2)->LoadUnloadType, 4);
}

// ------------------------------------------------------------------ new project

TEST(NieuwProject, OneBeamOfKindThreeOrNoneAndStandardOneBecomesTwo) {
    KpZetAlgGegInstellingen([](AlgGeg& a) { a.Standard = 1; });
    ASSERT_EQ(InitNieuwProject(nullptr, false, false, false), 1);
    KpZetAlgGegInstellingen(nullptr);
    ASSERT_EQ(GetAantalBalken(g_Model), 1);
    const Balk& b = *GetBalk(g_Model, 0);
    EXPECT_EQ(b.rec.EdgeCode, 1);
    EXPECT_NE(b.velden, nullptr);
    EXPECT_EQ(b.veren, nullptr);  // lists of kind 1 only
    EXPECT_EQ(g_Model.g_AlgGeg.Standard, 2);
    EXPECT_EQ(g_Model.projectVersion, -2.0f);
    EXPECT_EQ(g_Model.g_BelGenAlgGeg.LoadGeneratorStatus, 1);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Dimensions), "kN/m/rad");
    EXPECT_EQ(KpImgI32(g_Model.proj.betonAlgGeg.data(), 52), 60);
    ASSERT_EQ(InitNieuwProject(nullptr, false, false, true), 1);
    EXPECT_EQ(GetAantalBalken(g_Model), 0);
    // The undo store goes unless it is kept.
    Knoop k{};
    UndoRegistreerWijzigingGlobaal(2, kUndoKnoop, 0, 0, 0, sizeof k, &k);
    InitNieuwProject(nullptr, false, true, true);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    InitNieuwProject(nullptr, false, false, true);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
}

// ------------------------------------------------------------------ document

TEST(Document, EmptyFilesAreRefusedAndXmlInAnyCaseGoesToTheXmlReader) {
    InitNieuwProject(nullptr, false, false, false);
    KpZetTekst(g_Model.g_AlgGeg.Project, "voor");
    const std::string leeg = KpTestPad("leeg.lmw");
    SchrijfTekst(leeg, "");
    std::string fout;
    EXPECT_EQ(KpDocOpenen(leeg, &fout), 0);
    EXPECT_EQ(fout, "Kan bestand '" + leeg + "' niet vinden!");
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "voor");
    // An XML project under an upper-case extension.
    KpZetTekst(g_Model.g_AlgGeg.ProjectNr, "P1");
    const std::string xml = KpTestPad("groot.XML");
    ASSERT_TRUE(LaadProjectXml(xml, nullptr, true));
    KpZetTekst(g_Model.g_AlgGeg.Project, "anders");
    EXPECT_EQ(KpDocOpenen(xml), 1);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "voor");
    EXPECT_EQ(KpDocProjectTitel(), "P1 - voor");
    // Save under a name: File follows, then the binary file opens again.
    const std::string lmw = KpTestPad("doc.lmw");
    ASSERT_EQ(KpDocOpslaan(lmw), 1);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.File), lmw);
    KpZetTekst(g_Model.g_AlgGeg.ProjectNr, "");
    EXPECT_EQ(KpDocOpenen(lmw), 1);
    EXPECT_EQ(KpDocProjectTitel(), "P1 - voor");
    KpZetTekst(g_Model.g_AlgGeg.ProjectNr, "");
    EXPECT_EQ(KpDocProjectTitel(), "voor");
}

TEST(Document, AnXmlProjectIsSavedAsXmlAndOpensAgain) {
    InitNieuwProject(nullptr, false, false, false);
    KpZetTekst(g_Model.g_AlgGeg.Project, "xml-project");
    const std::string xml = KpTestPad("opslaan.xml");
    ASSERT_EQ(KpDocOpslaan(xml), 1);
    EXPECT_EQ(LeesTekst(xml).rfind("<?xml", 0), 0u);   // XML text, not the binary form
    KpZetTekst(g_Model.g_AlgGeg.Project, "anders");
    ASSERT_EQ(KpDocOpenen(xml), 1);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "xml-project");
}

// Both readers agree on the calculation type: a type of another program (bits 8, 64, 128) is refused
// with BEST_FOUT_TYPE and leaves the open project as it was; every other type opens in both forms.
TEST_F(XmlProject, BothReadersRefuseTheCalculationTypesOfOtherProgramsAlike) {
    struct Geval { int16_t type; bool geweigerd; };
    const Geval gevallen[] = {{0, false}, {1, false}, {2, false}, {6, false}, {16, false},
                              {8, true},  {64, true}, {128, true}, {64 | 2, true}};
    const std::string pad = KpTestPad("berekeningstype.xml");
    KpTaalBinding taal;  // the message texts
    ASSERT_TRUE(taal.Gebonden());
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.type);
        InitNieuwProject(nullptr, false, false, true);
        g_Model.g_AlgGeg.CalculationType = g.type;
        std::vector<VrArchiveMelding> m;
        ASSERT_TRUE(LaadProjectXml(pad, &m, true));
        const std::vector<uint8_t> binair = SchrijfProjectBytes(g_Model);
        // The open project is another one.
        InitNieuwProject(nullptr, false, false, true);
        KpZetTekst(g_Model.g_AlgGeg.Project, "open");
        const std::vector<uint8_t> open = SchrijfProjectBytes(g_Model);
        kplib::ClearMessageBoxLog();
        const bool xml = LaadProjectXmlTekst(LeesTekst(pad), &m);
        const std::vector<uint8_t> naXml = SchrijfProjectBytes(g_Model);
        InitNieuwProject(nullptr, false, false, true);
        KpZetTekst(g_Model.g_AlgGeg.Project, "open");
        const bool bin = LeesProjectBytes(binair, "berekeningstype.lmw", 0, true) != 0;
        EXPECT_EQ(xml, bin);
        EXPECT_EQ(xml, !g.geweigerd);
        if (g.geweigerd) {
            EXPECT_EQ(naXml, open);
            EXPECT_EQ(SchrijfProjectBytes(g_Model), open);
            ASSERT_FALSE(kplib::MessageBoxLog().empty());
            EXPECT_NE(kplib::MessageBoxLog().back().request.text.find("niet geschikt"), std::string::npos);
        } else {
            EXPECT_EQ(g_Model.g_AlgGeg.CalculationType, g.type);
        }
    }
}

}  // namespace
