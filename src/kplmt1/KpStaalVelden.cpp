// Steel check fields following beam inserts and deletes.
#include "KpStaalVelden.h"

#include <cstddef>

namespace {

// Identifier field of each per-element list (element i carries i + 1).
constexpr int kIdKnik = 112;
constexpr int kIdKip = 122;
constexpr int kIdDoorb = 36;  // the displacement limits keep their stored order (element number last)
constexpr int kIdKracht = 36;
constexpr int kIdOpleg = 30;

void ZetId(std::vector<KpBytes>& lijst, int off) {
    for (std::size_t i = 0; i < lijst.size(); ++i)
        if (lijst[i].size() >= static_cast<std::size_t>(off) + 4) KpImgZetI32(lijst[i].data(), off, static_cast<int32_t>(i + 1));
}

void ZetNummer16(std::vector<KpBytes>& lijst, int off) {
    for (std::size_t i = 0; i < lijst.size(); ++i)
        if (lijst[i].size() >= static_cast<std::size_t>(off) + 2) KpImgZetI16(lijst[i].data(), off, static_cast<int16_t>(i + 1));
}

}  // namespace

bool StaalVelden_Aanwezig(const KpProjectData& p) { return !p.stlVelden.empty() || !p.stlKnik.empty(); }

bool StaalVelden_BalkIngevoegd(KpProjectData& p, int r) {
    bool veranderd = false;
    for (KpBytes& e : p.stlVelden)
        if (e.size() >= 2 && KpImgI16(e.data(), 0) >= r + 1) {
            KpImgZetI16(e.data(), 0, static_cast<int16_t>(KpImgI16(e.data(), 0) + 1));
            veranderd = true;
        }
    for (KpBytes& k : p.stlKnik)
        if (k.size() >= 2 && KpImgI16(k.data(), 0) >= r) {
            KpImgZetI16(k.data(), 0, static_cast<int16_t>(KpImgI16(k.data(), 0) + 1));
            veranderd = true;
        }
    return veranderd;
}

bool StaalVelden_BalkVerwijderd(KpProjectData& p, int r) {
    bool veranderd = false;
    std::vector<KpBytes>* perElement[] = {&p.stlKnik, &p.stlKip, &p.stlDrb, &p.stl3dKracht, &p.stlOnderflens, &p.stlIntLig};
    for (std::size_t i = p.stlVelden.size(); i-- > 0;) {
        KpBytes& e = p.stlVelden[i];
        if (e.size() < 2) continue;
        const int balk = KpImgI16(e.data(), 0);
        if (balk == r + 1) {
            p.stlVelden.erase(p.stlVelden.begin() + static_cast<std::ptrdiff_t>(i));
            for (std::vector<KpBytes>* l : perElement)
                if (i < l->size()) l->erase(l->begin() + static_cast<std::ptrdiff_t>(i));
            veranderd = true;
        } else if (balk > r + 1) {
            KpImgZetI16(e.data(), 0, static_cast<int16_t>(balk - 1));
            veranderd = true;
        }
    }
    for (KpBytes& k : p.stlKnik)
        if (k.size() >= 2 && KpImgI16(k.data(), 0) > r) {
            KpImgZetI16(k.data(), 0, static_cast<int16_t>(KpImgI16(k.data(), 0) - 1));
            veranderd = true;
        }
    if (veranderd) {
        // The order index is the element's position, as a loaded project has it.
        for (std::size_t i = 0; i < p.stlVelden.size(); ++i)
            if (p.stlVelden[i].size() >= 24) KpImgZetI16(p.stlVelden[i].data(), 22, static_cast<int16_t>(i));
        StaalGeg_Hernummer(p);
    }
    return veranderd;
}

void StaalVelden_BalkenHernummerd(KpProjectData& p, const std::vector<int>& nieuw) {
    const int n = static_cast<int>(nieuw.size());
    for (KpBytes& e : p.stlVelden) {
        if (e.size() < 2) continue;
        const int b = KpImgI16(e.data(), 0);
        if (b >= 1 && b <= n) KpImgZetI16(e.data(), 0, static_cast<int16_t>(nieuw[static_cast<std::size_t>(b - 1)] + 1));
    }
    for (KpBytes& k : p.stlKnik) {
        if (k.size() < 2) continue;
        const int b = KpImgI16(k.data(), 0);
        if (b >= 0 && b < n) KpImgZetI16(k.data(), 0, static_cast<int16_t>(nieuw[static_cast<std::size_t>(b)]));
    }
}

void StaalGeg_Hernummer(KpProjectData& p) {
    ZetNummer16(p.stlVelden, 2);
    ZetNummer16(p.stlKnik, 2);
    ZetId(p.stlKnik, kIdKnik);
    ZetId(p.stlKip, kIdKip);
    ZetId(p.stlDrb, kIdDoorb);
    ZetId(p.stl3dKracht, kIdKracht);
    ZetId(p.stlOnderflens, kIdOpleg);
}
