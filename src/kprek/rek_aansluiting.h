// Bar-end connection codes ("NDM", "N-M", "NDV:1000", ...) turned into the six stiffness values of a bar end.
#pragma once

#include <array>
#include <string_view>

namespace kprek {

// Settings family in which the codes use W instead of N and the first degree of freedom stays 1 when released.
inline constexpr int REK_FAMILIE_W = 4;

// Six values: first degree of freedom, 1e15, shear, 1e15, moment, 1e15 (1e15 connected, 0 released,
// a number after V: a rotational spring).  True when the code is valid; the values are written always.
bool ParseAansluitCode(std::string_view code, std::array<double, 6>& waarden, int familie);

// A stored code of either family: the program's own input writes W codes ("WDM", also for a blank code),
// exchanged files and older projects may hold N codes ("NDM", "LQF:100"). The first letter chooses the
// family (W: the W family; N, L or A: the other); any other code is read in the other family.
bool ParseAansluitCodeOpgeslagen(std::string_view code, std::array<double, 6>& waarden);

}  // namespace kprek
