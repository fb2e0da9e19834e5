// Tests of the mouse input of the graphic windows without a toolkit: the windows a mode applies to, drags
// of nodes, grid lines, supports, span loads and sector boundaries through the model input's operations
// (with their undo), what editing opens, the context menu, the status texts and the scroll bars.
#include "GrafInvoer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "GrafAanzicht.h"
#include "GrafOverzicht.h"
#include "GrafSelectie.h"
#include "KpBalkHulp.h"
#include "KpBalkVelden.h"
#include "KpBelGevallen.h"
#include "KpInvoerBalken.h"
#include "KpInvoerSectoren.h"
#include "KpInvoerSteunpunten.h"
#include "KpInvoerStramienen.h"
#include "KpModel.h"
#include "KpNieuwProject.h"
#include "KpProjectData.h"
#include "KpRecords.h"
#include "KpUndo.h"
#include "KpUndoDiensten.h"
#include "KpBelastingRecords.h"
#include "KpVeldLasten.h"
#include "LmtInstellingen.h"
#include "VrTabel.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

namespace {

float ProgramRelease()
{
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    return major + minor / 100.0f + build / 10000.0f;
}

TEST(GrafModi, ModeAppliesByItsMask)
{
    const struct {
        int modus;
        int overzicht, aanzicht;  // the mode a click sees in each window
        const char* cursor;
    } rijen[] = {
        {0, 0, 0, nullptr},   {1, 1, 1, "VASTSTP"}, {4, 0, 4, "SECTOR"},   {11, 0, 11, "QLAST01"},
        {15, 0, 15, "PROFIEL"}, {16, 16, 0, "YSTRAM"}, {19, 19, 0, "BALK"}, {23, 23, 23, "STPFIX"},
        {24, 24, 0, "Knoop"}, {27, 0, 0, nullptr},    {3, 0, 0, nullptr},
    };
    GrafVenster o, a;
    o.soort = kGrafOverzicht;
    a.soort = kGrafAanzicht;
    for (const auto& r : rijen) {
        ZetGrafischeInvoerModus(0);
        ZetGrafischeInvoerModus(r.modus);
        EXPECT_EQ(GetModusVoorVenster(o), r.overzicht) << r.modus;
        EXPECT_EQ(GetModusVoorVenster(a), r.aanzicht) << r.modus;
        EXPECT_STREQ(GrafModus(r.modus).cursor, r.cursor) << r.modus;
    }
    ZetGrafischeInvoerModus(0);
    EXPECT_EQ(GrafModus(57).masker, 0);
    EXPECT_EQ(GrafModus(-1).cursor, nullptr);
}

TEST(GrafSlepen, OneUnitDrawsNothingTwoDo)
{
    SleepData d;
    d.laatsteX = 100;
    d.laatsteY = 50;
    EXPECT_FALSE(SleepBeweegt(d, 101, 51));
    EXPECT_EQ(d.verplaatst, 0);
    EXPECT_TRUE(SleepBeweegt(d, 102, 50));
    EXPECT_EQ(d.verplaatst, 1);
    EXPECT_FALSE(SleepBeweegt(d, 103, 49));  // measured from the last drawn point
    EXPECT_TRUE(SleepBeweegt(d, 102, 48));
}

class GrafInvoer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        vorige_ = KPLIB_GetTxtLib();  // the test program's own binding, given back at the end
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", ProgramRelease(), 1,
                                 nullptr);
        KpUndoDienstenInstalleren();  // the load input's undo steps go to the same list
    }
    static void TearDownTestSuite()
    {
        KpUndoDienstenVerwijderen();
        if (lib_)
            KPLIB_CloseTaalDll(lib_);
        lib_ = nullptr;
        if (vorige_)
            KPLIB_SetTaal(KPLIB_GetTaal(), vorige_);
        vorige_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(lib_, nullptr) << KPLIB_GetTaalDllError();
        GetTekenInstellingen() = TekenInstellingen{};
        GetUitvoerInstellingen() = UitvoerInstellingen{};
        UndoLijstenLegen();
        InitNieuwProject(nullptr, false, false, true);
        kplib::ClearMessageBoxLog();
        ZetGrafischeInvoerModus(0);
        // Grid lines A, B (y 0, 5) and 1, 2, 3 (x 0, 5, 10); beams along A and B; supports at the ends of A.
        ASSERT_TRUE(StramienZetRecord(m, 0, "A", 0, 0, 10, 0, 1, false));
        ASSERT_TRUE(StramienZetRecord(m, 1, "B", 0, 5, 10, 5, 1, false));
        ASSERT_TRUE(StramienZetRecord(m, 2, "1", 0, 0, 0, 5, 1, false));
        ASSERT_TRUE(StramienZetRecord(m, 3, "2", 5, 0, 5, 5, 1, false));
        ASSERT_TRUE(StramienZetRecord(m, 4, "3", 10, 0, 10, 5, 1, false));
        Balk("A;1", "A;3");
        Balk("B;1", "B;3");
        ASSERT_TRUE(SteunpuntTypeBewaar(m, 0, SteunpuntTypeStandaard()));
        ASSERT_TRUE(ZetSteunpuntOpBalk(m, 0, 0.0));
        ASSERT_TRUE(ZetSteunpuntOpBalk(m, 0, 10.0));
        UndoLijstenLegen();
        v = GrafVenster{};
        kpg_InitthDC(&v.ctx);
        v.clientBreedte = 800;
        v.clientHoogte = 600;
    }
    void TearDown() override
    {
        UndoLijstenLegen();
        ZetGrafischeInvoerModus(0);
    }
    void Balk(const char* begin, const char* eind)
    {
        const int r = GetAantalBalken(m);
        ASSERT_EQ(BalkZetCel(m, r, 0, "L" + std::to_string(r + 1)), kInvoerGeaccepteerd);
        ASSERT_EQ(BalkZetCel(m, r, 1, begin), kInvoerGeaccepteerd);
        ASSERT_EQ(BalkZetCel(m, r, 2, eind), kInvoerGeaccepteerd);
    }
    void Overzicht()
    {
        v.soort = kGrafOverzicht;
        kpg_Init(&v.ctx, 800, 600);
        ASSERT_EQ(TekenOverzichtFiguur(v, m, OverzichtOpties{}), 1);
        GrafVensterNaPaint(v);
        v.vangStap = 0.1f;  // the cases below are written for this step
    }
    void Aanzicht(int balk, int belGev = -1)
    {
        v.soort = kGrafAanzicht;
        m.g_pBalken->current = balk;
        AanzichtOpties o;
        if (belGev >= 0) {
            o.toonBelastingen = true;
            o.belastingGeval = belGev;
        }
        kpg_Init(&v.ctx, 800, 600);
        ASSERT_EQ(TekenAanzichtFiguur(v, m, balk, o), 1);
        GrafVensterNaPaint(v);
        v.vangStap = 0.1f;
    }
    // The first region of a kind and element (any when -1), with a test on the region.
    int Zoek(int soort, int element, bool (*ook)(const KpgRegio&) = nullptr)
    {
        for (size_t i = 0; i < v.regios.regios.size(); ++i) {
            const KpgRegio& r = v.regios.regios[i];
            if (r.soort == soort && (element < 0 || r.element == element) && (!ook || ook(r)))
                return static_cast<int>(i);
        }
        return -1;
    }
    double Dx(double x) const { return v.ctx.fig.x0 + x * v.ctx.fig.xSchaal; }
    double Dy(double y) const { return v.ctx.fig.y0 - y * v.ctx.fig.ySchaal; }
    // A drag from one device point to another: the drag kind of the press and whether the model changed.
    int Sleep(int regio, double x0, double y0, double x1, double y1, bool& gewijzigd, SleepBeeld* beeld = nullptr)
    {
        SleepData d;
        const int soort = RegioActie(v, m, regio, x0, y0, &d, true, true);
        SleepBeweegt(d, x1, y1);
        if (beeld)
            *beeld = SleepRegio(v, m, regio, soort, x1, y1, d);
        gewijzigd = LaatRegioLos(v, m, regio, soort, x1, y1, d);
        return soort;
    }
    KpModel& m = g_Model;
    GrafVenster v;
    static inline KpModule lib_ = nullptr;
    static inline KpModule vorige_ = nullptr;
};

TEST_F(GrafInvoer, NodeDragMovesTheNodeWithUndo)
{
    ASSERT_TRUE(KnoopToevoegenOpPunt(m, 2.0, 2.0));
    UndoLijstenLegen();
    Overzicht();
    const int r = Zoek(1, 0);
    ASSERT_GE(r, 0);
    const double px = Dx(2), py = Dy(2);
    bool gewijzigd = false;
    SleepBeeld beeld;
    // Only x changes: one element operation, one undo step.
    EXPECT_EQ(Sleep(r, px, py, px + 1.04 * v.ctx.fig.xSchaal, py, gewijzigd, &beeld), 1);
    ASSERT_TRUE(gewijzigd);
    EXPECT_FALSE(beeld.lijnen.empty());
    EXPECT_EQ(beeld.tekst, "Positie:3.000 , 2.000");
    const Knoop* k = m.g_pKnopen->At<Knoop>(0);
    EXPECT_NEAR(k->X, 3.0, 1e-9);  // snapped to the step of the window
    EXPECT_NEAR(k->Y, 2.0, 1e-9);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(m, 0), 1);
    EXPECT_NEAR(m.g_pKnopen->At<Knoop>(0)->X, 2.0, 1e-9);
}

TEST_F(GrafInvoer, ReleaseWithoutMovingChangesNothing)
{
    ASSERT_TRUE(KnoopToevoegenOpPunt(m, 2.0, 2.0));
    UndoLijstenLegen();
    Overzicht();
    const int r = Zoek(1, 0);
    ASSERT_GE(r, 0);
    SleepData d;
    const double px = Dx(2), py = Dy(2);
    const int soort = RegioActie(v, m, r, px, py, &d, true, true);
    EXPECT_EQ(soort, 1);
    EXPECT_FALSE(SleepBeweegt(d, px + 1, py));
    EXPECT_FALSE(LaatRegioLos(v, m, r, soort, px + 1, py, d));
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
}

TEST_F(GrafInvoer, GridLineDragMovesItAcrossOnly)
{
    Overzicht();
    const int r = Zoek(13, 1);  // line B
    ASSERT_GE(r, 0);
    bool gewijzigd = false;
    // 1.5 across (down) and 2 along: the line moves 1.5 down, nothing along.
    EXPECT_EQ(Sleep(r, Dx(3), Dy(5), Dx(5), Dy(3.5), gewijzigd), 1);
    ASSERT_TRUE(gewijzigd);
    const Stramien* s = StramienRecord(m, 1);
    EXPECT_NEAR(s->Ystart, 3.5, 1e-6);
    EXPECT_NEAR(s->Yend, 3.5, 1e-6);
    EXPECT_NEAR(s->Xstart, 0.0, 1e-6);
    EXPECT_NEAR(GetBalk(m, 1)->rec.Ystart, 3.5, 1e-5);  // the beam on it follows
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(m, 0), 1);
    EXPECT_NEAR(StramienRecord(m, 1)->Ystart, 5.0, 1e-6);
}

TEST_F(GrafInvoer, SupportDragInTheOverviewFollowsItsBeam)
{
    Overzicht();
    const int r = Zoek(5, 1);  // the support at the end of beam 1
    ASSERT_GE(r, 0);
    bool gewijzigd = false;
    // Released beside the beam: projected on its axis.
    EXPECT_EQ(Sleep(r, Dx(10), Dy(0), Dx(7.02), Dy(0.8), gewijzigd), 1);
    ASSERT_TRUE(gewijzigd);
    EXPECT_EQ(KpTekst(m.g_pSteunpunten->At<Steunpunt>(1)->Position), "7.000");
    EXPECT_EQ(m.g_pSteunpunten->At<Steunpunt>(1)->BeamID, 1);
}

TEST_F(GrafInvoer, SpanLoadDragKindsAndMoves)
{
    ASSERT_TRUE(VeldLast_PlaatsOverVeld(0, 2.0f, 1));  // a distributed load over the beam's one span
    const int g = GetActiefBelastingGeval();
    ASSERT_GE(g, 0);
    VrDynArray* l = KpVeldlastLijst(*GetBalk(m, 0), g);
    ASSERT_EQ(l->count, 1);
    UndoLijstenLegen();
    VeldLast* q = l->At<VeldLast>(0);
    q->PositionStart = q->Distance = 2.0f;
    q->PositionEnd = 6.0f;
    q->Length = 4.0f;
    Aanzicht(0, g);
    const int r = Zoek(11, 0);
    ASSERT_GE(r, 0);
    const double y = (v.regios.regios[r].box[1] + v.regios.regios[r].box[3]) / 2;
    const struct {
        double van, tot;   // press and release (model x)
        int soort;         // drag kind of the press
        double begin, eind;
    } rijen[] = {
        {4.0, 5.0, 1, 3.0, 7.0},   // the middle: the load moves
        {3.0, 2.0, 2, 2.0, 7.0},   // its start: it grows to the left
        {7.0, 8.5, 4, 2.0, 8.5},   // its end: it grows to the right
    };
    for (const auto& t : rijen) {
        Aanzicht(0, g);
        const int i = Zoek(11, 0);
        ASSERT_GE(i, 0);
        bool gewijzigd = false;
        EXPECT_EQ(Sleep(i, Dx(t.van), y, Dx(t.tot), y, gewijzigd), t.soort) << t.van;
        EXPECT_TRUE(gewijzigd) << t.van;
        q = KpVeldlastLijst(*GetBalk(m, 0), g)->At<VeldLast>(0);
        EXPECT_NEAR(q->PositionStart, t.begin, 1e-5) << t.van;
        EXPECT_NEAR(q->PositionEnd, t.eind, 1e-5) << t.van;
    }
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 3);  // one step per drag
}

TEST_F(GrafInvoer, SupportAndSectorBoundaryDragInTheView)
{
    ASSERT_TRUE(SectorSplits(m, 0, 4.0, 1));
    UndoLijstenLegen();
    Aanzicht(0);
    bool gewijzigd = false;
    const int s = Zoek(5, 0);
    ASSERT_GE(s, 0);
    const double sy = (v.regios.regios[s].box[1] + v.regios.regios[s].box[3]) / 2;
    EXPECT_EQ(Sleep(s, Dx(0), sy, Dx(1.49), sy, gewijzigd), 1);
    ASSERT_TRUE(gewijzigd);
    EXPECT_EQ(KpTekst(m.g_pSteunpunten->At<Steunpunt>(0)->Position), "1.500");
    Aanzicht(0);
    const int g = Zoek(17, 0, IsSectorGrensRegio);
    ASSERT_GE(g, 0);
    const double gy = (v.regios.regios[g].box[1] + v.regios.regios[g].box[3]) / 2;
    SleepBeeld beeld;
    EXPECT_EQ(Sleep(g, Dx(4), gy, Dx(5.5), gy, gewijzigd, &beeld), 2);
    ASSERT_TRUE(gewijzigd);
    EXPECT_EQ(beeld.tekst, "Positie:    5.500");
    EXPECT_NEAR(SectorRecord(m, 0, 0)->Length, 5.5, 1e-5);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(m, 0), 1);
    EXPECT_NEAR(SectorRecord(m, 0, 0)->Length, 4.0, 1e-5);
}

TEST_F(GrafInvoer, ElementsThatAreNotDragged)
{
    Overzicht();
    const int b = Zoek(32, 1);
    ASSERT_GE(b, 0);
    SleepData d;
    EXPECT_EQ(RegioActie(v, m, b, Dx(5), Dy(5), &d, true, true), 0);
    EXPECT_EQ(m.g_pBalken->current, 1);  // a clicked beam becomes current
    EXPECT_EQ(v.highlight, b);
    EXPECT_EQ(RegioActie(v, m, 999, 0, 0, &d, true, true), 0);
    bool gewijzigd = true;
    EXPECT_EQ(Sleep(b, Dx(5), Dy(5), Dx(7), Dy(7), gewijzigd), 0);
    EXPECT_FALSE(gewijzigd);
}

TEST_F(GrafInvoer, EditingOpensTheElementsRow)
{
    ASSERT_TRUE(KnoopToevoegenOpPunt(m, 2.0, 2.0));
    Overzicht();
    const struct {
        int soort, element;
        GrafBewerkSoort wat;
        int rij;
    } rijen[] = {
        {1, 0, GrafBewerkSoort::knoop, 0},
        {5, 1, GrafBewerkSoort::steunpunt, 1},
        {13, 3, GrafBewerkSoort::stramien, 3},
        {32, 1, GrafBewerkSoort::balk, 1},
    };
    for (const auto& t : rijen) {
        const int i = Zoek(t.soort, t.element);
        ASSERT_GE(i, 0) << t.soort;
        const RegioBewerking b = BewerkRegio(v, m, i, 0);
        EXPECT_EQ(b.soort, t.wat) << t.soort;
        EXPECT_EQ(b.rij, t.rij) << t.soort;
    }
    EXPECT_EQ(m.g_pBalken->current, 1);
    EXPECT_EQ(BewerkRegio(v, m, -1, 0).soort, GrafBewerkSoort::geen);
}

// The ids of a menu (separators as 0).
std::vector<int> Ids(const std::vector<GrafMenuItem>& items)
{
    std::vector<int> ids;
    for (const auto& i : items)
        ids.push_back(i.id);
    return ids;
}
const GrafMenuItem* Item(const std::vector<GrafMenuItem>& items, int id)
{
    for (const auto& i : items)
        if (i.id == id)
            return &i;
    return nullptr;
}

TEST_F(GrafInvoer, ContextMenuFollowsModeAndHighlight)
{
    GrafVenster leeg;
    auto menu = GrafContextMenu(leeg, m, 0, false);
    EXPECT_EQ(Ids(menu), (std::vector<int>{21200, 0, 15210}));
    EXPECT_TRUE(Item(menu, 21200)->grijs);
    EXPECT_TRUE(Item(menu, 15210)->grijs);  // nothing painted to pan

    Overzicht();
    v.highlight = Zoek(13, 0);
    menu = GrafContextMenu(v, m, 1, false);
    EXPECT_EQ(Ids(menu), (std::vector<int>{21200, 0, 15210, 0, 20423, 20421, 20422, 6121}));
    EXPECT_FALSE(Item(menu, 21200)->grijs);
    EXPECT_EQ(Item(menu, 6121)->tekst, "Wijzigen stramienlijn:1");

    v.highlight = Zoek(32, 0);
    menu = GrafContextMenu(v, m, 0, true);
    EXPECT_EQ(Ids(menu), (std::vector<int>{21200, 0, 15210, 0, 21170, 6121, 1920}));
    EXPECT_FALSE(Item(menu, 21170)->grijs);  // two beams
    EXPECT_EQ(Item(menu, 6121)->tekst, "Wijzigen balk:1");

    menu = GrafContextMenu(v, m, 15, false);  // profile assignment: selection items, no editing
    EXPECT_NE(Item(menu, 6073), nullptr);
    ASSERT_NE(Item(menu, 6074), nullptr);
    EXPECT_TRUE(Item(menu, 6074)->grijs);  // no current section
    EXPECT_EQ(Item(menu, 6121), nullptr);

    v.regios.regios[static_cast<size_t>(v.highlight)].soort = 18;  // a span: editing greyed
    menu = GrafContextMenu(v, m, 0, false);
    EXPECT_TRUE(Item(menu, 6121)->grijs);
}

TEST_F(GrafInvoer, SelectBeamsWithTheCurrentSection)
{
    const int sectie = GetBalk(m, 0)->rec.DefaultSectionID;
    bool deels = true;
    EXPECT_EQ(SelecteerBalkenMetProfiel(m, sectie, deels), 2);
    EXPECT_FALSE(deels);
    EXPECT_EQ(GetBalkSelectie().Tekst(), "1-2");
    ASSERT_TRUE(SectorSplits(m, 1, 4.0, 1));
    ASSERT_EQ(SectorAantal(m, 1), 2);
    SectorRecord(m, 1, 0)->SectionStartID = SectorRecord(m, 1, 0)->SectionEndID = static_cast<int16_t>(sectie);
    SectorRecord(m, 1, 1)->SectionStartID = SectorRecord(m, 1, 1)->SectionEndID = 99;
    EXPECT_EQ(SelecteerBalkenMetProfiel(m, sectie, deels), 1);
    EXPECT_EQ(GetBalkSelectie().Tekst(), "1");
    EXPECT_TRUE(deels);  // beam 2 has the section in one sector only
    EXPECT_EQ(SelecteerBalkenMetProfiel(m, 0, deels), 0);  // no current section
}

TEST_F(GrafInvoer, ProfileDialogOpenAndCloseSetTheModeAndEmptyTheList)
{
    int hertekend = 0;
    ZetGrafHertekenRoute([&] { ++hertekend; });
    ASSERT_TRUE(ZetBalkSelectie("1-2"));
    EXPECT_TRUE(IsBalkGeselecteerd(1));
    EXPECT_FALSE(IsBalkGeselecteerd(1024));
    EXPECT_FALSE(IsProfielDialoogOpen());
    StartProfielToewijzing();
    EXPECT_TRUE(IsProfielDialoogOpen());
    EXPECT_EQ(GetGrafischeInvoerModus(), 15);
    EXPECT_EQ(GetBalkSelectie().Tekst(), "");
    StopProfielToewijzing();
    EXPECT_FALSE(IsProfielDialoogOpen());
    EXPECT_EQ(GetGrafischeInvoerModus(), 0);
    EXPECT_EQ(hertekend, 2);
    ZetGrafHertekenRoute(nullptr);
    // The list read from a text: numbers beyond 1024 are left out, an unreadable text changes nothing.
    ASSERT_TRUE(ZetBalkSelectie("2,1024-1030"));
    EXPECT_EQ(GetBalkSelectie().Tekst(), "2,1024");
    EXPECT_FALSE(ZetBalkSelectie("3,a"));
    EXPECT_EQ(GetBalkSelectie().Tekst(), "2,1024");
    WisBalkSelectieLijst();
}

// The stored state of a beam: its record and its sectors.
std::vector<uint8_t> BalkBeeld(KpModel& m, int b)
{
    std::vector<uint8_t> beeld = BalkRecord_Image(GetBalk(m, b)->rec);
    for (int i = 0; i < SectorAantal(m, b); ++i) {
        const std::vector<uint8_t> s = Sector_Image(*SectorRecord(m, b, i));
        beeld.insert(beeld.end(), s.begin(), s.end());
    }
    return beeld;
}

// Sections at the ends of a beam's sectors, "start/end" each, then the beam's own after a bar.
std::string Profielen(KpModel& m, int b)
{
    std::string t;
    for (int i = 0; i < SectorAantal(m, b); ++i) {
        const Sector* s = SectorRecord(m, b, i);
        t += std::to_string(s->SectionStartID) + "/" + std::to_string(s->SectionEndID) + " ";
    }
    return t + "| " + std::to_string(GetBalk(m, b)->rec.DefaultSectionID);
}

TEST_F(GrafInvoer, SectionToTheListedBeamsInOneUndoStep)
{
    while (m.proj.doorsneden.size() < 3)
        m.proj.doorsneden.push_back(m.proj.doorsneden.empty() ? KpDoorsnede{} : m.proj.doorsneden.back());
    Balk("A;1", "B;1");
    Balk("A;3", "B;3");
    const int d = GetBalk(m, 0)->rec.DefaultSectionID;
    const int s = d == 3 ? 2 : 3;
    // Beam 1 has two sectors, the second tapering from the new section to the old one.
    ASSERT_TRUE(SectorSplits(m, 0, 4.0, 1));
    ASSERT_EQ(SectorAantal(m, 0), 2);
    SectorRecord(m, 0, 1)->SectionStartID = static_cast<int16_t>(s);
    UndoLijstenLegen();
    std::vector<std::vector<uint8_t>> voor;
    for (int b = 0; b < 4; ++b)
        voor.push_back(BalkBeeld(m, b));
    int tabellen = 0;
    const int haak = VrTabelRegisterRefill(kUndoBalk, [&](int) { ++tabellen; });
    std::string dialoog = "-";
    ZetProfDlgSelectieRoute([&](const std::string& t) { dialoog = t; });
    const std::string sectie = std::to_string(s);

    // What changes nothing: no current section, one beyond the table, an unreadable list, beams not there.
    ASSERT_TRUE(ZetBalkSelectie("1-2"));
    const struct {
        int huidig;
        const char* lijst;
        int uitslag;
    } niets[] = {{0, "1-4", 0}, {static_cast<int>(m.proj.doorsneden.size()) + 1, "1-4", 0}, {s, "1,x", -1}};
    for (const auto& r : niets) {
        GrafHuidigeDoorsnede() = r.huidig;
        EXPECT_EQ(KenProfielToeAanSelectie(m, r.lijst), r.uitslag) << r.huidig << " " << r.lijst;
        EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0) << r.lijst;
        EXPECT_EQ(GetBalkSelectie().Tekst(), "1-2") << r.lijst;  // the list stays for another try
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(BalkBeeld(m, b), voor[static_cast<size_t>(b)]) << r.lijst;
    }
    GrafHuidigeDoorsnede() = s;
    EXPECT_EQ(KenProfielToeAanSelectie(m, "50-60"), 0);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);

    // Beams 1, 3 and 4: a list with a range.
    ASSERT_TRUE(ZetBalkSelectie("1-2"));
    tabellen = 0;
    EXPECT_EQ(KenProfielToeAanSelectie(m, "1,3-4"), 3);
    EXPECT_EQ(Profielen(m, 0), sectie + "/" + sectie + " " + sectie + "/" + sectie + " | " + sectie);
    EXPECT_EQ(Profielen(m, 2), "| " + sectie);
    EXPECT_EQ(Profielen(m, 3), "| " + sectie);
    EXPECT_EQ(BalkBeeld(m, 1), voor[1]);  // not listed
    EXPECT_EQ(GetBalkSelectie().Tekst(), "");
    EXPECT_EQ(dialoog, "");
    EXPECT_GE(tabellen, 1);
    ASSERT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    EXPECT_EQ(UndoLijst_StapTekst(GetUndoLijst(), 0), UndoActieTekst(10));
    std::vector<std::vector<uint8_t>> na;
    for (int b = 0; b < 4; ++b)
        na.push_back(BalkBeeld(m, b));
    // One undo restores every beam and sector; redo gives them the section again.
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(m, 0), 1);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(BalkBeeld(m, b), voor[static_cast<size_t>(b)]) << b;
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(m, 1), 1);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(BalkBeeld(m, b), na[static_cast<size_t>(b)]) << b;
    ZetProfDlgSelectieRoute(nullptr);
    VrTabelUnregisterRefill(haak);
    GrafHuidigeDoorsnede() = 0;
}

TEST_F(GrafInvoer, ShiftClickGivesThePartUnderThePointTheSection)
{
    const struct {
        const char* wat;
        int huidig;                          // the current beam
        std::function<void(KpModel&)> maak;  // the beam's sectors and supports
        int soort, element, sub, subSoort;   // the region under the point
        ProfielKlik uitslag;
        int balk;
        const char* profielen;  // Profielen() of the beam afterwards; d the old section, s the new one
    } rijen[] = {
        {"whole span without sectors", 1, [](KpModel&) {}, 18, 1, 0, 0, ProfielKlik::balk, 1, "| s"},
        {"part of the beam: a new sector", 0, [](KpModel& m) { ASSERT_TRUE(ZetSteunpuntOpBalk(m, 0, 4.0)); },
         18, 0, 1, 0, ProfielKlik::nieuweSector, 0, "d/d s/s | d"},
        {"a sector's label", 0, [](KpModel& m) { ASSERT_TRUE(SectorSplits(m, 0, 4.0, 1)); }, 17, 1, 0, 0,
         ProfielKlik::sector, 0, "d/d s/s | d"},
        {"a sector's shape", 0, [](KpModel& m) { ASSERT_TRUE(SectorSplits(m, 0, 4.0, 1)); }, 17, 0, 1, 0,
         ProfielKlik::sector, 0, "s/s d/d | d"},
        {"the rest beyond the last sector", 0,
         [](KpModel& m) {
             ASSERT_TRUE(SectorSplits(m, 0, 4.0, 1));
             ASSERT_TRUE(SectorVerwijder(m, 0, 1));
         },
         17, 1, 0, 0, ProfielKlik::sector, 0, "d/d s/s | d"},
        {"a sector region of a beam without sectors", 0, [](KpModel&) {}, 17, 0, 0, 0, ProfielKlik::balk, 0, "| s"},
        {"a beam with sectors", 1, [](KpModel& m) { ASSERT_TRUE(SectorSplits(m, 0, 4.0, 1)); }, 32, 0, 0, 0,
         ProfielKlik::balkEnSectoren, 0, "s/s s/s | s"},
        {"a sector boundary is no sector", 0, [](KpModel& m) { ASSERT_TRUE(SectorSplits(m, 0, 4.0, 1)); }, 17, 0,
         0, 1, ProfielKlik::niets, 0, "d/d d/d | d"},
        {"a beam end is no beam", 0, [](KpModel&) {}, 32, 0, 5, 0, ProfielKlik::niets, 0, "| d"},
        {"a sector beyond sectors that fill the beam", 0,
         [](KpModel& m) {
             ASSERT_TRUE(SectorSplits(m, 0, 4.0, 1));
             SectorRecord(m, 0, 1)->HingeEnd = 0;  // the end hinge stays
         },
         17, 2, 0, 0, ProfielKlik::niets, 0, "d/d d/d | d"},
    };
    for (const auto& r : rijen) {
        SetUp();
        while (m.proj.doorsneden.size() < 3)
            m.proj.doorsneden.push_back(m.proj.doorsneden.empty() ? KpDoorsnede{} : m.proj.doorsneden.back());
        r.maak(m);
        BepaalVeldenVanBalk(m, r.balk, 0);
        m.g_pBalken->current = r.huidig;
        const int d = GetBalk(m, r.balk)->rec.DefaultSectionID;
        const int s = d == 3 ? 2 : 3;
        std::string verwacht = r.profielen;
        for (char& c : verwacht)
            c = c == 'd' ? static_cast<char>('0' + d) : c == 's' ? static_cast<char>('0' + s) : c;
        UndoLijstenLegen();
        const std::vector<uint8_t> voor = BalkBeeld(m, r.balk);
        v.regios = {};
        kpg_Add_Dev_Polygon_Rgn(&v.regios, {{90, 90}, {110, 90}, {110, 110}, {90, 110}}, nullptr, r.soort, r.element,
                                r.sub, 0, r.subSoort);
        GrafHuidigeDoorsnede() = s;
        EXPECT_EQ(KenProfielToeBijKlik(v, m, 100, 100), r.uitslag) << r.wat;
        EXPECT_EQ(Profielen(m, r.balk), verwacht) << r.wat;
        if (r.uitslag == ProfielKlik::niets) {
            EXPECT_EQ(BalkBeeld(m, r.balk), voor) << r.wat;
            EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0) << r.wat;
            continue;
        }
        // One undo step, and undone the beam is as it was.
        ASSERT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1) << r.wat;
        EXPECT_EQ(UndoLijst_StapTekst(GetUndoLijst(), 0), UndoActieTekst(10)) << r.wat;
        ASSERT_EQ(UndoLijst_VoerLaatsteUit(m, 0), 1) << r.wat;
        EXPECT_EQ(BalkBeeld(m, r.balk), voor) << r.wat;
        // A click beside the region, or without a current section, does nothing.
        EXPECT_EQ(KenProfielToeBijKlik(v, m, 130, 100), ProfielKlik::niets) << r.wat;
        GrafHuidigeDoorsnede() = 0;
        EXPECT_EQ(KenProfielToeBijKlik(v, m, 100, 100), ProfielKlik::niets) << r.wat;
        EXPECT_EQ(BalkBeeld(m, r.balk), voor) << r.wat;
    }
    GrafHuidigeDoorsnede() = 0;
}

TEST_F(GrafInvoer, StatusTexts)
{
    Overzicht();
    // The position follows the mouse in the pointer mode too.
    EXPECT_EQ(GrafStatusTekst(v, m, 0, 1, 2), "Positie:1.000 , 2.000");
    EXPECT_EQ(GrafStatusTekst(v, m, 24, 1, 2), "Positie:1.000 , 2.000");
    EXPECT_EQ(GrafStatusTekst(v, m, 1, 2, 0.01), "Balk:1 afst:2.000");
    EXPECT_EQ(GrafStatusTekst(v, m, 1, 2, 2.5), "Positie:2.000 , 2.500");
    Aanzicht(0);
    EXPECT_EQ(GrafStatusTekst(v, m, 4, 2.5, 0), "Positie:    2.500");
    EXPECT_EQ(GrafStatusTekst(v, m, 0, 2.5, 0), "Positie:    2.500");
    // The iso picture has no plan position under the mouse.
    v.ctx.fig.tekenModus = 5;
    EXPECT_EQ(GrafStatusTekst(v, m, 0, 1, 2), "");
}

TEST(GrafSchuifbalken, RangesPositionsAndSteps)
{
    GrafVenster v;
    kpg_InitthDC(&v.ctx);
    v.ctx.fig.xSchaal = v.ctx.fig.ySchaal = 50;
    VensterBeeld& b = v.beeld;
    b.ex1 = 0, b.ey1 = 0, b.ex2 = 20, b.ey2 = 10;
    b.vx1 = 0, b.vy1 = 0, b.vx2 = 20, b.vy2 = 10;
    SchuifBalk h, s;
    ZetSchuifbalken(v, h, s);  // not zoomed: no scrolling
    EXPECT_EQ(h.max, 0);
    EXPECT_EQ(s.max, 1);
    EXPECT_EQ(s.pos, 0);
    b.zoomed = 1;
    b.vx1 = 5, b.vx2 = 10, b.vy1 = 2, b.vy2 = 6;  // 250 x 200 device units of 1000 x 500
    ZetSchuifbalken(v, h, s);
    EXPECT_EQ(h.min, 0);
    EXPECT_EQ(h.max, 750);
    EXPECT_EQ(h.pos, 250);
    EXPECT_EQ(h.pagina, 250);
    EXPECT_EQ(s.pos, 200);  // 4 m below the top
    EXPECT_EQ(s.max, 300);
    const struct {
        int code, duim, nieuw;
    } rijen[] = {{0, 0, 209}, {1, 0, 291}, {2, 0, 0}, {3, 0, 500}, {4, 600, 600}, {4, 900, 750}, {5, 0, 0}, {6, 0, 750}};
    for (const auto& r : rijen)
        EXPECT_EQ(SchuifNieuwePositie(h, r.code, r.duim), r.nieuw) << r.code;
    EXPECT_FALSE(SchuifVenster(v, 0, h, 300));  // not painted
    v.painted = 1;
    ASSERT_TRUE(SchuifVenster(v, 0, h, 300));
    EXPECT_FLOAT_EQ(b.vx1, 6);
    EXPECT_FLOAT_EQ(b.vx2, 11);
    EXPECT_EQ(v.painted, 0);
    v.painted = 1;
    v.ctx.fig.xSchaal = v.ctx.fig.ySchaal = 50;  // the test's context has no page to keep them
    ASSERT_TRUE(SchuifVenster(v, 1, s, 250));  // down: the picture shows lower parts
    EXPECT_FLOAT_EQ(b.vy1, 1);
    EXPECT_FLOAT_EQ(b.vy2, 5);
    v.painted = 1;
    EXPECT_FALSE(SchuifVenster(v, 1, s, 200));  // no movement
}

TEST_F(GrafInvoer, ClicksInTheViewModes)
{
    Aanzicht(0);
    const double y = Dy(0);
    const int steunpunten = SteunpuntAantal(m);
    EXPECT_EQ(GrafModusKlik(v, m, 1, Dx(3.02), y), GrafKlikUitslag::geplaatst);
    EXPECT_EQ(SteunpuntAantal(m), steunpunten + 1);
    EXPECT_EQ(KpTekst(m.g_pSteunpunten->At<Steunpunt>(steunpunten)->Position), "3.000");
    EXPECT_EQ(GrafModusKlik(v, m, 4, Dx(4.0), y), GrafKlikUitslag::geplaatst);
    ASSERT_EQ(SectorAantal(m, 0), 2);
    EXPECT_NEAR(SectorRecord(m, 0, 0)->Length, 4.0, 1e-5);
    EXPECT_EQ(SectorRecord(m, 0, 0)->HingeEnd, 1);
    EXPECT_EQ(GrafModusKlik(v, m, 5, Dx(7.0), y), GrafKlikUitslag::geplaatst);
    ASSERT_EQ(SectorAantal(m, 0), 3);
    EXPECT_EQ(SectorRecord(m, 0, 1)->HingeEnd, 0);  // a hinge
    const int g = GetActiefBelastingGeval();
    auto lasten = [&] {
        const VrDynArray* l = KpVeldlastLijst(*GetBalk(m, 0), GetActiefBelastingGeval());
        return l ? l->count : 0;
    };
    const int n = lasten();
    EXPECT_EQ(GrafModusKlik(v, m, 11, Dx(5), y), GrafKlikUitslag::geplaatst);
    EXPECT_EQ(GrafModusKlik(v, m, 12, Dx(6), y), GrafKlikUitslag::geplaatst);
    ASSERT_EQ(lasten(), n + 2);
    const VeldLast* p = KpVeldlastLijst(*GetBalk(m, 0), GetActiefBelastingGeval())->At<VeldLast>(n + 1);
    EXPECT_EQ(p->Type, 8);
    EXPECT_NEAR(p->PositionStart, 6.0, 1e-5);
    // A generated load case takes no loads of types 1, 8 and 12 by click, but torsion loads.
    ASSERT_GE(GetActiefBelastingGeval(), 0);
    m.g_pBelGevallen->At<LoadCase>(GetActiefBelastingGeval())->GeneratedType = 3;
    EXPECT_EQ(GrafModusKlik(v, m, 13, Dx(2), y), GrafKlikUitslag::geweigerd);
    EXPECT_EQ(GrafModusKlik(v, m, 22, Dx(2), y), GrafKlikUitslag::geplaatst);
    EXPECT_EQ(lasten(), n + 3);
    EXPECT_EQ(GrafModusKlik(v, m, 19, Dx(2), y), GrafKlikUitslag::niets);  // a mode of the overview
    (void)g;
}

TEST_F(GrafInvoer, ClicksInTheOverviewModes)
{
    Overzicht();
    ASSERT_EQ(GrafModusKlik(v, m, 24, Dx(2.02), Dy(3.01)), GrafKlikUitslag::geplaatst);
    ASSERT_EQ(m.g_pKnopen->count, 1);
    EXPECT_NEAR(m.g_pKnopen->At<Knoop>(0)->X, 2.0, 1e-9);
    GrafModusKlik(v, m, 24, Dx(2.0), Dy(3.0));  // on the node: nothing added
    EXPECT_EQ(m.g_pKnopen->count, 1);
    // A support on the beam nearest the click; none far from every beam.
    const int n = SteunpuntAantal(m);
    EXPECT_EQ(GrafModusKlik(v, m, 1, Dx(6.0), Dy(4.95)), GrafKlikUitslag::geplaatst);
    ASSERT_EQ(SteunpuntAantal(m), n + 1);
    EXPECT_EQ(m.g_pSteunpunten->At<Steunpunt>(n)->BeamID, 2);
    EXPECT_EQ(GrafModusKlik(v, m, 1, Dx(6.0), Dy(2.5)), GrafKlikUitslag::geweigerd);
    // A beam from crossing 2;A to crossing 2;B, drawn with the mouse.
    const int balken = GetAantalBalken(m);
    ASSERT_EQ(GrafModusKlik(v, m, 19, Dx(5.1), Dy(0.1)), GrafKlikUitslag::balkGestart);
    EXPECT_TRUE(GrafBalkBezig());
    const SleepBeeld b = GrafBalkVolg(v, m, Dx(4.9), Dy(4.9));
    EXPECT_EQ(b.tekst, "B;2");
    ASSERT_EQ(b.lijnen.size(), 1u);
    EXPECT_NEAR(b.lijnen[0][1].x, Dx(5), 1e-6);
    EXPECT_EQ(GrafBalkEinde(m, false), 1);
    EXPECT_FALSE(GrafBalkBezig());
    ASSERT_EQ(GetAantalBalken(m), balken + 1);
    EXPECT_NEAR(GetBalk(m, balken)->rec.Yend, 5.0, 1e-5);
    EXPECT_EQ(GrafModusKlik(v, m, 4, Dx(2), Dy(0)), GrafKlikUitslag::niets);  // a mode of the view
    // Grid lines through the snapped point: mode 16 a line in y at x, 17 a line in x at y.
    const int lijnen = m.g_pStramienen->count;
    ASSERT_EQ(GrafModusKlik(v, m, 16, Dx(7.02), Dy(1.0)), GrafKlikUitslag::geplaatst);
    ASSERT_EQ(GrafModusKlik(v, m, 17, Dx(1.0), Dy(3.98)), GrafKlikUitslag::geplaatst);
    ASSERT_EQ(m.g_pStramienen->count, lijnen + 2);
    const Stramien& inY = *m.g_pStramienen->At<Stramien>(lijnen);
    const Stramien& inX = *m.g_pStramienen->At<Stramien>(lijnen + 1);
    EXPECT_NEAR(inY.Xstart, 7.0, 1e-6);
    EXPECT_NEAR(inY.Xend, 7.0, 1e-6);
    EXPECT_NEAR(inX.Ystart, 4.0, 1e-6);
    EXPECT_NEAR(inX.Yend, 4.0, 1e-6);
}

TEST_F(GrafInvoer, ObliqueGridLineDrawnInItsMode)
{
    Overzicht();
    const int n = StramienAantal(m);
    // Pressed near (1, 1): the start snaps to the window's step.
    ASSERT_EQ(GrafModusKlik(v, m, 18, Dx(1.02), Dy(1.03)), GrafKlikUitslag::stramienGestart);
    EXPECT_TRUE(GrafStramienBezig());
    EXPECT_EQ(StramienAantal(m), n);  // nothing stored while it is drawn
    // The rubber line follows the snapped point; near the crossing 2;B it takes the crossing.
    SleepBeeld b = GrafStramienVolg(v, m, Dx(4.02), Dy(2.97));
    ASSERT_EQ(b.lijnen.size(), 1u);
    EXPECT_NEAR(b.lijnen[0][0].x, Dx(1), 1e-6);
    EXPECT_NEAR(b.lijnen[0][0].y, Dy(1), 1e-6);
    EXPECT_NEAR(b.lijnen[0][1].x, Dx(4), 1e-6);
    EXPECT_EQ(b.tekst, "Positie:4.000 , 3.000");
    b = GrafStramienVolg(v, m, Dx(5.1), Dy(4.85));
    EXPECT_EQ(b.tekst, "Positie:5.000 , 5.000");
    const int i = GrafStramienEinde(m, false);
    ASSERT_EQ(i, n);
    EXPECT_FALSE(GrafStramienBezig());
    const Stramien* s = StramienRecord(m, i);
    EXPECT_NEAR(s->Xstart, 1.0, 1e-9);
    EXPECT_NEAR(s->Ystart, 1.0, 1e-9);
    EXPECT_NEAR(s->Xend, 5.0, 1e-9);
    EXPECT_NEAR(s->Yend, 5.0, 1e-9);
    // One undo step, which takes the line away again.
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(m, 0), 1);
    EXPECT_EQ(StramienAantal(m), n);

    // Cancelled, or released on its start: nothing is stored.
    ASSERT_EQ(GrafModusKlik(v, m, 18, Dx(1), Dy(1)), GrafKlikUitslag::stramienGestart);
    GrafStramienVolg(v, m, Dx(6), Dy(2));
    EXPECT_EQ(GrafStramienEinde(m, true), -1);
    ASSERT_EQ(GrafModusKlik(v, m, 18, Dx(1), Dy(1)), GrafKlikUitslag::stramienGestart);
    GrafStramienVolg(v, m, Dx(1.01), Dy(1.02));
    EXPECT_EQ(GrafStramienEinde(m, false), -1);
    EXPECT_EQ(GrafStramienEinde(m, false), -1);  // none running
    EXPECT_EQ(StramienAantal(m), n);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
    // A mode of the overview: nothing in the view.
    Aanzicht(0);
    EXPECT_EQ(GrafModusKlik(v, m, 18, Dx(1), Dy(0)), GrafKlikUitslag::niets);
    EXPECT_FALSE(GrafStramienBezig());
}

// What a click placed is found among the regions of the next paint, and names its table row or dialog.
TEST_F(GrafInvoer, PlacedElementIsFoundAfterThePaint)
{
    const struct {
        bool overzicht;
        int modus;
        double x, y;
        int soort, sub, subSoort;
        GrafBewerkSoort wat;
    } rijen[] = {
        {true, 24, 2.02, 3.01, 1, -1, -1, GrafBewerkSoort::knoop},
        {true, 16, 7.02, 1.0, 13, -1, -1, GrafBewerkSoort::stramien},
        {true, 17, 1.0, 3.98, 13, -1, -1, GrafBewerkSoort::stramien},
        {false, 4, 4.0, 0, 17, 0, 0, GrafBewerkSoort::sector},   // a boundary: its sector
        {false, 5, 7.0, 0, 17, 2, 2, GrafBewerkSoort::sector},   // a hinge: its circle
        {false, 11, 5.0, 0, 11, -1, -1, GrafBewerkSoort::veldLast},
        {false, 12, 6.0, 0, 11, -1, -1, GrafBewerkSoort::veldLast},
    };
    for (const auto& r : rijen) {
        if (r.overzicht)
            Overzicht();
        else
            Aanzicht(0, GetActiefBelastingGeval());
        GrafGeplaatst nieuw;
        ASSERT_EQ(GrafModusKlik(v, m, r.modus, Dx(r.x), Dy(r.y), &nieuw), GrafKlikUitslag::geplaatst) << r.modus;
        EXPECT_EQ(nieuw.soort, r.soort) << r.modus;
        EXPECT_EQ(nieuw.sub, r.sub) << r.modus;
        EXPECT_EQ(nieuw.subSoort, r.subSoort) << r.modus;
        EXPECT_EQ(nieuw.bewerking.soort, r.wat) << r.modus;
        EXPECT_EQ(nieuw.bewerking.rij, nieuw.element) << r.modus;
        if (r.overzicht)
            Overzicht();
        else
            Aanzicht(0, GetActiefBelastingGeval());
        bool gevonden = false;
        for (const KpgRegio& g : v.regios.regios)
            gevonden |= g.soort == nieuw.soort && g.element == nieuw.element && (nieuw.sub < 0 || g.sub == nieuw.sub) &&
                        (nieuw.subSoort < 0 || g.subSoort == nieuw.subSoort);
        EXPECT_TRUE(gevonden) << r.modus;
    }
    // The sector before the boundary at 4 and the one ending in the hinge at 7.
    ASSERT_EQ(SectorAantal(m, 0), 3);
    const VrDynArray* lasten = KpVeldlastLijst(*GetBalk(m, 0), GetActiefBelastingGeval());
    ASSERT_NE(lasten, nullptr);
    EXPECT_EQ(lasten->count, 2);
    // A node that is there already is not placed again.
    Overzicht();
    GrafGeplaatst nieuw;
    EXPECT_EQ(GrafModusKlik(v, m, 24, Dx(2.0), Dy(3.0), &nieuw), GrafKlikUitslag::niets);
    EXPECT_EQ(nieuw.soort, 0);
}

TEST_F(GrafInvoer, ViewRegionsOfSectorsAndBeamEnds)
{
    ASSERT_TRUE(SectorSplits(m, 0, 4.0, 1));
    ASSERT_TRUE(SectorSplits(m, 0, 7.0, 0));
    KpZetTekst(GetBalk(m, 0)->rec.ConnectionCodeStart, "ND-");  // a hinge at the start
    Aanzicht(0);
    int grenzen = 0, scharnieren = 0, einden = 0;
    for (const KpgRegio& r : v.regios.regios) {
        if (r.soort == 17 && r.subSoort == 1) {
            ++grenzen;
            EXPECT_EQ(r.sleutel, 0);
        }
        if (r.soort == 17 && r.subSoort == 2) {
            ++scharnieren;
            EXPECT_EQ(r.sub, 2);
            EXPECT_EQ(r.element, 1);  // the sector that ends in the hinge
        }
        if (r.soort == 32 && (r.sub == 5 || r.sub == 6)) {
            ++einden;
            EXPECT_EQ(r.element, 0);
        }
        EXPECT_FALSE(r.soort == 17 && r.sub == 2 && r.subSoort != 2) << "an end connection among the sectors";
    }
    EXPECT_GE(grenzen, 2);
    EXPECT_EQ(scharnieren, 1);
    EXPECT_EQ(einden, 1);
    // Editing the end connection opens the beam's row.
    int eind = -1;
    for (size_t i = 0; i < v.regios.regios.size(); ++i)
        if (v.regios.regios[i].soort == 32 && v.regios.regios[i].sub == 5)
            eind = static_cast<int>(i);
    ASSERT_GE(eind, 0);
    const RegioBewerking b = BewerkRegio(v, m, eind, 0);
    EXPECT_EQ(b.soort, GrafBewerkSoort::balk);
    EXPECT_EQ(b.rij, 0);
}

TEST_F(GrafInvoer, DeletingTheHighlightedElement)
{
    ASSERT_TRUE(KnoopToevoegenOpPunt(m, 2.0, 2.0));
    ASSERT_TRUE(StramienZetRecord(m, 5, "C", 0, 8, 10, 8, 1, false));  // a line no beam uses
    ASSERT_TRUE(SectorSplits(m, 0, 4.0, 1));
    ASSERT_TRUE(SectorSplits(m, 0, 7.0, 0));
    ASSERT_TRUE(VeldLast_PlaatsOpPositie(0, 5.0f, 8));
    UndoLijstenLegen();
    const int g = GetActiefBelastingGeval();
    auto lasten = [&] { return KpVeldlastLijst(*GetBalk(m, 0), g)->count; };
    const struct {
        bool overzicht;
        int soort, element, subSoort;  // the highlighted region (sub-kind -1: any)
        std::function<int()> aantal;   // what the deletion takes one from
    } rijen[] = {
        {true, 1, 0, -1, [&] { return m.g_pKnopen->count; }},
        {true, 5, 1, -1, [&] { return SteunpuntAantal(m); }},
        {true, 13, 5, -1, [&] { return StramienAantal(m); }},
        {false, 11, 0, -1, lasten},
        {false, 17, 1, 2, [&] { return 3 - (SectorRecord(m, 0, 1)->HingeEnd == 0 ? 0 : 1); }},  // the hinge goes
        {false, 17, 0, 1, [&] { return SectorAantal(m, 0); }},                                   // a boundary goes
        {true, 32, 1, -1, [&] { return GetAantalBalken(m); }},
    };
    for (const auto& r : rijen) {
        if (r.overzicht)
            Overzicht();
        else
            Aanzicht(0, g);
        v.highlight = -1;
        for (size_t i = 0; i < v.regios.regios.size() && v.highlight < 0; ++i) {
            const KpgRegio& q = v.regios.regios[i];
            if (q.soort == r.soort && q.element == r.element && (r.subSoort < 0 || q.subSoort == r.subSoort))
                v.highlight = static_cast<int>(i);
        }
        ASSERT_GE(v.highlight, 0) << r.soort;
        EXPECT_TRUE(IsSelectieVerwijderbaar(v)) << r.soort;
        const int voor = r.aantal();
        const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
        ASSERT_TRUE(VerwijderGeselecteerd(v, m)) << r.soort;
        EXPECT_EQ(r.aantal(), voor - 1) << r.soort;
        EXPECT_EQ(v.highlight, -1) << r.soort;
        EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), stappen + 1) << r.soort;
        // Undone, the element is back.
        ASSERT_EQ(UndoLijst_VoerLaatsteUit(m, 0), 1) << r.soort;
        EXPECT_EQ(r.aantal(), voor) << r.soort;
        UndoLijstenLegen();
    }
    // Nothing deletable highlighted: the message, no change.
    Aanzicht(0, g);
    v.highlight = -1;
    kplib::ClearMessageBoxLog();
    EXPECT_FALSE(IsSelectieVerwijderbaar(v));
    EXPECT_FALSE(VerwijderGeselecteerd(v, m));
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "U hebt geen correcte selectie");
    for (size_t i = 0; i < v.regios.regios.size(); ++i)
        if (v.regios.regios[i].soort == 17 && v.regios.regios[i].subSoort == 0)
            v.highlight = static_cast<int>(i);  // a sector itself is no boundary
    ASSERT_GE(v.highlight, 0);
    EXPECT_FALSE(VerwijderGeselecteerd(v, m));
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
}

TEST_F(GrafInvoer, SupportOptimisationPicksASupport)
{
    Overzicht();
    const int r = Zoek(5, 1);
    ASSERT_GE(r, 0);
    const KpgRegio& q = v.regios.regios[static_cast<size_t>(r)];
    const double px = (q.box[0] + q.box[2]) / 2, py = (q.box[1] + q.box[3]) / 2;
    ASSERT_EQ(m.g_pSteunpunten->At<Steunpunt>(1)->IsFixed, 0);
    GrafGeplaatst nieuw;
    EXPECT_EQ(GrafModusKlik(v, m, 23, px, py, &nieuw), GrafKlikUitslag::geplaatst);
    EXPECT_EQ(m.g_pSteunpunten->At<Steunpunt>(1)->IsFixed, 1);
    EXPECT_EQ(v.highlight, r);
    EXPECT_EQ(nieuw.soort, 5);
    EXPECT_EQ(GrafModusKlik(v, m, 23, px, py), GrafKlikUitslag::geplaatst);  // again: free
    EXPECT_EQ(m.g_pSteunpunten->At<Steunpunt>(1)->IsFixed, 0);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(m, 0), 1);
    EXPECT_EQ(m.g_pSteunpunten->At<Steunpunt>(1)->IsFixed, 1);
    // Beside every support: the message, nothing changes.
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(GrafModusKlik(v, m, 23, Dx(5), Dy(2.5)), GrafKlikUitslag::geweigerd);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "Wijs s.v.p. een steunpunt aan");
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.caption, "Fout");
}

TEST_F(GrafInvoer, AltArrowsStepThroughTheBeams)
{
    m.g_pBalken->current = 0;
    EXPECT_FALSE(StapHuidigeBalk(m, -1));
    EXPECT_TRUE(StapHuidigeBalk(m, 1));
    EXPECT_EQ(m.g_pBalken->current, 1);
    EXPECT_FALSE(StapHuidigeBalk(m, 1));  // the last beam
    EXPECT_EQ(m.g_pBalken->current, 1);
    // whoever follows the current beam hears of each change once, not of a beam chosen again or out of range
    std::vector<int> gevolgd;
    ZetHuidigeBalkVolger([&](KpModel&, int balk) { gevolgd.push_back(balk); });
    EXPECT_TRUE(StapHuidigeBalk(m, -1));
    KiesHuidigeBalk(m, 0);
    KiesHuidigeBalk(m, 5);
    KiesHuidigeBalk(m, 1);
    ZetHuidigeBalkVolger(nullptr);
    EXPECT_EQ(gevolgd, (std::vector<int>{0, 1}));
    EXPECT_EQ(m.g_pBalken->current, 1);
}

TEST(Graf3d, TurningStepsThroughTheFourOrientations)
{
    Zet3dAan(false);
    EXPECT_EQ(Get3dOrientatie(), 0);
    Draai3d(1);  // from plan: 1
    EXPECT_EQ(Get3dOrientatie(), 1);
    Zet3dAan(false);
    Draai3d(-1);  // from plan: 3
    EXPECT_EQ(Get3dOrientatie(), 3);
    Zet3dAan(false);
    GetOverzichtRecord().beeld.zoomed = 1;
    ASSERT_TRUE(Zet3dAan(true));
    EXPECT_EQ(Get3dOrientatie(), 1);
    EXPECT_EQ(GetOverzichtRecord().beeld.zoomed, 0);  // shows all
    EXPECT_FALSE(Zet3dAan(true));
    for (int verwacht : {2, 3, 4, 1}) {
        Draai3d(1);
        EXPECT_EQ(Get3dOrientatie(), verwacht);
    }
    for (int verwacht : {4, 3, 2, 1}) {
        Draai3d(-1);
        EXPECT_EQ(Get3dOrientatie(), verwacht);
    }
    ASSERT_TRUE(Zet3dAan(false));
    EXPECT_EQ(Get3dOrientatie(), 0);
}

}  // namespace
