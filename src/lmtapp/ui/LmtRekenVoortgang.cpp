// The abort and progress window of an analysis on Qt.
#include "LmtRekenVoortgang.h"

#include <QApplication>
#include <QDialog>

#include "CVrProgressWnd.h"

LmtRekenVoortgang::LmtRekenVoortgang() = default;
LmtRekenVoortgang::~LmtRekenVoortgang() = default;

void LmtRekenVoortgang::Start(const std::string& titel, const std::string& tekst)
{
    m_afgebroken = false;
    m_wnd = std::make_unique<CVrProgressWnd>(nullptr, titel, false, 0, 100, 1);
    m_wnd->Show();
    m_wnd->SetMessage(tekst);
    QApplication::processEvents();
}

void LmtRekenVoortgang::Melding(const std::string& tekst)
{
    if (!m_wnd) return;
    m_wnd->SetMessage(tekst);
    QApplication::processEvents();
}

void LmtRekenVoortgang::Stap(int klaar, int totaal)
{
    if (m_wnd && totaal > 0) m_wnd->SetPos(static_cast<int>(100LL * klaar / totaal));
}

bool LmtRekenVoortgang::Afgebroken()
{
    if (!m_wnd) return false;
    QApplication::processEvents();
    // Cancel stays an abort for the rest of the run.
    if (m_wnd->TakeCancelFlag()) m_afgebroken = true;
    return m_afgebroken;
}

void LmtRekenVoortgang::Einde()
{
    if (m_wnd) m_wnd->Close(1);
    m_wnd.reset();
}

void LmtRekenVoortgangInstalleren()
{
    static LmtRekenVoortgang venster;
    kprekdrv::KpRekZetVoortgangUi(&venster);
}
