// The undo store as the dialogs and the toolbar drop-downs see it: the steps of one list and its last step.
//
// Kept free of the toolkit so that the project's undo store (headless) can implement it; the dialog
// engine (VrStdDlg.h) takes the installed lists with VrSetUndoLijsten.
#pragma once

#include <string>
#include <vector>

// The undo store of the project files implements this for its undo list and its redo list.
class VrUndoLijstUi {
public:
    virtual ~VrUndoLijstUi() = default;
    virtual int AantalStappen() const = 0;                        // steps in the list
    virtual void VoerLaatsteUit() = 0;                            // carries out the last step
    virtual std::vector<std::string> Omschrijvingen() const = 0;  // descriptions, most recent first
};
