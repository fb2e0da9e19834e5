// The detailed shear verification of the stirrup zone at a position of a designed concrete beam: the input, the
// lever arm, EN 1992-1-1 6.2 (6.2.2 the concrete alone, 6.2.3 with shear reinforcement), the interface shear
// (6.2.5) and torsion (6.3.2) when the zone has them, the minimum shear reinforcement 9.2.2 (5), the largest
// spacings 9.2.2 (6, 7, 8) and an explanation of units and symbols. The values are those of the zone's governing
// point (its reference position) under the envelope of the ultimate combinations, with the library's shear
// rules; the texts come from the table "AFD_TOB_DWK_DETAIL".
#pragma once

#include <string>
#include <vector>

#include "KpModel.h"
#include "ruzer1_balkdata.h"

namespace ruzer1 {

// The values of the page (N, mm; stirrup areas per length mm2/m).
struct DwarsDetail {
    bool gevonden = false;
    double x = 0;                            // the asked position [mm]
    double referentie = 0;                   // the zone's governing point [mm]
    int zone = 0;                            // 1-based
    std::string profiel;
    double h = 0, b = 0, Aboven = 0, Aonder = 0, dekking = 0;
    double diameter = 0, hoh = 0;
    int poten = 0, extra = 0, sneden = 0;
    double fyk = 0, fywd = 0, fck = 0, fcd = 0, gammaC = 1.5;
    double VEd = 0, TEd = 0, MEd = 0, NEd = 0;
    int trekzijde = 0;                       // 0 bottom, 1 top
    std::string beugels;                     // "Ø8-300(2s)", "2*Ø10-150(4s)"
    double d = 0, z = 0;
    double vEd = 0, vRdc = 0, vRds = 0, vRdmax = 0;
    double k = 0, k1 = 0, CRdc = 0, vmin = 0, rho1 = 0, Asl = 0, sigmaCp = 0, Ac = 0;
    double theta = 0, alpha = 90, nu = 0, alphaCw = 1;
    double AswNodig = 0, AswToegepast = 0, AswMax = 0;
    double rhoWmin = 0, AswMin = 0;
    double slMax = 0, sbMax = 0, stMax = 0;
    bool aansluit = false;
    double vEdi = 0, vRdi = 0, AsiNodig = 0, AsiAanwezig = 0;
    bool torsie = false;
    double AswTorsie = 0, Alangs = 0;
    int status = 0;
};

// The values at x [mm] of the beam's designed data (normal situation). Not found: no zone holds x.
DwarsDetail BepaalDwarsDetail(KpModel& m, BetonBalkData& d, double x);
// The page as text lines (the title line first).
std::vector<std::string> DwarsDetailRegels(const DwarsDetail& w, const std::string& balkLabel);

}  // namespace ruzer1
