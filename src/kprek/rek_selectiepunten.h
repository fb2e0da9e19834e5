// Characteristic positions and applied loads along a result selection (the bars of a member in chain order),
// read from its result chains: where a design check must look (bar and stretch ends, extremes and zero
// crossings of a quantity), which load acts at a position (distributed left and right, the point load), and a
// reader of the values and loads at many positions of one selection.
#pragma once

#include <cstddef>
#include <vector>

#include "rek_zebkop.h"

namespace kprek {

// The characteristic positions of the selection's quantity (sel.grootheid: 0 shear, 1 moment, 2 rotation,
// 3 deflection, 4 torque, 5 torsional rotation): the ends of every stretch of its chains (bar ends and the
// positions where the load changes) and, inside each stretch, every extreme and zero crossing of the quantity;
// both halves of a two-list selection. Exact on polynomial stretches (roots of the stretch's polynomial and of
// its derivative); a bedded stretch is searched on 32 subdivisions, a linearised one has its zero only.
// Positions in metres from the selection's start, ascending, each once (1e-7 m). 0, or -1 without memory.
int RekSelectionPunten(RekContext& ctx, const RekenModel& m, const RekResultSelection& sel, std::vector<double>& posities);

// The interior positions (m, ascending) where the applied load of the selection's case changes: a step or a
// change of slope of the distributed load, or a point load (a jump of the shear where the bars are not
// supported). 0; -4 without load data (an envelope or linearised chains); -5 without memory.
int RekSelectionLoadPoints(RekContext& ctx, const RekenModel& m, const RekResultSelection& sel,
                           std::vector<double>& posities);

// The applied load at a position of the selection, in the sign of the model's input (upward positive): the
// distributed load just left and just right of x [kN/m] and the point load at x [kN] (0 where the bars are
// supported: a shear jump there holds the reaction). At the selection's ends the missing side takes the other.
struct RekLastOpPositie {
  double links = 0, rechts = 0, puntLast = 0;
};
// 0; -4 without load data (an envelope or linearised chains, or x outside the selection).
int RekSelectionLoadAtPosition(RekContext& ctx, const RekenModel& m, const RekResultSelection& sel, double x,
                               RekLastOpPositie& uit);

// The values and loads of one selection at many positions, as a design check reads them at its check sections:
// what does not depend on the position (the selection's length, the end and the bars of every chain half, the
// load chain) is found once when bound. MinMax gives what RekSelectionMinMax gives and LastOpPositie what
// RekSelectionLoadAtPosition gives, bit for bit, and they leave the query cache of the context as those do.
// The reader refers to the selection and the model: bind it again after either changes (sel.grootheid may).
// Its room is kept from binding to binding.
class RekSelectieLezer {
 public:
  void Bind(const RekenModel& m, const RekResultSelection& sel, unsigned grootheden = 0x3F);
  void MinMax(RekContext& ctx, double x, double uit[12]) const;
  int LastOpPositie(RekContext& ctx, double x, RekLastOpPositie& uit) const;

 private:
  // The points of one bar within a chain half, in place; the bar start's chain position.
  struct Staaf {
    const RekResultPoint* p = nullptr;
    int n = 0;
    double oorsprong = 0;
  };
  // One half of a list: its family and slots, the levels asked, the chain's end and its bars in staven_.
  struct Helft {
    int familie = 3, aantalSlots = 4, basis = 0;
    unsigned niveaus = 0;
    double teken[4] = {1, 1, 1, 1};  // KPEXT_BEP_WISKUNDIG_TEKEN of every slot
    double E = 0;
    std::size_t eerste = 0, aantal = 0;
  };
  void Waarden(RekContext& ctx, const Helft& h, const Staaf& s, double X, double uit[12]) const;
  const RekenModel* m_ = nullptr;
  double S_ = 0;
  std::vector<Helft> helften_;
  std::vector<Staaf> staven_;
  const RekResultPoint* last_ = nullptr;  // the load chain (none: no load data)
  std::size_t lastAantal_ = 0;
};

}  // namespace kprek
