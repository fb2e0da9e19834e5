// Prescribed reinforcement of a concrete beam: the work mode's state, the ranges laid out from the design, the
// bars that the ranges give a reinforcement item, the section check at an item with its error list, the
// position table of the dialog "Voorgeschreven wapening" (rows per layer, their checks and how they change the
// ranges) and the beam's quantities. Lengths in mm along the beam, areas mm2, moments Nmm (shown in kNm).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "KpModel.h"
#include "KpVwapBereik.h"
#include "kpbet_scheur.h"
#include "ruzer1_balkdata.h"

namespace ruzer1 {

// ---- the mode state (one for the process; VwapReset for every new project)

int GetVwapModus();
// A running mode value is remembered first; the new value is then in use (0 = off).
void SetVwapModus(int waarde);
int GetVwapLaatsteModus();
// Moment type of the moment line: 1 strength, 2 crack formation, 3 crack width, 8 fire, 9 Wbij, 10 Wmax.
int GetVwapMomType();
void ZetVwapMomType(int type);
bool GetVwapToonStijfheden();
bool GetVwapToonScheurwijdtes();
int GetVwapToonKeuze();
void SetVwapToonStijfheden(int vlag);
void SetVwapWeergave(int vlag);
void SetVwapToonKeuze(int keuze);
bool IsVwapInitBezig();
void ZetVwapInitBezig(int balkPlusEen);
// Mode off, remembered mode 1, moment type 1, display switches 0.
void VwapReset();
// The combination type whose envelope a moment type draws: 1 for strength, 6 for fire, else the crack-width
// type of the norm.
int VwapCombinatieType(int momType, int scheurType);

// ---- ranges and items

// The stretch over which a range's bars count: from Begin + max(0, 69.9 - VerlengingBegin) to
// Eind - max(0, 69.9 - VerlengingEind); a joined end counts right up to the joint.
void VwapEffectiefBereik(const VwapBereik& r, double& van, double& tot);
// The position at which an item is checked: max(start + 2, min(governing point, end - 2)).
double VwapItemPositie(const WapItem& it);

// One bar slot of a layer of an item.
struct VwapSlot {
    double aantal = 0, diameter = 0, bundels = 0;
    int32_t staafSoort = 0, bundelSoort = 0, breedte = 0;
    std::vector<int> bereiken;               // the ranges gathered into the slot
};
// The bars the ranges give an item: per layer (0..3) two basic slots and three additional slots, and the area
// per side.
struct VwapItemStaven {
    std::array<std::array<VwapSlot, 2>, 4> basis{};
    std::array<std::array<VwapSlot, 3>, 4> bijleg{};
    std::array<double, 2> oppervlak{};
    double LaagOppervlak(int laag) const;
    int LaagStaven(int laag, double& diameter) const;  // bars of the layer and the largest diameter
};

// Gathers the bars of every range of side `zijde` that is effective at the item into the item's slots (a basic
// range into the first basic slot of its layer with its diameter within 0.01 or empty, an additional range into
// the first additional slot of that kind; a range without a free slot is not counted). On a wide-slab floor on
// layer 0 a range nearer to its zone end than its anchorage length counts with d / anchorage.
void VwapItemWapening(const BetonBalkData& d, const VwapBereikTabel& t, const WapItem& it, int zijde,
                      VwapItemStaven& s);
// Whether an item of the range's side has its governing point within NodigBegin..NodigEind.
bool IsItemInBereik(const BetonBalkData& d, const VwapBereik& r);

// Lays out the ranges from the designed bar list of the beam (the normal situation): every bar group of the
// list becomes a range with its bars, needed stretch and anchored ends; basic ranges of one side that continue
// each other with the same bars become one range. Whether a range's bars follow the width comes from the
// section's reinforcement text (VwapBreedteSoortBepalen); such ranges that continue each other at the same
// spacing are joined into a chain, ranges end at the changes of width (VwapBereikenAanSectieGrens), and those
// that cross a change of width are split there. The table is emptied first. The number of ranges.
int VwapIndelenUitItems(const BetonBalkData& d, VwapBereikTabel& t);

// ---- the section check at an item

// Texts of the check ("BET_VWAP", 26 lines, 0-based).
std::string GetVwapTekst(int regel);

// The design moment exceeds the capacity: |Md| > |Mu| x 1.001.
bool VwapMomentOverschreden(double Md, double Mu);
// "Md %.2lf > Mu %.2lf" in kNm.
std::string VwapMomentRegel(double Md, double Mu);
// The line of the error list for ranges that reach the position but found no row of the table.
std::string VwapNietGetoondTekst(int n);

struct VwapControle {
    double Md = 0, Aa = 0, Mu = 0;           // Nmm, mm2 (the item's side), Nmm
    int status = 0;                          // the library's status, -8 too little compression reinforcement
    int resultaat = 0;                       // 0 no finding, -5 findings
    std::vector<std::string> fouten;         // the error list
    bool ok = false;
};
// Checks the section at the item with the bars the ranges give it (both sides): moment capacity, compression
// zone, minimum and compression reinforcement, clear distance per layer. False when the section cannot be set
// up at the position (nothing written then). With `registreer` the section with its bars becomes the one the
// cross-section verification shows (ruzer1_verificatie.h).
// With `brand` the section is checked in fire (the moment it resists with its bars at their temperatures, each
// bar at its place across the width); false then when the section has no fire design.
bool VwapControleerPositie(BetonBalkData& d, const VwapBereikTabel& t, const WapItem& it, VwapControle& uit,
                           bool registreer = false, bool brand = false);

// The bars of both faces as bar records of the stretch's section (bottom face first); with `brand` each bar a
// record at its place across the width (as the check in fire takes them).
std::vector<KpbetLangsWap> VwapStaafRecords(const WalgStrook& s, const BetonBalkData& d, const VwapItemStaven& st,
                                            bool brand);

// The moment the stretch's section resists with `staven` (bar records of its section) at the layer positions of
// its covers, for a design moment `M` (Nmm, its sign the side in tension): the library's status, `res` its
// result. The bars stay on the section (for checks that read them next); the caller takes them off.
int VwapOpneembaarMoment(const WalgStrook& s, const BetonBalkData& d, KpbetDoorsnede* ds,
                         const std::vector<KpbetLangsWap>& staven, double M, KpbetWapRes& res);

// Puts a stretch's section in fire for its lifetime (with `brand`, when the section can be designed in fire and
// is not in fire already) and back afterwards.
class VwapBrandSectie {
public:
    VwapBrandSectie(WalgStrook& s, bool brand);
    ~VwapBrandSectie();
    VwapBrandSectie(const VwapBrandSectie&) = delete;
    VwapBrandSectie& operator=(const VwapBrandSectie&) = delete;
    bool Aan() const { return aan_; }

private:
    KpbetDoorsnede* ds_ = nullptr;  // switched on here: switched off at the end
    bool aan_ = false;
};

// The provided reinforcement at a check point x [mm] of side `zijde` (0 bottom, 1 top), in the item `it` that
// holds it: the bars of the ranges effective at x, the resisting moment of the section with them for a moment
// that stretches the side (M_Rd, Nmm, positive) with its neutral-axis depth, and the crack-controlled moment of
// the side with those bars at M_Rd (ruzer1_scheur.h; 7.3.4 when `methode734`, else 7.3.3). False when the
// section cannot be set up at x.
struct VwapPuntWeerstand {
    VwapItemStaven staven;
    double MRd = 0, x = 0;                   // Nmm, mm
    double Mfreq = 0;                        // Nmm, positive; 0 when the crack check gave none
    bool heeftMfreq = false;
};
bool VwapWeerstandOpPositie(BetonBalkData& d, const VwapBereikTabel& t, const WapItem& it, double x, int zijde,
                            bool methode734, VwapPuntWeerstand& uit);

// The bars the ranges give the section at x [mm] (both faces, as an item there would count them). False when
// the beam has no items.
bool VwapStavenOpPositie(const BetonBalkData& d, const VwapBereikTabel& t, double x, VwapItemStaven& st);
// The crack width (EN 1992-1-1 7.3.4) at x [mm] under M [Nmm; its sign gives the tension face] with the bars the
// ranges give the section there (both faces, long-term k_t): the library's record with w_k, its limit w_k,max
// and M_cr; w_k is 0 up to the cracking moment. False without a concrete section at x or without bars (1 mm2 at
// least) in the tension face.
bool VwapScheurwijdteOpPositie(BetonBalkData& d, const VwapBereikTabel& t, double x, double M, KpbetScheurRecord& rec);

// ---- the position table

inline constexpr int kVwapTabelRegels = 12;
struct VwapTabelRegel {
    int bereik = -1;                         // range index of an additional row; -1 for a basic row
    std::string merk;                        // letter label(s), "a+b" when one row stands for two ranges
    int laag = 0;                            // layer code: 0 none, 1 first, 2 second layer
    std::string wapening;                    // "2x16", "3x20 (1B)", "2x16+1x20", or an area
};
struct VwapPositieTabel {
    std::array<VwapTabelRegel, kVwapTabelRegels> regels{};
    int R0 = 1, R1 = 1;                      // basic rows 0..R0-1, additional rows R0..R1-1
    int lagen = 1;                           // layers of the side
    int nietGetoond = 0;                     // ranges that reach the position but found no row
};

// Layer counter of a typed layer code and back (floors, walls and wide-slab floors with their main
// reinforcement in the second layer count the other way).
int VwapLaagCodeUitTabel(const BetonBalkData& d, int zijde, int code);
int VwapLaagCodeNaarTabel(const BetonBalkData& d, int zijde, int teller);

// Fills the table for the item: one basic row per layer (the basic ranges that reach the position), one
// additional row per additional range that reaches it (at most 4; the rest is counted in nietGetoond).
void VwapVulPositie(const BetonBalkData& d, const VwapBereikTabel& t, const WapItem& it, VwapPositieTabel& p);

// Outcome of a row check: 0 accepted, else the message of the refusal.
enum VwapRegelFout : int {
    VWAP_OK = 0,
    VWAP_WAP_INVERR,                         // the text is no bar text
    VWAP_LAAG_INVERR,                        // layer code beyond the layers of the side
    VWAP_MAXDIAM,                            // more than two diameters in a layer
    VWAP_MAXVERL,                            // more than three additional rows in a layer
    VWAP_TEVEELBUN,                          // more bundles than the bars allow: the maximum is kept
    VWAP_BUNDEL_DIAMETERS,                   // bundles of different diameters where they may not share one
    VWAP_TEVEELBUN2,                         // bars of different diameters in more bundles than allowed
};
struct VwapRegelUitslag {
    VwapRegelFout fout = VWAP_OK;
    int laag = 0;                            // the layer counter the message names
    int toegestaan = 0;                      // the allowed bundles
    double diameter = 0;
    int aantal = 0;                          // the bundles found (VWAP_TEVEELBUN2)
    bool aangepast = false;                  // the rows were brought back to the maximum: the edit stands
    bool Weigert() const { return fout != VWAP_OK && !aangepast; }
};
// The name of the message of a refusal ("VWAP_MAXDIAM", ...); empty for VWAP_OK.
const char* VwapRegelFoutNaam(VwapRegelFout f);

VwapRegelUitslag VwapControleerLaag(const VwapPositieTabel& p, int rij);
VwapRegelUitslag VwapControleerRegel(const BetonBalkData& d, const WapItem& it, const VwapPositieTabel& p, int rij);
VwapRegelUitslag VwapControleerDiameters(const BetonBalkData& d, const WapItem& it, const VwapBereikTabel& t,
                                         const VwapPositieTabel& p);
// The bundles of the first layer of the item's side, after row `rij` was edited. The basic bars and every
// additional row count, per diameter. Where the section bundles additional bars to the basic bars (its
// `bundelen` 2), the bundles of a diameter may not exceed the basic bars of that diameter that are not bundled
// yet; otherwise a bundle takes two bars, so the bundles of a diameter are at most half its bars. Bundles
// beyond that are taken off, first in row `rij`, then in the additional rows from R0 on, and the outcome names
// the maximum (VWAP_TEVEELBUN, or VWAP_BUNDEL_DIAMETERS when the maximum is 0 because the bars would be
// bundled to bars of another diameter while 8.9.1(1) is not applied) with `aangepast` set. Where bars of
// different diameters may share a bundle (the setting "Bundelen_8_9_1" on and the diameters within the ratio of
// EN 1992-1-1 8.9.1) the bundles are counted over the whole layer, and too many refuse the edit
// (VWAP_TEVEELBUN2 with the bundles and the maximum).
VwapRegelUitslag VwapControleerBundels(const BetonBalkData& d, const WapItem& it, const VwapBereikTabel& t,
                                       VwapPositieTabel& p, int rij);
// The area of a row text typed for a layer that takes its reinforcement as an area: value / 1.0002 - 0.0001.
double VwapOppervlakUitTekst(double waarde);

// Applies the table to the ranges: a row with a mark sets the bars of its range (a blank text empties it); a
// row with bars and without a mark makes a new range laid symmetrically about the position over its anchorage
// length (basic for a basic row, additional otherwise), whose letter is written into the row. 1 when done, 0
// when the table cannot grow. A range joined to others takes its chain along: counted bars ("3x16") merge the
// chain into the range (the other pieces removed), bars at a spacing ("12-200") give each piece the share of its
// width; a range whose bars came to follow the width is bounded to the section of the position and split where
// the width changes. `gewijzigd` (when given) receives the ranges made and those whose bars changed (count by
// more than 0.01, diameter or bundles by more than 0.1, bundling or layer), by their places after removals and
// splits.
int VwapTabelToepassen(BetonBalkData& d, VwapBereikTabel& t, const WapItem& it, VwapPositieTabel& p,
                       std::vector<int>* gewijzigd = nullptr);

// Whether items a and b carry the same additional bars on a's face (as the ranges give them): for both layers
// of the face the three additional slots hold the same count and the same diameter.
bool WapItemZelfdeBijleg(const BetonBalkData& d, const VwapBereikTabel& t, const WapItem& a, const WapItem& b);
// Whether no additional bars of side `zijde` begin or end between p1 and p2: every additional range of the side
// with bars holds both points or neither (ends count as inside), and its bar line, interpolated between
// HoogteBegin and HoogteEind over its needed stretch, lies within the section at both points or at neither.
// False when the first range of the table is unlabelled.
bool VwapGeenBijlegEindeBij(const BetonBalkData& d, const VwapBereikTabel& t, int zijde, double p1, double p2);
// The item with which a table applied at item `it` is treated as one: the first item of the same face that ends
// where `it` begins (ervoor true), else the next item of the list when it has the same face and begins where
// `it` ends; either only when no additional bars end at the joint and both items carry the same additional
// bars. Null when there is none.
const WapItem* VwapNaastItem(const BetonBalkData& d, const VwapBereikTabel& t, const WapItem& it, bool& ervoor);

// Anchorage length of a bar of `diameter` in layer `laag` at the item's section (EN 1992-1-1 8.4).
double VwapVerankeringslengte(const BetonBalkData& d, const WapItem& it, int laag, double diameter);

// ---- the lengths of the additional ranges at an item (page "Lengtes" of the dialog)

inline constexpr int kVwapLengteRegels = 12;
// Columns of the prescribed lengths ("Merk;Laag;Wapening;Vanaf;Lengte;Tot").
enum VwapLengteKolom { VWAP_KOLOM_VANAF = 3, VWAP_KOLOM_LENGTE = 4, VWAP_KOLOM_TOT = 5 };

// One additional range of the item's face that crosses the item's position: what the design computed (the
// anchorage at each end, the free part beyond the needed stretch and its anchorage, the needed stretch on both
// sides of the governing point, the total) and the ends the engineer may prescribe (mm).
struct VwapLengteRij {
    int bereik = -1;            // index in the range table
    std::string merk;           // letter label
    int laag = 1;               // 1 the first layer of the face, 2 the second
    std::string wapening;       // the bars ("2x20")
    double ldBegin = 0;         // BenodigdeVerankeringBegin
    double vrijBegin = 0;       // NodigBegin - Begin - ldBegin
    std::string nodig;          // "%6.0lf+%6.0lf": x - NodigBegin and NodigEind - x
    double vrijEind = 0;        // Eind - NodigEind - ldEind
    double ldEind = 0;          // BenodigdeVerankeringEind
    double totaal = 0;          // Eind - Begin
    double vanaf = 0, lengte = 0, tot = 0;  // prescribed start, length and end
};

// The rows of the item: every additional range of the item's face whose stretch (its needed stretch widened by
// 5 mm, within its bars' ends less the anchorage) holds the item's position, in table order; at most twelve,
// the others counted in `nietGetoond`.
std::vector<VwapLengteRij> VwapLengteRijen(const BetonBalkData& d, const VwapBereikTabel& t, const WapItem& it,
                                           int* nietGetoond = nullptr);
// Whether a cell of the prescribed lengths may be typed: not the start of a range joined at its start, not
// the end of one joined at its end, not the length of one joined at both.
bool VwapLengteCelBewerkbaar(const VwapBereik& r, int kolom);
// A value typed in the prescribed lengths: the start or the end sets the length (Tot - Vanaf); the length
// keeps the middle of a free range, the start of a range joined at its start, else the end. A length that
// comes out negative (or a length typed 0 or less) becomes 1000 mm from the end or start just typed (true: the
// engineer is told, "VWAP_NEG_LENGTE").
bool VwapLengteCel(VwapLengteRij& rij, const VwapBereik& r, int kolom, double waarde);

// ---- quantities

struct VwapGewichten {
    double bereiken = 0, beugels = 0, zijstaven = 0, voorspan = 0;  // kg
    double Totaal() const { return bereiken + beugels + zijstaven; }
};
// Mass of the ranges: per range with bars of kind 1 or 2, n = ceil(length with free extensions / L - 0.05)
// pieces of L mm, mass += Mm2 / 10000 x n x L / 100 x 7.85 (kg).
double VwapBereikenMassa(const VwapBereikTabel& t, double L);
// Length of one stirrup of `poten` legs: w + a, 2h + 2w + a, 2h + 3w + 3a, 4h + 4w + 4a.
double VwapBeugelLengte(double w, double h, double a, int poten);
// Side bars of 8 mm on both faces at most 300 mm apart over the free height: 2 n len 50.265 / 1e6 x 7.85.
double VwapZijstavenMassa(double vrijeHoogte, double lengte);
// The four masses of a beam (stirrups and side bars for beam elements only; no prestressing steel in our
// model, so its mass is 0).
VwapGewichten VwapBerekenGewichten(const BetonBalkData& d, const VwapBereikTabel& t, double L);
// Concrete volume of the beam (m3) from its stretches.
double VwapBetonVolume(const BetonBalkData& d);

// ---- the run

// Results of the prescribed reinforcement of a beam, per item of the normal situation.
struct VwapBalkResultaat {
    VwapBereikTabel bereiken;                // the ranges checked
    bool voorgeschreven = false;             // the beam's ranges were edited (kept by the design)
    std::vector<VwapControle> controles;     // per item
    VwapGewichten gewichten;
    double volume = 0;
};
// After the design of a beam: a beam whose ranges follow the design gets them laid out anew (and stored in the
// beam); an edited beam keeps its ranges (tidied). Every item is then checked with the bars of the ranges.
void VwapNaOntwerp(KpModel& m, int balk, BetonBalkData& d);
// Checks every item of the beam with the ranges `t` and computes the masses and the volume (the results of
// VwapResultaat).
void VwapControleerBalk(KpModel& m, int balk, BetonBalkData& d, VwapBereikTabel t);
// The results of the last check of a beam in the model's design run (null when none).
const VwapBalkResultaat* VwapResultaat(const KpModel& m, int balk);

}  // namespace ruzer1
