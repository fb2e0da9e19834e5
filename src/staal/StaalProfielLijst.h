// The profile list file of the optimisation ("prflst.dat"): a header line, a version line and one profile name
// per line, so that a chosen set of candidate profiles can be used again for other groups and projects; and the
// options of the optimisation as the options dialog reads them.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

inline constexpr const char* kProfielLijstKop = "!Profielenlijst Korvane";
inline constexpr const char* kProfielLijstVersie = "V1";
inline constexpr const char* kProfielLijstNaam = "prflst.dat";

// One line of at most `grootte` - 1 characters (a longer line comes in pieces); one trailing LF, then one
// trailing CR removed. False at the end of the file or on a read error.
bool Optim_LeesRegel(std::string& regel, int grootte, std::FILE* f);

// Writes the header, the version and the names, each line ended by CR LF. False when the file cannot be made
// (the message "Unable to create:" with the path was shown).
bool ProfielLijst_Schrijf(const std::string& pad, const std::vector<std::string>& namen, void* venster = nullptr);
// Reads the names of a file: empty and blank lines and lines that begin (after blanks) with "!" are skipped; the
// names keep their leading blanks. False when the file cannot be opened ("Unable to open:" with the path) or
// has no header (case ignored) and version line (then nothing is said).
bool ProfielLijst_Lees(const std::string& pad, std::vector<std::string>& namen, void* venster = nullptr);
// The selection of a list after an import: every item whose text equals a name of the file, case ignored.
std::vector<bool> ProfielLijst_Selectie(const std::vector<std::string>& items, const std::vector<std::string>& namen);

// The number of profiles offered as typed in the options: a whole number limited to 25; 0, 1, a negative or an
// unreadable text give 2.
int Optim_AantalUitTekst(const std::string& tekst);
