#include "ProfielSubPagina.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

#include "KpModel.h"
#include "KpModelRecords.h"
#include "ProfDlgToestand.h"
#include "ProfDlgVelden.h"
#include "ProfielFiguur.h"
#include "VrDialogTemplate.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Templates without controls of their own show the page of the library profiles.
VrDlgTemplate LaadSjabloon(int nummer)
{
    VrDlgTemplate t;
    if (!VrLoadDialogTemplate(nullptr, nummer, nullptr, t) || !VrDialogTemplateUsable(t) || t.controls.empty())
        VrLoadDialogTemplate(nullptr, 13506, nullptr, t);
    return t;
}

const char* const kKolommen[8] = {"z", "h", "x1", "b1", "x2", "b2", " ", "Materiaal"};

}  // namespace

CProfielenSubDlg::CProfielenSubDlg(QWidget* ouder, int sjabloon, std::function<void(bool)> opgeslagen,
                                   std::function<void(const std::string&)> melding)
    : QWidget(ouder), sjabloon_(sjabloon), opgeslagen_(std::move(opgeslagen)), melding_(std::move(melding))
{
    VrBuildDialog(this, LaadSjabloon(sjabloon));
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->setMinimumWidth(95);
    for (QComboBox* c : findChildren<QComboBox*>()) c->setMinimumWidth(95);
    if (QWidget* plaats = VrDlgItem(this, 1047)) {
        figuur_ = new CProfielFiguur(plaats);
        auto* l = new QVBoxLayout(plaats);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(figuur_);
        plaats->setMinimumSize(200, 200);
    }
    // The parts of a stacked section: z, h, x1, b1, x2, b2 in mm, top-layer part, material; the last line adds one.
    if (QWidget* plaats = VrDlgItem(this, 13999)) {
        delen_ = new QTableWidget(plaats);
        delen_->setColumnCount(8);
        QStringList koppen;
        for (const char* k : kKolommen) koppen << k;
        delen_->setHorizontalHeaderLabels(koppen);
        delen_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        delen_->horizontalHeader()->setStretchLastSection(true);
        delen_->setMinimumHeight(140);
        delen_->installEventFilter(this);
        auto* l = new QVBoxLayout(plaats);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(delen_);
        connect(delen_, &QTableWidget::cellChanged, this, [this](int r, int k) { DeelGewijzigd(r, k); });
    }
    Verbind();
}

void CProfielenSubDlg::Verbind()
{
    for (QWidget* w : VrDlgItems(this)) {
        const int id = VrDlgCtrlId(w);
        const ProfDlgVeld* v = ProfDlg_Veld(id);
        if (!v) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            connect(e, &QLineEdit::textEdited, this, [this, id](const QString& s) {
                if (bezig_) return;
                // An opening of the same size on both sides stays symmetric while b1 or h1 is typed.
                if (id == 13039 || id == 13022) {
                    const DoorsnedeGeg& d = ProfDlg_Toestand().werkkopie.d;
                    const bool volgt = id == 13039 ? ProfDlg_B2VolgtB1(d) : ProfDlg_H2VolgtH1(d);
                    if (auto* ander = qobject_cast<QLineEdit*>(VrDlgItem(this, id == 13039 ? 13041 : 13035)); ander && volgt) {
                        ander->setText(s);
                        ander->setModified(true);
                    }
                }
                // Width and height rename a parametric section at each keystroke.
                const DoorsnedeGeg& d = ProfDlg_Toestand().werkkopie.d;
                if ((id == 13017 || id == 13018) && d.Type == DRS_PARAMETRISCH && d.ShapeType != 27 && LeesVeld(id, s, false)) {
                    if (opgeslagen_) opgeslagen_(false);
                }
            });
            connect(e, &QLineEdit::editingFinished, this, [this, id, e] {
                if (bezig_ || !e->isModified()) return;
                e->setModified(false);
                if (LeesVeld(id, e->text(), true) && Controleer() && opgeslagen_) opgeslagen_(true);
            });
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->isEditable()) {
                // A list of proposals with free input (grades, bar counts and diameters).
                connect(c, &QComboBox::activated, this, [this, id, c](int) {
                    if (!bezig_ && LeesVeld(id, c->currentText(), true) && opgeslagen_) opgeslagen_(true);
                });
                if (QLineEdit* e = c->lineEdit())
                    connect(e, &QLineEdit::editingFinished, this, [this, id, c, e] {
                        if (bezig_ || !e->isModified()) return;
                        e->setModified(false);
                        if (LeesVeld(id, c->currentText(), true) && opgeslagen_) opgeslagen_(true);
                    });
            } else {
                connect(c, &QComboBox::activated, this, [this, id, c](int) {
                    if (bezig_) return;
                    ProfDlg_ZetKeuze(ProfDlg_Toestand(), id, c->currentData().toInt());
                    if (opgeslagen_) opgeslagen_(true);
                });
            }
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            connect(r, &QRadioButton::clicked, this, [this, id] {
                if (bezig_) return;
                ProfDlg_ZetKeuze(ProfDlg_Toestand(), id, ProfDlg_RadioWaarde(id));
                if (opgeslagen_) opgeslagen_(true);
            });
        } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
            connect(k, &QCheckBox::clicked, this, [this, id](bool aan) {
                if (bezig_) return;
                ProfDlg_ZetKeuze(ProfDlg_Toestand(), id, aan ? 1 : 0);
                if (opgeslagen_) opgeslagen_(true);
            });
        }
    }
}

void CProfielenSubDlg::Vernieuw()
{
    const ProfDlgToestand& st = ProfDlg_Toestand();
    bezig_ = true;
    for (QWidget* w : VrDlgItems(this)) {
        const int id = VrDlgCtrlId(w);
        const ProfDlgVeld* v = ProfDlg_Veld(id);
        if (!v) continue;
        w->setVisible(ProfDlg_IsZichtbaar(st, id));
        w->setEnabled(ProfDlg_IsBeschikbaar(st, id));
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (!e->hasFocus() || !e->isModified()) e->setText(Q(ProfDlg_VeldTekst(st, id)));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->clear();
            for (const ProfDlgKeuze& k : ProfDlg_KeuzeLijst(st, id, sjabloon_)) c->addItem(Q(k.tekst), k.waarde);
            if (c->isEditable()) c->setEditText(Q(ProfDlg_VeldTekst(st, id)));
            else c->setCurrentIndex(c->findData(ProfDlg_VeldKeuze(st, id)));
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            r->setAutoExclusive(false);
            r->setChecked(ProfDlg_VeldKeuze(st, id) == ProfDlg_RadioWaarde(id));
            r->setAutoExclusive(true);
        } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
            k->setChecked(ProfDlg_VeldKeuze(st, id) != 0);
        }
    }
    // A group whose controls are all hidden goes with them.
    for (QGroupBox* g : findChildren<QGroupBox*>()) {
        bool iets = false;
        for (QWidget* w : g->findChildren<QWidget*>())
            if (VrDlgCtrlId(w) > 0 && !w->isHidden()) iets = true;
        g->setVisible(iets);
    }
    VulDelen();
    bezig_ = false;
    if (figuur_) figuur_->update();
}

void CProfielenSubDlg::VulDelen()
{
    if (!delen_) return;
    const ProfDlgToestand& st = ProfDlg_Toestand();
    const DoorsnedeGeg& d = st.werkkopie.d;
    const int n = d.StackedParts ? d.NumberStackedParts : 0;
    delen_->setRowCount(std::min(n + 1, 25));
    for (int r = 0; r < delen_->rowCount(); ++r) {
        const bool leeg = r >= n;
        const GestapeldDeel p = leeg ? GestapeldDeel{} : d.StackedParts[r];
        const double waarden[6] = {p.ZcoordBottom, p.Height, p.XpositionBottom, p.BottomWidth, p.XpositionTop, p.TopWidth};
        for (int k = 0; k < 6; ++k) {
            char b[32];
            std::snprintf(b, sizeof b, "%.0f", waarden[k]);
            delen_->setItem(r, k, new QTableWidgetItem(leeg ? QString() : QString::fromLatin1(b)));
        }
        auto* vink = new QTableWidgetItem();
        vink->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        vink->setCheckState(!leeg && p.WithTopLayer ? Qt::Checked : Qt::Unchecked);
        delen_->setItem(r, 6, vink);
        auto* mat = new QComboBox(delen_);
        if (st.model)
            for (const ProfDlgMateriaalRegel& m : ProfDlg_MateriaalLijst(*st.model, 0xFFFFFFFFu)) mat->addItem(Q(m.tekst), m.index + 1);
        mat->setCurrentIndex(leeg ? -1 : mat->findData(p.MaterialID));
        connect(mat, &QComboBox::activated, this, [this, r, mat](int) {
            if (bezig_) return;
            if (ProfDlg_GestapeldZetCel(ProfDlg_Toestand(), r, 7, mat->currentData().toInt()) && opgeslagen_) opgeslagen_(true);
        });
        delen_->setCellWidget(r, 7, mat);
    }
}

void CProfielenSubDlg::DeelGewijzigd(int rij, int kolom)
{
    if (bezig_ || !delen_) return;
    ProfDlgToestand& st = ProfDlg_Toestand();
    QTableWidgetItem* it = delen_->item(rij, kolom);
    if (!it) return;
    bool ok = false;
    double v = 0;
    if (kolom == 6) {
        v = it->checkState() == Qt::Checked ? 1 : 0;
        ok = true;
    } else {
        v = it->text().trimmed().toDouble(&ok);
    }
    // The table is filled anew after the signal of its own cell has returned.
    if (!ok || !ProfDlg_GestapeldZetCel(st, rij, kolom, v)) {
        if (melding_) melding_("De ingevoerde waarde \"" + it->text().toStdString() + "\" ligt buiten het toegestane bereik.");
        QTimer::singleShot(0, this, [this] {
            bezig_ = true;
            VulDelen();
            bezig_ = false;
        });
        return;
    }
    QTimer::singleShot(0, this, [this] {
        if (opgeslagen_) opgeslagen_(true);
    });
}

bool CProfielenSubDlg::LeesVeld(int id, const QString& tekst, bool melden)
{
    ProfDlgToestand& st = ProfDlg_Toestand();
    const std::string s = tekst.trimmed().toStdString();
    const std::string voor = st.melding;
    if (ProfDlg_ZetVeld(st, id, s)) {
        st.invoerGeldig = true;
        if (melden && melding_ && st.melding == voor) melding_(st.melding);
        return true;
    }
    st.invoerGeldig = false;
    if (melden) {
        if (melding_) melding_("De ingevoerde waarde \"" + s + "\" ligt buiten het toegestane bereik.");
        Vernieuw();
    }
    return false;
}

bool CProfielenSubDlg::Controleer()
{
    for (QWidget* w : VrDlgItems(this)) {
        auto* e = qobject_cast<QLineEdit*>(w);
        if (!e) {
            if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) e = c->lineEdit();
        }
        if (!e || !e->isModified() || e->isReadOnly() || !e->isEnabled()) continue;
        const int id = VrDlgCtrlId(w);
        if (!ProfDlg_Veld(id)) continue;
        if (!LeesVeld(id, e->text(), true)) {
            e->setFocus();
            return false;
        }
        e->setModified(false);
    }
    return true;
}

bool CProfielenSubDlg::eventFilter(QObject* o, QEvent* e)
{
    // Delete removes the selected part of a stacked section.
    if (o == delen_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        const int rij = delen_->currentRow();
        if (ProfDlg_GestapeldVerwijder(ProfDlg_Toestand(), rij) && opgeslagen_) opgeslagen_(true);
        return true;
    }
    return QWidget::eventFilter(o, e);
}
