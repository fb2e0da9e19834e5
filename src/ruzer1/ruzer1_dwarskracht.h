// The stirrup design of a concrete beam for one design situation (EN 1992-1-1 6.2 and 9.2.2): span by span and
// stretch by stretch the stirrups are laid out at a spacing of the stretch's spacing series, each interval
// between two stirrups is designed for its largest shear force, and the intervals of one stirrup choice form a
// shear zone (`DwkZone`) on the beam's design results. Positions in mm along the beam, forces in N, moments in
// Nmm, stresses in N/mm2, stirrup areas per length in mm2/mm inside the design and mm2/m in the zones.
#pragma once

#include <string>
#include <vector>

#include "KpModel.h"
#include "rek_model.h"
#include "ruzer1_langswap.h"

namespace ruzer1 {

// Flags of one concrete run: whether a beam of the run ran out of stirrup diameters (each such beam has the reason).
struct DwkRunVlaggen {
    bool beugelsGemeld = false;
};

// The default stirrup diameters when the setting "std_diam_BglDiam" holds none.
inline constexpr double kStandaardBeugelDiameters[4] = {6, 8, 10, 12};
// The stirrup diameters of the setting "std_diam_BglDiam" of section "beton" (at most 16, the list ends at the
// first value below 1.0), the defaults 6, 8, 10, 12 when it holds none.
std::vector<double> BeugelDiameterReeks();

// Design strength of the stirrup steel of a section record: its stirrup steel, else the bars' steel, over 1.15.
double BeugelFywd(const BetonGeg& g);

// Stirrups in a clear length: clear length g = piece length - d1 - d2, count = integer part of
// (g / s + 0.999); one less (not below 0) when the half support widths add up to more than 0.1; at least 1 when
// g exceeds 20 mm. 0 for a spacing that is not positive.
int BepaalAantalBeugels(double stukLengte, double hoh, double d1, double d2);
// Position of the first stirrup relative to the piece start (n may grow by 2; see the source).
double BepaalEersteBeugelPositie(double stukLengte, double hoh, int& n, double d1, double d2, double minHoh);

// A piece of a span: the overlap of one stretch with the span, longer than 10 mm.
struct DwkStuk {
    double start = 0, eind = 0;
    int strook = 0;                          // index into the data's stretches
};
// The pieces of the span [spanStart, spanEind] from the stretches of the data.
std::vector<DwkStuk> BouwDwkStukken(const BetonBalkData& d, double spanStart, double spanEind);

// The stirrup data of a stretch that the interval design reads.
struct DwkSectie {
    const KpbetDoorsnede* doorsnede = nullptr;
    double bw = 0, h = 0;                    // shear width and height
    double fywd = 0, fyk = 0, fck = 0;
    double fyd = 0;                          // the longitudinal bars (torsion)
    double cTorsie = 0;                      // faces to the centres of the corner bars (torsion)
    double theta = 0;                        // strut angle [degrees]
    double diameter = 0;                     // stirrup diameter
    int poten = 2;                           // legs
    double dekking = 0;
    std::vector<double> reeks;               // spacing series, large to small
    double minHoh = 0;
    double slMax = 0;                        // largest longitudinal spacing
    int strategie = 0;                       // 0 bent-up bars, 1 larger diameters, 2 paired stirrups, 3 more legs
    int soort = 0;                           // 0 shear alone, 1 torsion with shear
    bool vloer = false;                      // floor element: spacing 300, no spacing warnings
    std::vector<double> diameters;           // the stirrup diameter series
    int wapeningType = 1;                    // 1 stirrups, 0 bent-up bars
};

// The tension face's longitudinal area at x [mm] for the moment M: the bars of the item that holds x when it was
// distributed (less those carrying torsion), else its required area.
double LangsOppervlakOpPositie(const BetonBalkData& d, double x, double M);

// The stirrup data of the stretch `st` for a piece whose middle is `midden`; sets the layer positions of its
// section object. False with the reason in `fout` (the stretch's stirrups are not designed) for an empty spacing
// series, a stirrup diameter or legs of 0, or a section without shear width, stirrup steel or effective depth.
bool BouwDwkSectie(KpModel& m, BetonBalkData& d, WalgStrook& st, double midden, int soort,
                   const std::vector<double>& diameters, DwkSectie& s, BetonReden& fout);

// The design of one stirrup interval.
struct DwkKandidaat {
    double VEd = 0, MEd = 0, Asl = 0;
    double TEd = 0;                          // torque [Nmm] (kind 1)
    double aswTorsie = 0;                    // A_sw/s of the torsion in one leg [mm2/mm]
    double Alangs = 0;                       // longitudinal bars of the torsion [mm2]
    double slMax = 0;                        // the largest spacing that applied
    // The strut angle of the interval [deg]: the section's, steeper (up to 45) where v_Ed exceeds v_Rd,max at it.
    double theta = 0;
    double vEd = 0, vRdc = 0, vRdmax = 0, vRds = 0, vRd = 0;
    double aswNodig = 0;                     // A_sw/s the shear force needs [mm2/mm]
    double aswMin = 0;                       // rho_w,min b_w [mm2/mm]
    double aswVereist = 0;                   // the larger of the two
    double diameter = 0, hoh = 0;
    int poten = 0, extra = 0, methode = 1, status = 0;
    int statusOntwerp = 0;                   // the status bits of the choice itself (before the stresses)
    double vopg = 0;                         // stress left for bent-up bars
    AansluitvlakResultaat aansluit;          // interface shear with the chosen stirrups
};

// Designs an interval for VEd, MEd, the tension face's longitudinal area Asl and, in kind 1, the torque TEd
// (each outer leg then also carries the torsion's A_sw/s, and the torsion links' largest spacing applies); a
// beam that runs out of stirrup diameters gets the reason in `redenen` (and `vlag` notes it for the run).
DwkKandidaat OntwerpDwkInterval(const DwkSectie& s, double VEd, double MEd, double Asl, DwkRunVlaggen& vlag,
                                std::vector<BetonReden>& redenen, double TEd = 0.0);
// The stresses of the interval's chosen stirrups (v_Rd,s, v_Rd, the stress left for bent-up bars) and the
// status bits that follow from them.
void ZetDwkWeerstand(const DwkSectie& s, DwkKandidaat& k);
// Where the joint of a compression layer needs more reinforcement across it than the interval's stirrups give,
// the stirrups are laid closer: the series' spacing that gives the joint's area (within s_l,max), the densest
// spacing of the series when none does (the joint then keeps its message). The required stirrup area includes
// the joint's. True when the spacing changed.
bool BeugelsVoorAansluitvlak(const DwkSectie& s, DwkKandidaat& k);
// Whether an interval opens a new zone against the running zone's choice: spacing by 1.0 mm or more, stirrup
// area per length by 0.001 mm2/mm or more, any other diameter, legs, extra stirrups, method or status bits.
bool NieuweDwkZone(const DwkKandidaat& a, const DwkKandidaat& b);


// Designs the stirrups of the data's situation: a new status record and zone list; the zones per span and
// stretch. Returns -1 when the design of the beam failed (results missing, a spacing series below s_l,max),
// 0 otherwise. A stretch with bad stirrup data (empty spacing series, diameter or legs 0) gets its message in
// the data's messages and no zones; the status then ends at -1 with that text, the other stretches designed.
int BerekenDwarskrachtWapening(KpModel& m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                               const WapResultaten& r, DwkRunVlaggen& vlag, const BetonOntwerpInstellingen& inst = {});

// The longitudinal bars of torsion into the items (EN 1992-1-1 6.3.2(3)): every item takes on each face half of
// the largest A_sl of the torsion zones it overlaps (by more than 1 mm). The bars of the vertical sides are
// concentrated in the corners and the compression chord is not reduced by its compressive force: on the safe
// side. True when an item's share changed (the bars must then be distributed again).
bool ZetTorsieLangsWapening(BetonBalkData& d);

// ---- evening-out of the normal and the fire zones

// Evens out zone z against its partner p (force: even when z does not lack): both get the larger required area
// and the smaller spacing, z's stirrup resistance follows its new area per length; for bent-up bars (type 0)
// z also takes p's bent-up area. Variant by z's reinforcement type.
void VerenigDwkZonePaar(DwkZone& z, DwkZone& p, bool forceer);
// Pairs every normal zone with the fire zones that overlap it by more than 5 mm (a fire zone ending below the
// normal zone's start + 1 is passed) and evens them out, first the normal zone against the fire zone, then the
// fire zone against the normal one. Only for shear alone (kind 0) and when neither situation failed.
void VerenigDwkZonesNormaalEnBrand(std::vector<DwkZone>& normaal, std::vector<DwkZone>& brand, int soort,
                                   int statusNormaal, int statusBrand);

}  // namespace ruzer1
