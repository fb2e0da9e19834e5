// KpXmlRekenOpmerkingen.h - the group "CalculationRemarks" of the XML results file: the messages of the input
// check (errors and warnings) for other programs to read. Written only.
#pragma once

#include <string>

struct MeldingenLijst;
class KpModel;
class VrXmlStroom;

// Writes the group "CalculationRemarks", one record "CalculationRemark" per entry of the list in its order
// ("ID" from 1, "CalculationRemarkID" the message number, "Severity" the kind (6 and above an error),
// "Description" the text, "?" for an entry without text). A list without errors and warnings writes nothing,
// not even the group. The number of records written.
int SchrijfRekenOpmerkingen(VrXmlStroom& x, const MeldingenLijst& lijst);

// The input check of the project run on a copy without a window, its message list kept in `lijst`
// (emptied first). True when the check found no error.
bool KpInvoerKontroleMeldingen(const KpModel& m, MeldingenLijst& lijst);
