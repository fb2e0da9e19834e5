// The choices of the generator settings dialog.
#include "KpBelGenDialoog.h"

#include <cstring>

#include "KpBelasting.h"
#include "KpModelGewijzigd.h"
#include "KpUndo.h"

namespace {

constexpr int kUndoTekstGenerator = 33;

int16_t Aan(bool b) { return b ? 1 : 0; }

}  // namespace

KpBelGenKeuzes BelGenKeuzesVan(const BelGenAlgGeg& r) {
    KpBelGenKeuzes k;
    k.groepA = r.GroupALoadCombinations != 0;
    k.groepB = r.GroupBLoadCombinations != 0;
    k.groepC = r.GroupCLoadCombinations != 0;
    k.gunstig = r.FavourableEffectOfPermanentLoads != 0;
    k.brand = r.FireLoadCombinations != 0;
    k.buitengewoon = r.AccidentalLoadCombinations != 0;
    k.aardbeving = r.SeismicLoadCombinations != 0;
    k.karakteristiek = r.CharacteristicLoadCombinations != 0;
    k.frequent = r.FrequentLoadCombinations != 0;
    k.quasiBlijvend = r.QuasiPermanentLoadCombinations != 0;
    k.klasse = r.ReliabilityClass >= 1 && r.ReliabilityClass <= 3 ? r.ReliabilityClass : 2;
    return k;
}

int BelGenKeuzesToepassen(const KpBelGenKeuzes& k, bool generatorAan) {
    BelGenAlgGeg r = g_Model.g_BelGenAlgGeg;
    r.GroupALoadCombinations = Aan(k.groepA);
    r.GroupBLoadCombinations = Aan(k.groepB);
    r.GroupCLoadCombinations = Aan(k.groepC);
    r.FavourableEffectOfPermanentLoads = Aan(k.gunstig);
    r.FireLoadCombinations = k.brand ? 1 : 0;
    r.AccidentalLoadCombinations = Aan(k.buitengewoon);
    r.SeismicLoadCombinations = Aan(k.aardbeving);
    r.CharacteristicLoadCombinations = Aan(k.karakteristiek);
    r.FrequentLoadCombinations = Aan(k.frequent);
    r.QuasiPermanentLoadCombinations = Aan(k.quasiBlijvend);
    r.ReliabilityClass = static_cast<int16_t>(k.klasse >= 1 && k.klasse <= 3 ? k.klasse : 2);
    r.ImposedLoads = r.WindLoadsByWindFromLeft = r.WindLoadsByWindPerpendicularToFrame = 0;
    r.WindLoadsByWindFromRight = r.SnowLoads = 0;
    r.Schakelaar60 = 0;
    if (generatorAan) r.LoadGeneratorStatus = 1;
    // Unchanged choices (and an unchanged switch) change nothing at all.
    if (BelGenKeuzesVan(g_Model.g_BelGenAlgGeg) == k && r.LoadGeneratorStatus == g_Model.g_BelGenAlgGeg.LoadGeneratorStatus)
        return 0;
    UndoRegistreerSnapshotGlobaal(kUndoTekstGenerator);
    g_Model.g_BelGenAlgGeg = r;
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(15, 1);
    return 0x40;
}

void BelGenUitschakelen() {
    if (g_Model.g_BelGenAlgGeg.LoadGeneratorStatus == 0) return;
    UndoRegistreerSnapshotGlobaal(kUndoTekstGenerator);
    g_Model.g_BelGenAlgGeg.LoadGeneratorStatus = 0;
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(0, 0);
}
