// Fuzz target of the beam selection list read from a typed text: any text is read or refused, and a list
// that was read is written as text that reads back to the same beams (or, cut at 255 characters, to fewer).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "../GrafSelectie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string tekst(reinterpret_cast<const char*>(data), size);
    WisBalkSelectieLijst();
    if (!ZetBalkSelectie(tekst)) {
        if (GetBalkSelectie().vlag.any()) std::abort();  // a refused text leaves the list as it was
        return 0;
    }
    const auto vlag = GetBalkSelectie().vlag;
    const std::string lijst = GetBalkSelectie().Tekst();
    if (lijst.size() > 255) std::abort();
    if (!ZetBalkSelectie(lijst)) std::abort();
    const auto terug = GetBalkSelectie().vlag;
    if ((terug & ~vlag).any()) std::abort();
    if (terug != vlag && lijst.size() < 245) std::abort();
    return 0;
}
