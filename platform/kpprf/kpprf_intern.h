// Internal helpers shared by the parts of the profile library.
#pragma once

#include <string>
#include <vector>

#include "kpprf.h"

// The value columns of the profile store, in stored order.
#define KPPRF_KOLOMMEN_TOOL(X) \
  X(h) X(b) X(tw) X(tf) X(r) X(r1) X(r2) X(a) X(z) X(y) X(Iy) X(Iz) X(Wely) X(Welz) X(Wply) X(Wplz) X(ry) X(rz) \
  X(It) X(Iw) X(averf) X(agem) X(gewicht) X(helling)

namespace kpprf {

bool GelijkZonderHoofdletters(const char* a, const char* b);
std::string Hoofdletters(std::string s);
void KopieerNaar(char* doel, int dim, const std::string& bron);
const char* NaamVanType(KPPRF_TYPE t);
bool IsGelastType(KPPRF_TYPE t);

// Type of a name by the name grammar. Mode 'T' (type from the name), 'N'
// (type number from the name; BALK names are type 1, IPE750 is read as IPE).
KPPRF_TYPE TypeUitNaam(const std::string& naam, char modus);
// Upper case, blanks removed, "HE400A" -> "HEA400", separators of tube and
// box names unified to "/"; the direction letter is kept.
std::string SleutelVanNaam(const std::string& naam);
// Numbers in a text in order of appearance ("." and "," as decimal point).
std::vector<double> Getallen(const std::string& s);

// Dimensions of a section kind for the property routines (mm).
enum class Vorm { I, U, T, L, Koker, Buis, Rond, Rechthoek };
struct Afmetingen {
  Vorm vorm = Vorm::Rechthoek;
  double h = 0, b = 0, tw = 0, tf = 0, r = 0, r1 = 0, r2 = 0;
  double helling = 0;  // slope of the inner flange faces (tapered flanges)
};
// Fills the section values of w (mm units) from the dimensions.
void BerekenWaarden(const Afmetingen& a, ProfielWaarden* w);

// Dimensions of a name that carries them ("K150/100/10", "I=...", "ROND 320").
bool ParametrischeAfmetingen(KPPRF_TYPE t, const std::string& sleutel, Afmetingen* a);

// Closed outlines of a section kind (mm): x centred on the section, y from 0
// (underside) to h, every outline anticlockwise; `gat` marks a hole.
struct Omtrek {
  std::vector<std::pair<double, double>> p;
  bool gat = false;
};
std::vector<Omtrek> Omtrekken(const Afmetingen& a);
// Warping constant about the shear centre of one solid outline (mm), from a finite-volume solution of the
// St Venant warping function on a square grid of step `stap`   [mm6]
double WelvingsconstanteNumeriek(const std::vector<std::pair<double, double>>& omtrek, double stap);
// Castellated beam made of the I section `ouder` with tee height a and infill plate hs: values at a hole.
void BerekenRaat(const Afmetingen& ouder, double a, double hs, ProfielWaarden* w);
// Section values of a set of outlines (no holes overlap solids); h and b from their extents.
void BerekenUitOmtrekken(const std::vector<Omtrek>& delen, ProfielWaarden* w);
Omtrek Rechthoek(double x0, double y0, double x1, double y1);
void Verschuif(std::vector<Omtrek>* delen, double dx, double dy);

// The outline of an own profile of the user store by its normalised name (parts anticlockwise, x centred,
// y from the underside).
bool ZoekEigenOmtrek(const std::string& sleutel, std::vector<Omtrek>* delen);
// Store look-up of a normalised name (without direction letter).
bool ZoekInStore(const std::string& sleutel, ProfielWaarden* w, KPPRF_TYPE* type);

}  // namespace kpprf
