// The modeless profile dialog "Profielgegevens" (template 13500): the profile tree with the project's profiles
// and the library, the profile number and name, insert, append and delete, the beams that take the current
// profile, and the sub-page of the current profile with its figure. One dialog per process; its state is
// ProfDlg_Toestand() (src/kpzeblib/profdlg).
#pragma once

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>

class KpModel;
class QTreeWidget;
class QTreeWidgetItem;
class QComboBox;
class QLineEdit;
class QLabel;
class CProfielFiguur;
class CProfielenSubDlg;

// What the dialog asks of the program around it (the frame installs them; each may be empty).
struct ProfDlgHaken {
    std::function<void()> geopend;                           // the graphic windows go into their profile mode
    std::function<void()> gesloten;                          // ... and out of it
    std::function<void(QWidget*)> standaardMaterialen;       // the standard-materials dialog
    std::function<int(const std::string& lijst)> kenToe;     // the current profile to the listed beams
    std::function<void()> herteken;                          // the graphic windows after a change
    std::function<void(int nummer)> huidig;                  // the profile shown (1-based) is the current section
    // The page "Wapening" of a concrete calculation: the concrete input of profile `index` (0-based) shown in
    // `plaats` (its window, null when it cannot be shown), and closed again with the shown section written back.
    std::function<QWidget*(QWidget* plaats, int index)> wapening;
    std::function<void()> wapeningSluiten;
};
void ProfDlg_ZetHaken(ProfDlgHaken haken);

// Opens the dialog on the model's current profile (a second call closes it). Returns 0.
int ProfDlg_Open(QWidget* ouder, KpModel& m, int startPagina, int32_t berekeningsType);
// Shows profile `index` (0-based): in the open dialog (the shown profile stored first), else by opening it.
int ProfDlg_ToonProfiel(QWidget* ouder, KpModel& m, int index, int32_t berekeningsType);
// Closes the dialog when it is open (the shown profile is stored first).
void ProfDlg_Sluit();
// The open dialog, or null.
QWidget* ProfDlg_IsOpen();
// Writes the list of the selected beams into the dialog's beam field.
void ProfDlg_ZetStaven(const std::string& tekst);
// The material lists of the shown sub-page after the material table changed. Returns 0.
int ProfDlg_VernieuwMaterialen();

class CProfielenDlg : public QDialog {
public:
    CProfielenDlg(QWidget* ouder);
    ~CProfielenDlg() override;

    QWidget* Pagina() const { return pagina_; }
    CProfielenSubDlg* SubPagina() const { return sub_; }
    int SubSjabloon() const { return sjabloon_; }
    QTreeWidget* Boom() const { return boom_; }
    CProfielFiguur* Figuur() const { return figuur_; }
    // Everything shown again from the state: number list, name, tree, sub-page.
    void VernieuwAlles();
    // Selects the tree item of an entry without taking it (the current profile: entry huidig + 1).
    void SelecteerEntry(int entry);
    void Uitklappen(bool breed);
    // Reads a value typed into a sub-page edit; false (with the message line) when it is refused.
    bool LeesVeld(int id, const QString& tekst, bool melden);
    // Whether the sub-page's fields all hold accepted values.
    bool ControleerPagina();
    // The page: 0 "Profielgegevens", 1 "Wapening" (only in a concrete calculation with the concrete input installed).
    void ToonPagina(int pagina);
    int HuidigePagina() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override {}
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BouwBoom();
    void VulNummers();
    void ToonSubPagina(int sjabloon);
    void GroeiNaarWapening(QSize ruimte);
    void VernieuwSubPagina();
    void SubPaginaGewijzigd(bool volledig);
    void VulMateriaalLijst(QComboBox* c, uint32_t masker, int huidig);
    void BoomSelectieGewijzigd(QTreeWidgetItem* nieuw, QTreeWidgetItem* oud);
    void Melding(const std::string& tekst);
    void Commando(int id);

    QWidget* pagina_ = nullptr;
    QWidget* wapeningPlaats_ = nullptr;  // the page "Wapening"
    class QTabBar* tabs_ = nullptr;
    QPointer<QWidget> beton_;           // the concrete input shown on it
    QWidget* gastheer_ = nullptr;   // the place of the sub-page
    CProfielenSubDlg* sub_ = nullptr;
    int sjabloon_ = 0;
    QTreeWidget* boom_ = nullptr;
    QComboBox* nummers_ = nullptr;
    QLineEdit* naam_ = nullptr;
    QLabel* melding_ = nullptr;
    CProfielFiguur* figuur_ = nullptr;
    bool bezig_ = false;
};
