// Model table queries: the case header as one row, unknown codes, key selection and ordering, row bounds.
#include <gtest/gtest.h>

#include "KpRekConversie.h"
#include "KpRekTabelVraag.h"
#include "KpRekTestProject.h"

using namespace kprekdrv;
using namespace kprekdrvtest;

namespace {

int32_t Woord(const uint8_t* r, int w) {
    int32_t v;
    std::memcpy(&v, r + 4 * w, 4);
    return v;
}

class KpTabelVraag : public ::testing::Test {
protected:
    KpConversieUitslag conv;
    void SetUp() override {
        KpInstalleerBalkGeometrie();
        Rooster r(g_Model);
        BouwTestProject(r);
        conv = RekConverteerModel(g_Model);
        ASSERT_EQ(conv.code, 0);
    }
    void TearDown() override { g_Model.VrijAlles(); }
};

}  // namespace

TEST_F(KpTabelVraag, TheCaseHeaderWithoutKeysIsOneRow) {
    RekTableQuery* q = nullptr;
    ASSERT_EQ(RekQueryTable(conv.model.get(), 31, nullptr, nullptr, 0, &q), 0);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->aantal, 1);
    EXPECT_EQ(q->breedte, 124);
    EXPECT_NE(RekTableQueryRow(0, q), nullptr);
    EXPECT_EQ(RekTableQueryRow(1, q), nullptr);
    EXPECT_EQ(RekTableQueryRow(-1, q), nullptr);
    EXPECT_EQ(RekFreeTableQuery(q), 0);
}

TEST_F(KpTabelVraag, UnknownCodesAndANullModelAreRefused) {
    RekTableQuery* q = nullptr;
    ASSERT_EQ(RekQueryTable(conv.model.get(), 6, nullptr, nullptr, 0, &q), 0);
    for (int code : {14, 17, 34, 0, 36}) {
        EXPECT_EQ(RekQueryTable(conv.model.get(), code, nullptr, nullptr, 0, &q), -1) << code;
        EXPECT_EQ(q, nullptr);  // the query held before was released
    }
    EXPECT_EQ(RekQueryTable(nullptr, 6, nullptr, nullptr, 0, &q), -1);
}

TEST_F(KpTabelVraag, KeysSelectAndSortRows) {
    const kprek::RekenModel& m = *conv.model;
    ASSERT_EQ(m.termen.size(), 4u);
    RekTableQuery* q = nullptr;
    // Terms of combination 2 only (word 1 the combination number).
    const int32_t pos1[] = {1}, val1[] = {2};
    ASSERT_EQ(RekQueryTable(&m, 29, pos1, val1, 1, &q), 0);
    ASSERT_EQ(q->aantal, 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Woord(RekTableQueryRow(i, q), 0), 2);
    // Values (0, 0): every row, sorted on the load case (word 2), then on the combination.
    const int32_t pos2[] = {2, 1}, val2[] = {0, 0};
    ASSERT_EQ(RekQueryTable(&m, 29, pos2, val2, 2, &q), 0);
    ASSERT_EQ(q->aantal, 4);
    std::vector<std::pair<int, int>> volgorde;
    for (int i = 0; i < 4; ++i) volgorde.push_back({Woord(RekTableQueryRow(i, q), 1), Woord(RekTableQueryRow(i, q), 0)});
    EXPECT_EQ(volgorde, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    // A value no row holds: no rows.
    const int32_t val3[] = {77};
    ASSERT_EQ(RekQueryTable(&m, 29, pos1, val3, 1, &q), 0);
    EXPECT_EQ(q->aantal, 0);
    EXPECT_EQ(RekTableQueryRow(0, q), nullptr);
    RekFreeTableQuery(q);
}
