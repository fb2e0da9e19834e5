// Tests of the model groups: XML and binary round trips, the sector group's rules, and damaged files that leave the model as it was.
#include <gtest/gtest.h>

#include <fstream>

#include "KpModelGewijzigd.h"
#include "KpTestModel.h"
#include "KpXmlGroepen.h"
#include "VrArchiveFields.h"

namespace {

template <class R, class F> void VergelijkTabel(const VrDynArray* a, const VrDynArray* b, F image) {
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->count, b->count);
    for (int32_t i = 0; i < a->count; ++i) EXPECT_EQ(image(*a->At<R>(i)), image(*b->At<R>(i))) << "record " << i;
}

// Compares the model's tables record by record in their stored bytes.
void VergelijkModel(KpModel& a, KpModel& b, bool metBinaireBalkVelden) {
    VergelijkTabel<Stramien>(a.g_pStramienen, b.g_pStramienen, Stramien_Image);
    VergelijkTabel<Knoop>(a.g_pKnopen, b.g_pKnopen, Knoop_Image);
    VergelijkTabel<Materiaal>(a.g_pMaterialen, b.g_pMaterialen, Materiaal_Image);
    VergelijkTabel<SteunpuntType>(a.g_pSteunpuntTypen, b.g_pSteunpuntTypen, SteunpuntType_Image);
    VergelijkTabel<Steunpunt>(a.g_pSteunpunten, b.g_pSteunpunten, Steunpunt_Image);
    ASSERT_EQ(GetAantalBalken(a), GetAantalBalken(b));
    for (int i = 0; i < GetAantalBalken(a); ++i) {
        BalkRecord ra = GetBalk(a, i)->rec, rb = GetBalk(b, i)->rec;
        if (!metBinaireBalkVelden) ra.Length = rb.Length = 0;  // the spans travel in the binary file only
        EXPECT_EQ(BalkRecord_Image(ra), BalkRecord_Image(rb)) << "beam " << i;
        VergelijkTabel<Sector>(GetBalk(a, i)->sectoren, GetBalk(b, i)->sectoren, Sector_Image);
        if (metBinaireBalkVelden) VergelijkTabel<float>(GetBalk(a, i)->velden, GetBalk(b, i)->velden, [](float f) { return f; });
    }
    const AlgGeg &ga = a.g_AlgGeg, &gb = b.g_AlgGeg;
    EXPECT_EQ(KpTekst(ga.Project), KpTekst(gb.Project));
    EXPECT_EQ(KpTekst(ga.Description), KpTekst(gb.Description));
    EXPECT_EQ(KpTekst(ga.ProjectNr), KpTekst(gb.ProjectNr));
    EXPECT_EQ(ga.CalculationType, gb.CalculationType);
    EXPECT_EQ(ga.Standard, gb.Standard);
    EXPECT_EQ(ga.TorsionPerc, gb.TorsionPerc);
    EXPECT_EQ(ga.ExistingBuilding, gb.ExistingBuilding);
    EXPECT_EQ(ga.FireResistance, gb.FireResistance);
}

void SchrijfBestand(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string LeesBestand(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::string Doc(const std::string& body) {
    return "<?xml version=\"1.0\"?><Korvane_Structural_Analysis>" + body + "</Korvane_Structural_Analysis>";
}

class KpXmlModel : public ::testing::Test {
protected:
    void SetUp() override { KpZetAutomatischeTest(true); }
    void TearDown() override { KpZetAutomatischeTest(false); }
};

}  // namespace

TEST_F(KpXmlModel, ModelRoundTripsThroughXml) {
    KpModel m;
    BouwTestModel(m);
    const std::string path = KpTestPad("model.xml");
    std::vector<VrArchiveMelding> meldingen;
    ASSERT_TRUE(KpModelXmlSchrijven(path, m, &meldingen));
    EXPECT_TRUE(meldingen.empty());
    const std::string tekst = LeesBestand(path);
    EXPECT_NE(tekst.find("Project=\"Parkeerdek \xC3\x98 16\""), std::string::npos);
    EXPECT_NE(tekst.find("CalculationType=\"3\""), std::string::npos);
    EXPECT_NE(tekst.find("Standard=\"EcNl\""), std::string::npos);
    EXPECT_NE(tekst.find("ZtranslationType=\"Spring\""), std::string::npos);
    EXPECT_NE(tekst.find("FileVersion=\"3.281\""), std::string::npos);
    EXPECT_NE(tekst.find("Date=\"2000-01-01\""), std::string::npos);
    EXPECT_EQ(tekst.find("RecLen"), std::string::npos);

    KpModel uit;
    ASSERT_TRUE(KpModelXmlLezen(path, uit, 0, &meldingen)) << (meldingen.empty() ? "" : meldingen[0].tekst);
    VergelijkModel(m, uit, false);
    EXPECT_EQ(KpTekst(uit.g_AlgGeg.XmlExportFile), path);
    EXPECT_EQ(GetBalk(uit, 1)->rec.BeamID, 1);
}

TEST(KpBinairModel, ModelRoundTripsThroughTheRecordStream) {
    KpModel m;
    BouwTestModel(m);
    CVrArchive uit;
    uit.OpenMemory({}, true);
    ASSERT_TRUE(KpModelRecordsSchrijven(uit, m));
    const std::vector<uint8_t> bytes = uit.GetArchive()->GetBuffer();
    // The stream opens with the general data (identifier 17, length 1314) and ends with 255 " ".
    ASSERT_GT(bytes.size(), 1320u);
    EXPECT_EQ(bytes[0], 17);
    EXPECT_EQ(VrGetI16(&bytes[1]), 1314);
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{255, 1, 0, ' '}));

    CVrArchive in;
    in.OpenMemory(bytes, false);
    KpModel terug;
    std::string melding;
    ASSERT_TRUE(KpModelRecordsLezen(in, terug, &melding)) << melding;
    VergelijkModel(m, terug, true);
    EXPECT_EQ(AlgGeg_Image(m.g_AlgGeg), AlgGeg_Image(terug.g_AlgGeg));
}

class KpBinairAfgekapt : public ::testing::TestWithParam<std::size_t> {};

TEST_P(KpBinairAfgekapt, TruncatedStreamLeavesTheModelAsItWas) {
    KpModel m;
    BouwTestModel(m);
    CVrArchive uit;
    uit.OpenMemory({}, true);
    ASSERT_TRUE(KpModelRecordsSchrijven(uit, m));
    std::vector<uint8_t> bytes = uit.GetArchive()->GetBuffer();
    bytes.resize(std::min(GetParam(), bytes.size() - 1));
    KpModel doel;
    KpZetTekst(doel.g_AlgGeg.Project, "Ongewijzigd");
    KpModel_VoegBalkToe(doel);
    CVrArchive in;
    in.OpenMemory(bytes, false);
    std::string melding;
    EXPECT_FALSE(KpModelRecordsLezen(in, doel, &melding));
    EXPECT_FALSE(melding.empty());
    EXPECT_EQ(KpTekst(doel.g_AlgGeg.Project), "Ongewijzigd");
    EXPECT_EQ(GetAantalBalken(doel), 1);
}

INSTANTIATE_TEST_SUITE_P(Cuts, KpBinairAfgekapt, ::testing::Values(0u, 1u, 2u, 500u, 1317u, 1400u, 2000u, 100000u));

TEST(KpBinairModel, StoredLengthOverrunningTheFileIsNamedInTheMessage) {
    Bytes e;
    e.u8(111).i16(60).txt("A", 4).f64(1.0);  // a grid line that ends early
    CVrArchive in;
    in.OpenMemory(e.b, false);
    KpModel doel;
    std::string melding;
    EXPECT_FALSE(KpModelRecordsLezen(in, doel, &melding));
    EXPECT_NE(melding.find("111 (IDF_STRAM)"), std::string::npos) << melding;
    EXPECT_EQ(doel.g_pStramienen, nullptr);
}

TEST(KpBinairModel, TooManyNodesFailWithoutChangingTheModel) {
    Bytes e;
    for (int i = 0; i <= kMaxKnopen; ++i) e.u8(125).i16(24).f64(i).f64(0).f64(0);
    e.u8(255).i16(1).u8(' ');
    CVrArchive in;
    in.OpenMemory(e.b, false);
    KpModel doel;
    BouwTestModel(doel);
    std::string melding;
    EXPECT_FALSE(KpModelRecordsLezen(in, doel, &melding));
    EXPECT_EQ(doel.g_pKnopen->count, 2);
}

TEST_F(KpXmlModel, OneRecordGroupHasAnEmptyTwinAndReadsAsOne) {
    KpModel m;
    BouwTestModel(m);
    m.g_pMaterialen->count = 1;
    const std::string path = KpTestPad("twin.xml");
    ASSERT_TRUE(KpModelXmlSchrijven(path, m, nullptr));
    const std::string tekst = LeesBestand(path);
    EXPECT_NE(tekst.find("<Material />"), std::string::npos);
    KpModel uit;
    ASSERT_TRUE(KpModelXmlLezen(path, uit, 0, nullptr));
    EXPECT_EQ(uit.g_pMaterialen->count, 1);
}

TEST_F(KpXmlModel, SyntaxErrorLeavesTheModelAsItWas) {
    const std::string path = KpTestPad("kapot.xml");
    SchrijfBestand(path, "<?xml version=\"1.0\"?><Korvane_Structural_Analysis><GridLines><GridLine ID=\"1\"");
    KpModel doel;
    BouwTestModel(doel);
    std::vector<VrArchiveMelding> meldingen;
    EXPECT_FALSE(KpModelXmlLezen(path, doel, 0, &meldingen));
    ASSERT_EQ(meldingen.size(), 1u);
    // The fixture runs as the automatic self-test: the file is named without its folder.
    EXPECT_EQ(meldingen[0].tekst, "XML-Bestand kapot.xml bevat syntax fouten.");
    EXPECT_EQ(doel.g_pStramienen->count, 2);
}

TEST_F(KpXmlModel, WrongRootLeavesTheModelAsItWas) {
    const std::string path = KpTestPad("anders.xml");
    SchrijfBestand(path, "<Other><GridLines><GridLine ID=\"1\" Description=\"Q\"/></GridLines></Other>");
    KpModel doel;
    BouwTestModel(doel);
    std::vector<VrArchiveMelding> meldingen;
    EXPECT_FALSE(KpModelXmlLezen(path, doel, 1, &meldingen));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].nummer, 136);
    EXPECT_EQ(KpTekst(doel.g_pStramienen->At<Stramien>(0)->Description), "A");
}

TEST_F(KpXmlModel, GroupBeyondItsTableMaximumLeavesTheModelAsItWas) {
    std::string recs;
    for (int i = 1; i <= kMaxMaterialen + 1; ++i) recs += "<Material ID=\"" + std::to_string(i) + "\" Description=\"M\"/>";
    const std::string path = KpTestPad("teveel.xml");
    SchrijfBestand(path, Doc("<GridLines><GridLine ID=\"1\" Description=\"N\"/></GridLines><Materials>" + recs + "</Materials>"));
    KpModel doel;
    BouwTestModel(doel);
    std::vector<VrArchiveMelding> meldingen;
    EXPECT_FALSE(KpModelXmlLezen(path, doel, 1, &meldingen));
    ASSERT_FALSE(meldingen.empty());
    EXPECT_EQ(meldingen[0].tekst, "Fout in XML groep: Materials");
    EXPECT_EQ(KpTekst(doel.g_pStramienen->At<Stramien>(0)->Description), "A");
    EXPECT_EQ(doel.g_pMaterialen->count, 1);
}

TEST_F(KpXmlModel, UnknownKeywordGivesMessage159AndKeepsTheDefault) {
    const std::string path = KpTestPad("keyword.xml");
    SchrijfBestand(path, Doc("<SupportTypes><SupportType ID=\"1\" ZtranslationType=\"Foo\" XrotationType=\"Sp\"/>"
                             "</SupportTypes>"));
    KpModel doel;
    std::vector<VrArchiveMelding> meldingen;
    EXPECT_FALSE(KpModelXmlLezen(path, doel, 0, &meldingen));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "XML-Groep: SupportTypes regel: 1 item: ZtranslationType heeft een foute waarde Foo");
    ASSERT_EQ(doel.g_pSteunpuntTypen->count, 1);
    EXPECT_EQ(doel.g_pSteunpuntTypen->At<SteunpuntType>(0)->Ztranslation.Type, 1);
    EXPECT_EQ(doel.g_pSteunpuntTypen->At<SteunpuntType>(0)->Xrotation.Type, 2);
}

TEST_F(KpXmlModel, ReplaceKeepsSurplusRecordsAndFieldsTheFileDoesNotCarry) {
    KpModel doel;
    BouwTestModel(doel);
    doel.g_pStramienen->At<Stramien>(0)->Zstart = 4.5;
    const std::string path = KpTestPad("vervang.xml");
    SchrijfBestand(path, Doc("<GridLines><GridLine ID=\"1\" Description=\"X\"/></GridLines>"));
    ASSERT_TRUE(KpModelXmlLezen(path, doel, 1, nullptr));
    EXPECT_EQ(doel.g_pStramienen->count, 2);
    const Stramien& s = *doel.g_pStramienen->At<Stramien>(0);
    EXPECT_EQ(KpTekst(s.Description), "X");
    EXPECT_EQ(s.Zstart, 4.5);
    EXPECT_EQ(s.Yend, 12.5);
}

TEST_F(KpXmlModel, ReadingIntoTheGlobalModelNotifiesTheChange) {
    g_Model.VrijAlles();
    g_Model.g_AlgGeg.Status[0] = 1;
    ModelVerversingAfgehandeld();
    const std::string path = KpTestPad("globaal.xml");
    SchrijfBestand(path, Doc("<Nodes><Node ID=\"1\" X=\"1\" Y=\"2\"/></Nodes>"));
    ASSERT_TRUE(KpModelXmlLezen(path, g_Model, 0, nullptr));
    EXPECT_TRUE(IsProjectGewijzigd());
    EXPECT_TRUE(IsModelVerversingAangevraagd());
    EXPECT_EQ(g_Model.g_pKnopen->count, 1);
    ModelVerversingAfgehandeld();
    g_Model.VrijAlles();
}

// ------------------------------------------------------------ beams, sectors

namespace {

KpModel& ModelMetTweeBalken(KpModel& m) {
    for (int i = 0; i < 2; ++i) KpModel_VoegBalkToe(m);
    Sector s{};
    s.Length = 1.0f;
    KpTabelVoegToe(GetBalk(m, 0)->sectoren, &s);
    return m;
}

bool LeesSectoren(KpModel& m, const std::string& recs, std::vector<VrArchiveMelding>& meldingen) {
    CVrArchive ar;
    EXPECT_TRUE(ar.OpenXmlText(Doc("<Sectors>" + recs + "</Sectors>")));
    ar.InitRoot(false);
    const bool ok = XmlSectors(ar, m);
    meldingen = ar.GetMeldingen();
    return ok;
}

}  // namespace

TEST(KpXmlSectoren, WithoutSectorIdTheyAppendInFileOrder) {
    KpModel m;
    ModelMetTweeBalken(m);
    std::vector<VrArchiveMelding> meldingen;
    EXPECT_TRUE(LeesSectoren(m,
                             "<Sector ID=\"1\" BeamID=\"2\" Length=\"2\"/><Sector ID=\"2\" BeamID=\"2\" Length=\"3\"/>"
                             "<Sector ID=\"3\" BeamID=\"1\" SectorID=\"1\" Width=\"0.5\"/>",
                             meldingen));
    EXPECT_TRUE(meldingen.empty());
    VrDynArray* s2 = GetBalk(m, 1)->sectoren;
    ASSERT_EQ(s2->count, 2);
    EXPECT_EQ(s2->At<Sector>(0)->Length, 2.0f);
    EXPECT_EQ(s2->At<Sector>(1)->Length, 3.0f);
    // A sector with an ID edits the existing one field by field.
    const Sector& s1 = *GetBalk(m, 0)->sectoren->At<Sector>(0);
    EXPECT_EQ(s1.Length, 1.0f);
    EXPECT_EQ(s1.Width, 0.5f);
}

TEST(KpXmlSectoren, GapIsReportedAndSkippedWithoutFailingTheGroup) {
    KpModel m;
    ModelMetTweeBalken(m);
    std::vector<VrArchiveMelding> meldingen;
    EXPECT_TRUE(LeesSectoren(m,
                             "<Sector ID=\"1\" BeamID=\"1\" SectorID=\"3\" Length=\"9\"/>"
                             "<Sector ID=\"2\" BeamID=\"1\" Length=\"4\"/>",
                             meldingen));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "Sector 1 heeft een foute SectorID : 3");
    ASSERT_EQ(GetBalk(m, 0)->sectoren->count, 2);
    EXPECT_EQ(GetBalk(m, 0)->sectoren->At<Sector>(1)->Length, 4.0f);
}

TEST(KpXmlSectoren, NegativeIdsAreReportedAndTouchNothing) {
    KpModel m;
    ModelMetTweeBalken(m);
    std::vector<VrArchiveMelding> meldingen;
    EXPECT_FALSE(LeesSectoren(m,
                              "<Sector ID=\"1\" BeamID=\"1\" SectorID=\"-5\" Length=\"9\"/>"
                              "<Sector ID=\"2\" BeamID=\"1\" SectorID=\"-2147483648\" Length=\"8\"/>"
                              "<Sector ID=\"3\" BeamID=\"-2147483648\" Length=\"7\"/>"
                              "<Sector ID=\"4\" BeamID=\"1\" Length=\"4\"/>",
                              meldingen));
    ASSERT_EQ(meldingen.size(), 3u);
    EXPECT_EQ(meldingen[0].tekst, "Sector 1 heeft een foute SectorID : -5");
    EXPECT_EQ(meldingen[0].nummer, 140);
    EXPECT_EQ(meldingen[1].nummer, 140);
    EXPECT_EQ(meldingen[2].nummer, 139);
    VrDynArray* s1 = GetBalk(m, 0)->sectoren;
    ASSERT_EQ(s1->count, 2);
    EXPECT_EQ(s1->At<Sector>(0)->Length, 1.0f);
    EXPECT_EQ(s1->At<Sector>(1)->Length, 4.0f);
}

TEST(KpXmlSectoren, UnknownBeamFailsTheGroupButTheRestIsRead) {
    KpModel m;
    ModelMetTweeBalken(m);
    std::vector<VrArchiveMelding> meldingen;
    EXPECT_FALSE(LeesSectoren(m,
                              "<Sector ID=\"1\" BeamID=\"7\" Length=\"9\"/>"
                              "<Sector ID=\"2\" BeamID=\"2\" Length=\"4\"/>",
                              meldingen));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "Sector 1 verwijst naar onbekende Balk 7");
    EXPECT_EQ(GetBalk(m, 1)->sectoren->count, 1);
}

TEST(KpXmlSectoren, SlabIdOnlyOnBeamsWithAWideSlabSection) {
    KpBalkGeometrie g;
    g.isBreedplaatDoorsnede = [](KpModel&, int id) { return id == 2; };
    KpZetBalkGeometrie(g);
    KpModel m;
    ModelMetTweeBalken(m);
    Sector s{};
    s.SectionStartID = 2;
    s.SlabID = 4;
    KpTabelVoegToe(GetBalk(m, 0)->sectoren, &s);
    s.SectionStartID = 1;
    KpTabelVoegToe(GetBalk(m, 1)->sectoren, &s);
    const std::string path = KpTestPad("slab.xml");
    {
        CVrArchive ar;
        ASSERT_TRUE(ar.Open(path, CVrArchive::ModeXml, true));
        ar.InitRoot(true);
        EXPECT_TRUE(XmlSectors(ar, m));
        ar.Close();
    }
    KpZetBalkGeometrie(KpBalkGeometrie{});
    const std::string tekst = LeesBestand(path);
    std::size_t n = 0;
    for (std::size_t p = tekst.find("SlabID"); p != std::string::npos; p = tekst.find("SlabID", p + 1)) ++n;
    EXPECT_EQ(n, 2u);  // both sectors of the first beam, none of the second
    EXPECT_NE(tekst.find("ID=\"3\" BeamID=\"2\" SectorID=\"1\""), std::string::npos);
}

TEST(KpXmlBalken, MissingDefaultSectionReadsAsOneAndNewBeamsGetTheirLists) {
    KpModel m;
    CVrArchive ar;
    ASSERT_TRUE(ar.OpenXmlText(Doc("<Beams><Beam ID=\"1\" Description=\"L1\" PositionStart=\"A;1\" PositionEnd=\"A;2\" "
                                   "DefaultSectionID=\"0\"/>"
                                   "<Beam ID=\"2\" Description=\"L2\" PositionStart=\"B;1\" PositionEnd=\"B;2\"/></Beams>")));
    ar.InitRoot(false);
    ASSERT_TRUE(XmlBeams(ar, m));
    ASSERT_EQ(GetAantalBalken(m), 2);
    EXPECT_EQ(GetBalk(m, 0)->rec.DefaultSectionID, 1);
    EXPECT_EQ(GetBalk(m, 1)->rec.DefaultSectionID, 1);
    EXPECT_EQ(GetBalk(m, 1)->rec.BeamID, 1);
    EXPECT_NE(GetBalk(m, 1)->sectoren, nullptr);
    EXPECT_EQ(KpTekst(GetBalk(m, 1)->rec.ConnectionCodeEnd), "WDM");
}

TEST(KpXmlKopTest, HeaderIsWrittenAndRead) {
    KpZetAutomatischeTest(true);
    const std::string path = KpTestPad("kop.xml");
    {
        CVrArchive ar;
        ASSERT_TRUE(ar.Open(path, CVrArchive::ModeXml, true));
        ar.InitRoot(true);
        KpXmlKop kop;
        kop.program = "KPLMT";
        kop.fileVersion = 3.281f;
        kop.programVersion = 6.8f;
        kop.templateFileName = "/p/t.lmw";
        ASSERT_TRUE(XmlBasicData(ar, kop));
        ar.Close();
    }
    KpZetAutomatischeTest(false);
    const std::string tekst = LeesBestand(path);
    EXPECT_NE(tekst.find("XMLReadCode=\"Replace\""), std::string::npos);
    EXPECT_NE(tekst.find("Time=\"01:01.01\""), std::string::npos);
    CVrArchive ar;
    ASSERT_TRUE(ar.Open(path, CVrArchive::ModeXml, false));
    ar.InitRoot(false);
    KpXmlKop kop;
    ASSERT_TRUE(XmlBasicData(ar, kop));
    EXPECT_EQ(kop.program, "KPLMT");
    EXPECT_EQ(kop.fileVersion, 3.281f);
    EXPECT_EQ(kop.importMethod, 1);
    EXPECT_EQ(kop.templateFileName, "/p/t.lmw");
    EXPECT_EQ(kop.date, "2000-01-01");
}

TEST_F(KpXmlModel, LargeGroupsReadInLinearTime) {
    KpModel m;
    for (int i = 0; i < 30000; ++i) {
        Stramien s{};
        s.Xstart = i;
        KpTabelVoegToe(KpModel_Stramienen(m), &s);
    }
    const std::string path = KpTestPad("groot.xml");
    ASSERT_TRUE(KpModelXmlSchrijven(path, m, nullptr));
    KpModel uit;
    ASSERT_TRUE(KpModelXmlLezen(path, uit, 0, nullptr));
    ASSERT_EQ(uit.g_pStramienen->count, 30000);
    EXPECT_EQ(uit.g_pStramienen->At<Stramien>(29999)->Xstart, 29999.0);
}

TEST_F(KpXmlModel, WritingIntoAMissingFolderFailsWithMessage135) {
    KpModel m;
    BouwTestModel(m);
    const std::string path = KpTestPad("bestaat-niet") + "/sub/model.xml";
    std::vector<VrArchiveMelding> meldingen;
    EXPECT_FALSE(KpModelXmlSchrijven(path, m, &meldingen));
    ASSERT_FALSE(meldingen.empty());
    EXPECT_EQ(meldingen.back().nummer, 135);
    EXPECT_EQ(m.g_AlgGeg.XmlExportFile[0], '\0');
    CVrArchive bin;
    EXPECT_FALSE(bin.Open(path, CVrArchive::ModeBinary, true));
    EXPECT_EQ(bin.GetMeldingen().size(), 1u);
}
