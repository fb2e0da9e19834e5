// The sub-pages of the profile dialog without their windows: which field of the working copy each control
// edits (factor, format, range), the choice lists, the enabling rules, and the values that follow from the
// engineer's input (names of parametric sections, precast floor widths, the notional size, the profile
// direction and production method, edge beams of integrated sections, composite tubes, stacked parts and the
// checks that keep the engineer on a profile).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ProfDlgToestand.h"

// How a control shows its field.
enum class ProfVeldSoort { getal, tekst, keuze };

struct ProfDlgVeld {
    int id = 0;
    ProfVeldSoort soort = ProfVeldSoort::getal;
    const char* formaat = "%.3f";  // numbers: shown value = stored value x factor
    double factor = 1;
    double min = 0, max = 0;       // range of the shown value (min > max: none)
};
// The binding of a sub-page control; null for a control that edits no field.
const ProfDlgVeld* ProfDlg_Veld(int id);
// The value a radio button stands for in its group (direction, edge side, production method,
// reinforcement given in bars or in %); -1 for other controls.
int ProfDlg_RadioWaarde(int id);

// The text a number or text control shows for the working copy.
std::string ProfDlg_VeldTekst(const ProfDlgToestand& t, int id);
// Takes a typed text into the working copy with the field's range and the reactions of the field (a parametric
// section renamed, a precast section's top layer, the notional size, the composite values, ...). False when the
// text is no number or lies outside the range: the working copy is then unchanged.
bool ProfDlg_ZetVeld(ProfDlgToestand& t, int id, const std::string& tekst);
// The value of a list, check box or radio group (for a radio button the value of its group).
int ProfDlg_VeldKeuze(const ProfDlgToestand& t, int id);
// Sets the value of a list, check box or radio group with its reactions. False when nothing changed.
bool ProfDlg_ZetKeuze(ProfDlgToestand& t, int id, int waarde);

struct ProfDlgKeuze {
    int waarde = 0;
    std::string tekst;
};
// The lines of a choice list of sub-page `sjabloon` (materials, bar type, element type, reference axis,
// interface, the composite tubes' grades, bar counts and diameters, Sigmabeam counts).
std::vector<ProfDlgKeuze> ProfDlg_KeuzeLijst(const ProfDlgToestand& t, int id, int sjabloon);
// Whether a control of the sub-page takes input for the working copy, and whether it is shown at all.
bool ProfDlg_IsBeschikbaar(const ProfDlgToestand& t, int id);
bool ProfDlg_IsZichtbaar(const ProfDlgToestand& t, int id);

// Rotations the profile type allows (0, 90, 180 and 270 degrees).
struct ProfDlgRotaties {
    bool r0 = false, r90 = false, r180 = false, r270 = false;
};
ProfDlgRotaties ProfDlg_BepaalRotaties(int type);
// Whether typing b1 (h1) of a beam profile also sets b2 (h2): both are equal now (within 0.1 mm) and the shape
// has the second opening; never for shapes 23 and 24 (b2).
bool ProfDlg_B2VolgtB1(const DoorsnedeGeg& d);
bool ProfDlg_H2VolgtH1(const DoorsnedeGeg& d);
// The direction of a section: beam profiles and strips by their second moments (1 when Iz > 1.001 Iy, or,
// without Iz, when the width exceeds 1.001 x the height), others from the name.
int ProfDlg_BepaalRichting(const DoorsnedeGeg& d);

// The widths of precast floor sections (types 97 and 98): element type floor, the width, the calculation width
// and the hollow-core working width from the panel width (single precision); other types take the width.
void ProfDlg_BreedplaatBreedten(ProfDlgToestand& t);
// The notional size 2A/u of a concrete section in m (rectangles and shapes by their outline, stacked parts by
// their plates, precast floors by the panel); other sections keep theirs.
void ProfDlg_BepaalFictieveHoogte(DoorsnedeGeg& d);
// The element type that follows the material kind of the working copy.
void ProfDlg_ElementTypeUitMateriaal(ProfDlgToestand& t);

// The edge-beam state and bottom-plate widths of an integrated section, the composite values, the rigid
// section's bar type: everything that follows from the working copy. Shows the message of a wrong edge-beam
// name on the message line.
void ProfDlg_BepaalAfgeleiden(ProfDlgToestand& t);
// The bottom-plate widths of an integrated section of types 18, 19, 20 and 52 after its edge-beam side
// changed, written into its name.
void ProfDlg_BepaalPlaatBreedtes(ProfDlgToestand& t);
// The values of a concrete-filled tube (types 40 and 41) as its equivalent steel section. 1 accepted, 0 when
// the bars do not fit (message line "Wapening tussenafstand is te klein").
int ProfDlg_BepaalStaalBetonWaarden(ProfDlgToestand& t);
// The reinforcement percentage of a composite tube from its bars (As / Ac x 100).
double ProfDlg_StaalBetonPercentage(const DoorsnedeGeg& d);

// Checks before the engineer may leave a profile. The dimension check gives 0 when acceptable, else the code
// (bits 1 b1, 2 h1, 4 b2, 8 h2 of a wrong opening, 2 top layer not below the height, 99 a stacked part not
// of concrete in a concrete calculation or the eccentricity corrected); the message line says why.
int ProfDlg_ControleerAfmetingen(ProfDlgToestand& t);
// Plausibility of the typed area and second moment: 0 when they cannot belong to one section.
int ProfDlg_ControleerVerhouding(ProfDlgToestand& t);
// An eccentricity of the calculation axis outside the section is put on its nearest edge with the message
// "PROF_EXCERR1". True when it was corrected.
bool ProfDlg_CorrigeerExcentriciteit(ProfDlgToestand& t);

// The direction buttons: weak axis (13034), strong axis (13038), rotations 0-270 (13954-13957). The name
// carries the direction and the values are taken anew. False when nothing changed.
bool ProfDlg_ZetRichting(ProfDlgToestand& t, int knop);
// Hot-rolled (1) or cold-formed (2) for a box or a round tube: the name changes and the values are taken anew.
bool ProfDlg_ZetProductieMethode(ProfDlgToestand& t, int methode);

// Stacked parts (mm in the table): a row typed in column `kolom` (0 z, 1 h, 2 x1, 3 b1, 4 x2, 5 b2, 6 with top
// layer, 7 material number); a row at the end is made from the previous one. False when refused.
bool ProfDlg_GestapeldZetCel(ProfDlgToestand& t, int rij, int kolom, double waarde);
// Deletes a part. False when there is no such row.
bool ProfDlg_GestapeldVerwijder(ProfDlgToestand& t, int rij);
// Height and width of the stack from its parts; a change renames the section and takes its values anew.
void ProfDlg_GestapeldBepaalAfmetingen(ProfDlgToestand& t);
