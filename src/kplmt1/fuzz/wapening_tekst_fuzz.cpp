// Fuzz target of the concrete texts typed or stored by the engineer: the first byte chooses the reader, the rest
// is the text. Reinforcement texts ("3x16+2x12", "8-200"), the "diameter - spacing" form, the list of stirrup
// spacings and its check, the additional-bar diameter check and a stored standard value of a face. Every text is
// read or refused, never a crash, and what is read holds: finite, non-negative areas and diameters; a valid
// spacing form 1 < d < s with the area of its bars; a series sorted from large to small with values above 0; a
// spacing list that passes its check lies within 30 .. 1000 mm; a stored value never makes a field non-finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "KpBetonReeksen.h"
#include "KpBetonStandaard.h"
#include "KpRecords.h"
#include "KpWapeningInvoer.h"
#include "kplib_settings.h"

namespace {
bool Eindig(double v) { return std::isfinite(v) && v >= 0.0; }
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    KpZetAutomatischeTest(true);  // message boxes take their default answers
    // the stored values go to a settings file of this run, never to the user's
    static const std::string bestand =
        (std::filesystem::temp_directory_path() / ("wapening_tekst_fuzz_" + std::to_string(getpid()) + ".xml")).string();
    ReSetProgramXmlFileLocation(bestand.c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace ruzer1;
    if (size == 0) return 0;
    const std::string tekst(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 6) {
        case 0: {
            double d = 0, a = 0;
            const bool ok = Wapening_LeesInvoer(tekst, 2 + data[0] / 6 % 5, 1000.0, "veld", true, (data[0] & 0x80) != 0, d, a);
            if (!Eindig(d) || !Eindig(a) || (!ok && (d != 0.0 || a != 0.0))) std::abort();
            break;
        }
        case 1: {
            double d = -1, s = -1, a = -1;
            if (Wapening_LeesDiameterAfstand(tekst, true, d, s, a)) {
                if (!(d > 1.0 && d < s) || !std::isfinite(s) || std::fabs(a - d * d * M_PI / 4.0 / s * 1000.0) > 1e-9 * (1.0 + a))
                    std::abort();
            } else if (d != 0.0 || s != 0.0 || a != 0.0) {
                std::abort();
            }
            break;
        }
        case 2: {
            const std::vector<double> r = LeesStandaardReeks(tekst, 20);
            if (r.size() > 20) std::abort();
            for (std::size_t i = 0; i < r.size(); ++i)
                if (!(r[i] > 0.0) || !std::isfinite(r[i]) || (i > 0 && r[i] > r[i - 1])) std::abort();
            break;
        }
        case 3: {
            std::string t = tekst;
            if (ControleerBeugelafstanden(nullptr, t, 2) == 0)
                for (double v : LeesStandaardReeks(t, 20))
                    if (v < 30.0 || v > 1000.0) std::abort();
            break;
        }
        case 4: {
            const int r = ControleerBijlegDiameter(nullptr, tekst);
            if (r < 0 || r > 2) std::abort();
            break;
        }
        case 5: {
            // a stored value of a face's keys, read over the defaults
            const char* sleutels[] = {"Balk_BovenWap1", "Balk_BovenDekking", "Balk_BovenWaplaag", "Balk_BovenBasisBreedpl"};
            SetAlgInstStr("Beton_Balk", sleutels[data[0] / 6 % 4], tekst.c_str());
            BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
            BetonTekstRecord_Zijde(false, "Beton_Balk", g.boven, "Balk_Boven");
            const BetonZijdeGeg& z = g.boven;
            for (double v : {z.hoofdDiameter, z.minTussenruimte, z.dekking, z.zijDekking, z.minDekking, z.verdeelDiameter,
                             z.laagAfstand, z.schilTolerantie, z.bijlegDiameter, z.dekkingOpPlaat})
                if (!std::isfinite(v)) std::abort();
            if (z.wapening.size() > 23 || z.bijlegDiameters.size() > 23) std::abort();
            break;
        }
    }
    return 0;
}
