// The steel core's services installed at start-up (see StaalDiensten.h).
#include "StaalDiensten.h"

#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "StaalGeg.h"
#include "StaalLaden.h"
#include "kpstb_toets.h"
#include "kpstl_element.h"

void StaalDienstenInstalleren() {
    KpZetStaalNaLaden(&StaalGegevens_NaLaden);
    KpZetStaalNieuwProject(&StaalGeg_NieuwProject);
    KPSTB_InstalleerStaalBetonToets();
}

void StaalDienstenVerwijderen() {
    KpZetStaalNaLaden(nullptr);
    KpZetStaalNieuwProject(nullptr);
    KPSTL_SetStaalBetonToets(nullptr);
}
