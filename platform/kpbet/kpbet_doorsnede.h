// The cross-section model of the concrete library: materials (concrete, reinforcing steel), surfaces with
// their outlines, longitudinal bars and the section quantities. Owning C++ objects with named fields.
// Coordinates in mm, y upward; a section's outline as the outline library builds it (top at y = 0 for the
// parametric shapes). Strains and forces: tension positive.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kputl_outline.h"  // ContourPunt

namespace kpbet {
// Analysis of the section quantities.
enum DrsnAnalyse : int { DRSN_ALLES = 6 };
// Steel diagram of 3.2.7(2): horizontal top branch without strain limit, or inclined to k f_yk/gamma_s at
// eps_uk with the strain limited to eps_ud.
enum StaalDiagram : int { STAAL_HORIZONTAAL = 0, STAAL_HELLEND = 1 };
}  // namespace kpbet

// Concrete of a section, with its design values.
struct KpbetBeton {
  double fck = 0, fcm = 0, fctm = 0, Ecm = 0;
  double gamma_c = 1.5, alpha_cc = 1.0, alpha_ct = 1.0;
  double fcd = 0, fctd = 0;
  double eps_c = 0, eps_cu = 0, n = 2.0;  // design diagram: eps_c2/eps_c3, eps_cu, exponent
  int diagram = 1;                        // kpbet::EN2_SPAN_REK_BETON of the design diagram
  int cement = 0, toeslag = 0;
  double rho = 0;                         // density [kg/m3] (lightweight concrete)
  double phi_ef = 0;                      // effective creep coefficient
  double h = 0;                           // member depth [mm]
  int situatie = 0;                       // design situation of Table 2.1N
};

// Reinforcing steel with its design values.
struct KpbetBetonStaal {
  int soort = 0;                          // kpbet::EN2_staalsoorten
  double fyk = 0, k = 1.0, eps_uk = 0, eps_ud = 0, Es = 200000.0;
  double gamma_s = 1.15, fyd = 0;
  int diagram = kpbet::STAAL_HORIZONTAAL;
};

// A surface of a section: its concrete and its outline (the section keeps its own copies).
struct KpbetOppervlak {
  KpbetBeton* beton = nullptr;
  int32_t reserved = 0;
  int16_t vorm = 0;                       // shape code of the outline
  int32_t aantal = 0;                     // number of vertices
  ContourPunt* contour = nullptr;
};

// Values of a bar in fire (filled by KPBET_Bepaal_Temperatuur_Wapening): its temperature and the reduction of
// its strength in tension (Table 3.2a, class N: hot rolled, or cold worked for ductility class A) and in
// compression (4.2.4.3, class N).
struct KpbetBrandStaaf {
  int bepaald = 0;
  double theta = 20.0, ks = 1.0, ksc = 1.0;
};

// A longitudinal bar.
struct KpbetLangsWap {
  double x = 0, y = 0, diam = 0;
  int aantal = 1;                         // bars at this place
  int type = 2;                           // kpbet::type_wapeningstaven
  KpbetBetonStaal staal;
  double fOpp = 1.0, fSterkte = 1.0;      // factors on the area and on the strength
  int hoek = 0;                           // corner bar
  int laag = 0;                           // layer number 0..3
  double sigma_p0 = 0;                    // initial prestress of the bar [N/mm2] (0: plain reinforcement)
  KpbetBrandStaaf brand;                  // in fire
  double As() const;
};

class KpbetTemperatuurVeld;

// A bar layer of a face in fire: its level, distance from its own face, temperature and strengths (the bars of
// the layer taken together; without bars the layer's corner bar).
struct KpbetBrandLaag {
  int bepaald = 0;
  double y = 0, randafstand = 0;          // level and distance from the face [mm]
  double theta = 20.0, ks = 1.0, ksc = 1.0;
  double fsdfi = 0, fscdfi = 0;           // k_s f_yk / gamma_s,fi and k_s,c f_yk / gamma_s,fi [N/mm2]
};

// The section in fire (EN 1992-1-2 4.2 with annex B.1, the 500 degree isotherm method): the requirement and, while
// the section is set up for fire, its temperature field, the depths of the isotherm, the factor k_m of Table 6.2N,
// the layers and the stirrups; the normal section is kept to return to.
struct KpbetBrandGegevens {
  double minuten = 0;                     // required fire resistance [min]; 0: none
  int zijde = 2;                          // the heated face: 2 bottom, 1 top (kpbet::verhittingszijde)
  int aan = 0;                            // 1 while set up for fire
  std::shared_ptr<const KpbetTemperatuurVeld> veld;
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // the normal section's extent
  double a500 = 0, a500Zijkant = 0;       // depth of the 500 degree isotherm at the heated face and at the sides
  double km = 1.0;
  KpbetBrandLaag laag[2];                 // 0 bottom, 1 top
  double thetaP = 0, fswdfi = 0;          // stirrups: temperature at their reference point, f_ywk k_s / gamma_s,fi
  // the normal section
  std::vector<std::vector<ContourPunt>> contouren;
  std::vector<KpbetBeton> betons;
  KpbetBeton betonDwk;
  KpbetBetonStaal staalLangs, staalDwk;
};

// The cross-section object.
struct KpbetDoorsnede {
  int32_t geldig = 0;                     // 1 once the quantities were determined
  int soort = 0;                          // kind of member
  double ouderdom = 28;                   // age of the concrete [days]
  std::vector<std::vector<ContourPunt>> contouren;
  std::vector<KpbetBeton> betons;         // concrete of each surface
  KpbetBeton betonDwk;                    // concrete for shear
  bool heeftBetonDwk = false;
  KpbetBetonStaal staalDwk;               // steel of the stirrups
  bool heeftStaalDwk = false;
  KpbetBetonStaal staalLangs;             // steel of the longitudinal bars the design asks for
  bool heeftStaalLangs = false;
  std::vector<KpbetLangsWap> staven;      // longitudinal bars
  std::vector<KpbetLangsWap> basisStaven; // basic (continuous) bars
  double yBoven = 0, yOnder = 0;          // levels of the top and bottom bar layers
  bool heeftPosities = false;
  // quantities (KPBET_Bepaal_Drsn_Grootheden)
  double A = 0, yc = 0, I = 0, ymin = 0, ymax = 0;
  std::vector<double> niveau;             // vertex levels, ascending
  std::vector<double> bOnder, bBoven;     // width just above each level and just below the next
  KpbetBrandGegevens brand;               // fire
};

// Materials. KPBET_Create_Beton refuses f_ck above 90 N/mm2 (the end of Table 3.1).
int KPBET_Create_Beton(double fck, int cement, int toeslag, double rho, int bGescheurd, int bKf, int eSituatie,
                       int eGewapend, int reserved, double alpha_cc, double alpha_ct, double gamma_c, double phi_ef,
                       double h, int eSpanRek, KpbetBeton** out);
int KPBET_Create_BetonStaal(int soort, double fyk, double eps_uk, int eDiagram, int eSituatie, int reserved,
                            KpbetBetonStaal** out, int reserved2);
void KPBET_Delete_Materiaal(KpbetBeton** m);
void KPBET_Delete_Materiaal(KpbetBetonStaal** m);

// The section object
KpbetDoorsnede* KPBET_New_Drsn();
void KPBET_Delete_Drsn(KpbetDoorsnede** d);
int KPBET_Init_Drsn(KpbetDoorsnede* d, int soort, double ouderdom);
int KPBET_Copy_Drsn(KpbetDoorsnede* dst, const KpbetDoorsnede* src);
// Drops the computed quantities (the input stays).
void KPBET_Delete_Drsn_Ber(KpbetDoorsnede* d);
// Sets surface `index` (0-based; `aantal` surfaces from the record array); copies outlines and concrete.
int KPBET_Set_Drsn_Oppervlak(KpbetDoorsnede* d, int index, int aantal, const KpbetOppervlak* opp);
int KPBET_Set_MateriaalDwarskrachtBeton(KpbetDoorsnede* d, const KpbetBeton* beton);
// The steel of the longitudinal reinforcement that the design of the section along a beam reads
// (KPBET_Bereken_Wapening with a KpbetBuigingVraag); 1 when set.
int KPBET_Set_MateriaalLangsWapening(KpbetDoorsnede* d, const KpbetBetonStaal* staal);
// Fire (EN 1992-1-2, kpbet_brandsectie). The requirement of the section: minutes of standard fire on the heated
// face (2 bottom, 1 top); a beam (kind 0) is heated on its sides too, a floor (kind 1, 4) on that face alone.
// 1 when stored (0 < minuten <= 600).
int KPBET_Set_Drsn_Brandeis(KpbetDoorsnede* d, double minuten, int verhittingszijde);
// 1 when the section can be designed in fire: it has a requirement, is a beam or floor and a rectangle.
int KPBET_IsBrandToegestaan(const KpbetDoorsnede* d);
// Switches the section to fire (1) or back (0). In fire: the section reduced by the 500 degree isotherm (annex
// B.1: the depth at the heated face and, for a beam, at the sides taken off), the concrete at f_ck and the
// steel at f_yk (gamma_M,fi 1.0, alpha_cc 1.0), the bars' strengths by their temperatures, moments divided by
// k_m of Table 6.2N. 0 when fire is not allowed for the section or the isotherms leave no section.
int KPBET_Set_RekenMetBrand(KpbetDoorsnede* d, int bBrand);
// Temperatures of the bars at level `afstand` (section coordinates) and the values of that face's layer
// (brand.laag). Needs a requirement; 1 when done.
int KPBET_Bepaal_Temperatuur_Wapening(KpbetDoorsnede* d, double afstand);
// Temperature at a point of the section (section coordinates) after the required duration; -1 without one.
double KPBET_Drsn_Temperatuur(const KpbetDoorsnede* d, double x, double y);
// The stirrups in fire: temperature theta_p at their reference point (xBeen, y) and f_swd,fi = k_s(theta_p)
// f_ywk / gamma_s,fi of the steel (Table 3.2a) into brand.thetaP and brand.fswdfi; a section in fire with stirrup
// steel then designs its stirrups at f_swd,fi. 1 when done. (The shear concrete set while in fire is kept for the
// normal section and taken at its values in fire.)
int KPBET_Bepaal_Temperatuur_Beugels(KpbetDoorsnede* d, double xBeen, double y, const KpbetBetonStaal* staal);
// k_s in tension of a steel at theta: Table 3.2a, class N, cold worked for ductility class A (eps_uk below 5 %),
// else hot rolled.
double KPBET_Brand_ks(const KpbetBetonStaal* staal, double theta);
// Area, centroid, second moment and the width table; 1 when the section has an area.
int KPBET_Bepaal_Drsn_Grootheden(KpbetDoorsnede* d, int eAnalyse, int eRichting, int bGescheurd, int bBrand);
int KPBET_Set_Drsn_Pos_LangsWapening(KpbetDoorsnede* d, double yBoven, double yOnder);
// Fills one bar record.
int KPBET_SetLangsWapItem(KpbetLangsWap* w, double x, double y, double diam, int aantal, int type,
                          const KpbetBetonStaal* staal, double fOpp, double fSterkte, int hoek, int laag,
                          double sigma_p0, int reserved1, double reserved2, double reserved3, int reserved4);
int KPBET_Set_Drsn_LangsWapening(KpbetDoorsnede* d, int n, const KpbetLangsWap* staven, int reserved);
int KPBET_Set_Drsn_BasisLangsWapening(KpbetDoorsnede* d, int n, const KpbetLangsWap* staven);
// Width of the section at a height above its lowest point [mm].
double KPBET_Bepaal_Breedte(const KpbetDoorsnede* d, double hoogte, int reserved);
// Width at level y (section coordinates).
double KPBET_BreedteOpNiveau(const KpbetDoorsnede* d, double y);
// Concrete of the section (the first surface's), or null.
const KpbetBeton* KPBET_Drsn_Beton(const KpbetDoorsnede* d);

// Result record of table NB1 of the Dutch annex (5.8.5)
struct KpbetResultaatNB1 {
  double As = 0, alpha_n = 0, rho = 0, E_f = 0, EId = 0;
  int id = 0;
};
// alpha_n = N_Ed/(f_cd A_c + A_s f_yd), rho = A_s/A_c of a section; E_f and its row are not determined (the
// Dutch table NB1 is not held by the library): 0. Returns 1 when alpha_n and rho were determined.
int EN2_P11_5_8_5_table_NB1(const KpbetDoorsnede* d, double As, double fyd, double NEd, double M0Ed,
                            KpbetResultaatNB1* res);
struct KpbetResultaat_5_10_2_2;
// 5.10.2.2(5) on a section: the concrete stresses at transfer under the prestress of the bars and the
// self-weight moment against the allowed stress; eGoodBad 0 when satisfied.
int EN2_P11_NA_5_10_2_2_h5_Obsolete(const KpbetDoorsnede* d, double fck_t0, double fbr_t0, double Eb_t0, double Myg,
                                    int bLangs, KpbetResultaat_5_10_2_2* res, int* eGoodBad);
