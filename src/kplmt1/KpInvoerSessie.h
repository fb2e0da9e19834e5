// One session of a load dialog as one undo step: the model as it was when the dialog opened is kept, the
// first change registers a snapshot step, Cancel puts the model back byte for byte and forgets that step.
#pragma once

#include "KpModel.h"

class KpInvoerSessie {
public:
    // tekstId: the undo text of the step (UndoActieTekst).
    explicit KpInvoerSessie(int tekstId);
    ~KpInvoerSessie();
    KpInvoerSessie(const KpInvoerSessie&) = delete;
    KpInvoerSessie& operator=(const KpInvoerSessie&) = delete;

    // To be called before every change of the model: the first one registers the undo step.
    void Wijziging();
    bool Gewijzigd() const { return gewijzigd_; }
    // The model as it was at the start, the undo step removed; nothing when nothing changed.
    void Annuleer();
    // Closes the undo step; the session ends.
    void Bevestig();

private:
    KpModel bewaard_;
    bool bewaardOk_ = false;
    int tekstId_;
    bool gewijzigd_ = false;
    bool klaar_ = false;
    std::size_t undoLengte_ = 0;
};
