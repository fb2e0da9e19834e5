// The general-data dialog on the dialog engine: the variable table of both pages, radio groups, refresh with the enabling rules, OK and Cancel.
#include "AlgGegDialoog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

#include "CVrApplicationInfo.h"
#include "KpBelasting.h"
#include "KpBelastingData.h"
#include "KpModelRecords.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "VrVarRecordBouw.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"

namespace {

// Typed copies of the working data that the controls are bound to.
struct Vars {
    std::string projectNr, project, onderdeel, constructeur, opdrachtgever, dimensies, datum;
    int16_t norm = 0, type = 0, klasse = 2, referentie = 50, optie = 0;
    float torsie = 0;
    int32_t bestaand = 0, voor2003 = 0, verbouw = 0, voorspanning = 0, brand = 0, generatie = 0;
    int32_t inklBegin = 0, inklEind = 0, inklTussen = 0, herverdeling = 0, sterkte = 0, brandOntwerp = 0,
            doorbOntwerp = 0, scheur = 2, beugels = 0, brandEis = 60, zijde = 1, art743 = 1, langeduur = 1, fctm = 0,
            diagBeton = 3, diagStaal = 2, belWbij = 1, belWmax = 2, montage = 0;
    float fBegin = 0, fEind = 0, fTussen = 0, scharnier = 0, deellengte = 0, vocht = 0, zeeg = 0, grensWbij = 0,
          grensWmax = 0, absWbij = 0, absWmax = 0;
    int16_t ouderdom = 28;
};

struct Context {
    AlgGegWerk werk;
    Vars v;
    bool heeftBelastingen = false;
    std::vector<VrVarRecord> records;
    VrVarPage pages[2];
    VrVarDialogDesc desc;
    CAlgGegDialog* dialoog = nullptr;
    std::vector<QButtonGroup*> groepen;
};
Context* g_ctx = nullptr;  // the one modal run (the engine's page callbacks take no user data)

int16_t RekenTypeKeuze(int16_t t) {
    if (t & 1) return 1;
    if (t & 16) return 16;
    if (t & 2) return 2;
    return 0;
}

void VanWerk(const AlgGegWerk& w, Vars& v) {
    v.projectNr = KpTekst(w.alg.ProjectNr);
    v.project = KpTekst(w.alg.Project);
    v.onderdeel = KpTekst(w.alg.Description);
    v.constructeur = KpTekst(w.alg.Engineer);
    v.opdrachtgever = KpTekst(w.alg.Principal);
    v.dimensies = KpTekst(w.alg.Dimensions);
    v.datum = KpTekst(w.alg.Date);
    v.norm = w.alg.Standard;
    v.type = RekenTypeKeuze(w.alg.CalculationType);
    v.torsie = w.alg.TorsionPerc;
    v.bestaand = w.alg.ExistingBuilding;
    v.voor2003 = w.alg.PriorTo2003;
    v.verbouw = w.alg.AlterationRejection;
    v.voorspanning = w.alg.IsPreStress;
    v.brand = w.alg.FireResistance;
    v.generatie = w.generatie;
    v.klasse = w.belGen.ReliabilityClass;
    v.referentie = w.belGen.ReferencePeriod;
    v.optie = w.belGen.Schakelaar56;
    const BetonAlgGeg& b = w.beton;
    v.inklBegin = BetInt(b, kBetPartialFixityAtBegin);
    v.inklEind = BetInt(b, kBetPartialFixityAtEnd);
    v.inklTussen = BetInt(b, kBetPartialFixityAtOtherSupport);
    v.fBegin = BetFloat(b, kBetPartialFixityFactorAtBegin);
    v.fEind = BetFloat(b, kBetPartialFixityFactorAtEnd);
    v.fTussen = BetFloat(b, kBetPartialFixityFactorAtOtherSupport);
    v.scharnier = BetFloat(b, kBetMaxHingeDistanceToSupport);
    v.herverdeling = BetInt(b, kBetRedistributionOfMoments);
    v.sterkte = BetInt(b, kBetDesignReinforcementStrength);
    v.brandOntwerp = BetInt(b, kBetFireResistanceReinforcementDesign);
    v.doorbOntwerp = BetInt(b, kBetDeflectionReinforcementDesign);
    v.scheur = BetInt(b, kBetCrackControl);
    v.beugels = BetInt(b, kBetUseStirrupsAboveSupports);
    v.brandEis = BetInt(b, kBetFireResistanceInMinutes);
    v.zijde = BetInt(b, kBetFireExposureSide);
    v.art743 = BetInt(b, kBetDeflectionCalculationArt743);
    v.langeduur = BetInt(b, kBetLongTermCrackingMomentLimitation);
    v.deellengte = BetFloat(b, kBetMaxSectionLengthForDeflection);
    v.fctm = BetInt(b, kBetTensileStrengthForDeformation);
    v.diagBeton = BetInt(b, kBetTypeStressStrainConcrete);
    v.diagStaal = BetInt(b, kBetTypeStressStrainReinforcementSteel);
    v.ouderdom = KpImgI16(b.data(), kBetAgeAtLoading);
    v.vocht = BetFloat(b, kBetRelativeHumidity);
    v.zeeg = BetFloat(b, kBetCamber);
    v.belWbij = BetInt(b, kBetLoadCombinationForDeflectionWbij);
    v.grensWbij = BetFloat(b, kBetRelativeLimitForDeflectionWbij);
    v.absWbij = BetFloat(b, kBetAbsoluteLimitForDeflectionWbij);
    v.belWmax = BetInt(b, kBetLoadCombinationForDeflectionWmax);
    v.grensWmax = BetFloat(b, kBetRelativeLimitForDeflectionWmax);
    v.absWmax = BetFloat(b, kBetAbsoluteLimitForDeflectionWmax);
    v.montage = BetInt(b, kBetGenerationErectionPhase);
}

void NaarWerk(const Vars& v, AlgGegWerk& w) {
    KpZetTekst(w.alg.ProjectNr, v.projectNr);
    KpZetTekst(w.alg.Project, v.project);
    KpZetTekst(w.alg.Description, v.onderdeel);
    KpZetTekst(w.alg.Engineer, v.constructeur);
    KpZetTekst(w.alg.Principal, v.opdrachtgever);
    KpZetTekst(w.alg.Dimensions, v.dimensies);
    KpZetTekst(w.alg.Date, v.datum);
    w.alg.Standard = v.norm;
    if (RekenTypeKeuze(w.alg.CalculationType) != v.type) w.alg.CalculationType = v.type;
    w.alg.TorsionPerc = v.torsie;
    w.alg.ExistingBuilding = v.bestaand;
    w.alg.PriorTo2003 = v.voor2003;
    w.alg.AlterationRejection = v.verbouw;
    w.alg.IsPreStress = v.voorspanning;
    w.alg.FireResistance = v.brand;
    w.generatie = v.generatie;
    w.belGen.ReliabilityClass = v.klasse;
    w.belGen.ReferencePeriod = v.referentie;
    w.belGen.Schakelaar56 = v.optie;
    BetonAlgGeg& b = w.beton;
    BetZetInt(b, kBetPartialFixityAtBegin, v.inklBegin);
    BetZetInt(b, kBetPartialFixityAtEnd, v.inklEind);
    BetZetInt(b, kBetPartialFixityAtOtherSupport, v.inklTussen);
    BetZetFloat(b, kBetPartialFixityFactorAtBegin, v.fBegin);
    BetZetFloat(b, kBetPartialFixityFactorAtEnd, v.fEind);
    BetZetFloat(b, kBetPartialFixityFactorAtOtherSupport, v.fTussen);
    BetZetFloat(b, kBetMaxHingeDistanceToSupport, v.scharnier);
    BetZetInt(b, kBetRedistributionOfMoments, v.herverdeling);
    BetZetInt(b, kBetDesignReinforcementStrength, v.sterkte);
    BetZetInt(b, kBetFireResistanceReinforcementDesign, v.brandOntwerp);
    BetZetInt(b, kBetDeflectionReinforcementDesign, v.doorbOntwerp);
    BetZetInt(b, kBetCrackControl, v.scheur);
    BetZetInt(b, kBetUseStirrupsAboveSupports, v.beugels);
    BetZetInt(b, kBetFireResistanceInMinutes, v.brandEis);
    BetZetInt(b, kBetFireExposureSide, v.zijde);
    BetZetInt(b, kBetDeflectionCalculationArt743, v.art743);
    BetZetInt(b, kBetLongTermCrackingMomentLimitation, v.langeduur);
    BetZetFloat(b, kBetMaxSectionLengthForDeflection, v.deellengte);
    BetZetInt(b, kBetTensileStrengthForDeformation, v.fctm);
    BetZetInt(b, kBetTypeStressStrainConcrete, v.diagBeton);
    BetZetInt(b, kBetTypeStressStrainReinforcementSteel, v.diagStaal);
    KpImgZetI16(b.data(), kBetAgeAtLoading, v.ouderdom);
    BetZetFloat(b, kBetRelativeHumidity, v.vocht);
    BetZetFloat(b, kBetCamber, v.zeeg);
    BetZetInt(b, kBetLoadCombinationForDeflectionWbij, v.belWbij);
    BetZetFloat(b, kBetRelativeLimitForDeflectionWbij, v.grensWbij);
    BetZetFloat(b, kBetAbsoluteLimitForDeflectionWbij, v.absWbij);
    BetZetInt(b, kBetLoadCombinationForDeflectionWmax, v.belWmax);
    BetZetFloat(b, kBetRelativeLimitForDeflectionWmax, v.grensWmax);
    BetZetFloat(b, kBetAbsoluteLimitForDeflectionWmax, v.absWmax);
    BetZetInt(b, kBetGenerationErectionPhase, v.montage);
}

VrVarRecord Rec(int id, int32_t type, int32_t kind, const char* fmt, float lo, float hi, void* var, int param = 0,
                const char* label = "", double factor = 1.0) {
    return VrVarMaakRecord(id, type, kind, fmt, lo, hi, var, param, label, factor);
}

void BouwRecords(Context& c) {
    Vars& v = c.v;
    auto& r = c.records;
    r.clear();
    auto tekst = [&](int id, std::string* s, int n) { r.push_back(Rec(id, VRV_STRING, VRC_EDIT, "%s", 0, 0, s, n)); };
    tekst(kAgProjectNr, &v.projectNr, 11);
    tekst(kAgProject, &v.project, 67);
    tekst(kAgOnderdeel, &v.onderdeel, 67);
    tekst(kAgConstructeur, &v.constructeur, 67);
    tekst(kAgOpdrachtgever, &v.opdrachtgever, 67);
    tekst(kAgDimensies, &v.dimensies, 67);
    tekst(kAgDatum, &v.datum, 67);
    r.push_back(Rec(kAgVeiligheidsklasse, VRV_SHORT, VRC_COMBO_INDEX, "%d", 1, 3, &v.klasse, 1, "Veiligheidsklasse: "));
    r.push_back(Rec(kAgTorsie, VRV_FLOAT, VRC_EDIT, "%.1f", 0, 100, &v.torsie, 0, "Torsiefactor: "));
    r.push_back(Rec(kAgReferentieperiode, VRV_SHORT, VRC_EDIT, "%d", 1, 100, &v.referentie, 0, "Referentieperiode"));
    r.push_back(Rec(kAgNormGeen, VRV_SHORT, VRC_RADIO, "%d", 0, 0, &v.norm, 0));
    r.push_back(Rec(kAgNormNL, VRV_SHORT, VRC_RADIO, "%d", 0, 0, &v.norm, 2));
    r.push_back(Rec(kAgNormCEN, VRV_SHORT, VRC_RADIO, "%d", 0, 0, &v.norm, 4));
    r.push_back(Rec(kAgBestaand, VRV_INT, VRC_GROUP_CHECK, "%d", 0, 0, &v.bestaand, 1));
    r.push_back(Rec(kAgVoor2003, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.voor2003, 1));
    r.push_back(Rec(kAgVerbouw, VRV_INT, VRC_RADIO, "%d", 0, 0, &v.verbouw, 0));
    r.push_back(Rec(kAgAfkeuren, VRV_INT, VRC_RADIO, "%d", 0, 0, &v.verbouw, 1));
    r.push_back(Rec(kAgMechanica, VRV_SHORT, VRC_RADIO, "%d", 0, 0, &v.type, 0));
    r.push_back(Rec(kAgBeton, VRV_SHORT, VRC_RADIO, "%d", 0, 0, &v.type, 1));
    r.push_back(Rec(kAgStaal, VRV_SHORT, VRC_RADIO, "%d", 0, 0, &v.type, 2));
    r.push_back(Rec(kAgHout, VRV_SHORT, VRC_RADIO, "%d", 0, 0, &v.type, 16));
    r.push_back(Rec(kAgGenereer, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.generatie, 1));
    r.push_back(Rec(kAgVoorspanning, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.voorspanning, 1));
    r.push_back(Rec(kAgBrand, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.brand, 1));
    r.push_back(Rec(kAgGeneratorOptie, VRV_SHORT, VRC_CHECK, "%d", 0, 0, &v.optie, 1));
    // Page "Beton".
    r.push_back(Rec(kBtInklemBegin, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.inklBegin, 1));
    r.push_back(Rec(kBtInklemEind, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.inklEind, 1));
    r.push_back(Rec(kBtInklemTussen, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.inklTussen, 1));
    r.push_back(Rec(kBtFactorBegin, VRV_FLOAT, VRC_EDIT, "%.2f", 0, 100, &v.fBegin, 0, "herverdeling % ", 100.0));
    r.push_back(Rec(kBtFactorEind, VRV_FLOAT, VRC_EDIT, "%.2f", 0, 100, &v.fEind, 0, "herverdeling % ", 100.0));
    r.push_back(Rec(kBtFactorTussen, VRV_FLOAT, VRC_EDIT, "%.2f", 0, 100, &v.fTussen, 0, "herverdeling % ", 100.0));
    r.push_back(Rec(kBtScharnier, VRV_FLOAT, VRC_EDIT, "%.2f", 0, 1, &v.scharnier, 0, "maximale scharnier afstand"));
    r.push_back(Rec(kBtHerverdeling, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.herverdeling, 1));
    r.push_back(Rec(kBtSterkte, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.sterkte, 1));
    r.push_back(Rec(kBtBrandwerendheid, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.brandOntwerp, 1));
    r.push_back(Rec(kBtDoorbuigingen, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.doorbOntwerp, 1));
    r.push_back(Rec(kBtScheur733, VRV_INT, VRC_RADIO, "%d", 0, 0, &v.scheur, 1));
    r.push_back(Rec(kBtScheur734, VRV_INT, VRC_RADIO, "%d", 0, 0, &v.scheur, 2));
    r.push_back(Rec(kBtBeugelsWel, VRV_INT, VRC_RADIO, "%d", 0, 0, &v.beugels, 0));
    r.push_back(Rec(kBtBeugelsNiet, VRV_INT, VRC_RADIO, "%d", 0, 0, &v.beugels, 1));
    r.push_back(Rec(kBtBrandEis, VRV_INT, VRC_COMBO_TEXT, "%d", 0, 240, &v.brandEis, 0, "Brandwerendheidseis"));
    r.push_back(Rec(kBtVerhitteZijde, VRV_INT, VRC_COMBO_INDEX, "%d", 0, 0, &v.zijde, 1));
    r.push_back(Rec(kBtArt743, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.art743, 1));
    r.push_back(Rec(kBtLangeduur, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.langeduur, 1));
    r.push_back(Rec(kBtDeellengte, VRV_FLOAT, VRC_EDIT, "%.2f", 0, 0.6f, &v.deellengte, 0,
                    "Deellengte t.b.v. doorbuigingsberekening "));
    r.push_back(Rec(kBtFctmFl, VRV_INT, VRC_RADIO, "%d", 0, 0, &v.fctm, 0));
    r.push_back(Rec(kBtFctm, VRV_INT, VRC_RADIO, "%d", 0, 0, &v.fctm, 1));
    r.push_back(Rec(kBtParabool, VRV_INT, VRC_RADIO, "%d", 0, 0, &v.diagBeton, 3));
    r.push_back(Rec(kBtBilineair, VRV_INT, VRC_RADIO, "%d", 0, 0, &v.diagBeton, 2));
    r.push_back(Rec(kBtStaalKlimmend, VRV_INT, VRC_RADIO, "%d", 0, 0, &v.diagStaal, 2));
    r.push_back(Rec(kBtStaalHorizontaal, VRV_INT, VRC_RADIO, "%d", 0, 0, &v.diagStaal, 1));
    r.push_back(Rec(kBtOuderdom, VRV_SHORT, VRC_EDIT, "%d", 1, 999, &v.ouderdom, 0, "Ouderdom:"));
    r.push_back(Rec(kBtVochtigheid, VRV_FLOAT, VRC_EDIT, "%.0f", 0, 100, &v.vocht, 0, "Rel.vocht"));
    r.push_back(Rec(kBtZeeg, VRV_FLOAT, VRC_COMBO_TEXT, "%.5f", 0, 1, &v.zeeg));
    r.push_back(Rec(kBtBelcomWbij, VRV_INT, VRC_COMBO_INDEX, "%d", 0, 999, &v.belWbij, 1));
    r.push_back(Rec(kBtBelcomWmax, VRV_INT, VRC_COMBO_INDEX, "%d", 0, 999, &v.belWmax, 1));
    r.push_back(Rec(kBtGrensWbij, VRV_FLOAT, VRC_COMBO_TEXT, "%.5f", 0.001f, 1, &v.grensWbij));
    r.push_back(Rec(kBtGrensWmax, VRV_FLOAT, VRC_COMBO_TEXT, "%.5f", 0.001f, 1, &v.grensWmax));
    r.push_back(Rec(kBtAbsWbij, VRV_FLOAT, VRC_EDIT, "%.0f", 1, 999, &v.absWbij, 0, "Grenswaarde Wbij:"));
    r.push_back(Rec(kBtAbsWmax, VRV_FLOAT, VRC_EDIT, "%.0f", 1, 999, &v.absWmax, 0, "Grenswaarde Wmax:"));
    r.push_back(Rec(kBtMontagefase, VRV_INT, VRC_CHECK, "%d", 0, 0, &v.montage, 1));
    VrVarRecord einde;
    einde.controlId = -1;
    r.push_back(einde);
}

void VulKeuzes(QWidget* page, int id, const std::vector<const char*>& items) {
    if (auto* cb = qobject_cast<QComboBox*>(VrDlgItem(page, id))) {
        cb->clear();
        for (const char* i : items) cb->addItem(QString::fromUtf8(i));
    }
}

// Radios of one variable form one group (the template puts every control of a page side by side).
void MaakGroepen(QWidget* page, const std::vector<std::vector<int>>& sets) {
    for (const auto& ids : sets) {
        auto* g = new QButtonGroup(page);
        for (int id : ids)
            if (auto* b = qobject_cast<QAbstractButton*>(VrDlgItem(page, id))) {
                b->setAutoExclusive(false);
                g->addButton(b);
            }
    }
}

// Applies the enabling rules to the current page.
void Schakel(QWidget* page) {
    if (!g_ctx || !page) return;
    NaarWerk(g_ctx->v, g_ctx->werk);
    const AlgGegSchakeling s = AlgGeg_Schakel(g_ctx->werk, g_ctx->heeftBelastingen);
    VanWerk(g_ctx->werk, g_ctx->v);
    VrVarToControls(page, g_ctx->records.data());
    for (const auto& [id, aan] : s.aan)
        if (QWidget* w = VrDlgItem(page, id)) w->setEnabled(aan);
    for (const auto& [id, zichtbaar] : s.zichtbaar)
        if (QWidget* w = VrDlgItem(page, id)) w->setVisible(zichtbaar);
    if (auto* k = qobject_cast<QLabel*>(VrDlgItem(page, kAgKsiWaarde))) {
        char b[16];
        std::snprintf(b, sizeof b, "%4.2f", AlgGeg_Ksi(g_ctx->werk.alg.Standard));
        k->setText(QString::fromUtf8(b));
    }
    if (auto* l = qobject_cast<QLabel*>(VrDlgItem(page, kAgVeiligheidsklasseLabel)))
        if (g_ctx->werk.alg.Standard >= 2) l->setText(QStringLiteral("Betrouwbaarheidsklasse :"));
}

void InitAlgemeen(VrWnd page, int32_t, int32_t) {
    VulKeuzes(page, kAgVeiligheidsklasse, {"1", "2", "3"});
    MaakGroepen(page, {{kAgNormGeen, kAgNormNL, kAgNormCEN}, {kAgVerbouw, kAgAfkeuren},
                       {kAgMechanica, kAgBeton, kAgStaal, kAgHout}});
    if (auto* l = qobject_cast<QLabel*>(VrDlgItem(page, kAgKsiLetter))) l->setText(QString::fromUtf8("ξ:"));
    Schakel(page);
    if (auto* e = qobject_cast<QLineEdit*>(VrDlgItem(page, kAgProjectNr))) {
        e->setFocus();
        e->selectAll();
    }
}

void InitBeton(VrWnd page, int32_t, int32_t) {
    VulKeuzes(page, kBtBrandEis, {"30", "60", "90", "120"});
    VulKeuzes(page, kBtVerhitteZijde, {"1 zijde", "2 zijden", "3 zijden", "4 zijden"});
    VulKeuzes(page, kBtZeeg, {"0.00000", "0.00200", "0.00333", "0.00400"});
    VulKeuzes(page, kBtBelcomWbij, {"Karakteristiek", "Quasi-blijvend", "Frequent"});
    VulKeuzes(page, kBtBelcomWmax, {"Karakteristiek", "Quasi-blijvend", "Frequent"});
    VulKeuzes(page, kBtGrensWbij, {"0.00200", "0.00333", "0.00400"});
    VulKeuzes(page, kBtGrensWmax, {"0.00200", "0.00333", "0.00400"});
    MaakGroepen(page, {{kBtScheur733, kBtScheur734}, {kBtBeugelsWel, kBtBeugelsNiet}, {kBtFctmFl, kBtFctm},
                       {kBtParabool, kBtBilineair}, {kBtStaalKlimmend, kBtStaalHorizontaal}});
    Schakel(page);
}

// The user settings file of the application (vrwin.xml).
const char* GebruikersBestand() {
    static std::string f;
    f = g_pApplicationInfo && !g_pApplicationInfo->GetUserSettingsFile().empty() ? g_pApplicationInfo->GetUserSettingsFile()
                                                                                : std::string(VR_GetVrWinXmlFile());
    return f.c_str();
}

void BewaarInstelling(const char* sleutel, const std::string& waarde, const std::string& getoond) {
    VR_SettingSetString("UserInfo", sleutel, waarde.c_str(), GebruikersBestand());
    KpBelMelding(nullptr, "SAVE_ALGGEG_STRING", MB_OK | MB_ICONINFORMATION, {getoond});
}

int32_t Commando(VrWnd page, int32_t id, VrWnd control, int32_t code) {
    if (!g_ctx) return 0;
    Vars& v = g_ctx->v;
    AlgGegWerk& w = g_ctx->werk;
    auto* knop = qobject_cast<QAbstractButton*>(control);
    if (!knop || code != VRN_CLICKED) return 0;
    VrVarFromControls(page, g_ctx->records.data());
    NaarWerk(v, w);
    switch (id) {
    case kAgNormGeen: AlgGeg_KiesNorm(w, 0); break;
    case kAgNormNL: AlgGeg_KiesNorm(w, 2); break;
    case kAgNormCEN: AlgGeg_KiesNorm(w, 4); break;
    case kAgMechanica: case kAgBeton: case kAgStaal: case kAgHout: AlgGeg_KiesRekenType(w, v.type); break;
    case kAgVoorspanning: AlgGeg_ZetVoorspanning(w, knop->isChecked()); break;
    case kAgBrand: AlgGeg_ZetBrandwerendheid(w, knop->isChecked()); break;
    case kBtInklemBegin: case kBtInklemEind: case kBtInklemTussen: AlgGeg_ZetInklemming(w, id, knop->isChecked()); break;
    case kAgOpslaan: {
        VR_SettingSetString("UserInfo", "ProjectNo", v.projectNr.c_str(), GebruikersBestand());
        const std::string t = !v.projectNr.empty() && !v.project.empty() ? v.projectNr + " - " + v.project
                                                                           : v.projectNr + v.project;
        BewaarInstelling("ProjectName", v.project, t);
        return 1;
    }
    case kAgOpslaanConstructeur: BewaarInstelling("StructEng", v.constructeur, v.constructeur); return 1;
    case kAgOpslaanOpdrachtgever: BewaarInstelling("Principal", v.opdrachtgever, v.opdrachtgever); return 1;
    default: break;
    }
    VanWerk(w, v);
    Schakel(page);
    return 0;
}

int32_t Wijziging(VrWnd page, int32_t id, VrWnd control, int32_t code) {
    // An edited percentage of the accidental fixity is remembered for OK.
    if ((id == kBtFactorBegin || id == kBtFactorEind || id == kBtFactorTussen) && code == VRN_KILLFOCUS && g_ctx)
        if (auto* e = qobject_cast<QLineEdit*>(control); e && e->isModified()) g_ctx->werk.factorBewerkt = true;
    return Commando(page, id, control, code);
}

}  // namespace

bool CAlgGegDialog::OnInitDialog() {
    return CVrvarDialog::OnInitDialog();
}

int AlgemeneGegevensDialoog(QWidget* frame, const AlgGegOkHaken& haken,
                            const std::function<void(CAlgGegDialog&)>& geopend) {
    Context c;
    c.werk = AlgGeg_Open(g_Model);
    c.heeftBelastingen = BelGevAantal() > 0 || BelComAantal() > 0;
    VanWerk(c.werk, c.v);
    BouwRecords(c);
    c.pages[0].templateId = 1604;
    c.pages[0].helpId = 301;
    c.pages[1].helpId = 301;
    c.pages[0].messageLineId = VR_PAGE_MESSAGE_LINE;
    c.pages[0].onInit = InitAlgemeen;
    c.pages[0].onCommand = Wijziging;
    c.pages[1].templateId = 1612;
    c.pages[1].messageLineId = VR_PAGE_MESSAGE_LINE;
    c.pages[1].onInit = InitBeton;
    c.pages[1].onCommand = Wijziging;
    c.desc.tabId = 13999;
    c.desc.pageCount = 2;
    c.desc.titleMax = 2;
    c.desc.titleList = "ALGGEG_TITLES";
    c.desc.pages = c.pages;
    c.desc.records = c.records.data();
    Context* vorige = g_ctx;
    g_ctx = &c;
    CAlgGegDialog dlg(&c.desc, frame);
    c.dialoog = &dlg;
    if (geopend) QTimer::singleShot(0, &dlg, [&dlg, &geopend] { geopend(dlg); });
    const int r = dlg.DoModal();
    int uitslag = 2;
    if (r == VRCMD_OK) {
        NaarWerk(c.v, c.werk);
        uitslag = AlgGeg_Ok(c.werk, g_Model, haken);
    } else {
        AlgGeg_Annuleer(c.werk, haken);
    }
    g_ctx = vorige;
    return uitslag;
}
