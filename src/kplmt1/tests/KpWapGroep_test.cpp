// The reinforced-section group of the binary project file in the layouts of older versions: what the reader
// consumes per version, the upgrades it applies, and the refusal of a damaged group.
#include <gtest/gtest.h>

#include "KpBelastingTestModel.h"
#include "KpBetonGeg.h"
#include "KpBetonTestHulp.h"
#include "KpOudBestand.h"
#include "KpProjectBestand.h"
#include "KpRecords.h"
#include "kpbet.h"
#include "kplib_msgbox.h"

using namespace ruzer1;

namespace {

std::vector<uint8_t> I32(int32_t v) {
    Bytes b;
    b.i32(v);
    return b.b;
}
std::vector<uint8_t> Stuk(const KpWapDoorsnede& w, int van, int lengte) {
    return {w.img.begin() + van, w.img.begin() + van + lengte};
}

// A file of version v with one concrete material, a concrete section per record (a rectangle of 0.3 x 0.6 m,
// group 2) and the group 16 in the layout of v, followed by a record 32 that shows whether the reader is in
// step. dekkingId: the identifier of the older cover records (0: the version's own); norm: the file's standard.
std::vector<uint8_t> Bestand(float v, const std::vector<KpWapDoorsnede>& recs, int dekkingId = 0,
                             std::size_t afkappen = 0, uint8_t norm = 2) {
    OudBestand f;
    f.Kop(v).Frame(11, {1, 0}).Frame(13, {norm, 0});
    Materiaal beton{};
    KpZetTekst(beton.Description, "C30/37");
    beton.MaterialType = 2;
    beton.Quality = 30;
    f.Record(30, BinairGeschreven([&](CVrArchive& ar) { XmlMaterial(ar, 2, 30, beton); }));
    for (std::size_t i = 0; i < recs.size(); ++i) {
        KpDoorsnede d;
        uint8_t* s = d.img.data();
        KpImgZetI16(s, kDoorsnedeMateriaal, 1);
        KpImgZetI16(s, kDoorsnedeVormType, 2);
        KpImgZetI16(s, 202, 2);
        KpImgZetF64(s, 26, 0.6);
        KpImgZetF64(s, 34, 0.3);
        KpImgZetI32(s, 370, static_cast<int32_t>(i));
        f.Frame(31, {d.img.begin(), d.img.end()});
    }
    f.Frame(16, std::vector<uint8_t>(72, 9)).Frame(16, I32(static_cast<int32_t>(recs.size())));
    for (const KpWapDoorsnede& w : recs) {
        f.Frame(16, Stuk(w, 0, 312)).Frame(16, Stuk(w, 312, 168)).Frame(16, Stuk(w, 480, 324)).Frame(16, Stuk(w, 804, 324));
        if (v >= 2.509f && v < 2.579f) {
            const int id = dekkingId ? dekkingId : v < 2.519f ? 16 : 253;
            f.Frame(id, std::vector<uint8_t>(244, 0)).Frame(id, std::vector<uint8_t>(244, 0));
        } else if (v >= 2.579f) {
            for (int z = 0; z < 2; ++z) {
                const int b = 1128 + 584 * z;
                f.Frame(v < 2.589f ? 253 : 149, Stuk(w, b + 4, 132)).Frame(253, Stuk(w, b + 136, 148));
                f.Frame(253, Stuk(w, b + 284, 148));
                if (v > 2.8499f) f.Frame(253, Stuk(w, b + 432, 148));
            }
        }
        f.Frame(16, I32(0)).Frame(16, I32(0));
        if (v >= 2.279f) f.Frame(16, I32(0));
    }
    f.Frame(32, std::vector<uint8_t>(96, 7)).Einde();
    if (afkappen) f.b.b.resize(f.b.b.size() - afkappen);
    return f.b.b;
}

class WapGroep : public KpLeegModelFixture {
protected:
    static bool Lees(const std::vector<uint8_t>& b, KpLeesUitslag* u = nullptr) {
        return LeesProjectBytes(b, "oud.lmw", kLeesUndo, false, u) == 1;
    }
    static BetonGeg Record(int i) { return BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[static_cast<std::size_t>(i)]); }
    static bool Gemeld(const char* tekstBegin) {
        for (const auto& m : kplib::MessageBoxLog())
            if (m.request.text.rfind(tekstBegin, 0) == 0) return true;
        return false;
    }
};

KpWapDoorsnede Opslag(const BetonGeg& g) { return BetonGeg_NaarOpslag(g); }

TEST_F(WapGroep, ElkeVersieLeestPreciesZijnRecords) {
    const BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    for (float v : {2.30f, 2.515f, 2.55f, 2.585f, 2.60f, 2.90f, 3.281f}) {
        KpLeesUitslag u;
        ASSERT_TRUE(Lees(Bestand(v, {Opslag(g), Opslag(g)}), &u)) << v << " " << u.melding << " " << u.laatsteId;
        EXPECT_EQ(g_Model.proj.wapDoorsneden.size(), 2u) << v;
        EXPECT_EQ(g_Model.proj.stnpOpt[95], 7) << v;  // the record after the group
        EXPECT_EQ(Record(1).dekkingBoven.lengte, 584) << v;
    }
    ASSERT_TRUE(Lees(Bestand(2.60f, {})));
    EXPECT_TRUE(g_Model.proj.wapDoorsneden.empty());
}

TEST_F(WapGroep, BeschadigdeGroepLaatHetProjectOngemoeid) {
    const BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    ASSERT_TRUE(Lees(Bestand(3.281f, {Opslag(g), Opslag(g), Opslag(g)})));
    const std::vector<std::vector<uint8_t>> kapot = {
        Bestand(2.55f, {Opslag(g)}, 16),                // the cover records of 2.55 carry 253
        Bestand(2.60f, {Opslag(g)}, 0, 96 + 3 + 4),     // the file ends after the group
        Bestand(2.60f, {Opslag(g)}, 0, 96 + 3 + 4 + 2), // inside the last count of the group
        Bestand(2.60f, {Opslag(g)}, 0, 96 + 3 + 4 + 7 * 3 + 3 + 50),  // inside a cover record
    };
    for (const auto& b : kapot) {
        KpLeesUitslag u;
        EXPECT_FALSE(Lees(b, &u));
        EXPECT_EQ(u.melding, "BEST_CORRUPT");
        EXPECT_EQ(g_Model.proj.wapDoorsneden.size(), 3u);
    }
}

TEST_F(WapGroep, MilieuklassenVanOudeBestanden) {
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    g.boven.milieuklasse = 1;
    g.onder.milieuklasse = 2;
    BetonGeg ongeldig = g;
    ongeldig.fsrep = 0;  // not converted by the library step, still by the norm's conversion
    ASSERT_TRUE(Lees(Bestand(2.30f, {Opslag(g), Opslag(ongeldig)})));
    EXPECT_EQ(Record(0).boven.milieuklasse, kpbet::MIL_XC1);
    EXPECT_EQ(Record(0).onder.milieuklasse, KPBET_milieu_oud2nieuw(2));
    EXPECT_EQ(Record(0).onder.milieu[6], KPBET_milieu_oud2nieuw(2));
    EXPECT_EQ(Record(1).onder.milieuklasse, KPBET_milieu_oud2nieuw(2));
    ASSERT_TRUE(Lees(Bestand(3.00f, {Opslag(g)})));
    EXPECT_EQ(Record(0).boven.milieuklasse, kpbet::MIL_XC1);
}

// A project of the former standard opens as a project without a norm, its exposure classes as reading under no
// norm gives them, so that saving it and opening it again changes nothing.
TEST_F(WapGroep, TgbProjectOpentZoalsHetWordtOpgeslagen) {
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    g.boven.milieuklasse = 0;
    g.onder.milieuklasse = 3;
    g.boven.milieu.fill(0);
    g.onder.milieu.fill(0);
    for (float v : {2.60f, 3.281f}) {
        ASSERT_TRUE(Lees(Bestand(v, {Opslag(g)}, 0, 0, 1))) << v;
        EXPECT_EQ(g_Model.g_AlgGeg.Standard, 0) << v;
        EXPECT_EQ(Record(0).boven.milieuklasse, kpbet::MIL_X0) << v;
        EXPECT_EQ(Record(0).onder.milieuklasse, KPBET_milieu_oud2nieuw(3)) << v;
        EXPECT_EQ(Record(0).onder.milieu[6], KPBET_milieu_oud2nieuw(3)) << v;
        const std::vector<uint8_t> opgeslagen = SchrijfProjectBytes(g_Model);
        ASSERT_TRUE(Lees(opgeslagen)) << v;
        EXPECT_EQ(SchrijfProjectBytes(g_Model), opgeslagen) << v;
    }
}

TEST_F(WapGroep, OpwaarderingenPerVersie) {
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    g.rekenType = 1;
    g.boven.wapening = "3x16";
    g.boven.hoofdDiameter = 12;
    g.onder.wapening = "abc";
    g.theta = 30;
    g.hefboomarm = 3;
    g.bundelen = 2;
    g.boven.waarde20 = 40;
    g.fsrep = 500;
    g.breukrek = 0.075;
    g.staalsoort = 1;
    g.beugelStaal = 9;  // B600C with a strength of 500: the grade's strength
    g.beugelSterkte = 500;
    g.gewapendeStrook = 1;
    g.detailleringArt97 = 0;
    const BetonGeg bewaard = g;
    ASSERT_TRUE(Lees(Bestand(2.20f, {Opslag(g)})));
    const BetonGeg r = Record(0);
    EXPECT_EQ(r.boven.hoofdDiameter, 16.0);  // the first bar of the basic reinforcement
    EXPECT_TRUE(Gemeld("De diameter tbv de nuttige hoogte"));
    EXPECT_EQ(r.theta, KPBET_GetDefaultTheta(2));
    EXPECT_EQ(r.hefboomarm, 1);
    EXPECT_EQ(r.bundelen, 1);
    EXPECT_EQ(r.boven.basisLeeg, 0);  // a valid bar text in diameter mode
    EXPECT_EQ(r.onder.basisLeeg, 1);
    EXPECT_EQ(r.boven.minTussenruimte, 40.0);  // the pouring head is set: the spacing of byte 500
    EXPECT_EQ(r.staalsoort, 6);               // closest to 500 and 7.5 %: B500C
    EXPECT_EQ(r.beugelStaal, 9);
    EXPECT_EQ(r.beugelSterkte, 600.0);
    EXPECT_EQ(r.gewapendeStrook, 0);
    EXPECT_EQ(r.detailleringArt97, 1);
    EXPECT_EQ(r.boven.aanhechting, 2);
    EXPECT_GT(r.boven.minDekking, 0.0);  // recomputed with the concrete of the section
    EXPECT_EQ(r.belasteBreedte, 300.0);  // the width of the section naming it
    // a current file is read as it was written
    kplib::ClearMessageBoxLog();
    BetonGeg huidig = bewaard;
    huidig.beugelStaal = 4;
    huidig.dekkingBoven.lengte = huidig.dekkingOnder.lengte = 584;
    huidig.array68.maximum = huidig.oppervlakken.maximum = 30;
    huidig.voorspanRijen.maximum = 500;
    ASSERT_TRUE(Lees(Bestand(3.281f, {Opslag(huidig)})));
    EXPECT_EQ(BeeldVerschil(Record(0), huidig), "");
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    // a file in area mode before 3.109 loses the texts
    BetonGeg mm2 = bewaard;
    mm2.rekenType = 0;
    ASSERT_TRUE(Lees(Bestand(3.00f, {Opslag(mm2)})));
    EXPECT_EQ(Record(0).boven.wapening, "");
}

}  // namespace
