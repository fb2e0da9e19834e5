// dazar_dxfomtrek.h - closed outlines of one layer of a DXF file (a section outline drawn in a CAD program).
//
// Closed LWPOLYLINEs and POLYLINEs (flag 1, or ending on their first vertex) are outlines as they are; arcs
// of polyline segments (bulges) become chords of at most 10 degrees. LINEs and open polylines are joined end
// to end into chains (ends within 0.001 mm meet); a chain that returns to its start is an outline, one that
// does not is counted as open. Model space only; blocks are not expanded; entities outside the XY plane
// (a 3D polyline, a line with z) are counted as skipped.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dazar_dxf.h"

// One closed outline (mm): its vertices, the last not repeating the first.
struct DxfOmtrek {
    std::vector<std::pair<double, double>> punten;
};

// What else the layer held.
struct DxfOmtrekInfo {
    int open = 0;        // chains that do not close
    int overgeslagen = 0;  // entities outside the XY plane, polylines of a mesh
};

inline constexpr size_t kDxfMaxOmtrekPunten = 32000;

// The layers that hold LINE, LWPOLYLINE or POLYLINE entities in model space, in the order met.
int kpg_Dxfin_Lagen(DxfDocument* doc, std::vector<std::string>* lagen);
// The closed outlines of a layer; returns their count, 0 when none, when the file is malformed, or when
// the outlines would have more than kDxfMaxOmtrekPunten vertices together.
int kpg_Dxfin_Omtrekken(DxfDocument* doc, const std::string& laag, std::vector<DxfOmtrek>* omtrekken,
                        DxfOmtrekInfo* info);
