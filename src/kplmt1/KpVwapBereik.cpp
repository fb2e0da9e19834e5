#include "KpVwapBereik.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "KpModel.h"
#include "KpProjectData.h"

void VwapBereik_NaarImage(const VwapBereik& r, uint8_t* o) {
    std::memset(o, 0, kVwapBereikLengte);
    KpImgZetI16(o, 0, r.vrij0);
    KpImgZetI16(o, 2, r.Nummer);
    KpImgZetI16(o, 4, r.LabelNummer);
    KpImgZetI16(o, 6, r.Zijde);
    KpImgZetI16(o, 8, r.vrij8);
    KpImgZetI16(o, 10, r.vrij10);
    KpImgZetI16(o, 12, r.IsBasis);
    KpImgZetI16(o, 14, r.vrij14);
    const double d[] = {r.Diameter,   r.Begin,      r.Eind,      r.VerlengingBegin, r.VerlengingEind,
                        r.Mm2,        r.Verankeringslengte, r.vrij72, r.LaagHoogte, r.NodigBegin,
                        r.NodigEind,  r.Aantal,     r.PerBundel};
    for (int i = 0; i < 13; ++i) KpImgZetF64(o, 16 + 8 * i, d[i]);
    KpImgZetI32(o, 120, r.Laag);
    KpImgZetF64(o, 124, r.BenodigdeVerankeringBegin);
    KpImgZetF64(o, 132, r.BenodigdeVerankeringEind);
    KpImgZetI32(o, 140, r.BreedteAfhankelijk);
    KpImgZetI32(o, 144, r.vrij144);
    KpImgZetI32(o, 148, r.StaafSoort);
    KpImgZetI32(o, 152, r.vrij152);
    std::memcpy(o + 156, r.vrij156.data(), 8);
    KpImgZetF64(o, 164, r.HoogteBegin);
    KpImgZetF64(o, 172, r.HoogteEind);
    KpImgZetI32(o, 180, r.BundelSoort);
    KpImgZetI32(o, 184, r.VerbindingBegin);
    KpImgZetI32(o, 188, r.VerbindingEind);
    KpImgZetF64(o, 192, r.OverlapFactorBegin);
    KpImgZetF64(o, 200, r.OverlapFactorEind);
    KpImgZetI32(o, 208, r.PartnerBegin);
    KpImgZetI32(o, 212, r.PartnerEind);
    KpImgZetI32(o, 216, r.ZoneNummer);
}

VwapBereik VwapBereik_UitImage(const uint8_t* o) {
    VwapBereik r;
    r.vrij0 = KpImgI16(o, 0);
    r.Nummer = KpImgI16(o, 2);
    r.LabelNummer = KpImgI16(o, 4);
    r.Zijde = KpImgI16(o, 6);
    r.vrij8 = KpImgI16(o, 8);
    r.vrij10 = KpImgI16(o, 10);
    r.IsBasis = KpImgI16(o, 12);
    r.vrij14 = KpImgI16(o, 14);
    double* d[] = {&r.Diameter,   &r.Begin,      &r.Eind,      &r.VerlengingBegin, &r.VerlengingEind,
                   &r.Mm2,        &r.Verankeringslengte, &r.vrij72, &r.LaagHoogte, &r.NodigBegin,
                   &r.NodigEind,  &r.Aantal,     &r.PerBundel};
    for (int i = 0; i < 13; ++i) *d[i] = KpImgF64(o, 16 + 8 * i);
    r.Laag = KpImgI32(o, 120);
    r.BenodigdeVerankeringBegin = KpImgF64(o, 124);
    r.BenodigdeVerankeringEind = KpImgF64(o, 132);
    r.BreedteAfhankelijk = KpImgI32(o, 140);
    r.vrij144 = KpImgI32(o, 144);
    r.StaafSoort = KpImgI32(o, 148);
    r.vrij152 = KpImgI32(o, 152);
    std::memcpy(r.vrij156.data(), o + 156, 8);
    r.HoogteBegin = KpImgF64(o, 164);
    r.HoogteEind = KpImgF64(o, 172);
    r.BundelSoort = KpImgI32(o, 180);
    r.VerbindingBegin = KpImgI32(o, 184);
    r.VerbindingEind = KpImgI32(o, 188);
    r.OverlapFactorBegin = KpImgF64(o, 192);
    r.OverlapFactorEind = KpImgF64(o, 200);
    r.PartnerBegin = KpImgI32(o, 208);
    r.PartnerEind = KpImgI32(o, 212);
    r.ZoneNummer = KpImgI32(o, 216);
    return r;
}

// ------------------------------------------------------------------ labels

namespace {
constexpr int kTweeLetters = 26;          // "aa"
constexpr int kDrieLetters = 26 + 26 * 26;  // "aaa" = 702
constexpr int kLaatsteLabel = kDrieLetters + 26 * 26 * 26 - 1;  // "zzz"
}  // namespace

std::string GetLetterLabel(int index) {
    if (index < 0 || index == 0xFFFF || index > kLaatsteLabel) return " ";
    if (index < kTweeLetters) return std::string(1, static_cast<char>('a' + index));
    if (index < kDrieLetters)
        return {static_cast<char>('a' + index / 26 - 1), static_cast<char>('a' + index % 26)};
    const int n = index - kDrieLetters;
    return {static_cast<char>('a' + n / 676), static_cast<char>('a' + n / 26 % 26), static_cast<char>('a' + n % 26)};
}

int GetLetterIndex(const std::string& tekst) {
    std::string t;
    for (char c : tekst) {
        if (c == ' ') continue;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return -1;
        t += c;
    }
    switch (t.size()) {
    case 1: return t[0] - 'a';
    case 2: return (t[0] - 'a' + 1) * 26 + (t[1] - 'a');
    case 3: return kDrieLetters + (t[0] - 'a') * 676 + (t[1] - 'a') * 26 + (t[2] - 'a');
    default: return -1;
    }
}

// ------------------------------------------------------------------ the table

bool VwapBereikTabel::RuimteVoorEen() {
    if (Aantal() < capaciteit) return true;
    if (capaciteit >= kVwapMaxBereiken) return false;
    capaciteit = std::min(std::max(capaciteit, Aantal()) + kVwapGroei, kVwapMaxBereiken);
    // The slots grow by 25, the storage geometrically: a reserve of exactly the new slot count would copy the
    // whole table at every 25th range (10000 ranges: 400 copies of up to 2 MB).
    if (r.capacity() < static_cast<std::size_t>(capaciteit))
        r.reserve(std::max(static_cast<std::size_t>(capaciteit), 2 * r.capacity()));
    return Aantal() < capaciteit;
}

void VwapBereikKopieer(VwapBereik& naar, const VwapBereik& van) {
    const int32_t zone = naar.ZoneNummer;
    naar = van;
    naar.ZoneNummer = zone;
}

int VwapBereikInvoegen(VwapBereikTabel& t, int at) {
    if (at < 0 || at > t.Aantal() || !t.RuimteVoorEen()) return 0;
    t.r.emplace_back();
    // every link that names a moved record (number at + 1 and up) moves with it
    for (VwapBereik& b : t.r) {
        if (b.VerbindingBegin > at) ++b.VerbindingBegin, ++b.PartnerBegin;
        if (b.VerbindingEind > at) ++b.VerbindingEind, ++b.PartnerEind;
    }
    for (int i = t.Aantal() - 1; i > at; --i) {
        VwapBereikKopieer(t.r[static_cast<std::size_t>(i)], t.r[static_cast<std::size_t>(i - 1)]);
        t.r[static_cast<std::size_t>(i)].Nummer = t.r[static_cast<std::size_t>(i)].LabelNummer = static_cast<int16_t>(i);
    }
    return 1;
}

void VwapBereikVerwijderen(VwapBereikTabel& t, int b) {
    if (b < 0 || b >= t.Aantal()) return;
    t.r.erase(t.r.begin() + b);
    for (std::size_t i = 0; i < t.r.size(); ++i) {
        VwapBereik& x = t.r[i];
        if (x.VerbindingBegin == b + 1) x.VerbindingBegin = 0, x.PartnerBegin = 0;
        else if (x.VerbindingBegin > b + 1) --x.VerbindingBegin, --x.PartnerBegin;
        if (x.VerbindingEind == b + 1) x.VerbindingEind = 0, x.PartnerEind = 0;
        else if (x.VerbindingEind > b + 1) --x.VerbindingEind, --x.PartnerEind;
        if (static_cast<int>(i) >= b) x.Nummer = x.LabelNummer = static_cast<int16_t>(i);
    }
}

double BepaalVeldLengteInclUitsteek(const VwapBereik& r) {
    double l = r.Eind - r.Begin;
    if (r.VerbindingBegin <= 0) l += r.VerlengingBegin;
    if (r.VerbindingEind <= 0) l += r.VerlengingEind;
    return l;
}

bool VergelijkVwapBereiken(const VwapBereik& a, const VwapBereik& b) {
    const bool va = a.Aantal > 0, vb = b.Aantal > 0;
    if (va != vb) return va;
    if ((a.IsBasis != 0) != (b.IsBasis != 0)) return a.IsBasis != 0;
    if (a.Zijde != b.Zijde) return a.Zijde > b.Zijde;
    if (a.Begin != b.Begin) return a.Begin < b.Begin;
    return a.Eind > b.Eind;
}

void VwapBereikenOpruimen(VwapBereikTabel& t) {
    const int n = t.Aantal();
    std::vector<int> volgorde(static_cast<std::size_t>(n));
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int b) {
        return VergelijkVwapBereiken(t.r[static_cast<std::size_t>(a)], t.r[static_cast<std::size_t>(b)]);
    });
    std::vector<int> nieuw(static_cast<std::size_t>(n));
    std::vector<VwapBereik> r(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        nieuw[static_cast<std::size_t>(volgorde[static_cast<std::size_t>(i)])] = i;
        r[static_cast<std::size_t>(i)] = t.r[static_cast<std::size_t>(volgorde[static_cast<std::size_t>(i)])];
    }
    auto koppel = [&](int32_t& verbinding, int32_t& partner) {
        if (verbinding >= 1 && verbinding <= n) {
            const int j = nieuw[static_cast<std::size_t>(verbinding - 1)];
            verbinding = j + 1, partner = j;
        } else {
            verbinding = 0, partner = 0;
        }
    };
    for (VwapBereik& b : r) koppel(b.VerbindingBegin, b.PartnerBegin), koppel(b.VerbindingEind, b.PartnerEind);
    t.r = std::move(r);
    for (int i = t.Aantal() - 1; i >= 0; --i)
        if (!(t.r[static_cast<std::size_t>(i)].Aantal > 0)) VwapBereikVerwijderen(t, i);
    for (int i = 0; i < t.Aantal(); ++i)
        t.r[static_cast<std::size_t>(i)].Nummer = t.r[static_cast<std::size_t>(i)].LabelNummer = static_cast<int16_t>(i);
}

int VwapKetenBegin(const VwapBereikTabel& t, int r) {
    for (int stap = 0; stap < t.Aantal(); ++stap) {
        const int v = t.r[static_cast<std::size_t>(r)].VerbindingBegin;
        if (v < 1 || v > t.Aantal() || v - 1 == r) break;
        r = v - 1;
    }
    return r;
}

void VwapKetenWissen(VwapBereikTabel& t, int r) {
    if (r < 0 || r >= t.Aantal()) return;
    int k = VwapKetenBegin(t, r);
    for (int stap = 0; stap < t.Aantal() && k >= 0 && k < t.Aantal(); ++stap) {
        VwapBereik& b = t.r[static_cast<std::size_t>(k)];
        const int volgende = b.VerbindingEind - 1;
        b.VerbindingBegin = b.VerbindingEind = b.PartnerBegin = b.PartnerEind = 0;
        b.VerlengingBegin = b.VerlengingEind = b.OverlapFactorBegin = b.OverlapFactorEind = 0;
        if (volgende < 0 || volgende == k) break;
        k = volgende;
    }
}

bool VwapBereik_Herstel(VwapBereik& r) {
    const double w[] = {r.Diameter, r.Begin, r.Eind, r.VerlengingBegin, r.VerlengingEind, r.Mm2, r.Aantal,
                        r.PerBundel, r.NodigBegin, r.NodigEind};
    bool goed = r.Laag >= 0 && r.Laag <= 3;
    for (double v : w) goed = goed && std::isfinite(v);
    goed = goed && r.Aantal >= 0 && r.Begin <= r.Eind && r.Mm2 >= 0 && r.Diameter >= 0 && r.PerBundel >= 0;
    if (goed) return false;
    // nothing of a damaged range is drawn or checked: it becomes an empty slot without links
    VwapBereik leeg;
    leeg.Nummer = r.Nummer;
    leeg.LabelNummer = r.LabelNummer;
    leeg.Zijde = static_cast<int16_t>(r.Zijde == 1 ? 1 : 0);
    r = leeg;
    return true;
}

VwapBereikTabel VwapTabel_Lees(const Balk& b) {
    VwapBereikTabel t;
    const VrDynArray* a = b.voorgWapening;
    if (a == nullptr || a->data == nullptr) return t;
    t.r.reserve(static_cast<std::size_t>(a->count));
    for (int i = 0; i < a->count; ++i)
        t.r.push_back(VwapBereik_UitImage(static_cast<const uint8_t*>(a->data) + static_cast<std::size_t>(i) * kVwapBereikLengte));
    t.capaciteit = std::max(a->capacity, a->count);
    return t;
}

bool VwapTabel_Schrijf(Balk& b, const VwapBereikTabel& t) {
    VrDynArray* a = b.voorgWapening;
    if (a == nullptr || t.Aantal() > kVwapMaxBereiken) return false;
    if (a->elementSize != kVwapBereikLengte) return false;
    if (!VrDynArray_ZetAantal(a, t.Aantal())) return false;
    for (int i = 0; i < t.Aantal(); ++i)
        VwapBereik_NaarImage(t.r[static_cast<std::size_t>(i)], static_cast<uint8_t*>(a->data) + static_cast<std::size_t>(i) * kVwapBereikLengte);
    return true;
}

std::vector<int> VwapBereiken_Herstel(KpModel& m) {
    std::vector<int> balken;
    for (int i = 0; i < GetAantalBalken(m); ++i) {
        Balk* b = GetBalk(m, i);
        if (b == nullptr || b->voorgWapening == nullptr || b->voorgWapening->count == 0) continue;
        VwapBereikTabel t = VwapTabel_Lees(*b);
        bool hersteld = false;
        for (VwapBereik& r : t.r) {
            hersteld = VwapBereik_Herstel(r) || hersteld;
            // a link to no record of the table is no link
            if (r.VerbindingBegin < 0 || r.VerbindingBegin > t.Aantal()) r.VerbindingBegin = r.PartnerBegin = 0, hersteld = true;
            if (r.VerbindingEind < 0 || r.VerbindingEind > t.Aantal()) r.VerbindingEind = r.PartnerEind = 0, hersteld = true;
        }
        if (!hersteld) continue;
        // a link to a range that is now empty is dissolved on both sides
        for (int k = 0; k < t.Aantal(); ++k)
            if (!(t.r[static_cast<std::size_t>(k)].Aantal > 0)) {
                for (VwapBereik& x : t.r) {
                    if (x.VerbindingBegin == k + 1) x.VerbindingBegin = x.PartnerBegin = 0;
                    if (x.VerbindingEind == k + 1) x.VerbindingEind = x.PartnerEind = 0;
                }
            }
        VwapTabel_Schrijf(*b, t);
        balken.push_back(i + 1);
    }
    return balken;
}
