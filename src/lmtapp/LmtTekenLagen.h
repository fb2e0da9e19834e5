// The 104 drawing layers: pen style, width, colour and fill of every line, text and fill that the graphic
// windows, printed figures and settings pages draw, with the stored colours of section "Kleuren" and the
// pens derived from them. Pens and brushes are plain descriptions here; the drawing layer makes its
// toolkit objects from them.
#pragma once

#include <string>

#include "LmtKleurModel.h"

constexpr int kAantalTekenLagen = 104;

enum LmtPenStijl { kPenVol = 0, kPenStreep = 1, kPenPunt = 2, kPenStreepPunt = 3, kPenStreepPuntPunt = 4, kPenGeen = 5 };

struct LmtPen {
    bool bestaat = false;
    int stijl = 0;
    int breedte = 0;
    LmtKleur kleur = 0;
};

struct TekenLaag {
    int stijl = 0;
    int breedte = 0;
    LmtKleur kleur = 0;
    LmtPen schermPen;
    LmtPen printPen;
    int kleurKnopId = 0;
    int lijnStijlLijstId = 0;
    int breedteVeldId = 0;
    int vulSoort = 0;  // 0 none, 1 solid of the colour, 2 light brush of the colour
    char naam[24] = {};
    int vlaggen = 0;   // 1 selection pen (white), 2 highlight pen (colour of layer 62)
    bool heeftVulling = false;
    LmtKleur vulKleur = 0;
    LmtKleur tekstKleur = 0;
    LmtPen selectiePen;
    LmtPen highlightPen;
};

TekenLaag* GetTekenLagenTabel();
int GetAantalTekenLagen();
// Puts every layer back to its built-in values (run-time fields cleared).
void TekenLagenStandaard();

// Applies one stored "Kleuren" value ("%d %d %d %d %d": style, width, red, green, blue) to layer i with the
// read rules: style masked to four bits, a style-5 layer stays 5, width clamped to 0..10, layer 7 solid,
// any other non-solid layer at most width 1. A text that does not hold five numbers changes nothing.
void TekenLaagLeesWaarde(int i, const std::string& waarde);
std::string TekenLaagSchrijfWaarde(int i);
// A colour page read back for layer i (not the first): the selected line style when one is selected
// (stijl >= 0), the width field read as an unsigned whole number (any other text gives 0) and limited to
// 0..10; layer 7 solid; any other layer with a style other than solid at most width 1.
void TekenLaagLeesPagina(int i, int stijl, const std::string& breedteTekst);
// The first layer whose colour button has this control id; -1 when none.
int TekenLagen_ZoekKnop(int knopId);
void ZetTekstAchtergrondTransparant(int aan);

// Reads and writes section "Kleuren" and "TekstAchtergrondTransparant" of "TekInstTsel" in the general
// settings, then (re)builds the pens.
void LeesTekenKleuren();
void SchrijfTekenKleuren();
int GetTekstAchtergrondTransparant();

// Builds the pens, brush and text colour of every layer; penDikte is the output's pen thickness
// (layer 0 gets ten times it), kleurPrinten the "print in colour" switch.
void MaakTekenPennen(float penDikte, bool kleurPrinten);
void VerwijderTekenPennen();
bool TekenPennenGemaakt();
