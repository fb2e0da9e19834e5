// The check sections of a steel element (see StaalDoorsneden.h).
#include "StaalDoorsneden.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "kpstl_kip.h"
#include "kputl_num.h"

namespace {
constexpr double kSprong = 2.0;        // mm either side of a jump or a bar joint
constexpr float kSamenvoegen = 1.5f;   // mm: closer sections merge
constexpr int kMaxDelen = 50;          // parts of a flange that get sections
}  // namespace

void Doorsnede_Toevoegen(std::vector<KpstlDg>& d, double x, int32_t vlag) {
    auto een = [&](double p) {
        KpstlDg s;
        s.positie = static_cast<float>(p);
        s.vlaggen = vlag;
        s.staaf = -1;
        d.push_back(s);
    };
    if (vlag == PUNT_STAAFOVERGANG) {
        een(x - kSprong);
        een(x + kSprong);
    } else {
        een(x);
    }
}

void StaalElement_StandaardDoorsneden(const KpstlIg& ig, const KpstlKr& kr, int m, std::vector<KpstlDg>& d) {
    const double L = kr.systeemLengte[0];
    Doorsnede_Toevoegen(d, 0, PUNT_BEGIN);
    Doorsnede_Toevoegen(d, L, PUNT_EIND);
    Doorsnede_Toevoegen(d, L / 2, PUNT_MIDDEN);
    Doorsnede_Toevoegen(d, L / 4, PUNT_KWART);
    Doorsnede_Toevoegen(d, 3 * L / 4, PUNT_DRIEKWART);
    for (int i = 1; i <= 9; ++i) Doorsnede_Toevoegen(d, i * L / 10, PUNT_TIENDE);
    for (std::size_t b = 0; b + 1 < ig.staven.size(); ++b)
        Doorsnede_Toevoegen(d, ig.staven[b].start + ig.staven[b].lengte, PUNT_STAAFOVERGANG);
    if (m < 0 || m > 1) return;
    const KpstlKipSet& set = kr.kip[static_cast<std::size_t>(m)];
    for (int s = 0; s < 2; ++s) {
        const int32_t soort = set.steunSoort[static_cast<std::size_t>(s)];
        if (soort != KIPSTEUN_SOORT_DELEN && soort != KIPSTEUN_SOORT_FOUT) continue;
        const std::string& tekst = s == 0 ? kr.kipTekstBoven : kr.kipTekstOnder;
        int32_t vlag = s == 0 ? PUNT_KIPSTEUN_BOVEN : PUNT_KIPSTEUN_ONDER;
        if (!KPSTL_IsVolledigKipGesteund(tekst.c_str())) vlag |= s == 0 ? PUNT_BOVEN_NIET_GESTEUND : PUNT_ONDER_NIET_GESTEUND;
        Doorsnede_Toevoegen(d, 0, vlag);
        double x = 0;
        const int n = std::min<int>(set.aantalDelen[static_cast<std::size_t>(s)], kMaxDelen);
        for (int j = 0; j < n; ++j) {
            x += set.lengte[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)];
            if (x >= -1e-4 && x <= 1.0001 * L) Doorsnede_Toevoegen(d, x, vlag);
        }
    }
}

void Doorsneden_VanResultaatPunten(const std::vector<double>& punten, int32_t vlag, int k,
                                   const std::function<bool(double p)>& sprong, std::vector<KpstlDg>& d) {
    static const int f1[] = {0}, f2[] = {-1, 1}, f3[] = {-1, 0, 1};
    const int* f = k == 1 ? f1 : (k == 2 ? f2 : f3);
    for (double p : punten) {
        const double delta = k > 1 && sprong && sprong(p) ? kSprong : 0.0;
        if (delta == 0.0) {
            // the k records would be the same section (only a zero's sign may differ), and the cleaning keeps the last
            // of them: that one alone
            Doorsnede_Toevoegen(d, p * 1000.0 + f[k - 1] * delta, vlag);
            continue;
        }
        for (int i = 0; i < k; ++i) Doorsnede_Toevoegen(d, p * 1000.0 + f[i] * delta, vlag);
    }
}

namespace {
// A section within the element (a position between L and 1.001 L becomes L), or false for one outside it.
bool Binnen(KpstlDg& s, float L) {
    if (s.positie > L && s.positie <= 1.001f * L) s.positie = L;
    return !(s.positie < -1.0f || s.positie > L + 1.0f);
}

// Puts section s behind those at or before its position (its number in `binnen`): sections at the same position
// stay in the order they came.
void Plaats(const KpstlDg& s, std::vector<KpstlDg>& binnen, std::vector<std::pair<float, uint32_t>>& volgorde) {
    const auto na = std::upper_bound(volgorde.begin(), volgorde.end(), s.positie,
                                     [](float p, const std::pair<float, uint32_t>& a) { return p < a.first; });
    volgorde.insert(na, {s.positie, static_cast<uint32_t>(binnen.size())});
    binnen.push_back(s);
}

// Appends section s to the cleaned d: a neighbour closer than 1.5 mm merges into s with the flags of both.
void Voeg(std::vector<KpstlDg>& d, const KpstlDg& s) {
    if (!d.empty() && s.positie - d.back().positie < kSamenvoegen) {
        const int32_t vlaggen = d.back().vlaggen | s.vlaggen;
        d.back() = s;
        d.back().vlaggen = vlaggen;
        return;
    }
    d.push_back(s);
}

KpstlDg Standaard(const std::pair<float, int32_t>& p) {
    KpstlDg s;
    s.positie = p.first;
    s.vlaggen = p.second;
    s.staaf = -1;
    return s;
}
}  // namespace

int Doorsneden_Opschonen(KpstlIg& ig, float L, std::vector<KpstlDg>& d) {
    // sorted by position, sections at the same position in the order they came (a few dozen sections: each is
    // put behind those at or before its position, by its position and number, so that only these move); the room
    // is kept from element to element
    static thread_local std::vector<KpstlDg> binnen;
    static thread_local std::vector<std::pair<float, uint32_t>> volgorde;
    binnen.clear();
    volgorde.clear();
    for (KpstlDg s : d)
        if (Binnen(s, L)) Plaats(s, binnen, volgorde);
    d.clear();
    for (const auto& plek : volgorde) Voeg(d, binnen[plek.second]);
    StaalElement_KoppelDoorsnedenAanStaven(ig, d);
    return static_cast<int>(d.size());
}

void StaalElement_VasteDoorsneden(const KpstlIg& ig, const KpstlKr& kr, int m, StaalVasteDoorsneden& v) {
    // what the standard sections are made from
    static thread_local std::vector<float> sleutel;
    sleutel.clear();
    sleutel.push_back(static_cast<float>(m));
    sleutel.push_back(kr.systeemLengte[0]);
    for (const KpstlSg& sg : ig.staven) sleutel.push_back(sg.start), sleutel.push_back(sg.lengte);
    bool teksten = false;
    if (m >= 0 && m <= 1) {
        const KpstlKipSet& set = kr.kip[static_cast<std::size_t>(m)];
        for (int z = 0; z < 2; ++z) {
            const int32_t soort = set.steunSoort[static_cast<std::size_t>(z)];
            sleutel.push_back(static_cast<float>(soort));
            if (soort != KIPSTEUN_SOORT_DELEN && soort != KIPSTEUN_SOORT_FOUT) continue;
            teksten = true;
            const int n = std::min<int>(set.aantalDelen[static_cast<std::size_t>(z)], kMaxDelen);
            sleutel.push_back(static_cast<float>(n));
            for (int j = 0; j < n; ++j) sleutel.push_back(set.lengte[static_cast<std::size_t>(z)][static_cast<std::size_t>(j)]);
        }
    }
    const bool zelfde = sleutel.size() == v.sleutel.size() &&
                        std::memcmp(sleutel.data(), v.sleutel.data(), sleutel.size() * sizeof(float)) == 0 &&
                        (!teksten || (v.boven == kr.kipTekstBoven && v.onder == kr.kipTekstOnder));
    if (zelfde && !v.sleutel.empty()) return;
    v.sleutel = sleutel;
    v.boven = teksten ? kr.kipTekstBoven : std::string();
    v.onder = teksten ? kr.kipTekstOnder : std::string();
    static thread_local std::vector<KpstlDg> d, binnen;
    static thread_local std::vector<std::pair<float, uint32_t>> volgorde;
    d.clear(), binnen.clear(), volgorde.clear();
    StaalElement_StandaardDoorsneden(ig, kr, m, d);
    const float L = kr.systeemLengte[0];
    v.geordend = std::none_of(d.begin(), d.end(), [](const KpstlDg& s) { return std::isnan(s.positie); });
    v.punten.clear();
    if (!v.geordend) {
        // a position without order: kept as they came, to be sorted with the element's other sections
        for (const KpstlDg& s : d) v.punten.emplace_back(s.positie, s.vlaggen);
        return;
    }
    for (KpstlDg s : d)
        if (Binnen(s, L)) Plaats(s, binnen, volgorde);
    for (const auto& plek : volgorde) v.punten.emplace_back(binnen[plek.second].positie, binnen[plek.second].vlaggen);
}

int Doorsneden_Opschonen(KpstlIg& ig, float L, const StaalVasteDoorsneden& vast, std::vector<KpstlDg>& d) {
    static thread_local std::vector<KpstlDg> binnen;
    static thread_local std::vector<std::pair<float, uint32_t>> volgorde;
    if (!vast.geordend || std::any_of(d.begin(), d.end(), [](const KpstlDg& s) { return std::isnan(s.positie); })) {
        // a position without order: the sections sorted all together
        d.insert(d.begin(), vast.punten.size(), KpstlDg{});
        for (std::size_t i = 0; i < vast.punten.size(); ++i) d[i] = Standaard(vast.punten[i]);
        return Doorsneden_Opschonen(ig, L, d);
    }
    binnen.clear();
    volgorde.clear();
    for (KpstlDg s : d)
        if (Binnen(s, L)) Plaats(s, binnen, volgorde);
    // the standard sections came first: a section of d goes behind those at or before its position
    d.clear();
    std::size_t i = 0;
    for (const auto& plek : volgorde) {
        const KpstlDg& s = binnen[plek.second];
        for (; i < vast.punten.size() && !(s.positie < vast.punten[i].first); ++i) Voeg(d, Standaard(vast.punten[i]));
        Voeg(d, s);
    }
    for (; i < vast.punten.size(); ++i) Voeg(d, Standaard(vast.punten[i]));
    StaalElement_KoppelDoorsnedenAanStaven(ig, d);
    return static_cast<int>(d.size());
}

void StaalElement_KoppelDoorsnedenAanStaven(const KpstlIg& ig, std::vector<KpstlDg>& d) {
    const std::size_t n = ig.staven.size();
    for (KpstlDg& s : d) {
        s.staaf = -1;
        for (std::size_t b = 0; b < n; ++b) {
            const double eind = ig.staven[b].start + ig.staven[b].lengte + (b + 1 == n ? 2.2 : 0.0);
            if (eind >= s.positie) {
                s.staaf = static_cast<int16_t>(b + 1);
                break;
            }
        }
    }
}

void StaalElement_ZetDoorsnedeBereik(KpstlIg& ig) {
    for (KpstlSg& sg : ig.staven) sg.eersteDoorsnede = sg.laatsteDoorsnede = -1;
    int vorige = 0;
    for (std::size_t i = 0; i < ig.punten.size(); ++i) {
        const int b = ig.punten[i].staaf;
        if (b == vorige || b < 1 || b > static_cast<int>(ig.staven.size())) continue;
        ig.staven[static_cast<std::size_t>(b - 1)].eersteDoorsnede = static_cast<int16_t>(i + 1);
        if (vorige >= 1) ig.staven[static_cast<std::size_t>(vorige - 1)].laatsteDoorsnede = static_cast<int16_t>(i);
        vorige = b;
    }
    if (vorige >= 1 && ig.staven[static_cast<std::size_t>(vorige - 1)].eersteDoorsnede > 0)
        ig.staven[static_cast<std::size_t>(vorige - 1)].laatsteDoorsnede = static_cast<int16_t>(ig.punten.size());
}

float StaalElement_GrootsteMomentPositie(const std::vector<KpstlDg>& d, const std::vector<float>& moment,
                                         float mGrens) {
    const std::size_t n = std::min(d.size(), moment.size());
    std::size_t k = 0;
    float grootste = -1;
    for (std::size_t i = 1; i + 1 < n; ++i)
        if ((d[i].vlaggen & PUNT_MOMENT) && std::fabs(moment[i]) > grootste) grootste = std::fabs(moment[i]), k = i;
    if (grootste < 0 || grootste < mGrens) return 0.0f;
    return d[k].positie;
}

namespace {
// The moment about axis `as` of the first section (0-based from `start`) whose flags hold `vlag`; 0 when none.
float ZoekMoment(const KpstlWerkRecord& w, int32_t vlag, int as, std::size_t start = 0) {
    const std::size_t n = std::min(w.ig.punten.size(), w.kr.krachten.size());
    for (std::size_t i = start; i < n; ++i)
        if (w.ig.punten[i].vlaggen & vlag) return as == 0 ? w.kr.krachten[i].My : w.kr.krachten[i].Mz;
    return 0.0f;
}
}  // namespace

void StaalElement_EquivalenteBelasting(KpstlWerkRecord& w, int as, float mGrens, float nGrens, int32_t rekenModel) {
    const int m = std::clamp<int>(KPSTL_GetKipKnikResMode(), 0, 1);
    KpstlKipSet& set = w.kr.kip[static_cast<std::size_t>(m)];
    const std::size_t n = std::min(w.ig.punten.size(), w.kr.krachten.size());
    auto M = [&](int punt) {  // 1-based section
        const KpstlKrD& k = w.kr.krachten[static_cast<std::size_t>(punt - 1)];
        return as == 0 ? k.My : k.Mz;
    };
    const float La = w.kr.systeemLengte[static_cast<std::size_t>(as)];
    const int grootste = w.ig.mMaxPunt[static_cast<std::size_t>(as)], midden = w.ig.middenPunt[static_cast<std::size_t>(as)];
    float mMax = 0, x = 0;
    if (grootste >= 1 && grootste <= static_cast<int>(n))
        mMax = M(grootste), x = w.kr.posMaxMoment[static_cast<std::size_t>(as)];
    else if (midden >= 1 && midden <= static_cast<int>(n))
        mMax = M(midden), x = La / 2;
    set.qEquiv = set.FEquiv = 0;
    set.soortBelasting = -1;
    if (n >= 2 && x > 0.005f && x < La - 0.005f) {
        float q = 0, F = 0;
        NEE_JA_STL gelijkwaardig = 0;
        TABEL_NB_NB_1 soort = -1;
        KPSTL_Bep_Kip_Equiv_qlast(M(1), ZoekMoment(w, PUNT_KWART, as), mMax, ZoekMoment(w, PUNT_DRIEKWART, as),
                                  M(static_cast<int>(n)), x, La, w.ig.uitkraging[0], w.ig.uitkraging[1], mGrens, nGrens,
                                  rekenModel, 1, &q, &F, &gelijkwaardig, &soort);
        set.qEquiv = q, set.FEquiv = F, set.soortBelasting = soort;
    }
    w.kr.qEquivPerAs[static_cast<std::size_t>(as)] = set.qEquiv;
    // an element whose sections hold no distributed load at all carries the equivalent one
    double som = 0;
    for (std::size_t i = 0; i < n; ++i) som += w.kr.krachten[i].q[static_cast<std::size_t>(as)];
    if (std::fabs(som) < 0.001 && std::fabs(set.qEquiv) > 0.001f)
        for (std::size_t i = 0; i < n; ++i) {
            float& q = w.kr.krachten[i].q[static_cast<std::size_t>(as)];
            if (std::fabs(q) < std::fabs(set.qEquiv)) q = set.qEquiv;
        }
}

float StaalToets_UitVlakMomentPositie(float Ms, float Mm, float Me, float L, float mGrens) {
    if (!(L > 0)) return 0.0f;
    double x = 0;
    // parabola M = a2 x^2 + a1 x + a0 through (0, Ms), (L/2, Mm), (L, Me)
    const double a2 = 2.0 * (static_cast<double>(Ms) - 2.0 * Mm + Me) / (static_cast<double>(L) * L);
    const double a1 = (4.0 * Mm - 3.0 * Ms - Me) / static_cast<double>(L);
    if (std::fabs(Mm) > mGrens && std::fabs(2 * a2) > 1e-15) {
        x = -a1 / (2 * a2);
    } else if (Me != Ms) {
        x = -static_cast<double>(Ms) * L / (static_cast<double>(Me) - Ms);
    }
    return x >= 0 && x <= L ? static_cast<float>(x) : 0.0f;
}

float StaalToets_UitVlakKrachtlijnen(KpstlWerkRecord& w, int as, int orientatie, float M1, float Mm, float M2, float V1,
                                     float Vm, float V2, float xm, float mGrens, float nGrens, float vGrens,
                                     int32_t rekenModel) {
    const float s = orientatie == 0 || orientatie == 1 ? 1.0f : -1.0f;
    M1 *= s, Mm *= s, M2 *= s, V1 *= s, Vm *= s, V2 *= s;
    const float L = w.kr.systeemLengte[0], h = L / 2;
    float a = 0, b = 0, c = 0;
    const bool parabool = KPUTL_fParaboolDoor3Punten(0.0f, h, L, M1, Mm, M2, &a, &b, &c) != 0;
    auto lijn = [&](double x) {
        if (parabool) return static_cast<float>((a * x + b) * x + c);
        return x <= h ? static_cast<float>(M1 + (Mm - M1) * x / h) : static_cast<float>(Mm + (M2 - Mm) * (x - h) / (L - h));
    };
    // the equivalent uniform load of that moment line, its largest moment taken at mid-length
    float q = 0, F = 0;
    NEE_JA_STL gelijkwaardig = 0;
    TABEL_NB_NB_1 soort = -1;
    if (L > 0.01f)
        KPSTL_Bep_Kip_Equiv_qlast(M1, lijn(L / 4), Mm, lijn(3 * L / 4), M2, h, L, w.ig.uitkraging[0], w.ig.uitkraging[1],
                                  mGrens, nGrens, rekenModel, 1, &q, &F, &gelijkwaardig, &soort);
    const int ander = 1 - as;
    w.kr.qEquivPerAs[static_cast<std::size_t>(ander)] = q;
    const std::size_t n = std::min(w.ig.punten.size(), w.kr.krachten.size());
    const int midden = w.ig.middenPunt[0];
    for (std::size_t i = 0; i < n; ++i) {
        const KpstlDg& p = w.ig.punten[i];
        KpstlKrD& k = w.kr.krachten[i];
        const double x = p.positie;
        float m;
        if (p.vlaggen & PUNT_BEGIN) m = M1;
        else if (p.vlaggen & PUNT_EIND) m = M2;
        else if (static_cast<int>(i) + 1 == midden || (p.vlaggen & PUNT_MIDDEN)) m = Mm;
        else m = lijn(x);
        (ander == 0 ? k.My : k.Mz) = m;
        float v;
        if (p.vlaggen & PUNT_BEGIN) v = V1;
        else if (p.vlaggen & PUNT_EIND) v = V2;
        else if (std::fabs(Vm) <= vGrens || xm <= 0.01f) v = static_cast<float>(V1 + (V2 - V1) * x / L);
        else if (x <= xm) v = static_cast<float>(V1 + (Vm - V1) * x / xm);
        else v = static_cast<float>(Vm + (V2 - Vm) * (x - xm) / (L - xm));
        (as == 0 ? k.Vy : k.Vz) = v;
    }
    return q;
}

float StaalToets_ZoekOplegKracht(const std::vector<StaalOplegKracht>& t, int staaf, int knoop) {
    for (const StaalOplegKracht& r : t) {
        if (r.eersteStaaf == staaf && r.beginKnoop == knoop) return r.kracht[0];
        if (r.laatsteStaaf == staaf && r.eindKnoop == knoop) return r.kracht[1];
    }
    return 0.0f;
}

float StaalToets_ZoekOplegKrachtBuur(const std::vector<StaalOplegKracht>& t, int eind, int staaf, int knoop) {
    const StaalOplegKracht* eigen = nullptr;
    for (const StaalOplegKracht& r : t)
        if ((r.eersteStaaf == staaf && r.beginKnoop == knoop) || (r.laatsteStaaf == staaf && r.eindKnoop == knoop)) {
            eigen = &r;
            break;
        }
    if (eigen == nullptr) return 0.0f;
    for (const StaalOplegKracht& r : t) {
        if (r.balk != eigen->balk || r.eersteStaaf == staaf || r.laatsteStaaf == staaf) continue;
        if (r.beginKnoop == knoop || r.eindKnoop == knoop) return r.kracht[static_cast<std::size_t>(eind == 0 ? 0 : 1)];
    }
    return 0.0f;
}

std::vector<double> Sigmabeam_SchotPosities(const std::vector<int>& schotKnopen, int beginKnoop, int eindKnoop, float L,
                                            std::array<int32_t, 2>& zonderSchot) {
    std::vector<double> p;
    for (int knoop : schotKnopen) {
        if (p.size() >= 4) break;
        if (knoop == beginKnoop) {
            p.push_back(0.0);
            p.push_back(0.002);
            zonderSchot[0] = 0;
        } else if (knoop == eindKnoop) {
            p.push_back((L - 2.0) / 1000.0);
            p.push_back(L / 1000.0);
            zonderSchot[1] = 0;
        }
    }
    return p;
}

namespace {

std::string Hoofdletters(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// The name without its strip value: the word that starts with "d=" (any case) and the blank before it.
std::string ZonderStrip(const std::string& naam) {
    const std::string h = Hoofdletters(naam);
    const std::size_t d = h.find("D=");
    if (d == std::string::npos) return naam;
    std::size_t begin = d;
    while (begin > 0 && naam[begin - 1] == ' ') --begin;
    const std::size_t eind = naam.find(' ', d);
    return naam.substr(0, begin) + (eind == std::string::npos ? std::string() : naam.substr(eind));
}

// The dimensions up to the first "+" (the further plates are the same section's extras).
std::string EenvoudigeAfmetingen(const std::string& naam) {
    const std::size_t plus = naam.find('+');
    std::string s = plus == std::string::npos ? naam : naam.substr(0, plus);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

std::string Sigmabeam_NormaliseerNaam(const std::string& naam) {
    static const std::string kort = "SB ", lang = "SIGMABEAM ";
    if (naam.size() < kort.size() || Hoofdletters(naam.substr(0, kort.size())) != kort) return naam;
    std::string uit;
    const std::string h = Hoofdletters(naam);
    std::size_t i = 0;
    while (i < naam.size()) {
        if (h.compare(i, kort.size(), kort) == 0) {
            uit += lang;
            i += kort.size();
        } else {
            uit += naam[i++];
        }
    }
    return uit;
}

int Sigmabeam_VergelijkNamen(const std::string& a, const std::string& b, bool simpel) {
    std::string x = Sigmabeam_NormaliseerNaam(a), y = Sigmabeam_NormaliseerNaam(b);
    if (!simpel) {
        x = EenvoudigeAfmetingen(ZonderStrip(x));
        y = EenvoudigeAfmetingen(ZonderStrip(y));
    }
    return Hoofdletters(x).compare(Hoofdletters(y));
}

int Sigmabeam_ZoekProfielInBuffer(const std::vector<std::string>& namen, const std::string& naam) {
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (Sigmabeam_VergelijkNamen(namen[i], naam, false) == 0) return static_cast<int>(i);
    return -1;
}
