// KpRapportZelftest.cpp - what the report job prints for the program's self-test (see KpRapportZelftest.h).
#include "KpRapportZelftest.h"

#include "KpRapportJob.h"
#include "VexoTest.h"
#include "dazar.h"
#include "dazar_extra.h"
#include "kplib_selftest.h"

#include <cstdint>

void VRTEST_PrintInvoerControleMeldingen(tagTHDC* ctx)
{
    const unsigned char* verbs = KPLIB_GetShellVerbs();
    const bool batch = verbs != nullptr && verbs[15] != 0;
    const bool referentie = ctx != nullptr && ctx->iOutputMode == KpRapportApparaat(kRapportReferentie);
    if (!(referentie || KPLIB_GetVexoTestAuto() != 0 || batch)) return;
    std::string t;
    for (const std::string& m : kplib::SelfTestTekstMeldingen()) {
        t += m;
        if (t.size() < 2 || t.compare(t.size() - 2, 2, "\r\n") != 0) t += "\r\n";
    }
    if (t.empty() || ctx == nullptr) return;
    for (std::size_t p; (p = t.find("\r\n\r\n")) != std::string::npos;) t.replace(p, 4, "\r\n");
    const int32_t blok[2] = {5, 0};
    kpg_PrintVrij(ctx, blok, 2, 0.0f, nullptr, nullptr, 0);
    kpg_Printf(ctx, " ");
    kpg_Printf(ctx, "VexoTest meldingen uit invoercontrole:");
    // Every line of the messages wrapped at 73 characters, a wrapped part indented by one blank.
    std::size_t begin = 0;
    while (begin < t.size()) {
        std::size_t eind = t.find('\n', begin);
        if (eind == std::string::npos) eind = t.size();
        std::string regel = t.substr(begin, eind - begin);
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        kpg_PrintfAutoWrap(ctx, "", "", 1, 73, "%s", regel.c_str());
        begin = eind + 1;
    }
    kplib::ClearSelfTestTekstMeldingen();
}

void VRTEST_CheckExceptionHandling(const std::string& project) { CVexoTest::CheckExceptionHandling(project); }
