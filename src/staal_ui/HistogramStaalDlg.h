// The unity-check window of the steel check: the compact control panel of the unity-check lines ("U.C.-lijnen
// staal") and the large window with the bar histogram per element and its legend ("Histogrammen staal"). One
// window at a time; its state lives in HistStl() (StaalHistogram.h) across openings.
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class StaalUCLijsten;

class CHistogramStaalDlg : public QDialog {
    Q_OBJECT
public:
    CHistogramStaalDlg(QWidget* owner, bool groot);
    ~CHistogramStaalDlg() override;
    bool IsGroot() const { return groot_; }
    // Brings caption, ticks, texts and enabled states in line with the state, then redraws.
    void VernieuwBesturing();
    // The bars area and the legend (the large window), null in the compact one.
    QWidget* Staven() const { return staven_; }
    QWidget* Legenda() const { return legenda_; }
    QScrollBar* Schuif() const { return schuif_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void LeesVinkjes();
    bool groot_ = false;
    QCheckBox* toets_[6] = {};
    QCheckBox* maatgevend_ = nullptr;
    QRadioButton* profielen_ = nullptr;
    QRadioButton* velden_ = nullptr;
    QLineEdit* profielTekst_ = nullptr;
    QLineEdit* veldTekst_ = nullptr;
    QPushButton* herreken_ = nullptr;
    QPushButton* wissel_ = nullptr;
    QWidget* staven_ = nullptr;
    QWidget* legenda_ = nullptr;
    QScrollBar* schuif_ = nullptr;
};

// What the window asks of the program (each optional): the unity-check lists of the last steel check, the steel
// check of all combinations again ("Herreken"; true when it ran), the profile optimisation, and the redraw of the
// graphic windows.
struct HistStlHaken {
    std::function<const StaalUCLijsten*()> lijsten;
    std::function<bool(QWidget* venster)> herreken;
    std::function<void(QWidget* venster)> optimalisatie;
    std::function<void()> herteken;
};
HistStlHaken& HistStlHakenVan();

// Opens the window (compact or large); the one open before is closed first.
CHistogramStaalDlg* HistStl_Open(QWidget* owner, bool groot);
// Closes the window; 0 when there was none.
int HistStl_Sluit();
// Closes an open window, else opens it in the size last used.
void HistStl_Wissel(QWidget* owner);
CHistogramStaalDlg* HistStl_GetVenster();
bool HistStl_IsOpen();
// The results are current (true: "Herreken" off) or outdated.
void HistStl_BlokkeerHerreken(bool actueel);
// Paints the bars or the legend of the current state into a painter of the given size (also for pictures).
class QPainter;
void HistStl_TekenHistogram(QPainter& p, const QSize& grootte, int schuif, QWidget* eigenaar);
void HistStl_TekenLegenda(QPainter& p, const QSize& grootte);
// The width the bars need in pixels (for the scroll range).
int HistStl_TotaleBreedte(const QFont& font, QWidget* eigenaar);
