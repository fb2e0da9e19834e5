// Prescribed ranges at a change of the section width. Bars given at a spacing ("12-200", floors and walls)
// follow the width: their number changes where the width does, so such a range is split there into joined
// pieces whose numbers of bars go with the widths. Bars given as a number ("3x20", beams) do not.
#pragma once

#include "KpModel.h"
#include "KpVwapBereik.h"
#include "ruzer1_balkdata.h"

namespace ruzer1 {

// Settles BreedteAfhankelijk of the ranges where it is 0, from the section in the middle of the range's needed
// stretch: 1 when the face's reinforcement text of the range's layer gives a number of bars (a group with "x"),
// or it has no text and the element is a beam or a column; otherwise 2. True when any range has value 2.
bool VwapBreedteSoortBepalen(const BetonBalkData& d, VwapBereikTabel& t);

// Whether an additional range whose bars follow the width crosses a change of width of more than 1 mm; with
// `splitsen` each such range is split at the end of the section it starts in into two joined pieces (the
// pieces visited again, so two changes give three pieces): the first ends and the second starts at the
// section end, the numbers of bars scale with w1 / wm and w2 / wm (wm the width in the middle of the range's
// needed stretch), the joint's overlap factor is the ratio of the widths where the bars go from the wider to
// the narrower part, and the bars of the wider part continue into the narrower over their anchorage length.
bool VwapSplitsBijBreedteSprong(const BetonBalkData& d, VwapBereikTabel& t, bool splitsen);

}  // namespace ruzer1
