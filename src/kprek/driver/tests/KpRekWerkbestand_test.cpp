// The analysis work file: header and index bytes, records from byte 17624, the envelope record under case
// 1080, a second save that keeps the old bytes, round trips, and a damaged record that is recalculated.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "KpRekConversie.h"
#include "KpRekKern.h"
#include "KpRekTestProject.h"
#include "KpRekWerkbestand.h"
#include "kplib_selftest.h"
#include "kplib_taal.h"

using namespace kprekdrv;
using namespace kprekdrvtest;

namespace {

std::vector<uint8_t> Bytes(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
int32_t I32(const std::vector<uint8_t>& b, std::size_t p) {
    return static_cast<int32_t>(b[p] | b[p + 1] << 8 | b[p + 2] << 16 | static_cast<uint32_t>(b[p + 3]) << 24);
}

class KpWerkbestand : public ::testing::Test {
protected:
    std::string map;
    KpRekWerkbestand wrk;
    KpConversieUitslag conv;
    std::unique_ptr<kprek::RekContext> ctx;
    std::unique_ptr<kprek::RekAnalyse> an;

    void SetUp() override {
        KpInstalleerBalkGeometrie();
        const char* home = std::getenv("KPLMT_HOME");
        map = (std::filesystem::path(home ? home : std::filesystem::temp_directory_path().c_str()) / "wrk-test/").string();
        std::filesystem::create_directories(map);
        ASSERT_TRUE(wrk.Open(map));
        ASSERT_EQ(wrk.Init(6.8002f), 1);
        Rooster r(g_Model);
        BouwTestProject(r);
        conv = RekConverteerModel(g_Model);
        ASSERT_EQ(conv.code, 0);
        ctx = std::make_unique<kprek::RekContext>();
        an = std::make_unique<kprek::RekAnalyse>(*ctx, *conv.model);
        ASSERT_EQ(an->analyseer(), 0);
    }
    void TearDown() override {
        an.reset();
        g_Model.VrijAlles();
    }
    kprek::RekenModel& M() { return *conv.model; }
    int Run(int geval, int* cb3 = nullptr) {
        KpRekCallbacks cb;
        if (cb3) cb.cb3 = [cb3](kprek::RekenModel&, int) { ++*cb3; return 0; };
        return RekKernelRun(*ctx, *an, M(), geval, cb, {}, &wrk);
    }
};

}  // namespace

TEST_F(KpWerkbestand, HeaderAndIndexBytes) {
    const std::vector<uint8_t> b = Bytes(wrk.Pad());
    ASSERT_EQ(b.size(), 17624u);
    float rel;
    std::memcpy(&rel, b.data(), 4);
    EXPECT_EQ(rel, 6.8002f);
    for (int i = 4; i < 276; ++i) ASSERT_EQ(b[static_cast<std::size_t>(i)], 0) << i;
    EXPECT_EQ(I32(b, 276), 80);
    EXPECT_EQ(I32(b, 280), 999);
    EXPECT_EQ(I32(b, 284), 17328);
    EXPECT_EQ(I32(b, 288), 17624);
    EXPECT_EQ(I32(b, 292), 0);
    for (std::size_t i = 296; i < b.size(); ++i) ASSERT_EQ(b[i], 0) << i;
    EXPECT_TRUE(wrk.Vers());
    // Init on a fresh file changes nothing.
    EXPECT_EQ(wrk.Init(1.0f, 10, 10), 0);
    EXPECT_EQ(wrk.IndexLengte(), 17328);
    // The file is held: a second opening fails.
    KpRekWerkbestand tweede;
    KPLIB_SetVexoTestAuto(1);
    EXPECT_FALSE(tweede.Open(map));
    KPLIB_SetVexoTestAuto(0);
}

TEST_F(KpWerkbestand, RecordsStartAt17624AndASecondSaveKeepsTheOldBytes) {
    ASSERT_EQ(Run(1), 0);
    ASSERT_EQ(wrk.Index(0, 0), 17624);
    std::vector<uint8_t> b = Bytes(wrk.Pad());
    EXPECT_EQ(I32(b, 17624), 0);  // sub-case count of a main record
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[17628])), "--RekStart--");
    for (int i = 12; i < 32; ++i) EXPECT_EQ(b[17628 + static_cast<std::size_t>(i)], 0);
    EXPECT_EQ(I32(b, 17660), 1);  // the case header's case number
    const std::vector<uint8_t> eerste(b.begin() + 17624, b.begin() + wrk.EindeData());
    const int32_t einde = wrk.EindeData();

    ASSERT_TRUE(wrk.Case(M(), 1, 0, KpRekWerkbestand::kSchrijven));
    EXPECT_EQ(wrk.Index(0, 0), einde);
    b = Bytes(wrk.Pad());
    EXPECT_TRUE(std::equal(eerste.begin(), eerste.end(), b.begin() + 17624));
    // The header on disk follows when the file is emptied or closed; the in-memory index already points on.
    EXPECT_TRUE(wrk.HasCase(1, false));
    EXPECT_FALSE(wrk.HasCase(2, false));
    EXPECT_FALSE(wrk.HasCase(-15, false));
}

TEST_F(KpWerkbestand, ACaseReadsBackAsItWasSaved) {
    ASSERT_EQ(Run(1), 0);
    const auto A = M().knoopResA;
    const auto S = M().staafRes;
    const auto kop = M().gevalKop;
    const std::size_t punten = M().lijsten.huidigA->at(0)->size();
    ASSERT_EQ(Run(2), 0);
    ASSERT_NE(M().staafRes[0].v, S[0].v);
    ASSERT_TRUE(wrk.Case(M(), 1, 0, KpRekWerkbestand::kLezen));
    ASSERT_EQ(M().knoopResA.size(), A.size());
    for (std::size_t i = 0; i < A.size(); ++i) EXPECT_EQ(M().knoopResA[i].v, A[i].v);
    for (std::size_t i = 0; i < S.size(); ++i) EXPECT_EQ(M().staafRes[i].v, S[i].v);
    EXPECT_EQ(M().gevalKop.totaal1, kop.totaal1);
    EXPECT_EQ(M().lijsten.huidigA->at(0)->size(), punten);
}

TEST_F(KpWerkbestand, TheEnvelopeRecordIsTheCaseRecordOfCase1080) {
    ASSERT_EQ(Run(-1), 0);
    ASSERT_TRUE(wrk.Enveloppen(M(), KpRekWerkbestand::kSchrijven));
    EXPECT_TRUE(wrk.HasCase(-3, false));
    const int32_t pos = wrk.Index(1079, 0);
    ASSERT_GT(pos, 17624);
    const std::vector<uint8_t> b = Bytes(wrk.Pad());
    EXPECT_EQ(I32(b, static_cast<std::size_t>(pos) + 36), 1080);
    EXPECT_TRUE(wrk.Enveloppen(M(), KpRekWerkbestand::kLezen));
}

TEST_F(KpWerkbestand, ADamagedRecordIsDroppedAndTheCaseRecalculated) {
    int cb3 = 0;
    ASSERT_EQ(Run(1, &cb3), 0);
    EXPECT_EQ(cb3, 1);
    const auto A = M().knoopResA;
    ASSERT_EQ(Run(1, &cb3), 0);
    EXPECT_EQ(cb3, 1);  // replayed from the file
    const int32_t pos = wrk.Index(0, 0);
    {
        std::fstream f(wrk.Pad(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(pos + 4);
        f.put('X');  // "X-RekStart--"
    }
    ASSERT_EQ(Run(1, &cb3), 0);
    EXPECT_EQ(cb3, 2);  // calculated again
    EXPECT_GT(wrk.Index(0, 0), pos);
    for (std::size_t i = 0; i < A.size(); ++i) EXPECT_EQ(M().knoopResA[i].v, A[i].v);
    // A record cut short (a count beyond the file) is refused alike.
    ASSERT_TRUE(wrk.Case(M(), 2, 0, KpRekWerkbestand::kSchrijven));
    {
        std::fstream f(wrk.Pad(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(wrk.Index(1, 0) + 4 + 32 + 124 + 68 * 2 * M().aantalKnopen() + 112 * M().aantalStaven() + 4);
        const char groot[4] = {'\x7f', '\x7f', 0, 0};
        f.write(groot, 4);  // the first bar's point count
    }
    EXPECT_FALSE(wrk.Case(M(), 2, 0, KpRekWerkbestand::kLezen));
    EXPECT_FALSE(wrk.HasCase(2, false));
}

TEST_F(KpWerkbestand, ResetEmptiesAndCloseDeletes) {
    ASSERT_EQ(Run(-1), 0);
    EXPECT_FALSE(wrk.Vers());
    EXPECT_TRUE(wrk.HasCase(4, false));
    EXPECT_EQ(wrk.Reset(), 1);
    EXPECT_FALSE(wrk.HasCase(4, false));
    EXPECT_EQ(std::filesystem::file_size(wrk.Pad()), 17624u);
    const std::string pad = wrk.Pad();
    wrk.Close();
    EXPECT_FALSE(std::filesystem::exists(pad));
}

TEST_F(KpWerkbestand, SubCasesAreReadInTheirOrder) {
    // Three situations of case 1, each with its own case header total.
    for (int s = 1; s <= 3; ++s) {
        M().gevalKop.totaal1 = 10.0 * s;
        ASSERT_TRUE(wrk.Case(M(), 1, s, KpRekWerkbestand::kSchrijven)) << s;
    }
    EXPECT_EQ(wrk.SubCaseCount(1), 3);
    EXPECT_TRUE(wrk.HasCase(1, true));
    EXPECT_FALSE(wrk.HasCase(1, false));
    // Sub-case 3 needs sub-case 2 read just before.
    EXPECT_FALSE(wrk.Case(M(), 1, 3, KpRekWerkbestand::kLezen));
    for (int s = 1; s <= 3; ++s) {
        ASSERT_TRUE(wrk.Case(M(), 1, s, KpRekWerkbestand::kLezen)) << s;
        EXPECT_EQ(M().gevalKop.totaal1, 10.0 * s);
    }
    ASSERT_TRUE(wrk.Case(M(), 1, 1, KpRekWerkbestand::kLezen));  // 1 after 3 works
    EXPECT_EQ(M().gevalKop.totaal1, 10.0);
    // The header and index written and read back give the same index.
    ASSERT_TRUE(wrk.Header(KpRekWerkbestand::kSchrijven));
    const int32_t pos = wrk.Index(0, 1), einde = wrk.EindeData();
    ASSERT_TRUE(wrk.Header(KpRekWerkbestand::kLezen));
    EXPECT_EQ(wrk.Index(0, 1), pos);
    EXPECT_EQ(wrk.EindeData(), einde);
}

// After a run of all cases every case is kept whole (no situations); a case of one situation is then replayed
// as that situation to a caller with situation callbacks, without solving and writing it again. A record
// written again loses the mark.
TEST_F(KpWerkbestand, ACaseOfOneSituationKeptWholeIsReplayedAsItsSituation) {
    ASSERT_EQ(Run(-1), 0);
    ASSERT_TRUE(wrk.IsEenSituatie(2));
    ASSERT_EQ(wrk.SubCaseCount(2), -1);
    ASSERT_TRUE(wrk.Case(M(), 2, 0, KpRekWerkbestand::kLezen));
    const auto S = M().staafRes;
    ASSERT_TRUE(wrk.Case(M(), 1, 0, KpRekWerkbestand::kLezen));
    std::vector<int> situaties;
    KpRekCallbacks cb;
    cb.cb6 = [&](kprek::RekenModel& m, int g, int s) {
        EXPECT_EQ(g, 1);
        EXPECT_EQ(m.status, 2);
        for (std::size_t i = 0; i < S.size(); ++i) EXPECT_EQ(m.staafRes[i].v, S[i].v);
        situaties.push_back(s);
        return 0;
    };
    const int32_t einde = wrk.EindeData();
    ASSERT_EQ(RekKernelRun(*ctx, *an, M(), 2, cb, {}, &wrk), 0);
    EXPECT_EQ(situaties, (std::vector<int>{1}));
    EXPECT_EQ(wrk.EindeData(), einde);  // nothing solved, nothing written
    // written again by hand: the mark is gone and the case is solved (its situation kept this time)
    ASSERT_TRUE(wrk.Case(M(), 2, 0, KpRekWerkbestand::kSchrijven));
    EXPECT_FALSE(wrk.IsEenSituatie(2));
    situaties.clear();
    const int32_t voor = wrk.EindeData();
    ASSERT_EQ(RekKernelRun(*ctx, *an, M(), 2, cb, {}, &wrk), 0);
    EXPECT_EQ(situaties, (std::vector<int>{1}));
    EXPECT_GT(wrk.EindeData(), voor);
    wrk.Reset();
    EXPECT_FALSE(wrk.IsEenSituatie(2));
}
