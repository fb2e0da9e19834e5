#include "StandaardMaterialenDialoog.h"

#include <QComboBox>

#include <string>
#include <vector>

#include "LmtStandaardMaterialen.h"
#include "VrDialogTemplate.h"
#include "VrStdDlg.h"

namespace {

// Fills the list with the library materials of the kind; the library's default is selected.
void StandaardMaterialen_VulLijst(QComboBox* lijst, int16_t soort)
{
    int standaard = -1;
    lijst->clear();
    for (const std::string& n : ::StandaardMaterialen_VulLijst(soort, &standaard)) lijst->addItem(QString::fromStdString(n));
    lijst->setCurrentIndex(standaard);
}

void Init(VrWnd d)
{
    for (const StandaardMateriaalRij& r : StandaardMaterialenRijen())
        if (auto* c = qobject_cast<QComboBox*>(VrDlgItem(d, r.control))) {
            StandaardMaterialen_VulLijst(c, r.lijstSoort);
            // A choice stored earlier wins over the library's default.
            const std::string gekozen = StandaardMaterialen_Gekozen(r);
            if (!gekozen.empty()) {
                const int i = c->findText(QString::fromStdString(gekozen), Qt::MatchFixedString);
                if (i >= 0) c->setCurrentIndex(i);
            }
        }
}

int32_t Lees(VrWnd d)
{
    std::vector<std::string> keuzes;
    for (const StandaardMateriaalRij& r : StandaardMaterialenRijen()) {
        auto* c = qobject_cast<QComboBox*>(VrDlgItem(d, r.control));
        keuzes.push_back(c && c->currentIndex() >= 0 ? c->currentText().toStdString() : std::string());
    }
    StandaardMaterialen_BewaarKeuzes(keuzes);
    return 1;
}

}  // namespace

int StandaardMaterialenDialoog(QWidget* ouder)
{
    StdDlgEx(ouder, nullptr, 13813, Init, nullptr, Lees, nullptr, nullptr);
    return 1;
}
