// Prescribed ranges at a change of the section width. Bars given at a spacing ("12-200", floors and walls)
// follow the width: their number changes where the width does, so such a range is split there into joined
// pieces whose numbers of bars go with the widths. Bars given as a number ("3x20", beams) do not.
#pragma once

#include <string>
#include <vector>

#include "KpModel.h"
#include "KpVwapBereik.h"
#include "kpbet_staven.h"
#include "ruzer1_balkdata.h"

namespace ruzer1 {

// Whether group `groep` of a reinforcement text (0 the part before "+", 1 the part after it) gives a number of
// bars: it holds "x", "X" or "*" ("3x20", "3*20"); bars at a spacing ("12-150") follow the width. False for a
// group the text does not have.
bool WapTekstHeeftAantalVorm(const std::string& tekst, int groep);

// Settles BreedteAfhankelijk of the ranges where it is 0, from the section in the middle of the range's needed
// stretch: 1 when the group of the face's reinforcement text that holds the range's bars (the group of the
// range's diameter, else the first) gives a number of bars (WapTekstHeeftAantalVorm), or the face has no text
// and the element is a beam or a column; otherwise 2. True when any range has value 2.
bool VwapBreedteSoortBepalen(const BetonBalkData& d, VwapBereikTabel& t);

// Whether an additional range whose bars follow the width crosses a change of width of more than 1 mm; with
// `splitsen` each such range is split at the end of the section it starts in into two joined pieces (the
// pieces visited again, so two changes give three pieces): the first ends and the second starts at the
// section end, the numbers of bars scale with w1 / wm and w2 / wm (wm the width in the middle of the range's
// needed stretch), the joint's overlap factor is the ratio of the widths where the bars go from the wider to
// the narrower part, and the bars of the wider part continue into the narrower over their anchorage length.
// `ingevoegd` (when given) receives, in order, the index at which each new piece was inserted (the records from
// there on moved one place up).
bool VwapSplitsBijBreedteSprong(const BetonBalkData& d, VwapBereikTabel& t, bool splitsen,
                                std::vector<int>* ingevoegd = nullptr);

// Ends the ranges at the borders where the section changes width by more than 5 mm: where it narrows, a range
// with a free end needed up to the border (within 3 mm) ends there and its required anchorage beyond becomes its
// continuation at the end; where it widens, the mirror image for a range with a free start needed from the
// border.
void VwapBereikenAanSectieGrens(const BetonBalkData& d, VwapBereikTabel& t);

// Joins ranges whose bars follow the width and that continue each other (same side, layer and wide-slab zone,
// diameter within 0.1, the second needed from within 10 mm of the end of the first) at the same spacing of their bars (the widths in the
// middle of their needed stretches over their numbers of bars within 1 mm): the first ends and the second starts
// at its needed end and start, and the wider of the two hands on its extra bars, its anchorage beyond the joint
// becoming its continuation with the overlap factor 1 - (narrower width / wider width). True when any were joined.
bool VwapBreedteBereikenKoppelen(const BetonBalkData& d, VwapBereikTabel& t);

// The section width in the middle of the range's needed stretch.
double VwapBreedteInMidden(const BetonBalkData& d, const VwapBereik& r);

// Chains of ranges joined end to start (a bar made of lapped pieces, or bars that follow the width split at its
// changes).
//
// Merges the chain of range r into r: r runs from the smallest start to the largest end met along the chain,
// with the anchorages of the first and the last range, and every other range of the chain loses its bars.
// Returns the index of the last range of the chain.
int VwapKetenSamenvoegen(VwapBereikTabel& t, int r);
// The other ranges of the chain of `van` (walking back from it) besides `houden`, in descending order: what
// merging leaves to be removed.
std::vector<int> VwapKetenOverige(const VwapBereikTabel& t, int van, int houden);
// Clears the links of range r (both ends, their continuations and overlap factors).
void VwapBereikLosMaken(VwapBereik& r);
// Carries the bars of group g, just given to range r, over to the other ranges of its chain: counted bars (r's
// BreedteAfhankelijk 1) merge the chain into r and the indices of the emptied ranges are returned; bars that
// follow the width give every other range w x count / w0 bars (w its width in the middle of its needed
// stretch, w0 that of r) of g's diameter and bundles, and its anchorage length of the new diameter.
std::vector<int> VwapKetenBijwerken(const BetonBalkData& d, VwapBereikTabel& t, int r, const WapCombDiam& g);

}  // namespace ruzer1
