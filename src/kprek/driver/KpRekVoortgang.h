// The abort and progress window of an analysis.  The driver puts it up for the run, shows the progress text of
// every case and situation in it and polls its abort flag between the steps.  Without an installed window the
// headless one is used: it never aborts and keeps the last text (the unattended run and the tests).
#pragma once

#include <string>

namespace kprekdrv {

class KpRekVoortgangUi {
public:
    virtual ~KpRekVoortgangUi() = default;
    // The window comes up with its title and text (REK_ALG lines 21 and 22).
    virtual void Start(const std::string& titel, const std::string& tekst) = 0;
    // The message line: the progress text of the case and situation.
    virtual void Melding(const std::string& tekst) = 0;
    // The progress bar: `klaar` of `totaal` steps done.
    virtual void Stap(int klaar, int totaal) = 0;
    // Whether the user asked to abort (polled between the steps of the run).
    virtual bool Afgebroken() = 0;
    // The window goes.
    virtual void Einde() = 0;
};

// The headless window: never aborts; keeps what it was shown.
class KpRekVoortgangStil : public KpRekVoortgangUi {
public:
    void Start(const std::string& titel, const std::string& tekst) override;
    void Melding(const std::string& tekst) override { laatsteMelding = tekst; }
    void Stap(int k, int t) override { klaar = k, totaal = t; }
    bool Afgebroken() override { return false; }
    void Einde() override { open = false; }

    std::string titel, tekst, laatsteMelding;
    int klaar = 0, totaal = 0;
    bool open = false;
};

// The window's title and text when a run starts (lines 21 and 22 of "REK_ALG").
std::string KpRekVoortgangTitel();
std::string KpRekVoortgangTekst();

// Installs the window of the application (null: the headless one again); returns the one it replaces.
KpRekVoortgangUi* KpRekZetVoortgangUi(KpRekVoortgangUi* ui);
// The window in use.
KpRekVoortgangUi& KpRekVoortgang();

}  // namespace kprekdrv
