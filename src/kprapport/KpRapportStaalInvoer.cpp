// KpRapportStaalInvoer.cpp - the opening of the steel chapter: the general steel data, the profile/material table,
// the lateral-torsional buckling input table and the input overview lists of the torsional buckling forces and of
// the forces perpendicular to the grillage (see KpRapportStaal.h).
#include "KpRapportStaal.h"

#include "KpModel.h"
#include "KpRapportJob.h"
#include "KpRapportTekst.h"
#include "LmtToegang.h"
#include "StaalGeg.h"
#include "StaalVelden.h"
#include "dazar.h"
#include "KpBelastingRecords.h"
#include "KpModelRecords.h"
#include "kplib_texts.h"
#include "kpprf.h"
#include "kpstl.h"
#include "kpstl_brand.h"
#include "kpstl_norm.h"
#include "rek_model.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <numeric>

namespace {

using kprapport_tekst::Fmt;
using kprapport_tekst::Kap;
using kprapport_tekst::T;

// The header of a tabular input table: its title announced and printed, the column heads under their attribute
// line (the input has no case to name on the right of the title).
struct InvoerKop {
    int tabel = 0;
    bool regel5 = true;      // the second header line
    int materiaalSoort = 0;  // above 0: the title names the material kind
};

void InvoerKopRoutine(tagTHDC* ctx, void* arg)
{
    const InvoerKop& k = *static_cast<const InvoerKop*>(arg);
    std::string titel;
    if (k.materiaalSoort < 1) {
        titel = T(k.tabel, 11);
    } else {
        std::string soort = GetResTekst(nullptr, "PMP_MATERIAALSOORT_NAMEN", k.materiaalSoort);
        Kap(soort, 24);
        for (char& c : soort)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        titel = Fmt(T(k.tabel, 11), soort.c_str());
    }
    Kap(titel, 50);
    kpg_SetTabelGeg1(ctx, titel.c_str(), 20520);
    kpg_PrintSkipLine(ctx, 1);
    kpg_SetAttrib(ctx, nullptr);
    kpg_Sel_font(ctx, 3);
    kpg_Printf(ctx, "%s", T(k.tabel, 1).c_str());
    kpg_Sel_font(ctx, 2);
    const std::string a = T(k.tabel, 4);
    kpg_SetAttrib(ctx, a.c_str());
    kpg_Printf(ctx, "%s", T(k.tabel, 3).c_str());
    if (k.regel5) {
        kpg_SetAttrib(ctx, a.c_str());
        kpg_Printf(ctx, "%s", T(k.tabel, 5).c_str());
    }
    kpg_SetAttrib(ctx, nullptr);
    kpg_PrintUnderLine(ctx);
}

void Reserveer(tagTHDC* ctx, int regels, InvoerKop* kop, int vlag)
{
    const int32_t blok[2] = {regels, 0};
    kpg_PrintVrij(ctx, blok, 2, 0.0f, kop ? InvoerKopRoutine : nullptr, kop, vlag);
}

// A text field of a record image, up to its terminator, without trailing blanks.
std::string VeldTekst(const uint8_t* img, int off, int n)
{
    const char* p = reinterpret_cast<const char*>(img + off);
    std::string t(p, strnlen(p, static_cast<size_t>(n)));
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0'))
        t.pop_back();
    return t;
}

// The profile name of cross-section i (its description, else its short name).
std::string ProfielNaam(const KpModel& m, int i)
{
    if (i < 0 || i >= static_cast<int>(m.proj.doorsneden.size()))
        return {};
    const uint8_t* s = m.proj.doorsneden[static_cast<size_t>(i)].img.data();
    const std::string oms = VeldTekst(s, kDoorsnedeOmschrijving, 48);
    return oms.empty() ? VeldTekst(s, kDoorsnedeOmschr24, 24) : oms;
}

// The steel elements with their labels as the tabular lists show them.
struct InvoerElementen {
    std::vector<StaalElement> velden;
    std::vector<StaalLijstElement> lijst;
};
InvoerElementen Elementen(KpModel& m)
{
    InvoerElementen r;
    StaalContext c{m, nullptr};
    r.velden = Staalvelden_Lees(c);
    r.lijst.resize(r.velden.size());
    for (size_t e = 0; e < r.velden.size(); ++e) {
        StaalLijstElement& l = r.lijst[e];
        l.balk = r.velden[e].Balk;
        l.balkLabel = UitvoerStaal_BalkLabel(m, r.velden[e].Balk);
        l.label = Fmt("V%d", r.velden[e].Nummer);
        Kap(l.label, 9);
        l.eersteStaaf = r.velden[e].EersteStaaf;
    }
    return r;
}

std::vector<size_t> Volgorde(const std::vector<StaalLijstElement>& els)
{
    std::vector<size_t> v(els.size());
    std::iota(v.begin(), v.end(), size_t{0});
    std::stable_sort(v.begin(), v.end(), [&](size_t a, size_t b) { return els[a].eersteStaaf < els[b].eersteStaaf; });
    return v;
}

bool Aan(const std::vector<uint8_t>* selectie, size_t e) { return !selectie || (e < selectie->size() && (*selectie)[e]); }

}  // namespace

bool StaalNorm_IsNorm2Of4(int norm) { return norm == 2 || norm == 4; }

double UitvoerStaal_KnoopBereik(const kprek::RekenModel* rm)
{
    double hoogst = -99999.9, laagst = 99999.9;
    if (!rm)
        return 0;
    for (const kprek::RekKnoop& k : rm->knopen)
        hoogst = std::max(hoogst, k.z), laagst = std::min(laagst, k.z);
    return hoogst - laagst;
}

void UitvoerStaal_AlgemeneGegevens(tagTHDC* ctx, const KpModel& m, const StaalAlgGegRec& alg, double knoopBereik)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    const int32_t blok[2] = {23, 0};
    kpg_PrintVrij(ctx, blok, 2, 0.0f, nullptr, nullptr, 1);
    kpg_SetTabelGeg1(ctx, T(20100, 16).c_str(), 20536);
    kpg_PrintSkipLine(ctx, 1);
    kpg_SetAttrib(ctx, nullptr);
    kpg_Sel_font(ctx, 3);
    kpg_Printf(ctx, "%s", T(20100, 1).c_str());
    kpg_Sel_font(ctx, 2);
    kpg_SetAttrib(ctx, nullptr);
    kpg_PrintUnderLine(ctx);
    const int frame = alg.FrameType == 1 || alg.FrameType == 2 ? alg.FrameType : 0;
    kpg_Printf(ctx, T(20100, 2).c_str(), T(40002, frame).c_str());
    const bool norm = StaalNorm_IsNorm2Of4(KPLIB_GetNormStaal());
    if (alg.SwayBucklingLoadCaseID > 0 && alg.FrameType != 2 && norm) {
        std::string naam;
        if (m.g_pBelGevallen && alg.SwayBucklingLoadCaseID <= m.g_pBelGevallen->count)
            naam = KpTekst(m.g_pBelGevallen->At<LoadCase>(alg.SwayBucklingLoadCaseID - 1)->Description);
        kpg_Printf(ctx, T(20100, 3).c_str(), alg.SwayBucklingLoadCaseID, naam.c_str());
    }
    if (alg.FrameType != 2 && norm) {
        const uint8_t aan[3] = {alg.CLimitationForSupports, alg.CLimitationForFixedBarConnections,
                                alg.CLimitationForHingedBarConnections};
        if (!aan[0] && !aan[1] && !aan[2])
            kpg_Printf(ctx, T(20100, 4).c_str(), T(20320, 0).c_str());
        bool eerste = true;
        for (int k = 0; k < 3; ++k)
            if (aan[k]) {
                kpg_Printf(ctx, T(20100, eerste ? 4 : 5).c_str(), T(20320, k + 1).c_str());
                eerste = false;
            }
    }
    if (alg.FrameType != 2) {
        kpg_Printf(ctx, "%s", T(20100, 6).c_str());
        kpg_Printf(ctx, "%s", T(20100, 7).c_str());
        kpg_Printf(ctx, T(20100, 8).c_str(), static_cast<double>(alg.SecondOrderEffectsIncreasingFactor));
    }
    if (knoopBereik > 0.2) {
        kpg_Printf(ctx, "%s", T(20100, 9).c_str());
        kpg_Printf(ctx, T(20100, 10).c_str(), alg.NumberOfFloors);
        const int soort = alg.ConstructionType == 1 || alg.ConstructionType == 2 ? alg.ConstructionType : 0;
        kpg_Printf(ctx, T(20100, 11).c_str(), T(20321, soort).c_str());
        kpg_Printf(ctx, T(20100, 12).c_str(),
                   static_cast<int>(alg.RelativeLimitForOverallHorizontalDisplacement + 0.5f));
        kpg_Printf(ctx, T(20100, 13).c_str(), alg.SmallestFloorHeight / 1000.0);
    }
}

int UitvoerStaal_AfgerondeVloeigrens(float fy) { return static_cast<int>(fy + 0.5f); }

void UitvoerStaal_ProfielMateriaalTabel(tagTHDC* ctx, const KpModel& m, const StaalUitvoerSelectie& sel)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    InvoerKop kop{20201, true, 0};
    Reserveer(ctx, 7, &kop, 1);
    const bool witregels = Uitvoer_GetWitregelPer5() != 0;
    int rijen = 0;
    for (size_t i = 0; i < m.proj.stlMat.size(); ++i) {
        if (witregels && rijen > 0 && rijen % 5 == 0)
            kpg_PrintSkipLine(ctx, 1);
        const StaalDoorsnedeGeg r = StaalLijstRecord<StaalDoorsnedeGeg>(m.proj.stlMat, i);
        if (r.fy < 0.01f || r.IsStaal == 0)
            continue;
        Reserveer(ctx, 1, &kop, 0);
        char naam[49] = {};
        std::strncpy(naam, ProfielNaam(m, static_cast<int>(i)).c_str(), 48);
        ProfielRecord rec{};
        KPPRF_ProfielNormalize(naam, 49, &rec);
        KPPRF_I_Vorm(naam);
        const int type = KPPRF_GetType(naam, &rec);
        // the built-up sections (two channels, two angles, two or three I sections: "2xIPE200") are steel sections
        // of the project as well: left out, the table would not show every section the steel elements use
        const bool drukt = (type >= 3 && type <= 12) || type == 14 || type == 15 || (type >= 17 && type <= 20) ||
                           (type >= 22 && type <= 27) || (type >= 33 && type <= 36) || type == 40 || type == 41 ||
                           type == 50 || type == 52 || KPPRF_IsSamengesteldStaalProfiel(static_cast<KPPRF_TYPE>(type));
        if (!drukt)
            continue;
        const int groep = KPPRF_IsProfKenmerk(static_cast<KPPRF_TYPE>(type), ISPRF_VORMGROEP);
        std::string methode = groep == 15 || groep == 33
                                  ? GetResTekst(nullptr, "KPPRF_STAAL_PRODMETHODE_WARM_OF_KOUD", r.ProductieMethode)
                                  : GetResTekst(nullptr, "KPPRF_STAAL_GEWALST_OF_GELAST", r.Productie);
        Kap(methode, 12);
        std::string naamTekst = naam;
        Kap(naamTekst, 37);
        if (groep == 33)
            kpg_Printf(ctx, T(20201, 18).c_str(), static_cast<int>(i) + 1, naamTekst.c_str(),
                       UitvoerStaal_AfgerondeVloeigrens(r.fy), methode.c_str());
        else
            kpg_Printf(ctx, T(20201, 7).c_str(), static_cast<int>(i) + 1, naamTekst.c_str(),
                       UitvoerStaal_AfgerondeVloeigrens(r.fy), methode.c_str(), static_cast<int>(r.KlasseKeuze));
        ++rijen;
        if (UitvIsAfgebroken(ctx))
            return;
    }
    kpg_SetAttrib(ctx, nullptr);
    float gM0 = 1, gM1k4 = 1, gM1 = 1, gM2 = 1.25f;
    KPSTL_Bep_Gamma_M_factoren(&gM0, &gM1k4, &gM1, &gM2);
    kpg_Printf(ctx, "%s", T(20201, 8).c_str());
    kpg_Printf(ctx, T(20201, 12).c_str(), static_cast<double>(gM0), static_cast<double>(gM1));
    if (sel.tabFire || sel.fireDetails)
        kpg_Printf(ctx, T(20201, 13).c_str(), KPSTL_Brand_Bep_GammaM_fi_mech(), KPSTL_Brand_Bep_GammaM_fi_therm());
}

void UitvoerStaal_KipTabel(tagTHDC* ctx, KpModel& m, const std::vector<uint8_t>* selectie)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    const InvoerElementen els = Elementen(m);
    const ToetsGegevens tg = Toets_GetGegevens(m, kStaalSoort);
    if (els.velden.empty() || !tg.kip)
        return;
    InvoerKop kop{20207, true, 1};
    Reserveer(ctx, 7, &kop, 1);
    int laatsteBalk = -1, rijen = 0;
    for (size_t e : Volgorde(els.lijst)) {
        if (!Aan(selectie, e))
            continue;
        UitvoerStaal_StaafGroepKop(ctx, InvoerKopRoutine, &kop, els.lijst[e], &laatsteBalk, &rijen);
        Reserveer(ctx, 2, &kop, 0);
        const std::string& label = els.lijst[e].label;
        if (label.empty())
            continue;
        const KipGeg k = StaalLijstRecord<KipGeg>(*tg.kip, e);
        const std::string vork = Fmt(T(20207, 8), static_cast<double>(k.LengthBetweenForkSupports));
        const std::string boven(k.Boven, strnlen(k.Boven, sizeof k.Boven));
        const std::string onder(k.Onder, strnlen(k.Onder, sizeof k.Onder));
        kpg_Printf(ctx, T(20207, 9).c_str(), label.c_str(), static_cast<double>(k.LoadApplicationPoint), vork.c_str(),
                   boven.c_str());
        kpg_Printf(ctx, T(20207, 14).c_str(), "", onder.c_str());
        rijen += 2;
        if (UitvIsAfgebroken(ctx))
            break;
    }
    kpg_SetAttrib(ctx, nullptr);
}

void UitvoerStaal_TorsieKnikLijst(tagTHDC* ctx, KpModel& m, const std::vector<uint8_t>* selectie)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    const InvoerElementen els = Elementen(m);
    InvoerKop kop{20210, true, 0};
    bool kopGedaan = false;
    int laatsteBalk = -1, rijen = 0;
    for (size_t e : Volgorde(els.lijst)) {
        if (!Aan(selectie, e))
            continue;
        // the beam heading comes before the test: a beam can stand above elements without a row
        if (kopGedaan)
            UitvoerStaal_StaafGroepKop(ctx, InvoerKopRoutine, &kop, els.lijst[e], &laatsteBalk, &rijen);
        const StaalTorsieSet t = StaalLijstRecord<StaalTorsieSet>(m.proj.stlTorsie, e);
        if (!(t.CriticalTorsionalBucklingForce > 0.01f || t.CriticalTorsionalFlexuralBucklingForce > 0.01f))
            continue;
        if (!kopGedaan) {
            Reserveer(ctx, 7, &kop, 1);
            kopGedaan = true;
            UitvoerStaal_StaafGroepKop(ctx, InvoerKopRoutine, &kop, els.lijst[e], &laatsteBalk, &rijen);
        }
        Reserveer(ctx, 1, &kop, 0);
        if (els.lijst[e].label.empty())
            continue;
        kpg_Printf(ctx, T(20210, 7).c_str(), els.lijst[e].label.c_str(), t.CriticalTorsionalBucklingForce / 1000.0,
                   t.CriticalTorsionalFlexuralBucklingForce / 1000.0);
        ++rijen;
        if (UitvIsAfgebroken(ctx))
            break;
    }
    kpg_SetAttrib(ctx, nullptr);
}

void UitvoerStaal_KrachtenUitVlakLijst(tagTHDC* ctx, KpModel& m, const std::vector<uint8_t>* selectie)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    const InvoerElementen els = Elementen(m);
    InvoerKop kop{20209, true, 0};
    bool kopGedaan = false;
    int laatsteBalk = -1, rijen = 0;
    for (size_t e : Volgorde(els.lijst)) {
        if (!Aan(selectie, e))
            continue;
        const StaalKrachtSet k = StaalLijstRecord<StaalKrachtSet>(m.proj.stl3dKracht, e);
        const double som = std::fabs(k.StartBendingMoment) + std::fabs(k.MiddleBendingMoment) +
                           std::fabs(k.EndBendingMoment) + std::fabs(k.StartShearForce) +
                           std::fabs(k.ShearForceAtMaximumBendingMoment) + std::fabs(k.EndShearForce) +
                           std::fabs(k.TorsionalMoment);
        if (som < 0.01)
            continue;
        if (!kopGedaan) {
            Reserveer(ctx, 7, &kop, 1);
            kopGedaan = true;
        }
        UitvoerStaal_StaafGroepKop(ctx, InvoerKopRoutine, &kop, els.lijst[e], &laatsteBalk, &rijen);
        Reserveer(ctx, 1, &kop, 0);
        if (els.lijst[e].label.empty())
            continue;
        kpg_Printf(ctx, T(20209, 8).c_str(), els.lijst[e].label.c_str(), k.StartBendingMoment / 1e6,
                   k.MiddleBendingMoment / 1e6, k.EndBendingMoment / 1e6, k.StartShearForce / 1e3,
                   k.ShearForceAtMaximumBendingMoment / 1e3, k.EndShearForce / 1e3);
        ++rijen;
        if (UitvIsAfgebroken(ctx))
            break;
    }
    kpg_SetAttrib(ctx, nullptr);
}

std::string UitvoerStaal_OnderflensTypeTekst(int type)
{
    return type >= 1 && type <= 3 ? T(40004, type) : std::string();
}

std::string UitvoerStaal_OnderflensCelTekst(int type, float breedte, float eindmaat)
{
    switch (type) {
    case 2: return Fmt(T(20211, 10), static_cast<int>(breedte), static_cast<int>(eindmaat));
    case 3: return Fmt(T(20211, 8), static_cast<int>(breedte));
    default: return {};
    }
}

void UitvoerStaal_OnderflensLijst(tagTHDC* ctx, KpModel& m, const std::vector<uint8_t>* selectie)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    const InvoerElementen els = Elementen(m);
    auto telt = [&](size_t e) {
        if (!Aan(selectie, e))
            return false;
        const StaalOplegSet o = StaalLijstRecord<StaalOplegSet>(m.proj.stlOnderflens, e);
        return !(o.StartType == 1 && o.EindType == 1);
    };
    bool iets = false;
    for (size_t e = 0; e < els.lijst.size() && !iets; ++e)
        iets = telt(e);
    if (!iets)
        return;
    InvoerKop kop{20211, true, 0};
    Reserveer(ctx, 7, &kop, 1);
    int laatsteBalk = -1, rijen = 0;
    // the part of a type name before the "|" on the row, the rest on the line under it
    auto delen = [](const std::string& t) {
        const size_t k = t.find('|');
        return k == std::string::npos ? std::pair<std::string, std::string>(t, "")
                                      : std::pair<std::string, std::string>(t.substr(0, k), t.substr(k + 1));
    };
    for (size_t e : Volgorde(els.lijst)) {
        if (!telt(e))
            continue;
        UitvoerStaal_StaafGroepKop(ctx, InvoerKopRoutine, &kop, els.lijst[e], &laatsteBalk, &rijen);
        Reserveer(ctx, 1, &kop, 0);
        if (els.lijst[e].label.empty())
            continue;
        const StaalOplegSet o = StaalLijstRecord<StaalOplegSet>(m.proj.stlOnderflens, e);
        const auto [b1, b2] = delen(UitvoerStaal_OnderflensTypeTekst(o.StartType));
        const auto [e1, e2] = delen(UitvoerStaal_OnderflensTypeTekst(o.EindType));
        kpg_Printf(ctx, T(20211, 9).c_str(), els.lijst[e].label.c_str(), b1.c_str(),
                   UitvoerStaal_OnderflensCelTekst(o.StartType, o.StartBreedte, o.StartRandAfstand).c_str(), e1.c_str(),
                   UitvoerStaal_OnderflensCelTekst(o.EindType, o.EindBreedte, o.EindRandAfstand).c_str());
        ++rijen;
        if (!b2.empty() || !e2.empty()) {
            kpg_Printf(ctx, T(20211, 9).c_str(), "", b2.c_str(), "", e2.c_str(), "");
            ++rijen;
        }
        if (UitvIsAfgebroken(ctx))
            break;
    }
    kpg_SetAttrib(ctx, nullptr);
}

void UitvoerStaal_Invoer(tagTHDC* ctx, KpModel& m, const StaalUitvoerSelectie& sel, const kprek::RekenModel* rm,
                         const std::vector<uint8_t>* selectie)
{
    if (!ctx || kpg_IsXmlModus(ctx))
        return;
    if (Uitvoer_GetBcNieuwePagina() && sel.combinationMode != 2)
        kpg_SkipToNextPage(ctx, 0, 0.25f);
    KpProjectData* p = GetStaalAlgGeg(m, 0);
    const StaalAlgGegRec alg = p ? StaalAlgGeg_Lees(*p) : StaalAlgGegRec{};
    if (sel.kind == 2) {
        if (sel.tabGeneral && !UitvIsAfgebroken(ctx))
            UitvoerStaal_AlgemeneGegevens(ctx, m, alg, UitvoerStaal_KnoopBereik(rm));
        if (sel.tabProfiles && !UitvIsAfgebroken(ctx))
            UitvoerStaal_ProfielMateriaalTabel(ctx, m, sel);
        if (sel.tabLtb && !UitvIsAfgebroken(ctx))
            UitvoerStaal_KipTabel(ctx, m, selectie);
        if (sel.tabLtb && !UitvIsAfgebroken(ctx))
            UitvoerStaal_OnderflensLijst(ctx, m, selectie);
        if ((sel.tabLtb || sel.tabBuckling) && !UitvIsAfgebroken(ctx))
            UitvoerStaal_KrachtenUitVlakLijst(ctx, m, selectie);
        if (sel.tabBuckling && !UitvIsAfgebroken(ctx))
            UitvoerStaal_TorsieKnikLijst(ctx, m, selectie);
    } else if (sel.kind == 1 && sel.general && !UitvIsAfgebroken(ctx)) {
        UitvoerStaal_AlgemeneGegevens(ctx, m, alg, UitvoerStaal_KnoopBereik(rm));
    }
}
