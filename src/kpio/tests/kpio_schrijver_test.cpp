// Text written as it is made: numbers as printf writes them, every byte in order across the buffer's edges, a
// failing write reported and the rest dropped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kp_test_home.h"
#include "kpio_atomic.h"
#include "kpio_schrijver.h"

namespace {

std::string Printf(const char* fmt, double v) {
    char t[64];
    std::snprintf(t, sizeof t, fmt, v);
    return t;
}

// The first line where two texts differ ("" when they are equal).
std::string EersteVerschil(const std::string& a, const std::string& b) {
    if (a == b) return {};
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t begin = a.rfind('\n', i == 0 ? 0 : i - 1) + 1;
    return a.substr(begin, a.find('\n', i) - begin) + " | " + b.substr(begin, b.find('\n', i) - begin);
}

}  // namespace

// "%.6e" of printf for values that test the rounding (exact ties, ties in decimal that are not ties in binary,
// carries into a new exponent), the ends of the range and the signs; a million random bit patterns and a million
// values of the sizes results have.
TEST(VR_TekstSchrijver, NumbersAreThoseOfPrintf) {
    const double gevallen[] = {0.0,
                               -0.0,
                               1.0,
                               -1.0,
                               1.0000005,
                               1.00000050000001,
                               9.9999995,
                               9.99999949999,
                               0.5e-6,
                               2.5e-7,
                               123456.75,
                               -80.03,
                               1234567.5,
                               1234568.5,
                               12345675.0,
                               12345665.0,
                               -9999999.5,
                               0.0000099999995,
                               9.9999999999999995e-8,
                               1e-290,
                               1e290,
                               1.5e-291,
                               4.4e299,
                               1e-300,
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
    std::string tekst, verwacht;
    {
        VR_TekstSchrijver w(tekst);
        for (double v : gevallen) {
            w << VR_Exp{v} << ' ' << VR_Exp{v, 3} << '\n';
            verwacht += Printf("%.6e", v) + ' ' + Printf("%.3e", v) + '\n';
        }
        std::mt19937_64 r(7);
        for (int i = 0; i < 1000000; ++i) {
            uint64_t b = r();
            double v;
            std::memcpy(&v, &b, sizeof v);
            if (!std::isfinite(v)) continue;
            w << VR_Exp{v} << '\n';
            verwacht += Printf("%.6e", v) + '\n';
        }
        // Powers of ten and their neighbours, where the decimal exponent changes.
        for (int k = -300; k <= 300; ++k) {
            const double t = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
            for (double v : {t, std::nextafter(t, 0.0), std::nextafter(t, 1e308), -t}) {
                w << VR_Exp{v} << '\n';
                verwacht += Printf("%.6e", v) + '\n';
            }
        }
        std::uniform_real_distribution<double> mantisse(-10, 10);
        std::uniform_int_distribution<int> exponent(-30, 10);
        for (int i = 0; i < 1000000; ++i) {
            const double v = mantisse(r) * std::pow(10.0, exponent(r));
            w << VR_Exp{v} << '\n';
            verwacht += Printf("%.6e", v) + '\n';
        }
    }
    EXPECT_EQ(EersteVerschil(tekst, verwacht), "");
}

// Integers of every width, texts shorter and longer than the buffer, characters one by one: the bytes in order
// whatever falls on the buffer's edge, into a string and a stream alike; the shortest form reads back exactly.
TEST(VR_TekstSchrijver, BytesArriveInOrderAcrossTheBuffer) {
    const std::string lang(3 * VR_TekstSchrijver::kBuffer + 17, 'x');
    std::string verwacht;
    std::string inString;
    std::ostringstream inStream;
    {
        VR_TekstSchrijver a(inString), b(inStream);
        for (int i = 0; i < 20000; ++i) {
            const long long groot = -9000000000000000000LL + i;
            const std::size_t zonder = 18000000000000000000ULL + static_cast<std::size_t>(i);
            const std::string stuk = "k" + std::to_string(i) + ' ' + std::to_string(groot) + ' ' + std::to_string(zonder) + ' ' +
                                     std::to_string(static_cast<short>(-i)) + (i % 997 == 0 ? lang : std::string()) + ';';
            verwacht += stuk;
            for (VR_TekstSchrijver* w : {&a, &b}) {
                *w << 'k' << i << ' ' << groot << ' ' << zonder << ' ' << static_cast<short>(-i);
                if (i % 997 == 0) *w << lang;
                *w << ";";
            }
        }
        EXPECT_EQ(a.Geschreven(), verwacht.size());
    }
    EXPECT_EQ(EersteVerschil(inString, verwacht), "");
    EXPECT_EQ(EersteVerschil(inStream.str(), verwacht), "");

    std::string kort;
    const double waarden[] = {0.1, 1.0 / 3, -2.5e-300, 6.02214076e23, 5e-324};
    {
        VR_TekstSchrijver w(kort);
        for (double v : waarden) w << VR_Kortst{v} << ' ';
    }
    std::istringstream in(kort);
    for (double v : waarden) {
        std::string t;
        in >> t;
        EXPECT_EQ(std::strtod(t.c_str(), nullptr), v) << t;
    }
}

// A write that fails (a full disk) makes Ok false from there on, and nothing after it reaches the file: the file
// holds the text up to the failing write, whole buffers of it.
TEST(VR_TekstSchrijver, AFailingWriteIsReported) {
    KpTestHome home("schrijver");
    const std::string pad = (home.Path() / "schrijver.txt").string();
    std::FILE* f = std::fopen(pad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::vector<std::size_t> gevraagd;  // the bytes written before each write
    VR_SetAtomicWriteFailureHook([&](std::size_t geschreven) {
        gevraagd.push_back(geschreven);
        return geschreven >= 2 * VR_TekstSchrijver::kBuffer;
    });
    bool ok;
    std::string tekst;
    {
        VR_TekstSchrijver w(f);
        for (int i = 0; i < 100000; ++i) {
            w << "regel " << i << '\n';
            tekst += "regel " + std::to_string(i) + '\n';
        }
        ok = w.Flush();
        EXPECT_FALSE(w.Ok());
    }
    VR_SetAtomicWriteFailureHook(nullptr);
    std::fclose(f);
    EXPECT_FALSE(ok);
    // Nothing is asked after the failing write: the last one asked is the first at the limit.
    ASSERT_GE(gevraagd.size(), 3u);
    for (std::size_t i = 0; i + 1 < gevraagd.size(); ++i) EXPECT_LT(gevraagd[i], 2 * VR_TekstSchrijver::kBuffer);
    EXPECT_GE(gevraagd.back(), 2 * VR_TekstSchrijver::kBuffer);
    std::ifstream in(pad, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_TRUE(ss.str() == tekst.substr(0, gevraagd.back()));
}
