// Solution of one load case: base band plus non-linear bars and supports, factorisation, and the iteration of
// spring curves, tension- and compression-only bars and bedding with lift-off.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rek_band.h"
#include "rek_bedding_liftoff.h"
#include "rek_element.h"
#include "rek_gevallen.h"
#include "rek_model.h"
#include "rek_spaars.h"

namespace kprek {

// Inputs of RekSolveCase that outlive one call (reset by the case loop between cases).
struct RekOplosToestand {
  std::vector<double> veerVerplaatsing;  // per support row: displacement of its last curve evaluation
  std::vector<char> gemeld;              // per position: unstable node already reported
};

// Band storage kept from one solve to the next: the work band, and the last matrix factorised before and after
// its factorisation.  An iteration (or a case) whose assembled matrix equals the last one factorised solves with
// that factorisation again (the same numbers, bit for bit).
// The factorisation itself is sparse (RekSpaarsFactor, on the pattern of the bars); the band keeps zeros outside
// that pattern (bandSchoon) so that only the pattern's entries are copied from the base band.  A pivot that is
// not clearly positive in the sparse order sends the iteration to the band's own factorisation, which decides
// and names the failing equation as before.
// The matrices of a bedded bar with lift-off (RekBeddedBarMatrices with and without its end connections, and
// the local and global stiffness as assembled), kept with what they depend on besides the bar itself: the
// contact pattern, the connections and the loads along the bar (RekLijnLasten).  A solve that meets the same
// inputs bit for bit, in any iteration or case, takes them again (the same numbers).  They belong to one
// analysis of one model (RekBandWerk drops them with a new analysis).
struct RekGebedCache {
  struct Matrices {
    // Looked at first, together: the key of the contact pattern (RekContactSleutel), whether `lasten` equals
    // the bar's key of solve `oordeelVan` (the key stays during a solve), the last use.
    std::uint64_t contactSleutel = 0;
    unsigned oordeelVan = 0, gebruikt = 0;
    bool lastenGelijk = false;
    std::vector<RekContactStuk> contact;
    std::array<double, 6> begin{}, eind{};
    std::vector<double> lasten;
    RekMat6 K{}, Kstar{}, Kg{};  // K as assembled (hinges condensed, torsion reduced), Kg = global
    RekVec6 l2{};
    // The bar's load terms with these matrices in solve `lastVan` (0 none): the loads passed through the end
    // springs (w.last) and turned to global axes as added to the right-hand side.  The bar's loads stay as
    // they are during a solve, so any pass of the same solve that meets these matrices has these terms.
    unsigned lastVan = 0;
    RekVec6 last{}, lastGlobaal{};
  };
  std::vector<Matrices> sets;  // at most kMax, the least recently used one is replaced
  std::size_t laatste = 0;     // the set used last (looked at first)
  unsigned klok = 0;
  std::vector<double> lasten;  // the bar's loads as compared (RekLijnLasten)
  unsigned lastenVan = 0;      // the solve (RekBandWerk::oplossing) whose loads `lasten` holds; 0 none
  // The set whose K and Kg the bar's work record (w.K) and its global matrix of the pass (RekBandWerk::staafKg)
  // hold since solve `inWerkVan` (0 none): a pass of that solve that meets the set again copies nothing.
  std::size_t inWerk = 0;  // its place in `sets`
  unsigned inWerkVan = 0;
  static constexpr std::size_t kMax = 6;
};

struct RekBandWerk {
  RekBandMatrix band, vorige, factor;
  bool geldig = false;
  int factorisaties = 0, hergebruikt = 0;  // factorisations done, solves with a kept factorisation
  int gelijkeStappen = 0;  // passes that stood on the last pass's system (counted in hergebruikt too)
  std::shared_ptr<RekSpaarsFactor> spaars;
  int spaarsGeneratie = -1;  // the analysis of the solver the sparse pattern belongs to
  bool bandSchoon = false;   // band holds zeros outside the pattern
  std::vector<RekGebedCache> gebed;  // per bar work record
  std::vector<RekLijnCache> lijnen;  // per bar work record: the deflection lines of the contact search
  bool lijnenBekeken = false;        // whether the bars were looked at for lift-off (else lijnen stays empty)
  // Assembly straight into the sparse factorisation's values (false: through the band and gathered from it,
  // the same numbers; kept to compare the two).  Per bar work record the places of its entries there (made
  // once per pattern), and the base band's values of the solve under way.
  bool rechtstreeks = true;
  std::vector<std::array<int, 36>> staafPlaatsen;
  std::vector<char> plaatsenKlaar;
  std::vector<double> basisWaarden;
  // Per bar work record the global matrix of each non-linear bar as the last pass assembled it (the band is built
  // from them where the sparse factorisation hands the decision to it); empty while no bar is non-linear.
  std::vector<RekMat6> staafKg;
  // The solve under way (RekSolveCase counts them; 0 outside one): within a solve the bars' loads stay as they
  // are, so their keys are made once.
  unsigned oplossing = 0, laatsteOplossing = 0;
};

struct RekOplosInvoer {
  int gevalIndex = 0;        // 0-based over load cases, then combinations
  int situatie = 1;
  double relaxatie = 1.6;    // relaxation divisor of the spring curves
  double tolerantie = 1.0;   // convergence tolerance in percent
  bool brand = false;        // fire combination: excluded support rows are left out
  int kombinatieType = 0;
  std::string voortgangFormaat;  // e.g. "iteratie:%d"; empty: none
  RekBandWerk* werkBanden = nullptr;  // kept storage and factorisation (may stay empty)
  // The base bars' values in the stored order of werkBanden's sparse factorisation (RekAddBaseBarsSpaars), in
  // place of a base band; null: the base band.
  const std::vector<double>* basisWaarden = nullptr;
  // A pass whose system is the last pass's bit for bit takes the last solution (false: every pass assembles
  // and solves; the same numbers, kept to compare the two).
  bool gelijkeStapOverslaan = true;
};

// The sparse factorisation of the solver's pattern in the kept storage (analysed once per analysis of the solver;
// a new one drops what belonged to the bars before); null when it cannot be made.
RekSpaarsFactor* RekWerkSpaars(RekBandWerk& bw, const RekBandOplosser& oplosser);

// RekAddBaseBars into waarden, in the stored order of bw's sparse factorisation (RekWerkSpaars first): the base
// band's pattern entries, the same numbers, without the band (with bewaard as RekAddBaseBars with it).  False
// when there is no sparse factorisation or a bar lies outside its pattern (the caller makes the base band).
bool RekAddBaseBarsSpaars(const RekenModel& m, std::vector<RekStaafWerk>& werk, RekBandWerk& bw,
                          const std::vector<int>& positie, std::vector<double>& waarden, RekBasisStaven* bewaard);

// Tangent stiffness k and intercept F0 (force of the segment at u = 0) of curve kurve at displacement u.
void RekSpringCurveSegment(const RekenModel& m, int kurve, double u, double& k, double& F0);

// Per support row the curve segment (RekSpringCurveSegment of the row's curve) at the displacement last asked
// for.  The supports of a pass take the displacement the convergence measure of the pass before left, and that
// measure starts from the one the supports took, so most segments are asked for twice.  The segment depends on
// the displacement only through comparisons, so equal displacements (-0 and +0 alike) give the same numbers.
// For one solve (the model's curves stay as they are).
class RekKurveGeheugen {
 public:
  void segment(const RekenModel& m, std::size_t steunRij, double u, double& k, double& F0) {
    if (steunRij < rij_.size()) {
      const Segment& s = rij_[steunRij];
      if (s.geldig && s.u == u) {
        k = s.k;
        F0 = s.F0;
        return;
      }
    }
    neem(m, steunRij, u, k, F0);
  }

 private:
  void neem(const RekenModel& m, std::size_t steunRij, double u, double& k, double& F0);
  struct Segment {
    double u = 0, k = 0, F0 = 0;
    bool geldig = false;
  };
  std::vector<Segment> rij_;
  // Per curve its points' displacements and the k and F0 of each segment, worked out once as
  // RekSpringCurveSegment takes them: the segment of a displacement is then found by comparisons alone.
  struct Kurve {
    bool gemaakt = false;
    int punten = 0;                      // 2 to 4
    double u[4] = {}, k[4] = {}, F0[4] = {};  // k, F0 of the segment ending at point j (j >= 1)
  };
  std::vector<Kurve> kurven_;
};

// Turns the three equations of the node at position p by an angle (degrees) about the vertical axis.
void RekRotateSupportBlock(RekBandMatrix& b, std::vector<double>& rhs, int p, double hoekGraden);

// Adds the supports to the working band and right-hand side; returns whether a curve support carries a force.
bool RekApplySupports(const RekenModel& m, RekBandMatrix& b, std::vector<double>& rhs, const RekOplosInvoer& in,
                      const std::vector<int>& positie, const std::vector<char>& inactief, RekOplosToestand& tst,
                      double minVeer);

// Whether a bar takes part in the iteration (tension- or compression-only, or bedded with lift-off).
bool RekIsNietLineair(const RekenModel& m, const RekStaafWerk& w);

// Adds the stiffness and load terms of the non-linear bars to the working band and right-hand side.
// cache (may be null): the bedded bars' matrices of earlier iterations and cases, kept per work record.
int RekAssembleNonlinearBars(RekContext& ctx, const RekenModel& m, std::vector<RekStaafWerk>& werk,
                             RekBandMatrix& b, std::vector<double>& rhs, const std::vector<int>& positie,
                             RekBandWerk* cache = nullptr);

// Convergence measure of the curve supports in percent; aantal = curve supports active in the case.
double RekSpringConvergence(const RekenModel& m, const std::vector<double>& verpl, const RekOplosInvoer& in,
                            const std::vector<int>& positie, const std::vector<char>& inactief, RekOplosToestand& tst,
                            double deler, int& aantal);

// Switches tension- and compression-only bars; true when no bar changed its state.
bool RekUpdateBarStatus(const RekenModel& m, std::vector<RekStaafWerk>& werk, const std::vector<double>& verpl,
                        const std::vector<int>& positie, double uitschakelStijfheid);

// The system matrix of a linear model, the same for every case: the bars (as RekAddBaseBars) and the supports (as
// RekApplySupports with a right-hand side of 0) assembled straight into a sparse factorisation's values, with
// the band's operations in the band's order.  A pivot that is not clearly positive in the sparse order hands the
// decision to the band's own factorisation, as in RekSolveCase; only then is a band made.
class RekVasteMatrix {
 public:
  // REK_OK: factorised; REK_INSTABIEL: an equation without stiffness (a diagonal below 1e-10) or a refused
  // factorisation (the caller solves case by case, which reports it); REK_GEHEUGEN.
  int maak(const RekenModel& m, std::vector<RekStaafWerk>& werk, const RekBandOplosser& oplosser);
  // Replaces v (N values) by the solution.
  void los(double* v) const;
  bool metBand() const { return metBand_; }  // the band decided

 private:
  RekSpaarsFactor spaars_;
  RekBandMatrix band_;
  bool metBand_ = false;
};

// Solves case in.gevalIndex: base band (all linear bars) and right-hand side in, displacements out (equation
// order).  REK_OK, REK_INSTABIEL (mechanism: oplosser names the node), REK_GEHEUGEN, REK_MAX_ITERATIES
// (iteraties = 50) or REK_NIET_EINDIG (a displacement that is not finite; mislukteVergelijking names it).  An abort returns REK_OK at the next poll; the caller checks ctx.afgebroken().
int RekSolveCase(RekContext& ctx, RekenModel& m, const RekBandOplosser& oplosser, const RekBandMatrix& basis,
                 std::vector<double>& rhs, const RekOplosInvoer& in, const std::vector<char>& inactief,
                 std::vector<RekStaafWerk>& werk, RekOplosToestand& tst, int& iteraties, int& mislukteVergelijking);

// Why an iteration failed: switched tension- or compression-only bars (with the limit flag: any such bar),
// more than 75 % of the bedding lifted off, and always the warning that the iteration limit was reached.
void RekReportIterationFailure(RekContext& ctx, const RekenModel& m, const std::vector<RekStaafWerk>& werk,
                               bool limiet, int gevalIndex);

// Text of the position of a node on its beams ("Balk:%s Veld:%d begin", ...), empty when it lies on none.
std::string RekKnoopPositieTekst(const RekenModel& m, int knoop);

}  // namespace kprek
