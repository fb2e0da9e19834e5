// Element and reinforcement references between concrete sections: the messages when they no longer fit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KpModelRecords.h"
#include "KpRecords.h"
#include "KpUndo.h"
#include "ProfDlgToestand.h"
#include "ProfDlgVelden.h"
#include "ProfDlgVerwijzing.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kpprf.h"
#include "kputl_contour.h"

namespace {

class ProfDlgVerwijzing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK); }
    static void TearDownTestSuite() { KPPRF_Closedb(); }
    void SetUp() override
    {
        g_Model.VrijAlles();
        UndoLijstenLegen();
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        ProfDlg_Toestand() = ProfDlgToestand{};
        ::Materiaal beton{};
        beton.MaterialType = 2;
        std::strcpy(beton.Description, "C30/37");
        beton.EmodulusX = 30000;
        KpTabelVoegToe(KpModel_Materialen(g_Model), &beton);
    }
    void TearDown() override
    {
        ProfDlg_Toestand() = ProfDlgToestand{};
        g_Model.VrijAlles();
        UndoLijstenLegen();
        if (lib_) KPLIB_CloseTaalDll(lib_);
    }
    // A concrete section of `type` (2 a parametric rectangle, 97 a floor slab; `delen` stacked parts) that takes
    // its element and reinforcement from profile `ref` (0-based).
    static void Sectie(int16_t type, int ref, int delen = 0)
    {
        DoorsnedeWerk w;
        w.d.Type = type;
        w.d.ShapeType = delen > 0 ? CONTOUR_GESTAPELD : 0;
        w.d.MaterialID = 1;
        w.d.Width = 0.3, w.d.Height = 0.4;
        w.d.RefNumberConcreteID = ref;
        w.d.ElementType = 3;  // a floor: a concrete section whatever its shape
        std::snprintf(w.d.Description, sizeof w.d.Description, "%s", type == 2 ? "B*H 300*400" : "Vloer");
        std::vector<GestapeldDeel> p(static_cast<std::size_t>(delen));
        for (int i = 0; i < delen; ++i) p[static_cast<std::size_t>(i)].ZcoordBottom = 400.0 * i;
        if (delen > 0) DoorsnedeGeg_ZetDelen(&w.d, p.data(), delen);
        g_Model.proj.doorsneden.push_back(w.NaarImage());
    }
    static std::string Melding(int huidig)
    {
        ProfDlgToestand& t = ProfDlg_Toestand();
        ProfDlg_Voorbereiden(t, g_Model, huidig, 1);
        return ProfDlg_VerwijzingsMelding(t);
    }
    KpModule lib_ = nullptr;
};

TEST_F(ProfDlgVerwijzing, ReferencesOfAnotherTypeOrPartCountAreNamed)
{
    Sectie(2, 0);        // 1
    Sectie(2, 0);        // 2: same type, fits
    Sectie(97, 0);       // 3: a floor slab referring to a rectangle
    Sectie(2, 3, 2);     // 4: stacked, 2 parts, refers to 4 (itself)
    Sectie(2, 3, 3);     // 5: stacked, 3 parts, refers to 4
    Sectie(2, 4, 2);     // 6: refers to 5, which has 3 parts
    EXPECT_EQ(Melding(0), "De profielen 3 nemen element en wapening over van profiel 1, dat van een ander type is of "
                          "een ander aantal delen heeft");
    EXPECT_EQ(Melding(1), "");
    EXPECT_EQ(Melding(2), "Profiel 3 neemt element en wapening over van profiel 1 (B*H 300*400), dat van een ander "
                          "type is of een ander aantal delen heeft");
    EXPECT_NE(Melding(3).find("De profielen 5 nemen"), std::string::npos);
    EXPECT_NE(Melding(5).find("Profiel 6 neemt element en wapening over van profiel 5"), std::string::npos);
    // The derived values put it on the message line.
    ProfDlg_Voorbereiden(ProfDlg_Toestand(), g_Model, 2, 1);
    ProfDlg_BepaalAfgeleiden(ProfDlg_Toestand());
    EXPECT_NE(ProfDlg_Toestand().melding.find("Profiel 3 neemt"), std::string::npos);
}

TEST_F(ProfDlgVerwijzing, ALongListEndsWithDots)
{
    Sectie(2, 0);
    for (int i = 0; i < 40; ++i) Sectie(97, 0);
    const std::string m = Melding(0);
    const std::size_t a = m.find("De profielen "), b = m.find(" nemen");
    ASSERT_NE(a, std::string::npos);
    const std::string lijst = m.substr(a + 13, b - a - 13);
    EXPECT_EQ(lijst.substr(0, 9), "2, 3, 4, ");
    EXPECT_EQ(lijst.substr(lijst.size() - 4), ",...");
    EXPECT_LE(lijst.size(), 80u);
}

}  // namespace
