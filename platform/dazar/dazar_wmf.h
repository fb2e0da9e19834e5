// dazar_wmf.h - a recorded drawing (dazar_fig.h) as a Windows metafile, the picture format that RTF readers
// take inside a document (\pict\wmetafile8).
//
// The metafile is the standard one without the placeable header, in the anisotropic mapping mode: its window is
// the drawing's page units times `kKpgWmfEenheden`, so the reader scales it to the picture size it is given.
// Lines, polygons, ellipses, pixels, gradients (as bands of colour) and texts (the font of the text's number,
// turned by its angle, placed by its alignment code) are written; text goes out in Windows-1252.
#pragma once

#include <cstdint>
#include <string>

struct KpgTekening;

// Logical units of the metafile per page unit of the drawing (fewer when the drawing would not fit 16 bits).
inline constexpr double kKpgWmfEenheden = 10.0;

// The metafile bytes of the drawing.
std::string kpg_WmfUitTekening(const KpgTekening& tekening);
