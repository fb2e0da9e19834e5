// The output selections and output settings of the XML project file: eight groups over the project's
// output block (report selection, mechanics per combination type, deflections, concrete report, figure
// settings).
#pragma once

#include <array>
#include <cstdint>

#include "KpProjectData.h"

class CVrArchive;

// Exchanges the groups with an open XML archive in either direction; the result of the last group.
bool XmlUitvoerGroepen(CVrArchive& ar, std::array<uint8_t, kUitvoerBlokLengte>& blok);

// Offsets of the exchanged parts of the output block.
inline constexpr int kUitvBetonSelectie = 466;  // ConcreteOutputSelection, 40 bytes
inline constexpr int kUitvMechanicaItem = 48;   // one item: 12 x i32
