// The sample project beside the program (data/Voorbeeld.lmw): a small grillage whose beams run between
// grid-line crossings. The test builds it, writes it with the project writer and compares the bytes with the
// bundled file (the writing system's release text aside); with KPLMT_VOORBEELD_OUT set it writes the file there (how data/Voorbeeld.lmw is made). The
// bundled file passes the input check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "KpBalkVelden.h"
#include "KpBelGevallen.h"
#include "KpBelasting.h"
#include "KpBalkHulp.h"
#include "KpDocument.h"
#include "KpInvoerKontrole.h"
#include "KpModel.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpProjectData.h"
#include "KpReferentie.h"
#include "LmtVoorbeeldRooster.h"
#include "VrMeldingen.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_taal.h"

namespace {

// The sample's grillage (LmtVoorbeeldRooster.h) with the beams A, B and C on a column at each end and beam 2
// resting on them; a concrete beam section 300 x 600; a permanent load case with self weight and a finish on
// beam 2, a variable one with a point load on B and a load on 2.
// Built in g_Model: the load cases follow its code of practice.
void BouwVoorbeeld()
{
    KpModel& m = g_Model;
    ASSERT_TRUE(NieuwProjectModel(m, true));
    KpZetTekst(m.g_AlgGeg.Date, "");  // the same bytes on any day
    VoegVoorbeeldRoosterToe(m);
    // 300 x 600: A = b h, I_y = b h^3 / 12, I_t ~ 0.229 h b^3 (h/b = 2)
    KpDoorsnede d;
    uint8_t* s = d.img.data();
    KpImgZetF64(s, 26, 0.6);
    KpImgZetF64(s, 34, 0.3);
    KpImgZetF64(s, 42, 0.18);
    KpImgZetF64(s, 50, 0.0037);
    KpImgZetF64(s, 58, 0.0054);
    KpImgZetI16(s, kDoorsnedeMateriaal, 1);
    std::memcpy(s + kDoorsnedeOmschrijving, "Balk 300x600", 13);
    m.proj.doorsneden.push_back(d);
    SteunpuntType kolom{};
    kolom.Ztranslation.Type = 1;  // a pinned column: vertical translation held
    SteunpuntType_ZoekOfVoegToe(m, kolom);
    // The spans again now that the beams have their section: the fit sizes at the ends take its width.
    for (int i = 0; i < GetAantalBalken(m); ++i) {
        BalkRecord& r = GetBalk(m, i)->rec;
        KpZetTekst(r.ConnectionCodeStart, "WDM");
        KpZetTekst(r.ConnectionCodeEnd, "WDM");
        r.DefaultSectionID = 1;
        BepaalVeldenVanBalk(m, i, 0);
    }

    for (int b = 0; b < 3; ++b)
        for (const char* positie : {"0.000", "12.000"}) {
            Steunpunt p{};
            p.SupportTypeID = 1;
            p.BeamID = static_cast<int16_t>(b + 1);
            KpZetTekst(p.Position, positie);
            KpTabelVoegToe(KpModel_Steunpunten(m), &p);
        }

    VrDynArray* t = m.g_pBelGevallen;
    LoadCase& g = *t->At<LoadCase>(t->count++);
    BelGevRecordInit(g, 0, 1);
    KpZetTekst(g.Description, "Permanent");
    g.SelfWeightZ = -1.0;
    g.AnyLoadsPresent = 1;
    LoadCase& q = *t->At<LoadCase>(t->count++);
    BelGevRecordInit(q, 0, 2);
    KpZetTekst(q.Description, "Veranderlijk");
    q.AnyLoadsPresent = 1;
    struct Last { int balk, geval, type; float q, a, lengte; };
    const Last lasten[] = {{3, 0, 1, -5.0f, 0.0f, 12.0f}, {1, 1, 8, -40.0f, 3.0f, 0.0f}, {3, 1, 1, -8.0f, 0.0f, 12.0f}};
    for (const Last& l : lasten) {
        VrDynArray* lijst = KpVeldlastLijst(*GetBalk(m, l.balk), l.geval);
        VeldLast v{};
        v.Type = static_cast<int16_t>(l.type);
        v.LoadStart = v.LoadEnd = l.q;
        v.Distance = l.a;
        v.Length = l.lengte;
        v.PositionStart = l.a;
        v.PositionEnd = l.a + l.lengte;
        v.BeamNr = l.balk + 1;
        v.LoadIndex = lijst->count;
        KpTabelVoegToe(lijst, &v);
    }
}

std::vector<uint8_t> LeesBestand(const std::string& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A project file without the data of its release frame (the second frame, after the file mark: the program
// version and the writing system) and without the check record at its end (a check of those bytes too);
// empty when the file does not start with those two frames.
std::vector<uint8_t> ZonderRelease(std::vector<uint8_t> b)
{
    std::size_t p = 0;
    for (int id = 0; id < 2; ++id) {
        if (p + 3 > b.size() || b[p] != id) return {};
        const std::size_t n = b[p + 1] | (b[p + 2] << 8);
        if (p + 3 + n > b.size()) return {};
        if (id == 1) b.erase(b.begin() + static_cast<std::ptrdiff_t>(p + 1), b.begin() + static_cast<std::ptrdiff_t>(p + 3 + n));
        p += 3 + n;
    }
    const std::size_t c = 3 + kControleLengte;
    if (b.size() >= c && b[b.size() - c] == kIdfControle && b[b.size() - c + 1] == kControleLengte)
        b.resize(b.size() - c);
    return b;
}

class LmtVoorbeeld : public ::testing::Test {
protected:
    void SetUp() override
    {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        ASSERT_NE(lib_, nullptr) << KPLIB_GetTaalDllError();
        KpInstalleerBalkGeometrie();
        g_Model.VrijAlles();
    }
    void TearDown() override
    {
        g_Model.VrijAlles();
        KPLIB_SetKeepStatus_InvKontrMeldingen(0);
        if (lib_) KPLIB_CloseTaalDll(lib_);
    }
    KpModule lib_ = nullptr;
};

TEST_F(LmtVoorbeeld, TheBundledFileIsWhatTheBuilderWrites)
{
    BouwVoorbeeld();
    const std::vector<uint8_t> bytes = SchrijfProjectBytes(g_Model);
    ASSERT_FALSE(bytes.empty());
    if (const char* uit = std::getenv("KPLMT_VOORBEELD_OUT")) {
        ASSERT_EQ(KpSchrijfBestandAtomisch(uit, bytes, false), kSchrijfGelukt);
    }
    const std::vector<uint8_t> gebouwd = ZonderRelease(bytes);
    ASSERT_FALSE(gebouwd.empty());
    EXPECT_TRUE(gebouwd == ZonderRelease(LeesBestand(LMT_VOORBEELD))) << "write it again with KPLMT_VOORBEELD_OUT";
}

TEST_F(LmtVoorbeeld, TheBundledFilePassesTheInputCheck)
{
    ASSERT_EQ(KpDocOpenen(LMT_VOORBEELD), 1);
    ASSERT_EQ(GetAantalBalken(g_Model), 4);
    for (int i = 0; i < 4; ++i) {
        const BalkRecord& r = GetBalk(g_Model, i)->rec;
        EXPECT_TRUE(IsGeldigeReferentie(g_Model, KpTekst(r.PositionStart))) << i;
        EXPECT_TRUE(IsGeldigeReferentie(g_Model, KpTekst(r.PositionEnd))) << i;
    }
    KPLIB_SetKeepStatus_InvKontrMeldingen(1);  // the list stays for the test to read
    GetInvKontrMeldingen().items.clear();
    kplib::ClearMessageBoxLog();
    EXPECT_TRUE(InvoerKontrole(nullptr, g_Model));
    EXPECT_TRUE(GetInvKontrMeldingen().items.empty());
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
}

}  // namespace
