// The outline of a parametric section through the XML project file: T and L sections, stacked parts, and the
// warnings for a section the reader cannot take as the file gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "KpBelastingTestModel.h"
#include "KpDoorsnedeGeg.h"
#include "KpDoorsnedeProfiel.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpRecords.h"
#include "KpTestModel.h"
#include "KpXmlProject.h"
#include "kpprf.h"
#include "kputl_contour.h"

namespace {

constexpr int kArea = 42, kInertiaY = 58, kShape = 198, kGaps = 90;

// A parametric concrete section of the profile dialog: its "B*H" name, its shape and the recesses b1, h1, b2, h2
// (mm), with the properties the program works out for it.
KpDoorsnede Parametrisch(const char* naam, int16_t vorm, double b, double h, double b1, double h1, double b2,
                         double h2) {
    DoorsnedeGeg d{};
    d.Type = 2;
    d.ShapeType = vorm;
    d.MaterialID = 1;
    d.Width = b / 1000, d.Height = h / 1000;
    d.GapWidthLowerLeft = b1 / 1000, d.GapHeightLowerLeft = h1 / 1000;
    d.GapWidthUpperLeft = b2 / 1000, d.GapHeightUpperLeft = h2 / 1000;
    d.CalculationAxisLiesAutomaticallyInCentreOfGravity = 1;
    std::strncpy(d.Description, naam, sizeof d.Description - 1);
    KpDoorsnede s;
    DoorsnedeGeg_NaarImage(d, &s);
    return s;
}

class XmlDoorsnedeVorm : public KpLeegModelFixture {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
    static void TearDownTestSuite() { KPPRF_Closedb(); }
    void SetUp() override {
        KpLeegModelFixture::SetUp();
        InitNieuwProject(nullptr, false, false, true);
        Materiaal beton{};
        KpZetTekst(beton.Description, "C30/37");
        beton.MaterialType = 2;
        beton.EmodulusX = 33000;
        KpTabelVoegToe(KpModel_Materialen(g_Model), &beton);
    }
    // Saved as XML and opened again; the messages of the open.
    std::vector<VrArchiveMelding> XmlHeenEnWeer(const std::string& naam) {
        std::vector<VrArchiveMelding> m;
        const std::string pad = KpTestPad(naam);
        EXPECT_TRUE(LaadProjectXml(pad, &m, true));
        m.clear();
        EXPECT_TRUE(LaadProjectXml(pad, &m)) << (m.empty() ? "" : m[0].tekst);
        return m;
    }
};

// A T and an L section and a stacked section come back from the XML file as they come back from the binary
// file: the same outline, properties and parts, and no message.
//   T1 1000 x 500 (flange 150 on top, web 300, recesses 350 x 350 on both sides):
//     A = 1000 x 150 + 300 x 350 = 255000 mm2; centroid 177.94 mm below the top;
//     Iy = 1000 x 150^3/12 + 150000 x 102.94^2 + 300 x 350^3/12 + 105000 x 147.06^2 = 5.2134e9 mm4.
//   L3 600 x 500 (flange 150 on top, web 300 on the left, recess 300 x 350 at the bottom right):
//     A = 600 x 150 + 300 x 350 = 195000 mm2; Iy = 4.2695e9 mm4.
TEST_F(XmlDoorsnedeVorm, TAndLSectionsComeBackAsTheBinaryFileGivesThem) {
    g_Model.proj.doorsneden = {Parametrisch("B*H 1000*500", 5, 1000, 500, 350, 350, 350, 350),
                               Parametrisch("B*H 600*500", 3, 600, 500, 300, 350, 0, 0)};
    // A stacked section: a web 200 x 400 under a flange 600 x 100 (mm).
    DoorsnedeGeg g{};
    g.Type = 2, g.ShapeType = CONTOUR_GESTAPELD, g.MaterialID = 1;
    std::strcpy(g.Description, "T 600*500");
    GestapeldDeel p[2];
    p[0].XpositionBottom = p[0].XpositionTop = 200, p[0].Height = 400, p[0].BottomWidth = p[0].TopWidth = 200;
    p[0].MaterialID = 1;
    p[1].ZcoordBottom = 400, p[1].Height = 100, p[1].BottomWidth = p[1].TopWidth = 600, p[1].MaterialID = 1;
    ASSERT_TRUE(DoorsnedeGeg_ZetDelen(&g, p, 2));
    KpDoorsnede gestapeld;
    DoorsnedeGeg_NaarImage(g, &gestapeld);
    DoorsnedeGeg_VrijDelen(&g);
    g_Model.proj.doorsneden.push_back(gestapeld);
    DoorsnedenHerbepalen(g_Model, false);
    EXPECT_NEAR(KpImgF64(g_Model.proj.doorsneden[0].img.data(), kArea), 0.255, 1e-7);
    EXPECT_NEAR(KpImgF64(g_Model.proj.doorsneden[0].img.data(), kInertiaY), 5.21342e-3, 1e-8);
    EXPECT_NEAR(KpImgF64(g_Model.proj.doorsneden[1].img.data(), kArea), 0.195, 1e-7);
    EXPECT_NEAR(KpImgF64(g_Model.proj.doorsneden[1].img.data(), kInertiaY), 4.26947e-3, 1e-8);

    // The binary file's answer.
    ASSERT_EQ(LeesProjectBytes(SchrijfProjectBytes(g_Model), "vorm.lmw", kLeesUndo, false), 1);
    const std::vector<KpDoorsnede> binair = g_Model.proj.doorsneden;
    ASSERT_EQ(binair.size(), 3u);

    const std::vector<VrArchiveMelding> m = XmlHeenEnWeer("vorm.xml");
    EXPECT_TRUE(m.empty()) << m[0].tekst;
    ASSERT_EQ(g_Model.proj.doorsneden.size(), 3u);
    // the fields of the outline and its properties (the other fields follow the rules of an XML section, as
    // for every section)
    const struct {
        const char* naam;
        int offset, breedte;
    } velden[] = {{"Type", 0, 2},          {"Height, Width, Area, Torsion, InertiaY, InertiaZ", 26, 48},
                  {"recesses", 90, 64},   {"ThicknessFlange, ThicknessWeb", 154, 16},
                  {"NeutralAxisVertical, NeutralAxisHorizontal", 178, 16},
                  {"MaterialID, ShapeType", 196, 4}, {"SectionModulus", 248, 8}};
    for (std::size_t i = 0; i < binair.size(); ++i) {
        const KpDoorsnede& x = g_Model.proj.doorsneden[i];
        for (const auto& v : velden)
            EXPECT_TRUE(std::equal(x.img.begin() + v.offset, x.img.begin() + v.offset + v.breedte,
                                   binair[i].img.begin() + v.offset))
                << "section " << i + 1 << ": " << v.naam;
        EXPECT_EQ(x.delen, binair[i].delen) << "section " << i + 1;
    }
    EXPECT_EQ(KpImgI16(g_Model.proj.doorsneden[0].img.data(), kShape), 5);
    EXPECT_EQ(KpImgF64(g_Model.proj.doorsneden[0].img.data(), kGaps + 8), 0.35);
    EXPECT_EQ(g_Model.proj.doorsneden[2].delen.size(), 2u);
}

// A section the reader cannot take as the file gives it is named; a value that cannot be a shape is refused.
TEST_F(XmlDoorsnedeVorm, ASectionThatCannotBeReadAsWrittenIsNamed) {
    struct Geval {
        const char* wat;
        std::string secties;  // the groups after the materials
        int nummer;           // the message
        int soort;            // 2 warning (the project opens), 6 error (refused)
        const char* inTekst;
    };
    const std::string mat = "<Materials><Material ID=\"1\" Description=\"C30/37\" MaterialType=\"Concrete\" Poisson=\"0.2\" EmodulusX=\"33000\" SpecificWeight=\"25\"/><Material/></Materials>\n";
    auto sectie = [](const std::string& attributen) {
        return "<Sections><Section ID=\"1\" MaterialID=\"1\" " + attributen + "/><Section/></Sections>\n";
    };
    const Geval gevallen[] = {
        // A T section of an earlier release: its properties without its shape, which the name alone gives as
        // the rectangle of the flange width.
        {"T zonder vorm", sectie("Description=\"B*H 1000*500\" Area=\"0.255\" InertiaY=\"0.00521342\""), 172, 2,
         "Doorsnede 1 (B*H 1000*500) wordt gelezen als Rechthoek"},
        // Sections without an outline.
        {"gestapeld zonder delen", sectie("Description=\"T 600*500\" ShapeType=\"27\""), 173, 2,
         "Doorsnede 1 (T 600*500) heeft geen omtrek: een gestapelde doorsnede zonder delen"},
        {"vormcode 30", sectie("Description=\"B*H 1000*500\" ShapeType=\"30\""), 173, 2, "vormcode 30 bestaat niet"},
        // recesses of 600 + 600 mm in a flange of 1000 mm
        {"uitsparingen breder dan de flens",
         sectie("Description=\"B*H 1000*500\" ShapeType=\"5\" GapWidthLowerLeft=\"0.6\" GapHeightLowerLeft=\"0.35\" "
                "GapWidthUpperLeft=\"0.6\" GapHeightUpperLeft=\"0.35\""),
         173, 2, "de maten passen niet in vorm T1"},
        {"deel van een onbekende doorsnede",
         sectie("Description=\"T 600*500\" ShapeType=\"27\"") +
             "<StackedSections><StackedSection ID=\"1\" SectionID=\"2\" ZcoordBottom=\"0\" Height=\"400\" "
             "BottomWidth=\"200\" TopWidth=\"200\"/><StackedSection/></StackedSections>\n",
         159, 6, "SectionID"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        InitNieuwProject(nullptr, false, false, true);
        KpZetTekst(g_Model.g_AlgGeg.Project, "open");
        std::vector<VrArchiveMelding> m;
        const bool geopend = LaadProjectXmlTekst(
            "<?xml version=\"1.0\"?>\n<Korvane_Structural_Analysis>\n" + mat + g.secties + "</Korvane_Structural_Analysis>\n", &m);
        EXPECT_EQ(geopend, g.soort == 2);
        bool gevonden = false;
        for (const VrArchiveMelding& x : m)
            if (x.nummer == g.nummer && x.tekst.find(g.inTekst) != std::string::npos) gevonden = x.soort == g.soort;
        EXPECT_TRUE(gevonden) << (m.empty() ? std::string("no message") : m[0].tekst);
        if (g.soort == 6) {
            EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "open");
        }
    }
}

// The centroid height takes part in the comparison only where the file gives one (0, the bottom edge, is left out),
// and a warning caused by it says so: a 300 x 600 rectangle with A and Iy as the shape gives them.
TEST_F(XmlDoorsnedeVorm, TheCentroidOfTheFileIsComparedOnlyWhereItIsGiven) {
    const std::string mat = "<Materials><Material ID=\"1\" Description=\"C30/37\" MaterialType=\"Concrete\" Poisson=\"0.2\" EmodulusX=\"33000\" SpecificWeight=\"25\"/><Material/></Materials>\n";
    struct Geval {
        const char* zs;
        bool melding;
    } gevallen[] = {{"0", false}, {"0.3", false}, {"0.1", true}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.zs);
        InitNieuwProject(nullptr, false, false, true);
        std::vector<VrArchiveMelding> m;
        ASSERT_TRUE(LaadProjectXmlTekst("<?xml version=\"1.0\"?>\n<Korvane_Structural_Analysis>\n" + mat +
                                            "<Sections><Section ID=\"1\" MaterialID=\"1\" Description=\"B*H 300*600\" "
                                            "Height=\"0.6\" Width=\"0.3\" Area=\"0.18\" InertiaY=\"0.0054\" "
                                            "NeutralAxisVertical=\"" + std::string(g.zs) +
                                            "\"/><Section/></Sections>\n</Korvane_Structural_Analysis>\n",
                                        &m));
        const VrArchiveMelding* w = nullptr;
        for (const VrArchiveMelding& x : m)
            if (x.nummer == 172) w = &x;
        ASSERT_EQ(w != nullptr, g.melding) << (w ? w->tekst : std::string());
        if (w) {
            EXPECT_NE(w->tekst.find("zwaartepunt 0.1 m) passen daar niet bij"), std::string::npos) << w->tekst;
            EXPECT_NE(w->tekst.find("zwaartepunt 0.3 m)."), std::string::npos) << w->tekst;
        }
    }
}

}  // namespace
