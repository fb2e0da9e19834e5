// The plausible range of the model's input values: a value that a record's type can hold but that no grillage can
// have (an eccentricity of 1e11 m, a section 1e9 m deep, a steel web of 0) is refused by the input check, with the
// record and the field named. The grillage's own size bounds its eccentricities and section sizes.
#pragma once

#include <string>
#include <vector>

#include "KpModel.h"

// Plan coordinates of grid lines and nodes (m): the range the input tables accept. The DXF import and the IFC
// link refuse geometry outside it.
inline constexpr double kModelCoordinaatMax = 1e10;
// Span loads: a distributed load (kN/m), point load (kN) or moment (kNm) beyond this no structure carries.
inline constexpr double kMaxLastWaarde = 1e6;
// A factor of a combination term.
inline constexpr double kMaxCombinatieFactor = 100.0;

// The grillage's size (m): the larger side of the plan box of the beams' axes (their ends from the references,
// without eccentricity; finite ends in the coordinate range only), at least 1 m. Eccentricities and section sizes
// lie within it.
double KpModelAfmeting(const KpModel& m);

// Whether a plan point (m) lies in the model's coordinate range (finite, |x| and |y| at most kModelCoordinaatMax).
bool KpInCoordinaatBereik(double x, double y);

// Checks every value of the model against its range and adds one text per value outside it to `fouten` (the texts
// of "INV_BEREIK": record, field key, value and range). The beam end coordinates must be current.
void KpBereikKontrole(const KpModel& m, std::vector<std::string>& fouten);
