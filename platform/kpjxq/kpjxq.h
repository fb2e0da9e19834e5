// The connections part of the steel library: base plates (EN 1993-1-8 6.2.5), the anchorage type of an
// anchor, and the version of a connections XML file. Units N, mm, N/mm2.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kpstl.h"

// File mode of the read and write functions.
using IO_KODE = int32_t;
enum : IO_KODE { FLOAD = 0, FSAVE = 1 };

// Anchor types of the connections part and the anchorage types of EN 1992 that they map to.
using TYPE_ANKER = int32_t;
enum : TYPE_ANKER { ANKER_RECHT = 0, ANKER_HAAK = 1, ANKER_LUS = 2, ANKER_INGELIJMD = 3, ANKER_ANKERPLAAT = 4 };
using EN2_TYPE_VERANKERING = int32_t;
enum : EN2_TYPE_VERANKERING {
  VERANKERING_GEEN = 0, VERANKERING_RECHT = 1, VERANKERING_HAAK = 2, VERANKERING_ANKERPLAAT = 4
};

// The loaded area a1 x b1 of the foundation under a base plate a x b with the edge distances ar, br to the
// concrete edge and the foundation depth h: a1 = min(a + 2 ar, 3 a, a + h), b1 likewise.   6.2.5(7)
void KPJXQ_Voetplaat_kb_a1b1(float a, float b, float ar, float br, float h, float* a1, float* b1);
// The concentration factor k_j = sqrt(a1 b1 / (a b)) (at most 3); 0 for an invalid plate.   6.2.5(7)
float KPJXQ_Voetplaat_kb(float a, float b, float ar, float br, float h);
// The anchorage type of an anchor: straight 1, hooked 2, anchor plate 4; 0 for types without one.
EN2_TYPE_VERANKERING KPJXQ_BepAnkerType(TYPE_ANKER eTypeAnkerJXQ);

// ---- Bolts ------------------------------------------------------------------------------------------
// Bolt kinds of the connections part.
using JXQ_BOUTSOORT = int32_t;
enum : JXQ_BOUTSOORT {
  VRMBOUTENINRUIMEGATEN = 1, VRMVOORSPANBOUTEN = 2, VRMANKERS = 3, VRMPASBOUTEN = 4, VRMINJEKTIEBOUTEN = 5
};

// Npl,Rd / Nu,Rd = (A f_y / gamma_M0) / (0.9 A_net f_u / gamma_M2): above 1 the net section governs
// (EN 1993-1-1 6.2.3); 999 when it cannot be formed. Only the Eurocode annexes 2 and 4 (others warn, 999).
float KPJXQ_Staaf_ToetsVervCap(float A, float fy, float GammaM0, float Anet, float fu, float GammaM2);
// the largest shear force on a bolt of a kind under the tension Ftsd (Table 3.4); 0 for an unknown kind
float KPJXQ_MaxDwarskrachtOpBout(JXQ_BOUTSOORT eBoutSoort, float Ftsd, float Ftud, float Fvud);
// f_yb and f_ub of a bolt class; TRUE when the annex in force allows it (EN 1993-1-8 3.1.1)
bool KPJXQ_BepBoutklasseGegevens(float SterkteKlasse, float* f_y_b, float* f_t_b);
// beta_3 of an angle connected by one leg with three or more bolts (EN 1993-1-8 Table 3.8)
float KPJXQ_BepHoekstaalBeta3(float fS1, float fDgnom);
// the tension-shear interaction of a bolt (Table 3.4); 999 without capacities
float KPJXQ_ToetsBoutInteractie(float Ftsd, float Ftud, float Fvsd, float Fvud);
// the bearing of a single-bolt lap joint, 1.5 f_u d t / gamma_M2 (3.6.1(10)), with its formula code
void KPJXQ_BepOverlapteVerbEenBoutCap(float t, float dbnom, float ftd, float GammaM, float* fFcudEenBout,
                                      STL_LIT_FRM* iFrmEenBout);

// ---- Bolt-row forces (EN 1993-1-8 6.2.7.2) ------------------------------------------------------------
inline constexpr int JXQ_MAX_BOUTRIJEN = 10;
// One resistance component of the joint: its code, its resistance, the bolt rows it acts on and whether it
// limits the rows as a group (1: the sum of the forces of its rows) or each row by itself (0).
struct STR_JXQ_BZWKR {
  int32_t code = 0;
  float weerstand = 0.0f;
  int32_t rijen[JXQ_MAX_BOUTRIJEN] = {};
  int16_t groep = 0;
};
// The result of one bolt row.
struct STR_JXQ_RIJKRACHT {
  float kracht = 0.0f;        // the tension resistance of the row
  int32_t code = 0;           // the code of the component that governs it (0: none)
};
// Adds a component acting on rows 1-3 to the list.
void JXQ_BzwKrAdd(std::vector<STR_JXQ_BZWKR>& lijst, int rij1, int rij2, int rij3, float weerstand, int code,
                  int16_t groep);
// The tension resistances of the rows 1..nRijen, taken from the first row on: each row gets the smallest of
// the components that act on it by itself and of the group components less the forces already given to
// their other rows. Returns false (and zero forces) for a row count outside 1..10 or an invalid component.
bool KPJXQ_BepBoutrijKrachten(int nRijen, const std::vector<STR_JXQ_BZWKR>& lijst, STR_JXQ_RIJKRACHT* uit);

// Writes (FSAVE) or reads (FLOAD) the version number of a connections XML file. The name may hold
// "%USER%" (the computer user name) and "\%ProcessIdSubDir%\" (the process subfolder of the work
// folder); nothing else is expanded. Writing replaces the file whole and keeps its other content; a
// damaged file is not overwritten. A missing or damaged file, or a file without a version, is a failure
// that leaves *versie unchanged. Returns true on success.
bool KPJXQ_IO_XmlFileVersie(IO_KODE mode, const char* szXmlFile, float* versie);
// The name of a connections file with the two symbolic parts expanded (native separators).
std::string KPJXQ_ExpandXmlFileName(const char* szXmlFile);
