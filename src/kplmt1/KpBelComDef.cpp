// Combination definition records, the analysis-order index and the reset of the calculation results.
#include "KpBelComDef.h"

#include "KpModel.h"
#include "KpToegang.h"
#include "kplib_settings.h"
#include "rek_model.h"

void BelComDef::Init(int argument, int n, double f) {
    soort = 3;
    aantal = n;
    factor = f;
    eersteAandeel = 0.5;
    tweedeAandeel = argument == 16 ? 0.25 : 0.5;
    gereserveerd = {};
    analyseOrde = 0;
    modusWaarde = 0;
    iteratieAan = 0;
    tabelA.fill(0.0);
    tabelB.fill(0.0);
}

namespace {

BelComDef MaakDef(int argument, int n, double f) {
    BelComDef d;
    d.Init(argument, n, f);
    return d;
}

}  // namespace

BelComDef& GetUitvoerBelComDef() {
    static BelComDef d = MaakDef(1, 50, 1.0);
    return d;
}

BelComDef& GetTweedeBelComDef() {
    static BelComDef d = MaakDef(16, 1, 1.0);
    return d;
}

int GetBerekeningsOrdeIndex(const BelComDef* def, const BelComDef* combinatieDef, int soort) {
    if (!IsHoutToetsing() || AlgGeg_GetNorm() == 1 || soort != 3) return 0;
    const int familie = VR_SettingGetCurrentFamilie();
    const BelComDef* d = familie == 1 ? combinatieDef : familie == 2 ? def : nullptr;
    if (!d) return 0;
    return d->analyseOrde == 0 ? 1 : d->analyseOrde == 1 ? 2 : 0;
}

void WisRekenResultaten(KpModel& m) {
    // The design run owns each beam's design data and the cracked models built for the deflection check.
    m.betonOntwerp.reset();
    // The second analysis model slot holds no model of its own in this program; the cracked model went above.
    m.g_pRekenModel2 = nullptr;
    if (auto* rm = static_cast<kprek::RekenModel*>(m.g_pRekenModel)) {
        kprek::RekHerstelBuigStijfheid(*rm);
        rm->gebruikAlternatieveStijfheid = false;
    }
}
