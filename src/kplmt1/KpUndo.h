// The undo store: steps of record entries or full snapshots of the model, undone and redone as whole steps.
//
// A step is a header (operation 0, the description as data) followed by its
// entries. An entry holds a copy of a record as it was before the change,
// with the table (kind) and position it belongs to; a snapshot entry (kind
// -1) holds the path of a project file "~lmwu%d.lmw" in the process's work
// folder. Undo applies the entries of the newest steps backwards and moves
// each step, in a form that redo can apply again, to the redo list. The
// store keeps the newest 24 steps.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "KpModel.h"

struct UndoEntry {
    int32_t operation = 0;  // 0 header; 1 added (undo removes); 2 changed (undo swaps); 3 removed (undo puts back)
    int32_t kind = 0;       // the table (kUndo... below); -1 full snapshot
    int32_t subIndex = 0;   // load case of a span load, course item, drawing of a dimension line
    int32_t index = 0;      // record index (supports at a beam end: -1 start, -2 end)
    int32_t beam = 0;       // beam of beam records and beam sub-lists
    int32_t open = 0;       // the last entry may absorb further edits of the same field
    std::vector<uint8_t> data;  // the record; the description of a header; the path of a snapshot (NUL included)
};

struct UndoLijst {
    std::vector<UndoEntry> entries;
};

// The kinds (tables) of the entries.
enum : int {
    kUndoSnapshot = -1,
    kUndoKnoop = 1,
    kUndoProfiel = 3,
    kUndoMateriaal = 4,
    kUndoSteunpunt = 5,
    kUndoBelastingGeval = 8,
    kUndoStaafLast = 11,
    kUndoBelastingGeval2 = 12,
    kUndoStramien = 13,
    kUndoSector = 17,
    kUndoSteunpuntType = 19,
    kUndoStaalProfMat = 21,
    kUndoStaalKnik = 22,
    kUndoStaalKip = 23,
    kUndoStaalDoorbuiging = 24,
    kUndoStaal3dKracht = 26,
    kUndoStaalTorsie = 27,
    kUndoStaalOnderflens = 28,
    kUndoStaalVelden = 29,
    kUndoStaalIntLig = 30,
    kUndoStaalSchotten = 47,
    kUndoBalk = 32,
    kUndoCombinatie = 42,
    kUndoCombinatie2 = 46,
    kUndoMaatlijn = 63,
    kUndoRaster = 64,
    kUndoWapDoorsnede = 73,
    kUndoVerloop = 76,
    kUndoStaafLastGeen = 106,
};
inline constexpr int kUndoMaxStappen = 24;
inline constexpr int kUndoSoorten = 110;
inline constexpr int kUndoGeenRij = 32000;

// The process-wide lists: undo (g_UndoLijst) and redo.
UndoLijst& GetUndoLijst();
UndoLijst& GetRedoLijst();

// Recording is switched off while a snapshot is read back.
bool UndoOpnameUit();

int UndoSetOmschrijving(UndoLijst& l, const std::string& tekst);
int UndoPush(UndoLijst& l, int operation, int kind, int subIndex, int index, int beam, int size, const void* data);
int UndoPushUniek(UndoLijst& l, int operation, int kind, int subIndex, int index, int beam, int size,
                  const void* data);
int UndoRegistreer(UndoLijst& l, int operation, int kind, int subIndex, int index, int beam, int size,
                   const void* data);
int UndoRegistreerSnapshot(UndoLijst& l, int actie);
int UndoRegistreerWijziging(UndoLijst& l, int operation, int kind, int subIndex, int index, int beam, int size,
                            const void* data);
int UndoRegistreerOmschrijving(UndoLijst& l, int operation, int kind, int subIndex, int index, int beam);
void UndoSluitLaatsteStap(UndoLijst& l);
// One step for a series of operations that each describe a step of their own: the group's description
// opens the step, and while the group is open further descriptions add no step, so every entry joins it.
// Groups nest; the outermost end closes the step and drops it when it stayed empty.
int UndoGroepBegin(UndoLijst& l, const std::string& tekst);
void UndoGroepEinde(UndoLijst& l);
int UndoVerwijderLegeStap(UndoLijst& l);
int UndoVergeetEntries(UndoLijst& l, int kind, int subIndex, int index, int beam);
int UndoLijst_AantalStappen(const UndoLijst& l);
int UndoLijst_StapIndex(const UndoLijst& l, int n);
// The description of step n, empty when there is none.
std::string UndoLijst_StapTekst(const UndoLijst& l, int n);
std::string UndoLijst_EnigeStapTekst(const UndoLijst& l);
std::string UndoFormatteerOmschrijving(int operation, int kind, int subIndex, int index, int beam);
std::string UndoActieTekst(int actie);
// Empties both lists and deletes their snapshot files; the snapshot counter becomes 1.
void UndoLijstenLegen();

// What an undo or redo touched: per kind the first changed row (kUndoGeenRij
// when untouched), for the input tables to refill from that row on.
struct UndoUitslag {
    std::array<int, kUndoSoorten> eersteRij{};
    bool aangeraakt(int kind) const { return kind >= 0 && kind < kUndoSoorten && eersteRij[kind] < kUndoGeenRij; }
};
// The active beam and load case: span loads and sectors of other beams or
// load cases are applied but not reported for refilling.
void UndoZetActief(int balk, int belastingGeval);

// Undoes (which 0) or redoes (which 1) the steps n up to the last one of
// that list on model m. A failing entry stops the walk and its step moves to
// the other list as it stands. 0 for an empty list or a missing step.
int UndoLijst_Uitvoeren(KpModel& m, int n, int which, UndoUitslag* uitslag = nullptr);
int UndoLijst_VoerLaatsteUit(KpModel& m, int which, UndoUitslag* uitslag = nullptr);

// Wrappers on the process-wide undo list (the ones the editing code calls).
inline int UndoPushGlobaal(int op, int kind, int sub, int index, int beam, int size, const void* data) {
    return UndoPush(GetUndoLijst(), op, kind, sub, index, beam, size, data);
}
inline int UndoRegistreerGlobaal(int op, int kind, int sub, int index, int beam, int size, const void* data) {
    return UndoRegistreer(GetUndoLijst(), op, kind, sub, index, beam, size, data);
}
inline int UndoRegistreerSnapshotGlobaal(int actie) { return UndoRegistreerSnapshot(GetUndoLijst(), actie); }
inline int UndoSetOmschrijvingGlobaal(const std::string& t) { return UndoSetOmschrijving(GetUndoLijst(), t); }
inline int UndoRegistreerWijzigingGlobaal(int op, int kind, int sub, int index, int beam, int size, const void* data) {
    return UndoRegistreerWijziging(GetUndoLijst(), op, kind, sub, index, beam, size, data);
}
inline int UndoRegistreerOmschrijvingGlobaal(int op, int kind, int sub, int index, int beam) {
    return UndoRegistreerOmschrijving(GetUndoLijst(), op, kind, sub, index, beam);
}
inline void UndoSluitLaatsteStapGlobaal() { UndoSluitLaatsteStap(GetUndoLijst()); }
inline int UndoGroepBeginGlobaal(const std::string& tekst) { return UndoGroepBegin(GetUndoLijst(), tekst); }
inline void UndoGroepEindeGlobaal() { UndoGroepEinde(GetUndoLijst()); }
// A group on the process-wide list for the lifetime of the object.
class UndoGroep {
public:
    explicit UndoGroep(const std::string& tekst) { UndoGroepBeginGlobaal(tekst); }
    ~UndoGroep() { UndoGroepEindeGlobaal(); }
    UndoGroep(const UndoGroep&) = delete;
    UndoGroep& operator=(const UndoGroep&) = delete;
};
inline int UndoZoekStapGlobaal(int op, int kind, int sub, int index, int beam, int size, const void* data) {
    return UndoPushUniek(GetUndoLijst(), op, kind, sub, index, beam, size, data);
}

// The beam-name proposal for beam i: "1" for the first; else the name of
// beam i-1 with its trailing number (at most six digits) raised by one, or
// empty when that name does not end in a digit.
std::string Balk_StelNaamVoor(KpModel& m, int i, int lengte = 30);

// The record image of a reinforced section with its three lists (for undo entries).
std::vector<uint8_t> WapDoorsnede_NaarBytes(const KpWapDoorsnede& w);
bool WapDoorsnede_UitBytes(const std::vector<uint8_t>& b, KpWapDoorsnede& w);

// The bytes of a section for its undo entries: the 870-byte record, the number of stacked parts (int32)
// and the 56-byte parts; false for bytes that are not such a section.
std::vector<uint8_t> Doorsnede_NaarBytes(const KpDoorsnede& d);
bool Doorsnede_UitBytes(const std::vector<uint8_t>& b, KpDoorsnede& d);
