// Concrete-filled steel tubes (EN 1994-1-1 6.7, the simplified method for composite columns): the section
// values of a rectangular or square tube (profile type 40) or a circular tube (type 41) filled with concrete
// and optionally reinforced with longitudinal bars, the bar layout, and the equivalent steel section written
// into a profile record.
//
// Units N, mm, N/mm2. Axes: y is the axis about which the height h works, z the other one; bar positions x
// along the width b and y along the height h, from the centre of the section.
#pragma once

#include <array>
#include <cstdint>

#include "kpprf_records.h"
#include "kpstl_werkrecord.h"

inline constexpr int kStaalBetonMaxStaven = 16;
inline constexpr int kStaalBetonStatusTeKrap = 700;  // clear bar spacing below the concrete library's minimum

// One bar of a layout: position, diameter and area multiplier.
struct StaalBetonStaaf {
    double x = 0, y = 0, diameter = 0, factor = 1.0;
};

// The values of a composite section. Zeroed at the start of every computation; written whole only when the
// computation succeeds (a failed bar layout leaves its table and status).
struct StaalBetonResultaat {
    double Ea = 0, Es = 0;          // moduli of the tube's steel and of the bars
    double Ecm = 0, Eceff = 0;      // secant modulus of the concrete and its effective value   6.7.3.3(4)
    double gammaA = 0, gammaS = 0, gammaC = 0;
    double fyd = 0, fcd = 0, fsd = 0;
    int32_t aantalStaven = 0;
    double Aa = 0, As = 0, Ac = 0;  // tube, bars, net concrete
    double Iay = 0, Iaz = 0, Isy = 0, Isz = 0, Icy = 0, Icz = 0;
    double EIeffy = 0, EIeffz = 0;  // (EI)eff = Ea Ia + Es Is + 0.6 Ec,eff Ic   (6.40)
    double Wpay = 0, Wpaz = 0, Wpsy = 0, Wpsz = 0, Wpcy = 0, Wpcz = 0;  // plastic moduli
    double hny = 0, hnz = 0;        // plastic neutral axis of the interaction polygon from the centre line
    double zoneY = 0, zoneZ = 0;    // hn / 2 + h / 4 (b / 4)
    double AsZoneY = 0, AsZoneZ = 0;  // area of the bars between hn and the zone limit
    double Wpany = 0, Wpanz = 0, Wpsny = 0, Wpsnz = 0, Wpcny = 0, Wpcnz = 0;  // moduli of the zone 2 hn
    double EAeff = 0;               // Ea Aa + Es As + 0.6 Ec,eff Ac
    std::array<StaalBetonStaaf, kStaalBetonMaxStaven> staven{};
    int32_t status = 0;             // 0, or 700 (bars closer than the minimum spacing)
};

// The section values of a rectangular tube h x b x t (inner and outer corner radii ri, ro), fy, fck, fsk,
// cover c to the bars from the inside of the wall, aggregate size dg; bars by percentage rho (mode 1) or by
// number and diameter (mode 0: nc corner bars of phic, ns side bars of phis, ns 4, 8 or 12); the kind of
// design situation (1 persistent and transient), the design axial force NEd and its permanent part NGEd
// (either sign, only their ratio counts), and the creep coefficient phit (computed when not above 0).
// 1 on success, 0 on refused input, a failed bar layout or no positive stiffness.
int StaalBeton_BepaalRechthoekig(double h, double b, double t, double ri, double ro, double fy, double fck,
                                 double fsk, double c, double dg, double rho, int mode, int nc, double phic, int ns,
                                 double phis, int soort, double NEd, double NGEd, double phit,
                                 StaalBetonResultaat* res, int* status);
// The same for a circular tube of diameter D with n bars of diameter phi.
int StaalBeton_BepaalRond(double D, double t, double fy, double fck, double fsk, double c, double dg, double rho,
                          int mode, int n, double phi, int soort, double NEd, double NGEd, double phit,
                          StaalBetonResultaat* res, int* status);

// The section of a steel library profile record of type 40 or 41 with its composite data (data, or the
// record's own extra data when null): on success the equivalent steel section A = (EA)eff / Ea,
// I = (EI)eff / Ea, i = sqrt(I / A), W = I / (h / 2) is written into the record; on 0 nothing is.
int StaalBeton_BepaalDoorsnede(KpstlPg* profiel, int soort, double NEd, double NGEd,
                               const KpstlStaalBetonGeg* data, StaalBetonResultaat* res, int* status);

// The profile dialog's entry: the section of a profile library record of type 40 or 41 (its h, b, t and
// radii) with the composite values given; on success the record's area, the area for the weight, the
// second moments, radii of gyration, elastic moduli and half dimensions become those of the equivalent
// steel section (exchanged between the axes for a name turned a quarter). Returns 1 on success; *fout 0
// or 700.
int StaalBeton_Waarden(ProfielWaarden* w, double fy, double fck, double fsk, double c, double dg, double rho,
                       int mode, int n, double phi, int ns, double phis, int soort, double NEd, double NGEd,
                       double phit, int* fout);

// Bar layouts alone (the section picture): a rectangular tube (a1 the height, a2 the width) or a circular
// one (a1 the diameter); the bars go into tabel (at most `capaciteit`). 1 when laid out, 0 when the layout
// fails; *status 0 or 700.
int StaalBeton_WapeningRechthoekig(double h, double b, double t, double ri, double dg, double c, int mode,
                                   double rho, int nc, double phic, int ns, double phis, StaalBetonStaaf* tabel,
                                   int capaciteit, int* aantal, int* status);
int StaalBeton_WapeningRond(double D, double t, double dg, double c, int mode, double rho, int n, double phi,
                            StaalBetonStaaf* tabel, int capaciteit, int* aantal, int* status);
int StaalBeton_StaafPosities(int type, double a1, double a2, double t, double ri, double dg, double c, int mode,
                             double rho, int n, double phi, int ns, double phis, StaalBetonStaaf* tabel,
                             int capaciteit, int* aantal, int* status);

// Reinforcement and concrete area of a composite profile type for the dialog: mode 0 bars by number and
// diameter, mode 1 the fraction of the inner area; net 2 gives the concrete without the bars. Another type
// gives the warning "Unknown section type" and 0, 0.
void StaalBeton_Oppervlakken(int type, double h, double b, double t, double ri, int mode, double fractie, int nc,
                             double phic, int ns, double phis, int net, double* As, double* Ac);
// As / (As + Ac) 100 when net is 2, else As / Ac 100.
double StaalBeton_Wapeningspercentage(double As, double Ac, int net);
// The densities of steel, bars and concrete [kg/m3]; scaled: each x 10 / 1000 (kN/m3).
void StaalBeton_SoortelijkeMassa(double* staal, double* wapening, double* beton, int geschaald);

// 1 when the governing profile of the element in the work record is a composite tube (type 40 or 41).
int IsStaalBetonElement(const KpstlWerkRecord& w);
