// KpRapportBetonIntern.h - what the tables of the concrete chapter of the report share: the text lines of the
// report tables, the table head repeated after a page break, the remarks under a table and the bars of a design
// item handed to the section object of its stretch.
#pragma once

#include "KpRapportBeton.h"
#include "kpbet.h"
#include "ruzer1_balkdata.h"

#include <string>
#include <vector>

namespace betonrapport {

constexpr double kEps = 2.2204460492503131e-16;
constexpr const char* kOpmTabel = "BET_OPM_EN2006";

std::string Fmt(const char* f, ...);
// A line of a report text table with the norm's alternative taken.
std::string Regel(const KpModel& m, const char* tabel, int regel);
std::string Label(const KpModel& m, int balk);

// The head of a table: title in the title font, the beam's label on the right, a rule, the head lines and a
// rule (repeated by the print engine after a page break).
struct Kop {
    const KpModel* m = nullptr;
    const char* tabel = nullptr;
    int titel = 0;
    std::vector<int> regels;
    std::string label;
};
void DrukKop(tagTHDC* ctx, void* arg);
// Keeps a row with the head: the first row with the whole head (printed now), later rows repeat it after a
// page break.
void Rij(tagTHDC* ctx, Kop& kop, bool& eerste, int regels = 1);
void EindeTabel(tagTHDC* ctx);
// A title in the title font, a line of text and a rule (a table that has no rows to show).
void Melding(tagTHDC* ctx, const std::string& titel, const std::string& tekst);
// The messages of a kind under a table, through the library's message print.
void DrukMeldingen(tagTHDC* ctx, const KpModel& m, const std::vector<BetonMelding>& lijst, int soort);

// The provided area and the bar text of an item's face (its two layers).
void ItemWapening(const ruzer1::WapItem& it, int s, double& Aa, std::string& tekst);
// ceil(v x 1.0002): an area as the tables print it.
int Boven(double v);

// Appends the n bars of diameter phi of a layer at height y, evenly over the width inside the stirrup (one bar in
// the middle), each with the area factor fOpp.
void VoegLaagStavenToe(const ruzer1::WalgStrook& s, int laag, int n, double phi, double y, double fOpp,
                       std::vector<KpbetLangsWap>& lijst);
// Hands the bars of the item's four layers to the section object of its stretch; the stretch, null without a
// section object or without distributed bars. StavenWeg takes them off again.
ruzer1::WalgStrook* ZetItemStaven(ruzer1::BetonBalkData& d, const ruzer1::WapItem& it);
void StavenWeg(ruzer1::WalgStrook* s);

// The tables of the beam (each in its own file).
void DrukScheurvorming733(tagTHDC* ctx, KpModel& m, ruzer1::BetonBalkData& d, const std::vector<BetonMelding>& meld,
                          const std::string& label, bool samenvoegenUit);
void DrukTussenHoofdwapening(tagTHDC* ctx, KpModel& m, ruzer1::BetonBalkData& d, const std::vector<BetonMelding>& meld,
                             const std::string& label);

// The fire tables of a beam (the project's fire data, then one table per section of the beam that is designed in
// fire; KpRapportBetonBrand.cpp).
void DrukBrandTabellen(tagTHDC* ctx, const KpModel& m, ruzer1::BetonBalkData& d, const std::string& label);

// The shear tables of a beam: part 0 stirrups (torsion zones in their own table), 1 shear stresses, 2 the
// interface; of the normal situation (sit 0) or the fire situation (1: the stirrups with theta_p and f_swd,fi).
void DrukDwarskracht(tagTHDC* ctx, KpModel& m, const ruzer1::BetonBalkData& d, const std::vector<BetonMelding>& meld,
                     const std::string& label, int deel, bool samenvoegenUit, int sit = 0);

}  // namespace betonrapport
