// The upgrades of the reinforced-section records that the binary project reader applies by file version after
// it has read a record of the group of identifier 16: steel grades, environment classes, nominal covers, strut
// angle, lever arm, effective-depth diameter, bar-text validity, bundles and the smaller switches, in the order
// the older layouts need them.
#pragma once

#include "KpModel.h"
#include "KpProjectData.h"

namespace ruzer1 {

// What the group's upgrades found for the messages after the last record.
struct WapGroepOpwaardering {
    bool diameterGewijzigd = false;    // an effective-depth diameter followed the basic reinforcement
    bool productieWijzeMelding = false;  // the production method of the steel was set with fire resistance on
};

// Upgrades record i (belonging to section i) of a file of version `versie`. oudeDekking: the file held the
// nominal-cover input in the older 244-byte form (versions 2.509 to 2.579); that form is rebuilt from the
// record. The library's norm follows the project's norm meanwhile.
void WapDoorsnede_Opwaarderen(KpModel& m, int i, KpWapDoorsnede& d, float versie, bool oudeDekking,
                              WapGroepOpwaardering& s);
// The upgrades over the whole group after its last record (the loaded width of files before 2.719) and the
// messages the records asked for.
void WapGroep_Afronden(KpModel& m, float versie, const WapGroepOpwaardering& s);

}  // namespace ruzer1
