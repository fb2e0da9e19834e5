// Module state of the result chains kept in the kernel context: polynomial weights, search candidates, query
// cache, envelope identifiers and the bar filter.
#pragma once

#include <cstdint>
#include <vector>

namespace kprek {

struct RekResultPoint;

// Candidate positions of a search along one chain (new search: rebuilt; continued search: reused).
struct RekZoekKandidaten {
  std::vector<double> positie;
  std::vector<int> code;
  std::vector<int> volgorde;   // 1-based indices into positie/code, ascending by position
  int aantal = 0;
  int basis = 0;               // number of chain points the arrays were sized for
  bool geldig = false;
  int hoogsteNiveau = 0;       // highest level collected so far
};

// The last query of RekGetValuesAtPosition.  The chain it searched is part of the key: two chains of one bar
// queried in turn never share candidates.
struct RekQueryCache {
  double positie = 0;
  int modus = 0, familie = 0, slot = 0, staaf = 0, c = 0, d = 0, e = 0;
  double zoekWaarde = 0;
  bool zoekVlag = false;
  const RekResultPoint* keten = nullptr;
  int ketenAantal = 0;
};

struct RekResultaatStaat {
  // Weights x^k/k! of the polynomial integration for the last position.
  double polyX = 0;
  bool polyGeldig = false;
  double polyW[7] = {0, 0, 0, 0, 0, 0, 0};
  RekZoekKandidaten kandidaten;
  RekQueryCache query;
  // Envelope identifiers: current, base and stamping identifier.
  int32_t huidigId = 0, basisId = 0, stempelId = 0;
  // Bar filter of the result steps: empty processes every bar, else bars with a non-zero entry.
  std::vector<int32_t> staafFilter;
  // Where the filter's user knows that it lets no bar outside [filterVan, filterTot) through (a group of bars),
  // the envelope update walks only those; the defaults cover every bar.
  int32_t filterVan = 0, filterTot = INT32_MAX;
  int huidigGeval = -1;   // 0-based case whose lists are being built
  // Bar-index binding of the design code: the bound model and per bar its first segment row.
  const void* gebondenModel = nullptr;
  std::vector<int32_t> staafIndex;
  bool staafGefilterd(int staaf) const {
    return !staafFilter.empty() && (staaf >= static_cast<int>(staafFilter.size()) || staafFilter[staaf] == 0);
  }
};

}  // namespace kprek
