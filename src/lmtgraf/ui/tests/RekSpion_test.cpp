// The output spy window on a simply supported beam of 6 m under 10 kN/m: the values at mid-span and at the
// supports (M = 45 kNm, V = 30 kN), the position clamped to the beam and written back, the envelope with its
// governing combinations, the values following a change of the model, the toggle of the open command and the
// mouse of the view window (picture written to $KP_SCREENSHOT_DIR when set).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>

#include "CGrafVensterWidget.h"
#include "GrafResultaten.h"
#include "GrafUiTestHulp.h"
#include "KpModel.h"
#include "GrafInvoer.h"
#include "GrafTekenHulp.h"
#include "GrafVensters.h"
#include "LmtInstellingen.h"
#include "KpRoosterBouwer.h"
#include "RekSpionDlg.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "GrUitWinTeksten.h"

using kprekdrvtest::Rooster;

namespace {

class RekSpion : public ::testing::Test {
protected:
    void SetUp() override
    {
        grafuitest::App();
        GrafResultatenVergeten();
        Rooster r{g_Model};
        const int b = r.Balk(0, 0, 6, 0);
        r.Steunpunt(b, 0);
        r.Steunpunt(b, 6);
        g1 = r.Geval("q");
        const int g2 = r.Geval("P");
        r.Last(b, g1, 1, -10.0, 0, 6);
        r.Last(b, g2, 8, -20.0, 3.0);
        r.Combinatie({{g1, 1.2}, {g2, 1.5}});
        r.Combinatie({{g1, 1.0}});
    }
    void TearDown() override
    {
        RekSpyClose();
        QApplication::processEvents();
        GrafResultatenVergeten();
        g_Model.VrijAlles();
    }
    int g1 = 0;
};

QString Trim(const QString& s) { return s.trimmed(); }

}  // namespace

TEST_F(RekSpion, ValuesAtAPointOfTheBeam)
{
    CRekspyDlg* d = RekSpyOpen(nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(RekSpyIsOpen());
    ASSERT_EQ(d->GevalKeuze()->count(), 5);  // BG 1, BG 2, BC 1, BC 2, the envelope of type 1
    d->ZetBalkPositie(0, 3.0);
    EXPECT_EQ(Trim(d->Waarde(0, 0)), "-45.00");
    EXPECT_EQ(d->Waarde(0, 1), "");
    EXPECT_EQ(d->windowTitle(), "Spion BG 1: q");
    // At a support: the shear just inside the beam, no moment.
    d->ZetBalkPositie(0, 0.0);
    EXPECT_EQ(Trim(d->Waarde(1, 0)).remove('-'), "30.00");
    EXPECT_EQ(Trim(d->Waarde(0, 0)), "0.00");
    // A position beyond the beam becomes its length; a comma is a decimal sign.
    d->PositieVeld()->setText("7,5");
    d->Vernieuw();
    EXPECT_EQ(d->PositieVeld()->text(), "6.000");
    // The envelope at mid-span: combination 2 the largest (-45), combination 1 the least (-99).
    d->GevalKeuze()->setCurrentIndex(4);
    EXPECT_TRUE(d->GevalKeuze()->currentText().startsWith("Omhullende ")) << d->GevalKeuze()->currentText().toStdString();
    d->ZetBalkPositie(0, 3.0);
    EXPECT_EQ(Trim(d->Waarde(0, 0)), "-45.00");
    EXPECT_EQ(Trim(d->Combinatie(0, 0)), "2");
    EXPECT_EQ(Trim(d->Waarde(0, 1)), "-99.00");
    EXPECT_EQ(Trim(d->Combinatie(0, 1)), "1");
    d->adjustSize();
    grafuitest::Bewaar(d->grab().toImage(), "uitvoerspion.png");
}

// The beam chosen in the spy becomes the model's current beam, and whoever follows the current beam (a work mode
// on the current beam) is told once.
TEST_F(RekSpion, TheSpysBeamBecomesTheCurrentBeam)
{
    const int tweede = KpModel_VoegBalkToe(g_Model);
    ASSERT_EQ(tweede, 1);
    GetBalk(g_Model, tweede)->rec = GetBalk(g_Model, 0)->rec;
    GetBalk(g_Model, tweede)->rec.Ystart = GetBalk(g_Model, tweede)->rec.Yend = 2.0f;
    g_Model.g_pBalken->current = 0;
    std::vector<int> gevolgd;
    ZetHuidigeBalkVolger([&](KpModel&, int balk) { gevolgd.push_back(balk); });
    CRekspyDlg* d = RekSpyOpen(nullptr);
    ASSERT_NE(d, nullptr);
    d->BalkVeld()->setValue(2);
    EXPECT_EQ(g_Model.g_pBalken->current, 1);
    d->ZetBalkPositie(1, 2.0);
    EXPECT_EQ(gevolgd, std::vector<int>{1});
    ZetHuidigeBalkVolger(nullptr);
}

TEST_F(RekSpion, ValuesFollowAChangeOfTheModel)
{
    CRekspyDlg* d = RekSpyOpen(nullptr);
    ASSERT_NE(d, nullptr);
    d->ZetBalkPositie(0, 3.0);
    EXPECT_EQ(Trim(d->Waarde(0, 0)), "-45.00");
    // The load doubled: 90 kNm, never the old value.
    VeldLast* l = KpVeldlastLijst(*GetBalk(g_Model, 0), g1)->At<VeldLast>(0);
    l->LoadStart = l->LoadEnd = -20.0f;
    RekSpyRefresh();
    EXPECT_EQ(Trim(d->Waarde(0, 0)), "-90.00");
    // Without supports the analysis refuses the model: the values are blank and the spy says why.
    g_Model.g_pSteunpunten->count = 0;
    RekSpyRefresh();
    EXPECT_EQ(d->Waarde(0, 0), "");
    EXPECT_EQ(d->Melding(), "Eerst rekenen");
    EXPECT_EQ(d->windowTitle(), "Spion Geval is niet correct berekend");
}

TEST_F(RekSpion, OpenCommandTogglesAndTheMouseIsFollowed)
{
    ASSERT_NE(RekSpyOpen(nullptr), nullptr);
    RekSpyTrackMouse(0, 6.3, true);  // within 0.5 m beyond the end: the end
    EXPECT_EQ(RekSpyDialoog()->PositieVeld()->text(), "6.000");
    RekSpyTrackMouse(0, 1.25, true);
    EXPECT_EQ(RekSpyDialoog()->PositieVeld()->text(), "1.250");
    EXPECT_EQ(RekSpyOpen(nullptr), nullptr);  // the command on an open spy closes it
    QApplication::processEvents();
    EXPECT_FALSE(RekSpyIsOpen());
    RekSpyTrackMouse(0, 2.0, true);  // closed: nothing happens
    RekSpyRefresh();
}

namespace {

// A stand-in for the program's large page: it tells the spy that it opened at the beam, marker and set given, and
// that it closes.
class GrootPagina : public QDialog {
public:
    GrootPagina(QWidget* ouder, int b, double p, int s) : QDialog(ouder), balk(b), positie(p), set(s)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        RekSpyGrootGeopend(this, [this](int& b2, double& p2, int& s2) { b2 = balk, p2 = positie, s2 = set; });
    }
    int balk;
    double positie;
    int set;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        QDialog::closeEvent(e);
        RekSpyGrootGesloten(this);
    }
};

}  // namespace

// The size toggle: compact to large and back at the same beam, position and set, without the frame leaving or
// entering the spy's work mode and with the view's result display as it was; the form is remembered for the next
// opening, and a closed spy opens in the other form.
TEST_F(RekSpion, SizeToggleKeepsThePointTheWorkModeAndTheResultDisplay)
{
    CAanzichtVenster aanzicht;
    aanzicht.resize(900, 450);
    aanzicht.show();
    QPointer<GrootPagina> groot;
    RekSpyZetGrootRoute([&groot](QWidget* o, int b, double p, int s) {
        groot = new GrootPagina(o, b, p, s);
        groot->show();
    });
    std::vector<bool> modus;
    RekSpyZetModusHaak([&modus](bool open) { modus.push_back(open); });

    CRekspyDlg* d = RekSpyOpen(nullptr);
    ASSERT_NE(d, nullptr);
    d->GevalKeuze()->setCurrentIndex(1);
    d->ZetBalkPositie(0, 2.5);
    ASSERT_TRUE(ToonResultaatInAanzicht(3, g1));
    const int pagina = aanzicht.ResultaatPagina(), tab = aanzicht.OnderTabs()->currentIndex();
    ASSERT_GT(pagina, 0);

    RekSpyToggleSize();
    QApplication::processEvents();
    ASSERT_FALSE(groot.isNull());
    EXPECT_TRUE(RekSpyIsLarge());
    EXPECT_TRUE(RekSpyIsOpen());
    EXPECT_EQ(RekSpyDialoog(), nullptr);
    EXPECT_EQ(groot->balk, 0);
    EXPECT_DOUBLE_EQ(groot->positie, 2.5);
    EXPECT_EQ(groot->set, 1);
    groot->positie = 4.0;  // the marker moved on the page
    RekSpyToggleSize();
    QApplication::processEvents();
    EXPECT_TRUE(groot.isNull());
    EXPECT_FALSE(RekSpyIsLarge());
    ASSERT_NE(RekSpyDialoog(), nullptr);
    EXPECT_EQ(RekSpyDialoog()->PositieVeld()->text(), "4.000");
    EXPECT_EQ(RekSpyDialoog()->GevalKeuze()->currentIndex(), 1);
    // load case P, 20 kN at mid-span: M(4 m) = 10 kN x 2 m
    EXPECT_EQ(Trim(RekSpyDialoog()->Waarde(0, 0)), "-20.00");
    EXPECT_EQ(modus, std::vector<bool>{true});
    EXPECT_EQ(aanzicht.ResultaatPagina(), pagina);
    EXPECT_EQ(aanzicht.OnderTabs()->currentIndex(), tab);

    // Switched to the large form, closed and opened again: large.
    RekSpyToggleSize();
    RekSpyClose();
    QApplication::processEvents();
    EXPECT_FALSE(RekSpyIsOpen());
    EXPECT_EQ(modus, (std::vector<bool>{true, false}));
    EXPECT_EQ(RekSpyOpen(nullptr), nullptr);
    EXPECT_TRUE(RekSpyIsLarge());
    EXPECT_EQ(RekSpyOpen(nullptr), nullptr);  // the open command closes it
    QApplication::processEvents();
    EXPECT_FALSE(RekSpyIsOpen());
    // Closed: the toggle opens the compact form.
    RekSpyToggleSize();
    EXPECT_NE(RekSpyDialoog(), nullptr);
    EXPECT_FALSE(RekSpyIsLarge());
    RekSpyClose();
    QApplication::processEvents();
    RekSpyZetModusHaak({});
    RekSpyZetGrootRoute({});
}

// The situations of a checkerboard load case in the window: a beam of two spans of 6 m under 10 kN/m; the
// envelope over the situations names the governing one ("Sit") beside -33.75 kNm at 3 m (the first field alone
// loaded); "Afzonderlijke situaties" shows them one by one, ">" steps on until "Laatste sub-geval is bereikt.".
TEST(RekSpionSituaties, StepThroughTheSituations)
{
    grafuitest::App();
    GrafResultatenVergeten();
    Rooster r{g_Model};
    g_Model.g_AlgGeg.Standard = 2;
    const int b = r.Balk(0, 0, 12, 0);
    for (double x : {0.0, 6.0, 12.0})
        r.Steunpunt(b, x);
    const int g = r.Geval("q");
    r.Last(b, g, 1, -10.0, 0, 12);
    g_Model.g_pBelGevallen->At<LoadCase>(g)->LoadUnloadType = 1;
    CRekspyDlg* d = RekSpyOpen(nullptr);
    ASSERT_NE(d, nullptr);
    d->ZetBalkPositie(0, 3.0);
    EXPECT_TRUE(d->SituatieKeuze()->isEnabled());
    EXPECT_FALSE(d->VolgendeSituatie()->isEnabled());
    EXPECT_EQ(Trim(d->Waarde(0, 1)), "-33.75");
    const int governing = Trim(d->Combinatie(0, 1)).toInt();
    EXPECT_GE(governing, 2);
    EXPECT_TRUE(d->SituatieTekst().endsWith("situaties")) << d->SituatieTekst().toStdString();
    grafuitest::Bewaar(d->grab().toImage(), "uitvoerspion_situaties.png");
    d->SituatieKeuze()->setChecked(true);
    EXPECT_EQ(d->Situatie(), 1);
    EXPECT_TRUE(d->VolgendeSituatie()->isEnabled());
    EXPECT_EQ(Trim(d->Waarde(0, 0)), "-22.50");
    EXPECT_EQ(d->Waarde(0, 1), "");
    kplib::ClearMessageBoxLog();
    int stappen = 0;
    while (kplib::MessageBoxLog().empty() && stappen < 20) {
        if (d->Situatie() == governing)
            EXPECT_EQ(Trim(d->Waarde(0, 0)), "-33.75");
        d->VolgendeSituatie()->click();
        ++stappen;
    }
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "Laatste sub-geval is bereikt.");
    EXPECT_GE(d->Situatie(), governing);
    EXPECT_EQ(d->SituatieTekst(), QStringLiteral("Situatie %1 van %1").arg(d->Situatie()));
    // Off: the envelope again; another set ends the mode.
    d->SituatieKeuze()->setChecked(false);
    EXPECT_EQ(d->Situatie(), 0);
    EXPECT_EQ(Trim(d->Waarde(0, 1)), "-33.75");
    // At the middle support the reaction row: the largest and least over the situations, 75 and 0 kN; none at 3 m.
    QLabel* reactie[2] = {d->findChild<QLabel*>(QStringLiteral("reactie0")), d->findChild<QLabel*>(QStringLiteral("reactie1"))};
    ASSERT_TRUE(reactie[0] && reactie[1]);
    EXPECT_TRUE(reactie[0]->isHidden());
    d->ZetBalkPositie(0, 6.0);
    EXPECT_FALSE(reactie[0]->isHidden());
    EXPECT_EQ(Trim(reactie[0]->text()), "75.00");
    EXPECT_EQ(Trim(reactie[1]->text()), "0.00");
    grafuitest::Bewaar(d->grab().toImage(), "uitvoerspion_situaties_reactie.png");
    RekSpyClose();
    QApplication::processEvents();
    GrafResultatenVergeten();
    g_Model.VrijAlles();
}

namespace {

std::vector<std::string> Teksten(CGrafVensterWidget* w)
{
    w->repaint();
    std::vector<std::string> t;
    for (const KpgOpdracht& op : w->Record().ctx.fig.tekening->opdrachten)
        if (op.soort == KpgOpdracht::Tekst)
            t.push_back(op.tekst);
    return t;
}

int Lijnen(CGrafVensterWidget* w, int kleur)
{
    w->repaint();
    int n = 0;
    for (const KpgOpdracht& op : w->Record().ctx.fig.tekening->opdrachten)
        n += op.soort == KpgOpdracht::Lijn && op.pen.kleur == LaagKleur(kleur);
    return n;
}

bool Heeft(const std::vector<std::string>& t, const std::string& s)
{
    return std::find(t.begin(), t.end(), s) != t.end();
}

}  // namespace

// The graphic windows while the spy steps through the situations of the checkerboard case (two spans of 6 m under
// 10 kN/m): switching the mode on shows the load case's moments in the view, and the view and the iso picture draw
// the situation alone: the first (every field loaded) with the support moment qL^2/8 = 45 kNm, the one with the
// first field alone with M_B = qL^2/16 = 22.5 kNm. The iso picture leaves the case's loads out meanwhile, even when
// the view shows no result; with the mode off the view draws the envelope over the situations again.
TEST(RekSpionSituaties, GraphicWindowsDrawTheSituationShown)
{
    grafuitest::App();
    // The view's texts (the reaction rows) come from the resource library.
    struct TaalBib {
        KpModule lib = nullptr;
        TaalBib()
        {
            volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
            lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                    major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        }
        ~TaalBib()
        {
            VrijGrUitWinTeksten();
            if (lib)
                KPLIB_CloseTaalDll(lib);
        }
    } taal;
    ASSERT_NE(taal.lib, nullptr) << KPLIB_GetTaalDllError();
    GrafResultatenVergeten();
    GetTekenInstellingen() = TekenInstellingen{};
    Rooster r{g_Model};
    g_Model.g_AlgGeg.Standard = 2;
    const int b = r.Balk(0, 0, 12, 0);
    for (double x : {0.0, 6.0, 12.0})
        r.Steunpunt(b, x);
    const int g = r.Geval("q");
    r.Last(b, g, 1, -10.0, 0, 12);
    g_Model.g_pBelGevallen->At<LoadCase>(g)->LoadUnloadType = 1;
    g_Model.g_pBalken->current = 0;
    CAanzichtVenster aanzicht;
    aanzicht.resize(900, 450);
    aanzicht.show();
    COverzichtVenster overzicht;
    overzicht.resize(900, 600);
    overzicht.show();
    Zet3dAan(true);
    ZetBelastingen3d(true);
    ZetResultaten3d(true);
    QApplication::processEvents();
    EXPECT_GT(Lijnen(overzicht.Venster(), 9), 0);  // the loads of the active case in the iso picture

    CRekspyDlg* d = RekSpyOpen(nullptr);
    ASSERT_NE(d, nullptr);
    d->ZetBalkPositie(0, 3.0);
    EXPECT_FALSE(RekSpyIsSubCaseMode());
    d->SituatieKeuze()->setChecked(true);
    ASSERT_TRUE(RekSpyIsSubCaseMode());
    int geval = -1, situatie = 0;
    ASSERT_TRUE(RekSpyGetSubCase(geval, situatie));
    EXPECT_EQ(geval, g);
    EXPECT_EQ(situatie, 1);
    EXPECT_EQ(aanzicht.ResultaatPagina(), 1);
    EXPECT_EQ(aanzicht.OnderTabs()->currentIndex(), g + 1);
    // The first situation: every field loaded, 45.0 over the support and -25.3 in the fields.
    std::vector<std::string> t = Teksten(aanzicht.Venster());
    EXPECT_TRUE(Heeft(t, "45.0"));
    EXPECT_TRUE(Heeft(t, "-25.3"));
    EXPECT_FALSE(Heeft(t, "-34.5"));
    EXPECT_GT(Lijnen(overzicht.Venster(), 14), 0);  // its moments in the iso picture
    grafuitest::Bewaar(aanzicht.Venster()->grab().toImage(), "aanzicht_situatie_1.png");
    // The next: the first field alone, 22.5 over the support and -34.5 in that field.
    d->VolgendeSituatie()->click();
    t = Teksten(aanzicht.Venster());
    EXPECT_TRUE(Heeft(t, "22.5"));
    EXPECT_TRUE(Heeft(t, "-34.5"));
    EXPECT_FALSE(Heeft(t, "45.0"));
    EXPECT_GT(Lijnen(overzicht.Venster(), 14), 0);
    // Its own reactions in the view's reaction rows: 26.25 (three digits), 37.5 and -3.75 kN.
    std::string alle;
    for (const std::string& x : t)
        alle += "[" + x + "]";
    EXPECT_TRUE(Heeft(t, "F:26.2")) << alle;
    EXPECT_TRUE(Heeft(t, "37.5")) << alle;
    EXPECT_TRUE(Heeft(t, "-3.75")) << alle;
    EXPECT_FALSE(Heeft(t, "75")) << alle;
    grafuitest::Bewaar(aanzicht.Venster()->grab().toImage(), "aanzicht_situatie_2.png");
    grafuitest::Bewaar(overzicht.Venster()->grab().toImage(), "iso_spion_situatie_2.png");
    // No loads in the iso picture while a situation is shown, also with the view on its input page.
    // Neither in the view.
    aanzicht.ZetResultaatPagina(0);
    EXPECT_EQ(Lijnen(overzicht.Venster(), 9), 0);
    EXPECT_EQ(Lijnen(aanzicht.Venster(), 9), 0);
    d->SituatieKeuze()->setChecked(false);
    EXPECT_FALSE(RekSpyIsSubCaseMode());
    EXPECT_GT(Lijnen(overzicht.Venster(), 9), 0);
    EXPECT_GT(Lijnen(aanzicht.Venster(), 9), 0);
    // The envelope over the situations again: 45.0 over the support and -34.5 in the fields; the reactions the
    // largest and least over the situations, 0 and 75 kN at the middle support.
    aanzicht.ZetResultaatPagina(1);
    t = Teksten(aanzicht.Venster());
    EXPECT_TRUE(Heeft(t, "45.0"));
    EXPECT_TRUE(Heeft(t, "-34.5"));
    alle.clear();
    for (const std::string& x : t)
        alle += "[" + x + "]";
    // Per support the least, then the largest: the end supports -3.75..26.25, the middle one 0..75.
    const std::vector<std::string> reacties = {"Fmin:-3.75", "Fmax:26.2", "0.00", "75", "-3.75", "26.2"};
    auto begin = std::search(t.begin(), t.end(), reacties.begin(), reacties.end());
    EXPECT_NE(begin, t.end()) << alle;
    grafuitest::Bewaar(aanzicht.Venster()->grab().toImage(), "aanzicht_situaties_omhullende.png");
    RekSpyClose();
    QApplication::processEvents();
    Zet3dAan(false);
    ZetBelastingen3d(false);
    ZetResultaten3d(false);
    GrafResultatenVergeten();
    g_Model.VrijAlles();
}
