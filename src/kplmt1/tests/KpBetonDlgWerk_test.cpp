// The work state of the concrete input dialog: which sections can be shown, writing the work copies back, the
// input mode spread over every record, the group switch with its messages, the page templates and the enabling.
#include <gtest/gtest.h>

#include "KpBelastingTestModel.h"
#include "KpBetonDlgWerk.h"
#include "KpBetonHulp.h"
#include "KpBetonTabel.h"
#include "KpUtilBet.h"
#include "kplib_msgbox.h"

using namespace ruzer1;

namespace {

// A concrete model with `n` rectangular sections of C30/37, each of group `groepen[i % size]`.
struct BetonSecties {
    KpModel m;
    BetonSecties(int n, std::initializer_list<int> groepen)
    {
        KpModel_MaakTabel(&m.g_pMaterialen, sizeof(Materiaal), 100);
        Materiaal mat{};
        KpZetTekst(mat.Description, "C30/37");
        mat.MaterialType = 2;
        mat.Quality = 30;
        KpTabelVoegToe(m.g_pMaterialen, &mat);
        m.g_AlgGeg.CalculationType = 1;
        m.g_AlgGeg.Standard = 2;
        const std::vector<int> g(groepen);
        for (int i = 0; i < n; ++i) {
            KpDoorsnede d;
            KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, 1);
            KpImgZetI16(d.img.data(), kDoorsnedeVormType, 2);
            KpImgZetI16(d.img.data(), 202, static_cast<int16_t>(g[static_cast<std::size_t>(i) % g.size()]));
            KpImgZetF64(d.img.data(), 26, 0.6);
            KpImgZetF64(d.img.data(), 34, 0.3);
            KpImgZetF64(d.img.data(), 42, 0.18);
            KpImgZetI32(d.img.data(), 370, i);
            m.proj.doorsneden.push_back(d);
            m.proj.wapDoorsneden.push_back(BetonGeg_NaarOpslag(BetonGeg_StandaardVoorSectie(m, d)));
        }
    }
};

// A beam of 4 m on section 1 and one on section 2, both with prescribed reinforcement.
void BalkenMetVoorschrift(KpModel& m)
{
    for (int sectie = 1; sectie <= 2; ++sectie) {
        Balk& b = *GetBalk(m, KpModel_VoegBalkToe(m));
        b.rec.PrescribedReinforcementPresent = 1;
        b.rec.Length = 4.0f;
        b.rec.DefaultSectionID = static_cast<int16_t>(sectie);
        Sector sec{};
        sec.Length = 4.0f;
        sec.SectionStartID = static_cast<int16_t>(sectie);
        KpTabelVoegToe(b.sectoren, &sec);
    }
}

class BetonDlgWerkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError();
        kplib::ClearMessageBoxLog();
    }
    static std::vector<std::string> Titels()
    {
        std::vector<std::string> t;
        for (const auto& l : kplib::MessageBoxLog()) {
            std::string s = l.request.text;
            while (!s.empty() && s.back() == '\n') s.pop_back();
            t.push_back(s);
        }
        return t;
    }
    KpTaalBinding taal_;
    BetonDlgWerk w;
};

TEST_F(BetonDlgWerkTest, ElkeSectieBereikbaarNulEnNPlusEenGeweigerd)
{
    BetonSecties s(102, {2});
    ASSERT_TRUE(BetonInvoer_Init(w, s.m, 0));
    EXPECT_EQ(w.getoond, 1);
    ASSERT_EQ(s.m.proj.wapDoorsneden.size(), 102u);
    for (int n : {2, 101, 102}) {
        EXPECT_TRUE(BetonDlg_NaarDoorsnede(w, n)) << n;
        EXPECT_EQ(w.getoond, n);
    }
    for (int n : {0, 103, -1}) {
        EXPECT_FALSE(BetonDlg_NaarDoorsnede(w, n)) << n;
        EXPECT_EQ(w.getoond, 102) << n;
    }
    BetonSecties geen(0, {2});
    EXPECT_FALSE(BetonInvoer_Init(w, geen.m, 0));
}

TEST_F(BetonDlgWerkTest, WerkkopieTerugGeschrevenEnVerwijzingGetoond)
{
    BetonSecties s(3, {2});
    KpImgZetI32(s.m.proj.doorsneden[2].img.data(), 370, 0);  // section 3 uses the table of section 1
    ASSERT_TRUE(BetonInvoer_Init(w, s.m, 0));
    ASSERT_TRUE(BetonIsBetonSectie(s.m, w.sectie));
    ASSERT_EQ(w.getoond, 1);
    w.geg.fsrep = 435;
    w.geg.boven.wapening = "3x16";
    w.geg.voorspanstaal = 10;
    EXPECT_TRUE(BetonDlg_Opslaan(w, nullptr));
    const BetonGeg op = BetonGeg_UitOpslag(s.m.proj.wapDoorsneden[0]);
    EXPECT_EQ(op.fsrep, 435);
    EXPECT_EQ(op.boven.wapening, "3x16");
    EXPECT_EQ(op.voorspanstaal, 0);  // the dialog's 10 ("none") is stored as 0
    EXPECT_EQ(op.elementType, ELEMENT_BALK);
    ASSERT_TRUE(BetonDlg_NaarDoorsnede(w, 3));
    EXPECT_EQ(w.tabelNummer, 1);
    EXPECT_EQ(w.geg.fsrep, 435);
    const auto a = BetonDlg_Beschikbaarheid(w, false, false);
    EXPECT_FALSE(a.at(13685));  // the referenced table is not edited here
    EXPECT_TRUE(a.at(1068));
}

TEST_F(BetonDlgWerkTest, StaafbeugelsVanVloerVerwijderd)
{
    BetonSecties s(1, {3});
    ASSERT_TRUE(BetonInvoer_Init(w, s.m, 0));
    w.geg.array68.elementen.resize(2);
    EXPECT_TRUE(BetonDlg_Opslaan(w, nullptr));
    EXPECT_TRUE(BetonGeg_UitOpslag(s.m.proj.wapDoorsneden[0]).array68.elementen.empty());
    ASSERT_EQ(Titels().size(), 1u);
    EXPECT_EQ(Titels()[0], "De beugelwapening van dit profiel is verwijderd!");
    EXPECT_EQ(BetonGeg_UitOpslag(s.m.proj.wapDoorsneden[0]).elementType, ELEMENT_VLOER);
}

TEST_F(BetonDlgWerkTest, InvoerModusNaarAlleRecords)
{
    BetonSecties s(3, {2, 3});
    ASSERT_TRUE(BetonInvoer_Init(w, s.m, 0));
    for (std::size_t j = 0; j < 3; ++j) {
        BetonGeg g = BetonGeg_UitOpslag(s.m.proj.wapDoorsneden[j]);
        g.rekenType = 0;
        g.boven.wapening = "250";
        g.onder.wapening = "400";
        g.boven.basisTekstPerModus = {"", ""};
        g.onder.basisTekstPerModus = {"", ""};
        s.m.proj.wapDoorsneden[j] = BetonGeg_NaarOpslag(g);
    }
    ASSERT_TRUE(BetonDlg_NaarDoorsnede(w, 1));
    BetonDlg_WisselInvoerModus(w, 1);
    EXPECT_EQ(w.geg.rekenType, 1);
    EXPECT_EQ(w.geg.boven.wapening, "2x12");  // a beam in diameter mode without a text of its own
    for (std::size_t j = 0; j < 3; ++j) {
        const BetonGeg g = BetonGeg_UitOpslag(s.m.proj.wapDoorsneden[j]);
        EXPECT_EQ(g.rekenType, 1) << j;
        EXPECT_EQ(g.onder.basisTekstPerModus[0], "400") << j;
        EXPECT_EQ(g.onder.wapening, j == 1 ? "" : "2x12") << j;
    }
    BetonDlg_WisselInvoerModus(w, 0);
    for (std::size_t j = 0; j < 3; ++j) {
        const BetonGeg g = BetonGeg_UitOpslag(s.m.proj.wapDoorsneden[j]);
        EXPECT_EQ(g.rekenType, 0) << j;
        EXPECT_EQ(g.boven.wapening, "250") << j;
        EXPECT_EQ(g.onder.wapening, "400") << j;
    }
}

TEST_F(BetonDlgWerkTest, GroepWisselRondEnOngewapend)
{
    BetonSecties s(2, {4, 5});
    ASSERT_TRUE(BetonInvoer_Init(w, s.m, 0));
    KpImgZetI16(w.sectie.img.data(), kDoorsnedeType, 26);  // a round column
    BetonDlg_WisselDoorsnedeType(w, nullptr, 0, 4, 2);
    EXPECT_EQ(UtilBet_DoorsnedeVormCode(w.sectie), 0);
    EXPECT_EQ(UtilBet_DoorsnedeGroep(w.sectie), 2);
    EXPECT_EQ(w.geg.elementType, ELEMENT_BALK);
    ASSERT_FALSE(Titels().empty());
    EXPECT_EQ(Titels().back(), "De doorsnedevorm rond mag alleen bij een kolom.\nDe doorsnedevorm is daarom gewijzigd in rechthoek!");
    // A round column staying a column keeps its shape.
    kplib::ClearMessageBoxLog();
    ASSERT_TRUE(BetonDlg_NaarDoorsnede(w, 1));
    KpImgZetI16(w.sectie.img.data(), kDoorsnedeType, 26);
    BetonDlg_WisselDoorsnedeType(w, nullptr, 0, 4, 4);
    EXPECT_EQ(UtilBet_DoorsnedeVormCode(w.sectie), 26);
    // An unreinforced wall made a floor is reinforced again.
    ASSERT_TRUE(BetonDlg_NaarDoorsnede(w, 2));
    w.standaard[ELEMENT_VLOER].ongewapend = 1;
    BetonDlg_WisselDoorsnedeType(w, nullptr, 1, 5, 3);
    EXPECT_EQ(w.geg.ongewapend, 0);
    EXPECT_EQ(w.geg.elementType, ELEMENT_VLOER);
    ASSERT_FALSE(Titels().empty());
    EXPECT_EQ(Titels().back(), "De doorsnede is niet langer ongewapend!\nControleer wapening algemeen!");
}

// A section made a floor in the profile dialog while its record is still a beam's: shown with the floor's
// defaults, and stored as a floor.
TEST_F(BetonDlgWerkTest, GroepGewijzigdBuitenDeDialoog)
{
    BetonSecties s(1, {2});
    KpImgZetI16(s.m.proj.doorsneden[0].img.data(), 202, 3);
    ASSERT_TRUE(BetonInvoer_Init(w, s.m, 0));
    EXPECT_EQ(w.geg.elementType, ELEMENT_VLOER);
    EXPECT_EQ(UtilBet_DoorsnedeGroep(w.sectie), 3);
    EXPECT_TRUE(BetonDlg_Opslaan(w, nullptr));
    EXPECT_EQ(BetonGeg_UitOpslag(s.m.proj.wapDoorsneden[0]).elementType, ELEMENT_VLOER);
}

TEST_F(BetonDlgWerkTest, PaginasEnHelp)
{
    const struct {
        int soort, vlaggen, pagina0, pagina2;
    } rijen[] = {
        {ELEMENT_BALK, 1, 403, 1129},   {ELEMENT_BALK, 33, 1130, 1131}, {ELEMENT_VLOER, 1, 403, 412},
        {ELEMENT_VLOER, 33, 1130, 1131}, {ELEMENT_BREEDPLAAT, 1, 403, 1131}, {ELEMENT_KOLOM, 33, 403, 405},
        {ELEMENT_WAND, 1, 403, 405},
    };
    for (const auto& r : rijen) {
        BetonGeg g;
        g.elementType = r.soort;
        const auto p = BetonDlg_KiesPaginas(g, r.vlaggen);
        EXPECT_EQ(p[0], r.pagina0) << r.soort << " " << r.vlaggen;
        EXPECT_EQ(p[1], 1134);
        EXPECT_EQ(p[2], r.pagina2) << r.soort << " " << r.vlaggen;
        EXPECT_EQ(p[3], 1132);
    }
    EXPECT_EQ(BetonDlg_GetHelpId(2, 6), 212000);
    EXPECT_EQ(BetonDlg_GetHelpId(2, 2), 320588);
    EXPECT_EQ(BetonDlg_GetHelpId(0, 2), 120263);
    EXPECT_EQ(BetonDlg_GetHelpId(4, 2), -1);
    EXPECT_EQ(BetonDlg_GetHelpId(-1, 2), -1);
}

TEST_F(BetonDlgWerkTest, BeschikbaarheidWandEnDwarskracht)
{
    BetonSecties s(2, {5, 2});
    ASSERT_TRUE(BetonInvoer_Init(w, s.m, 0));
    auto a = BetonDlg_Beschikbaarheid(w, false, false);
    // A wall has no bottom face.
    for (int id : {13608, 13097, 13612, 13616}) EXPECT_FALSE(a.at(id)) << id;
    for (int id : {13635, 13637, 13092}) EXPECT_TRUE(a.at(id)) << id;
    EXPECT_EQ(BetonDlg_ProfielOmschrijving(w.sectie), "B*H 300*600");
    // A beam with shear verification off: the stirrup input is off, the check's own switches stay.
    ASSERT_TRUE(BetonDlg_NaarDoorsnede(w, 2));
    w.geg.dwkControle = 0;
    a = BetonDlg_Beschikbaarheid(w, false, false);
    for (int id : {13095, 13064, 14678, 13646, 13642, 13756}) EXPECT_FALSE(a.at(id)) << id;
    EXPECT_TRUE(a.at(13116));
    w.geg.dwkControle = 1;
    w.geg.dwkAfmetingenAutomatisch = 0;
    a = BetonDlg_Beschikbaarheid(w, false, false);
    for (int id : {13095, 13064, 14678, 13646, 13642, 13080, 13026}) EXPECT_TRUE(a.at(id)) << id;
    // Fire-dependent production choices.
    EXPECT_FALSE(a.at(13675));
    EXPECT_TRUE(BetonDlg_Beschikbaarheid(w, true, false).at(13675));
}

// A beam over sections 1, 2 and 3 whose additional bars are bundled 0, 2 and 2: one question, after which every
// concrete section of the beam has the answer and no second question comes; a cancel stops the calculation.
TEST_F(BetonDlgWerkTest, BundelconfiguratiePerBalk)
{
    BetonSecties s(3, {2});
    const int bundels[3] = {0, 2, 2};
    for (std::size_t j = 0; j < 3; ++j) {
        BetonGeg g = BetonGeg_UitOpslag(s.m.proj.wapDoorsneden[j]);
        g.bundelen = bundels[j];
        s.m.proj.wapDoorsneden[j] = BetonGeg_NaarOpslag(g);
    }
    Balk& b = *GetBalk(s.m, KpModel_VoegBalkToe(s.m));
    for (int sectie = 1; sectie <= 3; ++sectie) {
        Sector sec{};
        sec.Length = 2.0f;
        sec.SectionStartID = static_cast<int16_t>(sectie);
        KpTabelVoegToe(b.sectoren, &sec);
    }
    const auto bundel = [&](std::size_t j) { return BetonGeg_UitOpslag(s.m.proj.wapDoorsneden[j]).bundelen; };
    // Without the window's question the check does not run.
    Beton_ZetBundelVraag({});
    EXPECT_TRUE(ControleerBundelconfiguratieBijlegwapening(s.m));
    EXPECT_EQ(bundel(1), 2);
    int gevraagd = 0, getoond = -1;
    Beton_ZetBundelVraag({[&](int, int huidig) {
                              ++gevraagd;
                              getoond = huidig;
                              return -1;
                          },
                          {}});
    EXPECT_FALSE(ControleerBundelconfiguratieBijlegwapening(s.m));
    EXPECT_EQ(getoond, 0);  // the first concrete sector's configuration is the beam's
    EXPECT_EQ(bundel(1), 2);
    gevraagd = 0;
    Beton_ZetBundelVraag({[&](int balk, int) {
                              ++gevraagd;
                              EXPECT_EQ(balk, 0);
                              return 1;
                          },
                          {}});
    EXPECT_TRUE(ControleerBundelconfiguratieBijlegwapening(s.m));
    EXPECT_EQ(gevraagd, 1);
    for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(bundel(j), 1) << j;
    EXPECT_TRUE(ControleerBundelconfiguratieBijlegwapening(s.m));
    EXPECT_EQ(gevraagd, 1);
    // While a prescribed reinforcement is being prepared the check passes.
    Beton_ZetBundelVraag({[](int, int) { return -1; }, [] { return true; }});
    BetonGeg g = BetonGeg_UitOpslag(s.m.proj.wapDoorsneden[2]);
    g.bundelen = 0;
    s.m.proj.wapDoorsneden[2] = BetonGeg_NaarOpslag(g);
    EXPECT_TRUE(ControleerBundelconfiguratieBijlegwapening(s.m));
    Beton_ZetBundelVraag({});
}

// Changing the main steel of a section clears the prescribed reinforcement of the beam that uses it (with one
// message); a beam on another section keeps its own.
TEST_F(BetonDlgWerkTest, VoorgeschrevenWapeningVervaltBijWijziging)
{
    BetonSecties s(2, {2});
    BalkenMetVoorschrift(s.m);
    ASSERT_TRUE(BetonInvoer_Init(w, s.m, 0));
    EXPECT_TRUE(BetonDlg_Opslaan(w, nullptr));  // nothing changed
    EXPECT_EQ(GetBalk(s.m, 0)->rec.PrescribedReinforcementPresent, 1);
    EXPECT_TRUE(Titels().empty());
    w.geg.fsrep += 50;
    EXPECT_TRUE(BetonDlg_Opslaan(w, nullptr));
    EXPECT_EQ(GetBalk(s.m, 0)->rec.PrescribedReinforcementPresent, 0);
    EXPECT_EQ(GetBalk(s.m, 1)->rec.PrescribedReinforcementPresent, 1);
    ASSERT_EQ(Titels().size(), 1u);
    EXPECT_EQ(Titels()[0], "U heeft de profiel- en/of wapeningsgegevens gewijzigd.\nDe voorgeschreven wapening wordt daarom verwijderd!");
}

// The profile dialog stored a taller section while the concrete input shows it: the work copy follows, so that
// writing it back keeps the new height; the beam on it loses its prescribed reinforcement, the other does not.
TEST_F(BetonDlgWerkTest, ProfielGewijzigdTerwijlOpen)
{
    BetonSecties s(2, {2});
    BalkenMetVoorschrift(s.m);
    ASSERT_TRUE(BetonInvoer_Init(w, s.m, 0));
    ASSERT_TRUE(BetonDlg_NaarDoorsnede(w, 1));
    // not open, or nothing changed: nothing happens
    EXPECT_FALSE(BetonDlg_ProfielGewijzigd(w, nullptr));
    w.open = true;
    EXPECT_FALSE(BetonDlg_ProfielGewijzigd(w, nullptr));
    KpImgZetF64(s.m.proj.doorsneden[0].img.data(), 26, 0.7);
    EXPECT_TRUE(BetonDlg_ProfielGewijzigd(w, nullptr));
    EXPECT_DOUBLE_EQ(KpImgF64(w.sectie.img.data(), 26), 0.7);
    EXPECT_EQ(GetBalk(s.m, 0)->rec.PrescribedReinforcementPresent, 0);
    EXPECT_EQ(GetBalk(s.m, 1)->rec.PrescribedReinforcementPresent, 1);
    ASSERT_FALSE(Titels().empty());
    EXPECT_EQ(Titels()[0], "U heeft de profiel- en/of wapeningsgegevens gewijzigd.\nDe voorgeschreven wapening wordt daarom verwijderd!");
    // written back: the profile's height stays
    EXPECT_TRUE(BetonDlg_Opslaan(w, nullptr));
    EXPECT_DOUBLE_EQ(KpImgF64(s.m.proj.doorsneden[0].img.data(), 26), 0.7);
    w.open = false;
}

}  // namespace
