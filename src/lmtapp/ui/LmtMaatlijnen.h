// LmtMaatlijnen.h - the dimension lines of the drawings in the main frame: "Maatvoeringen" (command 21171, work
// mode 14, whose toolbox page carries the commands), the drawing whose lines are edited (21303 pile plan, 21304
// beam plan, 21305 reinforcement drawing) and the dialog "Maatlijn" (21302, template 21301) in which its lines
// are added, changed and deleted one at a time.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

#include "LmtCommandoRegels.h"
#include "Maatlijnen.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

class CMaatlijnDlg : public QDialog {
public:
    CMaatlijnDlg(QWidget* parent, int tekening);
    // The line shown (0-based) and the controls.
    int Huidig() const { return huidig_; }
    QSpinBox* Nummer() const { return nummer_; }
    QComboBox* Snede() const { return snede_; }
    QLineEdit* Positie() const { return positie_; }
    QComboBox* Vanaf() const { return vanaf_; }
    QComboBox* Tot() const { return tot_; }
    QCheckBox* Vlag(int bit) const;
    // Goes to line n (1-based; count + 1 adds one, after the question unless `zonderVraag`); false when refused.
    bool GaNaar(int n, bool zonderVraag);
    // "Verwijderen" after the question; "OK".
    void Verwijder();
    void Ok();

private:
    void Toon();
    void VulVanTot(bool herstel);
    bool LeesControls();
    bool Bewaar();
    void Gewijzigd();
    int tekening_;
    int huidig_ = 0;
    bool gewijzigd_ = false;
    bool vullen_ = false;
    DxfMaatlijn lijn_;
    QSpinBox* nummer_ = nullptr;
    QComboBox* snede_ = nullptr;
    QLineEdit* positie_ = nullptr;
    QComboBox* vanaf_ = nullptr;
    QComboBox* tot_ = nullptr;
    QCheckBox* vlaggen_[6] = {};
};

// The dialog on the lines of the drawing in dimension mode (2, Cancel, when the mode is off); OK reports the
// change and redraws the windows.
int MaatlijnenDialoog(QWidget* frame);

using LmtZetCommando = std::function<void(uint32_t id, std::function<void()> handler)>;
// Registers 21171 (the work mode) through `zetOp` and the toolbox commands 21302 to 21305 through
// `zetGereedschap`.
void MaatlijnCommandos_Registreer(QWidget* frame, const LmtZetCommando& zetOp, const LmtZetCommando& zetGereedschap,
                                  std::function<void(int)> werkModus);
// Entering work mode 14: the dimension mode on with the drawing used last.
bool MaatlijnWerkModusStarten();
// Leaving it: the mode off.
void MaatlijnWerkModusVerlaten();
// The state the command rules read.
void MaatlijnVulToestand(LmtCommandoToestand& t);
