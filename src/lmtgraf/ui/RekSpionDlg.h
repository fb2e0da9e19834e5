// RekSpionDlg.h - the output spy ("Uitvoer spion"): a modeless window over the main frame in which the engineer
// picks a result set (a load case, a combination or the envelope of a combination type), a beam and a position,
// and reads moment, shear force, torque and deflection there (for an envelope maximum and minimum with the
// governing combination). The values come from the graphic windows' analysis of the model as it is now (a change
// of the model analyses again), through GrafSpion.h. One spy per process.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The values of the prescribed reinforcement at the spy's point, as the prescribed-reinforcement mode gives them.
struct RekSpyVwapWaarden {
    // [0] bottom, [1] top: required and provided area (mm2), design and resisting moment (kNm, absolute)
    std::array<double, 2> nodig{}, aanwezig{}, Med{}, Mrd{};
    // The section at the point for the section view (mm, y upward): its outlines and its bars.
    struct Punt {
        double x = 0, y = 0;
    };
    struct Staaf {
        double x = 0, y = 0, diameter = 0;
    };
    std::vector<std::vector<Punt>> contouren;
    std::vector<Staaf> staven;
};
// What the prescribed-reinforcement mode gives the spy (installed by the mode's windows): whether the mode is on
// (the spy then opens in its reinforcement form), the preparation of the current beam before the spy opens, the
// values at a beam (0-based) and position (m), false when there are none; the mode's moment type (1 strength, 2
// crack formation, 3 crack width, 8 fire, 9 Wbij, 10 Wmax), whether a type can be chosen, choosing one, and the
// combination type whose envelope shows a moment type; "Detail ber." at a beam and position.
struct RekSpyVwapRoute {
    std::function<bool()> actief;
    std::function<void(QWidget* ouder)> voorbereiden;
    std::function<bool(int balk, double positie, bool metDoorsnede, RekSpyVwapWaarden& uit)> waarden;
    std::function<int()> momType;
    std::function<bool(int type)> momTypeMogelijk;
    std::function<void(QWidget* ouder, int type)> zetMomType;
    std::function<int(int type)> combinatieType;
    std::function<void(QWidget* ouder, int balk, double positie)> detail;
};
void RekSpyZetVwapRoute(RekSpyVwapRoute route);

class RekSpyDoorsnedeBeeld;

class CRekspyDlg : public QDialog {
    Q_OBJECT
public:
    // `vwapVorm`: the form of the prescribed-reinforcement mode ("REK_SPY_VWAP"), which also shows the
    // reinforcement at the point.
    explicit CRekspyDlg(QWidget* parent = nullptr, bool vwapVorm = false);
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
    // The prescribed-reinforcement form: its fields (id 1171 .. 1181 as the form numbers them; "" when blank).
    bool IsVwapVorm() const { return vwapVorm_; }
    QString VwapVeld(int id) const;
    const RekSpyVwapWaarden& VwapWaarden() const { return vwap_; }
    // The moment-type buttons of the form: 1433 "Fund.", 1432 "Freq"/"Quasi", 1503 "Brand", 1449 "Wbij",
    // 1450 "Wmax" (null for another id or in the compact form).
    QPushButton* VwapKnop(int id) const;
    // Chooses a moment type as its button does: the mode takes it, the spy shows its envelope.
    void KiesVwapMomType(int type);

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
    // The reaction row, shown at a support of the beam.
    QLabel* reactieNaam_ = nullptr;
    QLabel* reactie_[2] = {};
    QLabel* reactieGeval_[2] = {};
    int gevallenVoor_ = -1;
    QCheckBox* situaties_ = nullptr;
    QPushButton* volgende_ = nullptr;
    QLabel* situatieTekst_ = nullptr;
    int situatie_ = 0;
    bool vwapVorm_ = false;
    QLabel* vwapVelden_[11] = {};  // 1171 .. 1181 (1173 unused)
    QPushButton* vwapKnoppen_[5] = {};  // 1433, 1432, 1503, 1449, 1450
    void MarkeerVwapKnoppen();
    void KiesSetVanMomType(int type);
    RekSpyDoorsnedeBeeld* doorsnede_ = nullptr;
    RekSpyVwapWaarden vwap_;
    void VernieuwVwap(int set);
};

// Opens the spy over `parent`; an open spy is closed instead (the command toggles). While the prescribed-
// reinforcement mode is on the spy opens in that mode's form on the envelope of the fundamental combinations,
// after the mode has prepared the current beam; otherwise in the form last chosen (RekSpyToggleSize). Returns the
// open compact spy or null (closed, or open in the large form).
CRekspyDlg* RekSpyOpen(QWidget* parent);
// Closes the spy in either form (its position is kept for the next opening).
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
// The spy's large form: the page at a beam, position and set (index into the spy's list); the program installs it
// (without it the spy has only its compact form and ">>" (13014) is hidden).
void RekSpyZetGrootRoute(std::function<void(QWidget* ouder, int balk, double positie, int set)> route);
// The large page tells the spy that it is open (`stand` reads its beam, 0-based, marker position and set, for the
// way back) and that it closes.
void RekSpyGrootGeopend(QWidget* pagina, std::function<void(int& balk, double& positie, int& set)> stand);
void RekSpyGrootGesloten(QWidget* pagina);
// Closes the spy and opens it in the other form, compact <-> large, at the same beam, position and set (main-frame
// command 14027, ">>" and "<<"); the work mode and the graphic windows' result display stay as they are. The form
// is remembered for the next opening. In the prescribed-reinforcement mode the spy keeps that mode's form. A
// closed spy opens in the other form over `parent`.
void RekSpyToggleSize(QWidget* parent = nullptr);
// The spy is open in its large form.
bool RekSpyIsLarge();
// What the large page does when the spy's values are shown again (after a change of the model).
void RekSpyZetGrootVernieuwing(std::function<void()> vernieuw);
// Who follows the spy's opening and closing (the main frame's work mode): open true, then false.
void RekSpyZetModusHaak(std::function<void(bool open)> haak);
