// The large page of the output spy ("Uitvoerspion", page "Mechanica"): the diagrams of moment, shear force,
// torque and deflection along a range of a beam (a span range, or a start and a length) for a load case,
// combination or envelope, with a position marker that the mouse drags and the values at the marker. "<<" goes
// back to the compact spy at the same beam and position; "Reacties" writes the supports' reactions in the
// diagrams, "Spanningen" adds the stresses in the beam's sections and "Afdrukken" prints the page. The diagrams are the report's result figure of the
// range (KpRapportFiguur.h) drawn from the analysis of the model as it is now (a change analyses again).
#pragma once

#include <QDialog>

#include <memory>

#include "LmtSpionBereik.h"
#include "dazar.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QSpinBox;
class CSpionDiagram;
struct KpFiguurInvoer;

class CRekspyGrootDlg : public QDialog {
    Q_OBJECT
public:
    // Beam 0-based, the marker's position [m], the spy's set (index into its list).
    CRekspyGrootDlg(QWidget* parent, int balk, double positie, int set);
    ~CRekspyGrootDlg() override;

    // Beam (0-based), the range and the marker as now shown.
    int BalkIndex() const;
    const LmtSpionBereik& Bereik() const { return bereik_; }
    // The marker moved (by the mouse or the field): kept inside the range, values shown again.
    void ZetPositie(double positie);
    // Reads the fields that were edited and draws again.
    void Vernieuw();
    // The values at the marker: row 0 moment .. 3 deflection, column 0 or 1 (as the compact spy).
    QString Waarde(int rij, int kolom) const;
    // The marker's x in the diagram area (pixels), -1 without a diagram.
    int MarkeringX() const;

    QSpinBox* BalkVeld() const { return balk_; }
    QLineEdit* VeldenVeld() const { return velden_; }
    QLineEdit* VanafVeld() const { return vanaf_; }
    QLineEdit* LengteVeld() const { return lengte_; }
    QLineEdit* PositieVeld() const { return positie_; }
    QCheckBox* HeleBalk() const { return heleBalk_; }
    QComboBox* GevalKeuze() const { return geval_; }
    QWidget* Diagram() const;
    // "Reacties" (1237): the reactions of the supports in the range written in the shear force panel.
    QCheckBox* ReactieKeuze() const { return reacties_; }
    // "Spanningen" (1236): the normal stress and the comparison stress along the range as two more panels; off and
    // greyed when the project has a standard.
    QCheckBox* SpanningenKeuze() const { return spanningen_; }
    // "Afdrukken" (1920): the page on paper, the set, beam and range, the diagrams as shown and the values at
    // the marker; the document it prints, and the print to a printer chosen beforehand (false when it failed).
    KpgDocument AfdrukDocument() const;
    bool Afdrukken(QPrinter& printer) const;
    // The figure's input as last drawn (null without a figure).
    const KpFiguurInvoer* FiguurInvoer() const { return invoer_.get(); }

protected:
    // Closing (the close box, Escape, "Sluiten") closes the spy.
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    friend class CSpionDiagram;
    void NieuweBalk();
    void LeesVelden();
    void LeesVanafLengte();
    void SchrijfVelden();
    std::vector<double> VeldLengtes() const;
    void TerugNaarCompact();

    QComboBox* geval_ = nullptr;
    QSpinBox* balk_ = nullptr;
    QLineEdit* velden_ = nullptr;
    QLineEdit* vanaf_ = nullptr;
    QLineEdit* lengte_ = nullptr;
    QLineEdit* positie_ = nullptr;
    QCheckBox* heleBalk_ = nullptr;
    QLabel* waarden_[4][2] = {};
    QLabel* melding_ = nullptr;
    CSpionDiagram* diagram_ = nullptr;
    QCheckBox* reacties_ = nullptr;
    QCheckBox* spanningen_ = nullptr;
    std::unique_ptr<KpFiguurInvoer> invoer_;
    LmtSpionBereik bereik_;
};

// Opens the large page over `parent` (the compact spy closes): beam 0-based, position, the spy's set index. The
// page is the spy's large form: "<<" and main-frame command 14027 switch to the compact form (RekSpyToggleSize).
CRekspyGrootDlg* RekSpyGrootOpen(QWidget* parent, int balk, double positie, int set);
CRekspyGrootDlg* RekSpyGrootDialoog();
// Installs the compact spy's ">>" route to this page.
void RekSpyGrootInstalleer();
