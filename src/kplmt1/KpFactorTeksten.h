// Factor texts of combination terms (format and parse with the M, M0, M1, M2 suffixes) and the lists of combination types and building categories.
#pragma once

#include <string>
#include <utility>
#include <vector>

// " 1.50M0": the factor with "%5.2f", and with the suffix for intensity types 3 to 6.
void BelComFactorTekst(double factor, int intensiteit, bool metSuffix, char* uit, int grootte);
std::string BelComFactorTekst(double factor, int intensiteit, bool metSuffix);

// Parses a factor cell (text may be extended by a '.'); 1 when accepted, 0
// after the message on an error (factor 0, intensity type 0).
int BelComFactorLezen(void* owner, char* tekst, int grootte, int loadCaseType, int programmaSoort, bool suffixToegestaan,
                      double* factor, int* intensiteit);

// Where list items go: a list box or combo box of the user interface, or a test.
class KpLijstDoel {
public:
    virtual ~KpLijstDoel() = default;
    virtual void VoegToe(const std::string& tekst, int data) = 0;
    virtual void Leeg() {}
};

// The combination types of a type list in order (1, 2, 8, 3, 7, 6, 9, 10) with their texts.
std::vector<std::pair<int, std::string>> CombinatieTypeLijst();
void VulCombinatieTypeLijst(KpLijstDoel& lijst);

// Reads the category texts (indexed by code) and the codes in list order
// (11, or 16 with the extras); 0 under norm codes 0 and 1.
int LeesGebouwCategorieTeksten(std::vector<std::string>& teksten, std::vector<int>& codes, bool metExtra, int norm);
// Adds the texts of the codes (nothing under norm code 0).
void VoegGebouwCategorieenToe(const std::vector<int>& codes, KpLijstDoel& lijst, const std::vector<std::string>& teksten,
                              int norm);
void VulGebouwCategorieLijst(KpLijstDoel& lijst, bool metExtra, int norm);
// Adds a text in pieces of at most 70 characters (cut at the last blank of a
// piece, else after 70 characters); every piece gets the item data.
void VoegLangeTekstToe(KpLijstDoel& lijst, const std::string& tekst, int data, int& aantal);
