// The formula evaluator: values and statuses of typed expressions (precedence, percentages,
// functions in degrees, named values), the error statuses of bad input, and the filling-in of values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "kdfrm.h"

namespace {

struct Case {
    const char* expr;
    double value;
    int status;
};

VR_FORMUL_VARIABELE Var(const char* name, double v)
{
    VR_FORMUL_VARIABELE r{};
    std::memcpy(r.szNaam, name, std::min<std::size_t>(std::strlen(name), KDFRM_NAAMLENGTE));
    r.dWaarde = v;
    r.iVlag1 = 1;
    return r;
}

class Values : public ::testing::TestWithParam<Case> {};

TEST_P(Values, ValueAndStatus)
{
    const Case& c = GetParam();
    const VR_FORMUL_VARIABELE vars[] = {Var("q1", 123.0), Var("l1", 5.0), Var("v1", 10.0)};
    int status = -1;
    const double v = VR_FormulEvaluatorEx(c.expr, &status, vars, 3, nullptr, 0);
    EXPECT_EQ(status, c.status) << c.expr;
    EXPECT_NEAR(v, c.value, 1e-9 * std::max(1.0, std::fabs(c.value))) << c.expr;
}

// Values computed independently (python: math.tan, math.degrees, ...).
INSTANTIATE_TEST_SUITE_P(Formulas, Values,
                         ::testing::Values(
                             // precedence, signs, blanks, number forms
                             Case{"1+2*3", 7, 0}, Case{"-5*1+5", 0, 0}, Case{"+(5) +1 ", 6, 0}, Case{"-1e3", -1000, 0},
                             Case{".3", 0.3, 0}, Case{"2.5E-1*4", 1, 0}, Case{"(1+2)^(2+1)", 27, 0},
                             Case{"2^3^2", 512, 0}, Case{"-2^2", -4, 0}, Case{"2^-2", 0.25, 0}, Case{"2*-3", -6, 0},
                             Case{"|-3|", 3, 0}, Case{"|2-|1-4||", 1, 0}, Case{"8/4/2", 1, 0}, Case{"1e-400", 0, 0},
                             // functions in degrees, either case
                             Case{"COTAN(1)", 57.28996163075943, 0}, Case{"cotan(30)", 1.7320508075688774, 0},
                             Case{"sin(30)", 0.5, 0}, Case{"ASIN(.5)", 30, 0}, Case{"-atan(.5)", -26.56505117707799, 0},
                             Case{"SQR(18/2)", 3, 0}, Case{"Sqrt (16)", 4, 0}, Case{"LOG(10)", 2.302585092994046, 0},
                             Case{"exp(2.302585093)", 10.000000000059542, 0}, Case{"INT(2.7)", 2, 0},
                             Case{"int(-2.7)", -2, 0}, Case{"RND(2.5)", 3, 0}, Case{"rnd(-2.5)", -3, 0},
                             Case{"rnd(10.49)", 10, 0}, Case{"ABS(-3)", 3, 0},
                             // percentages
                             Case{"10%", 10, KDFRM_PROCENT}, Case{"-10%", -10, KDFRM_PROCENT},
                             Case{"25*30%", 7.5, KDFRM_PROCENT}, Case{"30%*25", 7.5, KDFRM_PROCENT},
                             Case{"25/30%", 83.33333333333334, KDFRM_PROCENT}, Case{"25+30%", 32.5, KDFRM_PROCENT},
                             Case{"25-30%", 17.5, KDFRM_PROCENT}, Case{"5%+6%", 11, KDFRM_PROCENT},
                             Case{"100*(5%+6%)", 11, KDFRM_PROCENT}, Case{"25+(10%+20%)", 32.5, KDFRM_PROCENT},
                             Case{"abs(-5%)", 5, KDFRM_PROCENT},
                             // named values, without regard to case
                             Case{"q1*l1/v1", 61.5, 0}, Case{"2*Q1", 246, 0},
                             Case{"25*(10%+20%)+sin(30)*q1/l1", 19.8, KDFRM_PROCENT}));

INSTANTIATE_TEST_SUITE_P(
    BadInput, Values,
    ::testing::Values(Case{"", 0, KDFRM_SYNTAXFOUT}, Case{"   ", 0, KDFRM_SYNTAXFOUT}, Case{"(", 0, KDFRM_SYNTAXFOUT},
                      Case{")", 0, KDFRM_SYNTAXFOUT}, Case{"(1+2", 0, KDFRM_SYNTAXFOUT}, Case{"1+", 0, KDFRM_SYNTAXFOUT},
                      Case{"2 3", 0, KDFRM_SYNTAXFOUT}, Case{"1,5", 0, KDFRM_SYNTAXFOUT}, Case{"10%%", 0, KDFRM_SYNTAXFOUT},
                      Case{"1/0", 0, KDFRM_DELING_DOOR_NUL}, Case{"5/(10%-10%)", 0, KDFRM_DELING_DOOR_NUL},
                      Case{"0^-1", 0, KDFRM_DELING_DOOR_NUL}, Case{"cotan(180)", 0, KDFRM_DELING_DOOR_NUL},
                      Case{"sqrt(-1)", 0, KDFRM_DOMEINFOUT}, Case{"asin(2)", 0, KDFRM_DOMEINFOUT},
                      Case{"log(0)", 0, KDFRM_DOMEINFOUT}, Case{"(-8)^0.5", 0, KDFRM_DOMEINFOUT},
                      Case{"tan(270)", 0, KDFRM_DOMEINFOUT}, Case{"1e400", 0, KDFRM_OVERLOOP},
                      Case{"exp(1000)", 0, KDFRM_OVERLOOP}, Case{"1e300*1e300", 0, KDFRM_OVERLOOP},
                      Case{"10^400", 0, KDFRM_OVERLOOP}, Case{"foo(1)", 0, KDFRM_ONBEKENDE_NAAM},
                      Case{"x1+1", 0, KDFRM_ONBEKENDE_NAAM}, Case{"q1q1q1q1q1q1q1q1q", 0, KDFRM_ONBEKENDE_NAAM},
                      Case{"25%+10", 0, KDFRM_PROCENT_GEMENGD}, Case{"25%-10", 0, KDFRM_PROCENT_GEMENGD},
                      Case{"10%*10%", 0, KDFRM_PROCENT_GEMENGD}, Case{"10%/2", 0, KDFRM_PROCENT_GEMENGD},
                      Case{"2^10%", 0, KDFRM_PROCENT_GEMENGD}, Case{"sin(10%)", 0, KDFRM_PROCENT_GEMENGD}));

TEST(Formulas, NestingIsBoundedAndLongTextsEvaluate)
{
    int status = 0;
    // 10,000 nested brackets: a status, not a stack overflow.
    const std::string deep = std::string(10000, '(') + "1" + std::string(10000, ')');
    EXPECT_EQ(VR_FormulEvaluatorEx(deep.c_str(), &status, nullptr, 0, nullptr, 0), 0.0);
    EXPECT_EQ(status, KDFRM_TE_DIEP);
    const std::string nested = std::string(KDFRM_MAX_DIEPTE, '(') + "1" + std::string(KDFRM_MAX_DIEPTE, ')');
    EXPECT_EQ(VR_FormulEvaluatorEx(nested.c_str(), &status, nullptr, 0, nullptr, 0), 1.0);
    EXPECT_EQ(status, 0);
    std::string powers = "1";
    for (int i = 0; i < 5000; ++i) powers += "^1";
    VR_FormulEvaluatorEx(powers.c_str(), &status, nullptr, 0, nullptr, 0);
    EXPECT_EQ(status, KDFRM_TE_DIEP);
    // A megabyte of flat sums and a megabyte of signs need no depth.
    std::string sum = "1";
    while (sum.size() < 1000000) sum += "+1";
    EXPECT_EQ(VR_FormulEvaluatorEx(sum.c_str(), &status, nullptr, 0, nullptr, 0), 500001.0);
    EXPECT_EQ(status, 0);
    const std::string signs = std::string(1000000, '-') + "2";
    EXPECT_EQ(VR_FormulEvaluatorEx(signs.c_str(), &status, nullptr, 0, nullptr, 0), 2.0);
}

TEST(Formulas, ByteTextsNullArgumentsAndTheResultText)
{
    int status = 0;
    EXPECT_EQ(kdfrm::Evaluate(std::string_view("1\0+2", 4), &status, nullptr, 0), 0.0);
    EXPECT_EQ(status, KDFRM_SYNTAXFOUT);
    EXPECT_EQ(VR_FormulEvaluatorEx(nullptr, &status, nullptr, 0, nullptr, 0), 0.0);
    EXPECT_EQ(status, KDFRM_SYNTAXFOUT);
    EXPECT_EQ(VR_FormulEvaluatorEx("1+1", nullptr, nullptr, -4, nullptr, 0), 2.0);
    // The result text is the error code; a percentage is no error.
    char text[128];
    EXPECT_EQ(VR_FormulEvaluator("100*(5%+6%)", text, sizeof text), 11.0);
    EXPECT_STREQ(text, "0");
    EXPECT_EQ(VR_FormulEvaluator("1/0", text, sizeof text), 0.0);
    EXPECT_STREQ(text, "4");
    EXPECT_EQ(VR_FormulEvaluator("25%+10", text, 2), 0.0);
    EXPECT_STREQ(text, "6");  // "64" cut to the buffer
    // A variable holding NaN or infinity is never passed on as a value.
    const VR_FORMUL_VARIABELE bad[] = {Var("n", std::nan("")), Var("i", HUGE_VAL)};
    EXPECT_EQ(VR_FormulEvaluatorEx("n+1", &status, bad, 2, nullptr, 0), 0.0);
    EXPECT_EQ(status, KDFRM_OVERLOOP);
    EXPECT_EQ(VR_FormulEvaluatorEx("i", &status, bad, 2, nullptr, 0), 0.0);
    EXPECT_EQ(status, KDFRM_OVERLOOP);
    // A name of 16 characters fills its field without a terminator and still matches.
    const VR_FORMUL_VARIABELE full[] = {Var("abcdefghijklmnop", 7.0)};
    EXPECT_EQ(VR_FormulEvaluatorEx("ABCDEFGHIJKLMNOP*2", &status, full, 1, nullptr, 0), 14.0);
    EXPECT_EQ(status, 0);
}

TEST(Formulas, FillingInValues)
{
    const VR_FORMUL_VARIABELE vars[] = {Var("q1", 123.0), Var("l1", 5.0), Var("v1", 10.0), Var("m", -0.25), Var("e", 2.0)};
    const struct {
        const char* expr;
        const char* text;
        int status;
    } cases[] = {{"q1*l1/v1", "123*5/10", 0},
                 {"sin (q1) + 1e3*e", "sin (123) + 1e3*2", 0},   // function names and exponents stay
                 {"m^2", "(-0.25)^2", 0},                        // the filled-in text keeps its value
                 {"q1+zz", "123+zz", KDFRM_ONBEKENDE_NAAM},
                 {"", "", 0}};
    for (const auto& c : cases) {
        char out[128];
        int status = -1;
        VR_FormulInvullen(c.expr, &status, vars, 5, out, sizeof out);
        EXPECT_STREQ(out, c.text) << c.expr;
        EXPECT_EQ(status, c.status) << c.expr;
    }
    int status = 0;
    char out[128];
    VR_FormulInvullen("m^2", &status, vars, 5, out, sizeof out);
    EXPECT_EQ(VR_FormulEvaluatorEx(out, &status, nullptr, 0, nullptr, 0), 0.0625);
    char small[6];
    VR_FormulInvullen("q1*l1/v1", &status, vars, 5, small, sizeof small);
    EXPECT_STREQ(small, "123*5");
    EXPECT_EQ(status, KDFRM_TEKST_TE_KORT);
}

TEST(Formulas, LibraryAnswers)
{
    EXPECT_EQ(KDFRM_MSVS_CheckVersie(), 17);
    EXPECT_NEAR(Rel_Info_KDFRM(), 1.21f, 1e-6);
    Init_of_Exit_KDFRM("VRTEST", 1);
    Init_of_Exit_KDFRM("VRTEST", 0);
}

}  // namespace
