// The steel part of the report selection: kept with the project in a record of its own, read as far as the
// stored bytes go, and the switches the dialog sets beside its controls.
#include <gtest/gtest.h>

#include "CVrArchive.h"
#include "KpModel.h"
#include "KpProjectBestand.h"
#include "KpStaalUitvoerSelectie.h"

namespace {

// The selection of the project written and read again.
StaalUitvoerSelectie Terug(KpModel& m)
{
    KpModel t;
    const std::vector<uint8_t> b = SchrijfProjectBytes(m);
    CVrArchive ar;
    EXPECT_TRUE(ar.OpenMemory(b, false));
    EXPECT_TRUE(LeesProjectStroom(ar, t, kLeesUndo, "").ok);
    return t.proj.staalUitvoer;
}

TEST(StaalUitvoerSelectie, ANewProjectPrintsTheTabularListsOnceAndWritesNoRecordForIt)
{
    KpModel m;
    const StaalUitvoerSelectie& s = m.proj.staalUitvoer;
    EXPECT_EQ(s.kind, 2);
    EXPECT_EQ(s.combinationMode, 2);
    EXPECT_EQ(s.verification, 2);
    EXPECT_EQ(s.tabStresses, 1);
    EXPECT_EQ(s.glossary, 0);
    EXPECT_EQ(s.overviewSelection, 2);
    const size_t zonder = SchrijfProjectBytes(m).size();
    m.proj.staalUitvoer.kind = 1;
    // one frame: the identifier, the 16-bit length and 31 switches of 16 bits
    EXPECT_EQ(SchrijfProjectBytes(m).size(), zonder + 3 + 62);
}

TEST(StaalUitvoerSelectie, AChangedSelectionIsSavedAndReopenedWithTheProject)
{
    KpModel m;
    StaalUitvoerSelectie& s = m.proj.staalUitvoer;
    StaalUitvoerSelectie_Init(s, 1);
    s.combinationMode = 3;
    s.profiles = 1;
    s.remarkLevel = 0;
    s.glossary = s.articles = s.allPoints = s.graphicChecks = 1;
    s.tabLtb = 0;
    s.fire = 2;  // kept, though the dialog does not offer it
    s.sigmabeamDetails = -7;
    EXPECT_EQ(Terug(m), s);
    // back to the defaults: the record goes again and the reopened project has the defaults
    s = StaalUitvoerSelectie_Project();
    EXPECT_EQ(Terug(m), StaalUitvoerSelectie_Project());
}

TEST(StaalUitvoerSelectie, AShorterRecordSetsOnlyTheSwitchesItHolds)
{
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 1);
    StaalUitvoerSelectie bron;
    bron.combinationMode = 0;
    bron.kind = 2;
    bron.graphicChecks = 1;
    const std::vector<uint8_t> b = StaalUitvoerSelectie_NaarBytes(bron);
    ASSERT_EQ(b.size(), 62u);
    StaalUitvoerSelectie_UitBytes(b.data(), 5, s);  // two whole switches and half of the third
    EXPECT_EQ(s.combinationMode, 0);
    EXPECT_EQ(s.kind, 2);
    EXPECT_EQ(s.graphicChecks, 0);
    EXPECT_EQ(s.general, 2);
    // little-endian, in member order: kind is the second switch
    EXPECT_EQ(b[2], 2);
    EXPECT_EQ(b[3], 0);
}

TEST(StaalUitvoerSelectie, ConfirmingTheDialogLetsTheFurtherTabularSwitchFollowBucklingAndDropsTheFireFigure)
{
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 2);
    s.tabBuckling = 0;
    s.tabExtra = 1;
    s.fireDetails = 1;
    s.fire = 2;
    StaalUitvoerSelectie_Bevestig(s);
    EXPECT_EQ(s.tabExtra, 0);
    EXPECT_EQ(s.fireDetails, 0);
    EXPECT_EQ(s.fire, 2);
}

}  // namespace
