// The undo store's services to the other layers: the loads' undo hook, the undo and redo lists of the
// dialogs and toolbar drop-downs, and the table layer's store; all on the process-wide lists and g_Model.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KpBelasting.h"
#include "KpUndo.h"
#include "VrTabel.h"
#include "VrUndoLijstUi.h"

// The loads' hook (KpZetUndoHaak) on the global undo list.
class KpUndoBelasting : public KpUndoHaak {
public:
    void UndoPushGlobaal(int operatie, int tabelSoort, int belGev, int index, int balk, const void* data,
                         int lengte) override;
    // `tekstId` is the operation of the step (1 insert, 2 change, 3 delete); with table kind 0 it is an
    // action text of table 1501 and the step is described by that text alone.
    void UndoRegistreerOmschrijvingGlobaal(int tekstId, int tabelSoort) override;
    void UndoRegistreerOmschrijvingSleutels(int operatie, int tabelSoort, int belGev, int index, int balk) override;
    void UndoRegistreerSnapshotGlobaal(int tekstId) override;
};

// One of the two lists (0 undo, 1 redo) as the dialogs and the drop-downs see it.
class KpUndoLijstDienst : public VrUndoLijstUi {
public:
    explicit KpUndoLijstDienst(int welke) : welke_(welke) {}
    int AantalStappen() const override;
    void VoerLaatsteUit() override;
    std::vector<std::string> Omschrijvingen() const override;

private:
    int welke_;
};

// The table layer's store (VrTabelSetUndoStore) on the global undo list.
class KpTabelUndoDienst : public VrTabelUndoStore {
public:
    void SetOmschrijving(const std::string& tekst) override;
    std::string FormatteerOmschrijving(int op, int kind, int sub, int index, int beam) override;
    std::string ActieTekst(int actie) override;
    void Push(int op, int kind, int sub, int index, int beam, int size, const void* data) override;
    void Registreer(int op, int kind, int sub, int index, int beam, int size, const void* data) override;
    void Remove(int kind, int sub, int index, int beam) override;
    void Drop() override;
    void SluitLaatsteStap() override;
};

// The process-wide services.
KpUndoBelasting& KpBelastingUndoDienst();
KpUndoLijstDienst& KpUndoLijstDienstVan(int welke);
KpTabelUndoDienst& KpTabelUndoDienstVan();

// Installs the loads' hook and the table layer's store (the shell also hands the two lists to the
// dialog engine); the second call removes both.
void KpUndoDienstenInstalleren();
void KpUndoDienstenVerwijderen();

// What the shell does after an undo or redo besides refilling the tables: the description of the
// oldest step carried out (for the status bar) and a redraw.
using KpNaUndoFn = std::function<void(const UndoUitslag& uitslag, const std::string& omschrijving)>;
void KpZetNaUndo(KpNaUndoFn fn);

// Undoes (welke 0) or redoes (1) the steps n up to the last of that list on g_Model, refills the input
// tables from their first changed row (VrTabelAfterUndo), refreshes the load dialogs and calls the
// after-undo hook. n < 0: the last step only. 0 when nothing was done.
int KpUndoVoerUit(int welke, int n = -1);
