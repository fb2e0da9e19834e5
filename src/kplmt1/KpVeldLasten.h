// Span loads as model operations: defaults and last used values, creating, changing one value with its rules and messages, the check after reading, placing, dragging and deleting loads with undo.
//
// Positions follow from references (PasVeldlastAan); forces in kN, lengths
// and positions in m along the beam. Beams and load cases are addressed by
// their 0-based index.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "KpBelasting.h"

// Span-load types.
inline constexpr int kVlastQ = 1;          // distributed force
inline constexpr int kVlastQWring = 2;     // distributed torque
inline constexpr int kVlastP = 8;          // point force
inline constexpr int kVlastPWring = 9;     // point torque
inline constexpr int kVlastMoment = 12;    // point moment
inline constexpr int kVlastKraanEerste = 15;  // crane wheel systems 15..17: kept when read, refused as input
inline constexpr int kVlastKraanLaatste = 17;

// Columns of a load's row.
enum KpVeldKolom : int {
    kKolomBalk = 0,
    kKolomOmschrijving = 1,
    kKolomBibliotheek = 2,
    kKolomType = 3,
    kKolomQ1 = 4,
    kKolomQ2 = 5,
    kKolomAfstand = 6,
    kKolomLengte = 7,
    kKolomExcentriciteit = 8,
};
using KpVeldWaarde = std::variant<int, std::string, double>;

// The last used Q1 and Q2 of a type (program run), and their reset to the initial values.
float VeldLast_LaatsteQ1(int type);
float VeldLast_LaatsteQ2(int type);
void VeldLast_LaatsteWaardenHerstellen();

// Column limits: minimum and maximum per column; the type changes two of them.
struct KpKolomGrens {
    double min, max;
};
void VeldLast_ZetKolomGrenzen(int type);
KpKolomGrens VeldLast_KolomGrens(int kolom);

// Zeroes the record and gives it the defaults of its type on a beam.
void VeldLast_InitVoorType(FieldLoad& r, int type, int balk, int vlag, int rij);
// Room for index i in a span-load list (grows to i + 10); false at the maximum or without memory.
bool VeldLijst_Reserveer(VrDynArray* lijst, int i);
// Writes a complete load at index `index` of the beam's list for the load case (with undo); 0 when refused.
int VeldLast_Maak(int balk, int index, int belGev, const char* referentie, int type, const char* bibIndex, float q1,
                  float q2, float afstand, float lengte, float excentriciteit, uint32_t vlaggen);
// Appends a load from start to end; the list's current index becomes the new load. false when refused.
bool VeldLast_MaakInBalk(int balk, int belGev, int type, const char* referentie, const char* bibIndex, float q1, float q2,
                         float start, float eind, uint32_t vlaggen, bool undo);

// Types 15..17 show "BELGEV_IS_GEEN_KR" and give false.
bool VeldLast_WeigerKraanType(void* owner, int type);
// The check after reading; true when nothing had to be repaired.
bool VeldLast_ControleerGelezen(FieldLoad& r);
void VeldLast_KapTeksten(FieldLoad& r);
// Whether the beam's list for the load case holds a crane load.
int Balk_HeeftKraanLasten(int balk, int belGev);

// Changes one value of load `rij` of the beam's list for the load case by the
// rules of its column; false when the change was refused.
bool VeldLast_ZetWaarde(void* owner, int balk, int belGev, int rij, int kolom, const KpVeldWaarde& waarde);
inline bool VeldLast_PasCelToe(void* owner, int balk, int belGev, int rij, int kolom, const KpVeldWaarde& waarde) {
    return VeldLast_ZetWaarde(owner, balk, belGev, rij, kolom, waarde);
}
KpVeldWaarde VeldLast_GetKolomWaarde(const FieldLoad& r, int rij, int kolom);
// A load typed into the empty row below the last load of the beam's list
// (row = count): a copy of the nearest earlier load of its type (or, typing a
// description, of that description), running to the beam end, or a new load
// of its type; then the typed value. invoerModus: the graphic input mode
// (11 q-load, 12 point load, 13 moment, 21 distributed torque, 22 torque).
// false when the row is not the next free one, the list is full or a crane type is typed.
bool VeldLast_VoegRijToe(void* owner, int balk, int belGev, int rij, int kolom, const KpVeldWaarde& waarde,
                         int invoerModus);

// Graphic input on the active load case: a point load at the position, a
// distributed load over the span under the position.
bool VeldLast_PlaatsOpPositie(int balk, float positie, int type);
bool VeldLast_PlaatsOverVeld(int balk, float positie, int type);
// Moves the load (mode 1), its start (2) or its end (4) by `verschuiving`; 1 when it changed.
int VeldLast_Versleep(int balk, int belGev, int index, int modus, float verschuiving);
// Deletes load `index` of the beam's list for the load case (with undo).
void VeldLast_Verwijder(int balk, int belGev, int index);

// Library index texts: "a;b" in two parts of at most 7 characters, trimmed.
void SplitsBibliotheekIndex(const char* tekst, char* eerste, int n1, char* tweede, int n2);
void VoegBibliotheekIndexSamen(char* uit, int grootte, const char* eerste, const char* tweede);
