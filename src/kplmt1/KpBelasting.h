// Shared services of the loads code: the norm code, the load tables of the model, messages from text tables, and the hooks to dialogs and the undo store.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>

#include "KpBelastingRecords.h"
#include "KpModel.h"

// ----------------------------------------------------------------- norm code
//
// The norm code of the project (general data "Standard"): 0 none, 1 the
// older Dutch standard, 2 Eurocode with the Dutch annex, 3 the Belgian annex,
// 4 the recommended values.
int BelNormCode();
bool BelIsEurocodeNorm();
// Makes the loads library follow the project's norm (codes 1 to 4; others leave it).
void BelVolgLastNorm();

// --------------------------------------------------------------- load tables

VrDynArray* BelGevTabelDescriptor();
VrDynArray* BelComTabelDescriptor();
int BelGevAantal();
int BelComAantal();
// Record i of the table, null when i lies outside the count.
LoadCase* BelGevRecord(int i);
LoadCombination* BelComRecord(int i);

// ------------------------------------------------------------------ messages

using KpMeldingArg = std::variant<int, double, std::string>;
// Fills a printf-like text from a table with the arguments, conversion by
// conversion (%d %i %u %x %c take an int, %f %e %g a double, %s a text, any
// flags, width and precision). A conversion without a fitting argument gives
// "?"; the format never meets a value of another type.
std::string KpFormatteer(const std::string& format, std::initializer_list<KpMeldingArg> args);
// A message box from a text table: line 0 is the caption, the further lines
// the text, one per line; the text is filled with the arguments. Returns the
// answer of the box.
int KpBelMelding(void* owner, const char* tabel, unsigned type, std::initializer_list<KpMeldingArg> args = {});
// The text (lines 1 .. of the table) without showing it; empty when the table is missing.
std::string KpBelMeldingTekst(const char* tabel, std::initializer_list<KpMeldingArg> args = {});

// --------------------------------------------------------------------- hooks
//
// Windows and dialogs of the load input reach the model operations through
// these named hooks; each is optional and does nothing when unset.
struct KpBelastingHaken {
    std::function<void()> vlastDlgHerlaadPagina;           // span-load dialog: reload its page
    std::function<void(int beam, int loadCase, int row)> vlastDlgToonRij;  // span-load dialog: show a row anew
    std::function<void()> combinatieDlgVernieuwen;         // load-combination dialog: refresh
    std::function<void(int comb, int slot)> combinatieDlgTermGewijzigd;  // combination grid: mirror a term
    std::function<void()> grafiekHerteken;                 // redraw the graphic windows
    std::function<void()> grafiekSelectieWissen;           // clear the graphic hit regions / selection
    std::function<void(const LoadCase&)> belGevBufferGezet;  // the load-case edit buffer took a record
    std::function<void(int from, int to)> uitvoerWoordKopieren;  // per-load-case word of the output block
    std::function<void()> belastingResultatenWissen;       // the load-case results are invalid (kind 19)
};
KpBelastingHaken& BelHaken();

// The undo store of the project files implements this interface; without
// one nothing is recorded. Table kind 11 is the span loads.
class KpUndoHaak {
public:
    virtual ~KpUndoHaak() = default;
    // One record operation: operation 1 insert, 2 change, 3 delete; the bytes before the change.
    virtual void UndoPushGlobaal(int operatie, int tabelSoort, int belGev, int index, int balk, const void* data,
                                 int lengte) {
        (void)operatie, (void)tabelSoort, (void)belGev, (void)index, (void)balk, (void)data, (void)lengte;
    }
    // The description of the next undo step.
    virtual void UndoRegistreerOmschrijvingGlobaal(int tekstId, int tabelSoort) { (void)tekstId, (void)tabelSoort; }
    // A snapshot of the whole model as one undo step.
    virtual void UndoRegistreerSnapshotGlobaal(int tekstId) { (void)tekstId; }
    // Opens a step described by operation, table kind and the keys of the record (belGev, index, balk).
    virtual void UndoRegistreerOmschrijvingSleutels(int operatie, int tabelSoort, int belGev, int index, int balk) {
        (void)belGev, (void)index, (void)balk;
        UndoRegistreerOmschrijvingGlobaal(operatie, tabelSoort);
    }
};
// Installs the undo store (not owned; null removes it); returns the previous one.
KpUndoHaak* KpZetUndoHaak(KpUndoHaak* haak);
KpUndoHaak& BelUndo();

// Table kinds of the undo store.
inline constexpr int kUndoTabelVeldLasten = 11;
inline constexpr int kUndoTabelBelastingGevallen = 8;
inline constexpr int kUndoInvoegen = 1;
inline constexpr int kUndoWijzigen = 2;
inline constexpr int kUndoVerwijderen = 3;
