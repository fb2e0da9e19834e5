// Painter replay (PDF, stopping a PDF job), and the paged list-output viewer: reuse by file,
// reload, park, activate, out of date, close.
#include "KpgAfdruk.h"
#include "KpgLijstViewer.h"
#include "dazar.h"
#include "dazar_bestand.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

QApplication& App()
{
    static int argc = 1;
    static char naam[] = "dazar_afdruk_ui_tests";
    static char* argv[] = {naam, nullptr};
    static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    return app ? *app : *static_cast<QApplication*>(QApplication::instance());
}

KpgDocument Rapport(int rijen)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    kpg_Sel_font(&ctx, 3);
    kpg_Printf(&ctx, "%s", "BELASTINGCOMBINATIES");
    kpg_PrintUnderLine(&ctx);
    kpg_Sel_font(&ctx, 2);
    kpg_SetAttrib(&ctx, "                          HF   HF   HF");
    kpg_Printf(&ctx, "B.G. Omschrijving         y0   y1   y2");
    kpg_SetAttrib(&ctx, "");
    for (int i = 1; i <= rijen; ++i)
        kpg_Printf(&ctx, "%4d %-20s %6.2f", i, "Rij", i * 1.5);
    return *ctx.doc;
}

fs::path Map()
{
    const fs::path m = fs::path(std::getenv("KPLMT_HOME") ? std::getenv("KPLMT_HOME") : "/tmp") / "afdruk";
    fs::create_directories(m);
    return m;
}

std::string Lees(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

TEST(DazarAfdruk, PdfHoldsEveryPageAndItsText)
{
    App();
    const KpgDocument doc = Rapport(150);
    ASSERT_EQ(doc.paginas.size(), 3u);
    const fs::path pdf = Map() / "rapport.pdf";
    ASSERT_TRUE(kpg_SchrijfPdf(doc, pdf.string()));
    const std::string bytes = Lees(pdf);
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (Debian poppler-utils) is not installed";
    const std::string cmd = "pdftotext -layout '" + pdf.string() + "' '" + (Map() / "rapport.txt").string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string tekst = Lees(Map() / "rapport.txt");
    EXPECT_NE(tekst.find("BELASTINGCOMBINATIES"), std::string::npos);
    EXPECT_NE(tekst.find("ψ"), std::string::npos);
    EXPECT_NE(tekst.find("Blad: 3"), std::string::npos);
    EXPECT_NE(tekst.find("150 Rij"), std::string::npos);
    EXPECT_LT(tekst.find("149 Rij"), tekst.find("150 Rij"));
    EXPECT_NE(tekst.find("225.00"), std::string::npos);
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\f'), 3);  // one form feed per page
}

// The replay shapes each text once per font and reuses the glyphs: a word drawn again, on another line or later
// on the same line, looks as the first one, and the same word in another font (bold title, subscript) keeps its
// own look. A page of 80 x 66 cells drawn on 800 x 1188 pixels, so every cell starts on a whole pixel.
TEST(DazarAfdruk, RepeatedWordsLookAlikeInTheirOwnFont)
{
    App();
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    kpg_Sel_font(&ctx, 2);
    kpg_Printf(&ctx, "kN 12.50 kN");
    kpg_Printf(&ctx, "kN 12.50 kN");
    kpg_Sel_font(&ctx, 3);
    kpg_Printf(&ctx, "kN 12.50 kN");
    kpg_Sel_font(&ctx, 2);
    kpg_SetAttrib(&ctx, "FF");
    kpg_Printf(&ctx, "kN 12.50 kN");
    kpg_SetAttrib(&ctx, "");
    kpg_EndPrintJob(&ctx);
    const KpgDocument& doc = *ctx.doc;
    ASSERT_FALSE(doc.paginas.empty());
    QImage beeld(800, 1188, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        QPainter p(&beeld);
        kpg_TekenPagina(p, doc, 0, QRectF(0, 0, 800, 1188));
    }
    // The first line of the page holding "12.50" is line 2 (lines 0 and 1 hold the page label).
    int eerste = -1;
    for (const KpgTekstRun& r : doc.paginas[0].runs)
        if (r.tekst.find("12.50") != std::string::npos && (eerste < 0 || r.regel < eerste))
            eerste = r.regel;
    ASSERT_GE(eerste, 0);
    // The cells of line (eerste + regel) from column kolom, n wide; the line below is left out (descenders of a
    // subscript reach it).
    auto vak = [&](int regel, int kolom, int n) { return beeld.copy(kolom * 10, (eerste + regel) * 18, n * 10, 18); };
    auto inkt = [](const QImage& b) {
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (qGray(b.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    const QImage kN = vak(0, 0, 2);
    ASSERT_TRUE(inkt(kN));
    EXPECT_EQ(vak(0, 9, 2), kN);             // the same word later on the same line
    EXPECT_EQ(vak(1, 0, 2), kN);             // on the next line
    EXPECT_EQ(vak(1, 3, 5), vak(0, 3, 5));   // the number
    EXPECT_TRUE(inkt(vak(2, 0, 2)));
    EXPECT_NE(vak(2, 0, 2), kN);             // the bold title font
    EXPECT_EQ(vak(2, 9, 2), vak(2, 0, 2));
    EXPECT_TRUE(inkt(vak(3, 0, 2)));
    EXPECT_NE(vak(3, 0, 2), kN);             // subscript
    EXPECT_EQ(vak(3, 9, 2), kN);             // the rest of that line normal again
}

// A run that is not well-formed UTF-8 is drawn as Qt reads it: each broken sequence as the replacement
// character, and the words after it in their own cells, in the normal and in the subscript font alike.
TEST(DazarAfdruk, BrokenUtf8IsDrawnAsTheReplacementCharacterInItsCell)
{
    App();
    auto beeld = [](const std::string& tekst) {
        KpgDocument doc;
        KpgPagina p;
        p.runs = {{2, 0, tekst, ' ', 2}, {3, 0, tekst, 'F', 2}};
        doc.paginas = {p};
        QImage b(800, 1188, QImage::Format_RGB32);
        b.fill(Qt::white);
        QPainter painter(&b);
        kpg_TekenPagina(painter, doc, 0, QRectF(0, 0, 800, 1188));
        return b;
    };
    // a stray byte, a cut sequence, overlong forms, a surrogate and a code point beyond U+10FFFF, each among
    // well-formed characters
    for (const std::string bron : {"\xFF", "\xE2\x82", "\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF0\x80\x80\x80",
                                   "\xF4\x90\x80\x80"}) {
        const std::string tekst = "a" + bron + "b \xC3\x98" "20 " + bron + " kN";
        const QByteArray gelezen = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())).toUtf8();
        ASSERT_NE(gelezen.indexOf("\xEF\xBF\xBD"), -1);  // Qt reads the broken sequences as U+FFFD
        const QImage gebroken = beeld(tekst);
        EXPECT_EQ(gebroken, beeld(gelezen.toStdString())) << QByteArray::fromStdString(bron).toHex().constData();
        EXPECT_NE(gebroken, beeld("a?b \xC3\x98" "20 ? kN"));  // the replacement character is drawn
    }
}

// The words of a PDF's first page and their boxes [mm] (pdftotext -bbox); empty when it cannot be read.
struct Vak {
    double links, rechts, boven, onder;
};
std::vector<Vak> Woorden(const fs::path& pdf)
{
    const fs::path html = pdf.string() + ".html";
    const std::string cmd = "pdftotext -f 1 -l 1 -bbox '" + pdf.string() + "' '" + html.string() + "'";
    std::vector<Vak> uit;
    if (std::system(cmd.c_str()) != 0)
        return uit;
    const std::string tekst = Lees(html);
    const double mm = 25.4 / 72.0;
    for (size_t p = tekst.find("<word "); p != std::string::npos; p = tekst.find("<word ", p + 1)) {
        double v[4];
        const char* namen[] = {"xMin=\"", "yMin=\"", "xMax=\"", "yMax=\""};
        for (int k = 0; k < 4; ++k)
            v[k] = std::atof(tekst.c_str() + tekst.find(namen[k], p) + std::strlen(namen[k]));
        uit.push_back({v[0] * mm, v[2] * mm, v[1] * mm, v[3] * mm});
    }
    return uit;
}

// The report's margins hold on the sheet, through the PDF writer and through a printer whose own margins were
// set otherwise (the print dialog's PDF printer): text from the left margin to the right one of 210 mm.
TEST(DazarAfdruk, TheMarginsOfTheReportHoldOnTheSheet)
{
    App();
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (Debian poppler-utils) is not installed";
    KpgDocument doc = Rapport(70);
    doc.inst.margeLinksMm = 30;
    doc.inst.margeRechtsMm = 25;
    doc.inst.margeBovenMm = 20;
    doc.inst.margeOnderMm = 15;
    // A full line of characters, so that the text reaches the right margin.
    doc.paginas[0].runs.push_back({10, 0, std::string(static_cast<size_t>(doc.inst.tekensPerRegel), 'X'), ' ', 2});
    for (int weg = 0; weg < 2; ++weg) {
        const fs::path pdf = Map() / (weg == 0 ? "kantlijn_schrijver.pdf" : "kantlijn_printer.pdf");
        if (weg == 0) {
            ASSERT_TRUE(kpg_SchrijfPdf(doc, pdf.string()));
        } else {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf.string()));
            printer.setFullPage(true);
            printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
            ASSERT_TRUE(kpg_Afdrukken(doc, printer));
        }
        const std::vector<Vak> woorden = Woorden(pdf);
        ASSERT_FALSE(woorden.empty()) << pdf;
        double links = 1e9, rechts = 0, boven = 1e9, onder = 0;
        for (const Vak& v : woorden) {
            links = std::min(links, v.links);
            rechts = std::max(rechts, v.rechts);
            boven = std::min(boven, v.boven);
            onder = std::max(onder, v.onder);
        }
        EXPECT_NEAR(links, 30.0, 1.5) << pdf;
        EXPECT_GT(rechts, 210.0 - 25.0 - 6.0) << pdf;
        EXPECT_LE(rechts, 210.0 - 25.0 + 0.5) << pdf;
        EXPECT_GE(boven, 20.0 - 0.5) << pdf;
        EXPECT_LE(onder, 297.0 - 15.0 + 0.5) << pdf;
    }
}

TEST(DazarAfdruk, AStoppedPdfJobLeavesTheOldFileWhole)
{
    App();
    const fs::path pdf = Map() / "gestopt.pdf";
    {
        std::ofstream(pdf) << "oud";
    }
    int paginas = 0;
    EXPECT_FALSE(kpg_SchrijfPdf(Rapport(150), pdf.string(), [&] { return ++paginas > 2; }));
    EXPECT_EQ(Lees(pdf), "oud");
    for (const auto& e : fs::directory_iterator(Map()))
        EXPECT_EQ(e.path().filename().string().find("gestopt.pdf.tmp"), std::string::npos) << e.path();
}

class LijstViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        bestand_ = (Map() / "afdrukvoorbeeld.kpg").string();
        ASSERT_TRUE(kpg_SchrijfPaginaBestand(Rapport(10), bestand_));
        hoofdVenster_ = std::make_unique<QWidget>();  // after the application object
        hoofdVenster_->setWindowTitle(QStringLiteral("kplmt - vloer.lmw"));
    }
    void TearDown() override { SluitLijstUitvoerVenster(); }
    std::string bestand_;
    std::unique_ptr<QWidget> hoofdVenster_;
};

// The preview takes the right two thirds of the work area with its title bar inside it, the first time and when
// it is shown again.
TEST_F(LijstViewer, ThePreviewsTitleBarLiesInTheWorkArea)
{
    for (int keer = 0; keer < 2; ++keer) {
        KpgLijstViewer* v = ToonLijstUitvoerVenster(hoofdVenster_.get(), QStringLiteral("Afdrukvoorbeeld"), bestand_);
        ASSERT_NE(v, nullptr);
        QApplication::processEvents();
        const QRect werk = v->screen()->availableGeometry();
        const int titel = std::max(v->geometry().top() - v->frameGeometry().top(),
                                   v->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, v));
        EXPECT_GE(v->geometry().top() - titel, werk.top()) << keer;
        EXPECT_LE(v->frameGeometry().bottom(), werk.bottom()) << keer;
        EXPECT_NEAR(v->frameGeometry().left(), werk.left() + werk.width() / 3, 1) << keer;
        EXPECT_LE(v->frameGeometry().right(), werk.right()) << keer;
    }
}

TEST_F(LijstViewer, TheSamePreviewTwiceReusesAndReloadsTheViewer)
{
    KpgLijstViewer* v = ToonLijstUitvoerVenster(hoofdVenster_.get(), QStringLiteral("Afdrukvoorbeeld"), bestand_);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Afdrukvoorbeeld - vloer.lmw"));
    EXPECT_EQ(v->Document().paginas.size(), 1u);
    ASSERT_TRUE(kpg_SchrijfPaginaBestand(Rapport(100), bestand_));  // the report made again
    MeldLijstUitvoerVerouderd();
    EXPECT_TRUE(v->IsVerouderd());
    KpgLijstViewer* w = ToonLijstUitvoerVenster(hoofdVenster_.get(), QStringLiteral("Afdrukvoorbeeld"), bestand_);
    EXPECT_EQ(w, v);
    EXPECT_EQ(v->Herladen(), 2);
    EXPECT_EQ(v->Document().paginas.size(), 2u);
    EXPECT_FALSE(v->IsVerouderd());

    // Another file gets a new window; the old one goes.
    const std::string ander = (Map() / "ander.kpg").string();
    ASSERT_TRUE(kpg_SchrijfPaginaBestand(Rapport(3), ander));
    QPointer<KpgLijstViewer> oud(v);
    KpgLijstViewer* x = ToonLijstUitvoerVenster(hoofdVenster_.get(), QStringLiteral("Uitvoer"), ander);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oud.isNull());
    EXPECT_EQ(x->Herladen(), 1);
}

TEST_F(LijstViewer, ParkActivateAndCloseByTheUser)
{
    KpgLijstViewer* v = ToonLijstUitvoerVenster(hoofdVenster_.get(), QStringLiteral("Afdrukvoorbeeld"), bestand_);
    ParkeerLijstUitvoerVenster(hoofdVenster_.get());
    EXPECT_FALSE(v->isEnabled());
    ActiveerLijstUitvoerVenster();
    EXPECT_TRUE(v->isEnabled());
    EXPECT_TRUE(v->isVisible());
    // Closed by the user: the handle is stale and a new preview makes a new window.
    v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GetLijstUitvoerVenster(), nullptr);
    ParkeerLijstUitvoerVenster(nullptr);  // no window: nothing happens
    MeldLijstUitvoerVerouderd();
    EXPECT_NE(ToonLijstUitvoerVenster(hoofdVenster_.get(), QStringLiteral("Afdrukvoorbeeld"), bestand_), nullptr);
}

TEST_F(LijstViewer, UnusedWindowClosesOnlyBeforeTheFirstListOutput)
{
    // The first list output is remembered for the life of the process: a second run of this test starts
    // after it.
    if (GetLijstUitvoerGebruikt() == 0) {
        ToonLijstUitvoerVenster(hoofdVenster_.get(), QStringLiteral("Uitvoer"), bestand_);
        SluitOngebruiktLijstUitvoerVenster();
        EXPECT_EQ(GetLijstUitvoerVenster(), nullptr);
    }
    ResetLijstUitvoerSelectie();
    EXPECT_EQ(GetLijstUitvoerGebruikt(), -1);
    ToonLijstUitvoerVenster(hoofdVenster_.get(), QStringLiteral("Uitvoer"), bestand_);
    SluitOngebruiktLijstUitvoerVenster();
    EXPECT_NE(GetLijstUitvoerVenster(), nullptr);
}

TEST_F(LijstViewer, ADamagedFileKeepsThePagesShown)
{
    KpgLijstViewer* v = ToonLijstUitvoerVenster(hoofdVenster_.get(), QStringLiteral("Uitvoer"), bestand_);
    {
        std::ofstream(bestand_) << "KPGPAGINAS 1 66 80\nP 1\nT 99 0 _ 2 x\n";
    }
    EXPECT_FALSE(v->Herlaad());
    EXPECT_EQ(v->Document().paginas.size(), 1u);
}

}  // namespace

// The warnings hook runs after every showing, new window or reused, with the caller's parent.
QWidget* gWaarschuwingOuder = nullptr;
int gWaarschuwingen = 0;
TEST_F(LijstViewer, TheWarningsHookRunsAfterEveryShowing)
{
    gWaarschuwingen = 0;
    ZetLijstUitvoerWaarschuwingenHaak([](QWidget* p) {
        gWaarschuwingOuder = p;
        ++gWaarschuwingen;
    });
    ToonLijstUitvoerVenster(hoofdVenster_.get(), QStringLiteral("Afdrukvoorbeeld"), bestand_);
    ToonLijstUitvoerVenster(hoofdVenster_.get(), QStringLiteral("Afdrukvoorbeeld"), bestand_);
    ZetLijstUitvoerWaarschuwingenHaak(nullptr);
    EXPECT_EQ(gWaarschuwingen, 2);
    EXPECT_EQ(gWaarschuwingOuder, hoofdVenster_.get());
    ToonLijstUitvoerVenster(hoofdVenster_.get(), QStringLiteral("Afdrukvoorbeeld"), bestand_);
    EXPECT_EQ(gWaarschuwingen, 2);
}
