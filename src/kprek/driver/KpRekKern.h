// The kernel entry and load-case loop: the load cases and the combinations that an analysis mode admits, each
// in its load situations, with the caller's callbacks around every case and situation, the cases written to
// the analysis work file, and a single case replayed from the work file when it holds it.
#pragma once

#include <functional>
#include <vector>

#include "KpRekDriver.h"
#include "rek_analyse.h"
#include "rek_model.h"
#include "rek_resultaten.h"

namespace kprekdrv {

class KpRekWerkbestand;

// Code of cb3 that skips the case; it never leaves the loop.
inline constexpr int kRekOverslaan = 11020;

// The caller's callbacks (each may be empty).  Case indices are 0-based over the load cases, then the
// combinations; situations count from 1 within a case.
struct KpRekCallbacks {
    std::function<int(kprek::RekenModel&)> cb1;                 // before the first case
    std::function<void(kprek::RekenModel&, int code)> cb2;      // at the end, with the result code
    std::function<int(kprek::RekenModel&, int geval)> cb3;      // before a case; 11020 skips it
    std::function<int(kprek::RekenModel&, int geval)> cb4;      // after a case
    std::function<int(kprek::RekenModel&, int geval, int situatie)> cb5;  // before a situation
    std::function<int(kprek::RekenModel&, int geval, int situatie)> cb6;  // after a situation
    // The callbacks read the results and change nothing a solution depends on (model, loads, factors): a
    // combination run with them around it may then take its results summed from the load cases (KpRekGevalSom).
    bool alleenLezen = false;
    // With alleenLezen, before a case is summed from its load cases (KpRekGevalSom::Som; terms as (load case,
    // factor), in order): the bars whose chains the callbacks of the case will read, staven[b] != 0 (one entry
    // per bar); false reads every bar. The chains of the other bars are then not summed and marked as not current
    // (kprek::RekSuperponeerKetensVan): no selection reads them. Before the case is written to the work file, and
    // when the caller's command ends (KpRekGevalSom::VulAan), they are summed after all.
    std::function<bool(kprek::RekenModel&, int geval, const std::vector<std::pair<int, double>>& termen,
                       std::vector<uint8_t>& staven)>
        ketenStaven;
    // With alleenLezen, before a case is summed from its load cases: the result tables the callbacks of the case
    // will read (kprek::kRekTabel... bits; empty: every table). The others are not summed and marked as not current
    // (kprek::RekSuperponeerTabellenVan), and so are the case's node envelopes; the checks of the case give their
    // messages as before. Completed with the chains (KpRekGevalSom::VulAan), the type's node envelope excepted.
    std::function<unsigned(kprek::RekenModel&, int geval)> tabellen;
};

// The load situations of the loads subsystem: the generator (model, case index, combination type) starts the
// situations of a case; the next situation answers a negative value when there is none.  Without them a case
// has one situation.  The factor functions of the situations go to RekAnalyse::factoren.
struct KpRekSituaties {
    std::function<void(kprek::RekenModel&, int geval, int type)> generator;
    std::function<int(kprek::RekenModel&, int type)> volgende;
};

// A case of several load situations: result block 0 and the case's node envelope gather every situation (the
// envelope of the situations), while the result tables (node results, reactions, bar end forces, header) keep
// those of the first situation, in which every field is loaded.  Around every situation of a case:
// VoorSituatie before the solution, NaSituatie after it, NaGeval after the last one.  Before the second
// situation the model must hold the first situation's tables.
class KpRekSituatieOmhullende {
public:
    void VoorSituatie(kprek::RekenModel& m, int situatie);
    // 0, or the code of the envelope merge (3 lack of memory, 11000 + a merge error).
    int NaSituatie(kprek::RekContext& ctx, kprek::RekenModel& m, int geval, int situatie);
    void NaGeval(kprek::RekenModel& m, int geval);
    int Aantal() const { return m_aantal; }

private:
    int m_aantal = 0;
    kprek::RekResultBlok m_blok;
    kprek::RekResultaatLijsten::KnoopOmhullende m_knoop;
    std::vector<kprek::RekKnoopResultaat> m_A, m_B;
    std::vector<kprek::RekStaafResultaat> m_staven;
    kprek::RekGevalKop m_kop;
};

// After a situation of a combination merged into the envelope of its type in a mode run: with a Eurocode norm
// (code 2 or more) the span deflection envelope for a deflection type; then, for type 2 or the norm's immediate
// type, RekCombPostProcess (chord deflections in -22 and -24, else the largest values per span).  0, 3, 10002.
int RekNaCombinatie(kprek::RekContext& ctx, kprek::RekenModel& m, int modus, int type);

// Whether combination type `type` runs in analysis mode `modus` (load cases always run).
bool RekCaseInMode(int modus, int type);

// The load cases of a linear model, solved once for a run of every combination type: a combination of a mode
// run (-51 .. -60) that is the factored sum of its load cases (KpSuperpositieTermen) takes their results summed
// (kprek::RekSuperponeerGeval) instead of a solution of its own.  Only where every case shares one system matrix
// (KpZelfdeSysteemMatrix), no bar is bedded, taken out or corrected afterwards, no factor function of load
// situations is installed, and the cases solve without messages (a combination repeats them by solving); the
// cases are solved at the first combination that may be summed, their own messages and tables left out of the
// run (its result tables are those of the combinations, as before).  A run of one combination is summed too
// when its callbacks only read the results (KpRekCallbacks::alleenLezen): the steel check sums every
// combination it checks from the load cases solved for its first one.
class KpRekGevalSom {
 public:
    // The results of combination g (0-based over the load cases, then the combinations) into m as the sum of
    // its cases; false when g must be solved (m is then as it was).  rc: the code of the sum.
    // staven: the callbacks' choice of the bars whose chains are summed and of the tables (KpRekCallbacks::ketenStaven,
    // KpRekCallbacks::tabellen; null: all).
    bool Som(kprek::RekContext& ctx, kprek::RekAnalyse& an, kprek::RekenModel& m, int g, int& rc,
             const KpRekCallbacks* staven = nullptr);
    // The chains and tables that the last Som left out summed after all, while m still holds that case: the case's
    // lists and tables whole, the same values as a Som of everything (the node envelope of the combination's type
    // stays marked). REK_OK when nothing was left out; else the code of the sum.
    int VulAan(kprek::RekContext& ctx, kprek::RekenModel& m);
    // The terms of combination g (each load case kept with its factor); false when g cannot be summed.
    bool Termen(kprek::RekContext& ctx, kprek::RekAnalyse& an, kprek::RekenModel& m, int g,
                std::vector<std::pair<const kprek::RekGevalTerm*, double>>& uit);
    void TelGesommeerd() { ++gesommeerd_; }
    // The case that the last Som of the run made (0-based as g), -1 when the case being run was not summed (a run
    // forgets it at its start, Termen when it is asked again); its terms as (load case, factor), in order.
    int LaatsteSom() const { return laatste_; }
    const std::vector<std::pair<int, double>>& LaatsteTermen() const { return laatsteTermen_; }
    void VergeetLaatsteSom() { laatste_ = -1, laatsteTermen_.clear(); }
    // The results of load case c as the sums take them (null when c is not used for them).
    const kprek::RekGevalTerm* Geval(int c) const {
        return c >= 0 && c < static_cast<int>(bruikbaar_.size()) && bruikbaar_[static_cast<std::size_t>(c)]
                   ? &gevallen_[static_cast<std::size_t>(c)]
                   : nullptr;
    }
    int perStaafGroep() const { return perStaafGroep_; }  // mode runs taken by groups of bars (KpRekInBlokken)
    void TelPerStaafGroep() { ++perStaafGroep_; }
    int gesommeerd() const { return gesommeerd_; }  // combinations summed so far
    int opgelost() const { return opgelost_; }      // load cases solved for the sums
    // Load case g, just solved by a mode run that sums its combinations by groups of bars (nothing runs between its
    // load cases and its first sum): its results kept as the first sum would solve and keep them (gemeld: the
    // solution gave messages), so that the cases are not solved a second time.  Taken by the next Vul only when
    // every load case of m was kept, in order; forgotten then.
    void BewaarGeval(kprek::RekenModel& m, int g, bool gemeld);
    void VergeetBewaard() { bewaardModel_ = nullptr, bewaard_.clear(), bewaardGemeld_.clear(); }
    // Whether the load cases of m are at hand for the sums (a later run of m does not keep its own then).
    bool Gevuld(const kprek::RekenModel& m) const { return model_ == &m; }
    std::size_t bewaard() const { return bewaard_.size(); }  // load cases kept so far for the next Vul
    int overgenomen() const { return overgenomen_; }  // load cases taken from their run instead of solved again
    // Forgets the load cases (the analysis model was made again: its results are not those kept).
    void Vergeet() {
        VergeetLaatsteSom();
        deels_ = -1, deelsTermen_.clear();
        model_ = nullptr, mogelijk_ = false, gevallen_.clear(), bruikbaar_.clear(), factoren_.clear();
        VergeetBewaard();
    }

 private:
    void Vul(kprek::RekContext& ctx, kprek::RekAnalyse& an, kprek::RekenModel& m);
    // Every load case solved for the sums, the run's messages, flags and reactions put back afterwards.
    void LosGevallen(kprek::RekContext& ctx, kprek::RekAnalyse& an, kprek::RekenModel& m);
    const kprek::RekenModel* model_ = nullptr;
    bool mogelijk_ = false;
    std::vector<kprek::RekGevalTerm> gevallen_;
    std::vector<KpLastFactoren> factoren_;
    std::vector<char> bruikbaar_;
    std::vector<std::pair<int, double>> termen_;
    std::vector<std::pair<const kprek::RekGevalTerm*, double>> som_;
    int gesommeerd_ = 0, opgelost_ = 0, perStaafGroep_ = 0, overgenomen_ = 0;
    int laatste_ = -1;
    std::vector<std::pair<int, double>> laatsteTermen_;
    // The case whose chains or tables the last Som summed in part only (-1: none), with its terms as the sum took
    // them.
    int deels_ = -1;
    std::vector<std::pair<const kprek::RekGevalTerm*, double>> deelsTermen_;
    std::vector<uint8_t> staven_;
    const kprek::RekenModel* bewaardModel_ = nullptr;
    std::vector<kprek::RekGevalTerm> bewaard_;
    std::vector<char> bewaardGemeld_;
};

// Runs the kernel for a case number (1-based) or a mode.  `wrk` may be null (nothing written or replayed).
// Returns 0, or the code of the first failure: 2, 3, 4, 10001 from the solver, 10002 aborted or ended by a
// callback (the callback's own value is returned then, the out code holds 10002).
// In a mode run every combination's chains are merged into the envelope block of its type; -3 and -99 then
// store the envelope record, -12 the kind-2 envelope record.  With `som`, the combinations of a mode run -51 ..
// -60 without callbacks around their situations, and a single combination whose callbacks only read the
// results, are summed from the load cases where they can be (KpRekGevalSom).
// Mode -30 runs the load cases once each (no situations, the loads with their own factors) with only the bar
// whose index equals the case index loaded, and fills the model's partial results (rek_modus30.h) instead of
// results: no result tables, chains, envelopes or work-file records; the model's result tables and the
// analysis are as before the run, and a failed run leaves no partial results.
int RekKernelRun(kprek::RekContext& ctx, kprek::RekAnalyse& an, kprek::RekenModel& m, int geval,
                 const KpRekCallbacks& cb, const KpRekSituaties& sit, KpRekWerkbestand* wrk, int* uitCode = nullptr,
                 KpRekGevalSom* som = nullptr);

// Replays a case number from the work file (with cb6: cb1, cb3, per stored situation cb5, cb6, cb4, then cb2);
// without cb6 also the modes -3 (the envelope record) and -12 (the kind-2 envelope); -15 has no record and is
// always calculated.
// 1 when the case must be calculated, 0 when it was replayed (`uitCode` then holds a callback's result).
int RekReplayCase(kprek::RekenModel& m, int geval, const KpRekCallbacks& cb, KpRekWerkbestand* wrk, int& uitCode,
                  int variant = 0);

}  // namespace kprekdrv
