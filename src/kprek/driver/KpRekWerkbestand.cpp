// The analysis work file.
#include "KpRekWerkbestand.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "CVrArchive.h"
#include "VrResMessage.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "rek_resultpunt.h"

namespace kprekdrv {

using namespace kprek;

namespace {

constexpr int kMaxPunten = 500;       // points of one bar's chain
constexpr int kKnoopRes = 68, kStaafRes = 112, kKop = 124, kVeld = 1000, kMarkerLengte = 32;
constexpr int kSoortVolgorde[10] = {1, 2, 3, 4, 7, 8, 5, 6, 9, 10};

// ------------------------------------------------------------------ writing

// Little-endian fields appended to b.  A record of a case at the program's limits is some 2 MB: the fields are
// written into room made for them (not byte by byte), and b may come with the room of the record before.
struct Schrijver {
    std::vector<uint8_t> b;
    uint8_t* ruimte(std::size_t n) {
        const std::size_t k = b.size();
        b.resize(k + n);
        return b.data() + k;
    }
    void i32(int32_t v) {
        const uint32_t u = static_cast<uint32_t>(v);
        uint8_t* p = ruimte(4);
        for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
    }
    void f64(double v) {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        uint8_t* p = ruimte(8);
        for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
    }
    void nul(std::size_t n) { b.resize(b.size() + n, 0); }
    void bytes(const uint8_t* p, std::size_t n) { b.insert(b.end(), p, p + n); }
};

void SchrijfKnoopRes(Schrijver& s, const RekKnoopResultaat* r) {
    if (!r) return s.nul(kKnoopRes);
    s.i32(r->geval);
    s.i32(0);
    s.i32(0);
    s.i32(r->knoop);
    for (double v : r->v) s.f64(v);
    s.i32(0);
}

void SchrijfStaafRes(Schrijver& s, const RekStaafResultaat* r) {
    if (!r) return s.nul(kStaafRes);
    s.i32(r->geval);
    s.i32(0);
    s.i32(0);
    s.i32(r->staaf);
    for (double v : r->v) s.f64(v);
}

// A list array: present flag, then per bar the point count and the points.
void SchrijfLijsten(Schrijver& s, const RekLijstArray* a, int nStaven) {
    s.i32(a ? 1 : 0);
    if (!a) return;
    uint8_t p[REK_RESULTPUNT_BYTES];
    for (int i = 0; i < nStaven; ++i) {
        const RekLijst* l = (i < static_cast<int>(a->size()) && (*a)[static_cast<std::size_t>(i)])
                                ? &*(*a)[static_cast<std::size_t>(i)]
                                : nullptr;
        const int n = l ? static_cast<int>(l->size()) : 0;
        s.i32(n);
        for (int k = 0; k < n; ++k) {
            RekResultPointStore((*l)[static_cast<std::size_t>(k)], p);
            s.bytes(p, sizeof p);
        }
    }
}

void SchrijfBlok(Schrijver& s, const RekResultBlok& blok, int nStaven) {
    s.i32(1);
    for (const RekLijstArrayPtr& a : blok.slot) SchrijfLijsten(s, a.get(), nStaven);
}

// The 1000-byte field record: stored doubles 0..120, then the load shape, the support bits and the four
// accidental-fixity flags.
void SchrijfVeld(Schrijver& s, const RekVeld& v) {
    const std::size_t begin = s.b.size();
    s.i32(v.balk);
    s.i32(v.nummer);
    s.i32(v.eersteInVolgorde);
    s.i32(v.aantalStaven);
    s.f64(v.lengte);
    s.f64(v.beginPositie);
    s.i32(v.beginKnoop);
    s.i32(v.eindKnoop);
    for (int i = 5; i <= 36; ++i) s.f64(v.d(i));
    s.nul(12);
    s.i32(v.aantalPerGeval);
    s.nul(384 + 128 + 128);
    s.f64(v.d(119));
    s.f64(v.d(120));
    s.i32(v.vormSoort);
    s.f64(v.vormPiek);
    s.i32(v.steunpunt);
    s.i32(v.vlagBeginTweede);
    s.i32(v.vlagBegin);
    s.i32(v.vlagEindTweede);
    s.i32(v.vlagEind);
    s.nul(kVeld - (s.b.size() - begin));
}

// ------------------------------------------------------------------ reading

// Little-endian fields of a record image, as VrGetI32 and VrGetF64 read them, written here so that they inline
// into the readers of the records (some 50 million fields for the cases of a model at the limits).
inline int32_t LeesI32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}
inline double LeesF64(const uint8_t* p) {
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(p[i]) << (8 * i);
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}

// Reads consecutive bytes from a source; every shortfall is remembered.
struct Lezer {
    static constexpr std::size_t kBuffer = 65536;
    std::function<bool(int64_t, uint8_t*, std::size_t)> bron;
    int64_t pos = 0;
    bool ok = true;
    // A buffer of 64 KiB ahead of the position (not cleared: only what the source gave is read from it).
    std::unique_ptr<uint8_t[]> buf;
    std::size_t bufGrootte = 0;
    int64_t bufBegin = 0;

    bool lees(uint8_t* uit, std::size_t n) {
        // the bytes lie in the buffer: the common case of the small fields
        const int64_t begin = pos - bufBegin;
        if (ok && begin >= 0 && static_cast<uint64_t>(begin) + n <= bufGrootte) {
            std::memcpy(uit, buf.get() + begin, n);
            pos += static_cast<int64_t>(n);
            return true;
        }
        return leesVerder(uit, n);
    }
    bool leesVerder(uint8_t* uit, std::size_t n) {
        if (!ok) return false;
        while (n > 0) {
            if (pos < bufBegin || pos >= bufBegin + static_cast<int64_t>(bufGrootte)) {
                if (!buf) buf.reset(new uint8_t[kBuffer]);
                bufBegin = pos;
                // The source answers whole requests only; shrink to what is there at the end of the data.
                std::size_t vraag = kBuffer;
                while (vraag > 0 && !bron(pos, buf.get(), vraag)) vraag /= 2;
                bufGrootte = vraag;
                if (vraag == 0) return ok = false;
            }
            const std::size_t off = static_cast<std::size_t>(pos - bufBegin);
            const std::size_t k = std::min(n, bufGrootte - off);
            std::memcpy(uit, buf.get() + off, k);
            uit += k;
            n -= k;
            pos += static_cast<int64_t>(k);
        }
        return true;
    }
    // The next n bytes (n at most the buffer's size) in one piece: in the buffer where they lie there whole, else
    // copied; zeros when the source has them not (ok is then false).
    std::vector<uint8_t> kopie;
    const uint8_t* blok(std::size_t n) {
        const int64_t begin = pos - bufBegin;
        if (ok && begin >= 0 && static_cast<uint64_t>(begin) + n <= bufGrootte) {
            pos += static_cast<int64_t>(n);
            return buf.get() + begin;
        }
        kopie.assign(n, 0);
        if (!leesVerder(kopie.data(), n)) std::fill(kopie.begin(), kopie.end(), uint8_t{0});
        return kopie.data();
    }
    int32_t i32() {
        uint8_t p[4] = {};
        lees(p, 4);
        return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                    static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
    }
    double f64() {
        uint8_t p[8] = {};
        lees(p, 8);
        uint64_t u = 0;
        for (int i = 7; i >= 0; --i) u = u << 8 | p[i];
        double v;
        std::memcpy(&v, &u, 8);
        return v;
    }
    void sla(int64_t n) {
        if (n < 0) ok = false;
        pos += n;
    }
    bool vlag(int32_t& v) {
        v = i32();
        if (v != 0 && v != 1) ok = false;
        return ok;
    }
};

// A node result: case, two spare words, node, six values, a spare word (68 bytes).
RekKnoopResultaat LeesKnoopRes(Lezer& l) {
    const uint8_t* p = l.blok(kKnoopRes);
    RekKnoopResultaat r;
    r.geval = LeesI32(p);
    r.knoop = LeesI32(p + 12);
    for (std::size_t i = 0; i < r.v.size(); ++i) r.v[i] = LeesF64(p + 16 + 8 * i);
    return r;
}

// A bar result: case, two spare words, bar, twelve values (112 bytes).
RekStaafResultaat LeesStaafRes(Lezer& l) {
    const uint8_t* p = l.blok(kStaafRes);
    RekStaafResultaat r;
    r.geval = LeesI32(p);
    r.staaf = LeesI32(p + 12);
    for (std::size_t i = 0; i < r.v.size(); ++i) r.v[i] = LeesF64(p + 16 + 8 * i);
    return r;
}

RekLijstArrayPtr LeesLijsten(Lezer& l, int nStaven, bool& aanwezig) {
    int32_t f = 0;
    aanwezig = false;
    if (!l.vlag(f) || f == 0) return nullptr;
    aanwezig = true;
    auto a = std::make_unique<RekLijstArray>(static_cast<std::size_t>(nStaven));
    for (int i = 0; i < nStaven && l.ok; ++i) {
        const int32_t n = l.i32();
        if (n < 0 || n > kMaxPunten) {
            l.ok = false;
            break;
        }
        if (n == 0) continue;
        RekLijst lijst;
        lijst.reserve(static_cast<std::size_t>(n) + 1);
        for (int k = 0; k < n && l.ok; ++k) {
            const uint8_t* q = l.blok(REK_RESULTPUNT_BYTES);
            if (l.ok) lijst.push_back(RekResultPointRead(q));
        }
        (*a)[static_cast<std::size_t>(i)] = std::move(lijst);
    }
    return a;
}

bool LeesBlok(Lezer& l, RekResultBlok& blok, int nStaven) {
    int32_t f = 0;
    if (!l.vlag(f)) return false;
    if (f == 0) return true;
    for (RekLijstArrayPtr& a : blok.slot) {
        bool aanwezig = false;
        a = LeesLijsten(l, nStaven, aanwezig);
    }
    return l.ok;
}

// The field record as SchrijfVeld lays it out (offsets in bytes).
RekVeld LeesVeld(Lezer& l) {
    const uint8_t* p = l.blok(kVeld);
    RekVeld v;
    v.balk = LeesI32(p);
    v.nummer = LeesI32(p + 4);
    v.eersteInVolgorde = LeesI32(p + 8);
    v.aantalStaven = LeesI32(p + 12);
    v.lengte = LeesF64(p + 16);
    v.beginPositie = LeesF64(p + 24);
    v.beginKnoop = LeesI32(p + 32);
    v.eindKnoop = LeesI32(p + 36);
    for (int i = 0; i < 32; ++i) v.tussen[i] = LeesF64(p + 40 + 8 * i);  // stored doubles 5..36
    v.aantalPerGeval = LeesI32(p + 308);
    v.verschilMin = LeesF64(p + 952);  // 119
    v.verschilMax = LeesF64(p + 960);  // 120
    v.vormSoort = LeesI32(p + 968);
    v.vormPiek = LeesF64(p + 972);
    v.steunpunt = LeesI32(p + 980);
    v.vlagBeginTweede = LeesI32(p + 984);
    v.vlagBegin = LeesI32(p + 988);
    v.vlagEindTweede = LeesI32(p + 992);
    v.vlagEind = LeesI32(p + 996);
    return v;
}

// Skips a node-result pair (flag, flag, N x 68, N x 68).
void SlaPaar(Lezer& l, int N) {
    int32_t f1 = 0, f2 = 0;
    if (!l.vlag(f1) || !f1) return;
    if (!l.vlag(f2)) return;
    l.sla(static_cast<int64_t>(N) * kKnoopRes * (f2 ? 2 : 1));
}

// What a case record holds, read completely before anything reaches the model.
struct Gelezen {
    RekGevalKop kop;
    std::vector<RekKnoopResultaat> A, B;
    std::vector<RekStaafResultaat> staven;
    RekLijstArrayPtr huidigA, huidigB;
    std::vector<RekVeld> velden;
    double extremen[10] = {};
    RekResultBlok blok0;
    bool heeftBlok0 = false;
};

bool LeesCaseRecord(Lezer& l, const RekenModel& m, int subCase, Gelezen& g, int32_t& aantal) {
    const int N = m.aantalKnopen(), B = m.aantalStaven(), F = static_cast<int>(m.lijsten.velden.size());
    if (subCase <= 1) {
        aantal = l.i32();
        if (!l.ok || aantal < 0) return false;
    }
    char marker[kMarkerLengte] = {};
    if (!l.lees(reinterpret_cast<uint8_t*>(marker), sizeof marker)) return false;
    if (std::memcmp(marker, KpRekWerkbestand::kMarker, std::strlen(KpRekWerkbestand::kMarker)) != 0) return false;
    for (std::size_t i = std::strlen(KpRekWerkbestand::kMarker); i < sizeof marker; ++i)
        if (marker[i] != 0) return false;
    const int64_t kopBegin = l.pos;
    g.kop.geval = l.i32();
    l.sla(8);
    for (double& v : g.kop.maxTranslatie) v = l.f64();
    for (double& v : g.kop.somKracht) v = l.f64();
    g.kop.totaal1 = l.f64();
    g.kop.totaal2 = l.f64();
    l.sla(kKop - (l.pos - kopBegin));
    g.A.resize(static_cast<std::size_t>(N));
    g.B.resize(static_cast<std::size_t>(N));
    for (auto& r : g.A) r = LeesKnoopRes(l);
    for (auto& r : g.B) r = LeesKnoopRes(l);
    g.staven.resize(static_cast<std::size_t>(B));
    for (auto& r : g.staven) r = LeesStaafRes(l);
    bool a = false, b = false;
    g.huidigA = LeesLijsten(l, B, a);
    g.huidigB = LeesLijsten(l, B, b);
    g.velden.resize(static_cast<std::size_t>(F));
    for (auto& v : g.velden) v = LeesVeld(l);
    for (double& e : g.extremen) e = l.f64();
    l.sla(static_cast<int64_t>(N) * 136);
    int32_t f = 0;
    if (l.vlag(f) && f) {
        g.heeftBlok0 = true;
        for (RekLijstArrayPtr& s : g.blok0.slot) s = LeesLijsten(l, B, a);
    }
    SlaPaar(l, N);
    SlaPaar(l, N);
    for (int k = 0; k < 2 && l.ok; ++k)
        if (l.vlag(f) && f) l.sla(static_cast<int64_t>(B) * kStaafRes);
    const int32_t werk = l.i32();
    if (werk != 0 && werk != B) l.ok = false;
    for (int i = 0; i < werk && l.ok; ++i) {
        l.sla(456);
        const int32_t n = l.i32();
        if (n < 0 || n > 10000) l.ok = false;
        l.sla(static_cast<int64_t>(n) * 532);
        const int32_t k = l.i32();
        if (k < 0 || k > 10000) l.ok = false;
        l.sla(static_cast<int64_t>(k) * 12);
    }
    // Finite numbers only: a record with a NaN or an infinity is not a result of this program.
    for (const auto& r : g.A)
        for (double v : r.v)
            if (!std::isfinite(v)) l.ok = false;
    return l.ok;
}

// The fields' records and the result tables of a case are read into the same room every time (a case is read
// per combination; the tables the model gives up take the place of those it takes): no pages touched anew.
// Lends the room to g while it lives.
class GelezenRuimte {
public:
    explicit GelezenRuimte(Gelezen& g) : g_(g) { Wissel(); }
    ~GelezenRuimte() { Wissel(); }
    GelezenRuimte(const GelezenRuimte&) = delete;
    GelezenRuimte& operator=(const GelezenRuimte&) = delete;

private:
    struct Ruimte {
        std::vector<RekVeld> velden;
        std::vector<RekKnoopResultaat> A, B;
        std::vector<RekStaafResultaat> staven;
    };
    void Wissel() {
        static thread_local Ruimte r;
        g_.velden.swap(r.velden);
        g_.A.swap(r.A);
        g_.B.swap(r.B);
        g_.staven.swap(r.staven);
    }
    Gelezen& g_;
};

// The model's tables it replaces are left in g (their storage serves the next read).
void NeemOver(RekenModel& m, Gelezen& g) {
    m.gevalKop = g.kop;
    m.knoopResA.swap(g.A);
    m.knoopResB.swap(g.B);
    m.staafRes.swap(g.staven);
    m.tabellenNietActueel = 0;
    m.lijsten.huidigA = std::move(g.huidigA);
    m.lijsten.huidigB = std::move(g.huidigB);
    m.lijsten.ketenNietActueel.clear();
    for (std::size_t i = 0; i < g.velden.size() && i < m.lijsten.velden.size(); ++i) {
        RekVeld& v = m.lijsten.velden[i];
        const RekVeld& w = g.velden[i];
        for (int k = 5; k <= 36; ++k) v.d(k) = w.d(k);
        v.aantalPerGeval = w.aantalPerGeval;
        v.vlagBeginTweede = w.vlagBeginTweede;
        v.vlagBegin = w.vlagBegin;
        v.vlagEindTweede = w.vlagEindTweede;
        v.vlagEind = w.vlagEind;
    }
    std::copy(std::begin(g.extremen), std::end(g.extremen), std::begin(m.lijsten.extremen));
    if (g.heeftBlok0) m.lijsten.blok[0] = std::move(g.blok0);
    m.tussenResultaatSoort = -1;
}

void SchrijfCaseRecord(Schrijver& s, const RekenModel& m, int geval, int subCase, int32_t aantal) {
    const int N = m.aantalKnopen(), B = m.aantalStaven();
    if (subCase <= 1) s.i32(aantal);
    uint8_t marker[kMarkerLengte] = {};
    std::memcpy(marker, KpRekWerkbestand::kMarker, std::strlen(KpRekWerkbestand::kMarker));
    s.bytes(marker, sizeof marker);
    const std::size_t kopBegin = s.b.size();
    s.i32(geval);
    s.i32(0);
    s.i32(0);
    for (double v : m.gevalKop.maxTranslatie) s.f64(v);
    for (double v : m.gevalKop.somKracht) s.f64(v);
    s.f64(m.gevalKop.totaal1);
    s.f64(m.gevalKop.totaal2);
    s.nul(kKop - (s.b.size() - kopBegin));
    for (const auto* t : {&m.knoopResA, &m.knoopResB})
        for (int i = 0; i < N; ++i) SchrijfKnoopRes(s, i < static_cast<int>(t->size()) ? &(*t)[static_cast<std::size_t>(i)] : nullptr);
    for (int i = 0; i < B; ++i)
        SchrijfStaafRes(s, i < static_cast<int>(m.staafRes.size()) ? &m.staafRes[static_cast<std::size_t>(i)] : nullptr);
    SchrijfLijsten(s, m.lijsten.huidigA.get(), B);
    SchrijfLijsten(s, m.lijsten.huidigB.get(), B);
    for (const RekVeld& v : m.lijsten.velden) SchrijfVeld(s, v);
    for (double e : m.lijsten.extremen) s.f64(e);
    s.nul(static_cast<std::size_t>(N) * 136);  // the per-node pair of node results (not held by this model)
    SchrijfBlok(s, m.lijsten.blok[0], B);
    s.i32(0);  // node-result pair of kind 0 at the first position
    s.i32(0);  // and at the second
    s.i32(0);  // the two per-bar arrays of 112-byte records
    s.i32(0);
    s.i32(0);  // bar work records: the model keeps its own
}

std::string WerkMap() {
    const char* w = VR_GetWerkDir();
    std::string m = w ? w : "";
    if (!m.empty() && m.back() != '/') m += '/';
    return m;
}

// A reader of the work file from `pos`, never past the written end `einde`.
Lezer BestandLezer(int fd, int32_t einde, int32_t pos) {
    Lezer l;
    l.bron = [fd, einde](int64_t p, uint8_t* uit, std::size_t n) {
        if (p < 0 || p + static_cast<int64_t>(n) > einde) return false;
        return ::pread(fd, uit, n, p) == static_cast<ssize_t>(n);
    };
    l.pos = pos;
    return l;
}

}  // namespace

KpRekWerkbestand::~KpRekWerkbestand() { Close(); }

bool KpRekWerkbestand::Open(const std::string& map, const char* kort) {
    Close();
    std::string m = map.empty() ? WerkMap() : map;
    if (!m.empty() && m.back() != '/') m += '/';
    char naam[300];
    std::snprintf(naam, sizeof naam, "%s%s6.wrk", m.c_str(), kort ? kort : "kplmt");
    pad_ = naam;
    const int fd = ::open(pad_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    int fout = fd < 0 ? errno : 0;
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        fout = errno;
        ::close(fd);
    } else if (fd >= 0) {
        fd_ = fd;
        geldig_ = true;
        return true;
    }
    if (!KPLIB_GetVexoTestAuto()) {
        char t[600];
        std::snprintf(t, sizeof t, "Unable to open the file:%s, code:%s", pad_.c_str(), std::strerror(fout));
        VrMessageBox(nullptr, t, "Error", MB_OK | MB_ICONEXCLAMATION);
    }
    geldig_ = false;
    return false;
}

int KpRekWerkbestand::Init(float release, int nBG, int nBC) {
    if (vers_ && !index_.empty()) return 0;
    release_ = release;
    nBG_ = nBG;
    nBC_ = nBC;
    index_.assign(static_cast<std::size_t>((nBG + nBC + 4) * 4), 0);
    vers_ = false;
    Reset();
    return geldig_ ? 1 : 0;
}

int KpRekWerkbestand::Reset() {
    eenSituatie_.clear();
    if (vers_) return 0;
    std::fill(index_.begin(), index_.end(), 0);
    einde_ = kKopLengte + IndexLengte();
    subLees_ = 0;
    if (geldig_) {
        SchrijfKop();
        if (::ftruncate(fd_, einde_) != 0) geldig_ = false;
    }
    vers_ = true;
    return 1;
}

bool KpRekWerkbestand::SchrijfKop() {
    if (!geldig_) return false;
    Schrijver s;
    uint32_t r;
    std::memcpy(&r, &release_, 4);
    s.i32(static_cast<int32_t>(r));
    s.nul(272);
    s.i32(nBG_);
    s.i32(nBC_);
    s.i32(IndexLengte());
    s.i32(einde_);
    s.i32(subLees_);
    for (int32_t p : index_) s.i32(p);
    if (::pwrite(fd_, s.b.data(), s.b.size(), 0) != static_cast<ssize_t>(s.b.size())) geldig_ = false;
    return geldig_;
}

bool KpRekWerkbestand::Header(int richting) {
    if (richting == kSchrijven) return SchrijfKop();
    if (!geldig_) return false;
    std::vector<uint8_t> b(static_cast<std::size_t>(kKopLengte) + index_.size() * 4);
    if (::pread(fd_, b.data(), b.size(), 0) != static_cast<ssize_t>(b.size())) return geldig_ = false;
    auto i32 = [&](std::size_t p) {
        return static_cast<int32_t>(b[p] | b[p + 1] << 8 | b[p + 2] << 16 | static_cast<uint32_t>(b[p + 3]) << 24);
    };
    if (i32(276) != nBG_ || i32(280) != nBC_ || i32(284) != IndexLengte() || i32(288) < kKopLengte + IndexLengte())
        return geldig_ = false;
    std::memcpy(&release_, b.data(), 4);
    einde_ = i32(288);
    subLees_ = i32(292);
    for (std::size_t i = 0; i < index_.size(); ++i) {
        const int32_t p = i32(kKopLengte + 4 * i);
        index_[i] = (p >= kKopLengte + IndexLengte() && p < einde_) ? p : 0;
    }
    return true;
}

void KpRekWerkbestand::Close() {
    if (fd_ >= 0) {
        SchrijfKop();
        ::unlink(pad_.c_str());
        ::close(fd_);
    }
    fd_ = -1;
    index_.clear();
    eenSituatie_.clear();
    std::vector<uint8_t>().swap(puffer_);
    vers_ = geldig_ = false;
    pad_.clear();
}

int KpRekWerkbestand::Slot(int selector) const {
    const int n = nBG_ + nBC_;
    if (selector >= 1 && selector <= n + 1) return selector - 1;  // n + 1: the envelope record's case record
    if (selector == -3) return n;
    if (selector == -15) return n + 1;
    if (selector == -12) return n + 2;
    return -1;
}

bool KpRekWerkbestand::HasCase(int selector, bool sub, int variant) const {
    if (!geldig_ || index_.empty() || selector == -15) return false;
    const int s = Slot(selector);
    if (s < 0 || variant < 0 || variant > 1) return false;
    return Index(s, 2 * variant + ((selector > 0 && sub) ? 1 : 0)) != 0;
}

void KpRekWerkbestand::DropCase(int selector, bool sub, int variant) {
    if (!geldig_ || index_.empty() || selector == -3 || selector == -12 || selector == -15) return;
    const int s = Slot(selector);
    if (s < 0 || variant < 0 || variant > 1) return;
    index_[static_cast<std::size_t>(s * 4 + 2 * variant + (sub ? 1 : 0))] = 0;
}

void KpRekWerkbestand::MerkEenSituatie(int geval, int variant, bool een) {
    const int s = Slot(geval);
    if (!geldig_ || index_.empty() || s < 0 || geval < 1 || variant < 0 || variant > 1) return;
    const std::size_t k = static_cast<std::size_t>(2 * s + variant);
    if (eenSituatie_.size() <= k) eenSituatie_.resize(static_cast<std::size_t>(2 * (nBG_ + nBC_ + 4)), 0);
    if (k < eenSituatie_.size()) eenSituatie_[k] = een ? Index(s, 2 * variant) : 0;
}

bool KpRekWerkbestand::IsEenSituatie(int geval, int variant) const {
    const int s = Slot(geval);
    if (!geldig_ || index_.empty() || s < 0 || geval < 1 || variant < 0 || variant > 1) return false;
    const std::size_t k = static_cast<std::size_t>(2 * s + variant);
    return k < eenSituatie_.size() && eenSituatie_[k] != 0 && eenSituatie_[k] == Index(s, 2 * variant);
}

int KpRekWerkbestand::SubCaseCount(int geval, int variant) {
    const int s = Slot(geval);
    if (!geldig_ || s < 0 || geval < 1 || variant < 0 || variant > 1) return -1;
    const int32_t pos = Index(s, 2 * variant + 1);
    if (pos == 0) return -1;
    uint8_t p[4];
    if (::pread(fd_, p, 4, pos) != 4) {
        geldig_ = false;
        return -1;
    }
    return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

bool KpRekWerkbestand::CaseRecord(RekenModel& m, int geval, int subCase, int richting, int variant, int32_t* start) {
    const int s = Slot(geval);
    if (!geldig_ || index_.empty() || s < 0 || subCase < 0 || variant < 0 || variant > 1) return false;
    const std::size_t e = static_cast<std::size_t>(s * 4 + 2 * variant + (subCase ? 1 : 0));
    if (richting == kSchrijven) {
        vers_ = false;
        if (subCase >= 2) {
            // The chain's first record carries the count of its sub-cases.
            if (index_[e] == 0) return false;
            Schrijver c;
            c.i32(subCase);
            if (::pwrite(fd_, c.b.data(), 4, index_[e]) != 4) return geldig_ = false;
        }
        // The record is built in the room of the record before (kept by the file): no fresh memory per case.
        Schrijver w;
        w.b.swap(puffer_);
        w.b.clear();
        SchrijfCaseRecord(w, m, geval, subCase, subCase);
        const int32_t begin = einde_;
        const bool geschreven = ::pwrite(fd_, w.b.data(), w.b.size(), begin) == static_cast<ssize_t>(w.b.size());
        const std::size_t lengte = w.b.size();
        puffer_.swap(w.b);
        if (!geschreven) return geldig_ = false;
        einde_ = begin + static_cast<int32_t>(lengte);
        if (subCase <= 1) index_[e] = begin;
        if (start) *start = begin;
        return true;
    }
    int32_t pos = index_[e];
    if (pos <= 0 || pos >= einde_) return false;
    Lezer l = BestandLezer(fd_, einde_, pos);
    Gelezen g;
    const GelezenRuimte ruimte(g);
    int32_t aantal = 0;
    if (subCase >= 2) {
        // Sub-case k follows the read of sub-case k - 1 (its position is the sub-case read position).
        aantal = l.i32();
        if (!l.ok || aantal < subCase || subLees_ == 0) return false;
        l.pos = subLees_;
    }
    if (!LeesCaseRecord(l, m, subCase, g, aantal)) {
        // Damaged: the record is never used again; the case is calculated anew.
        index_[e] = 0;
        subLees_ = 0;
        return false;
    }
    subLees_ = (subCase >= 1 && subCase < aantal) ? static_cast<int32_t>(l.pos) : 0;
    NeemOver(m, g);
    return true;
}

bool KpRekWerkbestand::Case(RekenModel& m, int geval, int subCase, int richting, int variant) {
    if (geval < 1 || geval > nBG_ + nBC_) return false;
    // A case whose chains were summed for some bars only, or whose tables in part, is no record: the one held
    // before (another sum of the case) goes too, so that the case is made again when asked for.
    if (richting == kSchrijven && (!m.lijsten.ketenNietActueel.empty() || m.tabellenNietActueel != 0)) {
        DropCase(geval, subCase != 0, variant);
        return false;
    }
    return CaseRecord(m, geval, subCase, richting, variant, nullptr);
}

bool KpRekWerkbestand::Enveloppen(RekenModel& m, int richting, int variant) {
    const int n = nBG_ + nBC_;
    const int B = m.aantalStaven(), N = m.aantalKnopen();
    if (!geldig_ || index_.empty() || variant < 0 || variant > 1) return false;
    RekResultaatLijsten& r = m.lijsten;
    if (richting == kSchrijven) {
        int32_t start = 0;
        if (!CaseRecord(m, n + 1, 0, kSchrijven, variant, &start)) return false;
        Schrijver w;
        for (int k : kSoortVolgorde) SchrijfBlok(w, r.blok[static_cast<std::size_t>(k)], B);
        for (int k = 0; k < 20; ++k) w.i32(0);  // node-result pairs of the kinds (not held by this model)
        for (const RekLijstArrayPtr& a : r.soort2Extra) SchrijfLijsten(w, a.get(), B);
        SchrijfBlok(w, r.soort1, B);
        SchrijfBlok(w, r.soort3[1], B);
        SchrijfBlok(w, r.soort3[0], B);
        for (int k : {2, 3, 8, 9, 10}) {
            w.i32(1);
            for (const RekLijstArrayPtr& a : r.paar[static_cast<std::size_t>(k)]) SchrijfLijsten(w, a.get(), B);
        }
        w.i32(0);  // the long-term node-result pair
        if (::pwrite(fd_, w.b.data(), w.b.size(), einde_) != static_cast<ssize_t>(w.b.size())) return geldig_ = false;
        einde_ += static_cast<int32_t>(w.b.size());
        index_[static_cast<std::size_t>(n * 4 + 2 * variant)] = start;
        return true;
    }
    const std::size_t e = static_cast<std::size_t>(n * 4 + 2 * variant);
    const int32_t pos = index_[e];
    if (pos <= 0 || pos >= einde_) return false;
    Lezer l = BestandLezer(fd_, einde_, pos);
    Gelezen g;
    const GelezenRuimte ruimte(g);
    int32_t aantal = 0;
    std::array<RekResultBlok, 11> blokken;
    std::array<RekLijstArrayPtr, 3> extra;
    RekResultBlok s1, s3a, s3b;
    std::array<std::array<RekLijstArrayPtr, 2>, 11> paren;
    bool ok = LeesCaseRecord(l, m, 0, g, aantal);
    for (int k : kSoortVolgorde) ok = ok && LeesBlok(l, blokken[static_cast<std::size_t>(k)], B);
    for (int k = 0; k < 20 && ok; ++k) SlaPaar(l, N);
    bool a = false;
    for (RekLijstArrayPtr& x : extra) x = LeesLijsten(l, B, a);
    ok = ok && LeesBlok(l, s1, B) && LeesBlok(l, s3b, B) && LeesBlok(l, s3a, B);
    for (int k : {2, 3, 8, 9, 10}) {
        int32_t f = 0;
        if (!ok || !l.vlag(f)) break;
        if (f)
            for (RekLijstArrayPtr& x : paren[static_cast<std::size_t>(k)]) x = LeesLijsten(l, B, a);
    }
    SlaPaar(l, N);
    if (!ok || !l.ok) {
        index_[e] = 0;
        return false;
    }
    NeemOver(m, g);
    for (int k : kSoortVolgorde) r.blok[static_cast<std::size_t>(k)] = std::move(blokken[static_cast<std::size_t>(k)]);
    r.soort2Extra = std::move(extra);
    r.soort1 = std::move(s1);
    r.soort3[0] = std::move(s3a);
    r.soort3[1] = std::move(s3b);
    for (int k : {2, 3, 8, 9, 10}) r.paar[static_cast<std::size_t>(k)] = std::move(paren[static_cast<std::size_t>(k)]);
    return true;
}

bool KpRekWerkbestand::Soort2Omhullende(RekenModel& m, int richting, int variant) {
    const int n = nBG_ + nBC_;
    if (!geldig_ || index_.empty() || variant < 0 || variant > 1) return false;
    const int B = m.aantalStaven(), N = m.aantalKnopen();
    const std::size_t e = static_cast<std::size_t>((n + 2) * 4 + 2 * variant);
    if (richting == kSchrijven) {
        vers_ = false;
        Schrijver w;
        SchrijfBlok(w, m.lijsten.blok[2], B);
        w.i32(0);
        w.i32(0);
        if (::pwrite(fd_, w.b.data(), w.b.size(), einde_) != static_cast<ssize_t>(w.b.size())) return geldig_ = false;
        index_[e] = einde_;
        einde_ += static_cast<int32_t>(w.b.size());
        return true;
    }
    const int32_t pos = index_[e];
    if (pos <= 0 || pos >= einde_) return false;
    Lezer l = BestandLezer(fd_, einde_, pos);
    RekResultBlok blok;
    const bool ok = LeesBlok(l, blok, B);
    SlaPaar(l, N);
    SlaPaar(l, N);
    if (!ok || !l.ok) {
        index_[e] = 0;
        return false;
    }
    m.lijsten.blok[2] = std::move(blok);
    return true;
}

KpRekWerkbestand::Momentopname KpRekWerkbestand::Neem() const {
    Momentopname s;
    s.index = index_;
    s.einde = einde_;
    s.subLees = subLees_;
    return s;
}

void KpRekWerkbestand::Herstel(const Momentopname& s) {
    // records written after the snapshot are forgotten; their places will be written again
    for (int32_t& p : eenSituatie_)
        if (p >= s.einde) p = 0;
    if (s.index.size() == index_.size()) index_ = s.index;
    einde_ = s.einde;
    subLees_ = s.subLees;
}

namespace {
bool g_zonderWerkbestand = false;
}  // namespace

void KpRekZonderWerkbestand() { g_zonderWerkbestand = true; }

KpRekWerkbestand& KpRekWerkbestandVanProces() {
    static KpRekWerkbestand w;
    if (!g_zonderWerkbestand && !w.Geldig() && w.Pad().empty()) {
        if (w.Open()) w.Init(6.8002f);
    }
    return w;
}

bool KpRekWerkbestandLeesBeeld(const std::vector<uint8_t>& beeld, RekenModel& m) {
    // Header: the index position of case 1 (slot 0, entry 0) and the end of data.
    if (beeld.size() < static_cast<std::size_t>(KpRekWerkbestand::kKopLengte + 16)) return false;
    auto i32 = [&](std::size_t p) {
        return static_cast<int32_t>(beeld[p] | beeld[p + 1] << 8 | beeld[p + 2] << 16 |
                                    static_cast<uint32_t>(beeld[p + 3]) << 24);
    };
    const int32_t pos = i32(KpRekWerkbestand::kKopLengte);
    const int64_t einde = std::min<int64_t>(i32(288), static_cast<int64_t>(beeld.size()));
    if (pos <= 0 || pos >= einde) return false;
    Lezer l;
    l.bron = [&beeld, einde](int64_t p, uint8_t* uit, std::size_t n) {
        if (p < 0 || p + static_cast<int64_t>(n) > einde) return false;
        std::memcpy(uit, beeld.data() + p, n);
        return true;
    };
    l.pos = pos;
    Gelezen g;
    int32_t aantal = 0;
    if (!LeesCaseRecord(l, m, 0, g, aantal)) return false;
    NeemOver(m, g);
    return true;
}

}  // namespace kprekdrv
