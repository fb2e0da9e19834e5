// kpio_schrijver.cpp - text written as it is made (see kpio_schrijver.h).
#include "kpio_schrijver.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ostream>

#include "kpio_atomic.h"

namespace {

// Powers of ten 10^k, k = -300 .. 300, each the double nearest to it (strtod rounds correctly).
struct Machten {
    double m[601];
    Machten() {
        for (int k = -300; k <= 300; ++k) {
            const std::string t = "1e" + std::to_string(k);
            m[k + 300] = std::strtod(t.c_str(), nullptr);
        }
    }
    double operator()(int k) const { return m[k + 300]; }
};
// Made on first use, out of line so that the formatting keeps a small frame.
[[gnu::noinline]] const Machten* MaakTien() {
    static const Machten t;
    return &t;
}
const Machten& Tien() {
    static const Machten* t = nullptr;
    if (!t) t = MaakTien();
    return *t;
}

// std::to_chars for the values the scaling leaves to it (out of line: they are rare).
[[gnu::noinline, gnu::cold]] char* Exact(char* p, char* eind, double v) {
    return std::to_chars(p, eind, v, std::chars_format::scientific, 6).ptr;
}

}  // namespace

char* VR_Exp6(char* p, char* eind, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int b = static_cast<int>((bits >> 52) & 0x7ff) - 1023;  // a lies in [2^b, 2^(b+1))
    const double a = std::fabs(v);
    if (!(b >= -963 && b <= 962)) {  // 0, subnormal and beyond 1e-290 .. 1e290 (with a margin), inf, nan
        if (a != 0) return Exact(p, eind, v);
        if (bits >> 63) *p++ = '-';
        std::memcpy(p, "0.000000e+00", 12);
        return p + 12;
    }
    // The decimal exponent from the binary one (at most one too small), then the scaled value in [1e6, 1e7).
    int e = (b * 78913) >> 18;  // floor(b log10(2)) for |b| < 2^10
    const Machten& tien = Tien();
    double s = a * tien(6 - e);
    if (s >= 1e7) s = a * tien(6 - ++e);
    const uint32_t heel = static_cast<uint32_t>(s);
    const double rest = s - heel;
    uint32_t m = heel + (rest > 0.5);
    if (!(rest < 0.5 - 1e-7 || rest > 0.5 + 1e-7) || m < 1000000) return Exact(p, eind, v);
    if (m == 10000000) {
        m = 1000000;
        ++e;
    }
    static constexpr char kPaar[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    if (bits >> 63) *p++ = '-';
    const uint32_t eerste = m / 1000000, rest6 = m - eerste * 1000000;
    const uint32_t d1 = rest6 / 10000, rest4 = rest6 - d1 * 10000, d2 = rest4 / 100, d3 = rest4 - d2 * 100;
    p[0] = static_cast<char>('0' + eerste);
    p[1] = '.';
    std::memcpy(p + 2, kPaar + 2 * d1, 2);
    std::memcpy(p + 4, kPaar + 2 * d2, 2);
    std::memcpy(p + 6, kPaar + 2 * d3, 2);
    p[8] = 'e';
    p[9] = e < 0 ? '-' : '+';
    p += 10;
    const uint32_t ae = static_cast<uint32_t>(e < 0 ? -e : e);
    if (ae >= 100) *p++ = static_cast<char>('0' + ae / 100);
    std::memcpy(p, kPaar + 2 * (ae % 100), 2);
    return p + 2;
}

VR_TekstSchrijver::VR_TekstSchrijver(std::FILE* f) : buf_(new char[kBuffer]), file_(f) {
    pos_ = buf_.get();
    eind_ = pos_ + kBuffer;
    ok_ = f != nullptr;
}

VR_TekstSchrijver::VR_TekstSchrijver(std::ostream& o) : buf_(new char[kBuffer]), stream_(&o) {
    pos_ = buf_.get();
    eind_ = pos_ + kBuffer;
}

VR_TekstSchrijver::VR_TekstSchrijver(std::string& s) : buf_(new char[kBuffer]), string_(&s) {
    pos_ = buf_.get();
    eind_ = pos_ + kBuffer;
}

VR_TekstSchrijver::~VR_TekstSchrijver() { Flush(); }

bool VR_TekstSchrijver::geef(const char* p, std::size_t n) {
    if (!ok_ || n == 0) return ok_;
    if (file_) {
        if (VR_AtomicWriteShouldFail(weg_)) {
            errno = ENOSPC;
            ok_ = false;
        } else {
            ok_ = std::fwrite(p, 1, n, file_) == n;
        }
    } else if (stream_) {
        ok_ = static_cast<bool>(stream_->write(p, static_cast<std::streamsize>(n)));
    } else if (string_) {
        string_->append(p, n);
    }
    if (ok_) weg_ += n;
    return ok_;
}

void VR_TekstSchrijver::leeg() {
    const std::size_t n = static_cast<std::size_t>(pos_ - buf_.get());
    geef(buf_.get(), n);
    pos_ = buf_.get();
}

void VR_TekstSchrijver::schrijfLang(std::string_view t) {
    leeg();
    if (t.size() < kBuffer) {
        std::memcpy(pos_, t.data(), t.size());
        pos_ += t.size();
    } else {
        geef(t.data(), t.size());
    }
}

bool VR_TekstSchrijver::Flush() {
    leeg();
    if (ok_ && file_) ok_ = std::fflush(file_) == 0;
    if (ok_ && stream_) ok_ = static_cast<bool>(stream_->flush());
    return ok_;
}
