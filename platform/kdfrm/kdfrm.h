// The formula library: evaluates the arithmetic that engineers type into number fields
// ("25*(10%+20%)+sin(30)*q1/l1") and fills named values into such a text.
//
// Grammar (blanks allowed anywhere between tokens):
//   expression := term { ("+" | "-") term }
//   term       := power { ("*" | "/") power }
//   unary      := { "+" | "-" } power                        -2^2 = -(2^2) = -4
//   power      := postfix [ "^" unary ]                      right-associative: 2^3^2 = 2^9
//   postfix    := primary [ "%" ]
//   primary    := number | name | function "(" expression ")" | "(" expression ")" | "|" expression "|"
//   number     := digits [ "." digits ] | "." digits, optionally followed by e/E [sign] digits
// Functions, in either case: sin cos tan cotan asin acos atan (angles in degrees), sqrt and sqr (both
// the square root), log (natural logarithm), exp, int (truncates toward zero), rnd (rounds half away
// from zero), abs. A name that is not followed by "(" is a variable, looked up without regard to case
// in the records the caller passes; the first record of that name counts.
//
// Percentages: "p%" alone is the number p with the status KDFRM_PROCENT. With a plain value a:
//   a + p% = a (1 + p/100)     a - p% = a (1 - p/100)     a * p% = p% * a = a p/100     a / p% = a / (p/100)
//   p% + q% = (p + q)%         p% - q% = (p - q)%         -p% = (-p)%
// The status keeps KDFRM_PROCENT whenever the expression holds a percentage, also when the value
// itself came out plain ("25*30%" is 7.5 with KDFRM_PROCENT). Every other use of a percentage (a
// plain number added to or taken from a percentage, "25%+10"; a percentage times or divided by a
// percentage, divided by a number, raised to a power, or the argument of a function other than abs)
// has no agreed meaning and gives KDFRM_PROCENT_GEMENGD.
//
// Errors: the value is 0 and the status holds exactly one error code (the first met); a result that
// is not finite is never returned as a value.
#pragma once

#include <cstdint>
#include <string_view>

// Status bits.
inline constexpr int KDFRM_OK = 0;
inline constexpr int KDFRM_SYNTAXFOUT = 0x1;          // unexpected character, missing operand or bracket
inline constexpr int KDFRM_ONBEKENDE_NAAM = 0x2;      // function or variable not known (or a name longer than 16)
inline constexpr int KDFRM_DELING_DOOR_NUL = 0x4;     // division by zero, 0^-1, cotan of a multiple of 180 degrees
inline constexpr int KDFRM_DOMEINFOUT = 0x8;          // sqrt of a negative, asin/acos beyond 1, log of 0 or less,
                                                      // (-8)^0.5, tan of 90 degrees plus a multiple of 180
inline constexpr int KDFRM_OVERLOOP = 0x10;           // a number, a variable's value or a result beyond the double
                                                      // range (or not a number)
inline constexpr int KDFRM_TE_DIEP = 0x20;            // brackets, signs, functions or powers nested deeper than the limit
inline constexpr int KDFRM_PROCENT_GEMENGD = 0x40;    // a percentage used where it has no meaning ("25%+10")
inline constexpr int KDFRM_TEKST_TE_KORT = 0x80;      // the result text did not fit in the caller's buffer
inline constexpr int KDFRM_PROCENT = 0x20000;         // the expression holds a percentage (not an error)

// The deepest nesting of brackets, bars, functions, signs and powers that is evaluated.
inline constexpr int KDFRM_MAX_DIEPTE = 256;
// The characters of a variable name in its record (not necessarily terminated when all are used).
inline constexpr int KDFRM_NAAMLENGTE = 16;

// A named value as the caller passes it: the name, the value and three flags that belong to the
// caller (the evaluator does not read them).
struct VR_FORMUL_VARIABELE {
    char szNaam[KDFRM_NAAMLENGTE];
    double dWaarde;
    int32_t iVlag1;
    int32_t iVlag2;
    int32_t iVlag3;
};

// Release number of the library.
float Rel_Info_KDFRM();
// The compiler generation the library is built for: 17.
int KDFRM_MSVS_CheckVersie();
// Sign-on (bInit non-zero) and sign-off of an application. The evaluator holds no resources: every
// call works on its own arguments only, so nothing is set up or released.
void Init_of_Exit_KDFRM(const char* szApp, int bInit);

// The value of an expression without variables. szRet receives the error code as decimal text
// ("0" when the value is valid; a percentage is no error), cut to dimRet - 1 characters.
double VR_FormulEvaluator(const char* szFormule, char* szRet, int dimRet);
// The value of an expression with up to nVar variables; *piStatus receives the status bits.
// szRet (may be null) receives the same text as VR_FormulEvaluator.
double VR_FormulEvaluatorEx(const char* szFormule, int* piStatus, const VR_FORMUL_VARIABELE* pVar, int nVar, char* szRet,
                            int dimRet);
// Writes the expression with every variable name replaced by its value ("q1*l1/v1" -> "123*5/10";
// a negative value in brackets, so that the text keeps its value). Function names, numbers, operators
// and blanks are copied. *piStatus: 0, KDFRM_ONBEKENDE_NAAM when a name is not among the records (it
// is copied as it is), KDFRM_TEKST_TE_KORT when the text was cut to fit.
void VR_FormulInvullen(const char* szFormule, int* piStatus, const VR_FORMUL_VARIABELE* pVar, int nVar, char* szUit,
                       int dimUit);

namespace kdfrm {
// The evaluation of a text that may hold any byte (a NUL byte is a syntax error here).
double Evaluate(std::string_view formule, int* status, const VR_FORMUL_VARIABELE* vars, int nVar);
}  // namespace kdfrm
