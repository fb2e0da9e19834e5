// The steel verification run: after the analysis every selected steel element is checked in every load
// combination the engineer asked for. One run object (StaalToetsRun) holds the bound inputs, the library's work
// record and every result store; the six callbacks handed to the calculation driver work on it.
//
// Per combination and situation the situation callback walks the analysis bars in bar order and checks each
// element once, at its first bar: the element is prepared from the analysis results (its bars, its check points
// with their forces in N and Nmm, its lengths, lateral supports and load height, the design axial force for
// stability), handed to the steel library and its governing unity, messages and summary kept. Combination
// types: 1 the strength and stability check; 2, 3, 8 the deflection or horizontal displacement check; 6 the
// design forces for stability only (no fire verification); 7 the immediate deflection values; any other type
// nothing.
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KpRekKern.h"
#include "StaalGeg.h"
#include "StaalBuffers.h"
#include "StaalDoorsneden.h"
#include "StaalUC.h"
#include "StaalUitslag.h"
#include "kpstl_element.h"
#include "kpstl_werkrecord.h"
#include "rek_query.h"
#include "rek_selectiepunten.h"

namespace kprek {
struct RekenModel;
struct RekResultSelection;
}  // namespace kprek

// A message of an element: case number (-combination), combination type, situation (1-based), code, kind (1 unity,
// 2 library), value count and its values (only the first `aantal` hold one).
struct StaalMeldingRec {
    int geval = 0, type = 0, situatie = 1, code = 0, soort = 2, aantal = 0;
    std::array<float, 3> waarden{0, 0, 0};
};

// One message slot of an element summary (only the first `aantal` values hold one).
struct StaalSamenvattingMelding {
    int code = 0, ernst = 0, soort = 2, aantal = 0;
    std::string tekst;
    std::array<float, 3> waarden{0, 0, 0};
};
inline constexpr int kSamenvattingMeldingen = 10;

// The summary of an element: its governing situation.
struct StaalElementSamenvatting {
    int eersteStaaf = 0, laatsteStaaf = 0;  // 1-based; 0 while the element holds nothing
    int materiaal = 0, profiel = 0;         // 1-based
    std::string profielNaam;
    float fyd = 0;
    std::array<float, 2> lengte{0, 0}, knikLengte{0, 0};
    int geval = 0, situatie = 0, aantal = 1, type = 0, klasse = 0;
    int balk = 0, veld = 0;
    int punt = 0;
    float positie = 0;  // of the governing check along the element [mm]
    std::array<int, 3> codes{0, 0, 0};
    float unity = 0, spanning = 0;  // spanning: 0 where the check has no design strength (klasse 0 likewise)
    int voldoet = 0;
    bool mogelijk = true;  // false: the library could not make the check in this situation (its errors in meldingen)
    std::array<StaalSamenvattingMelding, kSamenvattingMeldingen> meldingen{};
    int aantalMeldingen = 0;
};

// Per element the largest unity of every category with the combination that gave it, and the governing one.
struct StaalUcElement {
    std::array<float, kUcAantal> unity{};
    std::array<int, kUcAantal> geval{};  // case number, 0 none
    std::array<bool, kUcAantal> gezet{};
    float maatgevend = 0;
    int maatgevendGeval = 0;
    int status = 0;  // 0 not checked, 1 checked, 2 the library could not make a check
    int situaties = 0;  // situations in which a check of the element was made (loaded or not)
    int profielType = 0;  // the profile library's type of a profile the member check does not verify (message 57)
    std::optional<StaalSterkteToets> sterkte;  // the governing strength or stability check
};

// What the decision of an element's verdict reads (StaalBesluitUitslag).
struct StaalUitslagInvoer {
    const StaalUcElement& uc;
    const std::vector<StaalMeldingRec>& meldingen;
    bool geselecteerd = true;
};
// The verdict of an element, its reasons and its governing values (see StaalUitslag.h).
StaalElementUitslag StaalBesluitUitslag(const StaalUitslagInvoer& in);

// Inputs of a run besides the model.
struct StaalToetsOpties {
    int uitvoerSoort = 1;  // 2: the governing situation per element is kept (governing copies)
    int layout = 1;
    // element selection: mode 0 the beam range van-tot, 1 the text, 2 every element (the default)
    int selectieModus = 2, van = 0, tot = 0;
    std::string selectieTekst;
    // output kind 3: only the combinations whose flag is set here (one per combination) are checked
    std::vector<int> combinaties;
    // false: the unity-check lists (UcLijsten: the diagrams, the histogram, the report's overview) are not kept; a run
    // whose results are only the elements' verdicts, reasons and governing values (the unattended run) needs none
    bool ucLijsten = true;
    // true: an element check of a fundamental combination that provably cannot change the verdicts, reasons and
    // governing values is not made (the screen of the unattended run: only with ucLijsten false, uitvoerSoort
    // other than 2 and without the per-element hooks; see StaalToetsRun::SchermOverslaan)
    bool scherm = false;
    // For tests of the screen's safety net only: once the screen has left checks out, a check of a screened element is
    // compared with its bound times this factor (below 1 the net then finds checks above their bounds).
    double schermGrensFactor = 1.0;
    // For tests of the screen: every check left out on the quick sums is decided on its forces as well, and the
    // decisions that differ are counted (AantalSnelNietBevestigd).
    bool schermNagaan = false;
};

// The overall horizontal displacement of a characteristic combination's situation: the node of the largest
// displacement at the floor level (within 0.1 m of SmallestFloorHeight, or every node from 0.1 m up when that
// is below 0.01 mm), amplified by the second-order factor in a sway frame, against its height above the lowest
// node over the relative limit. The steel bar coming down to that node (its lower node horizontally nearest)
// gives the element that carries the ratio. Without a node at the floor level (a flat grillage) it is ok.
struct StaalHorVerplaatsing {
    int ok = 1;
    int knoop = -1;          // 0-based node, -1 none
    float u = 0;             // displacement [mm]
    float hoogte = 0;        // above the lowest node [mm]
    float limiet = 0;        // relative limit (height / limit allowed)
    float toegestaan = 0;    // [mm]
    int staaf = -1, element = -1;  // 0-based analysis bar and element, -1 none
    float verhouding = 0;    // |u| / allowed
};

// The run. Lives for one call of the check command; the stores are allocated by the first set-up callback.
class StaalToetsRun {
public:
    StaalToetsRun(KpModel& m, kprek::RekenModel* rm, StaalToetsOpties opties = {});
    ~StaalToetsRun();
    StaalToetsRun(const StaalToetsRun&) = delete;
    StaalToetsRun& operator=(const StaalToetsRun&) = delete;

    // Binds the steel data and makes the norm libraries follow the project's norm; false when they cannot.
    bool Start();
    // The six callbacks of the calculation driver (0-based case index, 1-based situation).
    int CbInit(kprek::RekenModel& rm);
    void CbEinde(kprek::RekenModel& rm, int code);
    int CbStartCombinatie(kprek::RekenModel& rm, int index);
    int CbEindeCombinatie(kprek::RekenModel& rm, int index);
    int CbVoorSituatie(kprek::RekenModel& rm, int index, int situatie);
    int CbSituatie(kprek::RekenModel& rm, int index, int situatie);
    // Before a combination is summed from its load cases (KpRekCallbacks::ketenStaven): the screen decides which
    // element checks it leaves out (the same decision CbSituatie took element by element: it reads the terms and what
    // the elements hold, not the combination's results) and asks the chains of the bars of the others only.
    bool CbKetenStaven(kprek::RekenModel& rm, int index, const std::vector<std::pair<int, double>>& termen,
                       std::vector<uint8_t>& staven);
    // Before a combination is summed from its load cases (KpRekCallbacks::tabellen): the result tables CbSituatie
    // reads of it (kprek::kRekTabel... bits): the node displacements for the horizontal displacement of a
    // characteristic combination, the reactions and bar end forces for the support forces when an element end is
    // restrained at its bottom flange; every table when a hook may read them.
    unsigned CbTabellen(kprek::RekenModel& rm, int index);
    kprekdrv::KpRekCallbacks Callbacks();
    // Releases the library's buffers and the per-run work arrays; the results (summaries, governing copies,
    // deflection stores, messages, unity values) stay until Reset or the end of the run object.
    void Afronden();
    // The end of a run that did not hand over to the optimisation: the report's summary (not after a failure
    // or an abort), then Afronden. sterkte and doorbuiging tell whether fundamental and serviceability
    // combinations were checked.
    void Beeindig(bool mislukt, bool sterkte, bool doorbuiging);
    // Afronden, and every result of the run forgotten (a failed or aborted run keeps nothing).
    void Reset();
    // What stops the check before it runs, after Start on the converted model: a cross-section of a steel element
    // whose material has no known steel grade (no yield strength), or whose profile the profile library does not
    // hold. One Dutch line per cross-section; empty when the check can run. Builds the run's buffers.
    std::vector<std::string> InvoerFouten(kprek::RekenModel& rm);
    // Decides every element's verdict from what the combinations gave (the check command calls it after its last
    // combination, before the report's end of run).
    void BesluitUitslagen();

    // Accessors.
    const StaalToetsOpties& opties() const { return opties_; }
    const std::vector<StaalElement>& Elementen() const { return elementen_; }
    const std::vector<StaalElementSamenvatting>& Samenvattingen() const { return samenvatting_; }
    const std::vector<StaalUcElement>& Unities() const { return uc_; }
    // One result per element: verdict, reasons, governing values (empty until the run has decided them).
    const std::vector<StaalElementUitslag>& Uitslagen() const { return uitslagen_; }
    // The steel norm of the project the run checked.
    int Norm() const { return norm_; }
    const std::vector<std::vector<StaalMeldingRec>>& Meldingen() const { return meldingen_; }
    const std::vector<std::optional<KpstlWerkRecord>>& MaatgevendeKopieen() const { return kopie_; }
    const std::vector<KpstlDrb>& EindDoorbuiging() const { return drbEind_; }
    const std::vector<DoorbEis>& Doorbuigingseisen() const { return doorb_; }
    const std::vector<KpstlDrb>& BijkomendeDoorbuiging() const { return drbBij_; }
    KpstlWerkRecord& Werkrecord() { return werk_; }
    // The unity-check lists of the diagrams and the histogram.
    const StaalUCLijsten& UcLijsten() const { return ucLijsten_; }
    bool IsGeselecteerd(int e) const { return e >= 0 && e < static_cast<int>(selectie_.size()) && selectie_[e] != 0; }
    int AantalToewijzingen() const { return toewijzingen_; }  // allocations of the stores
    int AantalInitAanroepen() const { return initAanroepen_; }
    int AantalElementToetsen() const { return elementToetsen_; }
    // Element checks the screen left out, and checks made on a screened element whose unity came out above its
    // bound (none: a bound that fails turns the screen off for the rest of the run).
    int AantalOvergeslagen() const { return overgeslagen_; }
    int AantalSchermFouten() const { return schermFouten_; }
    // Decisions of the screen to leave a check out taken on the quick sums (of the load cases' weights, without the
    // element's forces), and those of them that its forces did not confirm (with StaalToetsOpties::schermNagaan).
    int AantalSnelOvergeslagen() const { return snelOvergeslagen_; }
    int AantalSnelNietBevestigd() const { return snelNietBevestigd_; }
    // Combinations whose chains were summed for the bars of the checked elements only, and element checks that
    // found their bars' chains not summed (a program fault: the run stops).
    int AantalDeelsGesommeerd() const { return deelsGesommeerd_; }
    int AantalKetenFouten() const { return ketenFouten_; }
    // Reads of a result table that was not summed for the combination (a program fault: the run stops).
    int AantalTabelFouten() const { return tabelFouten_; }
    // The support forces of the last situation of a fundamental combination (filled when an element end is
    // restrained at its bottom flange).
    const std::vector<StaalOplegKracht>& OplegKrachten() const { return oplegKrachten_; }
    // The largest overall horizontal displacement of the run's characteristic combinations.
    const StaalHorVerplaatsing& HorizontaleVerplaatsingMax() const { return horMax_; }
    // Whether the model holds a combination of an immediate type.
    bool OnmiddellijkAanwezig() const { return onmiddellijk_; }

    // Hooks of the report and the abort poll (each optional). voorGeval: before the elements of a combination's
    // situation (case number -combination); naElement: after an element was checked in it, while the work
    // record (Werkrecord) still holds the element; naRun: after the last combination of a run that neither
    // failed nor was aborted, before anything is released (uls: a combination of type 1 was checked, sls: one
    // of type 2, 3 or 8).
    std::function<bool()> afgebroken;
    // The report's summary after all combinations (Beeindig).
    std::function<void(bool sterkte, bool doorbuiging)> samenvatting;
    std::function<void(int geval, int situatie, int type)> voorGeval;
    std::function<void(int e, int geval, int situatie, int type)> naElement;
    std::function<void(bool uls, bool sls)> naRun;

private:
    friend int StaalToets_SelecteerElementen(StaalToetsRun& r);
    int ElementToets(kprek::RekenModel& rm, int e, int geval, int situatie, int type, int kombIndex);
    // Fills the work record for element e; alleenDoorbuiging: the sections the deflection data read (the
    // standard ones), without the characteristic positions of the forces.
    bool BereidElementVoor(kprek::RekenModel& rm, int e, int geval, int situatie, int type, int kombIndex,
                           std::unique_ptr<kprek::RekResultSelection>& sel, bool alleenDoorbuiging = false);
    void Fundamenteel(kprek::RekenModel& rm, int e, int geval, int situatie, int type, int kombIndex);
    bool Doorbuiging(kprek::RekenModel& rm, int e, int geval, int situatie, int type, int kombIndex);
    void OnmiddellijkeWaarden(kprek::RekenModel& rm, int e, int geval, int situatie, int type, int kombIndex);
    bool DoorbuigingsGegevens(kprek::RekenModel& rm, int e, int type, int kombIndex);
    void VulSamenvatting(int type, int geval, int situatie, int g, StaalElementSamenvatting& s);
    StaalSterkteToets SterkteToets(int g, int geval, int situatie) const;
    void Melding(int e, int geval, int type, int code, int soort, int aantal, float w1, float w2, float w3);
    int UnityTeHoog(int e, int geval, int type, float unity, int code);

    KpModel& m_;
    kprek::RekenModel* rm_;
    StaalToetsOpties opties_;
    std::unique_ptr<StaalContext> c_;
    StaalAlgGegRec alg_{};
    std::vector<StaalElement> elementen_;
    std::vector<KnikGeg> knik_;
    std::vector<KipGeg> kip_;
    std::vector<DoorbEis> doorb_;
    std::vector<int> elementVanPositie_;  // per bar order position the element (-1 none)
    // The analysis values at the check points of the element being prepared (kN, kNm, m).
    struct Monster {
        float positie = 0;  // mm
        int32_t vlaggen = 0;
        bool gelezen = false;
        double V = 0, M = 0, w = 0, Mx = 0;
    };
    std::vector<Monster> monsters_;
    // Per element the lateral-support texts and what the library read from them: the texts, the fork length
    // and the length do not change from one combination to the next, so the parts are read once per element.
    // Kept is what the reading writes into a set that is new but for its load height and fork length: the fork
    // length, per flange the support kind, the part count, the longest part and the part lengths (it clears the
    // part arrays, which a new set holds cleared).
    struct KipLezing {
        bool teksten = false, gelezen = false;
        int m = -1;
        float vork = 0, lengte = 0;
        std::string boven, onder;  // the texts in UTF-8
        float vorkLengte = 0;
        std::array<int32_t, 2> steunSoort{};
        std::array<int16_t, 2> aantalDelen{};
        std::array<float, 2> steunLengte{};
        std::array<std::vector<float>, 2> delen;
        int32_t code = 0;
    };
    std::vector<KipLezing> kipLezing_;
    std::vector<StaalVasteDoorsneden> vasteDoorsneden_;  // the standard sections of every element, cleaned once
    // storage kept from element to element: the result selection of the element's bars and lists
    std::unique_ptr<kprek::RekResultSelection> resultaatSel_;
    kprek::RekSelectieLezer lezer_;  // the selection's values at the element's sections
    kprek::RekSelectieLezer schermLezer_;  // the screen's reading of the load cases along an element
    std::vector<int> staven_;
    std::vector<double> punten_;
    std::vector<float> moment_;
    std::vector<std::pair<double, std::array<double, 12>>> gelezen_;  // the values read per position of an element
    KpstlWerkRecord werk_;
    kprek::RekContext ctx_;
    bool gebonden_ = false, gealloceerd_ = false, onmiddellijk_ = false;
    int toewijzingen_ = 0, initAanroepen_ = 0, elementToetsen_ = 0;
    std::vector<uint8_t> selectie_;
    std::vector<StaalElementSamenvatting> samenvatting_;
    std::vector<std::optional<KpstlWerkRecord>> kopie_;
    std::vector<KpstlDrb> drbBij_, drbEind_;
    std::vector<KpstlDrbBlok> onmiddellijkBlok_;
    std::vector<std::vector<StaalMeldingRec>> meldingen_;
    std::vector<StaalUcElement> uc_;
    std::vector<StaalElementUitslag> uitslagen_;
    int norm_ = 0;
    int situatie_ = 1;  // the situation being checked (its messages carry it)
    StaalBufferSet buffers_;  // the profile and material records of the run's cross-sections and materials
    StaalUCLijsten ucLijsten_;
    std::string voortgangFormaat_;  // the abort window's text per situation
    void RegistreerUc(int e, int kombIndex, int type, StaalUcSamenvatting u);
    // The screen. A combination summed from the load cases (KpRekGevalSom) has at every section forces of at most
    // sum |f_i| max_i (the largest of each load case along the element); where the library's bounds of the unities
    // under those forces (KPSTL_SchermBovengrens) lie strictly below what the element already holds in every
    // category, below its governing unity and below an exceedance, the check cannot change anything kept.
    bool SchermActief(int type) const;
    bool SchermMaxima(kprek::RekenModel& rm, int index, int kombIndex, const kprekdrv::KpRekGevalSom& som);
    bool SchermElementMaxima(kprek::RekenModel& rm, kprek::RekContext& ctx, int e, int kombIndex, double* uit);
    void ElementStaven(const kprek::RekenModel& rm, const StaalElement& el, std::vector<int>& staven) const;
    static int SelectieSoort(const kprek::RekenModel& rm, const StaalElement& el, const std::vector<int>& staven);
    bool SchermKrachten(const std::vector<std::pair<int, double>>& termen);
    bool SchermOverslaan(int e);
    void SchermNaToets(int e, bool ok, float u, const std::array<float, kUcAantal>& deze,
                       const std::array<bool, kUcAantal>& gezet);
    bool SchermBovengrens(int e, double* doorsnede, double* kip);
    bool SchermDrempels(int e, double& doorsnede, double& kip) const;
    void SchermHoek(int e, double doorsnede, double kip);
    struct SchermElement {
        int staat = 0;  // 0 not yet judged, 1 screened, 2 always checked
        KpstlSchermGrenzen g;
        // forces (|V|, |M|, |T|) whose bounds lie strictly below the thresholds `drempel` (section, lateral-torsional)
        // the element had when they were found; NaN thresholds: none found yet
        double hoek[3] = {0, 0, 0};
        double drempel[2] = {NAN, NAN};
        bool hoekGeldig = false;
    };
    std::vector<SchermElement> scherm_;
    std::vector<double> schermMax_;     // per element and load case |V| [N], |M| and |T| [Nmm] along the element
    std::vector<double> schermKracht_;  // per element the bounds of the combination being checked (when asked)
    std::vector<int> schermKrachtVan_;  // per element the terms (schermStempel_) its bounds were made for
    std::vector<std::pair<int, double>> schermAbs_;  // the terms of the combination being checked: case, |factor|
    int schermStempel_ = 0;
    // per load case and element the largest of |V|, |M|, |T| of the case's maxima each over the element's corner
    // (infinite without one); per element the sum of these over the terms times |factor|, and 1 where that sum
    // puts the combination's forces within the corner of the element's present thresholds (left out)
    std::vector<double> schermGewicht_, schermSnel_;
    std::vector<uint8_t> schermSnelWeg_;
    int schermGevallen_ = 0;
    bool schermKlaar_ = false, schermUit_ = false;
    std::array<const void*, 2> schermBron_{nullptr, nullptr};
    std::array<int, 2> schermTel_{-1, -1};
    const std::vector<std::pair<int, double>>* schermTermen_ = nullptr;  // of the combination being checked
    int overgeslagen_ = 0, schermFouten_ = 0, snelOvergeslagen_ = 0, snelNietBevestigd_ = 0;
    // The decision made before combination schermBesluit_ (0-based case index, -1 none) was summed: per element 1
    // when its check is left out; and per element the bars its selection reads (kept per analysis model).
    int schermBesluit_ = -1;
    std::vector<uint8_t> schermWeg_;
    std::vector<std::vector<int>> schermStaven_;
    const void* schermStavenModel_ = nullptr;
    bool SchermStaven(kprek::RekenModel& rm, int e, std::vector<uint8_t>& staven);
    int deelsGesommeerd_ = 0, ketenFouten_ = 0, tabelFouten_ = 0;
    // Whether some element end is restrained at its bottom flange (the support forces are read then).
    bool OplegKrachtenNodig() const;
    // false when the tables they read do not hold the combination (tabelFouten_ counted)
    bool HorizontaleVerplaatsing(kprek::RekenModel& rm, int geval, int type);
    bool OplegKrachtenTabel(kprek::RekenModel& rm);
    std::vector<StaalKrachtSet> kracht_;
    std::vector<StaalOplegSet> opleg_;
    std::vector<StaalTorsieSet> torsie_;
    std::vector<int> schotKnopen_;  // analysis nodes of the Sigmabeam bulkheads (none without Sigmabeam beams)
    std::array<int32_t, 2> schotVrij_{1, 1};  // per end of the element: 0 with a bulkhead at its end node
    std::vector<StaalOplegKracht> oplegKrachten_;
    StaalHorVerplaatsing horMax_;
};

StaalHorVerplaatsing StaalToets_HorizontaleVerplaatsing(const kprek::RekenModel& rm, const StaalAlgGegRec& alg,
                                                        const std::function<int(int staaf)>& elementVan);

// The magnitude [N] of the vertical force at the end of an element: at end 0 the start of bar `staaf`
// (0-based), at end 1 its end, at node `knoop` (1-based).
float StaalElement_EindKracht(const kprek::RekenModel& rm, int staaf, int knoop, int eind);
// The warning that the lateral-support distances of an element make its Eurocode 3 lateral-torsional checks
// unreliable (a flange's support kind in result set m is 5): shown for every element and situation, but not
// under the norms 1 and 2 nor in the automatic self-test. True when shown.
bool StaalToets_KipWaarschuwing(const KpstlWerkRecord& w, int m);

// The section class and the stress of a check entry of a work record where it was made: at its point, or for a
// check of the whole member at the point of the element's profile with the governing class; the stress is the
// unity times the design strength there (of shear for a shear check). Each absent where the record holds none.
struct StaalToetsPunt {
    std::optional<int> klasse;
    std::optional<float> spanning;  // N/mm2
    float fyd = 0;                  // the design strength there (0 none)
};
StaalToetsPunt StaalToets_PuntVanToets(const KpstlWerkRecord& w, const KpstlUc& m);
// Whether a unity counts as exceeded: above 1.004999, compared in double precision on the float value.
bool StaalUnityOverschreden(float unity);
// Adds a message to the ten slots of a summary: skipped (false) when a used slot holds the same code and value
// count and, unless that count is 0, the same text and three values within 0.001; false too when all ten
// slots are used.
bool StaalSamenvatting_VoegMeldingToe(StaalElementSamenvatting& s, const StaalSamenvattingMelding& m);

// Parses a list of beam numbers ("1-3,5" and the like, 1-based) into per-element flags: the elements of the
// beams listed get 1. False (flags unchanged) when the text cannot be read.
bool StaalToets_SelectieUitBalken(const std::string& tekst, const std::vector<StaalElement>& elementen,
                                  int aantalBalken, std::vector<uint8_t>& vlaggen);

// The message-box text of the message kinds a list holds: "Fouten;Waarschuwingen;B.C." joined with the
// combination types that gave them ("B.C.1-3, 5, 7-8"), at most 10239 characters.
std::string StaalMeldingTypenTekst(const std::vector<int>& combinatieTypen);

// The outcome of the check command.
struct StaalToetsUitslag {
    bool gelukt = false;
    bool afgebroken = false;
    std::string melding;       // why it did not run
    int aantalCombinaties = 0;  // combinations checked
    std::vector<int> combinaties;  // their 1-based numbers, in the order checked
};

// The check command over combinations eerste..eind (1-based, inclusive) whose type lies within
// laagsteType..hoogsteType (hoogsteType -1: the highest serviceability type the displacement limits name, at
// least 1): the steel input entered with the current page (converted model, current combinations,
// initialised steel data), every immediate combination of the model first, then the selected combinations of
// the range, each through the calculation driver with the run's callbacks and one progress step under the
// driver's progress and abort window. While the optimisation is busy its engine takes the results over
// (Optim_Start), otherwise the run ends with Beeindig. A failure or an abort keeps nothing of the run. The run
// must be made for the project that is open in the driver (g_Model). Refuses a project without the steel bit
// of its calculation type.
StaalToetsUitslag StaalToetsing_Combinaties(void* venster, StaalToetsRun& run, KpModel& m, int eerste, int eind,
                                            int laagsteType, int hoogsteType);
// Every combination of the project: eerste 1, eind the number of combinations, types 1 up to the highest the
// displacement limits name.
StaalToetsUitslag StaalToetsing_Combinaties(void* venster, StaalToetsRun& run, KpModel& m);
// The highest of the serviceability types 2, 3 and 8 that the run's displacement limits name (0 none).
int StaalToetsing_HoogsteType(const StaalToetsRun& run);
