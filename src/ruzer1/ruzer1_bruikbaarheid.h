// The serviceability checks of a designed concrete beam, made once by the design run and kept with the beam's
// results: crack control without direct calculation (EN 1992-1-1 7.3.3: the steel stress of the cracked section
// under the crack-width combinations against the largest bar diameter of Table 7.2N and the largest spacing of
// Table 7.3N), the crack widths of 7.3.4, and the deflection of every span (ruzer1_doorbuiging.h). A check that
// fails is a reason of the beam's verdict; the report, the XML results and the batch output render what is kept
// here and compute none of it again.
#pragma once

#include <vector>

#include "KpModel.h"
#include "kpbet.h"
#include "rek_model.h"
#include "ruzer1_balkdata.h"
#include "ruzer1_doorbuiging.h"

namespace ruzer1 {

// A design item under the moment of the crack-width combinations (7.3.3).
struct Scheur733Rij {
    int nummer = 0;             // the item (0-based)
    int zijde = 0;              // 1 top, 0 bottom
    double positie = 0;         // mm
    double MEd = 0;             // moment on the item's face [Nmm]; 0 where the combinations stretch the other face
    double Mcr = 0;             // cracking moment of the gross section [Nmm]
    int status = 0;             // the item's status (-4: no reinforcement possible, a short row)
    bool berekend = false;      // the stress and the limits below are there
    double sigmaS = 0;          // N/mm2
    double diameter = 0, hoh = 0;           // the largest provided bar and the centre spacing [mm] (bars only)
    double diameterMax = 0;     // mm
    double hohMax = 0;          // mm, when hohVlag
    bool hohVlag = false;       // Table 7.3N holds the stress (and applies: cracks mainly from loading)
    bool buitenTabel = false;   // the stress lies beyond Table 7.2N
    bool voldoet = false;       // either table admits the bars (7.3.3(2))
};
struct Scheur733Uitslag {
    int status = 0;             // 1 computed; 0 no crack-width combination; -1 no longitudinal design
    std::vector<Scheur733Rij> rijen;  // the items in their order; none below half the cracking moment
};

// A design item's crack width under the moment of the crack-width combinations (7.3.4).
struct ScheurwijdteUitkomst {
    double positie = 0;         // mm
    int groep = 0;              // span (0-based)
    int zijde = 0;              // 1 top, 0 bottom
    double NEd = 0, MEd = 0;    // N, Nmm
    double wk = 0, kx = 0, wmax = 0, srmax = 0, eps = 0, uc = 0;
    int formule = 0;            // 711 (7.11) or 714 (7.14)
    double sigmaS = 0, kt = 0, rhoPeff = 0, As = 0, AcEff = 0, alphaE = 0;
    int status = 0;             // 0 computed (or the face not stretched), -1 the library could not compute it
};
// Whether a crack-width row counts as a result: not when w_k is above 100 mm, nor when it is below 0.0001 mm and
// the unity check below 1, nor without moment and force.
bool ScheurwijdteTelt(const ScheurwijdteUitkomst& r);

// What the run kept of a beam's serviceability.
struct BruikbaarheidUitslag {
    int scheurMethode = 1;                      // 2: crack widths (7.3.4), else without calculation (7.3.3)
    Scheur733Uitslag scheur733;                 // with method 7.3.3
    std::vector<ScheurwijdteUitkomst> scheur734;  // with method 7.3.4 (empty without a crack-width combination)
    int doorbuigingType = 0;                    // the combination type of the deflection (0 none)
    DoorbuigingResultaat doorbuiging;
    std::vector<double> doorbuigingGrens;       // per span of `doorbuiging.velden` its limit [mm]
};

// The crack-control method of the project's concrete data (2: crack widths, else without calculation).
int ScheurControleMethode(const KpModel& m);
// The limit of the deflection of a span [mm]: span times the relative limit of the concrete general data (0.004
// when not set), capped by its absolute limit when that is set.
double DoorbuigingsEis(const KpModel& m, double veldLengte);
// The deflection check's failing rule: a unity check above 1.001 fails.
inline bool DoorbuigingVoldoetNiet(double uc) { return uc > 1.001; }

// The 7.3.3 rows of a designed beam from the analysis `rm`.
Scheur733Uitslag BerekenScheur733(KpModel& m, kprek::RekenModel* rm, BetonBalkData& d);
// The 7.3.4 rows of a designed beam from the analysis `rm`.
std::vector<ScheurwijdteUitkomst> BerekenScheur734(KpModel& m, kprek::RekenModel* rm, BetonBalkData& d);
// Every serviceability check of a designed beam (the deflection takes the cracked model of the run's designed
// beams: call it once every beam of the run is designed).
BruikbaarheidUitslag BerekenBruikbaarheid(KpModel& m, kprek::RekenModel* rm, BetonBalkData& d);
// The failing checks as reasons of the beam (`d.redenen`): an item whose bars 7.3.3 does not admit (remark 24, 25
// when the stress lies beyond Table 7.2N) or whose crack width exceeds its limit (remark 62), at the item's
// position and face; a span whose deflection exceeds its limit (remark 164).
void VoegBruikbaarheidRedenenToe(const BruikbaarheidUitslag& u, BetonBalkData& d);

// The bars of a design item handed to the section object of its stretch, for the crack checks: the n bars of
// diameter phi of a layer at height y evenly over the width inside the stirrup (one bar in the middle), each with
// the area factor fOpp.
void VoegLaagStavenToe(const WalgStrook& s, int laag, int n, double phi, double y, double fOpp,
                       std::vector<KpbetLangsWap>& lijst);
// The bars of the item's four layers on its stretch's section object; the stretch, null without a section object
// or without distributed bars. StavenWeg takes them off again.
WalgStrook* ZetItemStaven(BetonBalkData& d, const WapItem& it);
void StavenWeg(WalgStrook* s);

}  // namespace ruzer1
