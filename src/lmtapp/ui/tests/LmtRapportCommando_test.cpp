// The report commands of the shell: the preview twice reuses and reloads the viewer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "KpgAfdruk.h"
#include "KpgLijstViewer.h"
#include "KpModel.h"
#include "KpProjectData.h"
#include "dazar_fig.h"
#include "KpXmlResultaten.h"
#include "LmtRapportCommando.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace {

// The program started on the sample project for each test, its report viewer closed and the program ended after.
class LmtRapportCommando : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt", LMT_SAMPLE_XML});
        ASSERT_TRUE(app->Start(0, nullptr));
        f = app->Frame();
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override
    {
        SluitLijstUitvoerVenster();
        if (app)
            app->ExitInstance();
        app.reset();
        ReSetProgramXmlFileLocation(nullptr);
    }
    std::unique_ptr<CLmtApp> app;
    CMainFrame* f = nullptr;
};

TEST_F(LmtRapportCommando, PreviewTwiceReusesTheViewer)
{
    ASSERT_TRUE(f->ExecuteCommand(14053));
    KpgLijstViewer* v = GetLijstUitvoerVenster();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle().left(15), QStringLiteral("Afdrukvoorbeeld"));
    ASSERT_GT(v->Document().paginas.size(), 0u);
    const std::string tekst = kpg_TekstUitvoer(v->Document());
    EXPECT_NE(tekst.find("BELASTINGCOMBINATIES"), std::string::npos);
    EXPECT_NE(tekst.find("Toegepaste normen volgens"), std::string::npos);
    EXPECT_EQ(GetLijstUitvoerGebruikt(), -1);
    ASSERT_TRUE(f->ExecuteCommand(14053));
    EXPECT_EQ(GetLijstUitvoerVenster(), v);
    EXPECT_EQ(v->Herladen(), 2);
    EXPECT_TRUE(v->isEnabled()) << "parked while the report was made, active again after";
    // For looking at: the viewer as a picture and the report as PDF.
    if (const char* uit = std::getenv("KPLMT_RAPPORT_SCHERM")) {
        v->resize(800, 1000);
        v->grab().save(QString::fromUtf8(uit) + ".png");
        kpg_SchrijfPdf(v->Document(), std::string(uit) + ".pdf");
    }
}

// The report commands work in input mode and print what the project's stored output selection asks
// for; "/print" without such a printer says why and prints nothing.
TEST_F(LmtRapportCommando, StoredSelectionInputModeAndNoPrinter)
{
    ASSERT_GE(g_Model.g_pBelGevallen->count, 2);
    const std::string tweede = KpTekst(g_Model.g_pBelGevallen->At<LoadCase>(1)->Description);
    // Input chosen with only load case 1 in the list.
    uint8_t* blok = g_Model.proj.uitvoerBlok.data();
    KpImgZetI16(blok, 4, 1);
    KpImgZetI16(blok, kUitvBelGevVlaggen, 1);
    ASSERT_TRUE(f->ExecuteCommand(14053));
    EXPECT_EQ(f->GetWerkModus(), 24);
    KpgLijstViewer* v = GetLijstUitvoerVenster();
    ASSERT_NE(v, nullptr);
    const std::string tekst = kpg_TekstUitvoer(v->Document());
    EXPECT_NE(tekst.find(KpTekst(g_Model.g_pBelGevallen->At<LoadCase>(0)->Description)), std::string::npos);
    EXPECT_EQ(tekst.find(tweede), std::string::npos) << tekst;
    KpImgZetI16(blok, 4, 0);
    KpImgZetI16(blok, kUitvBelGevVlaggen, 0);
    EXPECT_EQ(RapportNaarPrinter(f, false, "geen-printer-xyz"), "de printer \"geen-printer-xyz\" is er niet");
}

// "Exporteer XML-bestand": the dialog proposes the project's XML name, takes the file and the choices,
// and the file holds the model and the results of the chosen sets.
TEST_F(LmtRapportCommando, XmlExportThroughItsDialog)
{
    const std::string pad = (std::filesystem::path(VR_GetWerkDir()) / "export_14009.xml").string();
    std::filesystem::remove(pad);
    // The dialog comes after the analysis (its progress window comes and goes first): wait for it.
    QTimer wacht;
    wacht.setInterval(10);
    QObject::connect(&wacht, &QTimer::timeout, [&] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d || !VrDlgItem(d, 21701))
            return;
        wacht.stop();
        auto* bestand = qobject_cast<QLineEdit*>(VrDlgItem(d, 21701));
        ASSERT_NE(bestand, nullptr);
        EXPECT_FALSE(bestand->text().isEmpty()) << "a proposal";
        EXPECT_FALSE(VrDlgItem(d, 21705)->isEnabled()) << "the concrete results are not available";
        auto* gevallen = qobject_cast<QListWidget*>(VrDlgItem(d, 21706));
        ASSERT_NE(gevallen, nullptr);
        ASSERT_EQ(gevallen->count(), g_Model.g_pBelGevallen->count);
        for (int i = 1; i < gevallen->count(); ++i)
            gevallen->item(i)->setCheckState(Qt::Unchecked);
        auto* combinaties = qobject_cast<QListWidget*>(VrDlgItem(d, 21707));
        for (int i = 0; combinaties && i < combinaties->count(); ++i)
            combinaties->item(i)->setCheckState(Qt::Unchecked);
        qobject_cast<QCheckBox*>(VrDlgItem(d, 21703))->setChecked(true);
        qobject_cast<QCheckBox*>(VrDlgItem(d, 21704))->setChecked(true);
        bestand->setText(QString::fromStdString(pad));
        VrVarSendCommand(d, 1);
    });
    wacht.start();
    ASSERT_TRUE(f->ExecuteCommand(14009));
    std::vector<KpXmlResultaatSet> sets;
    ASSERT_TRUE(XmlResultatenLezen(pad, sets));
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].soort, "LoadCase");
    EXPECT_EQ(sets[0].nummer, 1);
    EXPECT_FALSE(sets[0].verplaatsingen.empty());
    std::string model;
    {
        std::ifstream in(pad);
        model.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_NE(model.find("Beams"), std::string::npos) << "the model records are in the file";
    EXPECT_EQ(GetXmlExportUitvoerSelectie().belGevallen[1], 0);
    XmlExportSelectie();
}

// The preview of the sample carries the results: the tables and a result figure of every beam for every set
// printed; a page with figures, painted as the preview and the PDF paint it, shows them (written to
// $KP_SCREENSHOT_DIR when set, for looking at).
TEST_F(LmtRapportCommando, PreviewOfTheSampleHasResultFigures)
{
    ASSERT_TRUE(f->ExecuteCommand(14053));
    KpgLijstViewer* v = GetLijstUitvoerVenster();
    ASSERT_NE(v, nullptr);
    const KpgDocument& doc = v->Document();
    const std::string tekst = kpg_TekstUitvoer(doc);
    ASSERT_NE(tekst.find("RESULTATEN Belastinggeval 1"), std::string::npos);
    size_t figuren = 0;
    int pagina = -1;
    for (size_t i = 0; i < doc.paginas.size(); ++i) {
        figuren += doc.paginas[i].figuren.size();
        if (pagina < 0 && !doc.paginas[i].figuren.empty())
            pagina = static_cast<int>(i);
    }
    const int balken = GetAantalBalken(g_Model);
    ASSERT_GT(balken, 0);
    EXPECT_GE(figuren, static_cast<size_t>(balken));
    ASSERT_GE(pagina, 0);
    for (const KpgPaginaFiguur& fig : doc.paginas[static_cast<size_t>(pagina)].figuren) {
        ASSERT_TRUE(fig.tekening);
        EXPECT_GT(fig.tekening->opdrachten.size(), 10u);
    }
    // A4 at 100 dots per inch; the figure's box holds drawn pixels.
    QImage img(827, 1169, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        kpg_TekenPagina(p, doc, pagina, QRectF(60, 50, 707, 1069));
    }
    const KpgPaginaFiguur& fig = doc.paginas[static_cast<size_t>(pagina)].figuren.front();
    const double regel = 1069.0 / doc.inst.regelsPerPagina;
    int gekleurd = 0;
    for (int y = static_cast<int>(50 + fig.regel * regel); y < static_cast<int>(50 + (fig.regel + fig.regels) * regel); ++y)
        for (int x = 60; x < 767; ++x)
            gekleurd += img.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_GT(gekleurd, 2000);
    if (const char* map = std::getenv("KP_SCREENSHOT_DIR"))
        img.save(QString::fromLocal8Bit(map) + "/rapport_resultaatfiguur.png");
}

// The preview of the sample as a concrete project with the deflections of the characteristic combinations and
// the span table chosen in its stored output selection: the deflection section's figures and its table, and the
// section pictures, on pages painted as the preview paints them (written to $KP_SCREENSHOT_DIR when set).
TEST_F(LmtRapportCommando, PreviewOfTheSampleHasDeflectionsAndSectionPictures)
{
    g_Model.g_AlgGeg.CalculationType = 1;
    uint8_t* blok = g_Model.proj.uitvoerBlok.data();
    for (int s : {8, 11, 12, 19})  // characteristic: on, wtot, wmax, the span table
        KpImgZetI16(blok, kUitvDoorbuiging + 2 * s, 1);
    KpImgZetI16(blok, 4, 1);  // the input (its tables of materials and sections)
    // The sample's section as the library profile of its name (it has no profile kind of its own).
    ASSERT_FALSE(g_Model.proj.doorsneden.empty());
    KpImgZetI16(g_Model.proj.doorsneden[0].img.data(), kDoorsnedeType, 1);
    ASSERT_TRUE(f->ExecuteCommand(14053));
    KpgLijstViewer* v = GetLijstUitvoerVenster();
    ASSERT_NE(v, nullptr);
    const KpgDocument& doc = v->Document();
    const std::string tekst = kpg_TekstUitvoer(doc);
    ASSERT_NE(tekst.find("DOORBUIGINGEN Wmax"), std::string::npos) << tekst;
    ASSERT_NE(tekst.find("lrep/"), std::string::npos) << tekst;
    // The first page of each part that carries figures: the section pictures and the deflection figures.
    auto pagina = [&](const char* kop) {
        for (size_t i = 0; i < doc.paginas.size(); ++i)
            for (const KpgTekstRun& r : doc.paginas[i].runs)
                if (r.tekst.find(kop) != std::string::npos)
                    return static_cast<int>(i);
        return -1;
    };
    for (const auto& [kop, naam] : {std::pair{"PROFIELVORMEN", "rapport_profielvormen.png"},
                                    std::pair{"DOORBUIGINGEN Wmax", "rapport_doorbuiging.png"}}) {
        const int p = pagina(kop);
        ASSERT_GE(p, 0) << kop;
        EXPECT_FALSE(doc.paginas[static_cast<size_t>(p)].figuren.empty()) << kop;
        QImage img(827, 1169, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter painter(&img);
            kpg_TekenPagina(painter, doc, p, QRectF(60, 50, 707, 1069));
        }
        if (const char* map = std::getenv("KP_SCREENSHOT_DIR"))
            img.save(QString::fromLocal8Bit(map) + "/" + naam);
    }
}

}  // namespace
