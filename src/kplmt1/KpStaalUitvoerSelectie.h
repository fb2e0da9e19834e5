// KpStaalUitvoerSelectie.h - the steel part of the project's report selection: which parts of the steel chapter the
// report prints (the layout, the sections of the detailed element report, the tabular lists, the glossary and the
// applied articles, the remark filters and the graphic overview), kept with the project.
#pragma once

#include <cstdint>
#include <vector>

// 16-bit switches, 0 off.
struct StaalUitvoerSelectie {
    int16_t combinationMode = 0;  // 2: once at the end of the run (governing combination per element); 3: only the
                                  // combinations marked for output; other: every combination
    int16_t kind = 0;             // 0 none, 1 detailed, 2 tabular
    int16_t graphicChecks = 0;
    int16_t general = 0, materials = 0, profiles = 0, forces = 0, buckling = 0, ltb = 0, torsion = 0,
            verification = 0, detailExtra = 0, displacements = 0;
    int16_t tabGeneral = 0, tabProfiles = 0, tabExtra = 0, tabStresses = 0, tabDeflection = 0, tabHorizontal = 0;
    int16_t glossary = 0, articles = 0;
    int16_t overviewSelection = 0;
    int16_t remarkLevel = 0;    // detailed: 0 severity 6 and up, 1 severity 2 and up, 2 all
    int16_t tabRemarksAll = 0;  // tabular: 0 severity 6 and up, otherwise all
    int16_t tabBuckling = 0, tabLtb = 0;
    int16_t fire = 0, tabFire = 0, fireDetails = 0;
    int16_t allPoints = 0;
    int16_t sigmabeamDetails = 0;

    bool operator==(const StaalUitvoerSelectie&) const = default;
};

// Clears the selection, keeps `kind` and sets the defaults.
void StaalUitvoerSelectie_Init(StaalUitvoerSelectie& s, int kind);
// The selection of a new project: the defaults with the tabular layout, printed once at the end of the run.
StaalUitvoerSelectie StaalUitvoerSelectie_Project();

// The stored form (the project file's own record): the switches in member order, 16-bit little-endian.
inline constexpr int kStaalUitvoerSelectieLengte = 62;
std::vector<uint8_t> StaalUitvoerSelectie_NaarBytes(const StaalUitvoerSelectie& s);
// Reads the switches the stored bytes cover; the others keep their value.
void StaalUitvoerSelectie_UitBytes(const uint8_t* data, std::size_t n, StaalUitvoerSelectie& s);

// What confirming the steel output dialog sets beside its controls: the further tabular switch follows the
// buckling lists, the fire figure is off (the fire controls are not offered).
void StaalUitvoerSelectie_Bevestig(StaalUitvoerSelectie& s);
