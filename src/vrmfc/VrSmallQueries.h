// VrSmallQueries.h - shared one-line queries: calculation-type bits, load-combination type texts and usage, capacity limits, flag words.
#pragma once

#include <functional>
#include <string>
#include <vector>

// What these queries ask of the application shell and the loads subsystem. The shell installs
// the real functions at start-up; until then the project has calculation type 0, no load
// combinations, no envelope types, and the program kind is 3 (this program).
struct VrSmallQueryServices {
    std::function<int()> getBerType;                          // the project's calculation-type word
    std::function<std::vector<int>()> getCombinatieTypes;     // the type of every load combination, in order
    std::function<void(int type)> markeerTypeGebruikt;        // marks a type for the report glossary
    std::function<std::vector<int>()> omhTypesBepalen;        // the available envelope types, in order
    std::function<std::string(int type)> omhTypeTekst;        // the text of an envelope type 101..149
    std::function<int()> getAnalyseProgrammaSoort;            // 1, 2 or 3
};
void VrSetSmallQueryServices(const VrSmallQueryServices& services);

// ---- calculation type ----------------------------------------------------------------------------
// 1 with the steel bit (2), else 3 with the timber bit (16), else 0.
int GetNormSoort();
bool IsNormBit1(int word);        // bit value 2
bool IsNormBit2(int word);        // bit value 4
bool IsNormBit4(int word);        // bit value 16
bool IsNormBits0xE1(int word);    // any of 1, 32, 64, 128
inline bool IsNormBitsE1(int word) { return IsNormBits0xE1(word); }

// ---- load-combination types ------------------------------------------------------------------------
int MarkeerCombTypeGebruikt(int type);
int MarkeerCombTypeGebruikt2(int type);
int MarkeerCombTypeGebruikt3(int type);
bool IsCombTypeInModel(int type);
bool IsCombTypeBeschikbaar(int type);
int TelCombType(int type);
// The type of every load combination of the model, in order (empty without the service).
std::vector<int> GetCombinatieTypen();
// Zeroes used[0..11] and counts every type 0..10 of the given combination types.
void BepaalGebruikteCombTypes(const int* types, int count, int used[12]);
// 1101..1111 and 1123: the type (code - 1100), marked as used; any other code 0.
int CombTypeUitCode(int code);
bool IsEigenCombType(int type);       // 100..149
bool IsCombTypeDeelGroep(int type);   // 111..114, 121..123, 131..133
int OmhTypeIndex(int type);
// The text of a type in column 0 (short), 1 (long) or 2 (report name); the buffer is always terminated.
void GetCombTypeTekst(int type, bool secondFundamental, int column, char* buffer, int size);
std::string GetCombTypeTekst(int type, bool secondFundamental, int column);

// ---- capacity limits --------------------------------------------------------------------------------
int GetMaxAantalBelCom();       // 999 load combinations
int GetMaxAantalBelGev();       // 80 load cases
int GetMaxAantalPerProduct();   // kinds 1 and 3: 999, kind 2: 2000, other kinds 0

// ---- flag words --------------------------------------------------------------------------------------
int VlagTest(int word, int bits);
int* VlagZet(int* word, int bits);
int VrAddInt(int a, int b);
