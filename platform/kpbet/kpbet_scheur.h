// Crack width of a section (EN 1992-1-1 7.3.4) and the crack-controlled moment M_w, the cracking moment and
// the uncracked section values, and the M-N-kappa diagram of a section. Sign convention as kpbet_buiging.h:
// a negative moment puts the bottom face in tension. Units N, mm.
#pragma once

#include <cstdint>
#include <vector>

#include "kpbet_doorsnede.h"

namespace kpbet {
// Marker of an intermediate-results handle that holds results.
constexpr int32_t TUSSENRESULTATEN_MARKER = 0x0C93B76C;
}  // namespace kpbet

// Intermediate results of the 7.3.4 calculation (three words: marker, a second word, the block of 57
// doubles = 456 bytes). Released with KPBET_Delete_TussenResultaten.
struct KpbetTussenResultaten {
  int32_t marker = 0;
  int32_t reserve = 0;
  double* blok = nullptr;
};
constexpr int KPBET_TUSSENRESULTATEN_AANTAL = 57;

// Results of the 7.3.4 calculation. wkMax is an input: the crack-width limit [mm] (0: 0.3 mm, Table 7.1N).
struct KpbetScheurRecord {
  double wkMax = 0;
  double wk = 0;          // crack width under M [mm]   (7.8)
  double sigma_s = 0;     // steel stress of the tension bars, cracked section [N/mm2]
  double x = 0;           // neutral axis depth of the cracked section [mm]
  double d = 0;           // effective depth [mm]
  double hc_ef = 0, Ac_eff = 0, rho_p_eff = 0;
  double s_rmax = 0;      // (7.11) or (7.14)
  double eps_verschil = 0;// eps_sm - eps_cm   (7.9)
  double kt = 0, alpha_e = 0, fct_eff = 0;
  double As = 0;          // tension reinforcement [mm2]
  double Mcr = 0;         // cracking moment [Nmm]
  double Mw = 0;          // moment at which wk reaches wkMax [Nmm]
  int zijde = 0;          // tension face: 0 bottom, 1 top
};

// Crack width under M (axial force 0; another N is refused) for the tension face's bars: cover c and bar
// diameter phi of that face (dekking[zijde], staaf[zijde]; staaf 0: the face's largest bar), load kind mnkType
// (kpbet::MNK_diagrammen, gives k_t). Fills the record, Mw (the moment of the limit crack width, sign of M)
// and, when given, the intermediate results. Returns 1, or 0 for bad input or a section without bars in the
// tension zone. nLagen, the reserved words and the program number are not used.
int KPBET_Bepaal_Scheurwijdte(const KpbetDoorsnede* d, int nLagen, const double dekking[2], const double staaf[2],
                              int reserved1, int mnkType, double N, double M, int reserved2, int reserved3,
                              int reserved4, int reserved5, int programma, double* Mw, KpbetScheurRecord* rec,
                              const void* mnkToestand, KpbetTussenResultaten* tussen);
// Crack control without direct calculation (EN 1992-1-1 7.3.3) for the tension face's bars (cover c and bar
// diameter phi of that face as in KPBET_Bepaal_Scheurwijdte; axial force 0, another N is refused), crack width
// limit 0.3 mm (Table 7.1N). The steel stress of the cracked section under M is compared with the stress that
// the tables admit:
//  - Table 7.2N for the bar diameter, corrected for bending by (7.6N): phi_s* = phi_s 2.9 / f_ct,eff
//    2 (h - d) / (k_c h_cr), k_c = 0.4, h_cr the tension depth of the uncracked section, f_ct,eff = f_ctm;
//  - Table 7.3N for the largest centre spacing of the face's bars (not for single-bar faces).
// KPBET_Scheur_Volledig: cracks mainly from loading (a fully developed crack pattern): either table suffices
// (7.3.3(2)), the admissible stress is the larger. KPBET_Scheur_Onvolledig: cracks mainly from restraint (the
// pattern is still forming): Table 7.2N alone. Outputs: spanning[4] = sigma_s under M, the admissible stress
// of Table 7.2N, that of Table 7.3N (0 when not used), the governing admissible stress; waarden[2] = phi_s*
// and the bar spacing; Mw the moment at which sigma_s reaches the admissible stress (sign of M; 0 when the
// tables admit no stress); voldoet 1 when sigma_s under M is admissible. Returns 1, or 0 (outputs 0) for bad
// input or a section without bars in the tension zone. nLagen, the kinds and the reserved words are not used;
// the restraint data of the partly developed pattern (tweedeSoort, schakelaar, l, b) are accepted as given
// and do not change the tables' answer. The intermediate-results handle is released and left empty.
int KPBET_Scheur_Volledig(const KpbetDoorsnede* d, int nLagen, const double dekking[2], const double staaf[2],
                          int mnkType, double N, double M, int reserved, double spanning[4], double waarden[2],
                          double* Mw, int* voldoet, KpbetTussenResultaten* tussen);
int KPBET_Scheur_Onvolledig(const KpbetDoorsnede* d, int nLagen, const double dekking[2], const double staaf[2],
                            int mnkType, double N, double M, int tweedeSoort, int schakelaar, double l, double b,
                            int reserved, double spanning[4], double waarden[2], double* Mw, int* voldoet);
// Releases the intermediate results of a handle (the handle is zeroed).
void KPBET_Delete_TussenResultaten(KpbetTussenResultaten* tussen);

// Uncracked concrete section: area A [mm2] and section modulus W [mm3] for the face that M puts in tension.
int KPBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(const KpbetDoorsnede* d, double M, double* A, double* W);
// Concrete values of the section's first surface: f_ck, E_cm, f_cd and f_ctm (bBrand, bGelijk not used).
int KPBET_BepaalBetonGegevensVanOppervlak(const KpbetDoorsnede* d, int bBrand, int bGelijk, double* fck, double* Ecm,
                                          double* fcd, double* fctm);
// Cracking moment M_cr = W (f_ct - N/A) with the sign of M (N tension positive); sigma the extreme fibre
// stress M/W + N/A in the tension face's sense; gescheurd 1 when sigma exceeds f_ct. Returns 1, 0 for bad input.
int KPBET_BepaalScheurBelasting(double M, double N, double A, double W, double fct, double* sigma, double* Mcr,
                                int* gescheurd);

// M-N-kappa diagram: points (kappa [1/mm], M [Nmm]) from the origin through cracking to the resisting moment,
// with the sign of the moment direction.
struct KpbetMnkDiagram {
  std::vector<double> kappa, M;
  double N = 0, Mcr = 0, kappa_cr = 0, MRd = 0, kappa_u = 0;
  int type = 0;
};
// The diagram for axial force N and moment direction `zijde` (0: bottom in tension, negative moments;
// 1: top in tension): uncracked and linear (E_cm, gross section) up to M_cr of KPBET_BepaalScheurBelasting,
// then the cracked section with the design diagrams (concrete without tension, the moment not below M_cr)
// up to the ultimate strain plane of KPBET_Bepaal_Opneembaar_Moment. nPunten points (at least 4; 0: 50).
// Returns 1, or 0 when the section has no bars or cannot carry N.
int KPBET_Bepaal_MnkDiagram(const KpbetDoorsnede* d, double N, int mnkType, int zijde, int reserved1, int reserved2,
                            KpbetMnkDiagram* diagram, int nPunten);
// M of a diagram at curvature kappa (linear between points, the last moment beyond); 0 for an empty diagram.
double KPBET_MnkMoment(const KpbetMnkDiagram* diagram, double kappa);
