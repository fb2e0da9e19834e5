// The model block g_Model: the tables of the open project, the beams with their own lists, and the shell's table operations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "KpBelastingRecords.h"
#include "KpModelRecords.h"
#include "KpProjectData.h"
#include "VrDynArray.h"

namespace ruzer1 {
class BetonOntwerpRun;
}

// Capacities of the tables and of a beam's own lists.
inline constexpr int32_t kMaxStramienen = 65000;
inline constexpr int32_t kMaxMaterialen = 100;
inline constexpr int32_t kMaxSteunpuntTypen = 256;
inline constexpr int32_t kMaxSteunpunten = 65000;
inline constexpr int32_t kMaxKnopen = 500;
inline constexpr int32_t kMaxBalken = 65000;
inline constexpr int32_t kMaxBelGevallen = 80;
inline constexpr int32_t kMaxCombinaties = 999;
inline constexpr int32_t kMaxVelden = 250;
inline constexpr int32_t kMaxSectoren = 252;
inline constexpr int32_t kMaxVoorgWapening = 10000;
inline constexpr int32_t kMaxVerlopen = 500;
// The capacity of one span-load list in this program.
inline int32_t GetMaxAantalPerProduct() { return 999; }
// The file version written into new files.
float GetProjectVersie();

// Beams of this program are created with kind 3; kind 1 is the kind of
// beams read from the continuous-beam program.
inline constexpr int kBalkSoortLmt = 3;

// The model of one project. There is one process-wide model (g_Model);
// loading builds a second one and swaps it in only when the load succeeded.
// The block owns every table and each beam owns its lists; copying is
// explicit (KpModel_Kopieer).
class KpModel {
public:
    KpModel();
    ~KpModel();
    KpModel(const KpModel&) = delete;
    KpModel& operator=(const KpModel&) = delete;
    // Exchanges the contents of two models: general data, the tables of
    // this module, the load cases, the combinations and the generator
    // settings. The sections and the analysis models stay where they are.
    void Wissel(KpModel& other);

    int64_t saveTime = 0;
    float projectVersion = -2.0f;  // -2.0 for a new project
    AlgGeg g_AlgGeg{};
    BelGenAlgGeg g_BelGenAlgGeg{};  // settings of the load-combination generator

    // Tables (VrDynArray). Sections belong to other parts of the program and
    // are null until those create them. The load-case table is a fixed block
    // of 80 constructed records, the combination table one of 999 zeroed
    // records; both live as long as the model.
    VrDynArray* g_pStramienen = nullptr;
    VrDynArray* g_pMaterialen = nullptr;
    VrDynArray* g_pDoorsneden = nullptr;
    VrDynArray* g_pSteunpuntTypen = nullptr;  // points at the block's own descriptor
    VrDynArray* g_pSteunpunten = nullptr;
    VrDynArray* g_pBelGevallen = nullptr;
    VrDynArray* g_pCombinaties = nullptr;
    VrDynArray* g_pBalken = nullptr;          // points at the block's own descriptor
    VrDynArray* g_pKnopen = nullptr;

    // The analysis models; null when no analysis exists.
    void* g_pRekenModel = nullptr;
    void* g_pRekenModel2 = nullptr;

    // Concrete settings, output block, sections and the byte images of later subsystems.
    KpProjectData proj;

    // The project's last concrete design run (src/ruzer1: the design data and verdicts of its concrete beams and
    // what the outputs derive from them); null until a design is made. Dropped with the project's data.
    std::shared_ptr<ruzer1::BetonOntwerpRun> betonOntwerp;

    char rekenMelding[128]{};  // text of the last failed calculation
    char templatePad[260]{};   // binary project the last XML import started from

    // Empties every table, frees every beam's lists and gives the project data (general data, sections,
    // settings, output block) their values of a newly made model; the model stays usable.
    void VrijAlles();

private:
    void MaakTabellen();
    void VrijTabellen();
    VrDynArray m_steunpuntTypen{};
    VrDynArray m_balken{};
    VrDynArray m_balken2{};
    VrDynArray m_belGevallen{};
    VrDynArray m_combinaties{};

    friend VrDynArray* GetTweedeBalkTabel(KpModel& m);
};

extern KpModel g_Model;

// Exchanges everything two models hold, the tables of other parts (load
// cases, combinations, the section table) included: a load reads into a
// fresh model and swaps it in with this only when it succeeded.
void KpModel_WisselAlles(KpModel& a, KpModel& b);

// Deep copy of this module's part of a model (as Wissel): every table, every
// beam list, the load cases (with their own load lists), the combinations and
// the generator settings.
bool KpModel_Kopieer(KpModel& target, const KpModel& source);

// Makes *table exist with the element size and maximum (count 0); false without memory.
bool KpModel_MaakTabel(VrDynArray** table, int32_t elementSize, int32_t maximum);
// The grid-line, material, support and node tables, created when missing.
VrDynArray* KpModel_Stramienen(KpModel& m);
VrDynArray* KpModel_Materialen(KpModel& m);
VrDynArray* KpModel_Steunpunten(KpModel& m);
VrDynArray* KpModel_Knopen(KpModel& m);

// Typed access to element i of a table (no bounds check).
template <class T> T* KpRecord(VrDynArray* t, int32_t i) { return t->At<T>(i); }
template <class T> const T* KpRecord(const VrDynArray* t, int32_t i) { return t->At<T>(i); }
// Element i with a bounds check: throws std::out_of_range with "element buiten array".
char* KpElement(VrDynArray* t, int32_t i);

// Beam table.
VrDynArray* GetBalkTabel(KpModel& m);
// The second beam table (beam records, maximum 400) that the beam-list editing swaps in.
VrDynArray* GetTweedeBalkTabel(KpModel& m);
inline constexpr int32_t kMaxBalken2 = 400;
int GetAantalBalken(const KpModel& m);
Balk* GetBalk(KpModel& m, int i);
int GetActieveBalk();
// Room and lists for one more beam (the count is raised by the caller); 0 at
// the maximum or without memory.
int NieuweBalk(KpModel& m, int kind);
// Creates the missing lists of beam i (kind-1 lists only for kind 1), sets
// its BeamID to i and the span-load list descriptors; 0 when a creation failed.
int InitBalkLijsten(KpModel& m, int kind, int i);
// Adds a beam at the end (NieuweBalk, then the count); its index or -1.
int KpModel_VoegBalkToe(KpModel& m, int kind = kBalkSoortLmt);
// Frees the lists of one beam.
void BalkLijstenVrij(Balk& b);
// Frees the element lists of the reinforcement courses of beam i, then the course list.
void BalkVerlopenVrij(VrDynArray* balkTabel, int i);
// Frees every beam's lists and empties the beam table (EdgeCode 1 on the freed records).
void Model_VrijAlles(KpModel& m);

// Appends a record to a table (growing by 10); its index or -1 at the maximum or without memory.
int KpTabelVoegToe(VrDynArray* t, const void* record);

// The shell's table operations.
void ModelTabel_Leegmaken(VrDynArray* table);
SteunpuntType* SteunpuntType_Leeg(SteunpuntType* rec);
// Index of a support type equal to rec in all 160 stored bytes, appending rec
// when there is none; -1 when the table cannot grow (rec is then not added).
int SteunpuntType_ZoekOfVoegToe(KpModel& m, const SteunpuntType& rec);
int SteunpuntType_ZoekOfVoegToe(const SteunpuntType& rec);

// Record helpers.
int ZoekBalkOpNaam(KpModel& m, std::string_view naam);
// The sum of the span lengths from the first while they are positive.
float GetBalkLengte(const Balk& b);
// The same for beam i of a model; when the stored Length (above 0.01)
// differs from that sum by more than 0.01 the spans are determined again
// (the beam-geometry hook, not re-entered) and the stored Length is returned.
float GetBalkLengte(KpModel& m, int i);
// Determines the spans of a beam again; installed with the beam geometry (KpZetBalkGeometrie).
extern void (*g_balkVeldenBepalen)(KpModel& m, int beam, int option);
// The fire check is switched on in the general data.
bool IsBrandwerendheidAan(const KpModel& m);
// 2: every beam has sectors and every sector bedding above 0.1; 1: some sector has; 0: none.
int GetBeddingToestand(KpModel& m);
// Subdivision points: the index of the point at position (inserted when no
// point lies within 0.001); values -1 (or '?' in code) leave a field unchanged.
int VoegOnderverdelingspuntToe(VrDynArray* lijst, float position, int number, const char* code, int kind,
                               int sector, int markIndex, char markValue);
int ZoekOnderverdelingspunt(const VrDynArray* lijst, int number, OnderverdelingsPunt* out);
