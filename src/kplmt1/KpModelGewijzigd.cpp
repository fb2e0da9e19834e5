// Change notification of the model: status words, modified mark and one coalesced refresh request.
#include "KpModelGewijzigd.h"

#include "KpBelComDef.h"
#include "KpBelGevallen.h"
#include "KpModel.h"

namespace {

KpModelWaarnemer g_standaardWaarnemer;
KpModelWaarnemer* g_waarnemer = &g_standaardWaarnemer;
bool g_verversingWacht = false;

}  // namespace

KpModelWaarnemer* KpZetModelWaarnemer(KpModelWaarnemer* w) {
    KpModelWaarnemer* vorige = g_waarnemer == &g_standaardWaarnemer ? nullptr : g_waarnemer;
    g_waarnemer = w ? w : &g_standaardWaarnemer;
    return vorige;
}

void ModelVerversingAfgehandeld() { g_verversingWacht = false; }
bool IsModelVerversingAangevraagd() { return g_verversingWacht; }

void ZetGewijzigd(int gewijzigd) {
    g_Model.g_AlgGeg.Status[0] = static_cast<int16_t>(gewijzigd ? 0 : 1);
    g_waarnemer->DocumentGewijzigd(gewijzigd != 0);
}

void SetProjectGewijzigd() { ZetGewijzigd(1); }

bool IsProjectGewijzigd() { return g_Model.g_AlgGeg.Status[0] == 0; }

int InvalideerResultaten() {
    ZetGewijzigd(1);
    WisRekenResultaten(g_Model);
    g_waarnemer->RekenResultatenWissen();
    g_waarnemer->LijstUitvoerVerouderd();
    return 1;
}

bool RekenResultatenActueel() { return g_Model.g_AlgGeg.Status[1] != 0 && g_Model.g_pRekenModel != nullptr; }

void MarkeerWapeningGewijzigd(int beam) {
    if (beam >= 0 && beam < GetAantalBalken(g_Model)) GetBalk(g_Model, beam)->rec.ReinforcementCalculated = 0;
    ZetGewijzigd(1);
}

int ModelGewijzigd(int type, int beamFlag) {
    AlgGeg& alg = g_Model.g_AlgGeg;
    g_waarnemer->KraanbaanCacheVervallen();
    if (type == 18) {
        if (alg.CalculationType & 2)
            type = 8;
        else if (alg.CalculationType & 0x10)
            type = 16;
    }
    int r = alg.Status[8];
    switch (type) {
    case 1: r &= ~0x03; break;
    case 2:
        alg.Status[3] |= 1;
        r &= ~0x03;
        break;
    case 3:
        alg.Status[3] |= 2 | 4;
        alg.Status[4] |= 2 | 4;
        r &= ~0x02;
        break;
    case 4:
        alg.Status[3] |= 2;
        alg.Status[4] |= 2;
        r &= ~0x03;
        break;
    case 5:
    case 14:
        if (g_waarnemer->BelastingGevallenControleren()) alg.Status[5] |= 0x40;
        break;
    case 7: return InvalideerResultaten();
    case 9: r &= ~0x02; break;
    case 12: alg.Status[3] |= 4; break;
    case 15:
    case 19: alg.Status[5] |= 0x40; break;
    case 17: alg.Status[4] |= 4; break;
    default: break;
    }
    ZetGewijzigd(1);
    alg.Status[8] = static_cast<int16_t>(r);
    alg.Status[1] = 0;
    if (type == 11) {
        g_waarnemer->VerversVerzoek(true);
    } else if (!g_verversingWacht) {
        g_verversingWacht = true;
        g_waarnemer->VerversVerzoek(false);
    }
    g_waarnemer->LijstUitvoerVerouderd();
    if (beamFlag && (type == 3 || type == 4)) {
        VrDynArray* t = g_Model.g_pBalken;
        const int actief = t->current;
        if (actief >= 0 && actief < t->count) {
            BalkRecord& b = t->At<Balk>(actief)->rec;
            if (b.PrescribedReinforcementPresent != 0) b.PrescribedReinforcementPresent = 2;
        }
    }
    return 1;
}

void NaLadenVernieuwen() {
    g_Model.g_AlgGeg.Status[1] = 0;
    g_Model.g_AlgGeg.Status[2] = 0;
    BelGevActiefNaLaden();
    g_waarnemer->NaLaden();
}
