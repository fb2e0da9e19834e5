// Small helpers the concrete data files share: the library's norm for a scope, the design working life, the
// concrete-section test and a text cut to its field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "KpModel.h"
#include "KpModelRecords.h"
#include "KpUtilBet.h"
#include "kpbet_norm.h"

namespace ruzer1 {

// The concrete library follows a norm (1..4; another is left alone) for the lifetime of the object.
class BetonNormVolgt {
public:
    explicit BetonNormVolgt(int norm) : oud_(KPBET_GetNormRecord()->norm), gezet_(norm >= 1 && norm <= 4) {
        if (gezet_) KPBET_GetNormRecord()->norm = static_cast<int16_t>(norm);
    }
    ~BetonNormVolgt() { KPBET_GetNormRecord()->norm = oud_; }
    BetonNormVolgt(const BetonNormVolgt&) = delete;
    BetonNormVolgt& operator=(const BetonNormVolgt&) = delete;
    bool Gezet() const { return gezet_; }

private:
    int16_t oud_;
    bool gezet_;
};

// The design working life [years]: the load generator's reference period, 50 when it holds none.
inline int BetonLevensduur(const KpModel& m) {
    return m.g_BelGenAlgGeg.ReferencePeriod > 0 ? m.g_BelGenAlgGeg.ReferencePeriod : 50;
}

// The material of a section (null when its number is outside the table).
inline const Materiaal* BetonSectieMateriaal(const KpModel& m, const KpDoorsnede& d) {
    const int nr = KpImgI16(d.img.data(), kDoorsnedeMateriaal);
    if (m.g_pMaterialen == nullptr || nr < 1 || nr > m.g_pMaterialen->count) return nullptr;
    return m.g_pMaterialen->At<Materiaal>(nr - 1);
}

// A section of concrete (material kind 2) that the concrete code takes as a concrete section.
inline bool BetonIsBetonSectie(const KpModel& m, const KpDoorsnede& d) {
    const Materiaal* mat = BetonSectieMateriaal(m, d);
    return mat != nullptr && mat->MaterialType == 2 && UtilBet_IsBetonDoorsnede(d, m);
}

// The text as it fits a field of `grootte` bytes with its terminator (cut in the stored code page).
inline std::string BetonTekstPassend(const std::string& s, std::size_t grootte) {
    std::vector<char> buf(grootte, '\0');
    KpZetTekstUtf8(buf.data(), grootte, s);
    return KpTekstUtf8(buf.data(), grootte);
}

}  // namespace ruzer1
