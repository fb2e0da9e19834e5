// Numeric utilities: comparisons, rounding, conversions, interpolation, statistics, polynomials, small matrices.
#include "kputl_num.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

// Truncation toward zero to a 32-bit integer; a value outside the range (or
// NaN) gives INT32_MIN, the "integer indefinite" of the processor, instead of
// undefined behaviour.
int TruncToInt(double v)
{
    if (!(v > -2147483649.0 && v < 2147483648.0)) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

// 10^|n| as an exact double for the usual decimal counts.
double PowTen(int n)
{
    return std::pow(10.0, static_cast<double>(n < 0 ? -n : n));
}

// x * 10^n, multiplying or dividing by an exact power so that negative n
// keeps results such as 9000 exact.
double ScaleTen(double x, int n)
{
    return n >= 0 ? x * PowTen(n) : x / PowTen(n);
}

double ReadTyped(const void* column, int type, int stride, int index)
{
    const unsigned char* p = static_cast<const unsigned char*>(column) + static_cast<std::ptrdiff_t>(index) * stride;
    if (type == 8) {
        double d = 0.0;
        std::memcpy(&d, p, sizeof d);
        return d;
    }
    if (type == 4) {
        float f = 0.0f;
        std::memcpy(&f, p, sizeof f);
        return f;
    }
    return 0.0;
}

// a >= b for the interval search: a > b or |a - b| < DBL_EPSILON
bool GreaterEq(double a, double b)
{
    return a > b || std::fabs(a - b) < DBL_EPSILON;
}

bool IntervalHolds(double lo, double hi, double x)
{
    return (GreaterEq(x, lo) && GreaterEq(hi, x)) || (GreaterEq(x, hi) && GreaterEq(lo, x));
}

// y = y0 + (y1 - y0)/(x1 - x0)*(x - x0), or y0 for an interval shorter than 1e-15
double LineValue(double x0, double x1, double y0, double y1, double x)
{
    if (std::fabs(x1 - x0) < 1e-15) {
        return y0;
    }
    return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}

} // namespace

void iSwap(int* a, int* b)
{
    std::swap(*a, *b);
}

void dSwap(double* a, double* b)
{
    std::swap(*a, *b);
}

void fSwap(float* a, float* b)
{
    std::swap(*a, *b);
}

float KPUTL_DoubleToFloat(double x)
{
    return static_cast<float>(x);
}

float KPUTL_IntToFloat(int i)
{
    return static_cast<float>(i);
}

double KPUTL_FloatToDouble(float x)
{
    return x;
}

double KPUTL_IntToDouble(int i)
{
    return i;
}

int KPUTL_FloatToInt(float x)
{
    return TruncToInt(x);
}

int KPUTL_DoubleToInt(double x)
{
    return TruncToInt(x);
}

short KPUTL_IntToShort(int i)
{
    return static_cast<short>(static_cast<uint16_t>(static_cast<uint32_t>(i) & 0xFFFFu));
}

double FixNegativeZero(double x)
{
    return (x > -1e-10 && x < 0.0) ? 0.0 : x;
}

int IsIntegerGetal(double x, double precision)
{
    return std::fabs(x - KPUTL_dRound(x, 0)) < precision ? 1 : 0;
}

int IsDeelbaar(int veelvoud, int getal)
{
    if (getal == 0) {
        return 0; // no multiple of zero; avoids the integer division trap
    }
    if (getal == -1) {
        return 1; // INT_MIN % -1 overflows
    }
    return veelvoud % getal == 0 ? 1 : 0;
}

// |a - b| <= abs  or  |a - b| <= |rel * max(|a|, |b|)|
int KPUTL_TestEqualRelAbs(double a, double b, double rel, double abs)
{
    const double d = std::fabs(a - b);
    return (d <= abs || d <= std::fabs(rel * std::max(std::fabs(a), std::fabs(b)))) ? 1 : 0;
}

// |a - b| <= |tol * s|, s = max(|a|, |b|) (and at least tol when |a - b| <= 1e-10)
int KPUTL_dTestEqualRel(double a, double b, double tol)
{
    const double d = std::fabs(a - b);
    double s = std::max(std::fabs(a), std::fabs(b));
    if (d <= 1e-10) {
        s = std::max(s, tol);
    }
    return d <= std::fabs(tol * s) ? 1 : 0;
}

int KPUTL_fTestEqualRel(float a, float b, float tol)
{
    const float diff = a - b;
    const double d = std::fabs(static_cast<double>(diff));
    double s = std::max(std::fabs(static_cast<double>(a)), std::fabs(static_cast<double>(b)));
    if (d <= 1e-10) {
        s = std::max(s, static_cast<double>(tol));
    }
    return d <= std::fabs(static_cast<double>(tol) * s) ? 1 : 0;
}

void GetMinSelect(double a, double b, void* pa, void* pb, double* outMin, void** outSelected)
{
    const bool takeA = b > a;
    if (outMin != nullptr) {
        *outMin = takeA ? a : b;
    }
    if (outSelected != nullptr) {
        *outSelected = takeA ? pa : pb;
    }
}

int VrIsDigit(unsigned c)
{
    return (c <= 255 && c >= '0' && c <= '9') ? 1 : 0;
}

int KPUTL_EersteNietPositief(const double* v, int n)
{
    for (int i = 0; v != nullptr && i < n; ++i) {
        if (!(v[i] > 1e-10)) {
            return i;
        }
    }
    return n;
}

// num/den when |den| > eps, else fallback
double KPUTL_dSafeDivide(double num, double den, double fallback, double eps)
{
    return std::fabs(den) > eps ? num / den : fallback;
}

float KPUTL_fSafeDivide(float num, float den, float fallback, float eps)
{
    return std::fabs(static_cast<double>(den)) > static_cast<double>(eps) ? num / den : fallback;
}

// rad = deg*pi/180
float KPUTL_fSin(float degrees)
{
    return static_cast<float>(std::sin(static_cast<double>(degrees) * kPi / 180.0));
}

float KPUTL_fCos(float degrees)
{
    return static_cast<float>(std::cos(static_cast<double>(degrees) * kPi / 180.0));
}

float KPUTL_fTan(float degrees)
{
    return static_cast<float>(std::tan(static_cast<double>(degrees) * kPi / 180.0));
}

double KPUTL_dSin(double degrees)
{
    return std::sin(degrees * kPi / 180.0);
}

double KPUTL_dCos(double degrees)
{
    return std::cos(degrees * kPi / 180.0);
}

double KPUTL_dTan(double degrees)
{
    return std::tan(degrees * kPi / 180.0);
}

// deg = atan(v)*180/pi
float KPUTL_fAtan(float value)
{
    return static_cast<float>(std::atan(static_cast<double>(value)) * 180.0 / kPi);
}

double KPUTL_dAtan(double value)
{
    return std::atan(value) * 180.0 / kPi;
}

// direction of (x1,y1)->(x2,y2) in degrees, (-180, 180]
float KPUTL_fGetAngle(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    if (dx == 0.0f) {
        return y2 > y1 ? 90.0f : -90.0f;
    }
    const float dy = y2 - y1;
    const float q = dy / dx;
    const float t = static_cast<float>(std::atan(static_cast<double>(q)) * 180.0 / kPi);
    if (dx > 0.0f) {
        return t;
    }
    return dy < 0.0f ? t - 180.0f : t + 180.0f;
}

double KPUTL_dGetAngle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    if (dx == 0.0) {
        return y2 > y1 ? 90.0 : -90.0;
    }
    const double dy = y2 - y1;
    const double t = std::atan(dy / dx) * 180.0 / kPi;
    if (dx > 0.0) {
        return t;
    }
    return dy < 0.0 ? t - 180.0 : t + 180.0;
}

double BepaalHoekInGraden(double dx, double dy)
{
    if (std::fabs(dx) < 1e-10 && std::fabs(dy) < 1e-10) {
        return 0.0;
    }
    return std::atan2(dy, dx) * 180.0 / kPi;
}

double BepaalHoekInRadialen(double dx, double dy)
{
    if (std::fabs(dx) < 1e-10 && std::fabs(dy) < 1e-10) {
        return 0.0;
    }
    return std::atan2(dy, dx);
}

// V = pi*r^2*h
double KPUTL_Inhoud_Rechte_Cirkelcilinder(double r, double h)
{
    return r * kPi * r * h;
}

// V = (R^2 + r^2 + R*r)*h*pi/3
double KPUTL_Inhoud_Afgeknotte_Cirkelkegel(double R, double r, double h)
{
    return (R * R + r * r + R * r) * (h * 1.0471975511965976);
}

// A = pi*d^2/4
double KPUTL_OppervlakCirkel(double d)
{
    return d * (d * 0.7853981633974483);
}

// core radius of a solid circle: d/8
double KPUTL_GetKernRondeDoorsnede(double d)
{
    return d * 0.125;
}

// y = (x - xo)*(yb - yo)/(xb - xo) + yo
float KPUTL_fInterpolatie(float x, float xOnder, float xBoven, float yOnder, float yBoven)
{
    return (x - xOnder) * (yBoven - yOnder) / (xBoven - xOnder) + yOnder;
}

double KPUTL_dInterpolatie(double x, double xOnder, double xBoven, double yOnder, double yBoven)
{
    return (x - xOnder) * (yBoven - yOnder) / (xBoven - xOnder) + yOnder;
}

// y = (ymax - ymin)/(xmax - xmin)*(x - xmin) + ymin, ymin for |xmax - xmin| < 1e-15
double KPUTL_IntPol(double xmin, double xmax, double x, double ymin, double ymax)
{
    if (std::fabs(xmax - xmin) < 1e-15) {
        return ymin;
    }
    return (ymax - ymin) / (xmax - xmin) * (x - xmin) + ymin;
}

float fIntPol(float xmin, float xmax, float x, float ymin, float ymax)
{
    const float dx = xmax - xmin;
    if (std::fabs(static_cast<double>(dx)) < 1e-15) {
        return ymin;
    }
    return (ymax - ymin) / dx * (x - xmin) + ymin;
}

void KPUTL_dIntPolTabel(const double* xs, const double* ys, unsigned count, double x, double* result, int* found)
{
    double r = -1e38;
    int f = 0;
    for (unsigned i = 1; xs != nullptr && ys != nullptr && i < count; ++i) {
        const double lo = xs[i - 1];
        const double hi = xs[i];
        if (IntervalHolds(lo, hi, x)) {
            r = LineValue(lo, hi, ys[i - 1], ys[i], x);
            f = 1;
            break;
        }
    }
    if (result != nullptr) {
        *result = r;
    }
    if (found != nullptr) {
        *found = f;
    }
}

void KPUTL_IntPolTabelKolom(const void* /*records*/, const void* xColumn, int xType, const void* yColumn, int yType,
                            int stride, int count, double x, int extrapolate, double* result, int* found)
{
    double r = -1e38;
    int f = 0;
    const bool readable = xColumn != nullptr && yColumn != nullptr;
    auto X = [&](int k) { return ReadTyped(xColumn, xType, stride, k); };
    auto Y = [&](int k) { return ReadTyped(yColumn, yType, stride, k); };
    for (int i = 1; readable && i < count; ++i) {
        if (IntervalHolds(X(i - 1), X(i), x)) {
            r = LineValue(X(i - 1), X(i), Y(i - 1), Y(i), x);
            f = 1;
            break;
        }
    }
    if (!f && readable && extrapolate == 1 && count >= 2) {
        const double x0 = X(0);
        const double x1 = X(1);
        if ((x - x0) * (x1 - x0) < 0.0) {
            r = LineValue(x0, x1, Y(0), Y(1), x);
        } else {
            r = LineValue(X(count - 2), X(count - 1), Y(count - 2), Y(count - 1), x);
        }
    }
    if (result != nullptr) {
        *result = r;
    }
    if (found != nullptr) {
        *found = f;
    }
}

double KPUTL_GetTypedArrayValue(const void* /*records*/, const void* column, int stride, int type, int count,
                                int index)
{
    if (column == nullptr || index < 0 || index >= count) {
        return 0.0;
    }
    return ReadTyped(column, type, stride, index);
}

// round half away from zero: k = trunc((x*10^(n+1) +/- 5)/10); result k/10^n
double KPUTL_dRound(double x, NDEC decimals)
{
    double s = ScaleTen(x, decimals + 1);
    s = x < 0.0 ? s - 5.0 : s + 5.0;
    const double k = std::trunc(s / 10.0);
    return ScaleTen(k, -decimals);
}

double dRound(double x, NDEC decimals)
{
    return KPUTL_dRound(x, decimals);
}

float fRound(float x, NDEC decimals)
{
    return static_cast<float>(dRound(x, decimals));
}

// round half toward +inf through a 32-bit integer: (int)floor(x*10^n + 0.5)/10^n
double vr_round(double x, int decimals)
{
    const int k = TruncToInt(std::floor(ScaleTen(x, decimals) + 0.5));
    return ScaleTen(static_cast<double>(k), -decimals);
}

// value rounded outward to a multiple of step
int iRound(int value, int step)
{
    const double q = static_cast<double>(value) / static_cast<double>(step);
    if (value >= 0) {
        return TruncToInt(std::ceil(q) * step + 0.5);
    }
    return TruncToInt(std::floor(q) * step - 0.5);
}

// q = value/step; e = min(0.1, 10^-(15 - max(0, log10|q|))); nearest floor(q + 0.5 + e), down floor(q + e), up ceil(q - e)
double KPUTL_RondAfOpVeelvoud(double value, double step, int mode)
{
    if (std::fabs(step) < 1e-10 || std::fabs(value) < 1e-10) {
        return value;
    }
    const double q = value / step;
    double e = 1.0 / std::pow(10.0, 15.0 - std::max(0.0, std::log10(std::fabs(q))));
    e = std::min(e, 0.1);
    switch (mode) {
    case 0:
        return std::floor(q + 0.5 + e) * step;
    case -1:
        return std::floor(q + e) * step;
    case 1:
        return std::ceil(q - e) * step;
    default:
        return value;
    }
}

// total - trunc(total/part)*part
double vr_remainder(double total, double part)
{
    const int t = TruncToInt(total / part);
    return total - t * part;
}

// ((p3*x + p2)*x + p1)*x + p0
double Polynoom3(double p3, double p2, double p1, double p0, double x)
{
    return ((p3 * x + p2) * x + p1) * x + p0;
}

// (((p4*x + p3)*x + p2)*x + p1)*x + p0
double Polynoom4(double p4, double p3, double p2, double p1, double p0, double x)
{
    return (((p4 * x + p3) * x + p2) * x + p1) * x + p0;
}

// normal equations N*c = B with N[i][k] = sum x^(i+k), B[k] = sum y*x^k; N inverted by Gauss-Jordan (no pivoting)
int KPUTL_KleinsteKwadratenPolynoom(const double* xs, const double* ys, int count, int degree, double* coef)
{
    if (count <= degree || degree > 5 || degree < 0 || xs == nullptr || ys == nullptr || coef == nullptr) {
        return 0;
    }
    const int n = degree + 1;
    double S[11] = {};
    double B[6] = {};
    for (int p = 0; p < count; ++p) {
        double xk = 1.0;
        for (int k = 0; k <= 2 * degree; ++k) {
            S[k] += xk;
            if (k <= degree) {
                B[k] += ys[p] * xk;
            }
            xk *= xs[p];
        }
    }
    S[0] = count;
    double M[6][12] = {};
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < n; ++k) {
            M[i][k] = S[i + k];
        }
        M[i][n + i] = 1.0;
    }
    for (int c = 0; c < n; ++c) {
        const double pivot = M[c][c];
        if (pivot == 0.0) {
            return 0;
        }
        for (int k = 0; k < 2 * n; ++k) {
            M[c][k] /= pivot;
        }
        for (int r = 0; r < n; ++r) {
            if (r == c) {
                continue;
            }
            const double f = M[r][c];
            for (int k = 0; k < 2 * n; ++k) {
                M[r][k] -= f * M[c][k];
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        double v = 0.0;
        for (int k = 0; k < n; ++k) {
            v += M[i][n + k] * B[k];
        }
        coef[i] = v;
    }
    return 1;
}

// y = a*x^2 + b*x + c through three points (single precision); 1 when all three are reproduced within 2 %
int KPUTL_fParaboolDoor3Punten(float x1, float x2, float x3, float y1, float y2, float y3, float* a, float* b,
                               float* c)
{
    float fa = 0.0f;
    float fb = 0.0f;
    float fc = 0.0f;
    auto store = [&]() {
        if (a != nullptr) {
            *a = fa;
        }
        if (b != nullptr) {
            *b = fb;
        }
        if (c != nullptr) {
            *c = fc;
        }
    };
    if (std::fabs(x1 - x2) < 1e-30f || std::fabs(x2 - x3) < 1e-30f || std::fabs(x1 - x3) < 1e-30f) {
        store();
        return 0;
    }
    const float d23 = x2 - x3;
    const float d13 = x1 - x3;
    const float m = x1 * x1 - x3 * x3 - x2 * x2 / d23 * d13 + x3 * x3 / d23 * d13;
    const bool singular = std::fabs(static_cast<double>(m)) <= DBL_EPSILON;
    if (!singular) {
        fa = -(y2 / d23 * d13 + y3 - y3 / d23 * d13 - y1) / m;
    }
    fb = (y2 - fa * x2 * x2 - y3 + fa * x3 * x3) / d23;
    fc = y3 - fa * x3 * x3 - fb * x3;
    store();
    const float u = 0.02f * std::max({std::fabs(y1), std::fabs(y2), std::fabs(y3)});
    int ok = singular ? 0 : 1;
    const float xs[3] = {x1, x2, x3};
    const float ys[3] = {y1, y2, y3};
    for (int k = 0; k < 3; ++k) {
        const float r = fa * xs[k] * xs[k] + fb * xs[k] + fc;
        const float dev = std::fabs(r - ys[k]);
        if (!(dev <= u || dev <= 0.02f * std::max(std::fabs(r), std::fabs(ys[k])))) {
            ok = 0;
        }
    }
    return ok;
}

// (a + b)/2
double KPUTL_BepaalGemiddelde(double a, double b)
{
    return (a + b) * 0.5;
}

// (wI*lI + wJ*lJ)/(lI + lJ), 0 when lI + lJ <= 0
double KPUTL_BepaalGewogenGemiddelde(double waardeI, double lengteI, double waardeJ, double lengteJ)
{
    const double l = lengteI + lengteJ;
    if (l > 0.0) {
        return (waardeI * lengteI + waardeJ * lengteJ) / l;
    }
    return 0.0;
}

// mean = sum/n; var = sum (v - mean)^2 / n (population) or /(n - 1) (sample); sd = sqrt(var); cv = sd/mean*100 [%]
void KPUTL_BepaalStdAfwEnVarCoeff(const double* v, int n, int kind, double* sum, double* mean, double* variance,
                                  double* stdDev, double* varCoef)
{
    double s = 0.0;
    double m = 0.0;
    double var = 0.0;
    double sd = 0.0;
    double cv = 0.0;
    if (n > 0 && v != nullptr) {
        for (int i = 0; i < n; ++i) {
            s += v[i];
        }
        m = s / n;
        double q = 0.0;
        for (int i = 0; i < n; ++i) {
            q += (v[i] - m) * (v[i] - m);
        }
        if (kind == 1 || kind == 2) {
            if (kind == 1) {
                var = q / n;
            } else {
                var = n < 2 ? 0.0 : q / (n - 1);
            }
            sd = std::sqrt(var);
            cv = std::fabs(m) > 1e-15 ? sd / m * 100.0 : 0.0;
        }
    }
    for (auto [p, val] : {std::pair{sum, s}, {mean, m}, {variance, var}, {stdDev, sd}, {varCoef, cv}}) {
        if (p != nullptr) {
            *p = val;
        }
    }
}

void KPUTL_SorteerUniek(int* values, int* count)
{
    if (values == nullptr || count == nullptr || *count <= 0) {
        return;
    }
    std::sort(values, values + *count);
    std::vector<int> copy(values, values + *count);
    const auto last = std::unique(copy.begin(), copy.end());
    std::copy(copy.begin(), last, values);
    *count = static_cast<int>(last - copy.begin());
}

// C[M][L] = A[M][N] * B[N][L]
void MatrixMultiply(double* C, const double* B, const double* A, int L, int M, int N)
{
    for (int r = 0; r < M; ++r) {
        for (int i = 0; i < L; ++i) {
            double s = 0.0;
            for (int j = 0; j < N; ++j) {
                s += A[r * N + j] * B[j * L + i];
            }
            C[r * L + i] = s;
        }
    }
}

void MatrixTranspose(double* m, int n)
{
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            std::swap(m[i * n + j], m[j * n + i]);
        }
    }
}

KPUTL_DoubleMatrix::KPUTL_DoubleMatrix(unsigned nRows, unsigned nCols, bool zeroFill) : rows(nRows), cols(nCols)
{
    if (rows == 0 || cols == 0) return;
    const std::size_t n = static_cast<std::size_t>(rows) * cols;
    data = zeroFill ? new double[n]() : new double[n];
}

KPUTL_DoubleMatrix::~KPUTL_DoubleMatrix() { delete[] data; }
