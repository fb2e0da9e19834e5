#include "VwapDwarsDetailVenster.h"

#include <QDialog>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "GrafOverzicht.h"
#include "KpModel.h"
#include "ruzer1_dwarsdetail.h"
#include "ruzer1_run.h"

namespace {

QPointer<QDialog> g_venster;
QPlainTextEdit* g_tekst = nullptr;

}  // namespace

std::string ToonDwarskrachtDetail(KpModel& m, int balk, double x) {
    ruzer1::BetonBalkData* d = ruzer1::GetBalkBetonResultaat(balk);
    std::string tekst;
    if (d == nullptr) {
        tekst = "Dwarskrachtwapening is niet berekend/voorzien.";
    } else {
        const ruzer1::DwarsDetail w = ruzer1::BepaalDwarsDetail(m, *d, x * 1000.0);
        for (const std::string& r : ruzer1::DwarsDetailRegels(w, GetBalkLabelSoort(m, balk, 0))) tekst += r + "\n";
    }
    if (!g_venster) {
        g_venster = new QDialog;
        g_venster->setObjectName("DwarskrachtDetail");
        g_venster->setWindowTitle("Dwarskracht Detail berekening");
        g_venster->setAttribute(Qt::WA_DeleteOnClose, false);
        auto* l = new QVBoxLayout(g_venster);
        g_tekst = new QPlainTextEdit(g_venster);
        g_tekst->setReadOnly(true);
        g_tekst->setLineWrapMode(QPlainTextEdit::NoWrap);
        g_tekst->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        l->addWidget(g_tekst);
        g_venster->resize(720, 640);
    }
    g_tekst->setPlainText(QString::fromStdString(tekst));
    g_venster->show();
    g_venster->raise();
    return tekst;
}

QDialog* DwarskrachtDetailVenster() { return g_venster; }
