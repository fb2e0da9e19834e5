// The self-test's part of the report: the input check's collected messages.
#include "KpRapportZelftest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "KpRapportJob.h"
#include "dazar.h"
#include "kplib_selftest.h"

namespace {

std::string Druk(int modus)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    ctx.iOutputMode = modus;
    VRTEST_PrintInvoerControleMeldingen(&ctx);
    kpg_EndPrintJob(&ctx);
    std::string t = kpg_TekstUitvoer(*ctx.doc);
    t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
    return t;
}

struct AutoUit {
    int oud = KPLIB_GetVexoTestAuto();
    ~AutoUit()
    {
        KPLIB_SetVexoTestAuto(oud);
        kplib::ClearSelfTestTekstMeldingen();
    }
};

}  // namespace

TEST(RapportZelftest, CollectedInputCheckMessagesArePrintedWrappedOnceAndCleared)
{
    AutoUit herstel;
    KPLIB_SetVexoTestAuto(1);
    kplib::ClearSelfTestTekstMeldingen();
    const std::string lang(40, 'a');
    KPLIB_VrTest_AddTekstMelding(("Balk 3: " + lang + " " + lang + "\r\n\r\n").c_str());
    KPLIB_VrTest_AddTekstMelding("Steunpunt 2 ligt niet op een balk");
    const std::string t = Druk(4);
    const auto kop = t.find("VexoTest meldingen uit invoercontrole:\n");
    ASSERT_NE(kop, std::string::npos) << t;
    // 73 characters at most per line: the second word goes to a line of its own, indented by one blank;
    // the empty line between the messages is gone.
    EXPECT_NE(t.find("Balk 3: " + lang + "\n " + lang + "\nSteunpunt 2 ligt niet op een balk", kop), std::string::npos) << t;
    EXPECT_TRUE(kplib::SelfTestTekstMeldingen().empty());
    EXPECT_EQ(Druk(4).find("VexoTest"), std::string::npos);  // printed once
}

TEST(RapportZelftest, AnOrdinaryReportPrintsNoSelfTestMessages)
{
    AutoUit herstel;
    KPLIB_SetVexoTestAuto(0);
    KPLIB_VrTest_AddTekstMelding("Steunpunt 2 ligt niet op een balk");
    EXPECT_EQ(Druk(KpRapportApparaat(kRapportTekst)).find("VexoTest"), std::string::npos);
    // the reference output of the self-test
    EXPECT_NE(Druk(KpRapportApparaat(kRapportReferentie)).find("VexoTest meldingen uit invoercontrole:"), std::string::npos);
}
