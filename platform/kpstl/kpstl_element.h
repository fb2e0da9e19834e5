// The element check of the steel library: record upkeep, the profile and material buffers, the input check,
// the strength and stability check of one element (EN 1993-1-1 with the annex in force), the governing
// unity check and the queries of the program and the report. The records are in kpstl_werkrecord.h, with
// the calling order.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "kpstl_codes.h"
#include "kpstl_werkrecord.h"

// ---- Record upkeep: thin operations on the owning containers of the work record ---------------------
// Malloc (re)sizes an array to n default records and answers 1, 0 for a negative count or when the memory
// is not there (the array is then left as it was); Copy is a deep copy; Free empties the array; Count is its size.
int32_t KPSTL_Pg_Count(const std::vector<KpstlPg>& a);
int32_t KPSTL_Malloc_Pg(int32_t n, std::vector<KpstlPg>* a);
void KPSTL_Copy_Pg(KpstlPg* naar, const KpstlPg& van);
void KPSTL_Free_Pg(std::vector<KpstlPg>* a);
int32_t KPSTL_Mg_Count(const std::vector<KpstlMg>& a);
int32_t KPSTL_Malloc_Mg(int32_t n, std::vector<KpstlMg>* a);
void KPSTL_Free_Mg(std::vector<KpstlMg>* a);
int32_t KPSTL_Sg_Count(const KpstlIg& ig);
int32_t KPSTL_Malloc_Sg(int32_t n, KpstlIg* ig);
void KPSTL_Free_Sg(KpstlIg* ig);
int32_t KPSTL_Dg_Count(const KpstlIg& ig);
int32_t KPSTL_Malloc_Dg(int32_t n, KpstlIg* ig);
void KPSTL_Free_Dg(KpstlIg* ig);
int32_t KPSTL_Kr_Count(const KpstlKr& kr);
int32_t KPSTL_Malloc_Kr_D(int32_t n, KpstlKr* kr);
void KPSTL_Free_Kr_D(KpstlKr* kr);
int32_t KPSTL_Bel_Count(const std::vector<float>& a);
int32_t KPSTL_Malloc_Bel_D(int32_t n, std::vector<float>* a);
void KPSTL_Free_Bel_D(std::vector<float>* a);
int32_t KPSTL_Res_Count(const std::vector<KpstlResD>& a);
int32_t KPSTL_Malloc_Res_D(int32_t n, std::vector<KpstlResD>* a);
void KPSTL_Free_Res_D(std::vector<KpstlResD>* a);
int32_t KPSTL_Uc_Count(const std::vector<KpstlUc>& a);
int32_t KPSTL_Malloc_Uc(int32_t n, std::vector<KpstlUc>* a);
void KPSTL_Free_Uc(std::vector<KpstlUc>* a);
int32_t KPSTL_Malloc_Uc_Detail(KpstlUc* uc);
void KPSTL_Free_Uc_Detail(KpstlUc* uc);
int32_t KPSTL_BrandIntLig_Count(const std::vector<KpstlBrandIntLig>& a);
int32_t KPSTL_Malloc_BrandIntLig(int32_t n, std::vector<KpstlBrandIntLig>* a);
void KPSTL_Free_BrandIntLig(std::vector<KpstlBrandIntLig>* a);
int32_t KPSTL_SigmaBeamRes_Count(const std::vector<KpstlSigmaBeamRes>& a);
int32_t KPSTL_Malloc_SigmaBeamRes(int32_t n, std::vector<KpstlSigmaBeamRes>* a);
void KPSTL_Free_SigmaBeamRes(std::vector<KpstlSigmaBeamRes>* a);
// The extra data of a profile entry and its parts (each allocation answers 1, 0 without memory).
int32_t KPSTL_Alloc_Extra_PG(KpstlPg* pg);
int32_t KPSTL_Alloc_StaalBeton(KpstlExtraPg* extra);
int32_t KPSTL_Alloc_JM_SigmaBeam(KpstlExtraPg* extra);
int32_t KPSTL_Alloc_DrsnGeg(KpstlExtraPg* extra);
int32_t KPSTL_Alloc_OppervGeg(KpstlExtraPg* extra);
int32_t KPSTL_Alloc_Deltabeam(KpstlExtraPg* extra);
void KPSTL_Free_Extra_PG(KpstlPg* pg);
// Deep copy of a whole work record (every array copied; 1).
int32_t KPSTL_Copy_WerkRecord(KpstlWerkRecord* naar, const KpstlWerkRecord& van);

// ---- Initialisation --------------------------------------------------------------------------------
void KPSTL_Init_Alg(KpstlWerkRecord* w);
void KPSTL_Init_Bg(int32_t vlag, KpstlBg* bg);
void KPSTL_Init_Ig(KpstlIg* ig);
void KPSTL_Init_Kr(KpstlKr* kr);
void KPSTL_Init_Res(KpstlRes* res);
void KPSTL_Init_Uc(std::vector<KpstlUc>* uc);
void KPSTL_Init_Err(KpstlErr* err);
void KPSTL_Init_Drb(KpstlDrb* drb);
void KPSTL_Init_Pg(int32_t vlag, KpstlPg* pg, KpstlPg* pg2, KpstlBg* bg);
// A steel material of grade and yield strength fy (E 210000, nu 0.3, the partial factors of the annex).
void KPSTL_Init_Mg(int32_t vlag, KpstlMg* mg, STLSRT staalSoort, float fy, float bgWaarde);
// Releases the element's arrays (bars, points, forces, loads, results, unity list); the profile and
// material arrays stay for the next element.
void KPSTL_Free_Sg_till_Uc(KpstlWerkRecord* w);
// Releases the profile and material arrays at the end of a run.
void KPSTL_Free_Pg_till_Mg(KpstlWerkRecord* w);

// ---- Profile and material buffers per combination type (the library keeps them) ---------------------
void KPSTL_SetProfBuffer_CombinatieType(int32_t type);
int32_t KPSTL_GetProfBuffer_CombinatieType();
// the buffer of the selected type (never null; empty without a buffer)
std::vector<KpstlPg>* KPSTL_GetProfBuffer_Pointer();
// hands a buffer to the library for the selected type (an empty vector releases it)
void KPSTL_SetProfBuffer_Pointer(std::vector<KpstlPg> buffer);
int32_t KPSTL_GetProfBuffer_Aantal();
// (re)sizes the buffer of the selected type (new entries default)
void KPSTL_SetProfBuffer_Aantal(int32_t n);
// every type without a buffer (start of a run)
void KPSTL_SetProfBuffer_Aantal_InitAll();
std::vector<KpstlMg>* KPSTL_GetMatBuffer_Pointer();
void KPSTL_SetMatBuffer_Pointer(std::vector<KpstlMg> buffer);
int32_t KPSTL_GetMatBuffer_Aantal();
void KPSTL_SetMatBuffer_Aantal(int32_t n);

// ---- Profile record from the profile library ----------------------------------------------------------
// The governing plate thickness of a profile (the largest of flange and web)
float KPSTL_ProfAfm_Tmtg_ZEB(const KpstlPg& pg);
// 1 for profile types that need section and surface data records (integrated and built-up sections)
int32_t KPSTL_BerDrsGegNodig(int32_t type);
// Fills the profile record from the profile library by name: dimensions, radii, A, I, I_w, I_t, i, W_el,
// W_pl, the torsional modulus, rolled or welded and the production kind, the grade and f_y by the largest
// plate thickness (EN 1993-1-1 Table 3.1 and EN 10025, never above the given fy). pg2 gets a copy and the
// material record a steel material of that grade. 1 when the profile was found, 0 otherwise (the record is
// then marked not valid, with its name).
int32_t KPSTL_Bep_ProfGeg(const char* naam, int32_t vlag, int32_t klasseKeuze, int32_t gewalst, int32_t prodSoort,
                          STLSRT staalSoort, float fy, float E, float rho, float nu, int32_t r1, int32_t r2,
                          int32_t programma, int32_t type, const KpstlExtraPg* extra, KpstlPg* pg, KpstlPg* pg2,
                          KpstlMg* mg);

// ---- Errors and messages ------------------------------------------------------------------------------
// 1 when the error record holds a code of at least this severity
int32_t KPSTL_Check_Error(const KpstlErr& err, int32_t ernst);
// adds a code with its severity (at most 10 codes; 0 when full)
int32_t KPSTL_Next_Error(KpstlErr* err, int32_t code, STAT_MLD ernst);
// adds a message to the unity list (kind -3 for an error, -2 for a warning, by the code's severity) with a
// point, a position and up to three values; a message with the same code, point and values is not added twice
void KPSTL_Next_Warning(std::vector<KpstlUc>* uc, int16_t punt, float positie, int32_t aantalWaarden, float w1,
                        float w2, float w3, int32_t code);

// ---- The check --------------------------------------------------------------------------------------
// 0 when the element can be checked, else the message code (severity 10 unless stated): 1 norm not 2 or 4,
// 2 no check points, 3 a profile index outside the profile array, 4 a profile without a type, 9 a profile
// without section values, 5 a material that is not steel, 6 f_y below 0.1, 7 length 0 or not finite, 8 forces
// that are not finite, 57 a profile kind the check does not serve (integrated, Sigmabeam, Deltabeam,
// castellated, built-up), 127 a concrete-filled tube without a composite check.
int32_t KPSTL_InvoerKontrole(KpstlWerkRecord* w);
// The strength and stability check: classes, cross-section resistances at every point, flexural and
// lateral-torsional buckling and their interaction; every check one entry of w->uc, every message a warning
// entry. An input that KPSTL_InvoerKontrole refuses gives only its message.
void KPSTL_Toets_Sterkte_Stab(KpstlWerkRecord* w);
// The same check of an input whose answer of KPSTL_InvoerKontrole the caller has (invoer), made on this very record
// and nothing changed since: the input is not checked again.
void KPSTL_Toets_Sterkte_Stab(KpstlWerkRecord* w, int32_t invoer);
// The composite check of concrete-filled tubes (types 40, 41) is installed by the program; without one the
// element gets message 127. The function fills w->uc like KPSTL_Toets_Sterkte_Stab.
using KpstlStaalBetonToets = std::function<void(KpstlWerkRecord*)>;
void KPSTL_SetStaalBetonToets(KpstlStaalBetonToets toets);

// Governing unity check: the largest unity of the checks (messages excluded); *index the 1-based entry (0
// when there is no check). Answers the number of check entries.
int32_t KPSTL_Bep_Maatg_Unity(const std::vector<KpstlUc>& uc, float* unity, int32_t* index);
// False when an entry is a message of severity above 5 that stopped or spoiled the check.
bool KPSTL_IsBerekeningOk(const std::vector<KpstlUc>& uc);

// ---- Queries -----------------------------------------------------------------------------------------
// Profile index, material index (0-based into the arrays) and the point record index (punt - 1; -1 for
// punt 0, the element as a whole, which takes the element's governing section). 1 when found.
int32_t KPSTL_GetProfMatIndices(const KpstlWerkRecord& w, int32_t punt, int32_t* prof, int32_t* mat,
                                int32_t* puntIndex, int32_t vlag);
// The 1-based point with the highest class among the points of profile prof (0 when none).
int32_t KPSTL_GetMtgDrsnKlassePerProfiel(const KpstlWerkRecord& w, int32_t prof, int32_t keuze, int32_t vlag);
// The section part type of a point: 0 (the sections checked here are one part)
int32_t KPSTL_GetDrsnTypeOpDoorsnede(const KpstlWerkRecord& w, int32_t puntIndex);
// The buckling curve of an axis found by the check
KNIKKROMME KPSTL_GetKromme(const KpstlWerkRecord& w, XYZ_as as);
// The design yield strength of a point record (its class 4 strength for a class 4 point)
float KPSTL_GetFydReken(const KpstlWerkRecord& w, int32_t puntIndex);
// The force action of the element (line of text table 40001): 1-3 compression with bending about y, z, both;
// 4-6 tension with bending; 7 compression; 10 tension; 13-15 bending; 16 shear; 19 torsion; 22 unloaded;
// 25-27 compression of at most 10 % of N_pl with bending; 28 such compression alone.
int32_t KPSTL_Bep_Record_Krachtswerking(const KpstlWerkRecord& w);
// The governing lateral-torsional part of a side (-1 none)
int32_t KPSTL_GetMtgKipDeelAfhZijde(const KpstlRes& res, int32_t zijde);
// The first entry at or after start whose article is artikel (-1 none)
int32_t KPSTL_Zoek_Uc_Artikel(const std::vector<KpstlUc>& uc, STL_LIT_ART artikel, int32_t start);
// Class of a section under N, M_y and M_z (EN 1993-1-1 Table 5.2, web and flanges); the class of the
// flanges and of the web go to the two outputs.
DRSN_KLASSE KPSTL_Bep_DoorsnedeKlasse(const KpstlPg& pg, float fy, float N, float My, float Mz,
                                      DRSN_KLASSE* klasseFlens, DRSN_KLASSE* klasseLijf);
// What bounds the unities of an element whose check is repeated under other forces of the same kind: an I or H
// section of one profile and material, class 1 or 2 under bending (no chosen class), not a cantilever, with no
// axial force, no bending or shear about z and no axial force for stability, its loads at the shear centre
// (load height 0.5) and lateral supports that can be read, checked under a Eurocode norm. Made from a record just
// checked (KPSTL_Toets_Sterkte_Stab) without any message; geschikt false when the element is not of that kind.
// Forces in N and Nmm.
struct KpstlSchermGrenzen {
  bool geschikt = false;
  double myGrens = 0, vGrens = 0, tGrens = 0;  // the limits below which the check takes a force as none
  double McRd = 0;                             // W_pl f_y / gamma_M0
  double VplRd = 0, TRd = 0, Wt = 0, tauRd = 0;
  double VbRd = 0;                             // shear buckling of the web (0 where the web does not buckle)
  double Wpl = 0, fd = 0, AwKwadraat4tw = 0;   // W_pl, f_y / gamma_M0 and A_w^2 / (4 t_w) of (6.30)
  double MbRd = 0;                             // W_pl f_y / gamma_M1: the resistance of a part whose buckling is neglected
  double kipVerwaarloosd = 0;                  // |M| up to which the buckling of every part is neglected
};
KpstlSchermGrenzen KPSTL_SchermGrenzen(const KpstlWerkRecord& w);
// Upper bounds of the unities the check of such an element gives where |M_y| <= M, |V_z| <= V and |T| <= T at
// every check point: the largest of its cross-section checks (*doorsnede) and of its lateral-torsional buckling
// check (*kip; infinite where the bound cannot show that the buckling is neglected).
void KPSTL_SchermBovengrens(const KpstlSchermGrenzen& g, double M, double V, double T, double* doorsnede, double* kip);
// The load shape of the element from its forces.
void KPSTL_Bep_BelastingVorm(KpstlWerkRecord* w, int32_t vlag, KpstlBelastingVorm* vorm);
// The design axial force for stability: the largest compression along the element (negative), or the
// smallest tension when there is none.
float KPSTL_Bep_Ncsd_Stab(const KpstlIg& ig, const KpstlKr& kr, const KpstlBelastingVorm& vorm);
