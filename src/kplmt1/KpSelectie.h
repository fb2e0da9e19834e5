// Selection arrays of the report selections and the warning about combination types the output needs but the model lacks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Kinds: 1 a number list text, 2 one index, 3 the second index, 4 all; other kinds select nothing.
// Returns false (after the "REK_MEMORY" message) when the array cannot be had.
bool MaakSelectieArray(int soort, const char* lijstTekst, int aantal, int index, int index2, std::vector<int32_t>& uit);
// Builds the array (second index 0) and copies its first n entries into doel.
// When the array cannot be had the target is left as it was.
void MaakSelectieArrayKopie(int soort, const char* lijstTekst, int aantal, int index, int32_t* doel, int n);

// What the report asks for, as the missing-types check needs it.
struct KpUitvoerBehoefte {
    std::function<bool(int type)> combTypeNodig;  // the combination or result output asks for this type
    bool betonUitvoer = false;                    // the concrete output is on
    bool scheurvorming = false;                   // ... and asks for crack formation
    bool doorbuigingUitvoer = false;              // the deflection output asks for deflections
};
// The list of missing entries (each followed by "\r\n"); empty when nothing is missing.
std::string OntbrekendeCombTypes(const KpUitvoerBehoefte& b);
// Shows the warning when combination types are missing; returns the list.
std::string ControleerOntbrekendeCombTypes(void* ouder, const KpUitvoerBehoefte& b);
