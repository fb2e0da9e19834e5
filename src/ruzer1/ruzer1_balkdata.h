// The concrete data and design results of one concrete beam (`BetonBalkData`): the stretches of one section
// each (`WalgStrook`, with the section object of the concrete library), the reinforcement items of every design
// situation (`WapItem`) with their status, and the services the longitudinal design, the moment-line shift and
// the later stirrup, bar-layout and report code call. Lengths along the beam in mm, moments in Nmm (a negative
// moment puts the bottom face in tension), areas in mm2, unless said otherwise.
//
// Ownership: the data own their stretches (each with its own section object) and their item lists; the run per
// model keeps one data block per designed beam (GetBalkBetonResultaat). Item lists are vectors in x order (the
// original's singly linked list); a copy of an item owns nothing of its source.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KpModel.h"
#include "kpbet.h"
#include "rek_kernel.h"
#include "rek_model.h"
#include "rek_resultpunt.h"
#include "KpBetonGeg.h"
#include "ruzer1_continuiteit.h"
#include "ruzer1_uitslag.h"

namespace ruzer1 {

enum BetonSituatie : int32_t { SITUATIE_NORMAAL = 0, SITUATIE_BRAND = 1 };
// Longitudinal design status of a situation.
enum WapStatusCode : int32_t { WAPSTATUS_GEDAAN = 1, WAPSTATUS_RESULTATEN_ONTBREKEN = -1, WAPSTATUS_GEEN_GEHEUGEN = -3,
                               WAPSTATUS_ITEM_MISLUKT = -4, WAPSTATUS_KRACHTEN_ONHOUDBAAR = -5 };

// The data of a stretch's section that the design reads (taken from its BetonGeg at build time).
struct StrookGegevens {
    std::array<double, 2> dekking{};         // cover per face (0 bottom, 1 top)
    std::array<double, 2> staafMaat{};       // designed bar size per face
    std::array<double, 2> staafMaatAlt{};    // alternative bar size per face (0: none)
    std::array<double, 2> laagTussenruimte{};  // spacing of the second layer per face
    double beugelDiameter = 0;
};

// A region of a flanged stretch with one distance l_0 between points of zero moment (EN 1992-1-1 5.3.2.1):
// its ends [mm], l_0, whether it lies over a support (or a cantilever), the effective overhangs there.
struct FlensGebied {
    double van = 0, tot = 0, l0 = 0;
    bool steunpunt = false;
    std::array<double, 2> overstek{};
};

// A stretch of the beam with one section.
struct WalgStrook {
    double xVan = 0, xTot = 0;               // mm along the beam
    int32_t tweedeSoort = 0;                 // non-zero: a stretch of the second kind (crack-width calls)
    int32_t betonGegNr = -1;                 // number (0-based) of the reinforced-section record
    int32_t doorsnedeNr = -1;                // number (0-based) of the section record
    std::unique_ptr<KpbetDoorsnede> doorsnede;  // the library's section object of the stretch
    int32_t soort = 0;                       // kind value: the record's element type
    int32_t basisSchakelaar = 0;             // the stretch has basic reinforcement
    int32_t isBeton = 0;                     // UtilBet_IsBetonDoorsnede of its section
    int16_t continuiteit = 1;                // 0: a shift of the moment line may not cross the start of this stretch
    double hoogte = 0, breedte = 0;          // mm; a flanged outline: the web's width
    // A T or L outline: the face its flange lies on (1 top, 0 bottom; -1 a rectangle), the effective overhangs
    // of the flange left and right of the web (EN 1992-1-1 5.3.2.1 over this stretch, at most the outline's) and
    // the flange's thickness on each side [mm]. The section object carries the flange with these overhangs.
    int32_t flensZijde = -1;
    std::array<double, 2> overstek{}, flensDikte{};
    double FlensBreedte() const { return breedte + overstek[0] + overstek[1]; }
    std::vector<FlensGebied> flensGebieden;  // the regions along the stretch, in order
    // The strut angle of the record held within 1 <= cot theta <= 2.5 (a stored 21.8 degrees, cot theta 2.50018,
    // means 2.5) [degrees]: the angle the stirrups of the stretch start from.
    double theta = 45.0;
    StrookGegevens gegevens;
    BetonGeg betonGeg;                       // copy of the section's record
    // The concrete of the section and, when a compression layer is cast on it, of that layer; the shear checks
    // take the one whose strength the shear section names.
    std::vector<KpbetBeton> materialen;
};

// One bar layer of an item: its bars, their diameter, the bars that continue into the next item and the text
// ("4Ø20").
struct WapLaag {
    int32_t aantal = 0;
    double diameter = 0;                     // mm
    int32_t doorlopend = 0;
    std::string omschrijving;
};

// The extent of one bar group of an item: the group's bars run from start to end; each end is moved by the
// shift of the moment line (start - shift, end + shift) and extended by its anchorage length.
struct GroepBereik {
    int32_t volgNr = 0;                      // 1-based in the order of division
    int32_t laag = 0;                        // layer 0..3
    double start = 0, eind = 0;
    double verschuivingStart = 0, verschuivingEind = 0;
    double verankeringStart = 0, verankeringEind = 0;
    double minVerankering = 0;
    double aantal = 0, diameter = 0;
    int32_t aantalDoorlopend = 0;
    int32_t doorgaand = 0;                   // 1: the group runs through the whole item
    int32_t aanhechting = 0;                 // bond: 0 good, 1 poor
    int32_t beginVerbonden = 0, eindVerbonden = 0;  // joined to the group of the neighbouring item
    double MRdZonder = 0;                    // resisting moment of the bars that continue further [Nmm]
    // Where those bars carry the moment line (the theoretical cut-off points) and those points moved by the
    // shift of the moment line, before the anchorage scan; the item's ends for a group through the item.
    double afkapStart = 0, afkapEind = 0, verschovenStart = 0, verschovenEind = 0;
    BetonUitslag uitslag;                    // the group's verdict (its anchorage)
    // The anchored ends.
    double BeginVerankerd() const { return start - verschuivingStart - verankeringStart; }
    double EindVerankerd() const { return eind + verschuivingEind + verankeringEind; }
};

// The mesh of a face of a floor element.
struct VloerNet {
    double diameter = 0, hoh = 0;            // mm
    bool voldoet = false;                    // a diameter reached a spacing of at least 100 mm
    std::string tekst;                       // "Ø8-150"
};

// A reinforcement item: one moment zone of the beam.
struct WapItem {
    int32_t index = 0;
    double xBegin = 0, xMaatgevend = 0, xTweede = -1, xEind = 0;  // mm; xTweede < 0: no second governing point
    double mBegin = 0, mMaatgevend = 0, mTweede = 0, mEind = 0;   // Nmm
    double mSpeciaal = 0;                    // the governing point's moment from the special selection
    double mTweedeBewaard = 0, xMaatgevendBewaard = 0;  // saved copies
    std::array<double, 2> As{};              // required area bottom (0) and top (1)
    double drukWapening = 0;                 // 1.0 when compression reinforcement is needed
    std::array<double, 2> extraAs{};         // areas of a whole-section-in-tension result (code 1016)
    std::array<double, 2> basisAs{};         // basic-reinforcement area per face
    // A_s,min of 9.2.1.1(1) (9.1N) of each face that is in tension at a governing point (0 when it never is);
    // the required area of such a face is at least this, and minimumToegepast says it governed.
    std::array<double, 2> AsMin{};
    std::array<int32_t, 2> minimumToegepast{};
    // How far the centroid of a face's bars lies beyond its first layer when they take two layers [mm]: the
    // design of the item takes its layer there.
    std::array<double, 2> laagZwaartepunt{};
    int32_t teSmal = 0;                      // 1: the bars of a face do not fit in two layers
    // The longitudinal bars of torsion added to each face (EN 1992-1-1 6.3.2(3)): half of the torsion zones'
    // A_sl on the top face and half on the bottom face, also in the compression chord (not reduced by the
    // compressive force there). The distribution adds them to the required areas.
    std::array<double, 2> AsTorsie{};
    double doorsnedeWaarde = 0;              // section value after the design (the effective depth, mm)
    std::array<int32_t, 2> vlag1016{};       // per moment sign (1: non-negative governing moment)
    int32_t gedrongen = 0;                   // deep-beam flag
    int32_t status = 0;                      // -4 when no reinforcement could be designed
    int32_t code = 0;                        // result code of the design (0, 1007, 1012, 1016, ...)
    int32_t tweedeOnderlaag = 0;             // take the second bottom layer for the bottom position
    int32_t analyseVlag = 0;                 // analysis flag of the governing position
    int32_t klemBegin = 0, klemEind = 0;     // keep positions 2 mm inside the begin / end
    // The bars of the distribution: layers 0 first bottom, 1 first top, 2 second bottom, 3 second top.
    std::array<WapLaag, 4> lagen{};
    bool verdeeld = false;                   // the distribution has filled the layers
    std::vector<GroepBereik> groepen;        // the extents of the bar groups of the item's face
    std::array<VloerNet, 2> netten{};        // floor elements: the mesh per face (0 bottom, 1 top)
    // The end of the item moved forwards by the shift of the moment line [mm] (the strut angle of the stirrup
    // zone there).
    double xEindVerschoven = 0;
    BetonUitslag uitslag;                    // the item's verdict: its bending design and the bars laid
    // The face of the item: 1 top for a non-negative governing moment, else 0 bottom.
    int Zijde() const { return mMaatgevend >= 0.0 ? 1 : 0; }
};

struct WapStatusRecord {
    int32_t status = 0;
    std::vector<BetonReden> redenen;         // why the status is not 1
};

// The status of the stirrup design of a situation: 0 not run or broken off, 1 done, -1 failed.
struct DwkStatus {
    int32_t status = 0;
    std::vector<BetonReden> redenen;         // why the status is not 1
};

// The interface shear of a compression layer cast on the section (EN 1992-1-1 6.2.5) at a position: stresses
// N/mm2, areas per length mm2/m. The parts of v_Rdi are kept so that the check can be repeated for another
// reinforcement across the joint.
struct AansluitvlakResultaat {
    int32_t vlag = 0;                        // 1 once checked (the section has a compression layer)
    int32_t soort = 0;                       // joint surface 11 very smooth .. 14 indented
    int32_t teHoog = 0;                      // 1: v_Edi above 0.5 nu f_cd, no reinforcement helps
    double vEdi = 0, vRdi = 0;               // v_Rdi with the reinforcement present
    double vRdiMax = 0;                      // 0.5 nu f_cd
    double vRdiBeton = 0;                    // c f_ctd + mu sigma_n
    double staalFactor = 0;                  // f_yd (mu sin alpha + cos alpha) / b_i [N/mm2 per mm2/mm]
    double AsNodig = 0, AsAanwezig = 0;      // required and present across the joint
};

// A stretch of the beam with constant stirrups (positions mm, forces N, stresses N/mm2, areas per length
// mm2/m).
struct DwkZone {
    int32_t volgNr = 0;
    int32_t soort = 0;                       // 0 shear alone, 1 torsion with shear
    double start = 0, eind = 0;
    double referentie = 0;                   // governing position of the zone's last interval
    double VEd = 0;                          // largest design shear force of the zone
    double Asw = 0;                          // required stirrup area (the minimum included)
    double AswTorsie = 0, Alangs = 0;        // torsion stirrups [mm2/m] and longitudinal bars [mm2] (kind 1)
    double diameter = 0, hoh = 0, slMax = 0;
    double vRdc = 0, vRds = 0, vRdmax = 0, vEd = 0, vRd = 0;
    double TEd = 0;                          // largest torsion moment [Nmm] (kind 1)
    double Aopg = 0, vopg = 0;               // bent-up bars: area [mm2] and the stress left for them
    double Vstart = 0, Veind = 0;            // shear force 3 mm inside the ends
    int32_t verloop = 0;                     // 0 even, 1 rising, -1 falling
    int32_t poten = 0, extra = 0;            // legs, extra stirrups per set
    int32_t methode = 1;                     // 1 stirrups, 2 bent-up bars, 3 paired stirrups, 4 more legs
    int32_t doorsnedeNr = -1, staafNr = 0;
    int32_t status = 0;                      // bits 0x1, 0x7, 0x40, 0x80, 0x100
    int32_t wapeningType = 1;                // the section's shear reinforcement: 1 stirrups, 0 bent-up bars
    int32_t brandPaar = 0;                   // 1 once evened out against a zone of the other situation
    double theta = 0;                        // the strut angle the zone is designed with [degrees]
    // fire zones: the stirrups' temperature theta_p [degrees C] and their strength f_swd,fi [N/mm2]
    double thetaP = 0, fswdfi = 0;
    AansluitvlakResultaat aansluit;          // interface shear of the zone's governing interval
    BetonUitslag uitslag;                    // the zone's verdict: stirrups, strut, interface
};

// The longitudinal shear between web and flange over one length of a flange in compression (EN 1992-1-1
// 6.2.4): the half of an item from its end to its governing point, and the overhang that governs there.
struct FlensSchuif {
    double van = 0, tot = 0;                 // the half of the item [mm]
    int32_t flensZijde = 1;                  // the face the flange lies on (1 top, 0 bottom)
    int32_t overstek = 0;                    // the governing overhang: 0 left, 1 right of the web
    double dx = 0;                           // the length over which the force grows [mm]
    double dF = 0;                           // the growth of the overhang's force over dx [N]
    double hf = 0;                           // the flange's thickness there [mm]
    double vEd = 0;                          // dF / (h_f dx) [N/mm2]
    double vRdMax = 0;                       // nu f_cd sin theta_f cos theta_f at the angle taken [N/mm2]
    double kfctd = 0;                        // 0.4 f_ctd: no transverse reinforcement needed up to it [N/mm2]
    double cotTheta = 0;                     // cot theta_f taken (1 .. 2)
    double AsfNodig = 0;                     // A_sf / s_f across the joint [mm2/m], 0 when none is needed
    int32_t status = 0;                      // 1 no reinforcement, 2 reinforcement needed, -1 the strut fails
    BetonUitslag uitslag;
};

// The anchorage of the bottom bars at a simple end support of the beam (ruzer1_eindverankering.h).
// How the bars at a simple end support are anchored.
enum class EindVerankeringSoort : int32_t {
    Geen = 0,       // not a simple end support (held rigidly, no bottom zone there, no shear force)
    Recht = 1,      // straight bars within the support
    Omgezet = 2,    // bars bent up at the beam end
    Onmogelijk = 3, // the bars cannot be anchored (the beam fails)
};

// The check of one end of the beam.
struct EindVerankering {
    EindVerankeringSoort soort = EindVerankeringSoort::Geen;
    double x = 0;                  // the beam end [mm]
    double VEd = 0;                // |V_Ed| at the end [N]
    // cot theta of the stirrups of the end's zone (a_l = z cot theta / 2, vertical stirrups); 0 without shear
    // reinforcement (a_l = d with z = 0.9 d)
    double cotTheta = 0;
    double FE = 0;                 // the force to anchor [N] (the grillage knows no axial force: N_Ed = 0)
    double AsVeld = 0;             // the bottom bars the item of the end lays [mm2]
    double AsOpleg = 0;            // the bars that reach the support [mm2]
    double aantal = 0;             // their number
    double diameter = 0;           // the largest of their diameters
    double sigma = 0;              // F_E / A_s of the bars at the support [N/mm2]
    double fyd = 0;
    double alpha1 = 1;             // of the bend: 0.7 where c_d of a bent bar is above 3 diameters, else 1
    double lbdRecht = 0, lbdOmgezet = 0;   // l_bd of a straight bar and of a bar bent up
    double oplegBreedte = 0;       // the support's size (0: a point support)
    // the length from the support's face along the bar: straight up to the beam end less the cover; bent up
    // at the end with its leg up to the level of the top bars (less the bend's own shortening)
    double beschikbaarRecht = 0, beschikbaarOmgezet = 0;
    double poot = 0;               // the leg of a bent bar that the anchorage uses [mm]
    int32_t extraGroepen = 0;      // groups of the span carried on to the support for this end
    BetonReden reden;              // Onmogelijk: the reason of the beam's verdict ("cannot be anchored")
};

struct BetonSituatieResultaat {
    bool heeftStatus = false;
    WapStatusRecord status;
    std::vector<WapItem> items;
    DwkStatus dwkStatus;
    std::vector<DwkZone> zones;
    std::vector<LangsWapItem> staven;        // the bar list of the beam, both sides (BouwStavenLijst)
    std::vector<FlensSchuif> flensSchuif;    // a flanged beam: web-flange shear of the flanges in compression
    std::array<EindVerankering, 2> eindVerankering{};  // the anchorage at the start and the end of the beam
};

// A bar range of a face (prescribed-reinforcement ranges; empty until the bar layout builds them).
struct WapBereik {
    double start = 0, lengte = 0;            // mm
    double b1 = 0, b2 = 0;                   // widths
    int32_t schakelaar = 0;
};

// A zone of a wide-slab floor beam: a run of sectors with the same zone number (the sectors' SlabID).
struct BreedplaatZone {
    int16_t nummer = 0;                      // the sectors' zone number (1..)
    int32_t sleutel = 0;                     // 1-based order of the zone along the beam
    double van = 0, tot = 0;                 // mm
};

struct BetonBalkData {
    int32_t elementSoort = 0;                // ElementType of the section's record
    int32_t rekenType = 0;                   // calculation type in effect: 0 mm2, 1 bar diameters (always 1 for kind 4)
    int32_t rekenTypeGewoon = 0;             // the record's own ReinforcementCalculationType
    int32_t beugelStrategie = 0;             // AlternativeStirrupDesignSolution
    int32_t balkIndex = 0;                   // 0-based
    double lengte = 0;                       // mm
    std::vector<WalgStrook> stroken;         // in x order
    std::array<BetonSituatieResultaat, 2> resultaat;  // per situation
    std::array<std::vector<WapBereik>, 2> bereiken;   // per face (0 bottom, 1 top)
    int32_t heeftBrand = 0;
    int32_t situatie = SITUATIE_NORMAAL;
    int32_t bundelen891 = 0;
    int32_t doorsnedeRef = -1;
    int32_t voorgespannen = 0;
    // Reasons of the beam's design that belong to no item or zone (stirrup data of a stretch, floor meshes, ...).
    std::vector<BetonReden> redenen;
    std::vector<BreedplaatZone> breedplaatZones;  // only for a wide-slab floor (element kind 4), in x order
    // The beam's start (end) carries a moment in the ultimate envelope: it is held rigidly by what adjoins it (a
    // further beam, a clamped support), and bars needed at that end run on into it.
    bool doorgaandBegin = false, doorgaandEind = false;
};

// The wide-slab zone whose [van, tot] holds x (a wide-slab floor beam only); false and a zeroed zone otherwise.
bool ZoekBreedplaatZone(const BetonBalkData& d, double x, BreedplaatZone& z);

// One read of member results along a beam: a point count and one or two chains (two result sets) of the
// analysis kernel in beam positions (m).
struct WapResultaatSet {
    int aantal = 0;                          // points per set, its closing point included
    int twee = 0;                            // 1: two sets
    kprek::RekLijst punten;
    bool gelezen = false;
    int Sets() const { return gelezen ? (twee ? 2 : 1) : 0; }
    // The points of set i (without the closing point) and their count.
    const kprek::RekResultPoint* Set(int i, int& n) const;
};

// The results a situation is designed from: moments (quantity 1), shear forces (0), torques (14) and the
// moments of the special selection; the analysis context to evaluate them in.
struct WapResultaten {
    WapResultaatSet momenten, dwarskrachten, speciaal;
    WapResultaatSet torsie;                  // torque (quantity 14); not read when the analysis has none
    // The moments of the crack-width combinations (GetScheurwijdteCombType) in `scheur->momenten`; null when
    // the project has none or in the fire situation.
    std::shared_ptr<const WapResultaten> scheur;
};

// ---- lookups of the stretches and positions

// The stretch whose end is at or past x (the last otherwise); null without stretches.
WalgStrook* ZoekWapBereikNode(BetonBalkData& d, double x);
const WalgStrook* ZoekWapBereikNode(const BetonBalkData& d, double x);
// The given stretch when x lies in it, else ZoekWapBereikNode.
WalgStrook* ZoekStrookBijPositie(BetonBalkData& d, WalgStrook* s, double x);
// Data of position x on the tension side: bar-piece length l (mm), widths b1, b2 and switch s of the bar range
// that holds x (0 without one).
void WalgPositieGegevens(const BetonBalkData& d, const kprek::RekenModel* m, int zijde, double x, double& l, double& b1,
                         double& b2, int& s);
// Position z (mm, y upward, top face 0) of layer 0 first bottom, 1 first top, 2 second bottom, 3 second top:
// face reference -/+ (cover + stirrup + half the bar), second layers the layer spacing further in; variant 1
// takes the alternative bar size when it is set.
double WalgLaagPositieMetDekking(const WalgStrook& s, int laag, int variant);
// 1 when the sector of the beam that holds x runs between two sections or its section varies; 0 otherwise.
int WalgSectorOpPositie(KpModel& m, int balk, double x);
// Recomputes the section quantities of the stretch's section object (for a varying section).
int WalgDoorsnedeGrootheden(WalgStrook& s, double x);
// The record's strut angle held within 1 <= cot theta <= 2.5 [degrees].
double BegrensDrukdiagonaalHoek(double theta);
// The strut angle at x [mm]: that of the stirrup zone that holds x, else that of the stretch there (45 degrees
// without one). The stirrups, the shift of the moment line and the report take this one angle.
double DrukdiagonaalHoek(const BetonBalkData& d, double x);
// The bar size of a face of a stretch (the record's default diameter below 0.1).
double WalgStaafMaat(const WalgStrook& s, int zijde);
// The analysis model's mark 0x1000 at x (m) on a side: our analysis model carries no such marks, so 0.
int WalgAnalyseVlag(const kprek::RekenModel* m, int balk, double xMeter, int zijde);
// The bar range of a face that holds x: its start and length (0 and the beam length when none does).
void WalgBereikOpPositie(const BetonBalkData& d, int zijde, double x, double& start, double& lengte);
// The analysis bar of the beam that holds x (mm; tolerance 0.1 mm; richting 0 backwards, 1 forwards, 2 plain):
// its start and length (mm) and its index (0-based in the analysis model), -1 when none.
int ZoekStaafdeelOpPositie(const kprek::RekenModel* m, int balk, double x, int richting, double& start, double& lengte);
// Does nothing: the model carries no imposed strains yet.
void WalgZetVoorrekBelasting(BetonBalkData& d, WalgStrook& s, double x);
// Whether a section of the current beam is prestressed (our model has no prestressed sections: false unless
// the data say so).
bool IsHuidigeBalkVoorgespannen(const BetonBalkData* d);

// Value of a result set on a chain at x (mm). Evaluation (zoek 0): quantity 1 moment [Nmm] (|M| below 10000
// counts as 0), 0 shear [N], 14 torque [Nmm]; set `set` of the read. Search (zoek non-zero): the position from
// x onwards where the curve reaches `waarde`, written into x. 0 on success, non-zero otherwise.
int WaardeOpPositie(int zoek, kprek::RekContext& ctx, const WapResultaatSet& r, int set, int grootheid, double& x,
                    double& waarde);

// The item list of the data's design situation, null when its status record is missing or not positive.
std::vector<WapItem>* GetWapItemLijst(BetonBalkData& d);

// ---- lookups of sections along a beam

// The 0-based section index at x (m): the sector that holds x, else the beam's default section.
int DoorsnedeIndexOpPositie(KpModel& m, int balk, double x);
// i, or the last reinforced-section index when i lies beyond it.
int BegrensProfielIndex(const KpModel& m, int i);
// Distance from the face (1 top, other bottom) to the centre of its first layer at x (m), from the record of
// the section there: half the bar plus the cover; kind 0 plus the stirrup; kinds 1, 3, 4 plus the second-layer
// spacing when the face has two layers. 0 without a record.
double WapeningsLaagAfstand(KpModel& m, int balk, double x, int zijde);
// Layer position relative to the top face (negative downwards).
double WapeningsLaagZ(KpModel& m, int balk, double x, int zijde);
// A distribution: points {position, value left, value right}.
struct VerloopPunt {
    double x = 0, links = 0, rechts = 0;
};
// Over every segment of increasing positions that holds x, the value interpolated from the right value of its
// first point to the left value of its second; the result starts at 0 and takes the largest (welke 1) or the
// smallest (welke 0). Fewer than two points give 0.
double VerloopExtreemOpPositie(double x, int welke, const std::vector<VerloopPunt>& tabel);

}  // namespace ruzer1
