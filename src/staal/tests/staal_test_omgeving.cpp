// The resource library for every steel test: the messages of the steel code come from its text tables.
#include <gtest/gtest.h>

#include "kplib_taal.h"

namespace {

float ProgrammaRelease() {
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    return major + minor / 100.0f + build / 10000.0f;
}

class TaalOmgeving : public ::testing::Environment {
public:
    void SetUp() override {
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", ProgrammaRelease(), 1,
                                 nullptr);
        ASSERT_NE(lib_, nullptr) << KPLIB_GetTaalDllError();
    }
    void TearDown() override {
        if (lib_) KPLIB_CloseTaalDll(lib_);
        lib_ = nullptr;
    }

private:
    KpModule lib_ = nullptr;
};

const ::testing::Environment* const g_omgeving = ::testing::AddGlobalTestEnvironment(new TaalOmgeving);

}  // namespace
