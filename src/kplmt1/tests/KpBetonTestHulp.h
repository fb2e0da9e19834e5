// Test helper of the concrete data: where the stored images of two reinforced-section records differ.
#pragma once

#include <string>

#include "KpBetonGeg.h"

// The offsets at which the 2392-byte images of two records differ ("" when they are equal).
inline std::string BeeldVerschil(const ruzer1::BetonGeg& a, const ruzer1::BetonGeg& b) {
    const auto x = ruzer1::BetonGeg_NaarImage(a), y = ruzer1::BetonGeg_NaarImage(b);
    std::string r;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i] != y[i]) r += std::to_string(i) + " ";
    return r;
}
