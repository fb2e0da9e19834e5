// A test suite whose texts (messages, report tables) come from the program's resource library: the library is
// bound for the suite and the one bound before is given back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "kplib_taal.h"

namespace ruzer1test {

// The release the resource library must match (6.80.2).
inline float ProgrammaRelease() {
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    return major + minor / 100.0f + build / 10000.0f;
}

class MetResourceBibliotheek : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        vorige_ = KPLIB_GetTxtLib();
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", ProgrammaRelease(), 1,
                                 nullptr);
    }
    static void TearDownTestSuite() {
        if (lib_) KPLIB_CloseTaalDll(lib_);
        lib_ = nullptr;
        if (vorige_) KPLIB_SetTaal(KPLIB_GetTaal(), vorige_);
        vorige_ = nullptr;
    }
    static inline KpModule lib_ = nullptr, vorige_ = nullptr;
};

}  // namespace ruzer1test
