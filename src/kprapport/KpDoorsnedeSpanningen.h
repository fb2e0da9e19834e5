// KpDoorsnedeSpanningen.h - the stress data of the model's sections (section modulus, first moments of area,
// torsion modulus) and the stresses in a beam's section under a set of forces, for the report's table of section
// moduli and the output spy's stress lines.
#pragma once

#include "kpzeblib_spanningen.h"

class KpModel;

// The section data for stresses of section `index` (0-based) and its stresses under V [kN], M [kNm] and
// T [kNm]; the result is the record's status (SPS_GELDIG when the data could be had; an index outside the
// sections gives SPS_ONBEKEND).
int32_t KpDoorsnedeSpanningen(const KpModel& m, int index, double V, double M, double T, SpanningsGeg* s);

// The printed tables after the section dimensions: the Deltabeam plates ("PROFIELEN DELTABEAM® [mm]", one row
// per Deltabeam section with b1, tb, b2, tt, tw in mm) when there is such a section, and with
// `metWeerstandsmomenten` the section moduli ("PROFIELEN - staafspanningen": Wy, Sy, Sy at the web root and
// Wt in mm3 of every section that is not rigid; a value that is not above 0 stays blank).
struct tagTHDC;
void Uitvoer_DoorsnedenDeltabeam(tagTHDC* ctx, const KpModel& m);
void Uitvoer_DoorsnedenWeerstandsmomenten(tagTHDC* ctx, const KpModel& m, bool legeRegels);
