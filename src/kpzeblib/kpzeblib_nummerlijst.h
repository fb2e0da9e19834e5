// Number lists ("1,3-5,8-16-2"), value lists ("3*1.5;2") and ranges ("2-7") in their text forms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t KPZEB_MAX_LIJSTTEKST = 1500;

// Reads a selection text into a flag array of `count` numbers (index =
// number - base, base 0 with zeroBased, else 1). Returns 1, or 0 with *err
// set: -1 text too long, -8 a number out of range (strict), or the position
// of an invalid character. A null text gives the empty set.
int32_t LeesNummerLijst(const char* tekst, int32_t* vlaggen, int32_t count, int32_t* err, int32_t zeroBased,
                        int32_t strict);
// Writes the set flags compactly; 0 with *err = -1 when `size` is too small.
int32_t SchrijfNummerLijst(const int32_t* vlaggen, int32_t count, char* tekst, int32_t size, int32_t* err,
                           int32_t zeroBased);
// Value lists: items separated by ';', "n*v" repeats v n times; ',' is read as a decimal point.
int32_t LeesGetallenLijst(const char* tekst, float* waarden, int32_t max, int32_t* count, int32_t* err);
int32_t SchrijfGetallenLijst(const float* waarden, int32_t count, char* tekst, int32_t size, int32_t* err);
int32_t LeesGetallenLijstDouble(const char* tekst, double* waarden, int32_t max, int32_t* count, int32_t* err);
int32_t SchrijfGetallenLijstDouble(const double* waarden, int32_t count, char* tekst, int32_t size, int32_t* err);
// "a<separator>b" or "a": the number of items read (3 for a-b); last = first when fewer than 3.
int32_t LeesBereik(const char* tekst, int32_t* eerste, int32_t* laatste);
void FormatBereik(int32_t eerste, int32_t laatste, char* tekst, int32_t size);

struct NummerLijstVectorArg {
  const char* tekst = nullptr;
  int32_t* foutPositie = nullptr;  // receives 0 or the position of an invalid character (-1 for other errors)
  int32_t nulToegestaan = 0;      // numbers start at 0
};
// The numbers of a selection text in item order (no limit, no range check).
std::vector<int32_t> LeesNummerLijstVector(const NummerLijstVectorArg& arg);

// Replaces groups of neighbouring values within `tol` of their group mean by that mean.
void MiddelAangrenzendeWaarden(float* waarden, int32_t count, float tol);

// The names under which the self-test and the selection texts know the same functions.
inline void EgaliseerGetallenLijst(float* waarden, int32_t count, float tol) { MiddelAangrenzendeWaarden(waarden, count, tol); }
inline std::vector<int32_t> UnpackSelectionString(const std::string& tekst, int32_t* foutPositie)
{
  NummerLijstVectorArg arg;
  arg.tekst = tekst.c_str();
  arg.foutPositie = foutPositie;
  return LeesNummerLijstVector(arg);
}
