// dazar_rtf.h - RTF written from the laid-out pages of a print job.
//
// The same pages as the text output: one fixed-pitch font ("Courier New") sized so that a
// line of the page's characters fills the width between the margins, an exact line pitch so
// that the page's lines fill its height, an explicit page break after every page. Attribute
// letters become RTF: F subscript, I italic, C (failing value) bold, H Greek letters (already
// mapped to Unicode) written as \u escapes like every character outside ASCII. Rules are
// written as hyphens under their text.
#pragma once

#include <string>

struct KpgDocument;

// Page geometry of the RTF output (A4 portrait, millimetres).
struct KpgRtfPagina {
    double breedteMm = 210.0;
    double hoogteMm = 297.0;
    double margeLinksMm = 20.0;
    double margeRechtsMm = 15.0;
    double margeBovenMm = 12.0;
    double margeOnderMm = 12.0;
};

std::string kpg_RtfUitvoer(const KpgDocument& doc, const KpgRtfPagina& pagina = KpgRtfPagina{});
