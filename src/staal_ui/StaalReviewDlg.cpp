// The review of a carry-over of the steel data (see StaalReviewDlg.h).
#include "StaalReviewDlg.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "KpModel.h"
#include "StaalHerinitOverzicht.h"
#include "kplib_texts.h"

namespace {

class ReviewDlg : public QDialog {
public:
    explicit ReviewDlg(QWidget* ouder) : QDialog(ouder) {
        setWindowTitle(QString::fromUtf8("Staal her-initialisaties"));
        setModal(false);
        setAttribute(Qt::WA_DeleteOnClose);
        auto* hoofd = new QVBoxLayout(this);
        tabs_ = new QTabWidget;
        hoofd->addWidget(tabs_);
        tabs_->addTab(Pagina(true), Tekst(1403, 0, "Per tabel"));
        tabs_->addTab(Pagina(false), Tekst(1403, 1, "Per veld"));
        auto* knoppen = new QHBoxLayout;
        knoppen->addStretch(1);
        auto* sluit = new QPushButton("Sluiten");
        knoppen->addWidget(sluit);
        knoppen->addWidget(new QPushButton("Help"));
        hoofd->addLayout(knoppen);
        connect(sluit, &QPushButton::clicked, this, &QDialog::close);
        connect(tabs_, &QTabWidget::currentChanged, this, [this] { Vul(); });
        Vul();
    }
    // The page's lists: the first list (tables or elements), the second (elements or tables).
    QListWidget* eerste_[2] = {};
    QListWidget* tweede_[2] = {};
    QLabel* reden_[2] = {};
    QPushButton* een_[2] = {};
    QPushButton* alles_[2] = {};

    bool PerTabel() const { return tabs_->currentIndex() == 0; }

    // Fills the current page anew; closes the window when nothing is left to review.
    void Vul() {
        const int p = PerTabel() ? 0 : 1;
        vullen_ = true;
        eerste_[p]->clear();
        if (p == 0) {
            for (int s : StaalReview_Soorten(g_Model))
                for (int e : StaalReview_Elementen(g_Model, s)) {
                    (void)e;
                    auto* it = new QListWidgetItem(QString::fromUtf8(StaalReview_TabelNaam(s)), eerste_[p]);
                    it->setData(Qt::UserRole, s);
                }
        } else {
            for (int e = 0; e < static_cast<int>(g_Model.proj.stlVelden.size()); ++e)
                if (!StaalReview_Tabellen(g_Model, e).empty()) {
                    auto* it = new QListWidgetItem(QString::fromUtf8(StaalReview_ElementNaam(g_Model, e)), eerste_[p]);
                    it->setData(Qt::UserRole, e);
                }
        }
        vullen_ = false;
        if (eerste_[p]->count() == 0) {
            close();
            return;
        }
        eerste_[p]->setCurrentRow(0);
        VulTweede();
    }

    void VulTweede() {
        const int p = PerTabel() ? 0 : 1;
        if (!eerste_[p]->currentItem()) return;
        const int sleutel = eerste_[p]->currentItem()->data(Qt::UserRole).toInt();
        vullen_ = true;
        tweede_[p]->clear();
        if (p == 0)
            for (int e : StaalReview_Elementen(g_Model, sleutel)) {
                auto* it = new QListWidgetItem(QString::fromUtf8(StaalReview_ElementNaam(g_Model, e)), tweede_[p]);
                it->setData(Qt::UserRole, e);
            }
        else
            for (int s : StaalReview_Tabellen(g_Model, sleutel)) {
                auto* it = new QListWidgetItem(QString::fromUtf8(StaalReview_TabelNaam(s)), tweede_[p]);
                it->setData(Qt::UserRole, s);
            }
        vullen_ = false;
        tweede_[p]->setCurrentRow(0);
        Gekozen();
    }

    // The chosen element and table: its page opened at the element, the reason shown.
    void Gekozen() {
        int soort = 0, e = 0;
        if (!Keuze(soort, e)) return;
        const int p = PerTabel() ? 0 : 1;
        reden_[p]->setText(QString::fromUtf8(StaalReview_Reden(StaalReview_Code(g_Model, soort, e))));
        if (!vullen_ && StaalInitDlg_OpenTabel()) StaalInitDlg_OpenTabel()(soort, e);
    }

    bool Keuze(int& soort, int& e) const {
        const int p = PerTabel() ? 0 : 1;
        if (!eerste_[p]->currentItem() || !tweede_[p]->currentItem()) return false;
        const int a = eerste_[p]->currentItem()->data(Qt::UserRole).toInt();
        const int b = tweede_[p]->currentItem()->data(Qt::UserRole).toInt();
        soort = p == 0 ? a : b;
        e = p == 0 ? b : a;
        return true;
    }

    void KeurEenGoed() {
        int soort = 0, e = 0;
        if (!Keuze(soort, e)) return;
        StaalReview_Goedkeuren(g_Model, soort, e);
        const int p = PerTabel() ? 0 : 1;
        delete tweede_[p]->takeItem(tweede_[p]->currentRow());
        if (tweede_[p]->count() == 0) Vul();
        else Gekozen();
    }

private:
    static QString Tekst(int tabel, int regel, const char* standaard) {
        const std::string t = GetResTekst(nullptr, tabel, regel);
        return QString::fromUtf8(t.empty() ? standaard : t.c_str());
    }

    QWidget* Pagina(bool perTabel) {
        const int p = perTabel ? 0 : 1;
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        l->addWidget(new QLabel(QString::fromUtf8("U hebt gewijzigd in de geometrie gegevens.")));
        l->addWidget(new QLabel(QString::fromUtf8(perTabel ? "Hierdoor zijn de volgende tabellen aangepast:"
                                                           : "Hierdoor zijn de volgende staalvelden aangepast:")));
        eerste_[p] = new QListWidget;
        l->addWidget(eerste_[p]);
        auto* r = new QHBoxLayout;
        r->addWidget(new QLabel("Reden:"));
        reden_[p] = new QLabel;
        r->addWidget(reden_[p], 1);
        l->addLayout(r);
        l->addWidget(new QLabel(QString::fromUtf8(perTabel ? "In deze tabel zijn de volgende velden aangepast:"
                                                           : "Van dit staalveld zijn de volgende gegevens aangepast:")));
        tweede_[p] = new QListWidget;
        l->addWidget(tweede_[p]);
        l->addWidget(new QLabel(
            QString::fromUtf8("U kunt de bijbehorende tabel openen door op de betreffende regel te klikken.")));
        auto* g = new QHBoxLayout;
        g->addWidget(new QLabel("Goedkeuren:"));
        een_[p] = new QPushButton("Dit staalveld in deze tabel");
        alles_[p] = new QPushButton("Alles");
        g->addWidget(een_[p]);
        g->addWidget(alles_[p]);
        g->addStretch(1);
        l->addLayout(g);
        connect(eerste_[p], &QListWidget::currentRowChanged, this, [this] {
            if (!vullen_) VulTweede();
        });
        connect(tweede_[p], &QListWidget::currentRowChanged, this, [this] {
            if (!vullen_) Gekozen();
        });
        connect(een_[p], &QPushButton::clicked, this, [this] { KeurEenGoed(); });
        connect(alles_[p], &QPushButton::clicked, this, [this] {
            StaalInitDlg_WisAlleCodes(g_Model);
            close();
        });
        return w;
    }

    QTabWidget* tabs_ = nullptr;
    bool vullen_ = false;
};

QPointer<ReviewDlg>& Venster() {
    static QPointer<ReviewDlg> v;
    return v;
}

}  // namespace

std::function<void(int, int)>& StaalInitDlg_OpenTabel() {
    static std::function<void(int, int)> f;
    return f;
}

QDialog* ToonStaalInitDlg(QWidget* hoofdvenster, bool alleenNodig) {
    (void)alleenNodig;  // an empty review shows nothing either way
    if (!StaalInitDlg_HeeftMeldingen(g_Model)) return nullptr;
    if (Venster()) return Venster();
    auto* d = new ReviewDlg(hoofdvenster);
    Venster() = d;
    d->show();
    return d;
}

bool StaalInitDlg_IsOpen() { return !Venster().isNull(); }

void StaalInitDlg_SluitVenster() {
    if (Venster()) Venster()->close();
}
