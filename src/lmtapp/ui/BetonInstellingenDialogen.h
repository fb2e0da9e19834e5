// The concrete settings of the menu Instellingen > Beton: the general concrete settings (command 21000: bundling
// of the basic reinforcement and bundling by EN 1992-1-1 8.9.1(1)), the standard bar diameters of beams, floors
// and stirrups (21001) and the rounding of the spacings of designed floor meshes (21002). All three keep their
// values in section "beton" of the settings.
#pragma once

#include <array>
#include <string>

#include "LmtBelastingCommandos.h"
#include "ruzer1_vloer.h"

class QWidget;

// "Instellingen beton algemeen": on OK the two bundling switches are stored (and "DubBgl_9_11_4_4" as 0) and
// the results are invalidated. Returns 1 for OK, 2 for Cancel.
int BetonInstellingenDialoog(QWidget* ouder);

// "Instellingen vloerwapening" on the record: true on OK with the record holding the new values; Cancel leaves it.
bool CmdBetonVloerwapeningInstellingen(QWidget* ouder, ruzer1::AfrondingHohInstellingen& r);

// The three lists of standard diameters [mm] (16 places, remaining 0) and their settings keys.
struct BetonDiameterLijsten {
    std::array<std::array<double, 16>, 3> lijst{{{6, 8, 10, 12, 16, 20, 25, 32},
                                                 {4, 4.5, 5, 5.5, 6, 6.5, 7, 8, 10, 12},
                                                 {5, 6, 8, 10, 12}}};
    static constexpr const char* kSleutels[3] = {"std_diam_hfdwap_Balk", "std_diam_hfdwap_Vloer", "std_diam_BglDiam"};
    // Reads each list over its initial contents (a key without numbers leaves the list as it is).
    void Lees();
    void Schrijf() const;
};
// A diameter as its edit shows it: whole numbers (within 0.1) without decimals, others with one ("12.5").
std::string BetonDiameterTekst(double d);
// "Standaard diameters": reads the lists from the settings, runs the dialog and stores them on OK. Returns 1
// for OK, 2 for Cancel.
int CmdBetonDiameters(QWidget* ouder);

// The handlers of the commands 21000-21002.
void RegistreerBetonInstellingCommandos(const LmtZetCommando& zet, QWidget* ouder);
