// Numeric utilities: comparisons, rounding, conversions, interpolation, statistics, polynomials, small matrices.
#pragma once

#include <cstddef>
#include <cstdint>

// Number of decimals for rounding; negative values round to tens, hundreds, ...
using NDEC = int;

// Swaps and conversions
void iSwap(int* a, int* b);
void dSwap(double* a, double* b);
void fSwap(float* a, float* b);
float KPUTL_DoubleToFloat(double x);
float KPUTL_IntToFloat(int i);
double KPUTL_FloatToDouble(float x);
double KPUTL_IntToDouble(int i);
int KPUTL_FloatToInt(float x);   // truncated toward zero; out of range or NaN gives INT32_MIN
int KPUTL_DoubleToInt(double x); // truncated toward zero; out of range or NaN gives INT32_MIN
short KPUTL_IntToShort(int i);   // the low 16 bits

// Tests and comparisons
double FixNegativeZero(double x);
int IsIntegerGetal(double x, double precision);
int IsDeelbaar(int veelvoud, int getal);
int KPUTL_TestEqualRelAbs(double a, double b, double rel, double abs);
int KPUTL_dTestEqualRel(double a, double b, double tol);
int KPUTL_fTestEqualRel(float a, float b, float tol);
// The short name of the relative comparison.
inline int KPUTL_TestEq(double a, double b, double tol)
{
    return KPUTL_dTestEqualRel(a, b, tol);
}
inline int KPUTL_TestEq(float a, float b, float tol)
{
    return KPUTL_fTestEqualRel(a, b, tol);
}
void GetMinSelect(double a, double b, void* pa, void* pb, double* outMin, void** outSelected);
int VrIsDigit(unsigned c);
int KPUTL_EersteNietPositief(const double* v, int n);

// Safe division
double KPUTL_dSafeDivide(double num, double den, double fallback, double eps);
float KPUTL_fSafeDivide(float num, float den, float fallback, float eps);

// Angles in degrees
float KPUTL_fSin(float degrees);
float KPUTL_fCos(float degrees);
float KPUTL_fTan(float degrees);
double KPUTL_dSin(double degrees);
double KPUTL_dCos(double degrees);
double KPUTL_dTan(double degrees);
float KPUTL_fAtan(float value);
double KPUTL_dAtan(double value);
float KPUTL_fGetAngle(float x1, float y1, float x2, float y2);
double KPUTL_dGetAngle(double x1, double y1, double x2, double y2);
double BepaalHoekInGraden(double dx, double dy);
double BepaalHoekInRadialen(double dx, double dy);

// Volumes, areas and the core of a circle
double KPUTL_Inhoud_Rechte_Cirkelcilinder(double r, double h);
double KPUTL_Inhoud_Afgeknotte_Cirkelkegel(double R, double r, double h);
double KPUTL_OppervlakCirkel(double d);
double KPUTL_GetKernRondeDoorsnede(double d);

// Interpolation
float KPUTL_fInterpolatie(float x, float xOnder, float xBoven, float yOnder, float yBoven);
double KPUTL_dInterpolatie(double x, double xOnder, double xBoven, double yOnder, double yBoven);
double KPUTL_IntPol(double xmin, double xmax, double x, double ymin, double ymax);
float fIntPol(float xmin, float xmax, float x, float ymin, float ymax);
void KPUTL_dIntPolTabel(const double* xs, const double* ys, unsigned count, double x, double* result, int* found);
// Element type codes of a strided column: 8 double, 4 float, anything else reads as 0.0.
void KPUTL_IntPolTabelKolom(const void* records, const void* xColumn, int xType, const void* yColumn, int yType,
                            int stride, int count, double x, int extrapolate, double* result, int* found);
double KPUTL_GetTypedArrayValue(const void* records, const void* column, int stride, int type, int count,
                                int index);

// Rounding
double KPUTL_dRound(double x, NDEC decimals);
double dRound(double x, NDEC decimals);
float fRound(float x, NDEC decimals);
double vr_round(double x, int decimals);
int iRound(int value, int step);
double KPUTL_RondAfOpVeelvoud(double value, double step, int mode);
double vr_remainder(double total, double part);

// Polynomials and fits
double Polynoom3(double p3, double p2, double p1, double p0, double x);
double Polynoom4(double p4, double p3, double p2, double p1, double p0, double x);
int KPUTL_KleinsteKwadratenPolynoom(const double* xs, const double* ys, int count, int degree, double* coef);
int KPUTL_fParaboolDoor3Punten(float x1, float x2, float x3, float y1, float y2, float y3, float* a, float* b,
                               float* c);

// Statistics (kind 1 population, 2 sample)
double KPUTL_BepaalGemiddelde(double a, double b);
double KPUTL_BepaalGewogenGemiddelde(double waardeI, double lengteI, double waardeJ, double lengteJ);
void KPUTL_BepaalStdAfwEnVarCoeff(const double* v, int n, int kind, double* sum, double* mean, double* variance,
                                  double* stdDev, double* varCoef);

// Arrays and matrices
void KPUTL_SorteerUniek(int* values, int* count);
void MatrixMultiply(double* C, const double* B, const double* A, int L, int M, int N);
void MatrixTranspose(double* m, int n);

// A rectangular table of doubles stored row after row. The storage exists only when both counts are
// non-zero (otherwise data is null) and is zero-filled only when asked. Row(r) is the address of the
// first element of row r (no bounds check).
struct KPUTL_DoubleMatrix {
    unsigned rows = 0;
    unsigned cols = 0;
    double* data = nullptr;
    KPUTL_DoubleMatrix(unsigned nRows, unsigned nCols, bool zeroFill);
    ~KPUTL_DoubleMatrix();
    KPUTL_DoubleMatrix(const KPUTL_DoubleMatrix&) = delete;
    KPUTL_DoubleMatrix& operator=(const KPUTL_DoubleMatrix&) = delete;
    double* Row(unsigned r) { return data + static_cast<std::size_t>(r) * cols; }
    const double* Row(unsigned r) const { return data + static_cast<std::size_t>(r) * cols; }
};
