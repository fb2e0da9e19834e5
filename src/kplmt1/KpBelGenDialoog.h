// The choices of the generator settings dialog: the combination groups of EN 1990, the favourable
// permanent loads and the reliability class, read from and written to the model's generator settings.
#pragma once

#include "KpBelastingRecords.h"

struct KpBelGenKeuzes {
    bool groepA = false, groepB = false, groepC = false;  // EQU, STR, GEO
    bool gunstig = false;                                 // permanent loads also favourable (A1.3)
    bool brand = false, buitengewoon = false, aardbeving = false;
    bool karakteristiek = false, frequent = false, quasiBlijvend = false;
    int klasse = 2;                                       // reliability class 1..3
    bool operator==(const KpBelGenKeuzes&) const = default;
};

KpBelGenKeuzes BelGenKeuzesVan(const BelGenAlgGeg& r);
// The model's settings take the choices (and the generator switch) as one undo step when they differ; the
// load-case generation switches of the other program kind and the switch at 60 become 0. Returns the
// change flags: 0x40 when the settings changed (the generated combinations are then out of date), else 0.
int BelGenKeuzesToepassen(const KpBelGenKeuzes& k, bool generatorAan);
// Command 21011: the generator off (the generated combinations stay).
void BelGenUitschakelen();
