// The large page of the output spy: the range by spans or start and length, the marker dragged with the mouse
// inside the range, the values at the marker against a hand case, "<<" back to the compact spy, the reactions in
// the diagrams and the page on paper.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "../../../kprek/driver/tests/KpRoosterBouwer.h"
#include "GrafResultaten.h"
#include "GrafVensters.h"
#include "LmtSpionPagina.h"
#include "LmtUiTestHulp.h"
#include "KpRapportFiguur.h"
#include "dazar_fig.h"
#include "RekSpionDlg.h"
#include "kplib_msgbox.h"
#include "kpprf.h"

using kprekdrvtest::Rooster;
using lmtuitest::App;

namespace {

double Getal(const QString& t) { return std::strtod(t.trimmed().toStdString().c_str(), nullptr); }

class SpionPagina : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        GrafResultatenVergeten();
        kplib::ClearMessageBoxLog();
        // A beam of two spans of 6 m on three supports under 10 kN/m.
        Rooster r{g_Model};
        const int b = r.Balk(0, 0, 12, 0);
        for (double p : {0.0, 6.0, 12.0}) r.Steunpunt(b, p);
        const int g = r.Geval("G");
        r.Last(b, g, 1, -10.0, 0.0, 12.0);
        g_Model.g_pBalken->current = 0;
        BepaalVeldenAlleBalken(g_Model);
    }
    void TearDown() override {
        RekSpyClose();
        if (CRekspyGrootDlg* d = RekSpyGrootDialoog()) d->close();
        QApplication::processEvents();
        g_Model.VrijAlles();
        GrafResultatenVergeten();
    }
};

}  // namespace

TEST_F(SpionPagina, RangeMarkerAndValuesAtTheMarker) {
    CRekspyGrootDlg* d = RekSpyGrootOpen(nullptr, 0, 3.0, 0);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    // The whole beam at first.
    EXPECT_TRUE(d->HeleBalk()->isChecked());
    EXPECT_EQ(d->VeldenVeld()->text(), "1-2");
    EXPECT_EQ(d->LengteVeld()->text(), "12.000");
    // Hand case: R = 3/8 q l = 22.5 kN at the end supports; at 3 m M = 22.5 x 3 - 10 x 3^2 / 2 = 22.5 kNm
    // (sagging), at the middle support q l^2 / 8 = 45 kNm (hogging), the shear there 5/8 q l = 37.5 kN.
    EXPECT_NEAR(std::fabs(Getal(d->Waarde(0, 0))), 22.5, 0.01);
    d->ZetPositie(6.0);
    EXPECT_NEAR(std::fabs(Getal(d->Waarde(0, 0))), 45.0, 0.01);
    EXPECT_NEAR(std::fabs(Getal(d->Waarde(1, 0))), 37.5, 0.01);
    lmtuitest::Plaatje(d, "spion_groot.png");
    // The load doubled: after the change the page shows q l^2 / 8 = 90 kNm, not the value before.
    RekSpyGrootInstalleer();
    KpVeldlastLijst(*GetBalk(g_Model, 0), 0)->At<VeldLast>(0)->LoadStart = -20.0f;
    KpVeldlastLijst(*GetBalk(g_Model, 0), 0)->At<VeldLast>(0)->LoadEnd = -20.0f;
    HertekenGrafischeVensters();
    EXPECT_NEAR(std::fabs(Getal(d->Waarde(0, 0))), 90.0, 0.01);

    // The second span only: start 6, length 6; a marker at 3 m moves to 6 m.
    d->ZetPositie(3.0);
    d->VeldenVeld()->setText("2");
    emit d->VeldenVeld()->editingFinished();
    EXPECT_FALSE(d->HeleBalk()->isChecked());
    EXPECT_EQ(d->VanafVeld()->text(), "6.000");
    EXPECT_EQ(d->LengteVeld()->text(), "6.000");
    EXPECT_DOUBLE_EQ(d->Bereik().positie, 6.0);
    // An unreadable span text says how it is written and leaves the range.
    d->VeldenVeld()->setText("x");
    emit d->VeldenVeld()->editingFinished();
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Waarschuwing");
    EXPECT_EQ(d->VeldenVeld()->text(), "2");

    // Dragging the marker: to the middle of the span, then beyond the range's end (it stays at 12 m).
    QWidget* diagram = d->Diagram();
    const int y = diagram->height() / 2;
    int x = d->MarkeringX();
    ASSERT_GE(x, 0);
    QTest::mousePress(diagram, Qt::LeftButton, {}, QPoint(x, y));
    const int midden = (x + diagram->width()) / 2;
    QTest::mouseMove(diagram, QPoint(midden, y));
    QTest::mouseRelease(diagram, Qt::LeftButton, {}, QPoint(midden, y));
    EXPECT_GT(d->Bereik().positie, 6.5);
    EXPECT_LT(d->Bereik().positie, 12.0);
    x = d->MarkeringX();
    QTest::mousePress(diagram, Qt::LeftButton, {}, QPoint(x, y));
    QTest::mouseMove(diagram, QPoint(diagram->width() - 1, y));
    QTest::mouseRelease(diagram, Qt::LeftButton, {}, QPoint(diagram->width() - 1, y));
    EXPECT_DOUBLE_EQ(d->Bereik().positie, 12.0);
    EXPECT_EQ(d->PositieVeld()->text(), "12.000");

    // Start and length typed: the spans follow.
    d->VanafVeld()->setText("1");
    d->LengteVeld()->setText("6");
    emit d->LengteVeld()->editingFinished();
    EXPECT_EQ(d->VeldenVeld()->text(), "1-2");
    EXPECT_DOUBLE_EQ(d->Bereik().positie, 7.0);

    // "<<": the compact spy at the same beam and position.
    d->findChild<QPushButton*>(QStringLiteral("13014"))->click();
    QApplication::processEvents();
    ASSERT_TRUE(RekSpyIsOpen());
    EXPECT_EQ(RekSpyDialoog()->PositieVeld()->text(), "7.000");
    EXPECT_EQ(RekSpyDialoog()->BalkVeld()->value(), 1);
}

// "Reacties": the reactions of the supports in the range in the shear force panel, 3/8 q l = 22.5 kN at the end
// supports and 10/8 q l = 75 kN at the middle one; "Afdrukken": the page on paper with the set, the range, the
// diagrams and the values at the marker, printed to a PDF file.
TEST_F(SpionPagina, ReactionsAndPrinting) {
    CRekspyGrootDlg* d = RekSpyGrootOpen(nullptr, 0, 6.0, 0);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->FiguurInvoer(), nullptr);
    EXPECT_TRUE(d->FiguurInvoer()->steunpuntReacties.empty());
    d->ReactieKeuze()->setChecked(true);
    ASSERT_NE(d->FiguurInvoer(), nullptr);
    const auto& r = d->FiguurInvoer()->steunpuntReacties;
    ASSERT_EQ(r.size(), 3u);
    const double verwacht[3] = {22.5, 75.0, 22.5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r[static_cast<size_t>(i)].first, verwacht[i], 1e-6) << i;
        EXPECT_NEAR(r[static_cast<size_t>(i)].second, verwacht[i], 1e-6) << i;
    }
    lmtuitest::Plaatje(d, "spion_groot_reacties.png");
    // Written in the figure: "R=75.00" under the middle support.
    const KpgDocument doc = d->AfdrukDocument();
    const std::string tekst = kpg_TekstUitvoer(doc);
    EXPECT_NE(tekst.find("UITVOERSPION"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("BG 1: G"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Balk 1, veld(en) 1-2: vanaf 0.000 m, lengte 12.000 m"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Resultaten op 6.000 m:"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("45.00"), std::string::npos) << tekst;
    size_t figuren = 0;
    bool reactie = false;
    for (const KpgPagina& p : doc.paginas)
        for (const KpgPaginaFiguur& f : p.figuren) {
            ++figuren;
            for (const KpgOpdracht& o : f.tekening->opdrachten)
                reactie = reactie || o.tekst == "R=75.00";
        }
    EXPECT_EQ(figuren, 1u);
    EXPECT_TRUE(reactie);
    const std::string pdf = (std::filesystem::path(::testing::TempDir()) / "spion.pdf").string();
    std::filesystem::remove(pdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    ASSERT_TRUE(d->Afdrukken(printer));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

// "Spanningen": for the beam as an IPE400 (Wy = 1156e3 mm3 in the profile table) the normal stress at the middle
// support is M / Wy = 45e6 / 1156e3 = 38.9 N/mm2 with the moment's sign, and the comparison stress is at least
// that; a project with a standard greys the box, a section without stress data says so.
TEST_F(SpionPagina, StressesInTheDiagrams) {
    ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout();
    uint8_t* s = g_Model.proj.doorsneden[0].img.data();
    KpImgZetI16(s, kDoorsnedeType, 4);
    std::memset(s + kDoorsnedeOmschr24, 0, 24);
    std::memcpy(s + kDoorsnedeOmschr24, "IPE400", 6);
    g_Model.g_AlgGeg.Standard = 0;
    CRekspyGrootDlg* d = RekSpyGrootOpen(nullptr, 0, 6.0, 0);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->SpanningenKeuze()->isEnabled());
    ASSERT_NE(d->FiguurInvoer(), nullptr);
    EXPECT_TRUE(d->FiguurInvoer()->extra.empty());
    d->SpanningenKeuze()->setChecked(true);
    ASSERT_NE(d->FiguurInvoer(), nullptr);
    const auto& extra = d->FiguurInvoer()->extra;
    ASSERT_EQ(extra.size(), 2u);
    const auto& sigma = extra[0];
    const double M = [&] {
        const auto& l = d->FiguurInvoer()->lijn[kprekdrv::KP_MOMENT];
        for (size_t i = 0; i < l.x.size(); ++i)
            if (std::fabs(l.x[i] - 6.0) < 1e-4) return l.boven[i];
        return 0.0;
    }();
    ASSERT_NEAR(std::fabs(M), 45.0, 0.01);
    bool gevonden = false;
    for (size_t i = 0; i < sigma.lijn.x.size(); ++i)
        if (std::fabs(sigma.lijn.x[i] - 6.0) < 1e-4) {
            gevonden = true;
            EXPECT_NEAR(sigma.lijn.boven[i], M * 1e6 / 1156e3, 0.2);
            EXPECT_NEAR(std::fabs(sigma.lijn.boven[i]), 38.9, 0.1);
            EXPECT_GE(extra[1].lijn.boven[i], std::fabs(sigma.lijn.boven[i]) - 1e-9);
        }
    EXPECT_TRUE(gevonden);
    EXPECT_NEAR(std::max(std::fabs(sigma.max.waarde), std::fabs(sigma.min.waarde)), 38.9, 0.1);
    lmtuitest::Plaatje(d, "spion_groot_spanningen.png");
    // A section the profile library does not know: no stress panels, a message.
    std::memcpy(s + kDoorsnedeOmschr24, "ONBEKEND", 8);
    d->Vernieuw();
    EXPECT_TRUE(d->FiguurInvoer()->extra.empty());
    EXPECT_NE(d->findChildren<QLabel*>().size(), 0);
    bool melding = false;
    for (QLabel* l : d->findChildren<QLabel*>())
        melding = melding || l->text().contains(QStringLiteral("profiel 1 heeft geen spanningsgegevens"));
    EXPECT_TRUE(melding);
    // With a standard the box is off and greyed.
    g_Model.g_AlgGeg.Standard = 2;
    d->Vernieuw();
    EXPECT_FALSE(d->SpanningenKeuze()->isEnabled());
    EXPECT_FALSE(d->SpanningenKeuze()->isChecked());
    EXPECT_TRUE(d->FiguurInvoer()->extra.empty());
}
