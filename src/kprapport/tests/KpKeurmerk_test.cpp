// The certification mark of the list of applied standards: the frame with its line, the output kinds without it,
// and the line a family adds.
#include "KpKeurmerk.h"
#include "KpRapportVoorbeeld.h"

#include "dazar_fig.h"

namespace {

TEST(Keurmerk, KaderEnRegelPerApparaat)
{
    KpTaalBinding taal;
    ASSERT_TRUE(taal.Gebonden()) << KPLIB_GetTaalDllError();
    const struct {
        int apparaat;
        bool zelftest;
        std::size_t lijnen, teksten;
    } rijen[] = {{0, false, 1, 1}, {7, true, 1, 1}, {0, true, 1, 0}, {5, false, 0, 0}, {6, false, 0, 0},
                 {9, false, 0, 0}, {-1, false, 0, 0}};
    for (const auto& r : rijen) {
        tagTHDC ctx;
        kpg_Init(&ctx, 200, 100);
        TekenKeurmerkLogo(&ctx, 10, 90, r.apparaat, 4, r.zelftest);
        std::size_t lijnen = 0, teksten = 0;
        for (const KpgOpdracht& o : ctx.fig.tekening->opdrachten) {
            if (o.soort == KpgOpdracht::Lijn) {
                ++lijnen;
                EXPECT_EQ(o.pt.size(), 5u);  // the closed frame
            }
            if (o.soort == KpgOpdracht::Tekst) {
                ++teksten;
                EXPECT_EQ(o.tekst, "BRL 0207:2014");
            }
        }
        EXPECT_EQ(lijnen, r.lijnen) << r.apparaat;
        EXPECT_EQ(teksten, r.teksten) << r.apparaat;
    }
}

TEST(Keurmerk, RegelAlleenVoorAndereFamiliesOnderNorm2)
{
    KpTaalBinding taal;
    ASSERT_TRUE(taal.Gebonden()) << KPLIB_GetTaalDllError();
    EXPECT_EQ(KeurmerkRegel(4), 0);
    EXPECT_EQ(KeurmerkRegel(21), 6);
    std::vector<ToegepasteNorm> lijst;
    VoegKeurmerkRegelToe(lijst, 10, 2, 4);
    EXPECT_TRUE(lijst.empty());
    VoegKeurmerkRegelToe(lijst, 10, 4, 1);
    EXPECT_TRUE(lijst.empty());
    VoegKeurmerkRegelToe(lijst, 10, 2, 1);
    EXPECT_EQ(lijst.size(), 1u);
}

}  // namespace
