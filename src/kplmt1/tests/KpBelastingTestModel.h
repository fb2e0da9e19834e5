// Test fixture of the loads code: the process-wide model emptied, a norm code set, load cases and combinations added.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "KpBelGevallen.h"
#include "KpBelasting.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

// Binds the real resource library for the life of the object.
class KpTaalBinding {
public:
    KpTaalBinding() {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        m_lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                  major + minor / 100.0f + build / 10000.0f, 1, nullptr);
    }
    ~KpTaalBinding() {
        if (m_lib) KPLIB_CloseTaalDll(m_lib);
    }
    bool Gebonden() const { return m_lib != nullptr; }

private:
    KpModule m_lib = nullptr;
};

// The process-wide model emptied before and after each test, the resource library bound and the message log
// cleared.
class KpLeegModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError();
        kplib::ClearMessageBoxLog();
        g_Model.VrijAlles();
    }
    void TearDown() override { g_Model.VrijAlles(); }
    KpTaalBinding taal_;
};

class KpBelastingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_taal.Gebonden()) << KPLIB_GetTaalDllError();
        g_Model.VrijAlles();
        g_Model.projectVersion = 3.0f;
        ZetNorm(2);
        kplib::ClearMessageBoxLog();
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
        BelHaken() = KpBelastingHaken{};
    }
    void TearDown() override {
        g_Model.VrijAlles();
        BelHaken() = KpBelastingHaken{};
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
    }
    static void ZetNorm(int norm) {
        g_Model.g_AlgGeg.Standard = static_cast<int16_t>(norm);
        BelVolgLastNorm();
    }
    // A new load case at the end of the table; its index.
    static int NieuwGeval(int loadUnloadType, int loadCaseType, const char* naam = "") {
        VrDynArray* t = BelGevTabelDescriptor();
        LoadCase& r = *t->At<LoadCase>(t->count);
        BelGevRecordInit(r, loadUnloadType, loadCaseType);
        KpZetTekst(r.Description, naam);
        r.AnyLoadsPresent = 1;
        return t->count++;
    }
    // A combination of terms {load-case number, intensity type, factor}; its index.
    static int NieuweCombinatie(int type, std::initializer_list<CombinatieTerm> termen) {
        VrDynArray* t = BelComTabelDescriptor();
        LoadCombination& c = *t->At<LoadCombination>(t->count);
        c = BelComLeeg();
        c.Type = type;
        int s = 0;
        for (const CombinatieTerm& term : termen) c.Sets[s++] = term;
        BelComAantalTermenBijwerken(c);
        return t->count++;
    }
    KpTaalBinding m_taal;
    static LoadCase& Geval(int i) { return *BelGevRecord(i); }
    static LoadCombination& Comb(int i) { return *BelComRecord(i); }
};
