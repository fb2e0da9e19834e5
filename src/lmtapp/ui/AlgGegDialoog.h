// The general-data dialog ("Algemene gegevens", templates 1603, 1604 and 1612) on the dialog engine.
#pragma once

#include <functional>

#include "CVrvarDialog.h"
#include "KpAlgGegDialoog.h"

class QWidget;

class CAlgGegDialog : public CVrvarDialog {
public:
    CAlgGegDialog(VrVarDialogDesc* desc, QWidget* parent) : CVrvarDialog(desc, 1603, parent) {}

protected:
    bool OnInitDialog() override;
};

// Runs the dialog modally over `frame`: 1 after OK (the model carries the changes), 0 when the norm
// libraries could not follow a new norm, 2 after Cancel (the model unchanged). `geopend`, when given, is
// called once the dialog is shown (tests and screenshots drive it from there).
int AlgemeneGegevensDialoog(QWidget* frame, const AlgGegOkHaken& haken,
                            const std::function<void(CAlgGegDialog&)>& geopend = {});
