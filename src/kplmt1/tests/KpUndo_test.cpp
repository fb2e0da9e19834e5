// Tests of the undo store: steps of record entries, the open field, the 24-step limit with its snapshot files, and undo/redo of whole steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpTestModel.h"
#include "KpUndo.h"
#include "KpXmlProject.h"
#include "kplib_folders.h"

namespace {

namespace fs = std::filesystem;

class Undo : public ::testing::Test {
protected:
    void SetUp() override {
        UndoLijstenLegen();
        InitNieuwProject(nullptr, false, false, true);
        BouwTestModel(g_Model);
    }
    void TearDown() override { UndoLijstenLegen(); }
};

TEST_F(Undo, TwoEditsOfOneOpenFieldAreOneStep) {
    Knoop k = *KpRecord<Knoop>(g_Model.g_pKnopen, 1);
    EXPECT_EQ(UndoRegistreerGlobaal(2, kUndoKnoop, 0, 1, 0, sizeof k, &k), 1);
    KpRecord<Knoop>(g_Model.g_pKnopen, 1)->X = 2.0;
    EXPECT_EQ(UndoRegistreerGlobaal(2, kUndoKnoop, 0, 1, 0, sizeof k, &k), 1);
    KpRecord<Knoop>(g_Model.g_pKnopen, 1)->X = 3.0;
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    // Another record, or the step closed: a new step.
    UndoSluitLaatsteStapGlobaal();
    EXPECT_EQ(UndoRegistreerGlobaal(2, kUndoKnoop, 0, 1, 0, sizeof k, &k), 1);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 2);
    // Undoing the first step gives the value before the first edit.
    ASSERT_EQ(UndoLijst_Uitvoeren(g_Model, 0, 0), 1);
    EXPECT_EQ(KpRecord<Knoop>(g_Model.g_pKnopen, 1)->X, -3.0);
    EXPECT_EQ(UndoLijst_AantalStappen(GetRedoLijst()), 2);
}

// Another project read in: no undo or redo step of the one before may reach it. A file that is refused
// leaves the project, and so its steps, as they were.
TEST_F(Undo, ReadingAnotherProjectEmptiesTheUndoAndRedoLists) {
    const std::vector<uint8_t> bytes = SchrijfProjectBytes(g_Model);
    std::error_code ec;
    fs::create_directories(kplib::CacheHome(), ec);
    const std::string xml = (fs::path(kplib::CacheHome()) / "undo_lezen.xml").string();
    std::vector<VrArchiveMelding> meldingen;
    ASSERT_TRUE(LaadProjectXml(xml, &meldingen, true)) << (meldingen.empty() ? xml : meldingen.front().tekst);
    const struct {
        const char* naam;
        std::function<bool()> lees;
        bool gelezen;
    } lezers[] = {
        {"project", [&] { return LeesProjectBytes(bytes, "b.lmw", kLeesOpenen, false) == 1; }, true},
        {"bibliotheek", [&] { return LeesProjectBytes(bytes, "b.lmw", kLeesBibliotheek, false) == 1; }, true},
        {"xml", [&] { return LaadProjectXml(xml, &meldingen, false, true); }, true},
        {"afgekapt", [&] {
             const std::vector<uint8_t> half(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
             return LeesProjectBytes(half, "k.lmw", kLeesOpenen, false) == 1;
         }, false},
    };
    for (const auto& l : lezers) {
        SCOPED_TRACE(l.naam);
        UndoLijstenLegen();
        for (int i = 0; i < 2; ++i) {
            Knoop k = *KpRecord<Knoop>(g_Model.g_pKnopen, i);
            ASSERT_EQ(UndoRegistreerGlobaal(2, kUndoKnoop, 0, i, 0, sizeof k, &k), 1);
            KpRecord<Knoop>(g_Model.g_pKnopen, i)->X = 7.0;
            UndoSluitLaatsteStapGlobaal();
        }
        ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
        ASSERT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
        ASSERT_EQ(UndoLijst_AantalStappen(GetRedoLijst()), 1);
        EXPECT_EQ(l.lees(), l.gelezen);
        EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), l.gelezen ? 0 : 1);
        EXPECT_EQ(UndoLijst_AantalStappen(GetRedoLijst()), l.gelezen ? 0 : 1);
    }
    fs::remove(xml);
}

TEST_F(Undo, AGroupGathersTheStepsOfItsOperationsIntoOne) {
    auto x = [](int i) -> double& { return KpRecord<Knoop>(g_Model.g_pKnopen, i)->X; };
    const double x0 = x(0), x1 = x(1);
    ASSERT_EQ(UndoGroepBeginGlobaal("Groep"), 1);
    for (int i = 0; i < 2; ++i) {  // two operations that would each open a step, one inside a nested group
        if (i == 1) UndoGroepBeginGlobaal("binnen");
        Knoop k = *KpRecord<Knoop>(g_Model.g_pKnopen, i);
        ASSERT_EQ(UndoRegistreerWijzigingGlobaal(2, kUndoKnoop, 0, i, 0, sizeof k, &k), 1);
        x(i) = 40.0 + i;
        UndoSluitLaatsteStapGlobaal();
        if (i == 1) UndoGroepEindeGlobaal();
    }
    UndoGroepEindeGlobaal();
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    EXPECT_EQ(UndoLijst_StapTekst(GetUndoLijst(), 0), "Groep");
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(x(0), x0);
    EXPECT_EQ(x(1), x1);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 1), 1);
    EXPECT_EQ(x(0), 40.0);
    EXPECT_EQ(x(1), 41.0);
    // After the group descriptions open steps again; a group without entries leaves no step.
    UndoRegistreerOmschrijvingGlobaal(2, kUndoKnoop, 0, 0, 0);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 2);
    UndoLijstenLegen();
    UndoGroepBeginGlobaal("Leeg");
    UndoGroepEindeGlobaal();
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
}

TEST_F(Undo, AddUndoRedoFlipsTheOperationAndReportsTheFirstChangedRow) {
    Knoop nieuw{7.0, 8.0, 0.0};
    KpTabelVoegToe(g_Model.g_pKnopen, &nieuw);
    ASSERT_EQ(UndoRegistreerWijzigingGlobaal(1, kUndoKnoop, 0, 2, 0, sizeof nieuw, &nieuw), 1);
    UndoUitslag u;
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0, &u), 1);
    EXPECT_EQ(g_Model.g_pKnopen->count, 2);
    EXPECT_EQ(u.eersteRij[kUndoKnoop], 2);
    EXPECT_FALSE(u.aangeraakt(kUndoMateriaal));
    ASSERT_EQ(GetRedoLijst().entries.size(), 2u);
    EXPECT_EQ(GetRedoLijst().entries[1].operation, 3);
    EXPECT_TRUE(GetUndoLijst().entries.empty());
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 1, &u), 1);
    EXPECT_EQ(g_Model.g_pKnopen->count, 3);
    EXPECT_EQ(KpRecord<Knoop>(g_Model.g_pKnopen, 2)->X, 7.0);
    EXPECT_EQ(GetUndoLijst().entries[1].operation, 1);
    EXPECT_TRUE(GetRedoLijst().entries.empty());
    // Opening a new step empties the redo list.
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(UndoLijst_AantalStappen(GetRedoLijst()), 1);
    UndoRegistreerOmschrijvingGlobaal(2, kUndoKnoop, 0, 0, 0);
    EXPECT_EQ(UndoLijst_AantalStappen(GetRedoLijst()), 0);
}

TEST_F(Undo, AnEntryOfAnUnknownKindStopsTheWalkAndItsStepMovesToRedo) {
    constexpr int kOnbekendeSoort = 2;  // a kind without a table in this program
    Knoop k = *KpRecord<Knoop>(g_Model.g_pKnopen, 0);
    UndoRegistreerWijzigingGlobaal(2, kUndoKnoop, 0, 0, 0, sizeof k, &k);
    KpRecord<Knoop>(g_Model.g_pKnopen, 0)->X = 99.0;
    uint8_t record[40]{};
    UndoRegistreerWijzigingGlobaal(2, kOnbekendeSoort, 0, 0, 0, sizeof record, record);
    EXPECT_EQ(UndoLijst_Uitvoeren(g_Model, 0, 0), 1);
    EXPECT_EQ(KpRecord<Knoop>(g_Model.g_pKnopen, 0)->X, 99.0);  // the node step was not reached
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    EXPECT_EQ(UndoLijst_AantalStappen(GetRedoLijst()), 1);
    EXPECT_EQ(GetRedoLijst().entries[1].kind, kOnbekendeSoort);
}

TEST_F(Undo, ASectionEntryRestoresTheSectionWithItsStackedParts) {
    KpDoorsnede d;
    d.img[196] = 3;
    d.delen.assign(2, {});
    d.delen[1][36] = 4;
    g_Model.proj.doorsneden = {d};
    UndoRegistreerWijzigingGlobaal(2, kUndoProfiel, 0, 0, 0, static_cast<int>(Doorsnede_NaarBytes(d).size()),
                                   Doorsnede_NaarBytes(d).data());
    g_Model.proj.doorsneden[0].img[196] = 9;
    g_Model.proj.doorsneden[0].delen.clear();
    EXPECT_EQ(UndoLijst_Uitvoeren(g_Model, 0, 0), 1);
    EXPECT_EQ(g_Model.proj.doorsneden[0], d);
    KpDoorsnede kapot;
    std::vector<uint8_t> b = Doorsnede_NaarBytes(d);
    b.pop_back();
    EXPECT_FALSE(Doorsnede_UitBytes(b, kapot));
}

TEST_F(Undo, SnapshotUndoAndRedoRestoreTheProjectByteForByte) {
    // Undo and redo mark the project modified, as the edits did: compare modified projects.
    ModelGewijzigd(10, 1);
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    ASSERT_EQ(UndoRegistreerSnapshotGlobaal(2), 1);
    const std::string pad = std::string(reinterpret_cast<const char*>(GetUndoLijst().entries[1].data.data()));
    EXPECT_EQ(fs::path(pad).filename(), "~lmwu1.lmw");
    EXPECT_TRUE(fs::exists(pad));
    Knoop k{5, 5, 0};
    KpTabelVoegToe(g_Model.g_pKnopen, &k);
    KpZetTekst(g_Model.g_AlgGeg.Project, "gewijzigd");
    ModelGewijzigd(10, 1);
    const std::vector<uint8_t> na = SchrijfProjectBytes(g_Model);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 1), 1);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), na);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
}

TEST_F(Undo, TwoSnapshotsInOneGroupGiveBackTheProjectBeforeTheGroup) {
    ModelGewijzigd(10, 1);
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    {
        UndoGroep stap("Groep");
        ASSERT_EQ(UndoRegistreerSnapshotGlobaal(2), 1);
        KpZetTekst(g_Model.g_AlgGeg.Project, "eerste");
        ASSERT_EQ(UndoRegistreerSnapshotGlobaal(2), 1);
        KpZetTekst(g_Model.g_AlgGeg.Project, "tweede");
        ModelGewijzigd(10, 1);
    }
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
}

TEST_F(Undo, The26thStepDiscardsTheOldestAndRenamesTheSnapshotsOneDown) {
    for (int i = 0; i < 25; ++i) ASSERT_EQ(UndoRegistreerSnapshotGlobaal(2), 1) << i;
    const fs::path werk = VR_GetWerkDir();
    EXPECT_TRUE(fs::exists(werk / "~lmwu25.lmw"));
    ASSERT_EQ(UndoRegistreerSnapshotGlobaal(2), 1);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 25);
    for (int i = 1; i <= 25; ++i) EXPECT_TRUE(fs::exists(werk / ("~lmwu" + std::to_string(i) + ".lmw"))) << i;
    EXPECT_FALSE(fs::exists(werk / "~lmwu26.lmw"));
    const std::string eerste = std::string(reinterpret_cast<const char*>(GetUndoLijst().entries[1].data.data()));
    EXPECT_EQ(fs::path(eerste).filename(), "~lmwu1.lmw");
    UndoLijstenLegen();
    for (int i = 1; i <= 25; ++i) EXPECT_FALSE(fs::exists(werk / ("~lmwu" + std::to_string(i) + ".lmw"))) << i;
}

TEST_F(Undo, BeamEntriesRenumberTheFollowingBeams) {
    ASSERT_EQ(GetAantalBalken(g_Model), 2);
    const BalkRecord eerste = GetBalk(g_Model, 0)->rec;
    const std::vector<uint8_t> img = BalkRecord_Image(eerste);
    // Undo of a removal puts the beam back with lists of its own.
    ASSERT_EQ(UndoRegistreerWijzigingGlobaal(3, kUndoBalk, 0, 0, 0, static_cast<int>(img.size()), img.data()), 1);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    ASSERT_EQ(GetAantalBalken(g_Model), 3);
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.Description), "Ligger 1");
    EXPECT_EQ(GetBalk(g_Model, 1)->rec.BeamID, 1);
    EXPECT_EQ(GetBalk(g_Model, 2)->rec.BeamID, 2);
    EXPECT_NE(GetBalk(g_Model, 0)->sectoren, GetBalk(g_Model, 1)->sectoren);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 1), 1);
    EXPECT_EQ(GetAantalBalken(g_Model), 2);
    EXPECT_EQ(GetBalk(g_Model, 1)->rec.BeamID, 1);
}

TEST(UndoTekst, DescriptionsAndBeamNameProposals) {
    KpModel m;
    const int b = KpModel_VoegBalkToe(m);
    KpZetTekst(GetBalk(m, b)->rec.Description, "L99");
    EXPECT_EQ(Balk_StelNaamVoor(m, 0), "1");
    EXPECT_EQ(Balk_StelNaamVoor(m, 1), "L100");
    KpZetTekst(GetBalk(m, b)->rec.Description, "Ligger A");
    EXPECT_EQ(Balk_StelNaamVoor(m, 1), "");
    KpZetTekst(GetBalk(m, b)->rec.Description, "1234567");
    EXPECT_EQ(Balk_StelNaamVoor(m, 1), "1234568");
}

}  // namespace
