// Profile and material buffers of a check run built from a model: one entry per cross-section (empty for one that
// is not of steel), the composite data of a concrete-filled tube, the material records and the copy into a work
// record; the buffers are the set's own (the steel library's buffer registry is never filled).
#include <gtest/gtest.h>

#include "StaalBuffers.h"
#include "kpprf.h"
#include "kpstl_element.h"
#include "staal_test_steun.h"

using namespace staaltest;

namespace {

constexpr int kStaalBetonMateriaal = 394;

class Buffers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
    void SetUp() override {
        KpModel& m = p.m;
        Materiaal& staal = *m.g_pMaterialen->At<Materiaal>(0);
        KpZetTekst(staal.Description, "S355");
        staal.Quality = 355.0, staal.MaxTensileStress = 355.0, staal.SpecificWeight = 78.5;
        Materiaal beton{};
        KpZetTekst(beton.Description, "C30/37 met een lange naam");
        beton.MaterialType = 2, beton.Quality = 30.0, beton.Creep = 2.5, beton.EmodulusX = 33000.0;
        KpTabelVoegToe(KpModel_Materialen(m), &beton);
        m.proj.doorsneden.clear();
        Sectie("HEA200", 1);
        Sectie("", 2);  // concrete
        const int s = Sectie("CC-B219.1/8", 1);
        KpImgZetI32(m.proj.doorsneden[static_cast<std::size_t>(s)].img.data(), kStaalBetonMateriaal, 2);
        KpImgZetF64(m.proj.doorsneden[static_cast<std::size_t>(s)].img.data(), 398, 500.0);
        KpImgZetF64(m.proj.doorsneden[static_cast<std::size_t>(s)].img.data(), 406, 30.0);
        for (std::size_t i = 0; i < m.proj.doorsneden.size(); ++i) {
            StaalDoorsnedeGeg r;
            StaalProfiel_Init(m, r, static_cast<int>(i));
            m.proj.stlMat.push_back(StaalImage(r));
        }
    }
    int Sectie(const char* naam, int materiaal) {
        KpDoorsnede d;
        std::memcpy(d.img.data() + kDoorsnedeOmschrijving, naam, std::strlen(naam));
        KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, static_cast<int16_t>(materiaal));
        p.m.proj.doorsneden.push_back(d);
        return static_cast<int>(p.m.proj.doorsneden.size()) - 1;
    }
    Project p;
};

// Three cross-sections of which the second is concrete: four entries (one more than the highest index), the
// second and the last empty; the tube's entry carries its composite data.
TEST_F(Buffers, OneEntryPerCrossSection) {
    StaalContext c{p.m};
    StaalBufferSet b;
    ASSERT_EQ(StaalBuffers_Aanmaken(c, b), 0);
    for (int t : {1, 6}) {
        KPSTL_SetProfBuffer_CombinatieType(t);
        EXPECT_EQ(KPSTL_GetProfBuffer_Aantal(), 0);
    }
    EXPECT_EQ(KPSTL_GetMatBuffer_Aantal(), 0);
    const std::vector<KpstlPg> buf = b.Profielen(1);
    ASSERT_EQ(buf.size(), 4u);
    EXPECT_EQ(buf[0].geldig, 1);
    EXPECT_EQ(buf[0].naam, "HEA200");
    EXPECT_FLOAT_EQ(buf[0].fyOpgegeven, 355.0f);
    EXPECT_EQ(buf[1].naam, "");
    EXPECT_EQ(buf[1].element, 0);
    EXPECT_EQ(buf[3].naam, "");
    EXPECT_EQ(buf[2].type, 41);
    EXPECT_EQ(buf[2].element, 2);
    ASSERT_TRUE(buf[2].extra && buf[2].extra->staalBeton);
    const KpstlStaalBetonGeg& sb = *buf[2].extra->staalBeton;
    EXPECT_EQ(sb.versie, 101);
    EXPECT_EQ(sb.betonNaam, "C30/37 met een lange na");  // at most 23 characters
    EXPECT_DOUBLE_EQ(sb.kwaliteitStaal, 355.0);
    EXPECT_DOUBLE_EQ(sb.kwaliteitBeton, 30.0);
    EXPECT_DOUBLE_EQ(sb.kwaliteitWapening, 500.0);
    EXPECT_DOUBLE_EQ(sb.dekking, 30.0);
    EXPECT_DOUBLE_EQ(sb.kruip, 2.5);
    // the records made after the last conversion took their own cross-section's entry
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(p.Rec<StaalDoorsnedeGeg>(p.m.proj.stlMat, i).EersteBuffer, static_cast<int>(i));
    // the material buffer: the steel material with its name's first 16 characters, the concrete one empty
    const std::vector<KpstlMg> mat = b.materialen;
    ASSERT_EQ(mat.size(), 2u);
    EXPECT_EQ(mat[0].isStaal, 1);
    EXPECT_EQ(mat[0].naam, "S355");
    EXPECT_FLOAT_EQ(mat[0].fy, 355.0f);
    EXPECT_FLOAT_EQ(mat[0].rho, 7.85e-5f);  // N/mm3 from 78.5 kN/m3
    EXPECT_EQ(mat[1].isStaal, 0);
    // both combination types, and a second call changes nothing
    EXPECT_EQ(b.Profielen(6).size(), 4u);
    b.Profielen(6).at(0).naam = "merk";
    ASSERT_EQ(StaalBuffers_Aanmaken(c, b), 0);
    EXPECT_EQ(b.Profielen(6).at(0).naam, "merk");
    // into a work record: both profile arrays and the materials of the type asked for
    KpstlWerkRecord w;
    ASSERT_TRUE(StaalBuffers_NaarWerkrecord(b, 1, &w));
    EXPECT_EQ(w.pg.size(), 4u);
    EXPECT_EQ(w.pg2[2].type, 41);
    EXPECT_EQ(w.mg.size(), 2u);
    EXPECT_EQ(w.pg[0].naam, "HEA200");
    ASSERT_TRUE(StaalBuffers_NaarWerkrecord(b, 6, &w));
    EXPECT_EQ(w.pg[0].naam, "merk");
}

// A steel flag on a cross-section without a material gives no yield strength and no buffer entry; an index
// outside the buffer is never written.
TEST_F(Buffers, NoEntryWithoutAYieldStrength) {
    const int s = Sectie("IPE300", 0);
    StaalDoorsnedeGeg r;
    StaalProfiel_Init(p.m, r, s);
    EXPECT_EQ(r.fy, 0.0f);
    EXPECT_EQ(r.IsStaal, 0);
    r.IsStaal = 1;  // set by hand
    r.EersteBuffer = static_cast<int16_t>(s);
    p.m.proj.stlMat.push_back(StaalImage(r));
    StaalDoorsnedeGeg buiten = r;
    buiten.EersteBuffer = 40;  // beyond the buffer
    buiten.fy = 355.0f;
    p.m.proj.stlMat.insert(p.m.proj.stlMat.begin() + 1, StaalImage(buiten));
    StaalContext c{p.m};
    StaalBufferSet b;
    ASSERT_EQ(StaalBuffers_Aanmaken(c, b), 0);
    const std::vector<KpstlPg>& buf = b.Profielen(1);
    ASSERT_EQ(buf.size(), 5u);
    EXPECT_EQ(buf[3].naam, "");
    EXPECT_EQ(buf[3].geldig, 0);
}

TEST_F(Buffers, ModelWideProfileTests) {
    EXPECT_TRUE(Model_HeeftProfielKenmerk9(p.m));
    EXPECT_FALSE(Model_HeeftRaatProfielen(p.m));
    EXPECT_FALSE(Model_HeeftGeintegreerdeProfielen(p.m));
    p.m.proj.doorsneden.resize(2);
    EXPECT_FALSE(Model_HeeftProfielKenmerk9(p.m));
}

// Without per-cross-section records the buffers cannot be made.
TEST_F(Buffers, NoRecordsNoBuffers) {
    p.m.proj.stlMat.clear();
    StaalContext c{p.m};
    StaalBufferSet b;
    EXPECT_EQ(StaalBuffers_Aanmaken(c, b), 3);
}

}  // namespace
