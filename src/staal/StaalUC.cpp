// The unity-check lists (see StaalUC.h).
#include "StaalUC.h"

#include "KpBlokOpslag.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>


#include "kplib_selftest.h"
#include "kpprf.h"
#include "kpstl.h"
#include "kpstl_meldingen.h"
#include "kpstl_na3p11.h"

float StaalUC_Stap(float L) { return KPLIB_GetVexoTestAuto() ? L / 4.0f : L / 20.0f; }

void StaalUC_VoegPuntToe(std::vector<std::pair<float, float>>& d, float u, float x, float L) {
    const float s = StaalUC_Stap(L);
    float xr = s > 0 ? std::floor((x - s / 2) / s + 0.5f) * s : x;
    xr = std::clamp(xr, 0.0f, std::max(L, 0.0f));
    if (d.empty()) {
        d.emplace_back(xr, u);
        return;
    }
    if (d.back().first > xr + 1) {
        std::size_t i = 0;
        while (i < d.size() && !(xr <= d[i].first + 1)) ++i;
        if (std::fabs(xr - d[i].first) <= 1.1f) {
            if (u > d[i].second) d[i] = {xr, u};
        } else {
            d.insert(d.begin() + static_cast<std::ptrdiff_t>(i), {xr, u});
        }
        return;
    }
    if (std::fabs(d.back().first - xr) <= 1) {
        if (u > d.back().second) d.back() = {xr, u};
    } else {
        d.emplace_back(xr, u);
    }
}

void StaalUC_Classificeer(const KpstlWerkRecord& w, StaalUCCategorieen& cat, bool metDiagram) {
    cat = StaalUCCategorieen{};
    int32_t prof = -1, mat = -1, pi = -1;
    KPSTL_GetProfMatIndices(w, 0, &prof, &mat, &pi, 1);
    bool kipGevoelig = false;
    if (prof >= 0 && prof < static_cast<int>(w.pg.size())) {
        const KpstlPg& p = w.pg[static_cast<std::size_t>(prof)];
        // our profile library has no feature 22; a profile with flanges stands for it
        kipGevoelig = NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(p.type, p.h, p.b) == 1 &&
                      KPPRF_IsProfKenmerk(p.type, ISPRF_MET_FLENZEN) == 1;
    }
    const int nPunten = static_cast<int>(w.ig.punten.size());
    for (const KpstlUc& e : w.uc) {
        if (e.soort != STL_TOETS) continue;
        const KpstlSoortArtikel a = KPSTL_SoortArtikel(e.soort, e.artikel);
        const bool knik = a.bKnik || a.bTorsie || a.bTorsieknik;
        const bool kip = a.bKip && kipGevoelig;
        if (e.punt <= 0) {
            float* doel = kip && !knik ? &cat.kip : (!kip && knik ? &cat.knik : (kip && knik ? &cat.knikKip : nullptr));
            if (!doel) doel = a.bBrand ? &cat.brand : &cat.sterkte;
            *doel = std::max(*doel, e.unity);
            continue;
        }
        if (!a.bBrand) {
            if (e.punt == 1) {
                cat.begin = std::max(cat.begin, e.unity);
            } else if (e.punt == nPunten) {
                cat.eind = std::max(cat.eind, e.unity);
            } else if (e.unity > cat.sterkte) {
                cat.sterkte = e.unity, cat.sterktePositie = e.positie;
            }
        }
        if (metDiagram) StaalUC_VoegPuntToe(cat.diagram, e.unity, e.positie, w.ig.lengte);
    }
    cat.van = 0, cat.tot = w.ig.lengte;
}

namespace {

constexpr std::size_t kGrotePagina = kprekdrv::kKpGrotePagina;

// A category value that starts at -1, as the lists keep it (see StaalUCLijsten::Opslag).
constexpr uint32_t kMinEen = 0xBF800000u;  // the bits of -1.0f
uint32_t Bewaar(float v) { return std::bit_cast<uint32_t>(v) ^ kMinEen; }
float Terug(uint32_t b) { return std::bit_cast<float>(b ^ kMinEen); }

bool MetDiagram(int lijst) {
    return lijst == kUcLijstStaaf || lijst == kUcLijstCombStaaf || lijst == kUcLijstTypeStaaf ||
           lijst == kUcLijstCombElement || lijst == kUcLijstTypeElement;
}

}  // namespace

void* StaalUc_NulGeheugen(std::size_t bytes) {
#if defined(__linux__)
    // A large list is a mapping on a huge-page boundary (zeroed; its pages are taken when first written).
    if (bytes >= kGrotePagina) {
        if (void* p = kprekdrv::KpGrootBlok(bytes)) return p;
        throw std::bad_alloc();
    }
#endif
    void* p = std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void StaalUc_GeefVrij(void* p, std::size_t bytes) noexcept {
    if (p == nullptr) return;
#if defined(__linux__)
    if (bytes >= kGrotePagina) {
        kprekdrv::KpGrootBlokVrij(p, bytes);
        return;
    }
#endif
    std::free(p);
}

void StaalUCLijsten::Reserveer(int staven, int doorsneden, int elementen) {
    const std::size_t c = static_cast<std::size_t>(std::max(nComb_, 1));
    const std::size_t n[kUcLijsten] = {c,
                                       static_cast<std::size_t>(std::max(staven, 0)),
                                       static_cast<std::size_t>(std::max(doorsneden, 0)),
                                       static_cast<std::size_t>(std::max(elementen, 0)),
                                       11,
                                       c * static_cast<std::size_t>(std::max(staven, 0)),
                                       11 * static_cast<std::size_t>(std::max(staven, 0)),
                                       c * static_cast<std::size_t>(std::max(elementen, 0)),
                                       11 * static_cast<std::size_t>(std::max(elementen, 0)),
                                       c * static_cast<std::size_t>(std::max(doorsneden, 0)),
                                       11 * static_cast<std::size_t>(std::max(doorsneden, 0))};
    for (int l = 0; l < kUcLijsten; ++l) Groei(l, n[l]);
    if (staafElement_.size() < n[kUcLijstStaaf]) {
        staafElement_.resize(n[kUcLijstStaaf], 0);
        staafProfiel_.resize(n[kUcLijstStaaf], 0);
    }
}

std::size_t StaalUCLijsten::N1(int lijst) const {
    return lijst == kUcLijstTypeStaaf || lijst == kUcLijstTypeElement || lijst == kUcLijstTypeDoorsnede
               ? 11
               : static_cast<std::size_t>(std::max(nComb_, 1));
}

std::size_t StaalUCLijsten::Plek(int lijst, std::size_t index) const {
    if (!IsPaar(lijst)) return index;
    const std::size_t n1 = N1(lijst);
    return index % n1 * breedte_[static_cast<std::size_t>(lijst)] + index / n1;
}

void StaalUCLijsten::Groei(int lijst, std::size_t aantal) {
    const std::size_t li = static_cast<std::size_t>(lijst);
    if (aantal <= aantal_[li]) return;
    auto nieuweLijst = [](std::size_t n) {
        const std::size_t bytes = n * sizeof(Opslag);
        return std::unique_ptr<Opslag[], StaalUcVrijgever>(static_cast<Opslag*>(StaalUc_NulGeheugen(bytes)),
                                                           StaalUcVrijgever{bytes});
    };
    if (!IsPaar(lijst)) {
        if (aantal > ruimte_[li]) {
            const std::size_t ruimte = std::max(aantal, ruimte_[li] + ruimte_[li] / 2);
            auto nieuw = nieuweLijst(ruimte);
            if (ruimte_[li] > 0) std::memcpy(nieuw.get(), lijsten_[li].get(), ruimte_[li] * sizeof(Opslag));
            lijsten_[li] = std::move(nieuw);
            ruimte_[li] = ruimte;
        }
        aantal_[li] = aantal;
        return;
    }
    const std::size_t n1 = N1(lijst), nodig = (aantal + n1 - 1) / n1;
    if (nodig > breedte_[li]) {
        // a second key beyond the room: every first key's row gets the new width (half as much again at least)
        const std::size_t oud = breedte_[li];
        const std::size_t breedte = oud == 0 ? nodig : std::max(nodig, oud + oud / 2);
        if (lijst == kGepakt) {
            const std::size_t bytes = n1 * breedte * sizeof(uint8_t*);
            std::unique_ptr<uint8_t*[], StaalUcVrijgever> nieuw(static_cast<uint8_t**>(StaalUc_NulGeheugen(bytes)),
                                                                 StaalUcVrijgever{bytes});
            for (std::size_t a = 0; a < n1 && oud > 0; ++a)
                std::memcpy(&nieuw[a * breedte], &gepakt_[a * oud], oud * sizeof(uint8_t*));
            gepakt_ = std::move(nieuw);
        } else {
            auto nieuw = nieuweLijst(n1 * breedte);
            for (std::size_t a = 0; a < n1 && oud > 0; ++a)
                std::memcpy(&nieuw[a * breedte], &lijsten_[li][a * oud], oud * sizeof(Opslag));
            lijsten_[li] = std::move(nieuw);
        }
        ruimte_[li] = n1 * breedte;
        breedte_[li] = breedte;
    }
    aantal_[li] = aantal;
}

int StaalUCLijsten::Index(int lijst, int k1, int k2) const {
    if (k1 < 0 || k2 < 0) return -1;
    switch (lijst) {
        case kUcLijstCombStaaf:
        case kUcLijstCombElement:
        case kUcLijstCombDoorsnede: return k1 + k2 * std::max(nComb_, 1);
        case kUcLijstTypeStaaf:
        case kUcLijstTypeElement:
        case kUcLijstTypeDoorsnede: return k1 + k2 * 11;
        default: return -1;
    }
}

StaalUcSamenvatting StaalUCLijsten::Lees(const Opslag& o) {
    StaalUcSamenvatting r;
    r.geldig = o.geldig, r.unity = o.unity, r.type = o.type, r.staaf = o.staaf, r.profiel = o.profiel;
    r.combinatie = o.combinatie;
    StaalUCCategorieen& c = r.cat;
    c.knik = Terug(o.knik), c.kip = Terug(o.kip), c.knikKip = Terug(o.knikKip);
    c.begin = Terug(o.begin), c.sterkte = Terug(o.sterkte), c.eind = Terug(o.eind);
    c.sterktePositie = o.sterktePositie;
    c.doorb1 = Terug(o.doorb1), c.doorb2 = Terug(o.doorb2), c.brand = Terug(o.brand);
    c.van = o.van, c.tot = o.tot, c.doorbType = o.doorbType;
    c.diagram.reserve(o.diagramAantal);
    for (uint32_t i = 0; i < o.diagramAantal; ++i) c.diagram.emplace_back(o.diagram[i].x, o.diagram[i].u);
    return r;
}

void StaalUCLijsten::SchrijfDiagram(Opslag& o, const std::vector<std::pair<float, float>>& d) {
    if (d.size() > o.ruimte) {
        // a diagram that outgrows its room moves to the end of the store (its old room stays unused)
        if (d.size() > UINT32_MAX) throw std::bad_alloc();
        o.diagram = punten_->neem<Punt>(d.size());
        o.ruimte = static_cast<uint32_t>(d.size());
    }
    for (std::size_t i = 0; i < d.size(); ++i) o.diagram[i] = {d[i].first, d[i].second};
    o.diagramAantal = static_cast<uint32_t>(d.size());
}

const StaalUCLijsten::Opslag* StaalUCLijsten::Record(int lijst, std::size_t index, Leesbuffer& buffer) const {
    if (lijst == kGepakt) {
        buffer.o = Opslag{};
        if (const uint8_t* p = gepakt_[Plek(lijst, index)]) PakUit(p, index, buffer.o, buffer.punten);
        return &buffer.o;
    }
    const Opslag* o = &lijsten_[static_cast<std::size_t>(lijst)][Plek(lijst, index)];
    if (lijst != kUcLijstCombStaaf && lijst != kUcLijstTypeStaaf) return o;
    const std::size_t n1 = N1(lijst), staaf = index / n1;
    const int32_t e = DeeltElement(staaf);
    if (e <= 0) return o;
    // a bar that shares its element's records: the element's at the same combination or type
    const int elementLijst = lijst == kUcLijstCombStaaf ? kUcLijstCombElement : kUcLijstTypeElement;
    const std::size_t i = index % n1 + static_cast<std::size_t>(e - 1) * n1;
    if (i >= aantal_[static_cast<std::size_t>(elementLijst)])
        buffer.o = Opslag{};
    else if (elementLijst == kGepakt)
        Record(elementLijst, i, buffer);
    else
        buffer.o = lijsten_[static_cast<std::size_t>(elementLijst)][Plek(elementLijst, i)];
    // every registration took the bar and its cross-section over with its unity (the first always, being valid)
    if (buffer.o.geldig != 0) buffer.o.staaf = static_cast<int32_t>(staaf), buffer.o.profiel = staafProfiel_[staaf];
    return &buffer.o;
}

bool StaalUCLijsten::DeelStaaf(int e, const StaalUcStaaf& s, bool gelijk) {
    if (delenUit_ || s.staaf < 0) return false;
    const std::size_t b = static_cast<std::size_t>(s.staaf);
    if (b >= staafElement_.size()) staafElement_.resize(b + 1, 0), staafProfiel_.resize(b + 1, 0);
    int32_t& toestand = staafElement_[b];
    if (toestand < 0) return false;
    if (toestand == 0 && gelijk) {
        toestand = e + 1;
        staafProfiel_[b] = s.profiel;
        return true;
    }
    if (toestand == e + 1 && staafProfiel_[b] == s.profiel && gelijk) return true;
    if (toestand > 0) EigenRecords(b);
    toestand = -1;
    return false;
}

void StaalUCLijsten::EigenRecords(std::size_t staaf) {
    const int32_t e = DeeltElement(staaf);
    if (e <= 0) return;
    Leesbuffer buffer;
    for (const auto& [lijst, elementLijst] :
         {std::pair{kUcLijstCombStaaf, kUcLijstCombElement}, {kUcLijstTypeStaaf, kUcLijstTypeElement}}) {
        const std::size_t n1 = N1(lijst);
        for (std::size_t k = 0; k < n1; ++k) {
            const std::size_t i = k + static_cast<std::size_t>(e - 1) * n1, j = k + staaf * n1;
            if (i >= aantal_[static_cast<std::size_t>(elementLijst)]) break;
            const Opslag& bron = *Record(elementLijst, i, buffer);
            if (bron.geldig == 0) continue;
            Groei(lijst, j + 1);
            Opslag& doel = lijsten_[static_cast<std::size_t>(lijst)][Plek(lijst, j)];
            doel = bron;
            doel.staaf = static_cast<int32_t>(staaf), doel.profiel = staafProfiel_[staaf];
            if (elementLijst == kGepakt) {
                // the unpacked diagram gets room of its own
                doel.diagram = nullptr, doel.diagramAantal = 0, doel.ruimte = 0;
                werkDiagram_.clear();
                for (uint32_t p = 0; p < bron.diagramAantal; ++p)
                    werkDiagram_.emplace_back(bron.diagram[p].x, bron.diagram[p].u);
                if (!werkDiagram_.empty()) SchrijfDiagram(doel, werkDiagram_);
            } else {
                // the diagram shared: room in neither record, so that a later change of one moves it out
                doel.ruimte = 0;
                lijsten_[static_cast<std::size_t>(elementLijst)][Plek(elementLijst, i)].ruimte = 0;
            }
        }
    }
    staafElement_[staaf] = -1;
}

void StaalUCLijsten::StopDelen() {
    if (delenUit_) return;
    for (std::size_t b = 0; b < staafElement_.size(); ++b) EigenRecords(b);
    delenUit_ = true;
}

void StaalUCLijsten::Registreer(int lijst, int index, const StaalUcSamenvatting& r) {
    if (lijst >= kUcLijstCombStaaf && lijst <= kUcLijstTypeElement) StopDelen();
    RegistreerIntern(lijst, index, r);
}

void StaalUCLijsten::RegistreerIntern(int lijst, int index, const StaalUcSamenvatting& r) {
    if (lijst < 0 || lijst >= kUcLijsten || index < 0) return;
    Groei(lijst, static_cast<std::size_t>(index) + 1);
    const std::size_t i = static_cast<std::size_t>(index);
    if (lijst != kGepakt) {
        Voeg(lijst, lijsten_[static_cast<std::size_t>(lijst)][Plek(lijst, i)], r);
        return;
    }
    // a packed record: unpacked, merged with room for every new point, packed again in its place when it fits
    uint8_t*& plek = gepakt_[Plek(lijst, i)];
    Opslag s{};
    const std::size_t oud = plek ? PakUit(plek, i, s, werkPunten_) : 0;
    werkPunten_.resize(s.diagramAantal + r.cat.diagram.size());
    s.diagram = werkPunten_.data();
    s.ruimte = static_cast<uint32_t>(werkPunten_.size());
    Voeg(lijst, s, r);
    PakIn(s, i, werkBytes_);
    if (werkBytes_.size() > oud) plek = NeemBytes(werkBytes_.size());
    std::memcpy(plek, werkBytes_.data(), werkBytes_.size());
}

void StaalUCLijsten::Voeg(int lijst, Opslag& s, const StaalUcSamenvatting& r) {
    if (r.unity >= s.unity) {
        s.geldig = r.geldig, s.unity = r.unity, s.staaf = r.staaf, s.profiel = r.profiel;
        s.combinatie = r.combinatie, s.type = r.type;
    }
    const StaalUCCategorieen& b = r.cat;
    for (auto [x, y] : {std::pair{&s.knik, b.knik}, {&s.kip, b.kip}, {&s.knikKip, b.knikKip}, {&s.doorb1, b.doorb1},
                        {&s.doorb2, b.doorb2}, {&s.brand, b.brand}, {&s.begin, b.begin}, {&s.eind, b.eind}})
        *x = Bewaar(std::max(Terug(*x), y));
    if (b.sterkte > Terug(s.sterkte) && r.type != 6) s.sterkte = Bewaar(b.sterkte), s.sterktePositie = b.sterktePositie;
    s.doorbType = b.doorbType;
    if (!MetDiagram(lijst) || b.diagram.empty()) return;
    std::vector<std::pair<float, float>>& a = werkDiagram_;
    a.clear();
    for (uint32_t i = 0; i < s.diagramAantal; ++i) a.emplace_back(s.diagram[i].x, s.diagram[i].u);
    const float halfStap = StaalUC_Stap(b.tot) / 2;
    for (const auto& [x, u] : b.diagram) {
        if (x < b.van - 0.001f || x > b.tot + 0.001f) continue;
        // the diagram is ascending: the first point within half a step lies at or after x - halfStap
        auto it = std::lower_bound(a.begin(), a.end(), x - halfStap, [](const auto& p, float v) { return p.first <= v; });
        if (it != a.end() && std::fabs(it->first - x) < halfStap) {
            if (u > it->second) *it = {x, u}, s.van = b.van, s.tot = b.tot;
        } else {
            StaalUC_VoegPuntToe(a, u, x, b.tot);
            s.van = b.van, s.tot = b.tot;
        }
    }
    SchrijfDiagram(s, a);
}

// ---- The packed list ---------------------------------------------------------------------------------------

namespace {

// The positions of a diagram's grid (StaalUC_VoegPuntToe): point k of the grid of L / 20.
float Roosterpunt(int k, float L) {
    const float s = L / 20.0f;
    return std::clamp(static_cast<float>(k) * s, 0.0f, std::max(L, 0.0f));
}
// Position codes: k of the grid of L / 20 (0 to 200), 255 the float follows (off that grid, as in the self-test's
// grid of L / 4 where it differs).
constexpr uint8_t kVrijePositie = 255;
// The diagram's first byte: its number of points (255: a 32-bit number follows), or kKaart: a map of 24 bits of the
// places of the grid of L / 20 that hold a point (ascending) follows, then their unities.
constexpr uint8_t kKaart = 254;
constexpr uint8_t kKaartPlaatsen = 24;
uint8_t PositieCode(float x, float L) {
    const float s = L / 20.0f;
    if (!(s > 0) || !std::isfinite(x) || !std::isfinite(s)) return kVrijePositie;
    const double k = std::nearbyint(static_cast<double>(x) / s);
    if (!(k >= 0 && k <= 200)) return kVrijePositie;
    return std::bit_cast<uint32_t>(Roosterpunt(static_cast<int>(k), L)) == std::bit_cast<uint32_t>(x)
               ? static_cast<uint8_t>(k)
               : kVrijePositie;
}
float PositieUitCode(uint8_t code, float L) { return Roosterpunt(code, L); }

// The expected unity of a record: its highest category value (in this order, NaN as std::max takes it).
uint32_t HoogsteCategorie(const uint32_t (&c)[9]) {
    float h = Terug(c[0]);
    for (int k = 1; k < 9; ++k) h = std::max(h, Terug(c[k]));
    return std::bit_cast<uint32_t>(h);
}

uint32_t VerwachtIn(const std::vector<uint64_t>& tabel, std::size_t k) {
    return k < tabel.size() ? static_cast<uint32_t>(tabel[k]) : 0u;
}
uint32_t ZetVerwacht(std::vector<uint64_t>& tabel, std::size_t k, uint32_t bits) {
    if (k >= tabel.size()) tabel.resize(k + 1, 0);
    if (tabel[k] == 0) tabel[k] = uint64_t{1} << 32 | bits;
    return static_cast<uint32_t>(tabel[k]);
}

}  // namespace

uint8_t* StaalUCLijsten::NeemBytes(std::size_t n) {
    if (n > restBytes_) {
        const std::size_t stuk = std::max<std::size_t>(n, std::size_t{1} << 20);
        vrijeBytes_ = punten_->neem<uint8_t>(stuk);
        restBytes_ = stuk;
    }
    uint8_t* p = vrijeBytes_;
    vrijeBytes_ += n, restBytes_ -= n;
    return p;
}

// The fields in their order in the mask: valid, type, bar, cross-section, combination, deflection type, the nine
// categories (flexural, lateral-torsional, both, start, strength, end, deflection 1 and 2, fire), strength position,
// range start, range end, unity; bit 19 a diagram. Each field is kept as its bits exclusive-or the expected bits.
void StaalUCLijsten::PakIn(const Opslag& o, std::size_t i, std::vector<uint8_t>& bytes) {
    const std::size_t n1 = N1(kGepakt), c = i % n1, e = i / n1;
    bytes.assign(3, 0);
    uint32_t masker = 0;
    int bit = 0;
    auto veld = [&](uint32_t waarde, uint32_t verwacht) {
        if (const uint32_t v = waarde ^ verwacht; v != 0) {
            masker |= 1u << bit;
            const uint8_t* b = reinterpret_cast<const uint8_t*>(&v);
            bytes.insert(bytes.end(), b, b + 4);
        }
        ++bit;
    };
    auto bits = [](auto v) { return std::bit_cast<uint32_t>(v); };
    const uint32_t cat[9] = {o.knik, o.kip, o.knikKip, o.begin, o.sterkte, o.eind, o.doorb1, o.doorb2, o.brand};
    veld(bits(o.geldig), 1);
    veld(bits(o.type), ZetVerwacht(typeVan_, c, bits(o.type)));
    veld(bits(o.staaf), 0);
    veld(bits(o.profiel), 0);
    veld(bits(o.combinatie), static_cast<uint32_t>(c));
    veld(bits(o.doorbType), 0);
    for (uint32_t v : cat) veld(v, 0);
    veld(bits(o.sterktePositie), 0);
    veld(bits(o.van), 0);
    veld(bits(o.tot), ZetVerwacht(totVan_, e, bits(o.tot)));
    veld(bits(o.unity), HoogsteCategorie(cat));
    if (o.diagramAantal > 0) {
        masker |= 1u << 19;
        // points at ascending places of the grid of L / 20 (the usual diagram): a map of the places, then the unities
        uint32_t kaart = 0;
        for (uint32_t k = 0; k < o.diagramAantal && kaart != UINT32_MAX; ++k) {
            const uint8_t code = PositieCode(o.diagram[k].x, o.tot);
            kaart = code < kKaartPlaatsen && (kaart >> code) == 0 ? kaart | 1u << code : UINT32_MAX;
        }
        if (kaart != UINT32_MAX) {
            bytes.push_back(kKaart);
            for (int b = 0; b < 24; b += 8) bytes.push_back(static_cast<uint8_t>(kaart >> b));
            for (uint32_t k = 0; k < o.diagramAantal; ++k) {
                const uint8_t* u = reinterpret_cast<const uint8_t*>(&o.diagram[k].u);
                bytes.insert(bytes.end(), u, u + 4);
            }
        } else if (o.diagramAantal < kKaart) {
            bytes.push_back(static_cast<uint8_t>(o.diagramAantal));
        } else {
            bytes.push_back(255);
            const uint8_t* b = reinterpret_cast<const uint8_t*>(&o.diagramAantal);
            bytes.insert(bytes.end(), b, b + 4);
        }
        for (uint32_t k = 0; k < o.diagramAantal && kaart == UINT32_MAX; ++k) {
            const Punt& p = o.diagram[k];
            const uint8_t code = PositieCode(p.x, o.tot);
            bytes.push_back(code);
            if (code == kVrijePositie) bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(&p.x),
                                                    reinterpret_cast<const uint8_t*>(&p.x) + 4);
            bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(&p.u), reinterpret_cast<const uint8_t*>(&p.u) + 4);
        }
    }
    bytes[0] = static_cast<uint8_t>(masker), bytes[1] = static_cast<uint8_t>(masker >> 8);
    bytes[2] = static_cast<uint8_t>(masker >> 16);
}

std::size_t StaalUCLijsten::PakUit(const uint8_t* p, std::size_t i, Opslag& o, std::vector<Punt>& punten) const {
    const std::size_t n1 = N1(kGepakt), c = i % n1, e = i / n1;
    const uint8_t* q = p;
    const uint32_t masker = uint32_t{q[0]} | uint32_t{q[1]} << 8 | uint32_t{q[2]} << 16;
    q += 3;
    int bit = 0;
    auto veld = [&](uint32_t verwacht) {
        uint32_t v = 0;
        if (masker >> bit & 1u) std::memcpy(&v, q, 4), q += 4;
        ++bit;
        return v ^ verwacht;
    };
    auto f = [](uint32_t b) { return std::bit_cast<float>(b); };
    auto n = [](uint32_t b) { return std::bit_cast<int32_t>(b); };
    o.geldig = n(veld(1));
    o.type = n(veld(VerwachtIn(typeVan_, c)));
    o.staaf = n(veld(0));
    o.profiel = n(veld(0));
    o.combinatie = n(veld(static_cast<uint32_t>(c)));
    o.doorbType = n(veld(0));
    uint32_t cat[9];
    for (uint32_t& v : cat) v = veld(0);
    o.knik = cat[0], o.kip = cat[1], o.knikKip = cat[2], o.begin = cat[3], o.sterkte = cat[4], o.eind = cat[5];
    o.doorb1 = cat[6], o.doorb2 = cat[7], o.brand = cat[8];
    o.sterktePositie = f(veld(0));
    o.van = f(veld(0));
    o.tot = f(veld(VerwachtIn(totVan_, e)));
    o.unity = f(veld(HoogsteCategorie(cat)));
    o.diagram = nullptr, o.diagramAantal = 0, o.ruimte = 0;
    if (masker >> 19 & 1u) {
        uint32_t aantal = *q++;
        if (aantal == kKaart) {
            const uint32_t kaart = uint32_t{q[0]} | uint32_t{q[1]} << 8 | uint32_t{q[2]} << 16;
            q += 3;
            punten.resize(static_cast<std::size_t>(std::popcount(kaart)));
            std::size_t k = 0;
            for (uint8_t plaats = 0; plaats < kKaartPlaatsen; ++plaats) {
                if (!(kaart >> plaats & 1u)) continue;
                punten[k].x = PositieUitCode(plaats, o.tot);
                std::memcpy(&punten[k].u, q, 4), q += 4;
                ++k;
            }
            o.diagram = punten.data(), o.diagramAantal = static_cast<uint32_t>(k);
            return static_cast<std::size_t>(q - p);
        }
        if (aantal == 255) std::memcpy(&aantal, q, 4), q += 4;
        punten.resize(aantal);
        for (Punt& pt : punten) {
            const uint8_t code = *q++;
            if (code == kVrijePositie)
                std::memcpy(&pt.x, q, 4), q += 4;
            else
                pt.x = PositieUitCode(code, o.tot);
            std::memcpy(&pt.u, q, 4), q += 4;
        }
        o.diagram = punten.data(), o.diagramAantal = aantal;
    }
    return static_cast<std::size_t>(q - p);
}

void StaalUCLijsten::RegistreerElement(int c, int t, int e, const std::vector<StaalUcStaaf>& staven,
                                       StaalUcSamenvatting r) {
    r.combinatie = c, r.type = t;
    r.unity = std::min(r.unity, 999.0f);
    // Whether the bar's records of this registration are the element's, decided before the element's lists take
    // it (a bar that stops sharing copies the element's records as they were): one bar over the element's range
    // and a valid record, which every registration takes over, so that a shared record of the element is the
    // bar's with the bar and its cross-section put in.
    bool deel = false;
    for (const StaalUcStaaf& s : staven) {
        auto zelfde = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
        const bool gelijk = staven.size() == 1 && c >= 0 && t >= 0 && e >= 0 && r.geldig != 0 && r.unity >= 0 &&
                            zelfde(0.0f, r.cat.van) && zelfde(0.0f + s.lengte, r.cat.tot);
        deel = DeelStaaf(e, s, gelijk);
    }
    RegistreerIntern(kUcLijstComb, c, r);
    RegistreerIntern(kUcLijstType, t, r);
    RegistreerIntern(kUcLijstElement, e, r);
    RegistreerIntern(kUcLijstCombElement, Index(kUcLijstCombElement, c, e), r);
    RegistreerIntern(kUcLijstTypeElement, Index(kUcLijstTypeElement, t, e), r);
    RegistreerIntern(kUcLijstTypeElement, Index(kUcLijstTypeElement, 0, e), r);
    float x = 0;
    StaalUcSamenvatting& b = r;  // the element's record, taken over per bar
    for (const StaalUcStaaf& s : staven) {
        b.staaf = s.staaf, b.profiel = s.profiel;
        b.cat.van = x, b.cat.tot = x + s.lengte;
        RegistreerIntern(kUcLijstStaaf, s.staaf, b);
        RegistreerIntern(kUcLijstDoorsnede, s.profiel, b);
        const int i5 = Index(kUcLijstCombStaaf, c, s.staaf), i6 = Index(kUcLijstTypeStaaf, t, s.staaf),
                  i60 = Index(kUcLijstTypeStaaf, 0, s.staaf);
        if (deel) {
            // the bar's records are the element's: the lists only count the indices
            for (const auto& [lijst, index] : {std::pair{kUcLijstCombStaaf, i5}, {kUcLijstTypeStaaf, i6}, {kUcLijstTypeStaaf, i60}})
                Groei(lijst, static_cast<std::size_t>(index) + 1);
        } else {
            RegistreerIntern(kUcLijstCombStaaf, i5, b);
            RegistreerIntern(kUcLijstTypeStaaf, i6, b);
            RegistreerIntern(kUcLijstTypeStaaf, i60, b);
        }
        RegistreerIntern(kUcLijstCombDoorsnede, Index(kUcLijstCombDoorsnede, c, s.profiel), b);
        RegistreerIntern(kUcLijstTypeDoorsnede, Index(kUcLijstTypeDoorsnede, t, s.profiel), b);
        RegistreerIntern(kUcLijstTypeDoorsnede, Index(kUcLijstTypeDoorsnede, 0, s.profiel), b);
        x += s.lengte;
    }
}

StaalUcSamenvatting StaalUCLijsten::Get(int lijst, int index) const {
    if (lijst < 0 || lijst >= kUcLijsten) return {};
    const Opslag* l = lijsten_[static_cast<std::size_t>(lijst)].get();
    const std::size_t n = aantal_[static_cast<std::size_t>(lijst)];
    if (lijst == kUcLijstType && index == 0) {
        const Opslag* beste = nullptr;
        float u = -999;
        for (std::size_t i = 1; i < n; ++i)
            if (l[i].unity > u) u = l[i].unity, beste = &l[i];
        return beste ? Lees(*beste) : StaalUcSamenvatting{};
    }
    if (index < 0 || static_cast<std::size_t>(index) >= n) return {};
    Leesbuffer buffer;
    return Lees(*Record(lijst, static_cast<std::size_t>(index), buffer));
}

std::optional<StaalUcSamenvatting> StaalUCLijsten::Zoek(int lijst, int k1, int k2) const {
    if (lijst < 0 || lijst >= kUcLijsten) return std::nullopt;
    const std::size_t n = aantal_[static_cast<std::size_t>(lijst)];
    // the records as they read, a bar's shared record in one of two buffers (the one found and the best so far)
    Leesbuffer buffers[2];
    int vrij = 0;
    auto op = [&](int a, int b) -> const Opslag* {
        const int i = Index(lijst, a, b);
        if (i < 0 || static_cast<std::size_t>(i) >= n) return nullptr;
        return Record(lijst, static_cast<std::size_t>(i), buffers[vrij]);
    };
    if (k1 >= 0 && k2 >= 0) {
        const Opslag* r = op(k1, k2);
        return r ? std::optional(Lees(*r)) : std::nullopt;
    }
    if (!((k1 == -3 || k1 >= 0) && (k2 == -2 || k2 >= 0))) return std::nullopt;
    const int stap = lijst == kUcLijstTypeStaaf || lijst == kUcLijstTypeElement || lijst == kUcLijstTypeDoorsnede
                         ? 11
                         : std::max(nComb_, 1);
    const int n2 = static_cast<int>(n) / stap + 1;
    const Opslag* beste = nullptr;
    float u = -999;
    for (int a = k1 == -3 ? 0 : k1; a <= (k1 == -3 ? stap - 1 : k1); ++a)
        for (int b = k2 == -2 ? 0 : k2; b <= (k2 == -2 ? n2 : k2); ++b)
            if (const Opslag* r = op(a, b); r && r->unity > u) {
                u = r->unity, beste = r;
                if (r == &buffers[vrij].o) vrij = 1 - vrij;  // the best keeps its buffer
            }
    return beste ? std::optional(Lees(*beste)) : std::nullopt;
}

float StaalUCLijsten::WaardeGeval(int soort, int combinatie, int type) const {
    if (soort == 1) return Get(kUcLijstComb, combinatie).unity;
    if (soort == 2) return Get(kUcLijstType, type).unity;
    return -2;
}

void StaalUCLijsten::Vrijgeven() {
    for (auto& l : lijsten_) l.reset();
    ruimte_.fill(0);
    aantal_.fill(0);
    breedte_.fill(0);
    gepakt_.reset();
    std::vector<uint64_t>().swap(typeVan_);
    std::vector<uint64_t>().swap(totVan_);
    vrijeBytes_ = nullptr, restBytes_ = 0;
    std::vector<uint8_t>().swap(werkBytes_);
    std::vector<Punt>().swap(werkPunten_);
    punten_ = std::make_unique<kprekdrv::KpBlokOpslag>();
    std::vector<std::pair<float, float>>().swap(werkDiagram_);
    std::vector<int32_t>().swap(staafElement_);
    std::vector<int32_t>().swap(staafProfiel_);
    delenUit_ = false;
}
