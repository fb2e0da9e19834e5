// The warnings window: the global message list (VrMeldingen.h) in a modeless data-driven dialog on template 13200.
#pragma once

#include "CVrvarDialog.h"

// The modeless window: list 13201, explanation 13202, "Sluiten" (1). Enter closes it; it deletes
// itself when its window goes.
class CWarningDlg : public CVrvarDialog {
public:
    CWarningDlg(VrVarDialogDesc* desc, QWidget* parent) : CVrvarDialog(desc, 13200, parent) {}
    ~CWarningDlg() override;
    void OnEnterKey() override { DestroyWindow(); }
    void OnNcDestroy() override;
};

// Makes the warnings window the view of the global message list (once, at start-up).
void VrInstallWarningsWindow();
// The open window, or null.
CWarningDlg* VrWarningsWindow();
