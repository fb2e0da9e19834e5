// Moment redistribution for the concrete design and the accidental-fixity step that follows the runs of all
// combinations.
//
// Redistribution: the combinations of type 1 are analysed once (mode -5); the largest moments at the start and
// end of every field of that envelope become the field's limits; then every combination is analysed again with a
// hook in the kernel that lowers, per type-1 combination and situation, a field end moment above its limit and
// shifts the moment line and shears of the field linearly (kprek::RekHerverdeelMomenten).  The envelope of the
// first pass stays available as the model's separate kind-1 lists; the conversion-current flag (status word 1 of
// the general data) becomes 3.
//
// Accidental fixity: after a successful run or replay of mode -3 or -5 of a concrete calculation with a norm,
// every beam with a fixity factor above 0.001 at its start, end or inner supports gets its fixity moment lines
// merged into the moment pair of the type-1 envelope, which the concrete design reads.
#pragma once

#include <array>

#include "KpModel.h"
#include "rek_model.h"

namespace kprekdrv {

// Whether moment redistribution applies: its switch in the concrete settings is on and the calculation type has
// a concrete bit (0x01, 0x20 or 0x80).
bool RekHerverdelingAan(const KpModel& m);

// The redistribution run: the -5 run, its envelope kept, the limits taken from its field results, then every
// combination analysed again with the redistribution hook.  1 when the model is ready (or nothing had to be
// done: redistribution off, or the run done already and its kind-1 lists still held), 0 on failure (the driver
// has shown its messages; lack of memory for the table shows "VrOutOfMemory").
int RekPrepareConcreteRun(void* venster, KpModel& m);

// The kernel's hook after the bar end forces of a case and situation: acts only while the redistribution run is
// active, for combination type 1 and a zero flag.  The first call of a run moves the kept lists of the -5 run
// into the model's separate kind-1 lists; every call lowers the field end moments above their limits.  Always 1.
int RekPasHerverdelingToe(kprek::RekenModel& m, int type, int vlag);
// Whether the redistribution run is executing (the driver then installs the hook).
bool RekHerverdelingsRunActief();

// The accidental-fixity step after a successful run or replay of `modus` (only -3 and -5 act), for a norm and
// a concrete calculation type.  A one-field beam whose field has significant extremes of both signs gets the
// message "REK_GEEN_TOEVINKL_ERR1" and no fixity at its ends for this step.
void RekVerwerkToevalligeInklemming(void* venster, KpModel& m, int modus);
// The block of four moments of a beam (0-based) that the last fixity step stored: maximum and minimum moment at
// the start of its first field, maximum and minimum at the end of its last field (model sign).  Zeros for a beam
// the step did not reach.
std::array<double, 4> RekToevalligeInklemmingMomenten(int balk);
// Forgets those moments (the analysis model is dropped).
void RekToevalligeInklemmingWis();

}  // namespace kprekdrv
