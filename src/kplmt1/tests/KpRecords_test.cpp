// Tests of the record routines: exact binary bytes of each record kind, shorter stored layouts, truncated input, XML presets.
#include <gtest/gtest.h>

#include "KpRecords.h"
#include "KpTestModel.h"
#include "VrArchiveFields.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"

namespace {

template <class R, class F> bool LeesBinair(const std::vector<uint8_t>& bytes, R& r, F routine) {
    CVrArchive ar;
    ar.OpenMemory(bytes, false);
    return routine(ar, r);
}

CVrArchive& XmlRecord(CVrArchive& ar, const std::string& groep, const std::string& record, bool metIds = true) {
    EXPECT_TRUE(ar.OpenXmlText("<Korvane_Structural_Analysis><" + groep + ">" + record + "</" + groep +
                               "></Korvane_Structural_Analysis>"));
    ar.InitRoot(false);
    int n = 0;
    VrArchiveBeginList(ar, groep.c_str(), n);
    ar.SetWithIds(metIds);
    EXPECT_TRUE(ar.BeginRecord("", 0));
    return ar;
}

}  // namespace

TEST(KpRecordBytes, GridLine) {
    Stramien s{};
    KpZetTekst(s.Description, "AB");
    s.Xstart = 1.0; s.Ystart = -2.5; s.Zstart = 3.0; s.Xend = 4.0; s.Yend = 5.0; s.Zend = 6.0;
    s.AcadGridLine = 1; s.ExtendedGridLine = -1;
    const auto got = BinairGeschreven([&](CVrArchive& ar) { XmlGridLine(ar, s); });
    Bytes e;
    e.i16(60).txt("AB", 4).f64(1.0).f64(-2.5).f64(3.0).f64(4.0).f64(5.0).f64(6.0).i32(1).i32(-1);
    EXPECT_EQ(got, e.b);
    EXPECT_EQ(std::vector<uint8_t>(got.begin() + 2, got.end()), Stramien_Image(s));
    Stramien back{};
    ASSERT_TRUE(LeesBinair(got, back, XmlGridLine));
    EXPECT_EQ(Stramien_Image(back), Stramien_Image(s));
}

TEST(KpRecordBytes, Node) {
    Knoop k{1.5, -2.0, 0.25};
    const auto got = BinairGeschreven([&](CVrArchive& ar) { XmlNodeBinair(ar, k); });
    EXPECT_EQ(got, Bytes().i16(24).f64(1.5).f64(-2.0).f64(0.25).b);
}

TEST(KpRecordBytes, Material) {
    Materiaal m{};
    KpZetTekst(m.Description, "S235");
    m.Poisson = 0.3; m.EmodulusX = 210000; m.EmodulusY = 1; m.ExpansionCoefficient = 1.2e-5; m.SpecificWeight = 78.5;
    m.MaxTensileStress = 2; m.MaxPressureStress = 3; m.TensileStrain = 4; m.CompressiveStrain = 5;
    m.StressStrainRelationship = 6; m.MaterialType = 1; m.Creep = 7; m.Quality = 235; m.Cement = 8; m.Aggregate = 9;
    m.Density = 7850; m.MeanSpecificWeight = 10; m.ProductionMethod = 11; m.ServiceClass = 12; m.StoneCategory = 13;
    const auto got = BinairGeschreven([&](CVrArchive& ar) { XmlMaterial(ar, 2, 30, m); });
    Bytes e;
    e.i16(150).txt("S235", 24).f64(0.3).f64(210000).f64(1).f64(1.2e-5).f64(78.5).f64(2).f64(3).f64(4).f64(5);
    e.i16(6).i16(1).f64(7).f64(235).i16(8).i32(9).f64(7850).f64(10).i32(11).i32(12).i32(13);
    EXPECT_EQ(got, e.b);
}

TEST(KpRecordBytes, SupportTypeIs154BytesUnderLength160) {
    SteunpuntType t{};
    KpZetTekst(t.PileSize, "400");
    KpZetTekst(t.DriveInLevel, "-12.5");
    KpZetTekst(t.CutOffLevel, "-1");
    t.Length = 11.5f; t.LoadingCapacity = 900.0f; t.MinimumDistance = 1.2f;
    KpZetTekst(t.Block, "PAAL");
    t.Xrotation = {0, 1.0f, 2.0f, 3.0f, 4.0f};
    t.Ztranslation = {2, 5.0f, 6.0f, 7.0f, 8.0f};
    t.Yrotation = {3, 9.0f, 10.0f, 11.0f, 12.0f};
    t.PileType = 4; t.UseDefaultAcadBlock = 1; t.DefaultAcadBlock = 7; t.SpringType = -1; t.CoordinateSystem = 1;
    const auto got = BinairGeschreven([&](CVrArchive& ar) { XmlSupportType(ar, t); });
    Bytes e;
    e.i16(160).txt("400", 16).txt("-12.5", 12).txt("-1", 12).f32(11.5f).f32(900.0f).f32(1.2f).txt("PAAL", 24);
    e.i16(0).f32(1).f32(2).f32(3).f32(4);
    e.i16(2).f32(5).f32(6).f32(7).f32(8);
    e.i16(3).f32(9).f32(10).f32(11).f32(12);
    e.i32(4).i32(1).i32(0).i32(7).i32(-1).i32(1);
    EXPECT_EQ(got.size(), 2u + 154u);
    EXPECT_EQ(got, e.b);
    SteunpuntType back{};
    ASSERT_TRUE(LeesBinair(got, back, XmlSupportType));
    EXPECT_EQ(SteunpuntType_Image(back), SteunpuntType_Image(t));
    EXPECT_EQ(SteunpuntType_Image(t).size(), 160u);
}

TEST(KpRecordBytes, SupportWritesItsDescriptionSecond) {
    Steunpunt s{};
    s.Number = 3; s.SupportTypeID = 2; s.BeamID = 5; KpZetTekst(s.Position, "V1E"); s.NodeID = 9;
    s.IsFixed = 1; s.IsMovedByCalculation = 0; s.Eccentricity = 0.5f; s.IfcID = 77; s.SupportAngle = 45.0f;
    KpZetTekst(s.Description, "Kolom K3");
    const auto got = BinairGeschreven([&](CVrArchive& ar) { XmlSupport(ar, s); });
    Bytes e;
    e.i16(60).i16(3).txt("Kolom K3", 24).i16(2).i16(5).txt("V1E", 12).i16(9).i16(1).i16(0).f32(0.5f).i32(77).f32(45.0f);
    EXPECT_EQ(got, e.b);
    // The stored image keeps the description at its end.
    Bytes img;
    img.i16(3).i16(2).i16(5).txt("V1E", 12).i16(9).i16(1).i16(0).f32(0.5f).i32(77).f32(45.0f).txt("Kolom K3", 24);
    EXPECT_EQ(Steunpunt_Image(s), img.b);
}

TEST(KpRecordBytes, BeamImageAndRecordForm) {
    BalkRecord r{};
    r.EdgeCode = 1;
    KpZetTekst(r.Description, "L1");
    KpZetTekst(r.PositionStart, "A1");
    KpZetTekst(r.PositionEnd, "A3");
    r.DefaultSectionID = 2; r.EccentricityY = 0.1f; r.EccentricityZ = 0.2f;
    KpZetTekst(r.ConnectionCodeStart, "WDM");
    KpZetTekst(r.ConnectionCodeEnd, "SCH");
    r.Xstart = 1; r.Ystart = 2; r.Xend = 3; r.Yend = 4; r.FitSizeStart = 5; r.FitSizeEnd = 6;
    r.FirstBar = 7; r.PrescribedReinforcementPresent = 1; r.ReinforcementCalculated = 0; r.Length = 10.5f;
    r.CalculatedFitSizeStart = 8; r.CalculatedFitSizeEnd = 9; r.BeamID = 0; r.Moved = 1;
    r.FitSizeMechanicStart = 11; r.FitSizeMechanicEnd = 12;
    r.PartialFixityFactorStart = 0.5f; r.PartialFixityFactorEnd = 0.0005f; r.PartialFixityFactorBetween = 0.25f;
    r.PositionSection = 13; r.IncreaseBasicReinforcementStart = 14; r.IncreaseBasicReinforcementEnd = 15;
    r.StateSteelInitialisation = 16; r.IfcCalcID = 17;
    Bytes img;
    img.i16(1).txt("L1", 24).txt("A1", 12).txt("A3", 12).i16(2).f32(0.1f).f32(0.2f).txt("WDM", 12).txt("SCH", 12).zero(4);
    img.f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).i16(7).i16(1).i16(0).f32(10.5f).f32(8).f32(9).i16(0).i16(1).zero(4);
    img.f32(11).f32(12).f32(0.5f).f32(0.0005f).f32(13).i32(14).i32(15).i32(16).i32(17).zero(2).f32(0.25f);
    EXPECT_EQ(BalkRecord_Image(r), img.b);
    // The record routine writes the partial-fixity switches and the factors in serialisation order.
    const auto got = BinairGeschreven([&](CVrArchive& ar) { XmlBeam(ar, r, 0); });
    Bytes e;
    e.i16(180).i16(1).txt("L1", 24).txt("A1", 12).txt("A3", 12).i16(2).f32(0.1f).f32(0.2f).txt("WDM", 12).txt("SCH", 12);
    e.f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).i16(7).i16(1).i16(0).f32(10.5f).f32(8).f32(9).i16(0).i16(1);
    e.i32(1).i32(0).i32(1).f32(11).f32(12).f32(0.5f).f32(0.0005f).f32(0.25f).f32(13).i32(14).i32(15).i32(16).i32(17);
    EXPECT_EQ(got, e.b);
    BalkRecord back{};
    ASSERT_TRUE(LeesBinair(got, back, [](CVrArchive& ar, BalkRecord& x) { return XmlBeam(ar, x, 0); }));
    EXPECT_EQ(BalkRecord_Image(back), BalkRecord_Image(r));
}

TEST(KpRecordBytes, SectorWritesTheDummyAsZero) {
    Sector s{};
    s.Length = 2.5f; s.SectionStartID = 3; s.HingeEnd = 0; s.Bedding = 100; s.Width = 0.4f;
    s.AnchoragePrecastConcretePanelLeft = 1; s.AnchoragePrecastConcretePanelRight = 2; s.SectionEndID = 4;
    s.ShiftReferenceZaxisStart = 0.1f; s.ShiftReferenceZaxisEnd = 0.2f; s.IfcIDFirstBar = 5; s.IfcIDLastBar = 6;
    s.IfcID = 7; s.DummyReference = 99; s.SlabID = 8;
    const auto got = BinairGeschreven([&](CVrArchive& ar) { XmlSector(ar, s, nullptr, nullptr, false); });
    Bytes e;
    e.i16(50).f32(2.5f).i16(3).i16(0).f32(100).f32(0.4f).i32(1).i32(2).i16(4).f32(0.1f).f32(0.2f).i32(5).i32(6).i32(7);
    e.i16(0).i16(8);
    EXPECT_EQ(got, e.b);
}

TEST(KpRecordBytes, GeneralDataLaysItsFieldsAtTheirOffsets) {
    AlgGeg g{};
    KpZetTekst(g.File, "/p/a.lmw");
    KpZetTekst(g.Project, "Dek");
    g.CalculationType = 3; g.Standard = 4;
    for (int i = 0; i < 10; ++i) g.Status[i] = static_cast<int16_t>(i);
    g.TorsionPerc = 100.0f; g.WeightFileTime[0] = 11; g.WeightFileTime[1] = 12;
    g.IfcProjID = 21; g.ExistingBuilding = 1; g.FireResistance = 1;
    KpZetTekst(g.XmlExportFile, "x.xml");
    const auto got = BinairGeschreven([&](CVrArchive& ar) { XmlGeneral(ar, g); });
    ASSERT_EQ(got.size(), 2u + 1314u);
    const std::vector<uint8_t> img(got.begin() + 2, got.end());
    EXPECT_EQ(img, AlgGeg_Image(g));
    EXPECT_EQ(VrGetI16(&got[0]), 1314);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&img[260])), "Dek");
    EXPECT_EQ(VrGetI16(&img[532]), 3);
    EXPECT_EQ(VrGetI16(&img[534]), 4);
    EXPECT_EQ(VrGetI16(&img[536 + 18]), 9);
    EXPECT_EQ(VrGetF32(&img[556]), 100.0f);
    EXPECT_EQ(VrGetI32(&img[822]), 11);
    EXPECT_EQ(VrGetI32(&img[978]), 21);
    EXPECT_EQ(VrGetI32(&img[1034]), 1);
    EXPECT_EQ(VrGetI32(&img[1050]), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&img[1054])), "x.xml");
}

// ------------------------------------------------------- older stored lengths

TEST(KpRecordLengths, SupportOfLength28ReadsEccentricityAndDefaultsTheRest) {
    Bytes e;
    e.i16(28).i16(3).i16(2).i16(5).txt("0", 12).i16(9).i16(1).i16(1).f32(0.75f);
    Steunpunt s{};
    ASSERT_TRUE(LeesBinair(e.b, s, XmlSupport));
    EXPECT_EQ(s.Eccentricity, 0.75f);
    EXPECT_EQ(s.IfcID, 0);
    EXPECT_EQ(s.SupportAngle, 0.0f);
    EXPECT_EQ(s.Description[0], '\0');
    EXPECT_EQ(s.IsMovedByCalculation, 1);
}

TEST(KpRecordLengths, SupportTypeOfLength130TakesTheDefaults) {
    Bytes e;
    e.i16(130).txt("300", 16).txt("", 12).txt("", 12).f32(1).f32(2).f32(3).txt("", 24);
    for (int k = 0; k < 3; ++k) e.i16(1).f32(0).f32(0).f32(0).f32(0);
    SteunpuntType t{};
    ASSERT_TRUE(LeesBinair(e.b, t, XmlSupportType));
    EXPECT_EQ(t.PileType, 0);
    EXPECT_EQ(t.UseDefaultAcadBlock, 1);
    EXPECT_EQ(t.DefaultAcadBlock, -1);
    EXPECT_EQ(t.SpringType, 0);
    EXPECT_EQ(t.CoordinateSystem, 0);
    EXPECT_EQ(t.Ztranslation.Type, 1);
}

TEST(KpRecordLengths, MaterialOfLength146HasStoneCategoryMinusOne) {
    Materiaal m{};
    KpZetTekst(m.Description, "GL24h");
    m.ProductionMethod = 2; m.ServiceClass = 3; m.StoneCategory = 4;
    auto bytes = BinairGeschreven([&](CVrArchive& ar) { XmlMaterial(ar, 2, 30, m); });
    bytes.resize(bytes.size() - 4);  // without the stone category
    VrPutI16(bytes.data(), 146);
    Materiaal back{};
    ASSERT_TRUE(LeesBinair(bytes, back, [](CVrArchive& ar, Materiaal& x) { return XmlMaterial(ar, 2, 30, x); }));
    EXPECT_EQ(back.ProductionMethod, 2);
    EXPECT_EQ(back.ServiceClass, 3);
    EXPECT_EQ(back.StoneCategory, -1);
    EXPECT_EQ(KpTekst(back.Description), "GL24h");
}

TEST(KpRecordLengths, GeneralDataOfLength1200IsReadAsABlock) {
    AlgGeg g{};
    KpZetTekst(g.Project, "Oud");
    g.TorsionPerc = 50.0f;
    g.FireResistance = 1;
    KpZetTekst(g.XmlExportFile, std::string(200, 'x'));
    auto bytes = BinairGeschreven([&](CVrArchive& ar) { XmlGeneral(ar, g); });
    bytes.resize(2 + 1200);
    VrPutI16(bytes.data(), 1200);
    AlgGeg back{};
    KpZetTekst(back.XmlExportFile, "blijft niet");
    ASSERT_TRUE(LeesBinair(bytes, back, XmlGeneral));
    EXPECT_EQ(KpTekst(back.Project), "Oud");
    EXPECT_EQ(back.TorsionPerc, 50.0f);
    EXPECT_EQ(back.FireResistance, 1);
    EXPECT_EQ(KpTekst(back.XmlExportFile), std::string(1200 - 1054, 'x'));  // from byte 1200 on: zero
}

TEST(KpRecordLengths, ALongerRecordIsPassedOverSoTheStreamStaysInStep) {
    Bytes e;
    e.i16(64).txt("A", 4).f64(1).f64(2).f64(3).f64(4).f64(5).f64(6).i32(7).i32(8).i32(99).i16(24);
    CVrArchive ar;
    ar.OpenMemory(e.b, false);
    Stramien s{};
    ASSERT_TRUE(XmlGridLine(ar, s));
    EXPECT_EQ(s.ExtendedGridLine, 8);
    EXPECT_EQ(ar.GetArchive()->ReadI16(), 24);
}

struct Afgekapt {
    const char* naam;
    int lengte;  // bytes kept of the written record
};
// Printed by its fields: the padding after the length holds no value.
void PrintTo(const Afgekapt& a, std::ostream* os) { *os << a.naam << " " << a.lengte; }

class KpRecordTruncated : public ::testing::TestWithParam<Afgekapt> {};

TEST_P(KpRecordTruncated, FailsWithoutCrashing) {
    Steunpunt s{};
    KpZetTekst(s.Description, "abc");
    auto bytes = BinairGeschreven([&](CVrArchive& ar) { XmlSupport(ar, s); });
    bytes.resize(static_cast<std::size_t>(GetParam().lengte));
    Steunpunt back{};
    EXPECT_FALSE(LeesBinair(bytes, back, XmlSupport));
}

INSTANTIATE_TEST_SUITE_P(Lengths, KpRecordTruncated,
                         ::testing::Values(Afgekapt{"Empty", 0}, Afgekapt{"HalfLength", 1}, Afgekapt{"InText", 10},
                                           Afgekapt{"LastByteMissing", 61}),
                         [](const auto& i) { return std::string(i.param.naam); });

TEST(KpRecordLengths, BlockRecordOverrunningTheFileFails) {
    Bytes e;
    e.i16(1200).txt("kort", 40);
    AlgGeg g{};
    EXPECT_FALSE(LeesBinair(e.b, g, XmlGeneral));
}

// ------------------------------------------------------------- XML presets

TEST(KpRecordXml, SupportTypeWithoutKindsIsFixedInZAndFreeInRotation) {
    CVrArchive ar;
    XmlRecord(ar, "SupportTypes", "<SupportType ID=\"1\" PileSize=\"400\"/>");
    SteunpuntType t{};
    t.Xrotation.Type = 2; t.Ztranslation.Type = 3; t.Yrotation.Type = 1; t.SpringType = 2;
    ASSERT_TRUE(XmlSupportType(ar, t));
    EXPECT_EQ(t.Xrotation.Type, 0);
    EXPECT_EQ(t.Ztranslation.Type, 1);
    EXPECT_EQ(t.Yrotation.Type, 0);
    EXPECT_EQ(t.SpringType, 0);
    EXPECT_EQ(KpTekst(t.PileSize), "400");
}

TEST(KpRecordXml, SectorEndSectionFollowsTheStartSection) {
    CVrArchive ar;
    XmlRecord(ar, "Sectors", "<Sector ID=\"1\" BeamID=\"2\" SectorID=\"1\" SectionStartID=\"3\" Length=\"1.5\"/>");
    Sector s{};
    s.SectionEndID = 7;
    s.HingeEnd = 0;
    int b = -5, k = -5;
    ASSERT_TRUE(XmlSector(ar, s, &b, &k, true));
    EXPECT_EQ(s.SectionEndID, 3);
    EXPECT_EQ(s.HingeEnd, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(k, 0);
}

TEST(KpRecordXml, NodeKeepsItsZ) {
    CVrArchive ar;
    XmlRecord(ar, "Nodes", "<Node ID=\"1\" X=\"1.25\" Y=\"-2\"/>");
    Knoop k{0, 0, 7.5};
    ASSERT_TRUE(XmlNode(ar, k, 125));
    EXPECT_EQ(k.X, 1.25);
    EXPECT_EQ(k.Y, -2.0);
    EXPECT_EQ(k.Z, 7.5);
}

TEST(KpRecordXml, BeamPresetsConnectionCodesAndNumber) {
    CVrArchive ar;
    XmlRecord(ar, "Beams", "<Beam ID=\"1\" Description=\"L7\"/>");
    BalkRecord r{};
    KpZetTekst(r.ConnectionCodeStart, "SCH");
    ASSERT_TRUE(XmlBeam(ar, r, 6));
    EXPECT_EQ(KpTekst(r.ConnectionCodeStart), "WDM");
    EXPECT_EQ(KpTekst(r.ConnectionCodeEnd), "WDM");
    EXPECT_EQ(r.BeamID, 6);
}

TEST(KpRecordXml, GeneralDataGetsNewProjectValuesWhereTheFileIsSilent) {
    CVrArchive ar;
    XmlRecord(ar, "GeneralData", "<General Project=\"X\" CalculationType=\"3\"/>", false);
    AlgGeg g{};
    g.TorsionPerc = 40.0f;
    KpZetTekst(g.File, "/keep/me.lmw");
    KpZetAutomatischeTest(true);
    ASSERT_TRUE(XmlGeneral(ar, g));
    KpZetAutomatischeTest(false);
    EXPECT_EQ(g.TorsionPerc, 100.0f);
    EXPECT_EQ(KpTekst(g.Date), "01/01/2000");
    EXPECT_EQ(KpTekst(g.Dimensions), "kN/m/rad");
    EXPECT_EQ(KpTekst(g.File), "/keep/me.lmw");
    EXPECT_EQ(g.CalculationType, 3);
    EXPECT_EQ(g.Status[0], 1);
    EXPECT_EQ(g.Status[3], -1);
}

namespace {
bool TestBibliotheek(int norm, const char* naam, Materiaal& out) {
    if (norm != 2 || std::string(naam) != "C20/25") return false;
    out = Materiaal{};
    KpZetTekst(out.Description, "C20/25");
    out.Poisson = 0.2; out.EmodulusX = 30000; out.EmodulusY = 12345; out.Quality = 20; out.MaterialType = 2;
    out.ProductionMethod = 5;
    out.Density = 23.5;
    return true;
}
}  // namespace

TEST(KpRecordXml, MaterialStartsFromTheLibraryThenTheFileOverrides) {
    KpZetMateriaalBibliotheek(TestBibliotheek);
    CVrArchive ar;
    XmlRecord(ar, "Materials", "<Material ID=\"1\" Description=\"C20/25\" EmodulusX=\"31000\" MaterialType=\"concr\"/>");
    Materiaal m{};
    m.Creep = 9;
    const bool ok = XmlMaterial(ar, 2, 30, m);
    KpZetMateriaalBibliotheek(nullptr);
    ASSERT_TRUE(ok);
    EXPECT_EQ(m.EmodulusX, 31000.0);
    EXPECT_EQ(m.EmodulusY, 12345.0);
    EXPECT_EQ(m.Quality, 20.0);
    EXPECT_EQ(m.Creep, 0.0);
    EXPECT_EQ(m.MaterialType, 2);
    EXPECT_EQ(m.ProductionMethod, -1);
    EXPECT_EQ(m.StoneCategory, -1);
}

TEST(KpRecordXml, UnknownMaterialKeepsItsNameAndStartsFromZeros) {
    CVrArchive ar;
    XmlRecord(ar, "Materials", "<Material ID=\"1\" Description=\"Eigen\" MaterialType=\"Maisonry\"/>");
    Materiaal m{};
    m.Quality = 5;
    ASSERT_TRUE(XmlMaterial(ar, 2, 30, m));
    EXPECT_EQ(KpTekst(m.Description), "Eigen");
    EXPECT_EQ(m.Quality, 0.0);
    EXPECT_EQ(m.MaterialType, 7);
}

TEST(KpRecordXml, UnattendedRunsStoreTheProjectPathWithItsFolderMacro) {
    const std::string home = VR_ExpandPathString("%USERPROFILE%");
    ASSERT_FALSE(home.empty());
    ASSERT_NE(home, "%USERPROFILE%");
    const std::string pad = home + "/projecten/dek.lmw";
    KPLIB_SetShellVerb(15, 1);
    AlgGeg g{};
    KpZetTekst(g.File, pad);
    const auto bytes = BinairGeschreven([&](CVrArchive& ar) { XmlGeneral(ar, g); });
    EXPECT_EQ(KpTekst(g.File), pad);  // the model keeps its own path
    const std::string opgeslagen(reinterpret_cast<const char*>(bytes.data() + 2));
    EXPECT_EQ(opgeslagen.rfind("%USERPROFILE%", 0), 0u) << opgeslagen;
    AlgGeg back{};
    const bool ok = LeesBinair(bytes, back, XmlGeneral);
    KPLIB_SetShellVerb(15, 0);
    ASSERT_TRUE(ok);
    EXPECT_EQ(KpTekst(back.File), pad);
}

// A material record shorter than its layout gives the same values on every load: read, saved and read again,
// the fields it stores keep their values and the fields it lacks their defaults, library or not.
TEST(KpRecordLengths, ShortMaterialRecordGivesTheSameValuesOnEveryLoad) {
    KpZetMateriaalBibliotheek(TestBibliotheek);
    for (const int S : {122, 100, 146}) {
        Materiaal m{};
        KpZetTekst(m.Description, "C20/25");
        m.Poisson = 0.15; m.EmodulusX = 28000; m.EmodulusY = 777; m.Quality = 35; m.MaterialType = 2; m.Creep = 2.5;
        m.Density = 24; m.ProductionMethod = 2; m.ServiceClass = 3; m.StoneCategory = 4;
        auto bytes = BinairGeschreven([&](CVrArchive& ar) { XmlMaterial(ar, 2, 30, m); });
        bytes.resize(2 + static_cast<std::size_t>(S));
        VrPutI16(bytes.data(), static_cast<int16_t>(S));
        Materiaal eerste{};
        ASSERT_TRUE(LeesBinair(bytes, eerste, [](CVrArchive& ar, Materiaal& x) { return XmlMaterial(ar, 2, 30, x); }));
        EXPECT_EQ(eerste.EmodulusX, 28000.0) << S;  // stored values, not the library's
        EXPECT_EQ(eerste.Poisson, 0.15) << S;
        if (S < 138) {
            // Fields the record lacks: the library's, as when a longer record is read field by field.
            EXPECT_EQ(eerste.Density, 23.5) << S;
            EXPECT_EQ(eerste.ProductionMethod, -1) << S;
            EXPECT_EQ(eerste.ServiceClass, -1) << S;
            EXPECT_EQ(eerste.StoneCategory, -1) << S;
        }
        auto opnieuw = BinairGeschreven([&](CVrArchive& ar) { XmlMaterial(ar, 2, 30, eerste); });
        Materiaal tweede{};
        ASSERT_TRUE(LeesBinair(opnieuw, tweede, [](CVrArchive& ar, Materiaal& x) { return XmlMaterial(ar, 2, 30, x); }));
        EXPECT_EQ(Materiaal_Image(tweede), Materiaal_Image(eerste)) << S;
    }
    KpZetMateriaalBibliotheek(nullptr);
}
