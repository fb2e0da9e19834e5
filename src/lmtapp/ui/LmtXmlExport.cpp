// LmtXmlExport.cpp - command "Exporteer XML-bestand" (see LmtXmlExport.h).
#include "LmtXmlExport.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>

#include <cstring>
#include <filesystem>
#include <vector>

#include "GrafResultaten.h"
#include "KpModel.h"
#include "KpRekDriver.h"
#include "KpXmlResultaten.h"
#include "VrDialogTemplate.h"
#include "VrStdDlg.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"

namespace {

constexpr int kBestand = 21701, kKies = 21702, kInvoer = 21703, kMechanica = 21704, kBeton = 21705,
              kGevallen = 21706, kCombinaties = 21707, kStaal = 21709;

template <class T> T* Item(QWidget* d, int id) { return qobject_cast<T*>(VrDlgItem(d, id)); }

std::string Naam(const char* veld, size_t n) { return KpTekstUtf8(veld, n); }

bool Aan(QWidget* d, int id)
{
    const QCheckBox* c = Item<QCheckBox>(d, id);
    return c && c->isChecked();
}

void VulLijst(QListWidget* l, int n, const std::vector<int32_t>& vlaggen, bool combinaties)
{
    if (!l)
        return;
    for (int i = 0; i < n; ++i) {
        const char* oms = combinaties ? g_Model.g_pCombinaties->At<LoadCombination>(i)->Description
                                      : g_Model.g_pBelGevallen->At<LoadCase>(i)->Description;
        auto* it = new QListWidgetItem(QString::fromUtf8(std::to_string(i + 1) + " " + Naam(oms, 36)), l);
        const bool aan = i >= static_cast<int>(vlaggen.size()) || vlaggen[static_cast<size_t>(i)] != 0;
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    }
}

void LeesLijst(QListWidget* l, std::vector<int32_t>& vlaggen)
{
    if (!l)
        return;
    for (int i = 0; i < l->count() && i < static_cast<int>(vlaggen.size()); ++i)
        vlaggen[static_cast<size_t>(i)] = l->item(i)->checkState() == Qt::Checked ? 1 : 0;
}

std::string gBestand;  // the file of the dialog that runs

void Init(VrWnd d)
{
    const KpXmlExportSelectie& s = GetXmlExportUitvoerSelectie();
    if (auto* e = Item<QLineEdit>(d, kBestand))
        e->setText(QString::fromStdString(gBestand));
    if (auto* c = Item<QCheckBox>(d, kInvoer))
        c->setChecked(s.invoer);
    if (auto* c = Item<QCheckBox>(d, kMechanica))
        c->setChecked(s.mechanica);
    // The concrete results are not part of this version: the switch shows off and cannot be set.
    if (auto* c = Item<QCheckBox>(d, kBeton))
        c->setChecked(false);
    VrEnableDlgItem(d, kBeton, 0);
    // The steel results only for a project with the steel check (the check runs when the file is written).
    const bool staal = (g_Model.g_AlgGeg.CalculationType & 2) != 0;
    if (auto* c = Item<QCheckBox>(d, kStaal))
        c->setChecked(staal && s.staal);
    VrEnableDlgItem(d, kStaal, staal ? 1 : 0);
    VulLijst(Item<QListWidget>(d, kGevallen), g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0,
             s.belGevallen, false);
    VulLijst(Item<QListWidget>(d, kCombinaties), g_Model.g_pCombinaties ? g_Model.g_pCombinaties->count : 0,
             s.combinaties, true);
    VrEnableDlgItem(d, kGevallen, s.mechanica);
    VrEnableDlgItem(d, kCombinaties, s.mechanica);
}

void Commando(VrWnd d, int32_t id, VrWnd, int32_t code)
{
    if (code != VRN_CLICKED)
        return;
    if (id == kMechanica) {
        VrEnableDlgItem(d, kGevallen, Aan(d, kMechanica));
        VrEnableDlgItem(d, kCombinaties, Aan(d, kMechanica));
    } else if (id == kKies) {
        auto* e = Item<QLineEdit>(d, kBestand);
        const QString pad = QFileDialog::getSaveFileName(d, QString(), e ? e->text() : QString(),
                                                         QStringLiteral("XML (*.xml)"));
        if (e && !pad.isEmpty())
            e->setText(pad);
    }
}

int32_t Lees(VrWnd d)
{
    const auto* e = Item<QLineEdit>(d, kBestand);
    const std::string pad = e ? e->text().trimmed().toStdString() : std::string();
    // A file must be named, and something must go into it.
    if (pad.empty() || (!Aan(d, kInvoer) && !Aan(d, kMechanica) && !Aan(d, kStaal))) {
        VrBeep();
        return 0;
    }
    KpXmlExportSelectie& s = GetXmlExportUitvoerSelectie();
    s.invoer = Aan(d, kInvoer);
    s.mechanica = Aan(d, kMechanica);
    s.wapening = false;
    s.staal = Aan(d, kStaal);
    LeesLijst(Item<QListWidget>(d, kGevallen), s.belGevallen);
    LeesLijst(Item<QListWidget>(d, kCombinaties), s.combinaties);
    gBestand = pad;
    return 1;
}

void Melding(QWidget* frame, const std::string& tekst)
{
    KPLIB_Intern_BCG_MessageBox(frame, tekst.c_str(), "XML-bestand exporteren", 0);
}

}  // namespace

std::string LmtXmlExportVoorstel()
{
    const std::string xml = Naam(g_Model.g_AlgGeg.XmlExportFile, sizeof g_Model.g_AlgGeg.XmlExportFile);
    if (xml.find_first_not_of(' ') != std::string::npos)
        return xml;
    const std::string project = Naam(g_Model.g_AlgGeg.File, sizeof g_Model.g_AlgGeg.File);
    if (project.find_first_not_of(' ') == std::string::npos)
        return {};
    return std::filesystem::path(project).replace_extension(".xml").string();
}

int LmtXmlExportCommando(QWidget* frame)
{
    // The model converted and analysed as it is now; a model the analysis refuses stops here.
    const kprekdrv::KpAnalyse* analyse = GrafZorgVoorResultaten(g_Model, &kprekdrv::KpRekVoortgang());
    if (!analyse) {
        std::string tekst = "Het model kan niet worden berekend; er is geen XML-bestand gemaakt.";
        for (const std::string& m : GrafLaatsteMeldingen())
            tekst += "\n" + m;
        Melding(frame, tekst);
        return 0;
    }
    gBestand = LmtXmlExportVoorstel();
    XmlExportSelectieLaden();
    if (StdDlgEx(frame, nullptr, 217, Init, Commando, Lees, nullptr, nullptr) != 1 || gBestand.empty())
        return 0;
    XmlExportSelectieBewaren();
    std::string fout, opmerking;
    if (!XmlExportBestandSchrijven(gBestand, g_Model, analyse, GetXmlExportUitvoerSelectie(), &fout, &opmerking)) {
        Melding(frame, "Het XML-bestand is niet geschreven: " + fout + ".");
        return 0;
    }
    if (!opmerking.empty())
        Melding(frame, opmerking);
    return 1;
}
