// LmtRapportCommando.cpp - the report commands (see LmtRapportCommando.h).
#include "LmtRapportCommando.h"

#include "CVrProgressWnd.h"
#include "GrafResultaten.h"
#include "KpModel.h"
#include "KpRapportJob.h"
#include "KpRekDriver.h"
#include "VrMeldingen.h"
#include "KpgAfdruk.h"
#include "KpgLijstViewer.h"
#include "kplib_texts.h"
#include "kplib_msgbox.h"

#include <QApplication>

#include <memory>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The progress window: Cancel becomes the pending abort the report takes.
class QtVoortgang : public KpRapportVoortgang {
public:
    explicit QtVoortgang(QWidget* owner) : wnd_(owner, "", false, 0, 6, 1) { wnd_.Show(); }
    ~QtVoortgang() override { wnd_.Close(1); }
    bool NeemAfbreken() override
    {
        QApplication::processEvents();
        return wnd_.TakeCancelFlag();
    }
    void Melding(const std::string& tekst) override
    {
        wnd_.SetMessage(tekst);
        wnd_.SetPos(++stap_);
        QApplication::processEvents();
    }

private:
    CVrProgressWnd wnd_;
    int stap_ = 0;
};

QString VraagBestand(QWidget* frame, int soort)
{
    const char* filter = soort == kRapportRtf ? "RTF (*.rtf)" : soort == kRapportCsv ? "CSV (*.csv)" : "Tekst (*.txt)";
    return QFileDialog::getSaveFileName(frame, QString(), QString(), QString::fromLatin1(filter));
}

// The job of a report command: the project's report in the kind asked for, with the project's stored
// output selection and the messages of the analysis of the model as it is now (the graphic windows'
// analysis, made when the model changed since, with the analysis' progress window when the user is there).
KpRapportOpdracht RapportOpdracht(int soort, bool metVoortgang)
{
    KpRapportOpdracht o;
    o.soort = soort;
    const int nBg = g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0;
    const int nComb = g_Model.g_pCombinaties ? g_Model.g_pCombinaties->count : 0;
    o.selectie = KpRapportSelectieUitBlok(g_Model.proj.uitvoerBlok.data(), nBg, nComb);
    const kprekdrv::KpAnalyse* a = GrafZorgVoorResultaten(g_Model, metVoortgang ? &kprekdrv::KpRekVoortgang() : nullptr);
    std::vector<std::pair<int, int>> vervallen;
    if (a && a->conversie.model)
        vervallen = a->conversie.model->vervallenStaven;
    o.selectie.rekenMeldingen = KpRekenMeldingenUitAnalyse(GrafLaatsteMeldingen(), vervallen, nBg);
    // The results of the same analysis (kept by the graphic windows until the model changes again).
    o.selectie.analyse = a;
    return o;
}

}  // namespace

void LmtRapportDienstenInstalleren()
{
    // The list-output window shows the warnings window beside it when warnings are waiting.
    ZetLijstUitvoerWaarschuwingenHaak([](QWidget* parent) {
        if (VrMeldingenAanwezig())
            VrMeldingenShow(parent ? parent->window() : nullptr);
    });
}

std::string RapportNaarBestand(QWidget* frame, int soort, const std::string& pad, bool metVoortgang)
{
    if (soort != kRapportTekst && soort != kRapportRtf && soort != kRapportCsv)
        return "geen rapportbestand van soort " + std::to_string(soort);
    KpRapportOpdracht o = RapportOpdracht(soort, metVoortgang);
    o.bestand = pad;
    KpRapportUitslag u;
    if (metVoortgang) {
        QtVoortgang voortgang(frame);
        u = UitvAfdrukken(o, &voortgang);
    } else {
        u = UitvAfdrukken(o, nullptr);
    }
    if (u.ok) return {};
    return u.melding.empty() ? std::string("fout bij het afdrukken") : u.melding;
}

std::string RapportNaarPrinter(QWidget* frame, bool metVoortgang, const std::string& naam)
{
    const QPrinterInfo info =
        naam.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(QString::fromStdString(naam));
    if (info.isNull())
        return naam.empty() ? std::string("er is geen standaardprinter ingesteld")
                            : "de printer \"" + naam + "\" is er niet";
    KpRapportOpdracht o = RapportOpdracht(kRapportPrinter, metVoortgang);
    std::unique_ptr<QtVoortgang> voortgang;
    if (metVoortgang)
        voortgang = std::make_unique<QtVoortgang>(frame);
    const KpRapportUitslag u = UitvAfdrukken(o, voortgang.get());
    if (!u.ok)
        return u.melding.empty() ? std::string("fout bij het afdrukken") : u.melding;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return "de printer \"" + info.printerName().toStdString() + "\" kan niet worden gebruikt";
    if (!kpg_Afdrukken(u.document, printer, [&] { return voortgang && voortgang->NeemAfbreken(); }))
        return "het afdrukken is afgebroken of mislukt";
    return {};
}

int UitvoerOpdracht(QWidget* frame, int soort)
{
    KpRapportOpdracht o = RapportOpdracht(soort, true);
    if (soort == kRapportTekst || soort == kRapportRtf || soort == kRapportCsv) {
        const QString pad = VraagBestand(frame, soort);
        if (pad.isEmpty())
            return 0;
        o.bestand = pad.toStdString();
    }
    ResetLijstUitvoerSelectie();
    ParkeerLijstUitvoerVenster(frame);
    KpRapportUitslag u;
    {
        QtVoortgang voortgang(frame);
        u = UitvAfdrukken(o, &voortgang);
    }
    if (!u.ok) {
        ActiveerLijstUitvoerVenster();
        if (!u.afgebroken)
            KPLIB_Intern_BCG_MessageBox(frame, u.melding.c_str(), GetResTekst(nullptr, "AFDRUK", 0).c_str(), 0);
        return 0;
    }
    if (soort == kRapportVoorbeeld) {
        ToonLijstUitvoerVenster(frame, QString::fromStdString(GetResTekst(nullptr, "AFDRUK", 3)), u.bestand);
    } else if (soort == kRapportPrinter) {
        ActiveerLijstUitvoerVenster();
        // The printer or, through the dialog's PDF printer, a PDF file.
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dlg(&printer, frame);
        if (dlg.exec() != QDialog::Accepted)
            return 0;
        QtVoortgang voortgang(frame);
        if (!kpg_Afdrukken(u.document, printer, [&] { return voortgang.NeemAfbreken(); }))
            return 0;
    } else {
        ActiveerLijstUitvoerVenster();
    }
    return 1;
}
