// Steel grades of the concrete data: the grade tables the program knows, a grade by name, the grade closest to
// given properties, the conversion of every record's grades when the norm changes, the consistency of a stored
// grade with its yield strength, and the table of prestressing-steel types. Strengths in N/mm2; strains as
// fractions unless the name says "procent".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "KpBetonGeg.h"
#include "kpbet_staalsoorten.h"

namespace ruzer1 {

// One reinforcing grade of the Eurocode table: index k = 0..9 is grade number k + 1 ("User" has 0 and 0).
struct BetonStaalSoortEc {
    const char* naam;
    double fyk;
    double epsUkProcent;
};
const std::vector<BetonStaalSoortEc>& BetonStaal_EcTabel();
// The yield strength of grade number 1..9 (0 for any other number).
double BetonStaal_Fyk(int soort);

// The outcome of a look-up by name: kind (the older standard's steel kind, -1 under a Eurocode), yield
// strength, strain (fraction), steel class of annex C (-1 under norm 1) and the index in the table (-1 none).
struct BetonStaalGegevens {
    int soort = -1;
    double vloeispanning = 0;
    double rek = 0;
    int staalKlasse = -1;
    int index = -1;
};
// Finds a steel by name (without regard to case) under a norm: Eurocode norms search the Eurocode grades,
// norm 1 the older reinforcing grades and then the older prestressing grades. True when found; every output is
// cleared first.
bool BepaalBetonStaalUitNaam(int norm, const std::string& naam, BetonStaalGegevens& uit);

// The grade closest to a yield strength e and a strain f (fraction). Eurocode norms: the Eurocode grades and the
// prestressing types (by their proof stress), distance |e - f_yk| + |f - eps_uk|, ties to the later candidate.
// Norm 1 with nummer -1: the older reinforcing grades by strength, then strain, preferring the hot-rolled
// ("HWL") grade of equal fit, then the older prestressing grades; norm 1 with a number: the older grade of that
// number (1..7 reinforcing, 11..16 prestressing). Empty name and index -1 when there is none.
struct BetonStaalKeuze {
    std::string naam;
    int index = -1;
    bool voorspanstaal = false;
};
BetonStaalKeuze BepaalBetonStaalNaamUitEigenschappen(int norm, int nummer, double e, double f);

// Converts the reinforcing steel of every record when the project's norm changes from oudeNorm to nieuweNorm
// (the grade's name under the old norm, converted by the concrete library, looked up under the new norm), then
// raises a stirrup strength below 400 to 400 when the old norm is 1 and limits one above 500 to 500 otherwise.
void ConverteerBetonStaalBijNormWissel(int oudeNorm, int nieuweNorm, BetonGeg* records, int aantal);

// Makes a stored grade (1-based) and yield strength consistent. From the version threshold on a grade above 9
// is kept and so is a grade 1..9 whose f_yk equals the strength within 0.01. Otherwise, for a grade below 10:
// a grade 1..9 takes its f_yk when the strength is a standard one or none; else the grade becomes the standard
// grade of the strength (10 for a strength of the user's own), or 4 with 500 when there is no strength.
void BetonStaal_ControleerSoort(float versie, float drempel, int32_t& soort, double& vloeispanning);
// The project reader's name for the same rule.
inline void BetonStaalSoortAfstemmen(float versie, float drempel, int32_t& soort, double& vloeispanning) {
    BetonStaal_ControleerSoort(versie, drempel, soort, vloeispanning);
}

// A prestressing-steel type of the program: the library's type with its derived values.
struct VoorspanStaalType {
    KpbetVoorspanStaalType type;
    int staafSoort = 0;  // the library's bar kind (1 plain bar .. 6 three-wire strand)
    int klasse = 1;      // 2 for bars ("H") and for wires and strands (kinds 3..6), else 1
};
// The 46 types of the concrete library followed by the rows of the table "EcVspTypen" of a standard-materials
// settings file: keys "Rij1", "Rij2", ... (up to the first missing), each "name;kind letter;f_pk;f_p0,1k;
// eps_uk %;diameter;area" in the C locale. A row that does not read (no name, a number missing or not
// positive) is left out with a logged warning. A mass below 1e-5 becomes area x density / 10^6 [kg/m].
std::vector<VoorspanStaalType> BouwVoorspanStaalTypen(const std::string& standaardMateriaalBestand);
// The process-wide table, built from the user's standard-materials file when it is empty.
const std::vector<VoorspanStaalType>& InitVoorspanStaalTypen();

}  // namespace ruzer1
