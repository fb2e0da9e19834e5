// One session of a load dialog as one undo step; Cancel restores the model as it was.
#include "KpInvoerSessie.h"

#include "KpModelGewijzigd.h"
#include "KpUndo.h"

KpInvoerSessie::KpInvoerSessie(int tekstId) : tekstId_(tekstId) {
    bewaardOk_ = KpModel_Kopieer(bewaard_, g_Model);
    undoLengte_ = GetUndoLijst().entries.size();
}

KpInvoerSessie::~KpInvoerSessie() {
    if (!klaar_) Bevestig();
}

void KpInvoerSessie::Wijziging() {
    if (gewijzigd_) return;
    gewijzigd_ = true;
    undoLengte_ = GetUndoLijst().entries.size();
    UndoRegistreerSnapshotGlobaal(tekstId_);
}

void KpInvoerSessie::Annuleer() {
    klaar_ = true;
    if (!gewijzigd_) return;
    if (bewaardOk_) KpModel_WisselAlles(g_Model, bewaard_);
    // The step of this session goes: its snapshot file with it.
    UndoLijst& l = GetUndoLijst();
    UndoVergeetEntries(l, kUndoSnapshot, -1, -1, -1);
    while (l.entries.size() > undoLengte_) l.entries.pop_back();
    // The document's modified mark follows the restored status word.
    ZetGewijzigd(IsProjectGewijzigd() ? 1 : 0);
}

void KpInvoerSessie::Bevestig() {
    klaar_ = true;
    if (gewijzigd_) UndoSluitLaatsteStapGlobaal();
}
