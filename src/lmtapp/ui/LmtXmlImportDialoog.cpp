// The import-method choice of an XML project (see the header).
#include "LmtXmlImportDialoog.h"

#include <QApplication>
#include <QRadioButton>

#include "KpXmlProject.h"
#include "VrStdDlg.h"
#include "VrDialogTemplate.h"

namespace {

int g_methode = 1;

QRadioButton* Knop(VrWnd d, int id) { return qobject_cast<QRadioButton*>(VrDlgItem(d, id)); }

}  // namespace

int GetXmlImportMethode() { return g_methode; }
void ZetXmlImportMethode(int methode) { g_methode = methode == 0 ? 0 : 1; }

void XmlImportDialoog_Init(VrWnd d)
{
    if (QRadioButton* r = Knop(d, g_methode == 0 ? 1161 : 1162)) r->setChecked(true);
}

int32_t XmlImportDialoog_Lees(VrWnd d)
{
    const QRadioButton* nieuw = Knop(d, 1161);
    g_methode = nieuw != nullptr && nieuw->isChecked() ? 0 : 1;
    return 1;
}

int VraagXmlImportMethode(QWidget* ouder, int voorstel)
{
    ZetXmlImportMethode(voorstel);
    StdDlg(ouder, nullptr, 12106, XmlImportDialoog_Init, nullptr, XmlImportDialoog_Lees);
    return g_methode;
}

void LmtXmlImportVraagInstalleren(bool aan)
{
    KpZetXmlImportVraag(aan ? +[](int voorstel) { return VraagXmlImportMethode(QApplication::activeWindow(), voorstel); }
                            : nullptr);
}
