#include "ProfielDxfDialoog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "ProfDlgToestand.h"
#include "kplib_msgbox.h"

namespace {

void (*g_haak)(CProfielDxfDlg&) = nullptr;

}  // namespace

CProfielDxfDlg::CProfielDxfDlg(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle("DXF Import");
    auto* vorm = new QFormLayout(this);
    bestand_ = new QLineEdit(this);
    auto* kies = new QPushButton("...", this);
    auto* rij = new QHBoxLayout;
    rij->addWidget(bestand_, 1);
    rij->addWidget(kies);
    vorm->addRow("Bestand", rij);
    laag_ = new QComboBox(this);
    laag_->setEditable(false);
    vorm->addRow("Laag", laag_);
    naam_ = new QLineEdit(this);
    naam_->setMaxLength(24);
    vorm->addRow("Naam", naam_);
    type_ = new QComboBox(this);
    // The kinds of own profiles: the material kind follows the type (steel for 90, concrete for 97 to 99).
    type_->addItem("Eigen betonprofiel", 99);
    type_->addItem("Breedplaatvloer", 97);
    type_->addItem("Kanaalplaatvloer", 98);
    type_->addItem("Eigen staalprofiel", 90);
    vorm->addRow("Soort", type_);
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoppen->button(QDialogButtonBox::Cancel)->setText("Annuleren");
    vorm->addRow(knoppen);
    connect(knoppen, &QDialogButtonBox::accepted, this, &CProfielDxfDlg::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(bestand_, &QLineEdit::editingFinished, this, [this] { LeesLagen(); });
    connect(kies, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, "DXF-bestand", bestand_->text(), "DXF (*.dxf *.DXF)");
        if (f.isEmpty()) return;
        bestand_->setText(f);
        LeesLagen();
    });
}

void CProfielDxfDlg::LeesLagen()
{
    const QString vorige = laag_->currentText();
    laag_->clear();
    for (const std::string& l : ProfDlg_DxfLagen(bestand_->text().toStdString())) laag_->addItem(QString::fromStdString(l));
    const int i = laag_->findText(vorige);
    if (i >= 0) laag_->setCurrentIndex(i);
}

ProfDlgDxfKeuze CProfielDxfDlg::Keuze() const
{
    ProfDlgDxfKeuze k;
    k.bestand = bestand_->text().toStdString();
    k.laag = laag_->currentText().toStdString();
    k.naam = naam_->text().trimmed().toStdString();
    k.type = static_cast<int16_t>(type_->currentData().toInt());
    return k;
}

void CProfielDxfDlg::accept()
{
    std::string fout;
    if (ProfDlg_DxfImporteer(ProfDlg_Toestand(), Keuze(), &fout) != 1) {
        VrMessageBoxRegular(this, fout.c_str(), "DXF Import", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    QDialog::accept();
}

bool ProfDlg_DxfImportDialoog(QWidget* ouder)
{
    CProfielDxfDlg dlg(ouder);
    if (g_haak) {
        g_haak(dlg);
        return dlg.result() == QDialog::Accepted;
    }
    return dlg.exec() == QDialog::Accepted;
}

void ProfDlg_ZetDxfDialoogHaak(void (*haak)(CProfielDxfDlg&)) { g_haak = haak; }
