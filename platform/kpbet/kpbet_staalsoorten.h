// Steel grades by their properties and between norms: the standard reinforcing grade of a yield strength, the
// conversion of a grade name when the norm changes, the grades of the older Dutch standard (NEN 6720 tables 12
// and 13) and the prestressing-steel types of EN 10138 parts 2 to 4. Strengths in N/mm2, diameters in mm,
// areas in mm2.
#pragma once

// The 1-based number of the Eurocode reinforcing grade (1 B400A .. 9 B600C) whose f_yk equals fy within
// 0.01 (the first in the list: 400 -> 1, 500 -> 4, 600 -> 7); 10 for any other positive strength (a steel
// of the user's own); 0 for a strength below 0.01 or not finite.
int KPBET_GetStandaardBetonstaalsoortFromVloeispanning(double fy);

// Converts a reinforcing-steel name of one norm into the name of the same steel under another norm (names
// compared without case). Between Eurocode norms the name stays. From the older standard (norm 1) to a
// Eurocode: the grade number of the name decides the strength (220 and 400 -> 400, 500 -> 500) and the making
// the ductility class (hot-rolled "HW..." -> B, cold-worked "HK..." -> A; a name without making -> B); from a
// Eurocode to norm 1: class A -> "FeB <f> HK", B and C -> "FeB <f> HWL" with f 400 or 500 (600 -> 500).
// Prestressing steels ("FeP ...", "Y....") and the user's steel are not converted. Returns 1 with the new
// name in nieuweNaam (cut to dim - 1 characters), 0 (empty name) when the name cannot be converted.
int KPBET_Convert_BetonStaal(const char* naam, int oudeNorm, int nieuweNorm, char* nieuweNaam, int dim);

// Steel kinds of the older standard as the library counts them: 1 FeB 220, 2 FeB 400, 3 FeB 500 (hot-rolled),
// 4 FeB 500 (cold-worked mesh), 5 FeB 500 (hot-rolled mesh). The kind code of the program's grade table
// (1..5) maps onto the same number; any other code gives 0.
int KPBET_GetVbcStlSrtEnum(int soortCode);
// NEN 6720 table 12: the representative yield strength f_s;rep of a reinforcing-steel kind (1..5 as above).
// The table gives no ultimate strain of a grade (the standard limits the strain in its design diagram), so the
// strain out is 0. Returns 1, or 0 (outputs 0) for an unknown kind.
int NEN6720_6_2_T_12(int vbcSoort, double* fsRep, double* epsU);
// NEN 6720 table 13: the tensile strength of a prestressing-steel kind 11..16 (FeP 1030 .. FeP 1860, the
// strength of the name); strain out 0 as above. Returns 1, or 0 (outputs 0) for an unknown kind.
int NEN6720_6_3_T_13(int vbcSoort, double* fpRep, double* epsU);

// One prestressing-steel type of EN 10138: name "Y1860S7-15.7" (grade, kind and nominal diameter), the kind
// letter ("C" wire, "S" strand, "H" bar), the characteristic tensile strength f_pk, the 0.1 % proof stress
// f_p0,1k, the strain at maximum load eps_uk in %, the nominal diameter, area and mass per metre [kg/m].
struct KpbetVoorspanStaalType {
  char naam[32] = {};
  char tweedeNaam[8] = {};
  double fpk = 0.0;
  double fp01k = 0.0;
  double eps_uk_procent = 0.0;
  double diameter = 0.0;
  double oppervlak = 0.0;
  double massa = 0.0;
};
// The number of the library's prestressing-steel types (46).
int KPBET_VoorspanStaal_Aantal_origineel();
// Type i (0 .. 45) of the library's list; a type with an empty name for any other i. The list: wires of
// EN 10138-2 (Y1570C .. Y1860C, 12 types), three-wire strands (Y1860S3 .. Y2060S3, 6), seven-wire strands
// (Y1770S7 .. Y2060S7, 18) and bars of EN 10138-4 (Y1030H, Y1100H, 10). Areas of strands are the nominal
// areas of EN 10138-3, of wires and bars pi d^2 / 4; f_p0,1k is 0.86 f_pk for wires and strands and the
// standard's proof stress for bars (835 and 900); eps_uk 3.5 %. The mass is left 0 (the caller derives it).
KpbetVoorspanStaalType KPBET_VoorspanStaal_Data_Nr_origineel(int i);
