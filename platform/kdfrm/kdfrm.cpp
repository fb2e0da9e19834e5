// The formula library: a recursive-descent evaluator of typed arithmetic (see kdfrm.h for the grammar,
// the percentages and the status codes) and the filling-in of named values.
#include "kdfrm.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGradenPerRad = 180.0 / kPi;

// A value with the mark that it is a percentage (its number p stands for p/100 of something).
struct Waarde {
    double v = 0.0;
    bool procent = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The end of a number that starts at p: digits, a decimal point with digits, an exponent when a digit
// follows the e (with or without sign). Returns p when no digit was found.
const char* ScanNumber(const char* p, const char* end)
{
    const char* q = p;
    bool digits = false;
    while (q < end && IsDigit(*q)) ++q, digits = true;
    if (q < end && *q == '.') {
        ++q;
        while (q < end && IsDigit(*q)) ++q, digits = true;
    }
    if (!digits) return p;
    if (q < end && (*q == 'e' || *q == 'E')) {
        const char* r = q + 1;
        if (r < end && (*r == '+' || *r == '-')) ++r;
        if (r < end && IsDigit(*r)) {
            while (r < end && IsDigit(*r)) ++r;
            q = r;
        }
    }
    return q;
}

// The record of a name, or null. A name longer than a record's name field matches no record.
const VR_FORMUL_VARIABELE* FindVariable(std::string_view name, const VR_FORMUL_VARIABELE* vars, int nVar)
{
    if (vars == nullptr || name.size() > static_cast<std::size_t>(KDFRM_NAAMLENGTE)) return nullptr;
    for (int i = 0; i < nVar; ++i) {
        const std::size_t n = strnlen(vars[i].szNaam, KDFRM_NAAMLENGTE);
        if (SameName(name, std::string_view(vars[i].szNaam, n))) return &vars[i];
    }
    return nullptr;
}

class Evaluator {
public:
    Evaluator(std::string_view text, const VR_FORMUL_VARIABELE* vars, int nVar)
        : p_(text.data()), end_(text.data() + text.size()), vars_(vars), nVar_(nVar < 0 ? 0 : nVar)
    {
    }

    double Run(int* status)
    {
        Waarde w = Expression();
        SkipBlanks();
        if (!fout_ && p_ != end_) Fail(KDFRM_SYNTAXFOUT);
        if (!fout_ && !std::isfinite(w.v)) Fail(KDFRM_OVERLOOP);
        if (fout_) {
            *status = fout_;
            return 0.0;
        }
        *status = procentGezien_ ? KDFRM_PROCENT : KDFRM_OK;
        return w.v;
    }

private:
    const char* p_;
    const char* end_;
    const VR_FORMUL_VARIABELE* vars_;
    int nVar_;
    int diepte_ = 0;
    int fout_ = 0;
    bool procentGezien_ = false;

    void Fail(int code)
    {
        if (fout_ == 0) fout_ = code;
    }
    void SkipBlanks()
    {
        while (p_ < end_ && IsBlank(*p_)) ++p_;
    }
    bool Dieper()
    {
        if (++diepte_ > KDFRM_MAX_DIEPTE) {
            Fail(KDFRM_TE_DIEP);
            return false;
        }
        return true;
    }
    // A finite result, or the error of the operation that gave it.
    Waarde Finite(double v, bool procent, int code = KDFRM_OVERLOOP)
    {
        if (!std::isfinite(v)) Fail(std::isnan(v) ? KDFRM_DOMEINFOUT : code);
        return {v, procent};
    }

    Waarde Expression()
    {
        Waarde a = Term();
        for (;;) {
            if (fout_) return {};
            SkipBlanks();
            if (p_ == end_ || (*p_ != '+' && *p_ != '-')) return a;
            const char op = *p_++;
            const Waarde b = Term();
            if (fout_) return {};
            const double s = op == '+' ? 1.0 : -1.0;
            if (!a.procent && !b.procent) {
                a = Finite(a.v + s * b.v, false);
            } else if (!a.procent) {
                // a + p% = a (1 + p/100); a - p% = a (1 - p/100)
                a = Finite(a.v * (1.0 + s * b.v / 100.0), false);
            } else if (b.procent) {
                // p% + q% = (p + q)%
                a = Finite(a.v + s * b.v, true);
            } else {
                Fail(KDFRM_PROCENT_GEMENGD);
            }
        }
    }

    Waarde Term()
    {
        Waarde a = Unary();
        for (;;) {
            if (fout_) return {};
            SkipBlanks();
            if (p_ == end_ || (*p_ != '*' && *p_ != '/')) return a;
            const char op = *p_++;
            const Waarde b = Unary();
            if (fout_) return {};
            if (op == '*') {
                if (a.procent && b.procent) {
                    Fail(KDFRM_PROCENT_GEMENGD);
                } else if (a.procent || b.procent) {
                    // a * p% = a p / 100
                    a = Finite(a.v * b.v / 100.0, false);
                } else {
                    a = Finite(a.v * b.v, false);
                }
            } else if (a.procent) {
                Fail(KDFRM_PROCENT_GEMENGD);
            } else if (b.v == 0.0) {
                Fail(KDFRM_DELING_DOOR_NUL);
            } else {
                // a / p% = a / (p/100)
                a = Finite(b.procent ? a.v / (b.v / 100.0) : a.v / b.v, false);
            }
        }
    }

    // Signs are gathered in a loop, so a long row of them costs no depth.
    Waarde Unary()
    {
        bool negatief = false;
        for (;;) {
            SkipBlanks();
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) {
                if (*p_ == '-') negatief = !negatief;
                ++p_;
            } else {
                break;
            }
        }
        Waarde w = Power();
        if (negatief) w.v = -w.v;
        return w;
    }

    Waarde Power()
    {
        const Waarde grondtal = Postfix();
        if (fout_) return {};
        SkipBlanks();
        if (p_ == end_ || *p_ != '^') return grondtal;
        ++p_;
        if (!Dieper()) return {};
        const Waarde exponent = Unary();
        --diepte_;
        if (fout_) return {};
        if (grondtal.procent || exponent.procent) {
            Fail(KDFRM_PROCENT_GEMENGD);
            return {};
        }
        if (grondtal.v == 0.0 && exponent.v < 0.0) {
            Fail(KDFRM_DELING_DOOR_NUL);
            return {};
        }
        return Finite(std::pow(grondtal.v, exponent.v), false);
    }

    Waarde Postfix()
    {
        Waarde w = Primary();
        if (fout_) return {};
        SkipBlanks();
        if (p_ < end_ && *p_ == '%') {
            ++p_;
            if (w.procent) {
                Fail(KDFRM_SYNTAXFOUT);
                return {};
            }
            w.procent = true;
            procentGezien_ = true;
        }
        return w;
    }

    // "(" expression ")" or "|" expression "|" after the opening character.
    Waarde Bracketed(char sluit)
    {
        if (!Dieper()) return {};
        Waarde w = Expression();
        --diepte_;
        if (fout_) return {};
        SkipBlanks();
        if (p_ == end_ || *p_ != sluit) {
            Fail(KDFRM_SYNTAXFOUT);
            return {};
        }
        ++p_;
        return w;
    }

    Waarde Primary()
    {
        SkipBlanks();
        if (p_ == end_) {
            Fail(KDFRM_SYNTAXFOUT);
            return {};
        }
        const char c = *p_;
        if (IsDigit(c) || c == '.') return Number();
        if (c == '(') {
            ++p_;
            return Bracketed(')');
        }
        if (c == '|') {
            ++p_;
            Waarde w = Bracketed('|');
            w.v = std::fabs(w.v);
            return w;
        }
        if (IsNameStart(c)) return Name();
        Fail(KDFRM_SYNTAXFOUT);
        return {};
    }

    Waarde Number()
    {
        const char* q = ScanNumber(p_, end_);
        if (q == p_) {
            Fail(KDFRM_SYNTAXFOUT);
            return {};
        }
        double v = 0.0;
        const auto r = std::from_chars(p_, q, v, std::chars_format::general);
        if (r.ec == std::errc::result_out_of_range) {
            // Too small for a double is 0; too large is an overflow.
            const std::string_view t(p_, static_cast<std::size_t>(q - p_));
            const std::size_t e = t.find_first_of("eE");
            if (e != std::string_view::npos && e + 1 < t.size() && t[e + 1] == '-') {
                v = 0.0;
            } else {
                Fail(KDFRM_OVERLOOP);
                return {};
            }
        } else if (r.ec != std::errc() || r.ptr != q) {
            Fail(KDFRM_SYNTAXFOUT);
            return {};
        }
        p_ = q;
        return {v, false};
    }

    Waarde Name()
    {
        const char* b = p_;
        while (p_ < end_ && IsNameChar(*p_)) ++p_;
        const std::string_view naam(b, static_cast<std::size_t>(p_ - b));
        SkipBlanks();
        if (p_ < end_ && *p_ == '(') {
            ++p_;
            const Waarde arg = Bracketed(')');
            if (fout_) return {};
            return Function(naam, arg);
        }
        const VR_FORMUL_VARIABELE* var = FindVariable(naam, vars_, nVar_);
        if (var == nullptr) {
            Fail(KDFRM_ONBEKENDE_NAAM);
            return {};
        }
        if (!std::isfinite(var->dWaarde)) {
            Fail(KDFRM_OVERLOOP);
            return {};
        }
        return {var->dWaarde, false};
    }

    Waarde Function(std::string_view naam, Waarde arg)
    {
        const double x = arg.v;
        if (SameName(naam, "abs")) return {std::fabs(x), arg.procent};
        static constexpr std::string_view kNamen[] = {"sin",  "cos",  "tan", "cotan", "asin", "acos", "atan",
                                                      "sqrt", "sqr",  "log", "exp",   "int",  "rnd"};
        int f = -1;
        for (int i = 0; i < static_cast<int>(std::size(kNamen)); ++i)
            if (SameName(naam, kNamen[i])) f = i;
        if (f < 0) {
            Fail(KDFRM_ONBEKENDE_NAAM);
            return {};
        }
        if (arg.procent) {
            Fail(KDFRM_PROCENT_GEMENGD);
            return {};
        }
        switch (f) {
        case 0: return Finite(std::sin(x / kGradenPerRad), false);
        case 1: return Finite(std::cos(x / kGradenPerRad), false);
        case 2:
            // tan is unbounded at 90 degrees plus every multiple of 180
            if (std::fmod(std::fabs(x), 180.0) == 90.0) break;
            return Finite(std::tan(x / kGradenPerRad), false);
        case 3:
            // cotan = 1 / tan, unbounded at every multiple of 180 degrees
            if (std::fmod(std::fabs(x), 180.0) == 0.0) {
                Fail(KDFRM_DELING_DOOR_NUL);
                return {};
            }
            return Finite(1.0 / std::tan(x / kGradenPerRad), false, KDFRM_DELING_DOOR_NUL);
        case 4:
            if (!(std::fabs(x) <= 1.0)) break;
            return {std::asin(x) * kGradenPerRad, false};
        case 5:
            if (!(std::fabs(x) <= 1.0)) break;
            return {std::acos(x) * kGradenPerRad, false};
        case 6: return {std::atan(x) * kGradenPerRad, false};
        case 7:
        case 8:
            if (x < 0.0) break;
            return {std::sqrt(x), false};
        case 9:
            if (!(x > 0.0)) break;
            return {std::log(x), false};
        case 10: return Finite(std::exp(x), false);
        case 11: return {std::trunc(x), false};
        default: return {std::round(x), false};  // half away from zero
        }
        Fail(KDFRM_DOMEINFOUT);
        return {};
    }
};

void WriteCode(int status, char* szRet, int dimRet)
{
    if (szRet == nullptr || dimRet <= 0) return;
    std::snprintf(szRet, static_cast<std::size_t>(dimRet), "%d", status & ~KDFRM_PROCENT);
}

// Appends to a caller's buffer of fixed size, remembering whether anything was cut.
class Uitvoer {
public:
    Uitvoer(char* buf, int size) : buf_(buf), size_(buf != nullptr && size > 0 ? static_cast<std::size_t>(size) : 0)
    {
        if (size_ > 0) buf_[0] = '\0';
    }
    void Add(std::string_view s)
    {
        if (size_ == 0) {
            gesneden_ = gesneden_ || !s.empty();
            return;
        }
        const std::size_t ruimte = size_ - 1 - n_;
        const std::size_t k = s.size() < ruimte ? s.size() : ruimte;
        std::memcpy(buf_ + n_, s.data(), k);
        n_ += k;
        buf_[n_] = '\0';
        if (k < s.size()) gesneden_ = true;
    }
    bool Gesneden() const { return gesneden_; }

private:
    char* buf_;
    std::size_t size_;
    std::size_t n_ = 0;
    bool gesneden_ = false;
};

}  // namespace

float Rel_Info_KDFRM() { return 1.21f; }

int KDFRM_MSVS_CheckVersie() { return 17; }

void Init_of_Exit_KDFRM(const char* /*szApp*/, int /*bInit*/) {}

namespace kdfrm {
double Evaluate(std::string_view formule, int* status, const VR_FORMUL_VARIABELE* vars, int nVar)
{
    int st = 0;
    const double v = Evaluator(formule, vars, nVar).Run(&st);
    if (status != nullptr) *status = st;
    return v;
}
}  // namespace kdfrm

double VR_FormulEvaluatorEx(const char* szFormule, int* piStatus, const VR_FORMUL_VARIABELE* pVar, int nVar, char* szRet,
                            int dimRet)
{
    int st = KDFRM_SYNTAXFOUT;
    double v = 0.0;
    if (szFormule != nullptr) v = kdfrm::Evaluate(szFormule, &st, pVar, nVar);
    if (piStatus != nullptr) *piStatus = st;
    WriteCode(st, szRet, dimRet);
    return v;
}

double VR_FormulEvaluator(const char* szFormule, char* szRet, int dimRet)
{
    int st = 0;
    return VR_FormulEvaluatorEx(szFormule, &st, nullptr, 0, szRet, dimRet);
}

void VR_FormulInvullen(const char* szFormule, int* piStatus, const VR_FORMUL_VARIABELE* pVar, int nVar, char* szUit,
                       int dimUit)
{
    Uitvoer uit(szUit, dimUit);
    int st = 0;
    const std::string_view t = szFormule != nullptr ? std::string_view(szFormule) : std::string_view();
    const char* p = t.data();
    const char* end = p + t.size();
    while (p < end) {
        if (IsDigit(*p) || *p == '.') {
            // a number is copied whole, so the e of an exponent is not taken for a name
            const char* q = ScanNumber(p, end);
            if (q == p) q = p + 1;
            uit.Add(std::string_view(p, static_cast<std::size_t>(q - p)));
            p = q;
        } else if (IsNameStart(*p)) {
            const char* b = p;
            while (p < end && IsNameChar(*p)) ++p;
            const std::string_view naam(b, static_cast<std::size_t>(p - b));
            const char* q = p;
            while (q < end && IsBlank(*q)) ++q;
            const VR_FORMUL_VARIABELE* var = (q < end && *q == '(') ? nullptr : FindVariable(naam, pVar, nVar < 0 ? 0 : nVar);
            if (q < end && *q == '(') {
                uit.Add(naam);
            } else if (var == nullptr) {
                uit.Add(naam);
                st |= KDFRM_ONBEKENDE_NAAM;
            } else {
                // the shortest text that reads back as the same double
                char num[40];
                const auto r = std::to_chars(num, num + sizeof num, var->dWaarde);
                const std::string_view s(num, static_cast<std::size_t>(r.ptr - num));
                if (var->dWaarde < 0.0) {
                    uit.Add("(");
                    uit.Add(s);
                    uit.Add(")");
                } else {
                    uit.Add(s);
                }
            }
        } else {
            uit.Add(std::string_view(p, 1));
            ++p;
        }
    }
    if (uit.Gesneden()) st |= KDFRM_TEKST_TE_KORT;
    if (piStatus != nullptr) *piStatus = st;
}
