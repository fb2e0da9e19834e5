// KpXmlRekenOpmerkingen.cpp - the input check's messages in the XML results file (see KpXmlRekenOpmerkingen.h).
#include "KpXmlRekenOpmerkingen.h"

#include "KpInvoerKontrole.h"
#include "KpModel.h"
#include "MeldingenLijst.h"
#include "VrXmlStroom.h"
#include "kplib_selftest.h"

int SchrijfRekenOpmerkingen(VrXmlStroom& x, const MeldingenLijst& lijst)
{
    int fouten = 0, waarschuwingen = 0;
    MeldingenLijst_Tel(&lijst, &fouten, &waarschuwingen);
    if (fouten + waarschuwingen == 0)
        return 0;
    x.Begin("CalculationRemarks");
    int id = 0;
    for (const MeldingenLijstItem& it : lijst.items) {
        x.Begin("CalculationRemark");
        x.Attribuut("ID", int64_t{++id});
        x.Attribuut("CalculationRemarkID", int64_t{it.number});
        x.Attribuut("Severity", int64_t{it.kind});
        x.Attribuut("Description", it.hasText && !it.text.empty() ? it.text : std::string("?"));
        x.Eind();
    }
    // a group of one record gets an empty one after it, as the project file's lists do
    if (id == 1) {
        x.Begin("CalculationRemark");
        x.Eind();
    }
    x.Eind();
    return id;
}

bool KpInvoerKontroleMeldingen(const KpModel& m, MeldingenLijst& lijst)
{
    lijst.items.clear();
    // The check corrects what it reads: it runs on a copy, and its list is kept past it (it would be shown and
    // emptied otherwise).
    KpModel kopie;
    if (!KpModel_Kopieer(kopie, m))
        return false;
    const int bewaar = KPLIB_GetKeepStatus_InvKontrMeldingen();
    KPLIB_SetKeepStatus_InvKontrMeldingen(1);
    MeldingenLijst& eigen = GetInvKontrMeldingen();
    const MeldingenLijst eerder = eigen;
    eigen.items.clear();
    const bool ok = InvoerKontrole(nullptr, kopie);
    lijst = eigen;
    eigen = eerder;
    KPLIB_SetKeepStatus_InvKontrMeldingen(bewaar);
    return ok;
}
