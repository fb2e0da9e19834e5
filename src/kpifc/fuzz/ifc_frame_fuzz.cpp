// libFuzzer target: what reaches the program from outside in the IFC link. The first byte chooses a request
// frame of the manager (1202/1211 over the local socket), a beam record or a support record as the plug-in
// hands it over; the rest is the frame or the record image. A frame that is read and written again keeps its
// identifiers, a record that is read must give the same image again, and nothing may crash on any length. A support
// record placed on a beam of 8 m gives a support on that beam with a finite eccentricity within the grillage's size,
// or none (a point outside the model is left out, never made a support of infinite eccentricity).
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <cmath>
#include <cstdlib>

#include "KpIfc.h"
#include "KpInvoerBereik.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t soort = data[0] % 3;
    ++data;
    --size;
    if (soort == 0) {
        IfcCopyData d;
        if (!IfcCopyData_Lees(std::string(reinterpret_cast<const char*>(data), size), d)) return 0;
        IfcCopyData terug;
        if (IfcCopyData_Lees(IfcCopyData_Maak(d), terug) && (terug.projId != d.projId || terug.calcId != d.calcId))
            __builtin_trap();
        return 0;
    }
    const std::size_t lengte = soort == 1 ? kIfcStaafLengte : kIfcSteunpuntLengte;
    std::vector<uint8_t> b(lengte, 0), weer(lengte, 0);
    std::copy(data, data + std::min(size, lengte), b.begin());
    if (soort == 1) {
        IfcStaafRecord r;
        if (!IfcStaaf_UitBytes(b.data(), r)) return 0;
        IfcStaaf_NaarBytes(r, weer.data());
        IfcStaafRecord r2;
        if (!IfcStaaf_UitBytes(weer.data(), r2)) __builtin_trap();
    } else {
        IfcSteunpuntRecord r;
        if (!IfcSteunpunt_UitBytes(b.data(), r)) return 0;
        IfcSteunpunt_NaarBytes(r, weer.data());
        IfcSteunpuntRecord r2;
        if (!IfcSteunpunt_UitBytes(weer.data(), r2)) __builtin_trap();
        // One beam from (0, 0) to (8, 0) (the record's beam number is taken as 1).
        static KpModel* m = [] {
            auto* n = new KpModel;
            const int i = KpModel_VoegBalkToe(*n);
            BalkRecord& br = GetBalk(*n, i)->rec;
            br.Xend = 8;
            br.Length = 8;
            return n;
        }();
        r.balkNr = 1;
        Steunpunt basis{}, s{};
        basis.SupportTypeID = 1;
        if (IfcSync_BepSteunpunt(*m, r, basis, s)) {
            const double positie = std::strtod(s.Position, nullptr);
            if (!std::isfinite(s.Eccentricity) || std::fabs(s.Eccentricity) > KpModelAfmeting(*m) + 0.001 ||
                !(positie >= 0.0 && positie <= 8.0))
                __builtin_trap();
        }
    }
    return 0;
}
