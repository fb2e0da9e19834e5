#include "VwapDwarsDetailVenster.h"

#include <QApplication>

#include "GrafOverzicht.h"
#include "KpModel.h"
#include "KpRapportBeton.h"
#include "KpgLijstViewer.h"

std::string ToonDwarskrachtDetail(KpModel& m, int balk, double x) {
    const std::string label = GetBalkLabelSoort(m, balk, 0);
    std::string tekst;
    for (const std::string& r : Beton_DwarskrachtDetailRegels(m, balk, x, label)) tekst += r + "\n";
    // the page and the beam's shear tables through the print engine, shown in the list-output window
    const std::string bestand = Beton_DwarskrachtDetailBestand(m, balk, x, label);
    if (!bestand.empty()) {
        ResetLijstUitvoerSelectie();
        ToonLijstUitvoerVenster(QApplication::activeWindow(), QStringLiteral("Dwarskracht Detail berekening"), bestand);
    }
    return tekst;
}

QWidget* DwarskrachtDetailVenster() { return GetLijstUitvoerVenster(); }
