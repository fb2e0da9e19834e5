// Lateral-support texts: completion of "n*", completion of short lists, the messages of the error codes, the
// silent form, and the refusal of a text that would grow past its field.
#include <gtest/gtest.h>

#include <string>

#include "StaalKipSteun.h"
#include "VrFormat.h"
#include "VrMeldingen.h"

namespace {

struct Geval {
    const char* tekst;
    double L;
    int soort;
    bool ok;
    const char* uit;       // the text afterwards
    const char* melding;   // a piece of the message, "" for none
};

TEST(KipSteun, CompletionRewriteAndMessages) {
    SetDecimaalTeken('.');
    const Geval gevallen[] = {
        {"6*", 1.0, 1, true, "5*0.167;0.165", ""},   // 1/6 = 0.167, 6 x 0.167 misses 1 by 0.002
        {"4*", 7.0, 1, true, "4*1.750", ""},
        {"0.5;3*", 2.0, 1, true, "0.5;3*0.500", ""},
        {"2*1.5;", 4.0, 1, true, "2*1.5;1.000", ""},  // a short list is completed up to the length
        {"", 2.0, 1, true, "2", ""},                  // an empty text for a steel element: the element length
        {"0", 2.0, 1, true, "0", ""},                 // no lateral-torsional check
        {"LST=2", 6.0, 1, true, "LST=2", ""},         // a spacing text stays as typed
        {"L1=2", 4.0, 1, false, "L1=2", "L1= notatie"},
        {"3;3", 4.0, 1, false, "3;3", "(6.000) is groter dan de veldlengte (4.000)"},
        {"2*a", 4.0, 1, false, "2*a", "positie 3"},
        {"LST=2", 4.0, 3, false, "LST=2", "houtberekeningen"},
    };
    for (const Geval& g : gevallen) {
        std::string tekst = g.tekst, label;
        const bool ok = KipSteun_Controleer(tekst, "", 2, g.soort, g.L, false, "B1", {&label});
        EXPECT_EQ(ok, g.ok) << g.tekst;
        EXPECT_EQ(tekst, g.uit) << g.tekst;
        if (*g.melding) EXPECT_NE(label.find(g.melding), std::string::npos) << g.tekst << ": " << label;
        else EXPECT_EQ(label, "") << g.tekst;
    }
}

// The prefix of a message names the beam and the row; without a label the message goes to the warnings list.
TEST(KipSteun, MessagePrefixAndWarningsList) {
    VrMeldingenClear();
    std::string tekst = "L1=2";
    EXPECT_FALSE(KipSteun_Controleer(tekst, "", 4, 1, 4.0, false, "Balk 7"));
    ASSERT_EQ(VrMeldingenAantal(), 1);
    EXPECT_NE(VrMeldingRegel(0).find("Balk 7 - Regel 5"), std::string::npos) << VrMeldingRegel(0);
    VrMeldingenClear();
}

// Silent (the XML reading): a refused text becomes the element length and nothing is reported.
TEST(KipSteun, SilentRefusalGivesTheElementLength) {
    VrMeldingenClear();
    for (const char* t : {"L1=2", "3;3", "2*a"}) {
        std::string tekst = t;
        EXPECT_FALSE(KipSteun_Controleer(tekst, "", 0, 1, 4.0, true, "B1"));
        EXPECT_EQ(tekst, "4.000") << t;
    }
    EXPECT_EQ(VrMeldingenAantal(), 0);
}

// A completion that would not fit the field's 51 characters is refused and the text stays as typed.
TEST(KipSteun, ACompletionPastTheFieldIsRefused) {
    std::string tekst = "0.1;0.1;0.1;0.1;0.1;0.1;0.1;0.1;0.1;0.1;0.1;7*", label;
    ASSERT_LE(tekst.size(), 51u);
    const std::string voor = tekst;
    EXPECT_FALSE(KipSteun_Controleer(tekst, "", 0, 1, 10.0, false, "B1", {&label}));
    EXPECT_EQ(tekst, voor);
    EXPECT_NE(label.find("Er is een probleem met onderstaande invoer"), std::string::npos) << label;
    EXPECT_EQ(KipSteun_MaxAantal(), 50);
}

}  // namespace
