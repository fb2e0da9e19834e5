// The reinforced-section table of a model: one concrete data record per section, made when a section has none
// and rebuilt when a stored record is not usable. A new record starts from the defaults of its section group,
// its environment classes converted for the norm and its nominal covers initialised, with the standard values
// the engineer stored for the group read over it.
#pragma once

#include "KpBetonGeg.h"
#include "KpModel.h"

namespace ruzer1 {

// An unused record: every byte of its image 0 (a section that is not of concrete).
BetonGeg BetonGeg_Leeg();
// The three arrays empty, their maxima 30, 30 and 500 (those the project reader gives every record).
void BetonGeg_InitDynArrays(BetonGeg& g);
// Flexural tensile strength and E-modulus at release of prestress from the strength at release (unless the
// engineer gave them); h the section height [mm].
void BetonGeg_BepaalAflaatEigenschappen(BetonGeg& g, double h);
// Wide-slab floor defaults: diameters as input mode, no stirrups, the basic texts emptied, the bottom cover
// switch on for the classes XC1..XC4, XF1 and XF3, no prestressing.
void BetonGeg_InitBreedplaat(BetonGeg& g);

// The record a concrete section starts from: the defaults of its group (a group outside 2..6 taken from the
// section's proportions), the environment classes converted, the nominal covers initialised and the stored
// standard values of the group read over it. Neither the model nor the section changes.
BetonGeg BetonGeg_StandaardVoorSectie(const KpModel& m, const KpDoorsnede& d);
// The record of section `sectie` (a concrete section; otherwise the unused record): the defaults of the
// section's group, the environment classes converted, the nominal covers initialised and the standard values
// of the group read over it (the section itself is left as it is); a beam profile of the profile library sets
// the group from the element kind (2 beam, 3 otherwise) and the shear width and height from the section,
// another profile the group 0; last the minimum cover of both faces.
BetonGeg BetonGeg_InitVoorDoorsnede(KpModel& m, int sectie);
// Appends a record (BetonGeg_InitVoorDoorsnede) for every section that has none, in section order.
void BetonGeg_VulOntbrekende(KpModel& m);
// Makes sure every concrete section has a usable record (a concrete calculation only): a record is usable when
// the section's group is above 0 and its fsrep and largest grain are at least 1 (a strut angle below 10 degrees
// and a lever-arm choice outside 1..3 are repaired); any other is rebuilt from the defaults of its group (a
// group 0 becomes 2 when the height exceeds half the width, else 3) with the input mode of the first record.
// Returns the number of records rebuilt.
int BetonGeg_InitAlleBalken(KpModel& m);

}  // namespace ruzer1
