// Fuzz target of the grid-line spacing text ("3*6.0", "2*3,5;4"): every input is read or refused, never a crash,
// and whatever is read is a finite list of at most 100 values; the generator then makes at most 100 lines.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "KpInvoerStramienen.h"
#include "KpModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string tekst(reinterpret_cast<const char*>(data), size);
    std::vector<double> w;
    if (StramienLeesMaten(tekst.c_str(), w)) {
        if (w.empty() || w.size() > static_cast<std::size_t>(kInvoerMaxStramienen)) std::abort();
        for (double v : w)
            if (!std::isfinite(v)) std::abort();
    }
    KpModel m;
    StramienZetRecord(m, 0, "A", 0, 0, 6, 0, 1, false);
    StramienGeneratorInstelling s;
    s.maten = tekst.c_str();
    const int n = StramienGenereer(m, s);
    if (StramienAantal(m) > kInvoerMaxStramienen || n > kInvoerMaxStramienen) std::abort();
    return 0;
}
