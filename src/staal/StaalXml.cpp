// The steel groups of the XML project file (see StaalXml.h).
#include "StaalXml.h"

#include <cstdint>
#include <vector>

#include "KpXmlGroepen.h"
#include "StaalGeg.h"
#include "StaalRecords.h"
#include "VrArchiveFields.h"

namespace {

constexpr int kMaxSigmabeamSchotten = 2000;  // the entries of the bulkhead page, as the binary file holds them

// A group of one record without IDs: the record as the file holds it over `r` (its fields the file lacks stay).
template <class R> bool EenRecord(CVrArchive& ar, const char* groep, const char* record, R& r) {
    const bool aanwezig = VrArchiveListPresent(ar, groep);
    if (ar.IsLoading() && !aanwezig) return true;
    if (!VrArchiveBeginRecord(ar, record, 0)) return ar.IsLoading();
    StaalRecord_Xml(ar, r);
    VrArchiveEndList(ar);
    return true;
}

// A list of records with IDs. Writing: every element of the list. Reading: a group the file holds replaces the
// list; each record starts from `leeg` (the reset values of a new record) and takes the attributes present.
template <class R, class Leeg>
bool Lijst(CVrArchive& ar, const char* groep, const char* record, std::vector<KpBytes>& lijst, Leeg leeg,
           int maximum = 1 << 20) {
    int n = 0;
    const bool aanwezig = VrArchiveBeginList(ar, groep, n);
    if (ar.IsStoring()) {
        bool ok = aanwezig;
        for (std::size_t i = 0; i < lijst.size() && ok; ++i) {
            ok = VrArchiveBeginRecord(ar, record, static_cast<int>(i));
            R r = StaalLees<R>(lijst[i]);
            if (ok) StaalRecord_Xml(ar, r);
        }
        VrArchiveEndList(ar);
        return ok;
    }
    if (!aanwezig) return true;
    if (n > maximum) {
        // more than the list can hold: the group is refused, as the binary file would be
        ar.AddMelding(6, 136, groep);
        return false;
    }
    if (n > 0) ar.CheckRecordIds();
    std::vector<KpBytes> gelezen;
    gelezen.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // an element without ID (message 137) or an empty one ends the list, as in every group
        if (!VrArchiveBeginRecord(ar, record, i)) break;
        R r = leeg(i);
        StaalRecord_Xml(ar, r);
        gelezen.push_back(StaalImage(r));
    }
    lijst = std::move(gelezen);
    return true;
}

template <class R> auto Nieuw() {
    return [](int) { return R{}; };
}

// The reset values of a per-element record: its element number and, for the records that have them, the
// values a new record of the steel input gets.
template <class R> auto VanElement() {
    return [](int i) {
        R r{};
        r.SteelElementID = i + 1;
        return r;
    };
}

// Whether the project has steel data to write: a steel (or connections) calculation, or steel lists it holds.
bool HeeftStaal(const KpModel& m) {
    const KpProjectData& p = m.proj;
    if ((m.g_AlgGeg.CalculationType & (2 | 4)) != 0) return true;
    for (const auto* l : {&p.stlMat, &p.stlKnik, &p.stlKip, &p.stlDrb, &p.stl3dKracht, &p.stlTorsie,
                          &p.stlOnderflens, &p.stlVelden, &p.stlIntLig, &p.stlSchotten})
        if (!l->empty()) return true;
    return false;
}

// The general record with the project's steel re-initialisation flags: which of the steel data must be made
// anew from the model at the next initialisation.
bool XmlSteelGeneralData(CVrArchive& ar, KpModel& m) {
    const bool aanwezig = VrArchiveListPresent(ar, "SteelGeneralData");
    if (ar.IsLoading() && !aanwezig) return true;
    if (!VrArchiveBeginRecord(ar, "Steel", 0)) return ar.IsLoading();
    StaalAlgGegRec r = StaalAlgGeg_Lees(m.proj);
    StaalRecord_Xml(ar, r);
    int32_t vlaggen = static_cast<uint16_t>(m.g_AlgGeg.Status[3]);
    if (ar.XmlIntField("ReInitialisation", vlaggen, vlaggen) && ar.IsLoading() &&
        XmlWaardeGoed(ar, "ReInitialisation", vlaggen >= 0 && vlaggen <= 0xFFFF))
        m.g_AlgGeg.Status[3] = static_cast<int16_t>(static_cast<uint16_t>(vlaggen));
    if (ar.IsLoading()) StaalAlgGeg_Schrijf(m.proj, r);
    VrArchiveEndList(ar);
    return true;
}

}  // namespace

bool StaalXmlGroepen(CVrArchive& ar, KpModel& m) {
    if (!ar.IsXml()) return false;
    KpProjectData& p = m.proj;
    if (ar.IsStoring() && !HeeftStaal(m)) return true;
    bool ok = XmlSteelGeneralData(ar, m);
    StlInitGeg init = StlInitGeg_Uit(p);
    ok = EenRecord(ar, "SteelInitialData", "SteelInitial", init) && ok;
    if (ar.IsLoading()) StlInitGeg_Naar(p, init);
    ok = Lijst<StaalDoorsnedeGeg>(ar, "SteelSections", "SteelSection", p.stlMat, Nieuw<StaalDoorsnedeGeg>()) && ok;
    ok = Lijst<StaalElement>(ar, "SteelElements", "SteelElement", p.stlVelden, [](int i) {
             // the element's ID in the file it came from
             StaalElement r{};
             r.XmlId = i + 1;
             return r;
         }) && ok;
    ok = Lijst<KnikGeg>(ar, "SteelFlexuralBucklingParameters", "SteelFlexuralBucklingParameter", p.stlKnik, [](int i) {
             KnikGeg r;
             StaalVeld_Init(r);
             r.SteelElementID = i + 1;
             return r;
         }) && ok;
    ok = Lijst<KipGeg>(ar, "SteelLateralTorsionalBucklingDataSets", "SteelLateralTorsionalBucklingDataSet", p.stlKip,
                       VanElement<KipGeg>()) && ok;
    ok = Lijst<DoorbEis>(ar, "SteelDisplacementLimits", "SteelDisplacementLimit", p.stlDrb, [](int i) {
             DoorbEis r;
             DoorbEis_Init(r);
             r.ElementID = i + 1;
             return r;
         }) && ok;
    ok = Lijst<StaalKrachtSet>(ar, "SteelOutOfPlaneInternalForceSets", "SteelOutOfPlaneInternalForceSet",
                               p.stl3dKracht, VanElement<StaalKrachtSet>()) && ok;
    ok = Lijst<StaalTorsieSet>(ar, "SteelTorsionalFlexuralBucklingDataSets", "SteelTorsionalFlexuralBucklingDataSet",
                               p.stlTorsie, VanElement<StaalTorsieSet>()) && ok;
    ok = Lijst<StaalOplegSet>(ar, "SteelSupportSets", "SteelSupportSet", p.stlOnderflens,
                              [](int i) { return OplegSet_Standaard(i); }) && ok;
    ok = Lijst<StaalIntLig>(ar, "SteelIntegratedBeams", "SteelIntegratedBeam", p.stlIntLig, VanElement<StaalIntLig>()) &&
         ok;
    ok = Lijst<SigmabeamSchot>(ar, "SigmabeamBulkheads", "SigmabeamBulkhead", p.stlSchotten, Nieuw<SigmabeamSchot>(),
                               kMaxSigmabeamSchotten) &&
         ok;
    return ok;
}
