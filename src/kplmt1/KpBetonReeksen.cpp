// Standard data and series of the concrete input, the checks of two typed texts, legs, bar counts and the
// crack-width table services.
#include "KpBetonReeksen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "CVrArchive.h"
#include "KpModelRecords.h"
#include "VrFormat.h"
#include "VrResMessage.h"
#include "kpio_strfmt.h"
#include "kplib_settings.h"
#include "kplib_taal.h"
#include "kpzeblib_nummerlijst.h"

namespace ruzer1 {

// ------------------------------------------------------------------ the older standard record

BetonStandaardGeg::BetonStandaardGeg() {
    for (int s = 0; s < 2; ++s) {
        BetonStandaardBlok& balk = blok[0][s];
        balk.bijleg = {10, 12, 16, 20};
        BetonStandaardBlok& vloer = blok[1][s];
        vloer.hoofdDiameter = 10;
        vloer.diameter1 = 10;
        vloer.bijleg = {6, 8, 10, 12};
        vloer.lagen = 1;
        vloer.verdeelDiameter = 8;
    }
}

namespace {

struct StdSchrijver {
    uint8_t* b;
    void i16(int o, const int16_t& v) { VrPutI16(b + o, v); }
    void f64(int o, const double& v) { VrPutF64(b + o, v); }
    void txt(int o, int n, const std::string& v) {
        std::memset(b + o, 0, static_cast<std::size_t>(n));
        KpZetTekstUtf8(reinterpret_cast<char*>(b + o), static_cast<std::size_t>(n), v);
    }
};
struct StdLezer {
    const uint8_t* b;
    void i16(int o, int16_t& v) { v = VrGetI16(b + o); }
    void f64(int o, double& v) { v = VrGetF64(b + o); }
    void txt(int o, int n, std::string& v) { v = KpTekstUtf8(reinterpret_cast<const char*>(b + o), static_cast<std::size_t>(n)); }
};

template <class V, class G>
void StdVelden(V& v, G& g) {
    v.i16(0, g.elementSoort);
    v.i16(2, g.rekenType);
    v.i16(4, g.beugelAlternatief);
    v.f64(6, g.waarde6);
    v.f64(14, g.waarde14);
    v.f64(22, g.fsrep);
    v.f64(30, g.beugelSterkte);
    v.f64(38, g.beugelDiameter);
    v.f64(46, g.minBeugelAfstand);
    v.i16(54, g.bundelen);
    v.f64(56, g.korrel);
    v.f64(64, g.stortsleuf);
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 2; ++s) {
            auto& k = g.blok[e][s];
            const int o = 72 + 220 * e + 110 * s;
            v.f64(o + 0, k.hoofdDiameter);
            v.i16(o + 8, k.staven1);
            v.i16(o + 10, k.staven2);
            v.f64(o + 12, k.diameter1);
            v.f64(o + 20, k.diameter2);
            for (int i = 0; i < 4; ++i) v.f64(o + 28 + 8 * i, k.bijleg[static_cast<std::size_t>(i)]);
            v.i16(o + 60, k.aantal);
            v.f64(o + 62, k.minAfstand);
            v.i16(o + 70, k.milieu);
            v.i16(o + 72, k.afwijking);
            v.f64(o + 74, k.dekking);
            v.f64(o + 82, k.zijDekking);
            v.f64(o + 90, k.minDekking);
            v.i16(o + 98, k.schakelaar);
            v.i16(o + 100, k.lagen);
            v.f64(o + 102, k.verdeelDiameter);
        }
    v.f64(512, g.waarde512);
    v.txt(520, 40, g.beugelAfstanden);
    v.i16(560, g.waarde560);
}

std::string Instelling(const std::string& sleutel) { return GetAlgInstStr("beton", sleutel.c_str(), ""); }

BetonStandaardGeg g_standaard;
bool g_standaardGezet = false;
int g_elementSoort = 0, g_rekenType = 1;

}  // namespace

std::array<uint8_t, kBetonStandaardGegLengte> BetonStandaardGeg_NaarImage(const BetonStandaardGeg& g) {
    std::array<uint8_t, kBetonStandaardGegLengte> b{};
    StdSchrijver s{b.data()};
    StdVelden(s, g);
    return b;
}

BetonStandaardGeg BetonStandaardGeg_UitImage(const std::array<uint8_t, kBetonStandaardGegLengte>& b) {
    BetonStandaardGeg g;
    StdLezer l{b.data()};
    StdVelden(l, g);
    return g;
}

void BetonStandaardGeg_LeesInstellingen(BetonStandaardGeg& g) {
    {
        int a = 0, b = 0, c = 0;
        double x = 0, y = 0, fs = 0;
        const int n = VR_SscanfC(Instelling("alg1").c_str(), "%d %d %d %lf %lf %lf", &a, &b, &c, &x, &y, &fs);
        if (n >= 3) {
            g.elementSoort = static_cast<int16_t>(a);
            g.rekenType = static_cast<int16_t>(b);
            g.beugelAlternatief = static_cast<int16_t>(c);
        }
        if (n >= 6) g.fsrep = fs;
    }
    {
        double w[3] = {g.beugelSterkte, g.beugelDiameter, g.minBeugelAfstand};
        const int n = VR_SscanfC(Instelling("beugel").c_str(), "%lf %lf %lf", &w[0], &w[1], &w[2]);
        if (n >= 1) g.beugelSterkte = w[0];
        if (n >= 2) g.beugelDiameter = w[1];
        if (n >= 3) g.minBeugelAfstand = w[2];
    }
    {
        int bundel = 0;
        double korrel = g.korrel, sleuf = g.stortsleuf;
        const int n = VR_SscanfC(Instelling("alg2").c_str(), "%d %lf %lf", &bundel, &korrel, &sleuf);
        if (n >= 1) g.bundelen = static_cast<int16_t>(bundel);
        if (n >= 2) g.korrel = korrel;
        if (n >= 3) g.stortsleuf = sleuf;
    }
    {
        const std::string t = Instelling("Beugelafst");
        if (!t.empty()) g.beugelAfstanden = t.substr(0, 39);
    }
    static const char* const kSoort[] = {"Balk", "Vloer"};
    static const char* const kZijde[] = {"_Boven", "_Onder"};
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 2; ++s) {
            BetonStandaardBlok& k = g.blok[e][s];
            const std::string K = std::string(kSoort[e]) + kZijde[s];
            {
                double d = k.hoofdDiameter, m = k.minAfstand;
                int a = 0;
                const int n = VR_SscanfC(Instelling(K).c_str(), "%lf %d %lf", &d, &a, &m);
                if (n >= 1) k.hoofdDiameter = d;
                if (n >= 2) k.aantal = static_cast<int16_t>(a);
                if (n >= 3) k.minAfstand = m;
            }
            {
                int n1 = 0, n2 = 0;
                double d1 = k.diameter1, d2 = k.diameter2;
                const int n = VR_SscanfC(Instelling(K + "BasisWap").c_str(), "%d %lf %d %lf", &n1, &d1, &n2, &d2);
                if (n >= 2) k.diameter1 = d1;
                if (n >= 3) {
                    k.staven1 = static_cast<int16_t>(n1);
                    k.staven2 = static_cast<int16_t>(n2);
                }
                if (n >= 4) k.diameter2 = d2;
            }
            {
                double w[4] = {k.bijleg[0], k.bijleg[1], k.bijleg[2], k.bijleg[3]};
                const int n = VR_SscanfC(Instelling(K + "BylegWap").c_str(), "%lf %lf %lf %lf", &w[0], &w[1], &w[2], &w[3]);
                for (int i = 0; i < std::max(n, 0) && i < 4; ++i) k.bijleg[static_cast<std::size_t>(i)] = w[i];
            }
            {
                int mil = 0, afw = 0, sch = 0;
                double c = k.dekking, z = k.zijDekking, m = k.minDekking;
                const int n = VR_SscanfC(Instelling(K + "Dekking").c_str(), "%d %d %lf %lf %lf %d", &mil, &afw, &c, &z, &m, &sch);
                if (n >= 3) k.dekking = c;
                if (n >= 4) k.zijDekking = z;
                if (n >= 5) k.minDekking = m;
                if (n >= 6) {
                    k.milieu = static_cast<int16_t>(mil);
                    k.afwijking = static_cast<int16_t>(afw);
                    k.schakelaar = static_cast<int16_t>(sch);
                }
            }
            {
                int l = 0;
                double v = k.verdeelDiameter;
                const int n = VR_SscanfC(Instelling(K + "Waplaag").c_str(), "%d %lf", &l, &v);
                if (n >= 1) k.lagen = static_cast<int16_t>(l);
                if (n >= 2) k.verdeelDiameter = v;
            }
        }
}

void BetonStandaardGeg_Init() {
    g_standaard = BetonStandaardGeg{};
    g_elementSoort = g_standaard.elementSoort;
    g_rekenType = g_standaard.rekenType;
    BetonStandaardGeg_LeesInstellingen(g_standaard);
    g_standaardGezet = true;
}

const BetonStandaardGeg& BetonStandaardGeg_Get() {
    if (!g_standaardGezet) BetonStandaardGeg_Init();
    return g_standaard;
}
int BetonStandaard_ElementSoort() { return g_elementSoort; }
int BetonStandaard_RekenType() { return g_rekenType; }

// ------------------------------------------------------------------ series

std::vector<double> LeesStandaardReeks(std::string_view tekst, int n) {
    std::string buf = DecimaalNaarPunt(std::string(tekst.substr(0, 39)));
    std::vector<double> w;
    std::size_t i = 0;
    while (i < buf.size() && static_cast<int>(w.size()) < n) {
        const std::size_t b = buf.find_first_not_of(" ;", i);
        if (b == std::string::npos) break;
        std::size_t e = buf.find_first_of(" ;", b);
        if (e == std::string::npos) e = buf.size();
        double x = 0;
        if (VR_SscanfC(buf.substr(b, e - b).c_str(), "%lf", &x) == 1 && std::isfinite(x) && x > 0.0) w.push_back(x);
        i = e;
    }
    std::sort(w.begin(), w.end(), [](double a, double b) { return a > b; });
    return w;
}

double RondAfNaarStandaardWaarde(double x, const std::vector<double>& reeks) {
    for (double v : reeks)
        if (x >= v - 0.001) return v;
    return 0.0;
}

double KleinsteWaarde(const std::vector<double>& reeks) {
    double m = 10000.0;
    for (double v : reeks) m = std::min(m, v);
    return m;
}

// ------------------------------------------------------------------ checks

namespace {

// The first character other than a digit, '.' or ';'; 0 when there is none.
char VerbodenTeken(const std::string& t) {
    for (char c : t)
        if (!(c >= '0' && c <= '9') && c != '.' && c != ';') return c;
    return 0;
}

// The start of the first piece (split on blanks and ';') with more than one '.' or ','; npos when none.
std::size_t StukMetTweeScheidingen(const std::string& t) {
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t b = t.find_first_not_of(" ;", i);
        if (b == std::string::npos) break;
        std::size_t e = t.find_first_of(" ;", b);
        if (e == std::string::npos) e = t.size();
        int n = 0;
        for (std::size_t k = b; k < e; ++k) n += t[k] == '.' || t[k] == ',' ? 1 : 0;
        if (n > 1) return b;
        i = e;
    }
    return std::string::npos;
}

void Melding(void* parent, const char* naam, auto... args) {
    VrResMessageBox(parent, KPLIB_GetTxtLib(), naam, 48, args...);
}

}  // namespace

int ControleerBeugelafstanden(void* parent, std::string& tekst, int norm) {
    tekst = DecimaalNaarPunt(tekst);
    if (const char c = VerbodenTeken(tekst)) {
        Melding(parent, "BET_BGL_AFS_CHR", c);
        return 1;
    }
    if (const std::size_t p = StukMetTweeScheidingen(tekst); p != std::string::npos) {
        Melding(parent, "BET_BGL_AFS_SEP", tekst.substr(p).c_str());
        return 2;
    }
    constexpr int kMax = 20;
    const std::vector<double> reeks = LeesStandaardReeks(tekst, kMax);
    if (reeks.empty() || static_cast<int>(reeks.size()) >= kMax) {
        Melding(parent, "BET_BGL_AFS_AANTAL", kMax);
        return 2;
    }
    const double grens = norm == 1 ? 300.01 : 1000.0;
    for (double v : reeks) {
        if (v < 30.0 || v > grens) {
            Melding(parent, "BET_BGL_AFS", v);
            return 2;
        }
    }
    return 0;
}

int ControleerBijlegDiameter(void* parent, std::string tekst) {
    if (tekst.find_first_not_of(' ') == std::string::npos) return 0;
    tekst = DecimaalNaarPunt(tekst);
    if (const char c = VerbodenTeken(tekst)) {
        Melding(parent, "BYLDIAM_CHR", c);
        return 1;
    }
    if (const std::size_t p = StukMetTweeScheidingen(tekst); p != std::string::npos) {
        Melding(parent, "BYLDIAM_SEP", tekst.substr(p).c_str());
        return 2;
    }
    double w[4] = {};
    int32_t aantal = 0, fout = 0;
    const bool gelezen = LeesGetallenLijstDouble(tekst.c_str(), w, 4, &aantal, &fout) != 0 && fout == 0;
    bool geldig = gelezen && aantal == 1 && std::isfinite(w[0]);
    if (geldig) {
        const double fractie = w[0] - std::floor(w[0] + 0.001);
        geldig = fractie <= 0.01 || std::fabs(fractie - 0.5) <= 0.01;
    }
    if (!geldig) {
        Melding(parent, "BYLDIAM_SEP", tekst.c_str());
        return 2;
    }
    return 0;
}

// ------------------------------------------------------------------ record services

int BetonGeg_GetBeugelSneden(const BetonGeg& g) { return g.potenInvoer == 1 ? g.potenPerDoorsnede : g.potenPerBeugel; }

int BetonGeg_GetBeugelSnedenMin(const BetonGeg& g, int n) {
    const int s = BetonGeg_GetBeugelSneden(g);
    return s < n && g.potenDetaillering == 0 ? n : s;
}

void BetonGeg_ZetWapeningTekstenNul(BetonGeg& g) {
    for (int z = 0; z < 2; ++z) {
        BetonZijdeGeg& f = g.Zijde(z);
        f.wapening = "0";
        f.basisTekstPerModus[0] = "0";
        f.basisTekstPerModus[1] = "0";
    }
}

bool BepaalAantalStavenBijMaxHoh(double a, double b, double c, double d, int e, int& aantal, double& hoh) {
    constexpr int kMaxAantal = 100000;
    const int stap = std::max(e, 1);
    auto afstand = [&](int n) { return n == 1 ? a : (a - 2.0 * b - c) / (n - 1); };
    auto mislukt = [&] {
        aantal = 0;
        hoh = 0;
        return false;
    };
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d)) return mislukt();
    if (!(d > 0.0) || !(a > 0.0)) return mislukt();
    int n = std::max(aantal, 0) + stap;
    if (n > kMaxAantal) return mislukt();
    double s = afstand(n);
    if (s > d && n == 1) {
        n += stap;
        s = afstand(n);
    }
    if (s > d && n >= 2) {
        // (a - 2 b - c) / (n - 1) <= d from n >= 1 + (a - 2 b - c) / d on: jump there in steps of the step
        const double nodig = 1.0 + (a - 2.0 * b - c) / d;
        if (!(nodig <= kMaxAantal)) return mislukt();
        const int sprongen = static_cast<int>(std::ceil((nodig - n) / stap));
        n += std::max(sprongen - 1, 0) * stap;
        s = afstand(n);
        while (s > d) {
            n += stap;
            if (n > kMaxAantal) return mislukt();
            s = afstand(n);
        }
    }
    aantal = n;
    hoh = s;
    return true;
}

// ------------------------------------------------------------------ crack-width tables

ScheurMelding Beton_ScheurwijdteMeldingNr(int32_t status, double unity) {
    ScheurMelding m;
    switch (status) {
        case 0:
            if (unity > 1.0) {
                m.voetnoot = 62;
                m.nietVoldaan = true;
            }
            break;
        case 22: m.voetnoot = 94; break;
        case 1008: m.voetnoot = 63; break;
        case 1019: m.voetnoot = 80; break;
        case 1020: m.voetnoot = 81; break;
        case 1024: m.voetnoot = 103; break;
        case 1025: m.voetnoot = 102; break;
        default: break;
    }
    m.overschreden = unity > 1.0;
    return m;
}

int VoegHcEffOpmerkingToe(const ScheurItem& item) {
    return item.HeeftTussenresultaten() && item.buitenHcEff == 1 ? 101 : -1;
}

bool TabelHeeftScheurTussenresultaten(const std::vector<ScheurItem>& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const ScheurItem& i) { return i.geprint && i.HeeftTussenresultaten() && i.soort == 0; });
}

bool TabelHeeftScheurTussenresultatenSoort1(const std::vector<ScheurItem>& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const ScheurItem& i) { return i.geprint && i.HeeftTussenresultaten() && i.soort != 0; });
}

bool TabelHeeftScheurTussenresultatenMetWaarde(const std::vector<ScheurItem>& items) {
    return std::any_of(items.begin(), items.end(), [](const ScheurItem& i) {
        return i.geprint && i.HeeftTussenresultaten() && i.soort != 0 && i.uitgebreid > 0.0;
    });
}

std::vector<int> TabelToonRijenPerSoort(const std::vector<ScheurItem>& items, int32_t soort) {
    std::vector<int> r;
    r.reserve(items.size());
    for (const ScheurItem& i : items) {
        if (!i.geprint)
            r.push_back(-1);
        else
            r.push_back(i.HeeftTussenresultaten() && i.soort == soort ? 1 : 0);
    }
    return r;
}

namespace {
// The longest leading part of t that fits in n bytes without cutting a UTF-8 character.
std::string_view Passend(std::string_view t, std::size_t n) {
    if (t.size() <= n) return t;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
    return t.substr(0, n);
}
}  // namespace

void KopBuffer_Kopieer(std::string& buffer, std::string_view tekst) { buffer = Passend(tekst, kKopBufferLengte - 1); }

void KopBuffer_VoegToe(std::string& buffer, std::string_view tekst) {
    if (buffer.size() >= kKopBufferLengte - 1) return;
    buffer += Passend(tekst, kKopBufferLengte - 1 - buffer.size());
}

}  // namespace ruzer1
