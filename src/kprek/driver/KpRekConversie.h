// Conversion of the grillage (beams, sectors, supports, span loads, combinations) into the analysis model of
// the kernel: nodes at supports, beam ends and crossings, bars between consecutive points of each beam, spans,
// support rows, load cases with node and bar loads, and combinations.
//
// Units: the model's moduli are N/mm2 and become kN/m2 here; lengths m, loads kN and kNm as entered, signed
// along +Z as the kernel's convention (rek_kernel.h): a downward load is negative.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KpModel.h"
#include "rek_model.h"

namespace kprekdrv {

inline constexpr int kKapKnopen = 999;       // nodes of a finished model
inline constexpr int kKapStaven = 999;       // bars of a finished model
inline constexpr int kMaxKnopenGeneratie = 1099;
inline constexpr double kKnoopTol = 0.0998;  // m, nodes closer than this are one node

// A message of the conversion (caption and text), shown by the caller.
struct KpConversieMelding {
    std::string titel;
    std::string tekst;
};

struct KpConversieUitslag {
    int code = 0;  // 0 success; 3 lack of memory; 99 refused with a message
    std::vector<KpConversieMelding> meldingen;
    std::unique_ptr<kprek::RekenModel> model;
    std::vector<int> eersteStaafVanBalk;  // per beam the 0-based first bar row
};

// Coordinates rounded to 0.0001 m, halves away from zero, so that -2 stays -2 (truncating x * 10000 + 0.5
// toward zero would move every negative coordinate by 0.1 mm).
double RekRond4(double x);

// Converts model m (spans and analysis points are determined again for every beam).
KpConversieUitslag RekConverteerModel(KpModel& m);

}  // namespace kprekdrv
