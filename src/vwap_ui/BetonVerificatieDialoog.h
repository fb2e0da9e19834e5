// The dialog "Beton verificatie" of the section registered at an inspected position (ruzer1_verificatie.h):
// page "Materialen" (the stress-strain diagram of a material with the stress at a strain and the strain at a
// stress), page "M-N-k-diagrammen" (the moment-curvature diagram of a situation) and page "Rekken en
// spanningen" (strains and stresses over the height at a point of a situation's diagram). "Afdrukken" writes
// the page shown to a PDF file with the page description and number, and the number goes on.
#pragma once

#include <QDialog>

#include <string>

class QComboBox;
class QLineEdit;
class QLabel;
class QTabWidget;

// Opens the dialog modally on the registered section; 0 (nothing shown) when no section is registered.
int ToonBetonVerificatieDlg(QWidget* ouder);
// The file "Afdrukken" writes (tests); empty: the engineer chooses it.
void ZetBetonVerificatiePdfPad(const std::string& pad);

class CBetonVerificatieDlg : public QDialog {
public:
    explicit CBetonVerificatieDlg(QWidget* ouder);
    QTabWidget* Tabs() const { return tabs_; }
    QComboBox* Materiaal() const { return materiaal_; }
    QLineEdit* Eps() const { return eps_; }
    QLineEdit* Sigma() const { return sigma_; }
    QComboBox* Situatie(int pagina) const { return pagina == 1 ? situatieMnk_ : situatieRek_; }
    QComboBox* Punt() const { return punt_; }
    QLabel* Voorwaarde() const { return voorwaarde_; }
    QLineEdit* BladNummer() const { return nummer_; }
    // The strain typed (per mille) read: the stress shown, or both fields emptied outside the diagram.
    void EpsGewijzigd();
    // The stress typed read: the strain at which the diagram reaches it, or "Eps" emptied.
    void SigmaGewijzigd();
    // The page shown written to the PDF file as one page numbered with "Nr:"; false when it could not be written.
    bool Afdrukken();
    void VulPunten();

private:
    QTabWidget* tabs_ = nullptr;
    QComboBox* materiaal_ = nullptr;
    QComboBox* situatieMnk_ = nullptr;
    QComboBox* situatieRek_ = nullptr;
    QComboBox* punt_ = nullptr;
    QLineEdit* eps_ = nullptr;
    QLineEdit* sigma_ = nullptr;
    QLabel* voorwaarde_ = nullptr;
    QLineEdit* omschrijving_ = nullptr;
    QLineEdit* nummer_ = nullptr;
    QWidget* figuren_[3] = {};
};
