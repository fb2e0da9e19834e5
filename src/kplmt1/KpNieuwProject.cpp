// The new-project reset: the model emptied and given the defaults of a new project.
#include "KpNieuwProject.h"

#include <ctime>

#include "KpBalkHulp.h"
#include "KpBetonAlgGeg.h"
#include "KpDocument.h"
#include "KpModelGewijzigd.h"
#include "KpModelHulp.h"
#include "KpRecords.h"
#include "KpUndo.h"
#include "kplib_settings.h"

namespace {
KpNieuwProjectHaak g_haak = nullptr;
}

void KpZetNieuwProjectHaak(KpNieuwProjectHaak fn) { g_haak = fn; }

namespace {
KpStaalNieuwProject g_staalNieuw = nullptr;
}  // namespace

void KpZetStaalNieuwProject(KpStaalNieuwProject fn) { g_staalNieuw = fn; }

void NieuwProjectStandaarden(KpModel& nieuw) {
    nieuw.projectVersion = -2.0f;
    AlgGeg_XmlVoorinstelling(nieuw.g_AlgGeg);
    BetonInstellingen_Default(nieuw.proj.betonAlgGeg);
    BetonInstellingen_PasAanProductSoort(nieuw.proj.betonAlgGeg);
    nieuw.saveTime = static_cast<int64_t>(std::time(nullptr));
    // Load generation on; building type and reliability class by the norm.
    BelGenAlgGeg& gen = nieuw.g_BelGenAlgGeg;
    gen.LoadGeneratorStatus = 1;
    if (nieuw.g_AlgGeg.Standard == 1) {
        gen.ReliabilityClass = 3;
        gen.BuildingType = static_cast<int16_t>(VR_SettingGetInt("init", "GebouwType", 5, nullptr));
    } else {
        gen.ReliabilityClass = 2;
        gen.BuildingType = 1;
    }
    ZetBelGenKsi(nieuw);
    if (g_staalNieuw) g_staalNieuw(nieuw);
}

bool NieuwProjectModel(KpModel& m, bool geenBalk) {
    KpModel nieuw;
    NieuwProjectStandaarden(nieuw);
    if (!geenBalk) {
        if (KpModel_VoegBalkToe(nieuw, kBalkSoortLmt) < 0) return false;
        InitEersteBalk(nieuw, 0);
    }
    KpModel_WisselAlles(m, nieuw);
    return true;
}

void WisAlgemeneGegevens() {
    AlgGeg a{};
    AlgGeg_XmlVoorinstelling(a);
    g_Model.g_AlgGeg = a;
}

int InitNieuwProject(void* frame, bool askSave, bool keepUndo, bool noBeam) {
    if (askSave && !VraagOpslaan(frame)) return 0;
    if (g_haak) g_haak(keepUndo);
    if (!keepUndo) UndoLijstenLegen();
    if (!NieuwProjectModel(g_Model, noBeam)) return 0;
    if (!keepUndo) ZetGewijzigd(0);
    NaLadenVernieuwen();
    return 1;
}
