// Record lists, 16-bit lists, block arrays and the shape-column helpers.
#include <gtest/gtest.h>

#include <set>

#include "kpzeblib_recordlijst.h"
#include "kpzeblib_vormtype.h"

namespace {

int g_meldingen = 0;
void TelMelding(const char*, const char*) { ++g_meldingen; }

struct Meldingen {
    Meldingen() {
        g_meldingen = 0;
        VrGArrayHooks h;
        h.messageBox = TelMelding;
        VrGArraySetHooks(h);
    }
    ~Meldingen() { VrGArraySetHooks(VrGArrayHooks{}); }
};

TEST(RecordLijst, DescriptorsAsTheInitialisersMakeThem)
{
    const struct {
        STR_GMEMARRAY a;
        int32_t maximum, grootte;
    } cases[] = {{RecordLijst_Init116(0), 65000, 116}, {RecordLijst_Init16(250), 250, 16},
                 {RecordLijst_Init40(999), 999, 40}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.data, nullptr);
        EXPECT_EQ(c.a.handle, nullptr);
        EXPECT_EQ(c.a.count, 0);
        EXPECT_EQ(c.a.capacity, 0);
        EXPECT_EQ(c.a.current, 0);
        EXPECT_EQ(c.a.maximum, c.maximum);
        EXPECT_EQ(c.a.elementSize, c.grootte);
    }
}

TEST(ShortLijst, GrowsToTenMoreWithinTheMaximumAndKeepsItsValues)
{
    STR_GMEMARRAY l{};
    int16_t* d = ShortLijst_Reserveer(&l, 5);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(l.elementSize, 2);
    EXPECT_EQ(l.maximum, 65000);
    EXPECT_EQ(l.capacity, 15);
    d[4] = 77;
    EXPECT_EQ(ShortLijst_Reserveer(&l, 15), d);  // room enough: the same data
    d = ShortLijst_Reserveer(&l, 16);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(l.capacity, 26);
    EXPECT_EQ(d[4], 77);
    EXPECT_EQ(d[25], 0);
    l.maximum = 30;
    ShortLijst_Reserveer(&l, 28);
    EXPECT_EQ(l.capacity, 30);  // limited to the maximum
    ShortLijst_Reserveer(&l, 40);
    EXPECT_EQ(l.capacity, 40);  // but at least n
    VrGArrayFree(&l);
    EXPECT_EQ(ShortLijst_Reserveer(nullptr, 3), nullptr);
}

TEST(BlokArray, BlocksOfTheLimitEveryRecordAddressedOnce)
{
    const struct {
        int32_t n, b, limiet, blokken, perBlok;
    } cases[] = {{1000, 236, 65536, 4, 277}, {1000, 1000, 16384, 63, 16}, {5, 1000, 16384, 1, 5},
                 {3, 100000, 16384, 3, 1}, {1, 40, 65536, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        void** index = nullptr;
        void** blokken = nullptr;
        int32_t aantal = -1;
        ASSERT_TRUE(BlokArray_Alloc(&index, c.n, &blokken, &aantal, c.b, c.limiet));
        EXPECT_EQ(aantal, c.blokken);
        std::set<void*> adressen;
        for (int32_t i = 0; i < c.n; ++i) {
            ASSERT_NE(index[i], nullptr);
            adressen.insert(index[i]);
            const char* blok = static_cast<const char*>(blokken[i / c.perBlok]);
            EXPECT_EQ(static_cast<const char*>(index[i]), blok + static_cast<std::ptrdiff_t>(i % c.perBlok) * c.b);
            EXPECT_EQ(*static_cast<const char*>(index[i]), 0);
        }
        EXPECT_EQ(adressen.size(), static_cast<std::size_t>(c.n));
        BlokArray_Vrij(index, blokken, aantal);
    }
}

TEST(BlokArray, WithoutATargetTheLackIsReported)
{
    Meldingen m;
    void** index = reinterpret_cast<void**>(1);
    void** blokken = reinterpret_cast<void**>(1);
    int32_t aantal = 9;
    EXPECT_FALSE(BlokArray_Alloc(nullptr, 10, &blokken, &aantal, 8, 64));
    EXPECT_EQ(g_meldingen, 1);
    EXPECT_FALSE(BlokArray_Alloc(&index, 0, &blokken, &aantal, 8, 64));  // nothing to hold, nothing said
    EXPECT_EQ(index, nullptr);
    EXPECT_EQ(blokken, nullptr);
    EXPECT_EQ(aantal, 0);
    EXPECT_EQ(g_meldingen, 1);
    BlokArray_Vrij(nullptr, nullptr, 3);
}

TEST(AfrondVier, HalvesAwayFromZeroOnTheFourthDecimal)
{
    const struct {
        double x, r;
    } cases[] = {{1.23454, 1.2345}, {1.23456, 1.2346}, {0.0, 0.0}, {-1.23456, -1.2346}, {-2.0, -2.0}, {-1.23454, -1.2345}, {2.5, 2.5}};
    for (const auto& c : cases) EXPECT_NEAR(AfrondVier(c.x), c.r, 1e-12) << c.x;
    EXPECT_EQ(NulWaarde(), 0);
}

TEST(VormKolom, CheckCodesInTheirColumnOrder)
{
    const int codes[12] = {2, 1, 4, 5, 22, 23, 21, 6, 7, 19, 16, 3};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(VormKolom(codes[i]), i);
    EXPECT_EQ(VormKolom(8), -1);
    EXPECT_EQ(VormKolom(0), -1);
    const struct {
        int soort, berType;
        bool actief;
    } cases[] = {{1, 0x02, true}, {1, 0x01, false}, {2, 0x20, true}, {2, 0x80, true}, {2, 0x12, false},
                 {3, 0x10, true}, {3, 0x02, false}, {0, 0xff, false}, {4, 0xff, false}};
    for (const auto& c : cases) EXPECT_EQ(IsKindToetsingActief(c.soort, c.berType), c.actief) << c.soort << " " << c.berType;
}

}  // namespace
