// The initial data of new steel elements as the dialog edits them (see StaalInitGegevens.h).
#include "StaalInitGegevens.h"

#include <cstdio>

#include "KpModelGewijzigd.h"
#include "StaalGeg.h"

bool StlInitGeg_AfstandActief(const StlInitGeg& g) { return g.TypeKipsteun == 1; }

bool StlInitGeg_OnderflensActief(const StlInitGeg& g) {
    return g.TypeOpleg == 2 || g.TypeOpleg == 3 || g.TypeBalkAansl == 2;
}

int StlInitGeg_LijnVanSoort(int code) { return code == 8 ? 6 : code; }
int StlInitGeg_SoortVanLijn(int lijn) { return lijn == 6 ? 8 : lijn; }

std::string StlInitGeg_Controleer(const StlInitGeg& g) {
    char b[160];
    auto buiten = [&](const char* veld, double v, double lo, double hi) {
        std::snprintf(b, sizeof b, "%s: %g ligt buiten %g .. %g.", veld, v, lo, hi);
        return std::string(b);
    };
    if (g.PlaatsAangrijpen < -0.5f || g.PlaatsAangrijpen > 1.5f)
        return buiten("Pl.aangr last", g.PlaatsAangrijpen, -0.5, 1.5);
    if (StlInitGeg_OnderflensActief(g)) {
        if (g.SteunBreedte < 20.0f || g.SteunBreedte > 9999.0f) return buiten("Steunp.br.", g.SteunBreedte, 20, 9999);
        if (g.EindMaat < 0.0f || g.EindMaat > 9999.0f) return buiten("Eindmaat", g.EindMaat, 0, 9999);
    }
    return {};
}

void StlInitGeg_Bevestig(KpModel& m, const StlInitGeg& g) {
    KpProjectData* p = GetStaalAlgGeg(m, 1);
    if (!p) return;
    StlInitGeg r = g;
    r.Bevestigd = 1;
    StlInitGeg_Naar(*p, r);
    if (&m == &g_Model) ModelGewijzigd(3, 1);
    m.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagAlles);
    StaalGeg_MaakLeeg(*p);
}
