#include "ProfDlgVelden.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KpDoorsnedeMateriaal.h"
#include "KpModelRecords.h"
#include "ProfDlgVerwijzing.h"
#include "StaalBeton.h"
#include "VrSmallQueries.h"
#include "kpzeblib_elementsoort.h"
#include "kplib_msgbox.h"
#include "kpprf.h"
#include "kputl_contour.h"
#include "kputl_contour2.h"
#include "kputl_gestapeld.h"
#include "kpzeblib_grootheden.h"
#include "kpzeblib_notionelemaat.h"
#include "kpzeblib_predicaten.h"
#include "kpzeblib_profielnaam.h"
#include "kpzeblib_verlopend.h"

namespace {

using D = DoorsnedeGeg;

// The number fields of the sub-pages with the record member each one edits.
struct GetalVeld {
    ProfDlgVeld veld;
    double D::*lid;  // null: handled by the code (float, state or block fields)
};

constexpr double kGeen = -1;  // min above max: no range

const GetalVeld kGetallen[] = {
    {{13017, ProfVeldSoort::getal, "%.3f", 1000, 1, 100000}, &D::Width},
    {{13018, ProfVeldSoort::getal, "%.3f", 1000, 0.01, 100000}, &D::Height},
    {{13799, ProfVeldSoort::getal, "%.3f", 1000, 1, 100000}, &D::WorkingWidth},
    {{13039, ProfVeldSoort::getal, "%.3f", 1000, 1, 100000}, &D::GapWidthLowerLeft},
    {{13022, ProfVeldSoort::getal, "%.3f", 1000, 1, 100000}, &D::GapHeightLowerLeft},
    {{13041, ProfVeldSoort::getal, "%.3f", 1000, 1, 100000}, &D::GapWidthUpperLeft},
    {{13035, ProfVeldSoort::getal, "%.3f", 1000, 1, 100000}, &D::GapHeightUpperLeft},
    {{13027, ProfVeldSoort::getal, "%.4e", 1e6, 1e-10, 1e20}, &D::Area},
    {{13030, ProfVeldSoort::getal, "%.4e", 1e12, 1e-10, 1e20}, &D::Torsion},
    {{13028, ProfVeldSoort::getal, "%.4e", 1e12, 1e-10, 1e20}, &D::InertiaY},
    {{13025, ProfVeldSoort::getal, "%.3f", 1, 0, 99}, &D::ShearDeformationZ},
    {{13023, ProfVeldSoort::getal, "%.3f", 1000, 0.01, 1e6}, &D::NeutralAxisVertical},
    {{13020, ProfVeldSoort::getal, "%.3f", 1000, 0, 100000}, &D::TopLayerHeight},
    {{13712, ProfVeldSoort::getal, "%.4e", 1e9, 1e-10, 1e15}, &D::SectionModulus},
    {{13713, ProfVeldSoort::getal, "%.3f", 1, 0.01, 1}, &D::FactorBetaD},
    {{13714, ProfVeldSoort::getal, "%.3f", 1, 0.01, 1}, &D::FactorBetaB},
    {{13024, ProfVeldSoort::getal, "%.3f", 1000, 0.01, 100000}, &D::NeutralAxisHorizontal},
    {{13026, ProfVeldSoort::getal, "%.3f", 1000, -99999, 99999}, &D::EccentricityCalculationAxis},
    {{13736, ProfVeldSoort::getal, "%.0f", 1, 45, 9999.99}, nullptr},
    {{13737, ProfVeldSoort::getal, "%.0f", 1, 45, 9999.99}, nullptr},
    {{13743, ProfVeldSoort::getal, "%.0f", 1000, 10, 9999.99}, &D::FictionalHeight},
    {{13065, ProfVeldSoort::getal, "%.0f", 1, 220, 500}, &D::SteelConcreteReinforcementQuality},
    {{13755, ProfVeldSoort::getal, "%.1f", 1, 10, 300}, &D::SteelConcreteCoverage},
    {{13749, ProfVeldSoort::getal, "%.1f", 1, 0, 10}, &D::SteelConcreteReinforcementPercentage},
    {{13751, ProfVeldSoort::getal, "%.0f", 1, 4, 40}, &D::SteelConcreteReinforcementDiameter},
    {{13753, ProfVeldSoort::getal, "%.0f", 1, 4, 40}, &D::SteelConcreteSideReinforcementDiameter},
    {{13750, ProfVeldSoort::getal, "%.0f", 1, 0, 16}, nullptr},
    {{13752, ProfVeldSoort::getal, "%.0f", 1, 0, 12}, nullptr},
    {{13036, ProfVeldSoort::getal, "%.3f", 1000, 1, 100000}, nullptr},
    {{13037, ProfVeldSoort::getal, "%.1f", 1000, 10, 9999}, &D::WorkingWidthHollowCoreSlab},
    {{13940, ProfVeldSoort::getal, "%.3f", 1000, 1, 100000}, &D::CalculationWidth},
    {{13941, ProfVeldSoort::getal, "%.0f", 1000, 10, 999}, nullptr},
    {{13942, ProfVeldSoort::getal, "%.0f", 1000, 10, 999}, nullptr},
    {{13943, ProfVeldSoort::getal, "%.1f", 1000, 10, 999}, nullptr},
    {{13944, ProfVeldSoort::getal, "%.0f", 1000, 10, 999}, nullptr},
    {{13945, ProfVeldSoort::getal, "%.0f", 1000, 10, 999}, nullptr},
    {{13946, ProfVeldSoort::getal, "%.1f", 1000, 10, 999}, nullptr},
    {{13947, ProfVeldSoort::getal, "%.0f", 1000, 10, 999}, nullptr},
    {{13971, ProfVeldSoort::getal, "%.0f", 1000, 1, 100000}, nullptr},
    {{13972, ProfVeldSoort::getal, "%.0f", 1000, 0.01, 100000}, nullptr},
    {{13973, ProfVeldSoort::getal, "%.0f", 1000, 1, 100000}, nullptr},
    {{13974, ProfVeldSoort::getal, "%.0f", 1000, 1, 100000}, nullptr},
    {{13975, ProfVeldSoort::getal, "%.0f", 1000, 1, 100000}, nullptr},
    {{13976, ProfVeldSoort::getal, "%.0f", 1, 1, 100000}, nullptr},
    {{13977, ProfVeldSoort::getal, "%.0f", 1, 1, 100000}, nullptr},
};

const ProfDlgVeld kTekstVeld{13060, ProfVeldSoort::tekst, "%s", 1, 0, kGeen};

// The lists, check boxes and radio buttons.
const int kKeuzes[] = {13019, 13032, 13059, 13073, 13746, 13061, 13066, 13716, 13717, 13718, 13719, 13740, 13741,
                       13742, 13034, 13038, 13954, 13955, 13956, 13957, 13103, 13754, 13939, 13958, 13959, 13960};

struct RadioRegel {
    int id, waarde;
};
const RadioRegel kRadios[] = {{13034, 1}, {13038, 0}, {13954, 0}, {13955, 1}, {13956, 2}, {13957, 3}, {13718, 1},
                              {13719, 2}, {13740, 1}, {13741, 2}, {13103, 0}, {13754, 1}};

// Pointers into the Sigmabeam and Deltabeam blocks.
double* BlokVeld(D& d, int id)
{
    switch (id) {
    case 13941: return &d.Sigmabeam.widthSlottedHoleFlange;
    case 13942: return &d.Sigmabeam.lengthSlottedHoleFlange;
    case 13943: return &d.Sigmabeam.spaceSlottedHoleFlange;
    case 13944: return &d.Sigmabeam.widthSlottedHoleWeb;
    case 13945: return &d.Sigmabeam.lengthSlottedHoleWeb;
    case 13946: return &d.Sigmabeam.spaceSlottedHoleWeb;
    case 13947: return &d.Sigmabeam.verticalPositionSlottedHoleWeb;
    case 13971: return &d.Deltabeam.width;
    case 13972: return &d.Deltabeam.h;
    case 13973: return &d.Deltabeam.b1;
    case 13974: return &d.Deltabeam.b2;
    case 13975: return &d.Deltabeam.tb;
    case 13976: return &d.Deltabeam.fyStaal;
    case 13977: return &d.Deltabeam.fckBeton;
    default: return nullptr;
    }
}

const GetalVeld* Getal(int id)
{
    for (const GetalVeld& g : kGetallen)
        if (g.veld.id == id) return &g;
    return nullptr;
}

const Materiaal* Mat(const KpModel* m, int id1)
{
    if (!m || !m->g_pMaterialen || id1 < 1 || id1 > m->g_pMaterialen->count) return nullptr;
    return m->g_pMaterialen->At<Materiaal>(id1 - 1);
}

int MatSoort(const KpModel* m, int id1)
{
    const Materiaal* x = Mat(m, id1 < 1 ? 1 : id1);
    return x ? x->MaterialType : 0;
}

std::string Naam(const D& d)
{
    std::size_t l = 0;
    while (l < sizeof d.Description && d.Description[l] != 0) ++l;
    while (l > 0 && d.Description[l - 1] == ' ') --l;
    return std::string(d.Description, l);
}

void ZetNaam(D& d, const char* naam)
{
    std::memset(d.Description, 0, sizeof d.Description);
    std::strncpy(d.Description, naam, sizeof d.Description - 1);
}

void MeldRegel(ProfDlgToestand& t, const std::string& s) { t.melding = s; }

void MeldBox(const ProfDlgToestand& t, const char* tabel, const std::string& tekst)
{
    VrMessageBoxRegular(t.venster, tekst.c_str(), ProfDlg_Tekst(tabel, 0).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// The section fetched anew from the library for its name, with its material kept.
void Herleid(ProfDlgToestand& t)
{
    if (!t.model) return;
    D& d = t.werkkopie.d;
    KpModelMaterialen mats(*t.model, t.berekeningsType, t.model->g_AlgGeg.Standard, t.venster);
    char naam[48];
    std::memcpy(naam, d.Description, sizeof naam);
    naam[47] = 0;
    Doorsnede_ZetProfielNaam(naam, &d, &mats, d.MaterialID >= 1 ? d.MaterialID - 1 : -1);
    ProfDlg_BepaalAfgeleiden(t);
    ProfDlg_BreedplaatBreedten(t);
    t.richting = ProfDlg_BepaalRichting(d);
}

bool IsBalk(const D& d) { return KPPRF_IsBalkProfiel(d.Type); }
bool IsBreedplaat(const D& d) { return d.Type == DRS_BREEDPLAAT || d.Type == DRS_KANAALPLAAT; }

// The values of a precast floor section: its height with the top layer and the composite values.
void BreedplaatWaarden(ProfDlgToestand& t)
{
    D& d = t.werkkopie.d;
    if (!IsBreedplaat(d)) return;
    d.Height = d.HeightWithoutTopLayer + d.TopLayerHeight;
    const VrDynArray* mat = t.model ? t.model->g_pMaterialen : nullptr;
    if (mat && mat->count > 0) VerlopendProfiel_BepaalGrootheden(&d, mat->At<Materiaal>(0), mat->count);
    if (d.CalculateFictionalHeightAutomatically != 0) ProfDlg_BepaalFictieveHoogte(d);
}

bool IsSamenwerkend(const D& d) { return KPPRF_IsStaalBetonProfiel(d.Type); }

}  // namespace

// ---- bindings ------------------------------------------------------------------------------------

const ProfDlgVeld* ProfDlg_Veld(int id)
{
    if (const GetalVeld* g = Getal(id)) return &g->veld;
    if (id == kTekstVeld.id) return &kTekstVeld;
    static ProfDlgVeld keuzes[std::size(kKeuzes)];
    for (std::size_t i = 0; i < std::size(kKeuzes); ++i)
        if (kKeuzes[i] == id) {
            keuzes[i] = ProfDlgVeld{id, ProfVeldSoort::keuze, "%d", 1, 0, kGeen};
            return &keuzes[i];
        }
    return nullptr;
}

int ProfDlg_RadioWaarde(int id)
{
    for (const RadioRegel& r : kRadios)
        if (r.id == id) return r.waarde;
    return -1;
}

std::string ProfDlg_VeldTekst(const ProfDlgToestand& t, int id)
{
    const D& d = t.werkkopie.d;
    if (id == 13060) {
        std::size_t l = 0;
        while (l < 23 && d.ElementDescription[l] != 0) ++l;
        return std::string(d.ElementDescription, l);
    }
    const GetalVeld* g = Getal(id);
    if (!g) return {};
    double v = 0;
    if (g->lid) v = d.*(g->lid) * g->veld.factor;
    else if (id == 13736) v = t.bu1;
    else if (id == 13737) v = t.bu2;
    else if (id == 13750) v = d.SteelConcreteReinforcementNumber;
    else if (id == 13752) v = d.SteelConcreteSideReinforcementNumber;
    else if (id == 13036) v = static_cast<double>(d.WidthPrecastConcretePanel) * 1000;
    else if (const double* b = BlokVeld(const_cast<D&>(d), id)) v = *b * g->veld.factor;
    // No "-0.000" for a value that rounds to zero.
    if (std::strcmp(g->veld.formaat, "%.4e") != 0 && std::fabs(v) < 5e-4) v = 0;
    char b[64];
    std::snprintf(b, sizeof b, g->veld.formaat, v);
    return b;
}

bool ProfDlg_ZetVeld(ProfDlgToestand& t, int id, const std::string& tekst)
{
    D& d = t.werkkopie.d;
    if (id == 13060) {
        if (std::any_of(tekst.begin(), tekst.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; })) return false;
        std::memset(d.ElementDescription, 0, sizeof d.ElementDescription);
        std::memcpy(d.ElementDescription, tekst.data(), std::min<std::size_t>(tekst.size(), 23));
        ProfDlg_WerkProfielBij(t);
        return true;
    }
    const GetalVeld* g = Getal(id);
    if (!g) return false;
    std::string s = tekst;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    double v = 0;
    if (s.empty() || TekstNaarGetal(s.c_str(), &v, 1) != 1 || !std::isfinite(v)) return false;
    if (g->veld.min <= g->veld.max && (v < g->veld.min || v > g->veld.max)) return false;
    switch (id) {
    case 13017:
    case 13018:
        if (IsBreedplaat(d)) {
            d.*(g->lid) = v / 1000;
            if (id == 13018) {
                // A precast floor: the height above the element is the top layer.
                if (d.HeightWithoutTopLayer > d.Height) {
                    d.Height = d.HeightWithoutTopLayer;
                    d.TopLayerHeight = 0;
                    ProfDlg_StandaardDruklaagMateriaal(t);
                    MeldBox(t, "PROFTDLG_H_ERR1", ProfDlg_Tekst("PROFTDLG_H_ERR1", 1) + "\n" + ProfDlg_Tekst("PROFTDLG_H_ERR1", 2) + "\n" + ProfDlg_Tekst("PROFTDLG_H_ERR1", 3));
                } else {
                    d.TopLayerHeight = d.Height - d.HeightWithoutTopLayer;
                    ProfDlg_StandaardDruklaagMateriaal(t);
                }
            }
            ProfDlg_BreedplaatBreedten(t);
            BreedplaatWaarden(t);
            ProfDlg_WerkProfielBij(t);
            return true;
        }
        if (!ProfDlg_ZetMaat(t, id == 13017 ? ProfMaat::breedte : ProfMaat::hoogte, v)) return false;
        if (d.CalculateFictionalHeightAutomatically != 0) ProfDlg_BepaalFictieveHoogte(d);
        ProfDlg_ControleerAfmetingen(t);
        return true;
    case 13039: return ProfDlg_ZetMaat(t, ProfMaat::b1, v);
    case 13022: return ProfDlg_ZetMaat(t, ProfMaat::h1, v);
    case 13041: return ProfDlg_ZetMaat(t, ProfMaat::b2, v);
    case 13035: return ProfDlg_ZetMaat(t, ProfMaat::h2, v);
    case 13020:
        if (IsBreedplaat(d)) {
            d.TopLayerHeight = v / 1000;
            ProfDlg_StandaardDruklaagMateriaal(t);
            BreedplaatWaarden(t);
            ProfDlg_WerkProfielBij(t);
            return true;
        }
        if (!ProfDlg_ZetMaat(t, ProfMaat::druklaag, v)) return false;
        ProfDlg_ControleerAfmetingen(t);
        return true;
    case 13026:
        d.EccentricityCalculationAxis = v / 1000;
        ProfDlg_CorrigeerExcentriciteit(t);
        return true;
    case 13027:
        d.Area = v / 1e6;
        d.AreaWeightCalculation = d.Area;
        ProfDlg_ControleerVerhouding(t);
        ProfDlg_WerkProfielBij(t);
        return true;
    case 13028:
        d.InertiaY = v / 1e12;
        d.InertiaZ = 0;
        ProfDlg_ControleerVerhouding(t);
        ProfDlg_WerkProfielBij(t);
        return true;
    case 13736:
    case 13737: {
        (id == 13736 ? t.bu1 : t.bu2) = v;
        t.bu1 = std::max(t.bu1, 45.0);
        t.bu2 = std::max(t.bu2, 45.0);
        double b1 = 0, b2 = 0;
        int32_t fout = 0;
        if (Balk_IsRandligger(&d, &b1, &b2, &fout) != 0 && (std::fabs(b1 - t.bu1) > 0.001 || std::fabs(b2 - t.bu2) > 0.001)) {
            char naam[49] = {};
            std::memcpy(naam, d.Description, sizeof d.Description);
            KPPRF_Intlig_SetName_OnderplaatBreedte(naam, 48, t.bu1, t.bu2);
            ZetNaam(d, naam);
            Herleid(t);
            ProfDlg_WerkProfielBij(t);
        }
        return true;
    }
    case 13750: d.SteelConcreteReinforcementNumber = static_cast<int32_t>(std::lround(v)); break;
    case 13752: d.SteelConcreteSideReinforcementNumber = static_cast<int32_t>(std::lround(v)); break;
    case 13036:
        d.WidthPrecastConcretePanel = static_cast<float>(v / 1000);
        ProfDlg_BreedplaatBreedten(t);
        BreedplaatWaarden(t);
        ProfDlg_WerkProfielBij(t);
        return true;
    default:
        if (g->lid) d.*(g->lid) = v / g->veld.factor;
        else if (double* b = BlokVeld(d, id)) *b = v / g->veld.factor;
        break;
    }
    switch (id) {
    case 13065: case 13755: case 13749: case 13751: case 13753: case 13750: case 13752:
        ProfDlg_BepaalStaalBetonWaarden(t);
        break;
    case 13037: case 13940: BreedplaatWaarden(t); break;
    default: break;
    }
    ProfDlg_WerkProfielBij(t);
    return true;
}

int ProfDlg_VeldKeuze(const ProfDlgToestand& t, int id)
{
    const D& d = t.werkkopie.d;
    switch (id) {
    case 13019: return d.MaterialID;
    case 13032: return d.BarType;
    case 13059: return d.ElementType;
    case 13073: return d.TopLayerMaterialID;
    case 13746: return d.ReferenceAxis;
    case 13061: return d.Interface;
    case 13066: return d.SteelConcreteMaterialID;
    case 13716: return d.CalculationAxisLiesAutomaticallyInCentreOfGravity != 0;
    case 13717: return t.randVlag;
    case 13718: case 13719: return t.randCode;
    case 13740: case 13741: return t.prodMethode;
    case 13742: return d.CalculateFictionalHeightAutomatically == 0;
    case 13034: case 13038: case 13954: case 13955: case 13956: case 13957: return t.richting;
    case 13103: case 13754: return d.SteelConcreteReinforcementType;
    case 13939: return d.ElementsStackedSectionWorkTogether != 0;
    case 13958: return d.Sigmabeam.numberOfAnchorRailsForFire;
    case 13959: return d.Sigmabeam.numberOfConcreteSteelDiametersForFire;
    case 13960: return d.ReinforcedStrip != 0;
    default: return 0;
    }
}

bool ProfDlg_ZetKeuze(ProfDlgToestand& t, int id, int waarde)
{
    D& d = t.werkkopie.d;
    if (ProfDlg_VeldKeuze(t, id) == waarde && ProfDlg_RadioWaarde(id) < 0) return false;
    switch (id) {
    case 13019:
        if (!ProfDlg_ZetMateriaal(t, waarde - 1)) return false;
        if (d.Type == DRS_PARAMETRISCH) ProfDlg_BepaalProfielWaarden(t);
        if (IsSamenwerkend(d)) ProfDlg_BepaalStaalBetonWaarden(t);
        ProfDlg_ControleerAfmetingen(t);
        break;
    case 13032: d.BarType = static_cast<int16_t>(std::clamp(waarde, 0, 2)); break;
    case 13059: d.ElementType = static_cast<int16_t>(waarde); break;
    case 13073:
        d.TopLayerMaterialID = waarde;
        ProfDlg_BepaalProfielWaarden(t);
        BreedplaatWaarden(t);
        break;
    case 13746: d.ReferenceAxis = waarde; break;
    case 13061: d.Interface = waarde; break;
    case 13066:
        d.SteelConcreteMaterialID = waarde;
        ProfDlg_BepaalStaalBetonWaarden(t);
        break;
    case 13716:
        d.CalculationAxisLiesAutomaticallyInCentreOfGravity = waarde != 0;
        if (waarde != 0) d.EccentricityCalculationAxis = d.Width / 2 - d.NeutralAxisHorizontal;
        break;
    case 13717:
    case 13718:
    case 13719: {
        if (id == 13717) t.randVlag = waarde != 0;
        else t.randCode = ProfDlg_RadioWaarde(id), t.randVlag = 1;
        if (t.randVlag == 0) t.randCode = 0;
        else if (t.randCode == 0) t.randCode = 1;
        ProfDlg_BepaalPlaatBreedtes(t);
        Herleid(t);
        break;
    }
    case 13740:
    case 13741: return ProfDlg_ZetProductieMethode(t, ProfDlg_RadioWaarde(id));
    case 13742:
        d.CalculateFictionalHeightAutomatically = waarde == 0;
        if (waarde == 0) ProfDlg_BepaalFictieveHoogte(d);
        break;
    case 13034: case 13038: case 13954: case 13955: case 13956: case 13957: return ProfDlg_ZetRichting(t, id);
    case 13103:
    case 13754:
        d.SteelConcreteReinforcementType = ProfDlg_RadioWaarde(id);
        ProfDlg_BepaalStaalBetonWaarden(t);
        break;
    case 13939:
        d.ElementsStackedSectionWorkTogether = waarde != 0;
        Herleid(t);
        break;
    case 13958: d.Sigmabeam.numberOfAnchorRailsForFire = std::clamp(waarde, 0, 2); break;
    case 13959: d.Sigmabeam.numberOfConcreteSteelDiametersForFire = std::clamp(waarde, 0, 2); break;
    case 13960: d.ReinforcedStrip = waarde != 0; break;
    default: return false;
    }
    ProfDlg_WerkProfielBij(t);
    return true;
}

// ---- lists ---------------------------------------------------------------------------------------

namespace {

std::vector<ProfDlgKeuze> UitTekst(const char* tekst)
{
    std::vector<ProfDlgKeuze> r;
    std::string s = tekst;
    std::size_t p = 0;
    while (p <= s.size()) {
        const std::size_t q = std::min(s.find(';', p), s.size());
        const std::string deel = s.substr(p, q - p);
        r.push_back({std::atoi(deel.c_str()), deel});
        p = q + 1;
    }
    return r;
}

std::vector<ProfDlgKeuze> Materialen(const ProfDlgToestand& t, uint32_t masker)
{
    std::vector<ProfDlgKeuze> r;
    if (!t.model) return r;
    for (const ProfDlgMateriaalRegel& m : ProfDlg_MateriaalLijst(*t.model, masker)) r.push_back({m.index + 1, m.tekst});
    return r;
}

}  // namespace

std::vector<ProfDlgKeuze> ProfDlg_KeuzeLijst(const ProfDlgToestand& t, int id, int sjabloon)
{
    switch (id) {
    case 13019: return Materialen(t, ProfDlg_MateriaalMasker(t));
    case 13073: return Materialen(t, (1u << MAT_BETON) | (1u << MAT_LICHTBETON));
    case 13066: return Materialen(t, 1u << MAT_BETON);
    case 13032: {
        std::vector<ProfDlgKeuze> r;
        for (int i = 0; i < 3; ++i) r.push_back({i, ProfDlg_Tekst("STF_TYPE_TREKDRUK", i)});
        return r;
    }
    case 13746: return {{0, ProfDlg_Tekst("PROF_REFERENTIE", 0)}, {2, ProfDlg_Tekst("PROF_REFERENTIE", 1)}, {1, ProfDlg_Tekst("PROF_REFERENTIE", 2)}};
    case 13059: {
        // Element types 0, 2, 3 and 6: the line of type v is v - 1, the first line for 0.
        std::vector<ProfDlgKeuze> r;
        for (int v : {0, 2, 3, 6}) r.push_back({v, ProfDlg_Tekst("ELEM_TYPE", v == 0 ? 0 : v - 1)});
        return r;
    }
    case 13061: {
        std::vector<ProfDlgKeuze> r;
        std::string regel = ProfDlg_Tekst("PROFTDLG_ALG_DIV", 5);
        std::replace(regel.begin(), regel.end(), ',', ';');
        int waarde = 11;
        for (ProfDlgKeuze& k : UitTekst(regel.c_str()))
            if (!k.tekst.empty() && waarde <= 14) r.push_back({waarde++, k.tekst});
        return r;
    }
    case 13065: return UitTekst("220;400;500");
    case 13751:
    case 13753: return UitTekst("8;10;12;16;20;25;32;40");
    case 13750: return sjabloon == 13811 ? UitTekst("0;4;6;8;10;12;14;16") : UitTekst("0;4");
    case 13752: return UitTekst("0;4;8;12");
    case 13958:
    case 13959: return UitTekst("0;1;2");
    default: return {};
    }
}

// ---- enabling ------------------------------------------------------------------------------------

ProfDlgRotaties ProfDlg_BepaalRotaties(int type)
{
    const auto T = static_cast<KPPRF_TYPE>(type);
    const bool balk = KPPRF_IsBalkProfiel(T);
    const bool tv = KPPRF_IsProfKenmerk_T_Vormig(T) == JA, uv = KPPRF_IsProfKenmerk_U_Vormig(T) == JA;
    const bool lv = KPPRF_IsProfKenmerk_L_Vormig(T) == JA, iv = KPPRF_IsProfKenmerk_I_Vormig(T) == JA;
    const bool sym = KPPRF_IsProfKenmerk_DubbelSymmetrisch(T) == JA;
    ProfDlgRotaties r;
    r.r0 = !balk && type != 11 && type != 14 && type != 15;
    r.r90 = type == 9 || (!tv && ((iv && sym) || type == 10 || KPPRF_IsKokerProfiel(T) || uv));
    r.r180 = tv || uv || lv;
    r.r270 = type == 9 || uv || lv;
    return r;
}

bool ProfDlg_B2VolgtB1(const DoorsnedeGeg& d)
{
    return IsBalk(d) && d.ShapeType != 23 && d.ShapeType != 24 && ProfDlg_VormHeeftMaat(d.ShapeType, 2) &&
           std::fabs(d.GapWidthLowerLeft - d.GapWidthUpperLeft) < 1e-4;
}

bool ProfDlg_H2VolgtH1(const DoorsnedeGeg& d)
{
    return IsBalk(d) && ProfDlg_VormHeeftMaat(d.ShapeType, 3) && std::fabs(d.GapHeightLowerLeft - d.GapHeightUpperLeft) < 1e-4;
}

int ProfDlg_BepaalRichting(const DoorsnedeGeg& d)
{
    if (KPPRF_IsBalkProfiel(d.Type) || d.Type == 15) {
        if (d.InertiaZ > 1.001 * d.InertiaY) return 1;
        if (d.InertiaZ < 1e-10 && d.Width > 1.001 * d.Height) return 1;
        return 0;
    }
    char naam[49] = {};
    std::memcpy(naam, d.Description, sizeof d.Description);
    return KPPRF_BepaalProfielRichtingUitProfielnaam(naam) == ROTATIE_Z ? 1 : 0;
}

namespace {

struct Kenmerken {
    bool B, C97, C98, C99, M, R, S, L, Conc, Top, Axis;
    ProfDlgRotaties rot;
    KPPRF_TYPE naamType;
};

Kenmerken BepaalKenmerken(const ProfDlgToestand& t)
{
    const D& d = t.werkkopie.d;
    Kenmerken k{};
    k.B = IsBalk(d);
    k.C97 = d.Type == 97, k.C98 = d.Type == 98, k.C99 = d.Type == 99;
    k.M = d.Type == DRS_MECHANICA_EIGEN;
    k.R = d.ShapeType == CONTOUR_ROND;
    k.S = d.Type == DRS_PARAMETRISCH && d.ShapeType == CONTOUR_GESTAPELD;
    // What the library says of the name, asked once per name and shape (a refresh asks for every control).
    struct Antwoord {
        std::string naam;
        int16_t vorm = -2;
        bool bekend = false;
        KPPRF_TYPE naamType = 0;
    };
    static Antwoord laatste;
    const std::string naam = Naam(d);
    if (laatste.naam != naam || laatste.vorm != d.ShapeType) {
        ProfielRecord rec;
        ProfielRecord_Init(&rec);
        Balk_NaarProfielRecord(&d, &rec);
        ProfielWaarden w;
        laatste.naam = naam;
        laatste.vorm = d.ShapeType;
        laatste.bekend = !naam.empty() && KPPRF_GetProfWaarden(naam.c_str(), &w, &rec, 3, 0, 1) == 0;
        laatste.naamType = naam.empty() ? 0 : KPPRF_GetType(naam.c_str(), &rec);
    }
    const bool bekend = laatste.bekend;
    const auto T = static_cast<KPPRF_TYPE>(d.Type);
    k.L = !bekend && (d.Type == 0 || KPPRF_IsDamwandProfiel(T) || KPPRF_IsDakPlaatProfiel(T));
    const int soort = MatSoort(t.model, d.MaterialID);
    k.Conc = (k.B || k.C97 || k.C98 || k.C99) && t.BetonToets() && (soort == MAT_BETON || soort == MAT_LICHTBETON);
    k.Top = k.Conc && (k.B || k.C97 || k.C98) && d.TopLayerHeight > 0.000999;
    k.naamType = laatste.naamType;
    const KPPRF_TYPE nt = k.naamType;
    k.Axis = (KPPRF_IsProfKenmerk_I_Vormig(nt) == JA && KPPRF_IsProfKenmerk_DubbelSymmetrisch(nt) == JA) || nt == 9 ||
             nt == 10 || KPPRF_IsKokerProfiel(nt) || KPPRF_IsProfKenmerk_U_Vormig(nt) == JA;
    k.rot = ProfDlg_BepaalRotaties(nt);
    return k;
}

}  // namespace

bool ProfDlg_IsBeschikbaar(const ProfDlgToestand& t, int id)
{
    const D& d = t.werkkopie.d;
    const Kenmerken k = BepaalKenmerken(t);
    const auto T = static_cast<KPPRF_TYPE>(d.Type);
    switch (id) {
    case 13021: return !k.S;
    case 13017: return k.L || (k.B && !k.R && !k.S) || k.C97 || k.C98;
    case 13018: return k.L || (k.B && !k.S) || k.C97 || k.C98;
    case 13039: return k.B && ProfDlg_VormHeeftMaat(d.ShapeType, 0);
    case 13022: return k.B && ProfDlg_VormHeeftMaat(d.ShapeType, 1);
    case 13041: return k.B && ProfDlg_VormHeeftMaat(d.ShapeType, 2);
    case 13035: return k.B && ProfDlg_VormHeeftMaat(d.ShapeType, 3);
    case 13034: case 13038: return k.Axis;
    case 13954: return k.rot.r0;
    case 13955: return k.rot.r90;
    case 13956: return k.rot.r180;
    case 13957: return k.rot.r270;
    case 13059: return k.Conc;
    case 13027: case 13028: case 13023: return k.L;
    case 13030: return k.L || k.M;
    case 13073: return k.Top;
    case 13799: case 13713: case 13714: case 13744: case 13745: return false;
    case 13712: return k.L;
    case 13026: return d.CalculationAxisLiesAutomaticallyInCentreOfGravity == 0;
    case 13717: return Balk_IsGeintegreerdProfiel(&d);
    case 13718: case 13719: case 13736: case 13737: return Balk_IsGeintegreerdProfiel(&d) && t.randVlag != 0;
    case 13740: case 13741: return KPPRF_IsKokerProfiel(T) || KPPRF_IsRondeBuisProfiel(T);
    case 13939: return d.Type == 49;
    case 13743: return d.CalculateFictionalHeightAutomatically == 0;
    case 13061: return k.S || k.Top;
    case 13020: return k.Conc;
    case 13749: return d.SteelConcreteReinforcementType == 1;
    case 13750: case 13752: return d.SteelConcreteReinforcementType == 0;
    case 13751: return d.SteelConcreteReinforcementType == 0 && d.SteelConcreteReinforcementNumber > 0;
    case 13753: return d.SteelConcreteReinforcementType == 0 && d.SteelConcreteSideReinforcementNumber > 0;
    case 13959: return d.Sigmabeam.numberOfAnchorRailsForFire > 0;
    case 13971: case 13972: case 13973: case 13974: case 13975: case 13976: case 13977: return false;
    case 13960: return k.Conc && CProfielRec_IsGroep3of6(d);
    default: return true;
    }
}

bool ProfDlg_IsZichtbaar(const ProfDlgToestand& t, int id)
{
    const auto T = static_cast<KPPRF_TYPE>(t.werkkopie.d.Type);
    if (id == 13740 || id == 13741) return KPPRF_IsKokerProfiel(T) || KPPRF_IsRondeBuisProfiel(T) || KPPRF_IsDamwandProfiel(T);
    if (id == 13939) return T == 49;
    return true;
}

// ---- derived values ------------------------------------------------------------------------------

void ProfDlg_BreedplaatBreedten(ProfDlgToestand& t)
{
    D& d = t.werkkopie.d;
    if (!IsBreedplaat(d)) {
        d.CalculationWidth = d.Width;
        d.WorkingWidthHollowCoreSlab = d.Width;
        return;
    }
    if (!CProfielRec_IsGroep3of6(d)) d.ElementType = 3;
    // The panel width is kept in single precision: 2.4 is stored a little above 2.4, 2.3 a little below.
    const double p = static_cast<double>(d.WidthPrecastConcretePanel);
    if (std::fabs(d.CalculationWidth - 1) > 0.001) {
        d.Width = p;
        d.CalculationWidth = std::floor((p + 0.005) / 0.01 + 0.5) * 0.01;
    }
    if (std::fabs(std::trunc((p + 1e-5) / 0.01) * 0.01 - p) < 0.001) d.WorkingWidthHollowCoreSlab = p;
    else d.WorkingWidthHollowCoreSlab = std::floor((p + 0.005) / 0.01 + 0.5) * 0.01;
}

void ProfDlg_BepaalFictieveHoogte(DoorsnedeGeg& d) { Doorsnede_NotioneleMaat(d); }

void ProfDlg_ElementTypeUitMateriaal(ProfDlgToestand& t)
{
    D& d = t.werkkopie.d;
    const int k = MatSoort(t.model, d.MaterialID);
    if (k == 0) {
        d.ElementType = 0;
        std::memset(d.ElementDescription, 0, sizeof d.ElementDescription);
    } else if (k == 1 || k == 3 || k == 5 || k == 6 || k == 16) {
        d.ElementType = 1;
        std::memset(d.ElementDescription, 0, sizeof d.ElementDescription);
    } else if (k == 2 || k == 11) {
        if (d.ElementType < 2 || d.ElementType > 6) d.ElementType = t.BetonToets() ? 2 : 0;
    } else if (k >= 7 && k <= 10) {
        if (!CProfielRec_IsGroep4of5(d)) d.ElementType = 5;
    } else {
        d.ElementType = 0;
    }
}

void ProfDlg_BepaalPlaatBreedtes(ProfDlgToestand& t)
{
    D& d = t.werkkopie.d;
    if (d.Type != 18 && d.Type != 19 && d.Type != 20 && d.Type != 52) return;
    char naam[49] = {};
    std::memcpy(naam, d.Description, sizeof d.Description);
    double totaal = 0, boven = 0, onder = 0;
    KPPRF_Intlig_Get_BovenEnOnderplaatBreedte(naam, &totaal, &boven, &onder);
    // The box of a THQ section is wider by the welds of its two webs.
    if (d.Type == 20) totaal += 1.8 * d.ThicknessWeb * 1000;
    const double m = std::max(boven, onder);
    t.bu1 = t.randCode == 1 ? totaal / 2 : m;
    t.bu2 = t.randCode == 2 ? totaal / 2 : m;
    KPPRF_Intlig_SetName_OnderplaatBreedte(naam, 48, t.bu1, t.bu2);
    ZetNaam(d, naam);
}

void ProfDlg_BepaalAfgeleiden(ProfDlgToestand& t)
{
    D& d = t.werkkopie.d;
    if (Balk_IsGeintegreerdProfiel(&d)) {
        double bu1 = 0, bu2 = 0;
        int32_t fout = 0;
        t.randCode = Balk_IsRandligger(&d, &bu1, &bu2, &fout);
        t.bu1 = bu1, t.bu2 = bu2;
        t.randNaamFout = fout;
        t.randVlag = t.randCode != 0;
    } else {
        t.randCode = t.randVlag = t.randNaamFout = 0;
        t.bu1 = t.bu2 = 0;
    }
    if (t.randVlag && t.randNaamFout) MeldRegel(t, ProfDlg_Tekst("PROFTDLG_TXT", 106));
    // Concrete profiles that share element and reinforcement data must stay of one type.
    if (const std::string m = ProfDlg_VerwijzingsMelding(t); !m.empty()) MeldRegel(t, m);
    if (IsSamenwerkend(d)) {
        if (d.Type == DRS_CC_K) d.SteelConcreteReinforcementNumber = std::min(d.SteelConcreteReinforcementNumber, 4);
        ProfDlg_BepaalStaalBetonWaarden(t);
    }
    if (d.Type == DRS_STIJF) d.BarType = 0;
    t.prodMethode = 0;
    const auto T = static_cast<KPPRF_TYPE>(d.Type);
    if (KPPRF_IsKokerProfiel(T) || KPPRF_IsRondeBuisProfiel(T)) {
        char naam[49] = {};
        std::memcpy(naam, d.Description, sizeof d.Description);
        t.prodMethode = KPPRF_GetBuisKokerProdMethodeUitNaam(naam) == 2 ? 2 : 1;
    }
}

double ProfDlg_StaalBetonPercentage(const DoorsnedeGeg& d)
{
    double As = 0, Ac = 0;
    const double t = d.ThicknessWeb * 1000;
    StaalBeton_Oppervlakken(d.Type, d.Height * 1000, d.Width * 1000, t, 1.5 * t, d.SteelConcreteReinforcementType,
                            d.SteelConcreteReinforcementPercentage / 100, d.SteelConcreteReinforcementNumber,
                            d.SteelConcreteReinforcementDiameter, d.SteelConcreteSideReinforcementNumber,
                            d.SteelConcreteSideReinforcementDiameter, 0, &As, &Ac);
    return Ac > 0 ? 100 * As / Ac : 0;
}

int ProfDlg_BepaalStaalBetonWaarden(ProfDlgToestand& t)
{
    D& d = t.werkkopie.d;
    if (!IsSamenwerkend(d) || !t.model) return 1;
    // The steel tube is the name without its "(" or ")" prefix of three characters.
    char naam[49] = {};
    std::memcpy(naam, d.Description, sizeof d.Description);
    char buis[49] = {};
    if (std::strlen(naam) > 3) std::strncpy(buis, naam + 3, 48);
    ProfielRecord rec;
    ProfielRecord_Init(&rec);
    Balk_NaarProfielRecord(&d, &rec);
    ProfielWaarden w;
    if (KPPRF_GetProfWaarden(naam, &w, &rec, 3, 0, 1) != 0 && KPPRF_GetProfWaarden(buis, &w, &rec, 3, 0, 1) != 0) return 1;
    w.type = static_cast<float>(d.Type);
    const Materiaal* staal = Mat(t.model, d.MaterialID);
    const Materiaal* beton = Mat(t.model, d.SteelConcreteMaterialID);
    const double fy = staal && staal->Quality > 0 ? staal->Quality : 235;
    const double fck = beton && beton->Quality > 0 ? beton->Quality : 30;
    const double kruip = beton ? beton->Creep : 0;
    if (d.SteelConcreteReinforcementType != 1) d.SteelConcreteReinforcementPercentage = ProfDlg_StaalBetonPercentage(d);
    int fout = 0;
    const int status = StaalBeton_Waarden(&w, fy, fck, d.SteelConcreteReinforcementQuality, d.SteelConcreteCoverage, 16.0,
                                          d.SteelConcreteReinforcementPercentage / 100, d.SteelConcreteReinforcementType,
                                          d.SteelConcreteReinforcementNumber, d.SteelConcreteReinforcementDiameter,
                                          d.SteelConcreteSideReinforcementNumber, d.SteelConcreteSideReinforcementDiameter,
                                          1, 0, 0, kruip, &fout);
    if (fout == 0 || (status == 1 && fout > 0)) {
        if (status == 1) {
            KPPRF_ProfDim(&w, 3);
            Doorsnede_BepaalWerkendeBreedte(&w, &d);
            d.Area = w.a;
            d.AreaWeightCalculation = w.agem;
            d.InertiaY = w.Iy;
            d.InertiaZ = w.Iz;
            d.Torsion = w.It;
            d.NeutralAxisVertical = w.z;
            d.NeutralAxisHorizontal = w.y;
            d.SectionModulus = w.Wely;
        }
        t.invoerGeldig = true;
        MeldRegel(t, fout == 700 ? ProfDlg_Tekst("PROFTDLG_ALG_DIV", 4) : std::string());
        return 1;
    }
    if (fout == 700) {
        t.invoerGeldig = true;
        MeldRegel(t, ProfDlg_Tekst("PROFTDLG_ALG_DIV", 4));
        return 0;
    }
    return 1;
}

// ---- checks --------------------------------------------------------------------------------------

bool ProfDlg_CorrigeerExcentriciteit(ProfDlgToestand& t)
{
    D& d = t.werkkopie.d;
    const double e = d.EccentricityCalculationAxis, w = d.Width;
    if (std::fabs(e) <= w / 2 + 1e-5) return false;
    d.EccentricityCalculationAxis = std::min(std::max(e, -d.NeutralAxisHorizontal), w - d.NeutralAxisHorizontal);
    char b[512];
    std::snprintf(b, sizeof b, ProfDlg_Tekst("PROF_EXCERR1", 1).c_str(), t.huidig + 1);
    std::string tekst = b;
    for (int r = 2; r <= 3; ++r) tekst += "\n" + ProfDlg_Tekst("PROF_EXCERR1", r);
    MeldBox(t, "PROF_EXCERR1", tekst);
    return true;
}

int ProfDlg_ControleerVerhouding(ProfDlgToestand& t)
{
    const D& d = t.werkkopie.d;
    const double A = d.Area * 1e6, I = d.InertiaY * 1e12;
    if (A < 1e-10 || I < 1e-10) return 1;
    // Zs is checked where the engineer types it (a section of its own values); a stored library section keeps it.
    if (ProfDlg_IsBeschikbaar(t, 13023) && (d.NeutralAxisVertical * 1000 < 0.01 || d.NeutralAxisVertical * 1000 > 1e6)) {
        MeldRegel(t, "Zs: " + ProfDlg_VeldTekst(t, 13023));
        return 0;
    }
    if (!IsBalk(d)) return 1;
    // The rectangle with the same area and second moment: height dd, width e.
    const double dd = std::sqrt(12 * I / A), e = A / dd;
    if (dd < 1 || e < 1 || dd / e < 0.002 || e / dd < 0.002) {
        const bool scheef = dd / e < 0.002 || e / dd < 0.002;
        MeldRegel(t, ProfDlg_Tekst("PROFTDLG_TXT", scheef ? 101 : 102));
        return dd / e >= 1000 || e / dd >= 1000 ? 0 : 1;
    }
    MeldRegel(t, "");
    return 1;
}

int ProfDlg_ControleerAfmetingen(ProfDlgToestand& t)
{
    D& d = t.werkkopie.d;
    if (!IsBalk(d)) return 0;
    if (d.ShapeType == CONTOUR_GESTAPELD) {
        const int n = t.model && t.model->g_pMaterialen ? t.model->g_pMaterialen->count : 0;
        const bool beton = (t.berekeningsType & (0x01 | 0x20 | 0x40 | 0x80)) != 0;
        for (int i = 0; d.StackedParts && i < d.NumberStackedParts; ++i) {
            GestapeldDeel& p = d.StackedParts[i];
            if (p.MaterialID < 1) p.MaterialID = 1;
            if (p.MaterialID > n) p.MaterialID = std::max(n, 1);
            const int k = MatSoort(t.model, p.MaterialID);
            if (beton && k != MAT_BETON && k != MAT_LICHTBETON) {
                MeldRegel(t, ProfDlg_Tekst("PROFTDLG_ALG_DIV", 2));
                return 99;
            }
        }
        MeldRegel(t, "");
        return 0;
    }
    ProfielRecord rec;
    ProfielRecord_Init(&rec);
    Balk_NaarProfielRecord(&d, &rec);
    ProfielWaarden w;
    const std::string naam = Naam(d);
    if (KPPRF_GetProfWaarden(naam.c_str(), &w, &rec, 3, 0, 1) != 0) return 0;
    KPPRF_ProfDim(&w, 3);
    const int32_t code = Doorsnede_ControleerSparingen(&w, d.ShapeType, static_cast<float>(d.GapWidthLowerLeft),
                                                       static_cast<float>(d.GapHeightLowerLeft),
                                                       static_cast<float>(d.GapWidthUpperLeft),
                                                       static_cast<float>(d.GapHeightUpperLeft));
    if (code != 0) {
        MeldRegel(t, ProfDlg_Tekst("PROFTDLG_ALG_DIV", 0));
        return code;
    }
    if (t.invoerGeldig) {
        MeldRegel(t, "");
        ProfDlg_ControleerVerhouding(t);
    }
    if (d.TopLayerHeight > 0 && d.TopLayerHeight >= d.Height - 0.01) {
        MeldRegel(t, ProfDlg_Tekst("PROFTDLG_ALG_DIV", 1));
        return 2;
    }
    if (t.invoerGeldig) {
        MeldRegel(t, "");
        ProfDlg_ControleerVerhouding(t);
    }
    if (ProfDlg_CorrigeerExcentriciteit(t)) return 99;
    return 0;
}

// ---- direction and production method -------------------------------------------------------------

bool ProfDlg_ZetRichting(ProfDlgToestand& t, int knop)
{
    D& d = t.werkkopie.d;
    char naam[49] = {};
    std::memcpy(naam, d.Description, sizeof d.Description);
    int nieuw = -1;
    if (knop == 13034) {
        if (t.richting != 0 && t.richting != 2) return false;
        nieuw = 1;
    } else if (knop == 13038) {
        const ROTATIE_AS inNaam = KPPRF_BepaalProfielRichtingUitProfielnaam(naam);
        if ((t.richting != 1 && t.richting != 3) || inNaam != ROTATIE_Z) return false;
        int32_t r = 0;
        KPPRF_Strip_Rich(naam, &r, NEE);
        ZetNaam(d, naam);
        Herleid(t);
        t.richting = 0;
        ProfDlg_WerkProfielBij(t);
        return true;
    } else if (knop >= 13954 && knop <= 13957) {
        nieuw = knop - 13954;
        if (t.richting == nieuw) return false;
    } else {
        return false;
    }
    // The name carries a quarter turn (1 and 3) as its direction letter.
    KPPRF_ZetProfielRichtingInProfielnaam(naam, 48, nieuw % 2 == 1 ? ROTATIE_Z : ROTATIE_Y);
    ZetNaam(d, naam);
    Herleid(t);
    t.richting = nieuw;
    ProfDlg_WerkProfielBij(t);
    return true;
}

bool ProfDlg_ZetProductieMethode(ProfDlgToestand& t, int methode)
{
    D& d = t.werkkopie.d;
    if (methode != 1 && methode != 2) return false;
    if (!Balk_WijzigBuisKokerNaam(&d, methode)) return false;
    Herleid(t);
    t.prodMethode = methode;
    ProfDlg_WerkProfielBij(t);
    return true;
}

// ---- stacked parts -------------------------------------------------------------------------------

bool ProfDlg_GestapeldZetCel(ProfDlgToestand& t, int rij, int kolom, double waarde)
{
    D& d = t.werkkopie.d;
    const int n = d.StackedParts ? d.NumberStackedParts : 0;
    if (rij < 0 || rij > n || rij >= 25 || kolom < 0 || kolom > 7 || !std::isfinite(waarde)) return false;
    static const double bereik[8][2] = {{-9999, 9999}, {0, 9999}, {-9999, 9999}, {0, 9999}, {-9999, 9999}, {0, 9999}, {0, 1}, {1, 1e9}};
    if (kolom == 7) {
        const int m = t.model && t.model->g_pMaterialen ? t.model->g_pMaterialen->count : 0;
        if (waarde < 1 || waarde > m) return false;
    } else if (waarde < bereik[kolom][0] || waarde > bereik[kolom][1]) {
        return false;
    }
    std::vector<GestapeldDeel> delen(d.StackedParts, d.StackedParts + n);
    if (rij == n) {
        // A new row starts as the previous one (the first as 400 x 300 mm of material 1).
        GestapeldDeel p;
        if (n > 0) p = delen.back();
        else p = GestapeldDeel{0, 400, 300, 300, 0, 1, 0, 0};
        if (p.MaterialID <= 0) p.MaterialID = 1;
        delen.push_back(p);
    }
    GestapeldDeel& p = delen[static_cast<std::size_t>(rij)];
    switch (kolom) {
    case 0: p.ZcoordBottom = waarde; break;
    case 1: p.Height = waarde; break;
    case 2: p.XpositionBottom = waarde; break;
    case 3: p.BottomWidth = waarde; break;
    case 4: p.XpositionTop = waarde; break;
    case 5: p.TopWidth = waarde; break;
    case 6: p.WithTopLayer = waarde != 0; break;
    default: p.MaterialID = static_cast<int32_t>(std::lround(waarde)); break;
    }
    if (!DoorsnedeGeg_ZetDelen(&d, delen.data(), static_cast<int32_t>(delen.size()))) return false;
    ProfDlg_GestapeldBepaalAfmetingen(t);
    return true;
}

bool ProfDlg_GestapeldVerwijder(ProfDlgToestand& t, int rij)
{
    D& d = t.werkkopie.d;
    const int n = d.StackedParts ? d.NumberStackedParts : 0;
    if (rij < 0 || rij >= n) return false;
    std::vector<GestapeldDeel> delen(d.StackedParts, d.StackedParts + n);
    delen.erase(delen.begin() + rij);
    if (!DoorsnedeGeg_ZetDelen(&d, delen.data(), static_cast<int32_t>(delen.size()))) return false;
    ProfDlg_GestapeldBepaalAfmetingen(t);
    return true;
}

void ProfDlg_GestapeldBepaalAfmetingen(ProfDlgToestand& t)
{
    D& d = t.werkkopie.d;
    const int n = d.StackedParts ? d.NumberStackedParts : 0;
    double zmin = 1e15, zmax = -1e15, xmin = 1e15, xmax = -1e15;
    for (int i = 0; i < n; ++i) {
        const GestapeldDeel& p = d.StackedParts[i];
        zmin = std::min(zmin, p.ZcoordBottom);
        zmax = std::max(zmax, p.ZcoordBottom + p.Height);
        xmin = std::min({xmin, p.XpositionBottom, p.XpositionTop});
        xmax = std::max({xmax, p.XpositionBottom + p.BottomWidth, p.XpositionTop + p.TopWidth});
    }
    const double h = n > 0 ? std::max(0.0, zmax - zmin) / 1000 : 0;
    const double b = n > 0 ? std::max(0.0, xmax - xmin) / 1000 : 0;
    d.Height = h;
    d.Width = b;
    const std::string naam = ProfDlg_RechthoekNaam(b, h);
    ZetNaam(d, naam.c_str());
    ProfDlg_ControleerAfmetingen(t);
    if (t.model && n > 0) {
        KpModelMaterialen mats(*t.model, t.berekeningsType, t.model->g_AlgGeg.Standard, t.venster);
        Doorsnede_BepaalGestapeld(&d, &mats);
    } else if (n == 0) {
        d.Area = d.AreaWeightCalculation = d.InertiaY = d.InertiaZ = d.Torsion = 0;
        d.NeutralAxisVertical = d.NeutralAxisHorizontal = d.SectionModulus = 0;
    }
    if (d.CalculateFictionalHeightAutomatically != 0) ProfDlg_BepaalFictieveHoogte(d);
    ProfDlg_WerkProfielBij(t);
}
