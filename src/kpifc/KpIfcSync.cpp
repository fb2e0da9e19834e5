// KpIfcSync.cpp - the IFC link's side that takes the database into the model: the change processing after
// opening a linked project (sections, materials and supports, the report "IfcSectChg.txt"), the manager's
// requests 1202 (build a model) and 1211 (refresh or open a project), the notification of the manager and
// the start of a viewer program.
#include <dirent.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>

#include "CVrRct.h"
#include "KpBalkVelden.h"
#include "KpDoorsnedeGeg.h"
#include "KpDoorsnedeMateriaal.h"
#include "KpDoorsnedeProfiel.h"
#include "KpIfc.h"
#include "KpInvoerBalken.h"
#include "KpInvoerBereik.h"
#include "KpInvoerSteunpunten.h"
#include "KpKnopen.h"
#include "KpMateriaalLijst.h"
#include "KpMaterialenTabel.h"
#include "KpModelGewijzigd.h"
#include "KpModelRecords.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpProjectHaken.h"
#include "KpReferentie.h"
#include "KpUndo.h"
#include "LmtIpc.h"
#include "VrResMessage.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kpio_file.h"
#include "kpio_strfmt.h"
#include "kplib_texts.h"
#include "kputl_geom.h"

extern char** environ;

namespace {

constexpr int kDoorsnedeEigenIndex = 370;  // RefNumberConcreteID: the section's own 0-based index, i32
constexpr int kMaxDoorsnedenTabel = 65000;

std::string Trim(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

bool GelijkZonderHoofdletters(const std::string& a, const std::string& b)
{
    const std::string x = Trim(a), y = Trim(b);
    return x.size() == y.size() && strncasecmp(x.c_str(), y.c_str(), x.size()) == 0;
}

std::string DoorsnedeNaam(const KpDoorsnede& d)
{
    return KpTekstUtf8(reinterpret_cast<const char*>(d.img.data() + kDoorsnedeOmschrijving), 48);
}

int DoorsnedeMateriaal(const KpDoorsnede& d) { return KpImgI16(d.img.data(), kDoorsnedeMateriaal) - 1; }

std::string MateriaalNaam(KpModel& m, int i)
{
    if (!m.g_pMaterialen || i < 0 || i >= m.g_pMaterialen->count)
        return {};
    return KpTekst(m.g_pMaterialen->At<Materiaal>(i)->Description);
}

int AantalDoorsneden(const KpModel& m) { return static_cast<int>(m.proj.doorsneden.size()); }

// Every section number (1-based) a beam or a sector holds: its default section, the sectors' start and end.
template <class F> void VoorElkDoorsnedeNummer(KpModel& m, F f)
{
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        Balk* balk = GetBalk(m, b);
        f(balk->rec.DefaultSectionID);
        for (int s = 0; balk->sectoren && s < balk->sectoren->count; ++s) {
            f(balk->sectoren->At<Sector>(s)->SectionStartID);
            f(balk->sectoren->At<Sector>(s)->SectionEndID);
        }
    }
}

// Which sections the beams and their sectors use.
std::vector<bool> DoorsnedenInGebruik(KpModel& m)
{
    std::vector<bool> v(m.proj.doorsneden.size(), false);
    VoorElkDoorsnedeNummer(m, [&](int16_t n) {
        if (n >= 1 && n <= static_cast<int>(v.size()))
            v[static_cast<size_t>(n - 1)] = true;
    });
    return v;
}

std::vector<bool> MaterialenInGebruik(KpModel& m)
{
    const int n = m.g_pMaterialen ? m.g_pMaterialen->count : 0;
    std::vector<bool> v(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i)
        v[static_cast<size_t>(i)] = Materiaal_InGebruik(m, i + 1) >= 0;
    return v;
}

// Deletes section a (0-based): the beams' section numbers above it and the own index of every later section
// move down by one; its reinforced-section record goes with it.
void VerwijderDoorsnede(KpModel& m, int a)
{
    VoorElkDoorsnedeNummer(m, [&](int16_t& n) {
        if (n > a + 1)
            --n;
    });
    auto& wap = m.proj.wapDoorsneden;
    if (a < static_cast<int>(wap.size()))
        wap.erase(wap.begin() + a);
    auto& ds = m.proj.doorsneden;
    ds.erase(ds.begin() + a);
    for (KpDoorsnede& d : ds) {
        const int32_t ref = KpImgI32(d.img.data(), kDoorsnedeEigenIndex);
        if (ref >= a && ref > 0)
            KpImgZetI32(d.img.data(), kDoorsnedeEigenIndex, ref - 1);
    }
}

// The section a table without sections starts from.
KpDoorsnede LegeDoorsnede()
{
    DoorsnedeGeg d{};
    d.CalculationAxisLiesAutomaticallyInCentreOfGravity = 1;
    d.CalculateFictionalHeightAutomatically = 1;
    d.WidthPrecastConcretePanel = 2.4f;
    KpDoorsnede s;
    DoorsnedeGeg_NaarImage(d, &s);
    return s;
}

double Rond(double v, double stap) { return std::round(v / stap) * stap; }

// One change of a sector, for the report.
struct IfcWijziging {
    int balk = 0, sector = 0;
    int oudMat = -1, oudDoorsnede = -1, nieuwMat = -1, nieuwDoorsnede = -1;
    std::string oudMatNaam, oudDoorsnedeNaam, nieuwMatNaam, nieuwDoorsnedeNaam;
};

Steunpunt* SteunpuntVan(KpModel& m, int k) { return m.g_pSteunpunten->At<Steunpunt>(k); }

// Position of a stored support record in the list by element id, or -1.
int ZoekSteunpuntRecord(const IfcOpslag& o, int32_t id)
{
    for (size_t j = 0; j < o.steunpunten.size(); ++j)
        if (id > 0 && o.steunpunten[j].elementId == id)
            return static_cast<int>(j);
    return -1;
}

// Whether a stored record that no model support carries can change the model: it lies on a beam, or an
// unlinked model support stands at its point.
bool KanSteunpuntToevoegen(KpModel& m, const IfcSteunpuntRecord& r)
{
    Steunpunt basis{}, s{};
    basis.SupportTypeID = 1;
    if (IfcSync_BepSteunpunt(m, r, basis, s))
        return true;
    for (int k = 0; k < SteunpuntAantal(m); ++k) {
        if (SteunpuntVan(m, k)->IfcID > 0)
            continue;
        double x = 0, y = 0;
        GetSteunpuntCoordinaten(m, k, x, y, 1);
        if (std::hypot(x - r.x, y - r.y) <= 0.01)
            return true;
    }
    return false;
}

void SchrijfRapportRegels(std::FILE* f, const std::vector<IfcWijziging>& wijzigingen)
{
    std::fputs("          Oude gegevens:                                 Nieuwe gegevens:\n", f);
    std::fputs("Balk Sect Mat omschrijving       Prof Omschrijving       Mat omschrijving       Prof Omschrijving      \n",
               f);
    const std::string formaat = VrConvertPictureString(
        "~%III %III %II %AAAAAAAAAAAAAAAAA %III %AAAAAAAAAAAAAAAAA %II %AAAAAAAAAAAAAAAAA %III %AAAAAAAAAAAAAAAAA\n");
    for (const IfcWijziging& w : wijzigingen)
        std::fprintf(f, formaat.c_str(), w.balk + 1, w.sector + 1, w.oudMat + 1, w.oudMatNaam.c_str(),
                     w.oudDoorsnede + 1, w.oudDoorsnedeNaam.c_str(), w.nieuwMat + 1, w.nieuwMatNaam.c_str(),
                     w.nieuwDoorsnede + 1, w.nieuwDoorsnedeNaam.c_str());
}

// How many beams name node n (1-based) at one of their ends.
int KnoopGebruik(KpModel& m, int n)
{
    int teller = 0;
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        const BalkRecord& r = GetBalk(m, b)->rec;
        teller += GetKnoopNrUitReferentie(KpTekst(r.PositionStart)) == n;
        teller += GetKnoopNrUitReferentie(KpTekst(r.PositionEnd)) == n;
    }
    return teller;
}

// The end coordinates of beam b from its references, its length and spans.
void BalkBijwerken(KpModel& m, int b)
{
    BalkRecord& r = GetBalk(m, b)->rec;
    float c[4] = {};
    if (BepBalkCoord(m, KpTekst(r.PositionStart), KpTekst(r.PositionEnd), r.EccentricityY, c) == 0) {
        r.Xstart = c[0];
        r.Ystart = c[1];
        r.Xend = c[2];
        r.Yend = c[3];
    }
    r.Length = static_cast<float>(std::hypot(r.Xend - r.Xstart, r.Yend - r.Ystart));
    BepaalVeldenVanBalk(m, b, 0);
}

bool VoegSectorToe(Balk& balk, float lengte, int doorsnede, int32_t id)
{
    VrDynArray* l = balk.sectoren;
    if (!l || l->count >= kMaxSectoren - 1 || !VrDynArray_Reserve(l, l->count + 1))
        return false;
    Sector s{};
    s.Length = lengte;
    s.SectionStartID = s.SectionEndID = static_cast<int16_t>(doorsnede + 1);
    s.HingeEnd = 1;
    s.IfcIDFirstBar = s.IfcIDLastBar = id;
    *l->At<Sector>(l->count) = s;
    ++l->count;
    return true;
}

std::string Getal(double v)
{
    char b[40];
    VR_SnprintfC(b, sizeof b, "%g", v);
    return b;
}

// Line `regel` of "IFC_RECORD_REDEN" (why a record was not taken) formatted with the arguments.
template <class... A>
std::string Reden(int regel, A... args)
{
    const std::string f = kplib::MeldingFormaat(KPLIB_GetResTekst(KPLIB_GetTxtLib(), "IFC_RECORD_REDEN", regel),
                                                "IFC_RECORD_REDEN", regel);
    char b[512] = {};
    VR_SnprintfC(b, sizeof b, f.c_str(), args...);
    return b;
}

// The records of a calculation the model did not take, said in one message ("IFC_RECORDS_WEGGELATEN"): the
// counts and, for at most ten records, why.
struct Weggelaten {
    int staven = 0, steunpunten = 0;
    std::vector<std::string> redenen;
    void Toon(void* venster, const IfcOpslag& o) const
    {
        if (staven == 0 && steunpunten == 0)
            return;
        std::string lijst;
        for (size_t i = 0; i < redenen.size() && i < 10; ++i)
            lijst += (i ? "\n" : "") + redenen[i];
        if (redenen.size() > 10)
            lijst += "\n" + Reden(6, static_cast<int>(redenen.size() - 10));
        VrResMessageBox(venster, KPLIB_GetTxtLib(), "IFC_RECORDS_WEGGELATEN", MB_OK | MB_ICONEXCLAMATION, staven,
                        static_cast<int>(o.staven.size()), steunpunten, static_cast<int>(o.steunpunten.size()),
                        lijst.c_str());
    }
};

// A support record whose point is not finite or lies outside the model's coordinate range.
bool SteunpuntPuntOngeldig(const IfcSteunpuntRecord& r) { return !KpInCoordinaatBereik(r.x, r.y); }

}  // namespace

// ---- supports ------------------------------------------------------------------------------------------

bool IfcSync_BepSteunpunt(KpModel& m, const IfcSteunpuntRecord& r, const Steunpunt& basis, Steunpunt& uit)
{
    const int b = r.balkNr - 1;
    if (b < 0 || b >= GetAantalBalken(m) || !IfcSteunpunt_PuntGeldig(m, r))
        return false;
    const BalkRecord& br = GetBalk(m, b)->rec;
    double afstand = 0, langs = 0;
    if (!CalculateDistanceFromPointToLine(br.Xstart, br.Ystart, br.Xend, br.Yend, r.x, r.y, &afstand, &langs))
        return false;
    const double positie = std::clamp(Rond(langs, 0.001), 0.0, static_cast<double>(br.Length));
    uit = basis;
    uit.BeamID = static_cast<int16_t>(r.balkNr);
    if (uit.SupportTypeID <= 0)
        uit.SupportTypeID = 1;
    // A point to the left of the axis has a positive eccentricity; the section's own share is not the support's.
    const double eigen = GetDoorsnedeExcentriciteit(m, b, positie);
    uit.Eccentricity = static_cast<float>(Rond(-afstand - eigen, 0.001));
    uit.IfcID = r.elementId;
    std::snprintf(uit.Position, sizeof uit.Position, "%.3f", positie);
    return true;
}

bool IfcSteunpunt_PuntGeldig(KpModel& m, const IfcSteunpuntRecord& r)
{
    if (SteunpuntPuntOngeldig(r))
        return false;
    const int b = r.balkNr - 1;
    if (b < 0 || b >= GetAantalBalken(m))
        return true;  // no beam of that number: off every beam, not out of the model
    const BalkRecord& br = GetBalk(m, b)->rec;
    double afstand = 0, langs = 0;
    if (!CalculateDistanceFromPointToLine(br.Xstart, br.Ystart, br.Xend, br.Yend, r.x, r.y, &afstand, &langs))
        return true;
    // The support's eccentricity lies within the grillage's size, as the input check wants it.
    return std::isfinite(afstand) && std::fabs(afstand) <= KpModelAfmeting(m);
}

bool IfcSync_SteunpuntGelijk(const Steunpunt& a, const Steunpunt& b)
{
    if (a.BeamID != b.BeamID || a.SupportTypeID != b.SupportTypeID || a.IfcID != b.IfcID)
        return false;
    if (std::fabs(a.Eccentricity - b.Eccentricity) > 0.001 + 1e-6)
        return false;
    const double pa = std::strtod(std::string(a.Position, strnlen(a.Position, sizeof a.Position)).c_str(), nullptr);
    const double pb = std::strtod(std::string(b.Position, strnlen(b.Position, sizeof b.Position)).c_str(), nullptr);
    return std::fabs(pa - pb) <= 0.001 + 1e-9;
}

bool IfcSync_KoppelSteunpunt(KpModel& m, const IfcSteunpuntRecord& r)
{
    int beste = -1;
    double besteAfstand = 0.01;
    for (int k = 0; k < SteunpuntAantal(m); ++k) {
        if (SteunpuntVan(m, k)->IfcID > 0)
            continue;
        double x = 0, y = 0;
        GetSteunpuntCoordinaten(m, k, x, y, 1);
        const double d = std::hypot(x - r.x, y - r.y);
        if (d <= besteAfstand) {
            beste = k;
            besteAfstand = d;
        }
    }
    if (beste < 0)
        return false;
    SteunpuntVan(m, beste)->IfcID = r.elementId;
    return true;
}

int IfcSync_VoegSteunpuntToe(KpModel& m, const IfcSteunpuntRecord& r)
{
    Steunpunt basis{}, s{};
    basis.SupportTypeID = 1;
    if (!IfcSync_BepSteunpunt(m, r, basis, s))
        return 0;
    VrDynArray* t = KpModel_Steunpunten(m);
    if (!t || t->count >= std::min(kInvoerMaxSteunpunten, t->maximum > 0 ? t->maximum : kMaxSteunpunten))
        return -1;
    s.Number = static_cast<int16_t>(t->count + 1);
    return KpTabelVoegToe(t, &s) >= 0 ? 1 : -1;
}

// ---- materials and sections ------------------------------------------------------------------------

int IfcMateriaal_ZoekOfMaak(KpModel& m, const IfcStaafRecord& r)
{
    VrDynArray* t = KpModel_Materialen(m);
    if (!t)
        return -1;
    const int16_t soort = static_cast<int16_t>(r.materiaalType);
    auto zoek = [&](const std::string& naam) {
        for (int i = 0; i < t->count; ++i) {
            const Materiaal* mat = t->At<Materiaal>(i);
            if ((soort == 0 || mat->MaterialType == soort) && GelijkZonderHoofdletters(KpTekst(mat->Description), naam))
                return i;
        }
        return -1;
    };
    if (const int i = zoek(r.materiaalNaam); i >= 0)
        return i;
    KpModelMaterialen materialen(m, m.g_AlgGeg.CalculationType, m.g_AlgGeg.Standard);
    const KPPRF_ZoekFilter filter{-1, -1, 1};
    if (soort > 0 && !Trim(r.materiaalNaam).empty()) {
        const KPPRF_MatSoortRecord* rec = Profiel_ZoekInLijst(r.materiaalNaam.c_str(), soort, filter);
        if (rec && (rec->soort == soort || soort == kMatStijf))
            return materialen.VoegToeUitBibliotheek(rec);
    }
    // A material the library does not know: named by the description, with the values of the kind's standard.
    const std::string naam = Trim(r.materiaalOmschr).empty() ? Trim(r.materiaalNaam) : Trim(r.materiaalOmschr);
    if (const int i = zoek(naam); i >= 0)
        return i;
    KPPRF_MatSoortRecord leeg{};
    leeg.soort = soort;
    const KPPRF_MatSoortRecord* standaard = soort > 0 ? MateriaalLijst_Standaard(soort, soort, filter) : nullptr;
    const int i = materialen.VoegToeUitBibliotheek(standaard ? standaard : &leeg);
    if (i >= 0) {
        Materiaal* mat = t->At<Materiaal>(i);
        KpZetTekst(mat->Description, naam);
        mat->MaterialType = soort;
    }
    return i;
}

int IfcDoorsnede_ZoekOfMaak(KpModel& m, const IfcStaafRecord& r, int materiaal, int oud)
{
    auto& ds = m.proj.doorsneden;
    for (int i = 0; i < AantalDoorsneden(m); ++i)
        if (DoorsnedeMateriaal(ds[static_cast<size_t>(i)]) == materiaal &&
            GelijkZonderHoofdletters(DoorsnedeNaam(ds[static_cast<size_t>(i)]), r.profiel))
            return i;
    if (AantalDoorsneden(m) >= kMaxDoorsnedenTabel)
        return -1;
    KpDoorsnede nieuw = oud >= 0 && oud < AantalDoorsneden(m) ? ds[static_cast<size_t>(oud)] : LegeDoorsnede();
    if (!Doorsnede_ZetProfielNaam(nieuw.img.data(), r.profiel))
        KpZetTekstUtf8(reinterpret_cast<char*>(nieuw.img.data() + kDoorsnedeOmschrijving), 48, r.profiel);
    KpImgZetI16(nieuw.img.data(), kDoorsnedeMateriaal, static_cast<int16_t>(materiaal + 1));
    const int index = AantalDoorsneden(m);
    KpImgZetI32(nieuw.img.data(), kDoorsnedeEigenIndex, index);
    auto& wap = m.proj.wapDoorsneden;
    if (oud >= 0 && oud < static_cast<int>(wap.size()) && static_cast<int>(wap.size()) == index)
        wap.push_back(wap[static_cast<size_t>(oud)]);
    ds.push_back(std::move(nieuw));
    return index;
}

// ---- the change processing ---------------------------------------------------------------------------

std::string IfcSync_RapportPad() { return std::string(VR_GetWerkDir()) + "IfcSectChg.txt"; }

bool IfcSync_LeesDatabase(void* venster, KpModel& m)
{
    // A missing plug-in is reported here, once for the whole check.
    if (!IfcDll_Laad(venster, true) || !IfcDll_IsZelfdeDatabase(venster, m, false))
        return false;
    return IfcDll_LeesStavenEnSteunpunten(venster, m);
}

int IfcSync_VerwerkWijzigingen(void* venster, KpModel& m)
{
    IfcOpslag& o = GetIfcOpslag();
    if (!IfcDll_IsZelfdeDatabase(venster, m, false))
        return 0;

    // Sections: every sector against its stored record.
    bool doorsnedenGewijzigd = false;
    for (IfcStaafRecord& r : o.staven)
        r.ongewijzigd = 1;
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        Balk* balk = GetBalk(m, b);
        for (int s = 0; balk->sectoren && s < balk->sectoren->count; ++s) {
            Sector& sec = *balk->sectoren->At<Sector>(s);
            sec.IfcID = -1;
            if (sec.IfcIDFirstBar <= 0)
                continue;
            IfcStaafRecord namen;
            IfcSync_VulStaafNamen(m, sec, namen);
            for (size_t i = 0; i < o.staven.size(); ++i) {
                if (o.staven[i].elementId != sec.IfcIDFirstBar)
                    continue;
                sec.IfcID = static_cast<int32_t>(i);
                const bool gelijk = IfcStaaf_NamenGelijk(namen, o.staven[i]);
                o.staven[i].ongewijzigd = gelijk ? 1 : 0;
                doorsnedenGewijzigd = doorsnedenGewijzigd || !gelijk;
                break;
            }
        }
    }

    // Supports: every linked model support against its stored record.
    bool steunpuntenGewijzigd = false;
    for (IfcSteunpuntRecord& r : o.steunpunten)
        r.gemerkt = 0;
    for (int k = SteunpuntAantal(m) - 1; k >= 0 && !steunpuntenGewijzigd; --k) {
        const Steunpunt& sp = *SteunpuntVan(m, k);
        if (sp.IfcID <= 0)
            continue;
        const int j = ZoekSteunpuntRecord(o, sp.IfcID);
        if (j < 0) {
            steunpuntenGewijzigd = true;
            break;
        }
        Steunpunt berekend{};
        if (IfcSync_BepSteunpunt(m, o.steunpunten[static_cast<size_t>(j)], sp, berekend) &&
            !IfcSync_SteunpuntGelijk(berekend, sp)) {
            steunpuntenGewijzigd = true;
            break;
        }
        o.steunpunten[static_cast<size_t>(j)].gemerkt = 1;
    }
    // A stored record that no model support carries is new in the database: a change when it can be placed.
    for (const IfcSteunpuntRecord& r : o.steunpunten)
        if (!steunpuntenGewijzigd && r.gemerkt == 0 && KanSteunpuntToevoegen(m, r))
            steunpuntenGewijzigd = true;
    // A record whose point lies outside the model changes nothing, and is said.
    Weggelaten weg;
    for (size_t j = 0; j < o.steunpunten.size(); ++j) {
        const IfcSteunpuntRecord& r = o.steunpunten[j];
        if (IfcSteunpunt_PuntGeldig(m, r))
            continue;
        ++weg.steunpunten;
        weg.redenen.push_back(Reden(2, static_cast<int>(j + 1), r.balkNr, Getal(r.x).c_str(), Getal(r.y).c_str(),
                                    Getal(KpModelAfmeting(m)).c_str()));
    }
    weg.Toon(venster, o);

    if (!doorsnedenGewijzigd && !steunpuntenGewijzigd)
        return 0;

    UndoRegistreerSnapshotGlobaal(10);
    const std::string pad = IfcSync_RapportPad();
    std::FILE* rapport = std::fopen(pad.c_str(), "w");
    if (rapport) {
        const std::time_t nu = std::time(nullptr);
        char datum[64] = {};
        std::tm lokaal{};
        localtime_r(&nu, &lokaal);
        std::strftime(datum, sizeof datum, "%a %b %e %H:%M:%S %Y", &lokaal);
        std::fputs("Profielwijzigingen vanuit de IFC-beheerder\n", rapport);
        std::fprintf(rapport, "Projectbestand:%s\n", KpTekst(m.g_AlgGeg.File).c_str());
        std::fprintf(rapport, "Datum....... : %s\n", datum);
    } else {
        VrResMessageBox(venster, KPLIB_GetTxtLib(), "IFC_SECT_CHANGE_FERR", MB_OK | MB_ICONEXCLAMATION, pad.c_str());
    }

    std::vector<IfcWijziging> wijzigingen;
    if (doorsnedenGewijzigd) {
        const std::vector<bool> materialenVoor = MaterialenInGebruik(m);
        const std::vector<bool> doorsnedenVoor = DoorsnedenInGebruik(m);
        bool verder = true;
        for (int b = 0; b < GetAantalBalken(m) && verder; ++b) {
            Balk* balk = GetBalk(m, b);
            for (int s = 0; balk->sectoren && s < balk->sectoren->count && verder; ++s) {
                Sector& sec = *balk->sectoren->At<Sector>(s);
                if (sec.IfcID < 0 || sec.IfcID >= static_cast<int>(o.staven.size()) ||
                    o.staven[static_cast<size_t>(sec.IfcID)].ongewijzigd != 0)
                    continue;
                const IfcStaafRecord& r = o.staven[static_cast<size_t>(sec.IfcID)];
                IfcWijziging w;
                w.balk = b;
                w.sector = s;
                w.oudDoorsnede = sec.SectionStartID - 1;
                if (w.oudDoorsnede >= 0 && w.oudDoorsnede < AantalDoorsneden(m)) {
                    w.oudDoorsnedeNaam = DoorsnedeNaam(m.proj.doorsneden[static_cast<size_t>(w.oudDoorsnede)]);
                    w.oudMat = DoorsnedeMateriaal(m.proj.doorsneden[static_cast<size_t>(w.oudDoorsnede)]);
                    w.oudMatNaam = MateriaalNaam(m, w.oudMat);
                }
                const int mat = IfcMateriaal_ZoekOfMaak(m, r);
                const int doorsnede = mat >= 0 ? IfcDoorsnede_ZoekOfMaak(m, r, mat, w.oudDoorsnede) : -1;
                if (doorsnede < 0) {
                    verder = false;
                    break;
                }
                sec.SectionStartID = sec.SectionEndID = static_cast<int16_t>(doorsnede + 1);
                wijzigingen.push_back(w);
            }
        }
        // What was in use before and is no longer: sections first (they hold the materials), last to first.
        const std::vector<bool> doorsnedenNa = DoorsnedenInGebruik(m);
        for (int i = static_cast<int>(doorsnedenVoor.size()) - 1; i >= 0; --i)
            if (doorsnedenVoor[static_cast<size_t>(i)] && !doorsnedenNa[static_cast<size_t>(i)])
                VerwijderDoorsnede(m, i);
        const std::vector<bool> materialenNa = MaterialenInGebruik(m);
        for (int i = static_cast<int>(materialenVoor.size()) - 1; i >= 0; --i)
            if (materialenVoor[static_cast<size_t>(i)] && !materialenNa[static_cast<size_t>(i)])
                Materiaal_VerwijderZonderUndo(m, i);
        // The report names the new sections and materials by their numbers after the deletions.
        for (IfcWijziging& w : wijzigingen) {
            const Sector& sec = *GetBalk(m, w.balk)->sectoren->At<Sector>(w.sector);
            w.nieuwDoorsnede = sec.SectionStartID - 1;
            const KpDoorsnede& d = m.proj.doorsneden[static_cast<size_t>(w.nieuwDoorsnede)];
            w.nieuwDoorsnedeNaam = DoorsnedeNaam(d);
            w.nieuwMat = DoorsnedeMateriaal(d);
            w.nieuwMatNaam = MateriaalNaam(m, w.nieuwMat);
        }
    }

    if (steunpuntenGewijzigd) {
        for (IfcSteunpuntRecord& r : o.steunpunten)
            r.gemerkt = 0;
        VrDynArray* t = KpModel_Steunpunten(m);
        for (int k = SteunpuntAantal(m) - 1; k >= 0; --k) {
            Steunpunt& sp = *SteunpuntVan(m, k);
            if (sp.IfcID <= 0)
                continue;
            const int j = ZoekSteunpuntRecord(o, sp.IfcID);
            if (j < 0) {
                VrGArray_Verwijder(t, k, 1);  // removed in the database
                t->current = std::min(t->current, std::max(0, t->count - 1));
                continue;
            }
            Steunpunt berekend{};
            if (IfcSync_BepSteunpunt(m, o.steunpunten[static_cast<size_t>(j)], sp, berekend))
                sp = berekend;
            o.steunpunten[static_cast<size_t>(j)].gemerkt = 1;
        }
        for (const IfcSteunpuntRecord& r : o.steunpunten) {
            if (r.gemerkt != 0 || IfcSync_KoppelSteunpunt(m, r))
                continue;
            if (IfcSync_VoegSteunpuntToe(m, r) < 0)
                break;
        }
        for (int k = 0; k < SteunpuntAantal(m); ++k)
            SteunpuntVan(m, k)->Number = static_cast<int16_t>(k + 1);
        BepaalVeldenAlleBalken(m);
    }

    ModelGewijzigd(2, 0);

    if (rapport) {
        SchrijfRapportRegels(rapport, wijzigingen);
        std::fclose(rapport);
    }
    const int antwoord = VrResMessageBox(venster, KPLIB_GetTxtLib(), "IFC_SECT_CHANGE", MB_YESNO | MB_ICONQUESTION);
    if (antwoord == IDYES && rapport)
        StartProgramma("xdg-open", pad);
    return 1;
}

void IfcSync_Controleer(void* venster, KpModel& m)
{
    GetIfcOpslag() = {};
    if (m.g_AlgGeg.IfcProjID > 0 && m.g_AlgGeg.IfcCalcID > 0 && IfcSync_LeesDatabase(venster, m))
        IfcSync_VerwerkWijzigingen(venster, m);
}

// ---- building a model from the database ------------------------------------------------------------

int IfcSync_Knoop(KpModel& m, double x, double y)
{
    int max = 0;
    const int i = Knoop_ZoekOfVoegToe(m, x, y, max);
    if (i < 0) {
        char tekst[128];
        std::snprintf(tekst, sizeof tekst, "Het maximum aantal knopen (%d) is overschreden", max);
        VrMessageBoxRegular(nullptr, tekst, "Fout", MB_OK | MB_ICONEXCLAMATION);
    }
    return i;
}

bool IfcCopyData_Lees(const std::string& frame, IfcCopyData& uit)
{
    if (frame.size() < static_cast<size_t>(kIfcCopyDataLengte))
        return false;
    const auto* b = reinterpret_cast<const uint8_t*>(frame.data());
    const int32_t grootte = KpImgI32(b, 0);
    if (grootte < 400 || static_cast<size_t>(grootte) > frame.size())
        return false;
    const char* pad = frame.data() + 4;
    const size_t lengte = strnlen(pad, 260);
    if (lengte == 0 || lengte == 260)
        return false;
    uit.pad = std::string(pad, lengte);
    uit.projId = KpImgI32(b, 392);
    uit.calcId = KpImgI32(b, 396);
    uit.guid.clear();
    if (grootte > 471)
        uit.guid = std::string(frame.data() + 424, strnlen(frame.data() + 424, 48));
    return true;
}

std::string IfcCopyData_Maak(const IfcCopyData& d)
{
    std::string f(static_cast<size_t>(kIfcCopyDataLengte), '\0');
    auto* b = reinterpret_cast<uint8_t*>(f.data());
    KpImgZetI32(b, 0, kIfcCopyDataLengte);
    std::memcpy(f.data() + 4, d.pad.data(), std::min<size_t>(d.pad.size(), 259));
    KpImgZetI32(b, 392, d.projId);
    KpImgZetI32(b, 396, d.calcId);
    std::memcpy(f.data() + 424, d.guid.data(), std::min<size_t>(d.guid.size(), 47));
    return f;
}

int IfcSync_Laden(void* venster, const IfcCopyData& d, const IfcDiensten& diensten)
{
    KpModel& m = g_Model;
    if (diensten.naarVoren)
        diensten.naarVoren();
    // The same calculation open: it is not synchronised on the way out.
    if (d.projId == m.g_AlgGeg.IfcProjID && d.calcId == m.g_AlgGeg.IfcCalcID)
        m.g_AlgGeg.IfcCalcID = 0;
    const bool nieuw = diensten.nieuwProject ? diensten.nieuwProject() : InitNieuwProject(venster, false, false, true) == 1;
    if (!nieuw)
        return 0;
    GetIfcOpslag() = {};
    KpZetTekst(m.g_AlgGeg.File, d.pad.substr(0, 259));
    m.g_AlgGeg.IfcProjID = d.projId;
    m.g_AlgGeg.IfcCalcID = d.calcId;
    if (!d.guid.empty())
        KpZetTekst(m.g_AlgGeg.IfcDBguid, d.guid);
    if (m.g_AlgGeg.Standard != 2) {
        m.g_AlgGeg.Standard = 2;
        InvalideerResultaten();
    }
    if (!IfcDll_LeesStavenEnSteunpunten(venster, m))
        return 0;

    IfcOpslag& o = GetIfcOpslag();
    // What the model cannot take is left out and said, never cut off without a word.
    Weggelaten weg;
    int vorigNr = -1, balk = -1;
    for (size_t n = 0; n < o.staven.size(); ++n) {
        const IfcStaafRecord& r = o.staven[n];
        if (!KpInCoordinaatBereik(r.x1, r.y1) || !KpInCoordinaatBereik(r.x2, r.y2)) {
            ++weg.staven;
            weg.redenen.push_back(Reden(1, static_cast<int>(n + 1), r.balkNr, Getal(r.x1).c_str(), Getal(r.y1).c_str(),
                                        Getal(r.x2).c_str(), Getal(r.y2).c_str()));
            continue;
        }
        // The model is full (beams, nodes, sections, materials): this record and the rest are left out.
        bool vol = false;
        const int mat = IfcMateriaal_ZoekOfMaak(m, r);
        const int doorsnede = mat >= 0 ? IfcDoorsnede_ZoekOfMaak(m, r, mat, AantalDoorsneden(m) > 0 ? 0 : -1) : -1;
        const float lengte = static_cast<float>(std::hypot(r.x2 - r.x1, r.y2 - r.y1));
        Balk* vorige = balk >= 0 ? GetBalk(m, balk) : nullptr;
        if (doorsnede < 0) {
            vol = true;
        } else if (vorige && r.balkNr == vorigNr && vorige->sectoren && vorige->sectoren->count < kMaxSectoren - 1) {
            // The next sector of the same beam: the beam runs on to the record's end point.
            BalkRecord& br = vorige->rec;
            const int eind = GetKnoopNrUitReferentie(KpTekst(br.PositionEnd));
            if (eind > 0 && eind <= KnoopAantal(m) && KnoopGebruik(m, eind) == 1) {
                Knoop* k = KpModel_Knopen(m)->At<Knoop>(eind - 1);
                k->X = r.x2;
                k->Y = r.y2;
            } else {
                const int k = IfcSync_Knoop(m, r.x2, r.y2);
                if (k >= 0)
                    KpZetTekst(br.PositionEnd, std::to_string(k + 1));
                vol = k < 0;
            }
            if (!vol) {
                BalkBijwerken(m, balk);
                vol = !VoegSectorToe(*vorige, lengte, doorsnede, r.elementId);
            }
        } else {
            const int k1 = IfcSync_Knoop(m, r.x1, r.y1);
            const int k2 = k1 >= 0 ? IfcSync_Knoop(m, r.x2, r.y2) : -1;
            const int i = k2 >= 0 ? KpModel_VoegBalkToe(m) : -1;
            if (i < 0) {
                vol = true;
            } else {
                BalkRecord& br = GetBalk(m, i)->rec;
                KpZetTekst(br.Description, std::to_string(i + 1));
                KpZetTekst(br.ConnectionCodeStart, "WDM");
                KpZetTekst(br.ConnectionCodeEnd, "WDM");
                br.EccentricityY = br.EccentricityZ = 0;
                br.Xstart = static_cast<float>(r.x1);
                br.Ystart = static_cast<float>(r.y1);
                br.Xend = static_cast<float>(r.x2);
                br.Yend = static_cast<float>(r.y2);
                br.DefaultSectionID = static_cast<int16_t>(doorsnede + 1);
                br.BeamID = static_cast<int16_t>(i + 1);
                KpZetTekst(br.PositionStart, std::to_string(k1 + 1));
                KpZetTekst(br.PositionEnd, std::to_string(k2 + 1));
                BalkBijwerken(m, i);
                vol = !VoegSectorToe(*GetBalk(m, i), br.Length, doorsnede, r.elementId);
                balk = i;
                vorigNr = r.balkNr;
            }
        }
        if (vol) {
            weg.staven += static_cast<int>(o.staven.size() - n);
            weg.redenen.push_back(Reden(4, static_cast<int>(n + 1)));
            break;
        }
    }

    if (SteunpuntTypeAantal(m) < 1)
        SteunpuntTypeToevoegen(m);
    for (size_t j = 0; j < o.steunpunten.size(); ++j) {
        const IfcSteunpuntRecord& r = o.steunpunten[j];
        if (!IfcSteunpunt_PuntGeldig(m, r)) {
            ++weg.steunpunten;
            weg.redenen.push_back(Reden(2, static_cast<int>(j + 1), r.balkNr, Getal(r.x).c_str(), Getal(r.y).c_str(),
                                        Getal(KpModelAfmeting(m)).c_str()));
            continue;
        }
        const int a = IfcSync_VoegSteunpuntToe(m, r);
        if (a == 0) {
            ++weg.steunpunten;
            weg.redenen.push_back(
                Reden(3, static_cast<int>(j + 1), r.balkNr, Getal(r.x).c_str(), Getal(r.y).c_str()));
        } else if (a < 0) {
            weg.steunpunten += static_cast<int>(o.steunpunten.size() - j);
            weg.redenen.push_back(Reden(5, static_cast<int>(j + 1)));
            break;
        }
    }
    BepaalVeldenAlleBalken(m);
    ModelGewijzigd(3, 0);
    weg.Toon(venster, o);
    if (diensten.naarVoren)
        diensten.naarVoren();
    if (!d.pad.empty() && !VR_FileExists(d.pad.c_str())) {
        if (diensten.bewaarProject)
            diensten.bewaarProject(d.pad);
        else
            SchrijfProject(venster, d.pad, kSchrijfProject);
    }
    if (diensten.naModel)
        diensten.naModel();
    return 1;
}

int IfcSync_Verzoek(void* venster, const IfcCopyData& d, const IfcDiensten& diensten)
{
    KpModel& m = g_Model;
    if (diensten.naarVoren)
        diensten.naarVoren();
    if (d.projId == m.g_AlgGeg.IfcProjID && GelijkZonderHoofdletters(d.pad, KpTekst(m.g_AlgGeg.File))) {
        if (IfcSync_LeesDatabase(venster, m))
            IfcSync_VerwerkWijzigingen(venster, m);
        return 1;
    }
    if (diensten.verlaatProject && !diensten.verlaatProject())
        return 0;
    if (diensten.openProject)
        return diensten.openProject(d.pad) ? 1 : 0;
    return LeesProject(venster, d.pad, kLeesOpenen, true) == 1 ? 1 : 0;
}

int32_t IfcSync_Antwoord(void* venster, int32_t code, const std::string& frame, const IfcDiensten& diensten)
{
    IfcCopyData d;
    if (!IfcCopyData_Lees(frame, d))
        return 0;
    if (code == kIpcIfcLaden)
        return IfcSync_Laden(venster, d, diensten);
    if (code == kIpcIfcProject && LmtIpcIsProjectBestand(d.pad))
        return IfcSync_Verzoek(venster, d, diensten);
    return 0;
}

// ---- the manager and outside programs ----------------------------------------------------------------

int IfcVenster_Melden()
{
    const std::string map = kplib::RuntimeDir();
    DIR* dir = opendir(map.c_str());
    if (!dir)
        return 0;
    std::vector<std::string> sockets;
    while (const dirent* e = readdir(dir)) {
        const std::string naam = e->d_name;
        if (naam.rfind("kpifc_beheer", 0) == 0 && naam.size() > 5 && naam.compare(naam.size() - 5, 5, ".sock") == 0)
            sockets.push_back(map + naam);
    }
    closedir(dir);
    int verteld = 0;
    for (const std::string& s : sockets) {
        int32_t antwoord = 0;
        verteld += LmtIpcZend(s, kIfcMelding, std::string(), antwoord, 500) ? 1 : 0;
    }
    return verteld;
}

int StartProgramma(const std::string& programma, const std::string& argument)
{
    std::string p = programma, a = argument;
    char* argv[] = {p.data(), a.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, p.c_str(), nullptr, nullptr, argv, environ) != 0)
        return 0;
    // The program runs on its own; its end is collected so that it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return 1;
}

// ---- the hooks of the project file -------------------------------------------------------------------

namespace {
std::function<void(std::function<void()>)> gUitstellen;
}  // namespace

void IfcInstalleer(std::function<void(std::function<void()>)> uitstellen)
{
    gUitstellen = std::move(uitstellen);
    KpZetNaOpslaan([](void* frame, KpModel& m) { return IfcSync_Opslaan(frame, m); });
    KpZetNaOpenen([](void* frame, KpModel& m) {
        if (!gUitstellen || m.g_AlgGeg.IfcProjID <= 0 || m.g_AlgGeg.IfcCalcID <= 0) {
            IfcSync_Controleer(frame, m);
            return;
        }
        GetIfcOpslag() = {};
        gUitstellen([frame, &m] { IfcSync_Controleer(frame, m); });
    });
}
