// The outline of an own profile read from a DXF file into the profile dialog: the closed outlines of one layer
// become an outline with holes, kept as an own profile of the user's profile store, and the current profile
// takes it over.
#pragma once

#include <string>
#include <vector>

#include "ProfDlgToestand.h"
#include "dazar_dxfomtrek.h"

// What the import dialog asks.
struct ProfDlgDxfKeuze {
    std::string bestand;
    std::string laag;
    std::string naam;   // at most 24 characters
    int16_t type = 97;  // 90 own steel section, 97 to 99 own concrete
};

// The outlines as one profile outline (mm): an outline inside an odd number of the others is a hole (its
// first point of kind 2), the others are outer parts (kind 1), outer parts first. False with the reason when
// an outline crosses another or lies inside a hole's hole only partly (the nesting is then not clear).
bool ProfDlg_OmtrekkenNaarVorm(const std::vector<DxfOmtrek>& omtrekken, VProfielVorm* vorm, std::string* fout);

// The layers of a DXF file that hold lines or polylines (empty when the file cannot be read).
std::vector<std::string> ProfDlg_DxfLagen(const std::string& bestand);

// Reads the outline of the chosen layer, stores it as an own profile and makes it the current profile (its
// library values; a type-97 section gets a 0.15 m top layer when it has none); the tree is built anew.
// 1 done, 0 refused with the reason in *fout (the model and the current profile unchanged).
int ProfDlg_DxfImporteer(ProfDlgToestand& t, const ProfDlgDxfKeuze& keuze, std::string* fout);
