// The program's settings dialog ("Instellingen", template 14400): five pages on the dialog engine bound to the
// working copies of the settings records, and inside the page "Kleuren" a second tabbed dialog with the colour,
// line style and width of every drawing layer.
#pragma once

#include <QPointer>

#include <functional>

#include "CVrvarDialog.h"
#include "LmtKleurModel.h"

class QWidget;

class CInstelMainDlg : public CVrvarDialog {
public:
    CInstelMainDlg(VrVarDialogDesc* desc, QWidget* parent) : CVrvarDialog(desc, 14400, parent) {}
    // Deletes the nested colour dialog.
    ~CInstelMainDlg() override;

    // The nested colour dialog, made the first time the page "Kleuren" is shown; null before.
    CVrvarDialog* KleurDialoog() const { return kleurDialoog_; }
    void ZetKleurDialoog(CVrvarDialog* d) { kleurDialoog_ = d; }

private:
    QPointer<CVrvarDialog> kleurDialoog_;
};

// What the settings dialog asks of the frame after OK, Cancel and Preview: the input windows redrawn.
struct InstellingenHaken {
    std::function<void()> herteken;
};

// Runs the dialog modally over `frame` on page `startPagina` (0 Algemeen .. 4 Uitvoer): 1 after OK (every
// group written), 2 after Cancel (every group read again from the store), -1 when the dialog could not be
// shown. `geopend`, when given, is called once the dialog is up (tests and screenshots drive it from there).
int InstellingenDialoog(QWidget* frame, int startPagina, const InstellingenHaken& haken,
                        const std::function<void(CInstelMainDlg&)>& geopend = {});

// The colour chooser of the colour buttons: true with the chosen colour, false on Cancel. The default is the
// toolkit's colour dialog; tests install their own answer (an empty function puts the default back).
using KleurKiezer = std::function<bool(LmtKleur& kleur, QWidget* ouder)>;
void ZetKleurKiezer(KleurKiezer kiezer);
