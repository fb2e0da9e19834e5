// The longitudinal design of a concrete beam for one design situation: the results along the beam, the
// reinforcement items cut from the bending envelope, the required bottom and top areas per item from the
// concrete library's bending design, and the small shared routines of the beam design.
#pragma once

#include <vector>

#include "KpModel.h"
#include "rek_model.h"
#include "ruzer1_balkdata.h"

namespace ruzer1 {

// Settings of the design that the model does not hold yet.
struct BetonOntwerpInstellingen {
    bool oplegBreedtes = false;      // support widths taken into account (ZoekOplegOpPositie)
    bool gedrongenToegestaan = true; // deep beams allowed: an item shorter than 3 h is marked as a deep beam
};

// A basic bar group of a face (the library's longitudinal bar-group record).
struct LangsWapening {
    double diameter = 0;
    double aantal = 0;               // number of bars (count value)
    int bundel = 0;                  // bars per bundle (0: no bundles)
    double factor1 = 1.0, factor2 = 1.0;
    const WapComb* combinatie = nullptr;  // a bar combination the group stands for
    double positie = 0;              // layer level z [mm]
    int boven = 0;                   // 1: top face
};

// Reads the results of a situation for the beam's bars from the analysis model: moments and shear forces of
// the envelope of the ultimate combinations (type 1; fire type 6), and the moments of the special selection
// (kind 31 in the normal situation, the envelope in the fire situation), the torques, and in the normal
// situation the moments of the crack-width combinations when the project has them. -1 when the moments cannot
// be read.
int LeesWapResultaten(kprek::RekenModel& m, int balk, int situatie, WapResultaten& r);
// The load-combination type of the crack widths: 2 (characteristic) for concrete norm 1, 8 (frequent) for norm
// 2 or a prestressed beam, else 3 (quasi-permanent).
int GetScheurwijdteCombType(const BetonBalkData* d = nullptr);

// Fire set-up of the stretches for the data's situation: in the fire situation every stretch whose section may be
// designed in fire is switched to its reduced section with the temperatures of its first layers; in the normal
// situation back to the normal section.
void ZetBrandSituatie(BetonBalkData* d);
// Designs the longitudinal reinforcement of the data's situation from `r`: a new status record, the items
// (BouwWapItems, then VerwerkWapItemsZijde for face 1 and face 0), the design of the items. Status 1 when done;
// -1 (results missing) when `r` holds no moments, -5 when its forces are not finite or beyond any beam
// (OnhoudbareSnedekrachten). Returns 0, -1 or the design's result.
int BerekenLangsWapeningSituatie(KpModel& m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                                 const WapResultaten& r, const BetonOntwerpInstellingen& inst = {});
// Moments beyond 1e9 kNm and shear forces beyond 1e9 kN are no forces a beam can be designed for.
inline constexpr double kOnhoudbaarMoment = 1.0e15;  // Nmm
inline constexpr double kOnhoudbareKracht = 1.0e12;  // N
// Whether the moment and shear envelopes of `r` hold a value that is not finite or beyond those limits (checked
// at both ends and the middle of every chain point); `reden` then says which (the beam is not designed).
bool OnhoudbareSnedekrachten(kprek::RekContext& ctx, const WapResultaten& r, BetonReden& reden);
// Fills up to two bar groups from the face's basic bar text of the stretch at `positie` (z). Returns their
// number; an area text of at least 1 mm2 gives one group of the face's default diameter.
int ZetBasisLangsWapItems(const WalgStrook& s, int zijde, double positie, std::vector<LangsWapening>& groepen);
// Area of a group: a combination's area times the group's number when the count exceeds 1 and it refers to a
// combination, else diameter^2 pi/4 times the number.
double LangsWapeningOppervlak(const LangsWapening& g);
// Support size [mm] at x (mm) on the beam: only with support widths on or `forceer`; a support within 1 mm
// whose type gives a pile size. 0 otherwise.
double ZoekOplegOpPositie(KpModel& m, int balk, double x, int forceer, const BetonOntwerpInstellingen& inst = {});
// The value of largest magnitude among the sets of a read at x (mm); ties keep the earlier set; 0 when none.
double WaardeMaxAbsOpPositie(kprek::RekContext& ctx, int grootheid, const WapResultaatSet& r, double x);
// Shear section at x: height and width (times the width factor) of the stretch's record, concrete value f_ck.
void BepaalDwkAfmetingen(KpModel& m, const BetonBalkData& d, double x, double& hoogte, double& breedte,
                         double& betonWaarde);
// A_s,min of 9.2.1.1(1) (9.1N) of a flanged stretch at x from the library's `AsMin` (which takes the section's
// width at the bars' level): b_t is the web's width when the flange is in compression (it counts for nothing),
// else the mean width of the tension zone of the uncracked section, from its centroid to the flange's face,
// with the effective flange of the region at x. A rectangle keeps `AsMin`.
double FlensMinimumWapening(const WalgStrook& s, double x, int zijdeTrek, double AsMin);
// The status of the resisting moment `res` of a flanged stretch at x with its minimum rules taken as above:
// 1011 below A_s,min, 1017 below the cracking moment (with the region's flange when that is in tension), else
// 0; any other status of `res`, and every status of a rectangle, unchanged.
int FlensMinimumStatus(const WalgStrook& s, double x, const KpbetWapRes& res);
// Sets up the stretch's section object for x: x limited to 2 mm inside the stretch, the section quantities.
int BepaalDoorsnedeOpPositie(BetonBalkData& d, double x, WalgStrook& s);
// A copy of an item that owns nothing of its source (the index is taken over); false for a null pointer.
bool KopieerWapItem(WapItem* doel, const WapItem* bron);
// Bit set of the situations of a beam: 1 normal, 3 with fire, +4 with prescribed reinforcement.
int BalkSituatieSoorten(const BetonBalkData& d, bool brandActief);

// ---- items

// Cuts the beam at its ends, the stretch borders and every zero crossing of the minimum and of the maximum
// moment envelope; each piece is an item (see the source for the rule of the governing points).
int BouwWapItems(kprek::RekContext& ctx, const BetonBalkData& d, const WapResultaten& r, std::vector<WapItem>& items);
// Merges the items of a face whose governing moment is below 1 kNm into their neighbour.
void VerwerkWapItemsZijde(BetonBalkData& d, std::vector<WapItem>& items, int zijde);

// ---- design of the items

bool HeeftBasisWapening(const BetonBalkData& d, const WalgStrook& s);
// Hands the stretch's basic bars of the face to the section object (at zTop for face 1, zBottom otherwise)
// and returns their area; 0 when the stretch has none.
double ZetBasisLangsWapening(const BetonBalkData& d, WalgStrook& s, int zijde, double zBoven, double zOnder,
                             std::vector<LangsWapening>& groepen);
// Designs every item of the situation (1 fire, else normal). Returns 0; results and failures are in the items.
int BerekenLangsWapeningItems(BetonBalkData& d, int situatie, const kprek::RekenModel* rm,
                              const BetonOntwerpInstellingen& inst = {});
// The position of the item's section: max(begin + 0.1, min(governing x, end - 0.1)).
double WapItemDoorsnedePositie(const WapItem& it);
// The position a pass designs at: 1 mm inside when x lies on the item's begin or end.
double WapItemOntwerpX(const WapItem& it, double x);
// The end of an item's design: an area beyond 1e9 mm2 becomes 0 with code 1012; code 0 or 1016 clears the
// compression flag (and sets the 1016 flag of the governing face for 1016), 1007 sets it and keeps the areas,
// any other code sets the item's status -4 (the areas stay as the design left them).
void WapItemResultaatCode(WapItem& it);
// The design of one item in its stretch (steps 1-13 of the item design); used by BerekenLangsWapeningItems.
void BerekenLangsWapeningItem(BetonBalkData& d, WapItem& it, int situatie, const kprek::RekenModel* rm,
                              const BetonOntwerpInstellingen& inst);

}  // namespace ruzer1
