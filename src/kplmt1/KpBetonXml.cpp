// The reinforced sections of the project XML file.
#include "KpBetonXml.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "KpBetonHulp.h"
#include "KpBetonStaal.h"
#include "KpBetonTabel.h"
#include "KpBetonUi.h"
#include "KpModelRecords.h"
#include "KpUtilBet.h"
#include "KpWapeningInvoer.h"
#include "VrArchiveFields.h"
#include "VrXml.h"
#include "kpbet.h"

namespace ruzer1 {

namespace xmlbeton {
const char* const kNoYes[2] = {"0=No", "1=Yes"};
const char* const kYesNo[2] = {"0=Yes", "1=No"};
const char* const kSteelGrade[10] = {"1=B400A", "2=B400B", "3=B400C", "4=B500A", "5=B500B",
                                     "6=B500C", "7=B600A", "8=B600B", "9=B600C", "10=User"};
}  // namespace xmlbeton

namespace {

using xmlbeton::kNoYes;
using xmlbeton::kSteelGrade;
using xmlbeton::kYesNo;
const char* const kPresence[] = {"0=Absent", "1=Present"};
const char* const kPosition[] = {"0=Top", "1=Bottom", "2=Middle"};
const char* const kEnvironmentClass[] = {"1000=X0",  "1001=XC1", "1002=XC2", "1003=XC3", "1004=XC4", "1005=XD1",
                                         "1006=XD2", "1007=XD3", "1008=XS1", "1009=XS2", "1010=XS3"};
const char* const kCastSurface[] = {"0=Smooth", "1=PreparedGround", "2=DirectOnSoil"};
const char* const kCalculationType[] = {"0=mm2", "1=diameters"};
const char* const kConcreteQuality[] = {"0=Element", "1=Topping"};
const char* const kLeverArm[] = {"1=MRd", "2=MEd", "3=0.9d"};
const char* const kLegsInput[] = {"0=PerStirrup", "1=PerCrossSection"};
const char* const kDetailing[] = {"0=Design", "1=Check"};
const char* const kAlternativeSolution[] = {"0=BentUpReinforcement", "1=IncreaseDiameter", "2=BundledStirrups",
                                            "3=IncreaseLegNumber"};
const char* const kShearReinforcementType[] = {"0=BentUpReinforcement", "1=Stirrups"};
const char* const kBond[] = {"0=Good", "1=Poor", "2=Automatic"};
const char* const kPlatePosition[] = {"0=OnCover", "1=OnPlate"};
const char* const kLayerPosition[] = {"0=BothLayers", "1=Layer1", "2=Layer2"};
const char* const kElementType[] = {"-1=Other", "0=Beam", "1=Floor", "2=Column", "3=Wall", "4=WideSlabFloor"};

template <std::size_t N> constexpr int Aantal(const char* const (&)[N]) { return static_cast<int>(N); }

// The number of a list entry ("1001=XC1" -> 1001).
int32_t EntryWaarde(const char* e) { return static_cast<int32_t>(std::strtol(e, nullptr, 10)); }

bool InLijst(int32_t v, const char* const* lijst, int n) {
    for (int i = 0; i < n; ++i)
        if (EntryWaarde(lijst[i]) == v) return true;
    return false;
}

// Section kinds (the section's group code) for the key conditions.
enum : int { K_BALK = 2, K_VLOER = 3, K_KOLOM = 4, K_WAND = 5, K_BREEDPLAAT = 6 };

}  // namespace

// ------------------------------------------------------------------ field helpers

bool XmlBetonVelden::Tekst(const char* key, std::string& t) const {
    const XMLElement rec = ar_.GetCurrentRecord();
    if (!rec) return false;
    const XMLVariable v = rec.FindVariableZ(key);
    if (!v) return false;
    t = v.GetValue();
    return true;
}

void XmlBetonVelden::Weiger(const char* key, const std::string& waarde) {
    ar_.AddMelding(6, 159, ar_.GetListName().c_str(), ar_.GetRecordNumber(), key, waarde.c_str());
}

void XmlBetonVelden::Dbl(const char* key, double& v, double lo, double hi) {
    if (!Lezen()) {
        ar_.XmlDoubleField(key, v, v);
        return;
    }
    std::string t;
    if (!Tekst(key, t)) return;
    double x = 0;
    if (!VrXmlParseDouble(t, x) || !std::isfinite(x) || x < lo || x > hi) {
        Weiger(key, t);
        return;
    }
    v = x;
}

void XmlBetonVelden::Flt(const char* key, float& v, double lo, double hi) {
    if (!Lezen()) {
        ar_.XmlFloatField(key, v, v);
        return;
    }
    double x = v;
    Dbl(key, x, lo, hi);
    v = static_cast<float>(x);
}

void XmlBetonVelden::Int(const char* key, int32_t& v, int64_t lo, int64_t hi) {
    if (!Lezen()) {
        ar_.XmlIntField(key, v, v);
        return;
    }
    std::string t;
    if (!Tekst(key, t)) return;
    int64_t x = 0;
    if (!VrXmlParseInt64(t, x) || x < lo || x > hi) {
        Weiger(key, t);
        return;
    }
    v = static_cast<int32_t>(x);
}

void XmlBetonVelden::Short(const char* key, int16_t& v, int64_t lo, int64_t hi) {
    int32_t x = v;
    Int(key, x, lo, hi);
    v = static_cast<int16_t>(x);
}

void XmlBetonVelden::Enum(const char* key, int32_t& v, const char* const* lijst, int n, bool nulToegestaan) {
    if (!Lezen()) {
        ar_.SerializeEnum(key, v, v, lijst, n);
        return;
    }
    std::string t;
    if (!Tekst(key, t)) return;
    const int32_t x = VrArchiveKeywordToValue(t, lijst, n, true);
    if (x == kVrKeywordUnknown || (!InLijst(x, lijst, n) && !(nulToegestaan && x == 0))) {
        Weiger(key, t);
        return;
    }
    v = x;
}

void XmlBetonVelden::Txt(const char* key, std::string& v, std::size_t grootte) {
    if (!Lezen()) {
        std::string w = BetonTekstPassend(v, grootte);
        ar_.XmlStringField(key, w, w);
        return;
    }
    std::string t;
    if (Tekst(key, t)) v = BetonTekstPassend(t, grootte);
}

// ------------------------------------------------------------------ record services

float XmlBeton_OudeVersieGrens() { return 3.24f; }

void BetonGeg_ZetTypeDefaults(BetonGeg& g, int elementType) {
    BetonGeg d = BetonGeg_Standaard(elementType);
    // arrays that hold elements stay with the record; empty ones take the defaults' descriptors
    if (!g.array68.elementen.empty()) d.array68 = std::move(g.array68);
    if (!g.oppervlakken.elementen.empty()) d.oppervlakken = std::move(g.oppervlakken);
    if (!g.voorspanRijen.elementen.empty()) d.voorspanRijen = std::move(g.voorspanRijen);
    const int plaat = UtilBet_WapSoortNaarMinDiamSoort(d.elementType) == 1 ? 1 : 0;
    d.dekkingBoven.plaatGeometrie = plaat;
    d.dekkingOnder.plaatGeometrie = plaat;
    g = std::move(d);
}

void BetonGeg_HerleidWapeningTeksten(BetonGeg& g) {
    for (int z = 0; z < 2; ++z) {
        BetonZijdeGeg& f = g.Zijde(z);
        if (g.rekenType == 0 || g.rekenType == 1)
            KPBET_UI_StandaardWapTekst(g.rekenType == 1, f.basisTekstPerModus[0], f.basisTekstPerModus[1], f.wapening);
    }
}

bool XmlBeton_CoverConditions(CVrArchive& ar, MinDekkingInvoer& inv, int zijde) {
    XmlBetonVelden v(ar);
    const char* s = zijde == 1 ? "Top" : "Bottom";
    const std::string k[] = {std::string("PlacedAgainstExistingConcrete") + s, std::string("SlabGeometry") + s,
                             std::string("SpecialQualityControl") + s, std::string("UnevenSurface") + s,
                             std::string("CastSurface") + s};
    bool aanwezig = false;
    for (const std::string& key : k) aanwezig = aanwezig || v.Aanwezig(key.c_str());
    v.Enum(k[0].c_str(), inv.tegenBestaandBeton, kNoYes, 2);
    v.Enum(k[1].c_str(), inv.plaatGeometrie, kNoYes, 2);
    v.Enum(k[2].c_str(), inv.bijzondereKwaliteit, kNoYes, 2);
    v.Enum(k[3].c_str(), inv.oneffenOppervlak, kNoYes, 2);
    v.Enum(k[4].c_str(), inv.gestortOppervlak, kCastSurface, Aantal(kCastSurface));
    return v.Lezen() && aanwezig;
}

void XmlBeton_SteelGrade(CVrArchive& ar, float versie, float drempel, const char* soortKey, int32_t& soort,
                         const char* sterkteKey, double& sterkte) {
    XmlBetonVelden v(ar);
    if (v.Lezen()) {
        soort = 0;
        sterkte = 0;
    }
    v.Enum(soortKey, soort, kSteelGrade, 10);
    if (v.Lezen()) {
        v.Dbl(sterkteKey, sterkte, 0.0, 10000.0);
        BetonStaal_ControleerSoort(versie, drempel, soort, sterkte);
    } else if (KPBET_GetStandaardBetonstaalsoortFromVloeispanning(sterkte) == 10) {
        v.Dbl(sterkteKey, sterkte, 0.0, 10000.0);
    }
}

bool XmlBeton_ReinforcedSection(CVrArchive& ar, BetonGeg& g, KpDoorsnede& d, float versie, int norm) {
    if (!ar.IsXml()) return false;
    XmlBetonVelden v(ar);
    const bool lezen = v.Lezen();
    uint8_t* s = d.img.data();
    if (lezen) {
        // the element type first: the record starts from the defaults of its kind
        int32_t type = ELEMENT_BALK;
        v.Enum("ElementType", type, kElementType, Aantal(kElementType));
        if (type == -1) {
            v.Weiger("ElementType", "Other");
            type = ELEMENT_BALK;
        }
        BetonGeg_ZetTypeDefaults(g, type);
    }
    int32_t ref = KpImgI32(s, 366);
    v.Enum("Reference", ref, kPosition, Aantal(kPosition));
    KpImgZetI32(s, 366, ref);
    v.Enum("ElementType", g.elementType, kElementType, Aantal(kElementType));
    if (lezen) {
        if (g.elementType < ELEMENT_BALK || g.elementType > ELEMENT_BREEDPLAAT) g.elementType = ELEMENT_BALK;
        KpImgZetI16(s, 202, static_cast<int16_t>(UtilBet_WapSoortNaarStaafSoort(g.elementType)));
    }
    // the keys follow the element type written (and read) with the record
    const int k = UtilBet_WapSoortNaarStaafSoort(g.elementType);
    if (k == K_WAND) v.Enum("ReinforcedCrossSection", g.ongewapend, kYesNo, 2);
    const bool uw = k == K_WAND && g.ongewapend == 1;
    const bool bc = k == K_BALK || k == K_KOLOM;
    const bool ws = k == K_BREEDPLAAT;
    const bool fwsw = k == K_VLOER || ws || (k == K_WAND && !uw);
    {
        std::string oms = KpTekstUtf8(reinterpret_cast<const char*>(s + 212), 24);
        v.Txt("ElementDescription", oms, 24);
        if (lezen) KpZetTekstUtf8(reinterpret_cast<char*>(s + 212), 24, oms);
    }
    if (!uw) v.Dbl("LargestGrain", g.grootsteKorrel, 1.0, 200.0);
    v.Dbl("MinimumAngleCompressionStrut", g.theta, 0.0, 90.0);
    if (!uw) {
        v.Enum("EnvironmentClassTop", g.boven.milieuklasse, kEnvironmentClass, Aantal(kEnvironmentClass), true);
        XmlBeton_CoverConditions(ar, g.dekkingBoven, 1);
        v.Enum("EnvironmentClassBottom", g.onder.milieuklasse, kEnvironmentClass, Aantal(kEnvironmentClass), true);
        XmlBeton_CoverConditions(ar, g.dekkingOnder, 0);
        if (lezen)
            for (int z = 0; z < 2; ++z)
                KPBET_milieu_2_milieustruct(g.Zijde(z).milieuklasse, 0, 0, g.Zijde(z).milieu.data());
        v.Dbl("OuterReinforcementConcreteCoverTop", g.boven.dekking, 0.0, 999.0);
        v.Dbl("OuterReinforcementConcreteCoverBottom", g.onder.dekking, 0.0, 999.0);
        v.Dbl("StirrupSideConcreteCover", g.boven.zijDekking, 0.0, 999.0);
        // the main steel by its name; the grade, strength and strain follow from the name
        std::string naam;
        if (norm == 1)
            naam = BepaalBetonStaalNaamUitEigenschappen(1, g.staalsoort, g.fsrep, g.breukrek).naam;
        else if (g.staalsoort >= 1 && g.staalsoort <= 10)
            naam = BetonStaal_EcTabel()[static_cast<std::size_t>(g.staalsoort - 1)].naam;
        v.Txt("ReinforcementSteel", naam, 21);
        v.Enum("ReinforcementCalculationType", g.rekenType, kCalculationType, Aantal(kCalculationType));
        BetonStaalGegevens staal;
        if (BepaalBetonStaalUitNaam(norm, naam, staal)) {
            g.staalsoort = staal.index + 1;
            g.fsrep = staal.vloeispanning;
            g.breukrek = staal.rek;
        } else if (lezen) {
            g.staalsoort = 0;
            g.fsrep = 0;
            g.breukrek = 0;
        }
        v.Txt("ReinforcementTop", g.boven.wapening, 24);
        v.Txt("ReinforcementBottom", g.onder.wapening, 24);
        if (lezen) BetonGeg_HerleidWapeningTeksten(g);
    }
    if (fwsw) {
        v.Int("MainReinforcementLayerTop", g.boven.hoofdLaag, 0, 2);
        v.Int("MainReinforcementLayerBottom", g.onder.hoofdLaag, 0, 2);
    }
    if (!uw) {
        v.Enum("IncreaseMainReinforcementTop", g.boven.basisVerhogen, kNoYes, 2);
        v.Enum("IncreaseMainReinforcementBottom", g.onder.basisVerhogen, kNoYes, 2);
        v.Enum("MinimumReinforcementArt732Top", g.boven.minWapening732, kNoYes, 2);
        v.Enum("MinimumReinforcementArt732Bottom", g.onder.minWapening732, kNoYes, 2);
    }
    if (fwsw) {
        v.Dbl("DistributedReinforcementDiameterTop", g.boven.verdeelDiameter, 0.0, 999.0);
        v.Dbl("DistributedReinforcementDiameterBottom", g.onder.verdeelDiameter, 0.0, 999.0);
    }
    if (!uw) {
        const int staafSoort = UtilBet_WapSoortNaarStaafSoort(g.elementType);
        for (int z = 1; z >= 0; --z) {
            BetonZijdeGeg& f = g.Zijde(z);
            const char* key = z == 1 ? "MainReinforcementDiameterTop" : "MainReinforcementDiameterBottom";
            const bool heeftStaven = WapTekst_Soort(f.wapening, staafSoort) > 0;
            if (!lezen || k != K_BALK || !heeftStaven) {
                v.Dbl(key, f.hoofdDiameter, 0.0, 999.0);
            } else {
                // a beam's bars give the diameter of the effective depth
                const WapTekstAnalyse a = WapTekst_Analyseer(f.wapening, staafSoort, 1000.0);
                if (a.eersteDiameter >= 1.0) f.hoofdDiameter = a.eersteDiameter;
            }
        }
    }
    if (ws) {
        v.Dbl("AuxiliaryReinforcementDiameterTop", g.boven.bijlegDiameter, 0.0, 999.0);
        v.Dbl("AuxiliaryReinforcementDiameterBottom", g.onder.bijlegDiameter, 0.0, 999.0);
    }
    if (!uw) {
        v.Txt("AuxiliaryReinforcementDiametersTop", g.boven.bijlegDiameters, 24);
        v.Txt("AuxiliaryReinforcementDiametersBottom", g.onder.bijlegDiameters, 24);
    }
    if (bc) {
        v.Enum("AuxiliaryReinforcementPositionTop", g.boven.bijlegPositie, kLayerPosition, Aantal(kLayerPosition));
        v.Enum("AuxiliaryReinforcementPositionBottom", g.onder.bijlegPositie, kLayerPosition, Aantal(kLayerPosition));
    }
    if (ws) {
        v.Enum("AuxiliaryReinforcementPositionBottom", g.onder.bijlegPositieBreedplaat, kPlatePosition,
               Aantal(kPlatePosition));
        v.Dbl("ConcreteCoverOnPlate", g.onder.dekkingOpPlaat, 0.0, 999.0);
        v.Int("PercentageMainReinforcementBottom", g.onder.percentage, 0, 100);
    }
    if (bc) {
        v.Dbl("DistanceBetweenLayersTop", g.boven.laagAfstand, 0.0, 999.0);
        v.Dbl("DistanceBetweenLayersBottom", g.onder.laagAfstand, 0.0, 999.0);
        // the layer form of beams and columns follows from the distance between the layers
        if (lezen)
            for (int z = 0; z < 2; ++z) g.Zijde(z).hoofdLaag = UtilBet_LaagVorm(g, z);
        v.Txt("ReinforcementSecondLayerTop", g.boven.wapeningTweedeLaag, 24);
        v.Txt("ReinforcementSecondLayerBottom", g.onder.wapeningTweedeLaag, 24);
    }
    if (!uw) {
        v.Dbl("MinimumSpacingTop", g.boven.minTussenruimte, 0.0, 999.0);
        v.Dbl("MinimumSpacingBottom", g.onder.minTussenruimte, 0.0, 999.0);
        v.Enum("BondConditionsTop", g.boven.aanhechting, kBond, Aantal(kBond));
        v.Enum("BondConditionsBottom", g.onder.aanhechting, kBond, Aantal(kBond));
    }
    if (bc) v.Dbl("StirrupDiameter", g.beugelDiameter, 0.0, 99.0);
    if (!uw) XmlBeton_SteelGrade(ar, versie, XmlBeton_OudeVersieGrens(), "StirrupSteel", g.beugelStaal,
                                 "StirrupSteelStrength", g.beugelSterkte);
    v.Enum("ShearVerification", g.dwkControle, kNoYes, 2);
    v.Enum("ShearConcreteQuality", g.dwkBetonDruklaag, kConcreteQuality, Aantal(kConcreteQuality));
    if (!uw) v.Enum("LeverArmByShear", g.hefboomarm, kLeverArm, Aantal(kLeverArm));
    if (fwsw) v.Enum("TypeShearReinforcement", g.dwkWapeningType, kShearReinforcementType, Aantal(kShearReinforcementType));
    if (bc) {
        v.Enum("StirrupLegsInput", g.potenInvoer, kLegsInput, Aantal(kLegsInput));
        v.Int("LegsPerStirrup", g.potenPerBeugel, 0, 25);
        v.Int("LegsPerCrossSection", g.potenPerDoorsnede, 0, 25);
        v.Txt("StirrupSpacings", g.beugelAfstanden, 40);
        v.Enum("DetailingRequirements", g.potenDetaillering, kDetailing, Aantal(kDetailing));
        v.Enum("AlternativeStirrupDesignSolution", g.beugelAlternatief, kAlternativeSolution, Aantal(kAlternativeSolution));
    }
    if (ws) {
        v.Enum("LatticeGirders", g.tralieliggers, kPresence, Aantal(kPresence));
        v.Enum("TopReinforcementPlacedOnLatticeGirder", g.bovenwapeningOpLigger, kNoYes, 2);
        v.Flt("GirderSpacing", g.liggerAfstand, 0.0, 99999.0);
        v.Flt("GirderHeight", g.liggerHoogte, 0.0, 9999.0);
        v.Flt("DiagonalDiameter", g.diagonaalDiameter, 0.0, 999.0);
        v.Flt("NumberDiagonals", g.diagonaalAantal, 0.0, 999.0);
        XmlBeton_SteelGrade(ar, versie, XmlBeton_OudeVersieGrens(), "DiagonalSteel", g.diagonaalStaal,
                            "DiagonalSteelStrength", g.diagonaalSterkte);
        v.Flt("DiagonalAngle", g.diagonaalHoek, 0.0, 999.0);
        v.Flt("DiagonalPitch", g.diagonaalSteek, 0.0, 999.0);
        v.Enum("UseGirdersInMomentCapacity", g.liggersInMoment, kNoYes, 2);
        v.Int("NumberBarsTop", g.staafAantalBoven, 0, 100);
        v.Flt("BarDiameterTop", g.staafDiameterBoven, 0.0, 99.0);
        v.Int("NumberBarsBottom", g.staafAantalOnder, 0, 100);
        v.Flt("BarDiameterBottom", g.staafDiameterOnder, 0.0, 99.0);
    }
    if (k == K_VLOER || ws) v.Enum("ReinforcedStrip", g.gewapendeStrook, kNoYes, 2);
    if (lezen) {
        g.dwkBreedte = static_cast<double>(static_cast<float>(KpImgF64(s, 34)) * 1000.0f);
        g.dwkHoogte = static_cast<double>(static_cast<float>(KpImgF64(s, 26)) * 1000.0f);
        g.vlag200 = 1;
    }
    return true;
}

bool XmlBeton_ReinforcedSections(CVrArchive& ar, KpModel& m, float versie) {
    if (!ar.IsXml()) return false;
    auto& secties = m.proj.doorsneden;
    auto& tabel = m.proj.wapDoorsneden;
    const VrDynArray* mat = m.g_pMaterialen;
    auto isBeton = [&](const KpDoorsnede& d) {
        const int nr = KpImgI16(d.img.data(), kDoorsnedeMateriaal);
        return mat != nullptr && nr >= 1 && nr <= mat->count && mat->At<Materiaal>(nr - 1)->MaterialType == 2;
    };
    const int norm = m.g_AlgGeg.Standard;
    int n = 0;
    const bool aanwezig = VrArchiveBeginList(ar, "ReinforcedSections", n);
    bool ok = true;
    if (ar.IsStoring()) {
        int k = 0;
        for (std::size_t i = 0; i < secties.size(); ++i) {
            if (!isBeton(secties[i])) continue;
            // a missing or unusable record is written as the one the section would start from, so that every
            // concrete section keeps its place in the list
            const bool heeft = i < tabel.size() && BetonGeg_IsGeldig(BetonGeg_UitOpslag(tabel[i]));
            BetonGeg g = heeft ? BetonGeg_UitOpslag(tabel[i]) : BetonGeg_StandaardVoorSectie(m, secties[i]);
            ok = ok && heeft;
            KpDoorsnede d = secties[i];
            if (!VrArchiveBeginRecord(ar, "ReinforcedSection", k++) || !XmlBeton_ReinforcedSection(ar, g, d, versie, norm)) {
                ok = false;
                break;
            }
        }
        VrArchiveEndList(ar);
        return ok;
    }
    if (!aanwezig) return true;
    if (n > 0) ar.CheckRecordIds();
    tabel.resize(secties.size());  // new records zero-filled
    int k = 0;
    for (std::size_t i = 0; i < secties.size(); ++i) {
        if (!isBeton(secties[i])) continue;
        if (k >= n || !VrArchiveBeginRecord(ar, "ReinforcedSection", k)) {
            ok = false;
            break;
        }
        ++k;
        BetonGeg g = BetonGeg_UitOpslag(tabel[i]);
        if (!XmlBeton_ReinforcedSection(ar, g, secties[i], versie, norm)) {
            ok = false;
            break;
        }
        tabel[i] = BetonGeg_NaarOpslag(g);
    }
    return ok;
}

}  // namespace ruzer1
