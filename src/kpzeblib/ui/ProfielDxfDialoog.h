// The small dialog of the profile outline import: a DXF file, the layer of its outline, the new profile's name
// and its kind (own steel section or own concrete of types 97 to 99).
#pragma once

#include <QDialog>

#include "ProfDlgDxfImport.h"

class QComboBox;
class QLineEdit;

class CProfielDxfDlg : public QDialog {
public:
    explicit CProfielDxfDlg(QWidget* ouder);
    // What was chosen (after accept()).
    ProfDlgDxfKeuze Keuze() const;
    // Fills the layer list from the file in the file field.
    void LeesLagen();
    QLineEdit* Bestand() const { return bestand_; }
    QComboBox* Laag() const { return laag_; }
    QLineEdit* Naam() const { return naam_; }
    QComboBox* Type() const { return type_; }

    void accept() override;

private:
    QLineEdit* bestand_ = nullptr;
    QComboBox* laag_ = nullptr;
    QLineEdit* naam_ = nullptr;
    QComboBox* type_ = nullptr;
};

// The whole import behind the dialog's "DXF Import" button: asks, imports into the current profile, and says
// why when the import is refused (the dialog then stays open). True when a profile was imported.
bool ProfDlg_DxfImportDialoog(QWidget* ouder);
// The dialog the next ProfDlg_DxfImportDialoog opens is handed to this hook first (tests fill and accept it);
// null restores asking the engineer.
void ProfDlg_ZetDxfDialoogHaak(void (*haak)(CProfielDxfDlg&));
