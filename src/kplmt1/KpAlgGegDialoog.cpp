// The general-data dialog without windows: working copies, enabling rules, switch reactions, OK and Cancel.
#include "KpAlgGegDialoog.h"

#include <cstring>

#include "KpBelGenerator.h"
#include "KpBelGevallen.h"
#include "KpBelasting.h"
#include "KpBelastingData.h"
#include "KpBetonTabel.h"
#include "KpMateriaalLijst.h"
#include "KpModelGewijzigd.h"
#include "KpUtilBet.h"
#include "kpbel_en0.h"
#include "kpbet_diversen.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"

namespace {

constexpr int kBetonBits = 0xA1;  // calculation types with a concrete design
constexpr int16_t kBitBeton = 1, kBitStaal = 2, kBitHout = 16;

bool MetBeton(const AlgGegWerk& w) { return (w.alg.CalculationType & kBetonBits) != 0; }
bool IsEurocode(int norm) { return norm >= 2 && norm <= 4; }

const char* ProgrammaInstellingen() { return GetProgramXmlFile(); }

// Every record of the reinforced-section table through `bewerk` (records, count) in their working form, and
// back into the table.
template <class F>
void WapDoorsnedenBewerken(KpModel& m, F bewerk) {
    auto& t = m.proj.wapDoorsneden;
    if (t.empty()) return;
    std::vector<ruzer1::BetonGeg> g;
    g.reserve(t.size());
    for (const KpWapDoorsnede& r : t) g.push_back(ruzer1::BetonGeg_UitOpslag(r));
    bewerk(g.data(), static_cast<int>(g.size()));
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = ruzer1::BetonGeg_NaarOpslag(g[i]);
}

}  // namespace

int32_t BetInt(const BetonAlgGeg& r, int off) { return KpImgI32(r.data(), off); }
float BetFloat(const BetonAlgGeg& r, int off) { return KpImgF32(r.data(), off); }
void BetZetInt(BetonAlgGeg& r, int off, int32_t v) { KpImgZetI32(r.data(), off, v); }
void BetZetFloat(BetonAlgGeg& r, int off, float v) { KpImgZetF32(r.data(), off, v); }

float AlgGeg_ToevalligeInklemming(int norm) { return static_cast<float>(KPBET_FactorToevalligeInklemming(norm)); }

double AlgGeg_Ksi(int norm) { return NA0_Ksi_direct(norm == 2 || norm == 4 ? norm : 2); }

AlgGegWerk AlgGeg_Open(const KpModel& m) {
    AlgGegWerk w;
    w.alg = m.g_AlgGeg;
    w.beton = m.proj.betonAlgGeg;
    w.belGen = m.g_BelGenAlgGeg;
    w.generatie = VR_SettingGetInt("BELGEN_STD", "Generatie", 1, ProgrammaInstellingen()) != 0 ? 1 : 0;
    w.normBijBegin = m.g_AlgGeg.Standard;
    w.typeBijBegin = m.g_AlgGeg.CalculationType;
    w.belGenNormBijBegin = m.g_BelGenAlgGeg.InitNorm;
    return w;
}

AlgGegSchakeling AlgGeg_Schakel(AlgGegWerk& w, bool heeftBelastingen) {
    AlgGegSchakeling s;
    auto aan = [&s](int id, bool b) { s.aan[id] = b; };
    auto toon = [&s](int id, bool b) { s.zichtbaar[id] = b; };
    const int norm = w.alg.Standard;
    // 1. The norm decides the calculation types and the norm-bound options.
    const bool geen = norm == 0;
    aan(kAgBeton, !geen);
    aan(kAgStaal, !geen);
    aan(kAgHout, !geen);
    // 2. The radio shows concrete, else timber, else steel, else mechanics; a disabled one falls back.
    if (geen) w.alg.CalculationType = 0;
    const bool beton = MetBeton(w);
    aan(kAgVoorspanning, !geen && norm == 2 && beton);
    aan(kAgBrand, !geen && beton);
    aan(kAgGeneratorOptie, !geen);
    aan(kAgBestaand, norm == 2);
    const bool bestaand = norm == 2 && w.alg.ExistingBuilding != 0;
    aan(kAgVoor2003, bestaand);
    aan(kAgVerbouw, bestaand);
    aan(kAgAfkeuren, bestaand);
    aan(kAgReferentieperiode, norm >= 2);
    aan(kAgReferentieperiodeLabel, norm >= 2);
    if (!s.Aan(kAgVoorspanning)) w.alg.IsPreStress = 0;
    if (!s.Aan(kAgBrand)) w.alg.FireResistance = 0;
    // 3. Generation switch and safety class.
    if (geen) {
        aan(kAgGenereer, false);
        aan(kAgVeiligheidsklasse, false);
        aan(kAgVeiligheidsklasseLabel, false);
    } else {
        const bool generatorAan = w.belGen.LoadGeneratorStatus != 0;
        if (heeftBelastingen) {
            aan(kAgGenereer, false);
            w.generatie = 0;
        } else {
            aan(kAgGenereer, true);
        }
        const bool klasse = w.belGen.Schakelaar56 != 0 || !heeftBelastingen || generatorAan;
        aan(kAgVeiligheidsklasse, klasse);
        aan(kAgVeiligheidsklasseLabel, klasse);
    }
    for (int id : {kAgKsiTekst, kAgKsiLetter, kAgKsiWaarde, kAgKsiEind}) {
        toon(id, norm != 0 && norm != 1);
        aan(id, s.Aan(kAgGenereer) || w.belGen.LoadGeneratorStatus != 0);
    }
    // 4. Page "Beton".
    const int betonIds[] = {kBtInklemBegin, kBtInklemEind, kBtInklemTussen, kBtFactorBegin, kBtFactorEind,
                            kBtFactorTussen, kBtScharnier, kBtHerverdeling, kBtSterkte, kBtBrandwerendheid,
                            kBtDoorbuigingen, kBtScheur733, kBtScheur734, kBtBeugelsWel, kBtBeugelsNiet, kBtBrandEis,
                            kBtVerhitteZijde, kBtArt743, kBtLangeduur, kBtDeellengte, kBtFctmFl, kBtFctm, kBtParabool,
                            kBtBilineair, kBtStaalKlimmend, kBtStaalHorizontaal, kBtOuderdom, kBtVochtigheid, kBtZeeg,
                            kBtBelcomWbij, kBtBelcomWmax, kBtGrensWbij, kBtGrensWmax, kBtAbsWbij, kBtAbsWmax};
    for (int id : betonIds) aan(id, beton);
    aan(kBtFactorBegin, beton && BetInt(w.beton, kBetPartialFixityAtBegin) != 0);
    aan(kBtFactorEind, beton && BetInt(w.beton, kBetPartialFixityAtEnd) != 0);
    const bool tussen = BetInt(w.beton, kBetPartialFixityAtOtherSupport) != 0;
    aan(kBtFactorTussen, beton && tussen);
    aan(kBtScharnier, beton && tussen);
    aan(kBtDoorbuigingen, beton && w.alg.IsPreStress == 0);
    const bool brand = w.alg.FireResistance != 0;
    aan(kBtBrandEis, beton && brand);
    aan(kBtVerhitteZijde, beton && brand);
    aan(kBtBrandwerendheid, beton && brand);
    aan(kBtMontagefase, false);
    const bool scheurZichtbaar = norm == 2 || norm == 4;
    toon(kBtScheur733, scheurZichtbaar);
    toon(kBtScheur734, scheurZichtbaar);
    aan(kBtScheur733, beton && w.alg.IsPreStress == 0);
    if (BetInt(w.beton, kBetCrackControl) < 1 || (w.alg.IsPreStress != 0 && BetInt(w.beton, kBetCrackControl) < 2))
        BetZetInt(w.beton, kBetCrackControl, 2);
    const bool ec = IsEurocode(norm);
    for (int id : {kBtParabool, kBtBilineair, kBtStaalKlimmend, kBtStaalHorizontaal, kBtDoorbuigingen,
                   kBtBrandwerendheid, kBtBrandEis, kBtVerhitteZijde})
        toon(id, ec);
    return s;
}

void AlgGeg_KiesNorm(AlgGegWerk& w, int16_t norm) {
    if (norm == 0) {
        w.alg.IsPreStress = 0;
        w.alg.FireResistance = 0;
        w.belGen.ReferencePeriod = 1;
    }
    w.alg.Standard = norm;
}

void AlgGeg_KiesRekenType(AlgGegWerk& w, int16_t type) {
    w.alg.CalculationType = type;
    if ((type & kBetonBits) == 0) {
        w.alg.IsPreStress = 0;
        w.alg.FireResistance = 0;
    }
}

void AlgGeg_ZetVoorspanning(AlgGegWerk& w, bool aan) {
    w.alg.IsPreStress = aan ? 1 : 0;
    if (!aan) return;
    if (BetInt(w.beton, kBetCrackControl) == 1) {
        KpBelMelding(nullptr, "WYZ_VSP_733_WARNING", MB_OK | MB_ICONEXCLAMATION);
        BetZetInt(w.beton, kBetCrackControl, 2);
    }
    if (w.alg.FireResistance != 0) w.alg.Status[5] = static_cast<int16_t>(w.alg.Status[5] | kStatusBelGevGewijzigd);
    w.alg.FireResistance = 0;
    BetZetInt(w.beton, kBetDeflectionReinforcementDesign, 0);
}

void AlgGeg_ZetBrandwerendheid(AlgGegWerk& w, bool aan) {
    if ((w.alg.FireResistance != 0) != aan) w.alg.Status[5] = static_cast<int16_t>(w.alg.Status[5] | kStatusBelGevGewijzigd);
    w.alg.FireResistance = aan ? 1 : 0;
    if (aan) w.alg.IsPreStress = 0;
}

void AlgGeg_ZetInklemming(AlgGegWerk& w, int box, bool aan) {
    int schakel = -1, factor = -1;
    switch (box) {
    case kBtInklemBegin: schakel = kBetPartialFixityAtBegin, factor = kBetPartialFixityFactorAtBegin; break;
    case kBtInklemEind: schakel = kBetPartialFixityAtEnd, factor = kBetPartialFixityFactorAtEnd; break;
    case kBtInklemTussen: schakel = kBetPartialFixityAtOtherSupport, factor = kBetPartialFixityFactorAtOtherSupport; break;
    default: return;
    }
    BetZetInt(w.beton, schakel, aan ? 1 : 0);
    if (!aan) return;
    if (BetFloat(w.beton, factor) < 0.0001f) BetZetFloat(w.beton, factor, AlgGeg_ToevalligeInklemming(w.alg.Standard));
    if (box == kBtInklemTussen && BetFloat(w.beton, kBetMaxHingeDistanceToSupport) < 0.001f)
        BetZetFloat(w.beton, kBetMaxHingeDistanceToSupport, 0.1f);
}

int AlgGeg_Ok(AlgGegWerk& w, KpModel& m, const AlgGegOkHaken& h) {
    const AlgGeg& oud = m.g_AlgGeg;
    // 1. Did the existing-building state change?
    const bool bestaandGewijzigd =
        oud.ExistingBuilding != w.alg.ExistingBuilding ||
        (w.alg.ExistingBuilding != 0 && (oud.PriorTo2003 != w.alg.PriorTo2003 || oud.AlterationRejection != w.alg.AlterationRejection));
    // 2. Results that the changed settings make stale.
    const BetonAlgGeg& b0 = m.proj.betonAlgGeg;
    bool resultatenWeg = BetInt(b0, kBetRedistributionOfMoments) != BetInt(w.beton, kBetRedistributionOfMoments) ||
                         std::abs(BetFloat(b0, kBetMaxSectionLengthForDeflection) - BetFloat(w.beton, kBetMaxSectionLengthForDeflection)) > 0.001f ||
                         m.g_BelGenAlgGeg.Schakelaar56 != w.belGen.Schakelaar56;
    // 3. Prestress changed: bit 2 of status word 6 is cleared.
    if (oud.IsPreStress != w.alg.IsPreStress) w.alg.Status[6] = static_cast<int16_t>(w.alg.Status[6] & ~2);
    const bool normGewijzigd = oud.Standard != w.alg.Standard;
    const int oudeNorm = oud.Standard;
    const bool belGenNormGewijzigd = m.g_BelGenAlgGeg.InitNorm != w.belGen.InitNorm;
    const bool typeGewijzigd = oud.CalculationType != w.alg.CalculationType;
    const bool betonVoorheen = (oud.CalculationType & kBetonBits) != 0;
    bool inklemGewijzigd = w.factorBewerkt;
    for (int off : {kBetPartialFixityAtBegin, kBetPartialFixityAtEnd, kBetPartialFixityAtOtherSupport})
        inklemGewijzigd = inklemGewijzigd || BetInt(b0, off) != BetInt(w.beton, off);
    // 4. The working copies go back into the model.
    m.g_AlgGeg = w.alg;
    m.proj.betonAlgGeg = w.beton;
    m.g_BelGenAlgGeg = w.belGen;
    VR_SettingSetInt("init", "GebouwType", w.belGen.BuildingType, ProgrammaInstellingen());
    VR_SettingSetInt("BELGEN_STD", "Generatie", w.generatie, ProgrammaInstellingen());
    VR_SettingSetInt("BELGEN_STD", "Veiligheidsklasse", w.belGen.ReliabilityClass, ProgrammaInstellingen());
    VR_SettingSetString("UserInfo", "Opdrachtgever", KpTekst(w.alg.Principal).c_str(), ProgrammaInstellingen());
    VR_SettingSetString("UserInfo", "Constructeur", KpTekst(w.alg.Engineer).c_str(), ProgrammaInstellingen());
    bool geregenereerd = false;
    int uitslag = 1;
    // What a change of norm adapts: load cases, combinations, materials, sections, beams. A project that holds none
    // of them yet (a new one) has nothing to check afterwards, so the warning about adapted data is not shown.
    const bool bestaandeGegevens = BelGevAantal() > 0 || BelComAantal() > 0 ||
                                   (m.g_pMaterialen && m.g_pMaterialen->count > 0) || !m.proj.wapDoorsneden.empty() ||
                                   !m.proj.doorsneden.empty() || GetAantalBalken(m) > 0;
    // 5. A new norm (or generator norm, or existing-building state).
    if (bestaandGewijzigd || normGewijzigd || belGenNormGewijzigd) {
        resultatenWeg = true;
        // The sections' environment codes of the old norm in those of the new one.
        WapDoorsnedenBewerken(m, [&](ruzer1::BetonGeg* g, int n) {
            ruzer1::UtilBet_ConverteerMilieuCodes(g, n, oudeNorm, w.alg.Standard);
        });
        ConverteerCombinatieTypen(w.alg.Standard);
        if (h.normBibliothekenVolgen && !h.normBibliothekenVolgen(w.alg.Standard)) uitslag = 0;
        BelVolgLastNorm();
        if (uitslag) {
            BelGenInstellingenInit(m.g_BelGenAlgGeg, w.alg.Standard);
            if (m.g_BelGenAlgGeg.LoadGeneratorStatus == 0) {
                BelGevFactorenBijwerken();
            } else {
                SetBelastingWijzigVlag(1);
                m.g_AlgGeg.Status[5] = static_cast<int16_t>(m.g_AlgGeg.Status[5] | kStatusBelGevGewijzigd);
                StandaardBelastingenHerstellen(nullptr);
                BelGevFactorenBijwerken();
                SetBelastingWijzigVlag(0);
                geregenereerd = true;
            }
            if (normGewijzigd) {
                if (h.combinatieDlgVernieuwen) h.combinatieDlgVernieuwen();
                if (bestaandeGegevens) KpBelMelding(nullptr, "NORM_WISSEL", MB_OK | MB_ICONEXCLAMATION);
            }
        }
    }
    if (uitslag) {
        // 6. Another calculation type: the list output closes, every result goes.
        if (typeGewijzigd) {
            if (h.lijstUitvoerSluiten) h.lijstUitvoerSluiten();
            resultatenWeg = true;
        }
        // 7. Standard load cases and combinations when asked for and the generator is off.
        if (w.generatie != 0 && m.g_BelGenAlgGeg.LoadGeneratorStatus == 0 && w.alg.Standard != 0 &&
            BelGevAantal() == 0 && BelComAantal() == 0) {
            SetBelastingWijzigVlag(1);
            StandaardBelastingenMaken(nullptr, false, 0);
            SetBelastingWijzigVlag(0);
            geregenereerd = true;
        }
        // 8. Concrete switched on: the norm libraries follow the norm and every concrete section gets usable
        // concrete data.
        if (typeGewijzigd && MetBeton(w)) {
            if (h.normBibliothekenVolgen && !h.normBibliothekenVolgen(w.alg.Standard))
                uitslag = 0;
            else
                ruzer1::BetonGeg_InitAlleBalken(m);
        }
        (void)betonVoorheen;
    }
    if (uitslag) {
        // 9. Accidental fixity of the beams.
        if (inklemGewijzigd) {
            resultatenWeg = true;
            const int n = GetAantalBalken(m);
            if (n > 0 && (n < 2 || KpBelMelding(nullptr, "BETON_TOEVALLIG_INKLEM_OVERNEMEM",
                                                MB_YESNO | MB_ICONQUESTION) == IDYES)) {
                const BetonAlgGeg& b = m.proj.betonAlgGeg;
                auto factor = [&b](int schakel, int f) { return BetInt(b, schakel) != 0 ? BetFloat(b, f) : 0.0f; };
                for (int i = 0; i < n; ++i) {
                    BalkRecord& r = GetBalk(m, i)->rec;
                    r.PartialFixityFactorStart = factor(kBetPartialFixityAtBegin, kBetPartialFixityFactorAtBegin);
                    r.PartialFixityFactorEnd = factor(kBetPartialFixityAtEnd, kBetPartialFixityFactorAtEnd);
                    r.PartialFixityFactorBetween = factor(kBetPartialFixityAtOtherSupport, kBetPartialFixityFactorAtOtherSupport);
                }
                if (h.balkenTabelVernieuwen) h.balkenTabelVernieuwen();
            }
        }
        // 10. Back to the input mode.
        if (h.werkModusInvoer) h.werkModusInvoer();
        // 11. The materials follow the new norm.
        if (normGewijzigd) {
            MaterialenNaNormWijziging(m, oudeNorm, w.alg.Standard);
            if (h.materialenTabelVernieuwen) h.materialenTabelVernieuwen();
        }
        // 12. Generated combinations follow the new norm or existing-building state.
        if (!geregenereerd && (bestaandGewijzigd || normGewijzigd || belGenNormGewijzigd) && BelComAantal() > 0) {
            bool gegenereerd = false;
            for (int i = 0; i < BelComAantal(); ++i) gegenereerd = gegenereerd || BelComRecord(i)->GeneratedType != 0;
            if (gegenereerd) {
                m.g_AlgGeg.Status[5] = static_cast<int16_t>(m.g_AlgGeg.Status[5] | kStatusBelGevGewijzigd);
                GenereerCombinatiesIndienNodig(nullptr, true);
                geregenereerd = true;
            }
        }
        // 13. A small torsion factor.
        if (w.alg.TorsionPerc < 10.0f) KpBelMelding(nullptr, "KLEINE_TORSIEFACTOR", MB_OK | MB_ICONEXCLAMATION);
        // 14. A new norm: the default strut angle of that norm on every reinforced section.
        if (normGewijzigd)
            WapDoorsnedenBewerken(m, [&](ruzer1::BetonGeg* g, int n) { ruzer1::UtilBet_ZetDefaultTheta(w.alg.Standard, g, n); });
        // 15. The open combination dialog shows the regenerated combinations.
        if (geregenereerd && h.combinatieDlgVernieuwen) h.combinatieDlgVernieuwen();
    }
    if (resultatenWeg) InvalideerResultaten();
    ModelGewijzigd(0, 0);
    return uitslag;
}

void AlgGeg_Annuleer(const AlgGegWerk& w, const AlgGegOkHaken& h) {
    if (h.normBibliothekenVolgen) h.normBibliothekenVolgen(w.normBijBegin);
    BelVolgLastNorm();
}
