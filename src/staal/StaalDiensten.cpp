// The steel core's services installed at start-up (see StaalDiensten.h).
#include "StaalDiensten.h"

#include "KpModelHulp.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpXmlProject.h"
#include "StaalBuffers.h"
#include "StaalGeg.h"
#include "StaalLaden.h"
#include "StaalXml.h"
#include "kpstb_toets.h"
#include "kpstl_element.h"

namespace {
KpProfielKenmerken ProfielKenmerken(const KpModel& m) {
    return {Model_HeeftProfielKenmerk9(m), Model_HeeftGeintegreerdeProfielen(m), Model_HeeftRaatProfielen(m)};
}
}  // namespace

void StaalDienstenInstalleren() {
    KpZetStaalNaLaden(&StaalGegevens_NaLaden);
    KpZetStaalXml(&StaalXmlGroepen);
    KpZetStaalNieuwProject(&StaalGeg_NieuwProject);
    KpZetProfielKenmerkenBron(&ProfielKenmerken);
    KPSTB_InstalleerStaalBetonToets();
}

void StaalDienstenVerwijderen() {
    KpZetStaalNaLaden(nullptr);
    KpZetStaalXml(nullptr);
    KpZetStaalNieuwProject(nullptr);
    KpZetProfielKenmerkenBron(nullptr);
    KPSTL_SetStaalBetonToets(nullptr);
}
