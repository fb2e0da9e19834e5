// Prescribed ranges split at a change of the section width (see ruzer1_vwapbreedte.h).
#include "ruzer1_vwapbreedte.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ruzer1_staafgroepen.h"

namespace ruzer1 {

namespace {

double Breedte(const BetonBalkData& d, double x) {
    const WalgStrook* s = ZoekWapBereikNode(d, x);
    return s != nullptr ? s->breedte : 0.0;
}

}  // namespace

bool WapTekstHeeftAantalVorm(const std::string& tekst, int groep) {
    if (groep < 0 || groep > 1) return false;
    const std::size_t plus = tekst.find('+');
    if (groep == 1 && plus == std::string::npos) return false;
    const std::string deel = groep == 0 ? tekst.substr(0, plus) : tekst.substr(plus + 1);
    return deel.find_first_of("xX*") != std::string::npos;
}

bool VwapBreedteSoortBepalen(const BetonBalkData& d, VwapBereikTabel& t) {
    bool breedte = false;
    for (VwapBereik& r : t.r) {
        if (r.BreedteAfhankelijk == 0) {
            const WalgStrook* s = ZoekWapBereikNode(d, 0.5 * (r.NodigBegin + r.NodigEind));
            int soort = 2;
            if (s != nullptr) {
                const std::string& tekst = s->betonGeg.Zijde(r.Laag % 2 == 1 ? 1 : 0).wapening;
                const bool leeg = tekst.find_first_not_of(" 0") == std::string::npos;
                // the group of the text that holds the range's bars: the one of its diameter
                int groep = 0;
                WapComb c;
                c.Init();
                if (KPBET_wapstr2WapComb(tekst.c_str(), 0, std::max(1.0, s->breedte), 0.0, &c) == 1 &&
                    c.groep[1].aantal > 0 && std::fabs(c.groep[1].diam - r.Diameter) < 0.1 &&
                    std::fabs(c.groep[0].diam - r.Diameter) >= 0.1)
                    groep = 1;
                const bool aantal = WapTekstHeeftAantalVorm(tekst, groep);
                if (aantal || (leeg && (d.elementSoort == ELEMENT_BALK || d.elementSoort == 2))) soort = 1;
            }
            r.BreedteAfhankelijk = soort;
        }
        if (r.BreedteAfhankelijk == 2) breedte = true;
    }
    return breedte;
}

bool VwapSplitsBijBreedteSprong(const BetonBalkData& d, VwapBereikTabel& t, bool splitsen,
                                std::vector<int>* ingevoegd) {
    if (!VwapBreedteSoortBepalen(d, t)) return false;
    bool gevonden = false;
    // the count is read again for every range: the pieces are visited too
    for (int i = 0; i < t.Aantal(); ++i) {
        const VwapBereik r = t.r[static_cast<std::size_t>(i)];
        if (r.IsBasis != 0 || r.BreedteAfhankelijk == 1 || !(r.Aantal > 0)) continue;
        const WalgStrook* eerste = ZoekWapBereikNode(d, r.Begin + 1.0);
        const WalgStrook* laatste = ZoekWapBereikNode(d, r.Eind - 1.0);
        if (eerste == nullptr || laatste == nullptr) continue;
        const double w1 = eerste->breedte;
        const double wm = Breedte(d, 0.5 * (r.NodigBegin + r.NodigEind));
        double w2 = w1;
        const double grens = eerste->xTot;
        if (laatste->xVan > eerste->xVan) {
            // a first section without a successor is passed over
            if (grens + 1.0 > d.lengte) continue;
            w2 = Breedte(d, grens + 1.0);
        }
        if (!(std::fabs(w1 - w2) > 1.0 && w1 > 1.0 && w2 > 1.0 && wm > 1.0)) continue;
        gevonden = true;
        if (!splitsen) continue;
        if (VwapBereikInvoegen(t, i + 1) == 0) return gevonden;
        if (ingevoegd != nullptr) ingevoegd->push_back(i + 1);
        // the record at i + 1 holds a copy of the range with its links as the insertion raised them
        VwapBereik& a = t.r[static_cast<std::size_t>(i)];
        VwapBereik& b = t.r[static_cast<std::size_t>(i + 1)];
        VwapBereikKopieer(b, a);
        b.Nummer = b.LabelNummer = static_cast<int16_t>(i + 1);
        // a range joined to the end now continues the second piece
        if (b.VerbindingEind >= 1 && b.VerbindingEind <= t.Aantal()) {
            VwapBereik& volgend = t.r[static_cast<std::size_t>(b.VerbindingEind - 1)];
            volgend.VerbindingBegin = i + 2;
            volgend.PartnerBegin = i + 1;
        }
        // the first piece up to the section end, joined there to the second
        a.Eind = a.NodigEind = grens;
        if (a.NodigBegin > a.NodigEind - 0.1) a.NodigBegin = std::min(a.NodigBegin, a.NodigEind) - 0.5;
        a.PartnerEind = i + 1;
        a.VerbindingEind = i + 2;
        a.OverlapFactorEind = w1 > w2 + 0.1 ? w2 / w1 : 0.0;
        a.Aantal = r.Aantal * w1 / wm;
        b.Begin = b.NodigBegin = grens;
        if (b.NodigEind < b.NodigBegin + 0.1) b.NodigEind = std::max(b.NodigEind, b.NodigBegin) + 0.5;
        b.VerbindingBegin = i + 1;
        b.PartnerBegin = i;
        b.OverlapFactorBegin = w2 > w1 + 0.1 ? w1 / w2 : 0.0;
        b.Aantal = r.Aantal * w2 / wm;
        // the bars of the wider part run on into the narrower one over their anchorage
        if (w1 <= w2) {
            a.VerlengingEind = 0.0;
            b.VerlengingBegin = a.BenodigdeVerankeringBegin;
        } else {
            a.VerlengingEind = a.BenodigdeVerankeringEind;
            b.VerlengingBegin = 0.0;
        }
        const double oppervlak = r.Aantal > 0.0 ? r.Mm2 / r.Aantal : 0.0;
        a.Mm2 = a.Aantal * oppervlak;
        b.Mm2 = b.Aantal * oppervlak;
    }
    return gevonden;
}

void VwapBereikenAanSectieGrens(const BetonBalkData& d, VwapBereikTabel& t) {
    for (std::size_t k = 1; k < d.stroken.size(); ++k) {
        const WalgStrook& a = d.stroken[k - 1];
        const WalgStrook& b = d.stroken[k];
        const double grens = a.xTot;
        const bool smaller = b.breedte < a.breedte - 5.0, breder = a.breedte < b.breedte - 5.0;
        if (!smaller && !breder) continue;
        for (VwapBereik& r : t.r) {
            if (!(r.Aantal > 0)) continue;
            if (smaller && r.VerbindingEind == 0 && std::fabs(r.NodigEind - grens) <= 3.0 && r.NodigBegin < grens) {
                r.Eind = r.NodigEind = grens;
                r.VerlengingEind = r.BenodigdeVerankeringEind;
            }
            if (breder && r.VerbindingBegin == 0 && std::fabs(r.NodigBegin - grens) <= 3.0 && r.NodigEind > grens) {
                r.Begin = r.NodigBegin = grens;
                r.VerlengingBegin = r.BenodigdeVerankeringBegin;
            }
        }
    }
}

bool VwapBreedteBereikenKoppelen(const BetonBalkData& d, VwapBereikTabel& t) {
    for (VwapBereik& r : t.r) r.VerbindingBegin = r.VerbindingEind = r.PartnerBegin = r.PartnerEind = 0;
    bool gekoppeld = false;
    for (int i = 0; i < t.Aantal(); ++i) {
        for (int j = i + 1; j < t.Aantal(); ++j) {
            VwapBereik& a = t.r[static_cast<std::size_t>(i)];
            VwapBereik& b = t.r[static_cast<std::size_t>(j)];
            if (a.BreedteAfhankelijk != 2 || !(a.Aantal > 0) || a.VerbindingEind != 0) break;
            if (b.Zijde != a.Zijde || b.BreedteAfhankelijk != 2 || !(b.Aantal > 0) || b.VerbindingBegin != 0 ||
                b.Laag != a.Laag || b.ZoneNummer != a.ZoneNummer || std::fabs(b.Diameter - a.Diameter) > 0.1 ||
                std::fabs(b.NodigBegin - a.NodigEind) > 10.0)
                continue;
            const double wa = VwapBreedteInMidden(d, a), wb = VwapBreedteInMidden(d, b);
            if (!(wa > 1.0 && wb > 1.0) || std::fabs(wa / a.Aantal - wb / b.Aantal) >= 1.0) continue;
            a.VerbindingEind = j + 1, a.PartnerEind = j;
            b.VerbindingBegin = i + 1, b.PartnerBegin = i;
            // the wider piece's extra bars run on into the narrower one over their anchorage
            if (wb <= wa) {
                a.VerlengingEind = std::max(0.0, a.Eind - a.NodigEind);
                a.OverlapFactorEind = 1.0 - wb / wa;
                b.OverlapFactorBegin = 0.0;
            } else {
                a.OverlapFactorEind = 0.0;
                b.VerlengingBegin = std::max(0.0, b.NodigBegin - b.Begin);
                b.OverlapFactorBegin = 1.0 - wa / wb;
            }
            a.Eind = a.NodigEind;
            b.Begin = b.NodigBegin;
            gekoppeld = true;
            break;
        }
    }
    return gekoppeld;
}

double VwapBreedteInMidden(const BetonBalkData& d, const VwapBereik& r) {
    return Breedte(d, 0.5 * (r.NodigBegin + r.NodigEind));
}

namespace {

// The ranges of r's chain from its first to its last (each once).
std::vector<int> Keten(const VwapBereikTabel& t, int r) {
    std::vector<int> k;
    if (r < 0 || r >= t.Aantal()) return k;
    for (int i = VwapKetenBegin(t, r); i >= 0 && i < t.Aantal() && k.size() < t.r.size();) {
        if (std::find(k.begin(), k.end(), i) != k.end()) break;
        k.push_back(i);
        i = t.r[static_cast<std::size_t>(i)].VerbindingEind - 1;
    }
    return k;
}

}  // namespace

int VwapKetenSamenvoegen(VwapBereikTabel& t, int r) {
    const std::vector<int> k = Keten(t, r);
    if (k.empty()) return r;
    VwapBereik& x = t.r[static_cast<std::size_t>(r)];
    x.BenodigdeVerankeringBegin = t.r[static_cast<std::size_t>(k.front())].BenodigdeVerankeringBegin;
    x.BenodigdeVerankeringEind = t.r[static_cast<std::size_t>(k.back())].BenodigdeVerankeringEind;
    for (int i : k) {
        if (i == r) continue;
        VwapBereik& b = t.r[static_cast<std::size_t>(i)];
        x.Begin = std::min(x.Begin, b.Begin);
        x.NodigBegin = std::min(x.NodigBegin, b.NodigBegin);
        x.Eind = std::max(x.Eind, b.Eind);
        x.NodigEind = std::max(x.NodigEind, b.NodigEind);
        x.Verankeringslengte = std::max(x.Verankeringslengte, b.Verankeringslengte);
        b.Aantal = 0;
        b.Mm2 = 0;
    }
    return k.back();
}

std::vector<int> VwapKetenOverige(const VwapBereikTabel& t, int van, int houden) {
    std::vector<int> k = Keten(t, van);
    k.erase(std::remove(k.begin(), k.end(), houden), k.end());
    std::sort(k.rbegin(), k.rend());
    return k;
}

void VwapBereikLosMaken(VwapBereik& r) {
    r.VerbindingBegin = r.VerbindingEind = r.PartnerBegin = r.PartnerEind = 0;
    r.VerlengingBegin = r.VerlengingEind = r.OverlapFactorBegin = r.OverlapFactorEind = 0;
}

std::vector<int> VwapKetenBijwerken(const BetonBalkData& d, VwapBereikTabel& t, int r, const WapCombDiam& g) {
    if (r < 0 || r >= t.Aantal()) return {};
    if (t.r[static_cast<std::size_t>(r)].BreedteAfhankelijk == 1) {
        // counted bars do not follow the width: the chain becomes one range
        const int laatste = VwapKetenSamenvoegen(t, r);
        std::vector<int> weg = VwapKetenOverige(t, laatste, r);
        VwapBereikLosMaken(t.r[static_cast<std::size_t>(r)]);
        return weg;
    }
    const double w0 = VwapBreedteInMidden(d, t.r[static_cast<std::size_t>(r)]);
    if (!(w0 > 1.0)) return {};
    const double staaf = 3.14159265358979323846 * g.diam * g.diam / 4.0;
    for (int i : Keten(t, r)) {
        if (i == r) continue;
        VwapBereik& b = t.r[static_cast<std::size_t>(i)];
        const double w = VwapBreedteInMidden(d, b);
        if (!(w > 1.0)) continue;
        b.Aantal = w * g.aantal / w0;
        b.Mm2 = w * g.aantal * staaf / w0;
        b.Diameter = g.diam;
        b.PerBundel = g.bundel;
        b.BundelSoort = g.bundelSoort;
        // the anchorage of the new bars at the item where the piece's bars are needed
        const double x = 0.5 * (b.NodigBegin + b.NodigEind);
        for (const WapItem& it : d.resultaat[0].items)
            if (x >= it.xBegin && x <= it.xEind) {
                const double l = GroepVerankering(d, it, b.Laag, g.diam, 1.0, 1.0);
                if (l > 0) b.Verankeringslengte = l;
                break;
            }
    }
    return {};
}

}  // namespace ruzer1
