// KpgLijstViewer.h - our paged viewer of list output (the finished report of a preview job
// and other list outputs), and the calls that create, reuse, reload, park, activate, mark
// out of date and close the one viewer of the process.
#pragma once

#include "dazar.h"

#include <QWidget>

#include <string>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// One window showing the pages of a page file (dazar_bestand.h).
class KpgLijstViewer : public QWidget {
    Q_OBJECT
public:
    explicit KpgLijstViewer(QWidget* parent = nullptr);
    // Loads the file; false (pages kept) when it cannot be read.
    bool Laad(const std::string& bestand);
    bool Herlaad() { return Laad(bestand_); }
    const std::string& Bestand() const { return bestand_; }
    const KpgDocument& Document() const { return doc_; }
    int Herladen() const { return herladen_; }  // number of loads, for tests
    void ZetVerouderd(bool verouderd);
    bool IsVerouderd() const { return verouderd_; }
    QWidget* RapportPaneel() const;
    void Afdrukken();

private:
    void Opbouwen();
    std::string bestand_;
    KpgDocument doc_;
    int herladen_ = 0;
    bool verouderd_ = false;
    QLabel* verouderdLabel_ = nullptr;
    QLabel* status_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

// Shows the report file in the one list-output window: the same file again reloads and
// activates the window that shows it; otherwise a new window is made. The title is the
// given title followed by the main window's caption from its first " - " on.
KpgLijstViewer* ToonLijstUitvoerVenster(QWidget* parent, const QString& titel, const std::string& bestand);
void SluitLijstUitvoerVenster();
void SluitOngebruiktLijstUitvoerVenster();  // only while no list output was made yet
void ResetLijstUitvoerSelectie();           // marks that list output was made
void ParkeerLijstUitvoerVenster(QWidget* focus);
void ActiveerLijstUitvoerVenster();
void MeldLijstUitvoerVerouderd();
KpgLijstViewer* GetLijstUitvoerVenster();  // null when there is none (closed by the user too)
int GetLijstUitvoerGebruikt();              // 0 at start, -1 after ResetLijstUitvoerSelectie
// Called by MeldLijstUitvoerVerouderd after the marking (the steel histogram installs its
// release of the busy state here).
void ZetLijstUitvoerVerouderdHaak(void (*haak)());
// Called at the end of ToonLijstUitvoerVenster with its parent: the program shows its warnings window
// there (on top, unmoved) when warnings are waiting.
void ZetLijstUitvoerWaarschuwingenHaak(void (*haak)(QWidget* parent));
