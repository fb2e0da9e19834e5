// The abort and progress window of an analysis on Qt: the framework's progress window with the driver's title,
// the progress text of every case and situation, the bar per case and Cancel as the abort of the run.
#pragma once

#include <memory>

#include "KpRekVoortgang.h"

class CVrProgressWnd;

class LmtRekenVoortgang : public kprekdrv::KpRekVoortgangUi {
public:
    LmtRekenVoortgang();
    ~LmtRekenVoortgang() override;
    void Start(const std::string& titel, const std::string& tekst) override;
    void Melding(const std::string& tekst) override;
    void Stap(int klaar, int totaal) override;
    bool Afgebroken() override;
    void Einde() override;
    CVrProgressWnd* Venster() const { return m_wnd.get(); }

private:
    std::unique_ptr<CVrProgressWnd> m_wnd;
    bool m_afgebroken = false;
};

// Installs the window for every analysis of the application (once).
void LmtRekenVoortgangInstalleren();
