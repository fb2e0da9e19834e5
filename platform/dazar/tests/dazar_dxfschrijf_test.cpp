// Tests of the DXF writer: a scripted drawing against its reference file byte for byte, the same
// file read by ezdxf and printed by LibreCAD, the templates and the user's pile blocks.
#include "dazar_dxf.h"
#include "dazar_fig.h"
#include "dxf_hulp.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>

namespace fs = std::filesystem;
using namespace dxftest;

namespace {

constexpr int kCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, -2, -3, 254};

int Open(tagTHDC* ctx, const std::string& uit, const std::string& user = "")
{
    kpg_InitthDC(ctx);
    return kpg_InitDxfthDC(ctx, uit.c_str(), ProgrammaData("DXFSTART.DAT").c_str(),
                           ProgrammaData("VRPAAL.DXF").c_str(), user.c_str(),
                           ProgrammaData("DXFEINDE.DAT").c_str(), 0, 0, 420, 297);
}

// The scripted drawing: two line layers, a text layer, lines, a circle, a text in every alignment
// code, a solid and a pile block with its three attributes under turned local axes.
void Script(tagTHDC* ctx)
{
    kpg_SetDxfFont(ctx, "/usr/share/fonts/arial.ttf", "/opt/kplmt");
    kpg_SetTxtSize(ctx, 250);
    kpg_SetDxfLayer(ctx, "LIJNEN");
    kpg_SetTxtLayer(ctx, "TEKST");
    kpg_MoveTo(ctx, 0, 0);
    kpg_LineTo(ctx, 10000, 0);
    kpg_LineTo(ctx, 10000, 5000.5);
    kpg_Cir(ctx, 5000, 2500, 500);
    double x = 0;
    for (int code : kCodes) {
        const std::string t = "Ø€ψ " + std::to_string(code);
        kpg_TextOut(ctx, x, 8000, code == 4 ? 30.0 : 0.0, code, t.c_str(), -1);
        x += 1000;
    }
    kpg_SetDxfLayer(ctx, "PALEN");
    const double sx[4] = {0, 400, 0, 400}, sy[4] = {-1000, -1000, -600, -600};
    kpg_DxfSolid(ctx, sx, sy);
    kpg_Init_Ass(ctx, 2000, 3000, 90);
    kpg_DxfInsBlock(ctx, "Paal_R1", 0, 0, 400, 400, 0);
    kpg_DxfAttStart(ctx);
    kpg_DxfAttrib(ctx, 100, 0, "P12", "PAALNR", 0);
    kpg_DxfAttrib(ctx, 100, -300, "-12.50", "AFHAK", 0);
    kpg_DxfAttrib(ctx, 100, -600, "1200", "FED", 0);
    kpg_DxfAttEnd(ctx);
    kpg_DxfInsBlock(ctx, "MTPUNT", 500, 0, 100, 100, 0);
    kpg_Clr_Ass(ctx);
    kpg_End(ctx);
}

TEST(DazarDxfSchrijf, ScriptedDrawingMatchesReferenceByteForByte)
{
    const fs::path map = Kladmap("golden");
    const std::string uit = (map / "script.dxf").string();
    // The numbers must not follow the process locale.
    const char* oud = std::setlocale(LC_NUMERIC, "nl_NL.UTF-8");
    tagTHDC ctx;
    ASSERT_EQ(Open(&ctx, uit), 1);
    EXPECT_TRUE(kpg_IsDxf(&ctx));
    Script(&ctx);
    std::setlocale(LC_NUMERIC, "C");
    (void)oud;
    EXPECT_FALSE(ctx.fout);
    const std::string gemaakt = Lees(uit);
    const std::string referentie = Lees(TestData("script_r12.dxf"));
    if (std::getenv("KP_DXF_NIEUWE_REFERENTIE"))
        Schrijf(TestData("script_r12.dxf"), gemaakt);
    EXPECT_EQ(gemaakt, referentie) << "written to " << uit;
    // Only the file itself is left: the temporary file was renamed.
    EXPECT_EQ(std::distance(fs::directory_iterator(map), fs::directory_iterator()), 1);
    // The texts are cp1252 with escapes for the rest; no handles in R12.
    EXPECT_NE(gemaakt.find("\xD8\x80\\U+03C8 4"), std::string::npos);
    EXPECT_EQ(gemaakt.find("\r\n  5\r\n"), std::string::npos);
    fs::remove_all(map);
}

TEST(DazarDxfSchrijf, EzdxfReadsTheEntitiesLayersAndAttributes)
{
    const std::string py = PythonMetEzdxf();
    if (py.empty())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    std::string json;
    ASSERT_EQ(Draai(py + " " + KP_DXF_TESTSCRIPTS + "/dxf_controle.py " + TestData("script_r12.dxf"), &json), 0)
        << json;
    EXPECT_NE(json.find("\"versie\": \"AC1009\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"fouten\": 0"), std::string::npos) << json;
    EXPECT_NE(json.find("\"LIJNEN\": {\"CIRCLE\": 1, \"LINE\": 2}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"PALEN\": {\"INSERT\": 2, \"SOLID\": 1}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"TEKST\": {\"TEXT\": 15}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"attributen\": {\"AFHAK\": \"-12.50\", \"FED\": \"1200\", \"PAALNR\": \"P12\"}"),
              std::string::npos)
        << json;
    // Turned local axes: the insertion at (2000, 3000), turned a quarter.
    EXPECT_NE(json.find("\"blok\": \"Paal_R1\", \"hoek\": 90.0, \"x\": 2000.0, \"y\": 3000.0"), std::string::npos)
        << json;
    EXPECT_NE(json.find("\"MTPUNT\""), std::string::npos) << json;
    // Centred and middle (code 4) with the code page and the escape decoded.
    EXPECT_NE(json.find("{\"h\": 1, \"tekst\": \"\\u00d8\\u20ac\\u03c8 4\", \"v\": 2"), std::string::npos) << json;
}

TEST(DazarDxfSchrijf, LibreCadPrintsTheFileToPdf)
{
    std::string pad;
    if (Draai("command -v librecad", &pad) != 0 || pad.empty())
        GTEST_SKIP() << "LibreCAD is not installed";
    const fs::path map = Kladmap("librecad");
    fs::permissions(map, fs::perms::owner_all, fs::perm_options::replace);
    const fs::path pdf = map / "script.pdf";
    fs::copy_file(TestData("script_r12.dxf"), map / "script.dxf");
    // LibreCAD waits for ever on a file it cannot read: always under a time limit.
    std::string uit;
    const int rc = Draai("cd " + map.string() + " && XDG_RUNTIME_DIR=" + map.string() +
                             " QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a -o " + pdf.string() +
                             " script.dxf 2>&1",
                         &uit);
    EXPECT_EQ(rc, 0) << uit;
    ASSERT_TRUE(fs::exists(pdf)) << uit;
    EXPECT_GT(fs::file_size(pdf), 500u);
    EXPECT_EQ(Lees(pdf.string()).substr(0, 5), "%PDF-");
    fs::remove_all(map);
}

TEST(DazarDxfSchrijf, MissingTemplateOrFolderWritesNothing)
{
    const fs::path map = Kladmap("sjabloon");
    const std::string uit = (map / "x.dxf").string();
    struct Geval {
        std::string start, paal, eind, uitvoer;
    } gevallen[] = {
        {"/geen/DXFSTART.DAT", ProgrammaData("VRPAAL.DXF"), ProgrammaData("DXFEINDE.DAT"), uit},
        {ProgrammaData("DXFSTART.DAT"), "/geen/VRPAAL.DXF", ProgrammaData("DXFEINDE.DAT"), uit},
        {ProgrammaData("DXFSTART.DAT"), ProgrammaData("VRPAAL.DXF"), "/geen/DXFEINDE.DAT", uit},
        {ProgrammaData("DXFSTART.DAT"), ProgrammaData("VRPAAL.DXF"), ProgrammaData("DXFEINDE.DAT"),
         (map / "geen" / "x.dxf").string()},
    };
    for (const Geval& g : gevallen) {
        tagTHDC ctx;
        kpg_InitthDC(&ctx);
        EXPECT_EQ(kpg_InitDxfthDC(&ctx, g.uitvoer.c_str(), g.start.c_str(), g.paal.c_str(), "", g.eind.c_str(), 0,
                                  0, 420, 297),
                  0);
        EXPECT_FALSE(kpg_IsDxf(&ctx));
        kpg_MoveTo(&ctx, 0, 0);  // a context without output ignores the primitives
        kpg_LineTo(&ctx, 1, 1);
        kpg_End(&ctx);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(map), fs::directory_iterator()), 0);
    fs::remove_all(map);
}

TEST(DazarDxfSchrijf, UserPileBlocksOfAnyVersionAreMergedAndABrokenFileIsLeftOut)
{
    const fs::path map = Kladmap("user");
    std::string spoor;
    static std::string* sSpoor;
    sSpoor = &spoor;
    kpg_DxfZetSpoor([](const char* t) { *sSpoor += t; });
    {
        tagTHDC ctx;
        ASSERT_EQ(Open(&ctx, (map / "a.dxf").string(), TestData("userpaal_r2018.dxf")), 1);
        kpg_DxfInsBlock(&ctx, "EIGEN_PAAL", 0, 0, 1, 1, 0);
        kpg_End(&ctx);
    }
    const std::string a = Lees((map / "a.dxf").string());
    // The R2018 block came over without handles, owners or subclass markers; its polyline as POLYLINE.
    const size_t blok = a.find("EIGEN_PAAL\r\n 70\r\n");
    ASSERT_NE(blok, std::string::npos);
    const size_t eind = a.find("ENDBLK", blok);
    const std::string inhoud = a.substr(blok, eind - blok);
    EXPECT_EQ(inhoud.find("\r\n  5\r\n"), std::string::npos);
    EXPECT_EQ(inhoud.find("\r\n330\r\n"), std::string::npos);
    EXPECT_EQ(inhoud.find("\r\n100\r\n"), std::string::npos);
    EXPECT_NE(inhoud.find("POLYLINE"), std::string::npos);
    EXPECT_EQ(inhoud.find("LWPOLYLINE"), std::string::npos);
    EXPECT_NE(a.find("Paal_R1"), std::string::npos);  // the program's blocks stay
    EXPECT_TRUE(spoor.empty()) << spoor;

    const std::string py = PythonMetEzdxf();
    if (!py.empty()) {
        std::string json;
        ASSERT_EQ(Draai(py + " " + KP_DXF_TESTSCRIPTS + "/dxf_controle.py " + (map / "a.dxf").string(), &json), 0);
        EXPECT_NE(json.find("\"fouten\": 0"), std::string::npos) << json;
        EXPECT_NE(json.find("\"EIGEN_PAAL\""), std::string::npos) << json;
    }

    // A user file that does not parse: left out with a trace, the drawing is still written.
    Schrijf((map / "kapot.dxf").string(), "  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nBLOCK\r\nxx\r\n");
    {
        tagTHDC ctx;
        ASSERT_EQ(Open(&ctx, (map / "b.dxf").string(), (map / "kapot.dxf").string()), 1);
        kpg_End(&ctx);
    }
    EXPECT_NE(spoor.find("left out"), std::string::npos);
    EXPECT_NE(Lees((map / "b.dxf").string()).find("Paal_R1"), std::string::npos);
    kpg_DxfZetSpoor(nullptr);
    fs::remove_all(map);
}

TEST(DazarDxfSchrijf, NumbersInOneFixedFormat)
{
    struct {
        double v;
        const char* tekst;
    } gevallen[] = {{0, "0.0"}, {-0.0, "0.0"}, {1, "1.0"}, {-12.5, "-12.5"}, {1.0 / 3, "0.333333"},
                    {250000, "250000.0"}, {1e-9, "0.0"}, {2.0000004, "2.0"}};
    for (const auto& g : gevallen)
        EXPECT_EQ(kpg_DxfGetalTekst(g.v), g.tekst) << g.v;
}

}  // namespace
