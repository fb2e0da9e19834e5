// RekSpionDlg.h - the output spy ("Uitvoer spion"): a modeless window over the main frame in which the engineer
// picks a result set (a load case, a combination or the envelope of a combination type), a beam and a position,
// and reads moment, shear force, torque and deflection there (for an envelope maximum and minimum with the
// governing combination). The values come from the graphic windows' analysis of the model as it is now (a change
// of the model analyses again), through GrafSpion.h. One spy per process.
#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CRekspyDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRekspyDlg(QWidget* parent = nullptr);
    ~CRekspyDlg() override;
    // Reads the fields, writes the clamped position back and shows the values (RekSpyRefresh).
    void Vernieuw();
    // Beam (0-based) and position into the fields, then the values.
    void ZetBalkPositie(int balk, double positie);
    // The fields and texts (for the tests and the caption).
    QComboBox* GevalKeuze() const { return geval_; }
    QSpinBox* BalkVeld() const { return balk_; }
    QLineEdit* PositieVeld() const { return positie_; }
    QString Waarde(int rij, int kolom) const;  // rij 0 moment .. 3 deflection; kolom 0 or 1
    QString Combinatie(int rij, int kolom) const;
    QString Melding() const;
    // The situations of a checkerboard load case: "Afzonderlijke situaties" (2080) steps through them one by one
    // with ">" (2079); off, the values are the largest and least over them with the governing situation.
    QCheckBox* SituatieKeuze() const { return situaties_; }
    QPushButton* VolgendeSituatie() const { return volgende_; }
    int Situatie() const { return situatie_; }  // 1.. shown, 0 the envelope over them
    QString SituatieTekst() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void VulGevallen();
    QComboBox* geval_ = nullptr;
    QSpinBox* balk_ = nullptr;
    QLineEdit* positie_ = nullptr;
    QLabel* waarden_[4][2] = {};
    QLabel* combinaties_[4][2] = {};
    QLabel* melding_ = nullptr;
    QLabel* koppen_[4] = {};
    int gevallenVoor_ = -1;
    QCheckBox* situaties_ = nullptr;
    QPushButton* volgende_ = nullptr;
    QLabel* situatieTekst_ = nullptr;
    int situatie_ = 0;
};

// Opens the spy over `parent`; an open spy is closed instead (the command toggles). Returns the open spy or null.
CRekspyDlg* RekSpyOpen(QWidget* parent);
// Closes the spy (its position is kept for the next opening).
void RekSpyClose();
bool RekSpyIsOpen();
CRekspyDlg* RekSpyDialoog();
// The spy shows one situation of a load case, not the envelope over them: open, "Afzonderlijke situaties" on.
bool RekSpyIsSubCaseMode();
// In that mode the load case (from 0) and the situation (from 1) shown; false outside it.
bool RekSpyGetSubCase(int& geval, int& situatie);
// The view window's mouse over beam `balk` (0-based) at `positie` [m]: when the spy is open and follows the mouse
// (setting "DynaMouse" of section "init", default on) or `forceer`, the spy shows that point; a position up to
// 0.5 m beyond the beam's end is its end.
void RekSpyTrackMouse(int balk, double positie, bool forceer);
// Shows the values again (after a change of the model or of the graphic windows); nothing when closed.
void RekSpyRefresh();
// The spy's ">>" (13014): the large page at the spy's beam, position and set (index into its list); the
// program installs it (the button is hidden without it).
void RekSpyZetGrootRoute(std::function<void(QWidget* ouder, int balk, double positie, int set)> route);
// What the large page does when the spy's values are shown again (after a change of the model).
void RekSpyZetGrootVernieuwing(std::function<void()> vernieuw);
// Who follows the spy's opening and closing (the main frame's work mode): open true, then false.
void RekSpyZetModusHaak(std::function<void(bool open)> haak);
