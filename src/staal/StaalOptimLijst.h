// What the optimisation's results dialog lists: per group a line with the chosen profile, and per group the
// candidates from the lightest one that passes, with their estimated unity checks.
#pragma once

#include <string>
#include <vector>

#include "StaalOptim.h"

// The line of group i: "%d:%-8s" with its number and cross-section name, and " --> " with the chosen profile.
std::string OptimRes_GroepRegel(const OptimGroep& g, int i);

struct OptimResLijst {
    std::vector<std::string> regels;
    std::vector<int> kandidaat;  // per line the candidate, -1 for a line without one
    int geselecteerd = -1;       // the first line that passes, -1 none
    bool leeg = false;           // the group has no candidates: the list is off
};
// The candidate lines of a group: from the first candidate that passes (the last one when none passes) on, every
// candidate that passes, at most `maxAantal` lines of candidates; a candidate without a result says so.
OptimResLijst OptimRes_Kandidaten(const OptimGroep& g, int maxAantal, int sorteer);
