// Codes that cross the steel library's interface: classes, curves, grades, product standards, profile
// shapes, and the article and formula codes of the standards (one table, the numbers the callers store).
#pragma once

#include <cstdint>

using DRSN_KLASSE = int32_t;  // cross-section class 1-4
enum : DRSN_KLASSE { DRSN_PLAST_MET_ROT_KAP = 1, DRSN_PLAST = 2, DRSN_ELAST = 3, DRSN_SLANK = 4 };

using NEE_JA_STL = int32_t;  // 0 no, 1 yes

using KNIKKROMME = int32_t;  // buckling curve
enum : KNIKKROMME { KROMME_A0 = 0, KROMME_A = 1, KROMME_B = 2, KROMME_C = 3, KROMME_D = 4 };

using STLSRT = int32_t;  // steel grade
enum : STLSRT { STLSRT_ONBEKEND = 0, S235 = 1, S275 = 2, S355 = 3, S420 = 4, S460 = 5 };

using STLSPEC_NORM = int32_t;  // product standard of the steel (EN number)
enum : STLSPEC_NORM {
  STLSPEC_EN10025 = 10025,  // EN 10025-2, non-alloy structural steels
  STLSPEC_EN10113 = 10113,  // EN 10025-3 (formerly EN 10113), normalized fine-grain steels
  STLSPEC_EN10210 = 10210,  // EN 10210-1, hot-finished hollow sections
  STLSPEC_EN10219 = 10219,  // EN 10219-1, cold-formed hollow sections
};

using XYZ_as = int32_t;  // direction: 1 Y (strong axis), 2 Z (weak axis)
enum : XYZ_as { AS_Y = 1, AS_Z = 2 };

using PRODMETH_BUISKOKER_STL = int32_t;  // production of a hollow section: 1 hot finished, 2 cold formed
using KEUZE_KOUD = int32_t;              // yield strength option of cold-formed hollow sections

using PROF_VORM = int32_t;  // profile shape for annex B: I/H sections, or closed (rectangular hollow) sections
enum : PROF_VORM { PROF_VORM_I = 9, PROF_VORM_KOKER = 15 };

using KNIKCLASSIFICATIE = int32_t;  // member classification for buckling
enum : KNIKCLASSIFICATIE { KNIK_ONGESCHOORD = 1, KNIK_GESCHOORD = 2 };

using REKENMODEL_STAAL = int32_t;  // analysis model: 1, 3 elastic; 2, 4 plastic cross-section checks
using DRSN_TAB = int32_t;          // which compression-zone rule of Table 5.2 (1-4)
using SITPLT_KEUZE = int32_t;      // plate situation: 1 internal, 2 outstand with the tip in tension, 3 tip in compression
using GOOD_BAD = int32_t;          // 0 good, 1 bad
using TABEL_NB_NB_1 = int32_t;


// Lateral-torsional buckling may be neglected (6.3.2.2(4)): flags.
using VERWAARLOZINGKIPMOGELIJK = int32_t;
enum : VERWAARLOZINGKIPMOGELIJK { KIP_NIET_VERWAARLOZEN = 0, KIP_VERW_SLANKHEID = 1, KIP_VERW_MOMENT = 2 };

// Flange at which a lateral restraint is effective.
using PLAATS_KIPSTEUN_KEUZE = int32_t;
enum : PLAATS_KIPSTEUN_KEUZE { KIPSTEUN_BOVENFLENS = 0, KIPSTEUN_ONDERFLENS = 1 };

// Article codes (STL_LIT_ART) and formula codes (STL_LIT_FRM) of the standards.
using STL_LIT_ART = int32_t;
using STL_LIT_FRM = int32_t;
using STL_LIT_NORM = int32_t;
enum : STL_LIT_ART {
  ART_GEEN = 0,
  ART_EN3_P11_3_2_1_TABEL_3_1 = 43211,   // EN 1993-1-1 3.2.1, Table 3.1 (t <= 80 mm)
  ART_EN3_P11_5_5 = 43255,               // EN 1993-1-1 5.5 classification of cross-sections
  ART_EN3_P11_6_2_1 = 43261,             // EN 1993-1-1 6.2.1 yield criterion
  ART_EN3_P11_6_2_3 = 43263,             // EN 1993-1-1 6.2.3 tension
  ART_EN3_P11_6_2_4 = 43264,             // EN 1993-1-1 6.2.4 compression
  ART_EN3_P11_6_2_5 = 43265,             // EN 1993-1-1 6.2.5 bending moment
  ART_EN3_P11_6_2_6 = 43266,             // EN 1993-1-1 6.2.6 shear
  ART_EN3_P11_6_2_6_h6 = 43267,          // EN 1993-1-1 6.2.6(6) shear buckling of the web
  ART_EN3_P11_6_2_7 = 43268,             // EN 1993-1-1 6.2.7 torsion
  ART_EN3_P11_6_2_8 = 43269,             // EN 1993-1-1 6.2.8 bending and shear
  ART_EN3_P11_6_2_9 = 43274,             // EN 1993-1-1 6.2.9 bending and axial force
  ART_EN3_P11_6_3_1 = 43281,             // EN 1993-1-1 6.3.1 flexural buckling of members in compression
  ART_EN3_P11_6_3_3 = 43288,             // EN 1993-1-1 6.3.3 members in bending and axial compression
  ART_EN3_P11_6_3_2 = 43290,             // EN 1993-1-1 6.3.2 lateral-torsional buckling
  ART_EN3_P18_3_10_2_h2 = 44309,         // EN 1993-1-8 3.10.2(2) block tearing, concentric load
  ART_EN3_P18_3_10_2_h3 = 44315,         // EN 1993-1-8 3.10.2(3) block tearing, eccentric load
  ART_EN3_P18_7_1_2 = 44381,             // EN 1993-1-8 7.1.2 scope of hollow-section lattice joints (overlap)
  ART_EN3_P110_2_3_2_h1 = 44394,         // EN 1993-1-10 2.3.2(1) strength by plate thickness
  ART_EN10025_2_TABEL_7 = 44397,         // EN 10025-2 Table 7 (t > 80 mm)
  ART_EN10025_3_TABEL_5 = 44398,         // EN 10025-3 Table 5
  ART_EN3_P12 = 44784,                   // EN 1993-1-2 (fire)
  ART_EN3_P15_4_4 = 46441,               // EN 1993-1-5 4.4 effective widths (class 4)
  ART_EN3_P15_5 = 46523,                 // EN 1993-1-5 section 5, shear resistance of the web
  ART_EN3_P15_7_1 = 46611,               // EN 1993-1-5 7.1 interaction of shear, bending and axial force
  ART_KR_7_5_2 = 46611,                  // "KR 7.5.2": elastic stresses in a point of a welded section
  ART_EN3_P18_4_5_3_2_h6 = 44319,        // EN 1993-1-8 4.5.3.2(6) design resistance of a fillet weld
  ART_NEN6770_11_3 = 24205,              // former Dutch standard: interaction of normal force and bending
  // concrete-filled tubes (the composite check the program installs, EN 1994-1-1)
  ART_EN4_P11_6_7_3_2 = 45732,           // EN 1994-1-1 6.7.3.2 resistance of the cross-section
  ART_EN4_P11_6_7_3_5 = 45735,           // EN 1994-1-1 6.7.3.5 members in axial compression
  ART_EN4_P11_6_7_3_6 = 45736,           // EN 1994-1-1 6.7.3.6 compression and uniaxial bending
  ART_EN4_P11_6_7_3_7 = 45737,           // EN 1994-1-1 6.7.3.7 compression and biaxial bending
};
// Norm codes of the check entries (their texts follow the steel norm: "NEN-EN ..." under the Dutch annex).
enum : STL_LIT_NORM {
  NORM_TXT_GEEN = 0,
  NORM_TXT_EN3_P11 = 43011,  // EN 1993-1-1
  NORM_TXT_EN3_P12 = 43012,  // EN 1993-1-2
  NORM_TXT_EN3_P15 = 46398,  // EN 1993-1-5
  NORM_TXT_EN4_P11 = 45011,  // EN 1994-1-1
};
enum : STL_LIT_FRM {
  FRM_GEEN = 0,
  FRM_6_7 = 44405,        // (6.7) net section tension resistance
  FRM_6_10 = 44406,       // (6.10), (6.11) design compression resistance of a cross-section
  FRM_6_56 = 44456,       // (6.56) chi_LT, general case
  FRM_6_57 = 44457,       // (6.57) chi_LT, rolled and equivalent welded sections
  FRM_6_58 = 44458,       // (6.58) chi_LT,mod
  FRM_TABEL_NB_NB_1 = 44478,  // Table NB.NB.1: C1 and C2 by load case
  FRM_TABEL_NB_NB_2 = 44479,  // Table NB.NB.2: C1 and C2 from end moments and loads
  FRM_3_9 = 44488,        // EN 1993-1-8 (3.9) block tearing, concentric
  FRM_3_10 = 44489,       // EN 1993-1-8 (3.10) block tearing, eccentric
  FRM_3_11 = 44490,       // EN 1993-1-8 (3.11) angle on one leg, one bolt
  FRM_3_12 = 44491,       // EN 1993-1-8 (3.12) angle on one leg, two bolts
  FRM_3_13 = 44492,       // EN 1993-1-8 (3.13) angle on one leg, three or more bolts
  FRM_3_6_1_h10 = 44494,  // EN 1993-1-8 3.6.1(10) bearing of a single-bolt lap joint
  FRM_4_1A = 44499,       // EN 1993-1-8 (4.1a) equivalent stress of a fillet weld
  FRM_4_1B = 44500,       // EN 1993-1-8 (4.1b) stress perpendicular to the throat
  FRM_KR_7_79 = 46613,    // "KR(7.79)": unity check of the equivalent stress of a point
  FRM_KIPSTEUN_VOORWAARDE_NIET = 44574,  // a restraint condition of the flange rule is not met
  FRM_KIPSTEUN_VOORWAARDE_WEL = 44575,   // the restraint conditions are met
  // the formulas of the element check: 44600 + n for formula (6.n) of EN 1993-1-1
  FRM_6_2 = 44602,    // (6.2) linear sum of the utilisations
  FRM_6_5 = 44605,    // (6.5) tension
  FRM_6_9 = 44609,    // (6.9) compression
  FRM_6_12 = 44612,   // (6.12) bending
  FRM_6_17 = 44617,   // (6.17) shear, plastic resistance (6.18)
  FRM_6_19 = 44619,   // (6.19) elastic shear stress, (6.20) for I and H sections
  FRM_6_23 = 44623,   // (6.23) torsion
  FRM_6_25 = 44625,   // (6.25) shear with torsion, (6.26) or (6.28)
  FRM_6_30 = 44630,   // (6.30) bending and shear, reduced plastic moment
  FRM_6_31 = 44631,   // (6.31) bending and axial force, M_N,Rd of (6.32) to (6.40)
  FRM_6_41 = 44641,   // (6.41) biaxial bending and axial force
  FRM_6_42 = 44642,   // (6.42) class 3, elastic stress
  FRM_6_44 = 44644,   // (6.44) class 4, effective section
  FRM_6_46 = 44646,   // (6.46) flexural buckling
  FRM_6_54 = 44654,   // (6.54) lateral-torsional buckling
  FRM_6_61 = 44661,   // (6.61) bending and axial compression, buckling about y
  FRM_6_62 = 44662,   // (6.62) bending and axial compression, buckling about z
  FRM_EN3_P15_5_1 = 44705,  // EN 1993-1-5 (5.1) shear buckling resistance of the web
  // EN 1994-1-1: 45800 + n for formula (6.n)
  FRM_EN4_6_30 = 45830,     // (6.30) plastic resistance to compression
  FRM_EN4_6_33 = 45833,     // (6.33) the same with the confinement of a circular tube
  FRM_EN4_6_44 = 45844,     // (6.44) flexural buckling
  FRM_EN4_6_45 = 45845,     // (6.45) compression and bending about one axis
  FRM_EN4_6_47 = 45847,     // (6.47) compression and bending about both axes
};

// Kind of an entry of the unity list (the entry's message type): a check, or a message (warning or error).
using STL_TYPE_MELDING = int32_t;
enum : STL_TYPE_MELDING { STL_TOETS = 0, STL_OPMERKING = -1, STL_WAARSCHUWING = -2, STL_FOUT = -3 };

// Severity of a message: above 5 an error, 2 to 5 a warning, 0 and 1 not shown.
using STAT_MLD = int32_t;

// The force distribution of a plate: elastic (W = b t^2 / 6) or plastic (W = b t^2 / 4).
using JXQ_KRACHTSVERDELING = int32_t;
enum : JXQ_KRACHTSVERDELING { JXQ_KRACHTSVERDELING_PLASTISCH = 2, JXQ_KRACHTSVERDELING_ELASTISCH = 3 };

// Error codes of the lateral-support texts (0 sound).
using KIPAFST_TXT_ERR = int32_t;
enum : KIPAFST_TXT_ERR {
  KIPAFST_OK = 0,
  KIPAFST_TE_VEEL = -2,           // more than 50 distances
  KIPAFST_TE_LANG = -3,           // the distances exceed the length
  KIPAFST_TE_KORT = -4,           // a list of distances falls short of the length
  KIPAFST_REGELMATIG = -5,        // a regular spacing to be written out
  KIPAFST_L1_NOTATIE = -6,        // the "L1=" form is refused
  KIPAFST_GEEN_GEHEEL_AANTAL = -7,  // the count before "*" is not a whole number
  KIPAFST_LST_ZONDER_AFSTAND = -8,  // "LST=" without a distance
  KIPAFST_LST_HOUT = -9,          // the LST form in a timber calculation
  KIPAFST_LST_ONGELIJK = -10,     // LST on both flanges with different distances
};

// Result set of the lateral-torsional buckling check: -1 none, 0 lateral-torsional, 1 with flexural buckling.
using KIP_OF_KNIKKIP_INDEX = int32_t;

// ---- Joints (EN 1993-1-8) ----------------------------------------------------------------------
using JXQ_BELSIT_DRUK_OF_TREK = int32_t;  // load on a bolted plate
enum : JXQ_BELSIT_DRUK_OF_TREK { JXQ_BELSIT_DRUK = 1, JXQ_BELSIT_TREK = 2 };
using JXQ_BOUTDRAAD = int32_t;  // thread of a bolt
enum : JXQ_BOUTDRAAD { BOUTDRAAD_GEROLD = 1, BOUTDRAAD_GESNEDEN = 2, BOUTDRAAD_GESNEDEN_EN1090 = 3 };
using JXQ_BEZWIJKCRITERIUM = int32_t;  // failure criterion of a resistance
enum : JXQ_BEZWIJKCRITERIUM { BEZWIJK_NETTO_DOORSNEDE_HOEKPROFIEL = 86 };
using JXQ_STIJFHEIDSKLASSIFIKATIE = int32_t;  // stiffness class of a joint   EN 1993-1-8 5.2.2
enum : JXQ_STIJFHEIDSKLASSIFIKATIE {
  STIJFHEIDSKLASS_SCHARNIEREND = 1, STIJFHEIDSKLASS_FLEXIBEL = 2, STIJFHEIDSKLASS_STIJF = 3
};
using JXQ_MOMENTKLASSIFIKATIE = int32_t;  // strength class of a joint   EN 1993-1-8 5.2.3
enum : JXQ_MOMENTKLASSIFIKATIE { MOMENTKLASS_SCHARNIEREND = 1, MOMENTKLASS_PARTIEEL = 2, MOMENTKLASS_VOLLEDIG = 3 };
using VBT_VERBTYPE = int32_t;  // connection type of the connections part
using VRM_BEVESTIGINGSMETHODE = int32_t;  // fastening method of a profile at a joint
enum : VRM_BEVESTIGINGSMETHODE {
  VRM_GEEN = 0,
  VRM_GEBOUT_KOPPLAAT = 1,   // bolted end plate
  VRM_GELAST = 2,            // welded
  VRM_GEBOUT_FLENSHOEK = 3,  // bolted flange cleats
  VRM_VOETPLAAT = 4,         // column base plate
  VRM_DWK_1 = 5,             // shear-force (nominally pinned) connections
  VRM_DWK_2 = 6,
  VRM_DWK_3 = 7,
};

// Sentinels of the error answers.
inline constexpr float KPSTL_UC_FOUT = 999.0f;          // a unity check that cannot be formed
inline constexpr float KPSTL_VERH_FOUT = 9999.0f;       // a ratio or limit that does not exist
inline constexpr float KPSTL_SLANKHEID_FOUT = 999999.0f; // a slenderness that cannot be formed
inline constexpr float KPSTL_GROOT = 1e10f;             // an unbounded value
