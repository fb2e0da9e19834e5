// The sub-page of the profile dialog right of the tree: built from its template (13506 .. 13816), every control
// bound to its field of the working copy through the headless bindings (ProfDlgVelden.h), refreshed and enabled
// from the state, the stacked-parts table of stacked sections and the section figure.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QTableWidget;
class CProfielFiguur;

class CProfielenSubDlg : public QWidget {
public:
    // `opgeslagen` is called after an input was taken into the working copy: with `volledig` the dialog stores
    // and refreshes everything, else (a keystroke) it shows the name and the figure; `melding` shows a text on
    // the message line.
    CProfielenSubDlg(QWidget* ouder, int sjabloon, std::function<void(bool volledig)> opgeslagen,
                     std::function<void(const std::string&)> melding);

    int Sjabloon() const { return sjabloon_; }
    CProfielFiguur* Figuur() const { return figuur_; }
    QTableWidget* Delen() const { return delen_; }
    // Every control from the state: texts, lists, checks, enabling and visibility.
    void Vernieuw();
    // Reads a text typed into a control; false (with the message) when it is refused.
    bool LeesVeld(int id, const QString& tekst, bool melden);
    // Reads every edited field; false at the first refused one (which gets the focus).
    bool Controleer();
    // True while the page writes its controls itself.
    bool Bezig() const { return bezig_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Verbind();
    void VulDelen();
    void DeelGewijzigd(int rij, int kolom);

    int sjabloon_ = 0;
    std::function<void(bool)> opgeslagen_;
    std::function<void(const std::string&)> melding_;
    CProfielFiguur* figuur_ = nullptr;
    QTableWidget* delen_ = nullptr;
    bool bezig_ = false;
};
