// Tests of the release number, the release texts and the version text of the project file.
#include <gtest/gtest.h>

#include "KpRelease.h"

TEST(KpRelease, ReleaseNumberByKind) {
    struct Rij {
        int major, minor, build, kind;
        float verwacht;
    };
    for (const Rij& r : {Rij{6, 80, 150, 1, 6.0f + 80.0f / 100.0f + 150.0f / 1000000.0f},
                         Rij{6, 80, 2, 1, 6.0f + 80.0f / 100.0f + 2.0f / 10000.0f}, Rij{6, 80, 12, 4, 6.0f + 81.0f / 100.0f},
                         Rij{6, 80, 9, 4, 6.0f + 80.0f / 100.0f}, Rij{6, 80, 2, 0, 6.0f + 80.0f / 100.0f},
                         Rij{6, 80, 2, 2, 0.0f}}) {
        EXPECT_EQ(computeReleaseNumber(r.major, r.minor, r.build, r.kind), r.verwacht)
            << r.major << "." << r.minor << "." << r.build << " kind " << r.kind;
    }
    EXPECT_NEAR(computeReleaseNumber(6, 80, 150, 1), 6.80015, 1e-6);
    EXPECT_NEAR(computeReleaseNumber(6, 80, 12, 4), 6.81, 1e-6);
}

TEST(KpRelease, VersionTexts) {
    EXPECT_EQ(VersieTekst(6, 80, 0, 9464, false, false, 1), "6.80");
    EXPECT_EQ(VersieTekst(6, 80, 2, 9464, false, false, 1), "6.80b");
    EXPECT_EQ(VersieTekst(6, 80, 27, 9464, false, false, 1), "6.80.  27");
    EXPECT_EQ(VersieTekst(6, 80, 2, 9464, false, false, 0), "6.80");
    EXPECT_EQ(VersieTekst(6, 80, 2, 9464, false, false, 2), "6.80b");
    EXPECT_EQ(VersieTekst(6, 80, 2, 9464, false, false, 3), "6.80b (build 9464)");
    EXPECT_EQ(VersieTekst(6, 80, 2, 7, true, true, 3), "6.80b (build 0007) BETA (debug)");
    EXPECT_EQ(VersieTekst(6, 80, 12, 0, false, false, 4), "6.81");
    EXPECT_EQ(ProjectVersieTekst(6, 80, 2).rfind("V6.80.2 ", 0), 0u);
    EXPECT_LE(ProjectVersieTekst(6, 80, 2).size(), 127u);
}

TEST(KpRelease, ReleaseNumberInHundredths) {
    EXPECT_EQ(VersieNaarGetal(6.8002), 680);
    EXPECT_EQ(VersieNaarGetal(6.80), 680);
    EXPECT_EQ(VersieNaarGetal(static_cast<double>(computeReleaseNumber(6, 80, 2, 1))), 680);
    EXPECT_EQ(VersieNaarGetal(5.27), 527);
}
