// Fuzz target of the reinforced-section record reader: an image of another length than 2392 bytes is refused and
// leaves the record as it was; any 2392-byte image reads, and the image written from it reads back to the same
// record and the same image. Seeds: the default records of the five element kinds (ruzer1_maak_testproject
// --zaden <folder>).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "KpBetonGeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace ruzer1;
    BetonGeg g = BetonGeg_Standaard(1);
    if (size != static_cast<std::size_t>(kBetonGegLengte)) {
        if (BetonGeg_UitImage(std::span<const uint8_t>(data, size), g) || !(g == BetonGeg_Standaard(1))) std::abort();
        return 0;
    }
    if (!BetonGeg_UitImage(std::span<const uint8_t>(data, size), g)) std::abort();
    const auto beeld = BetonGeg_NaarImage(g);
    BetonGeg h;
    if (!BetonGeg_UitImage(beeld, h)) std::abort();
    // a NaN compares unequal to itself: compare the images, which hold the same bits
    if (BetonGeg_NaarImage(h) != beeld) std::abort();
    return 0;
}
