// KpgLijstViewer.cpp - the paged list-output viewer (see KpgLijstViewer.h).
#include "KpgLijstViewer.h"

#include "KpgAfdruk.h"
#include "dazar_bestand.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One page drawn at a fixed width with the A4 aspect ratio.
class PaginaWidget : public QWidget {
public:
    PaginaWidget(const KpgDocument* doc, int index, QWidget* parent) : QWidget(parent), doc_(doc), index_(index)
    {
        setFixedSize(680, 962);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::gray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // Margins as on paper: 20 mm left, 15 mm right, 12 mm top and bottom of 210 x 297.
        const double mm = width() / 210.0;
        kpg_TekenPagina(p, *doc_, index_, QRectF(20 * mm, 12 * mm, 175 * mm, 273 * mm));
    }

private:
    const KpgDocument* doc_;
    int index_;
};

QPointer<KpgLijstViewer> gVenster;
int gGebruikt = 0;
void (*gVerouderdHaak)() = nullptr;
void (*gWaarschuwingen)(QWidget*) = nullptr;

}  // namespace

KpgLijstViewer::KpgLijstViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(this);
    auto* balk = new QHBoxLayout;
    auto* afdrukken = new QPushButton(QStringLiteral("Afdrukken..."), this);
    connect(afdrukken, &QPushButton::clicked, this, &KpgLijstViewer::Afdrukken);
    status_ = new QLabel(this);
    verouderdLabel_ = new QLabel(QStringLiteral("Uitvoer verouderd"), this);
    verouderdLabel_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    verouderdLabel_->hide();
    balk->addWidget(afdrukken);
    balk->addWidget(status_);
    balk->addStretch();
    balk->addWidget(verouderdLabel_);
    lay->addLayout(balk);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("rapport"));
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignHCenter);
    lay->addWidget(scroll_);
}

bool KpgLijstViewer::Laad(const std::string& bestand)
{
    KpgDocument doc;
    std::string fout;
    if (!kpg_LeesPaginaBestand(bestand, doc, &fout)) {
        status_->setText(QString::fromStdString(fout));
        return false;
    }
    bestand_ = bestand;
    doc_ = std::move(doc);
    ++herladen_;
    verouderd_ = false;
    verouderdLabel_->hide();
    Opbouwen();
    return true;
}

void KpgLijstViewer::Opbouwen()
{
    auto* pagina = new QWidget;
    auto* lay = new QVBoxLayout(pagina);
    for (size_t i = 0; i < doc_.paginas.size(); ++i)
        lay->addWidget(new PaginaWidget(&doc_, static_cast<int>(i), pagina));
    pagina->adjustSize();
    scroll_->setWidget(pagina);  // deletes the previous pages
    status_->setText(QStringLiteral("%1 pagina's").arg(doc_.paginas.size()));
}

void KpgLijstViewer::ZetVerouderd(bool verouderd)
{
    verouderd_ = verouderd;
    verouderdLabel_->setVisible(verouderd);
}

QWidget* KpgLijstViewer::RapportPaneel() const { return scroll_; }

void KpgLijstViewer::Afdrukken()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dlg(&printer, this);
    if (dlg.exec() == QDialog::Accepted)
        kpg_Afdrukken(doc_, printer);
}

KpgLijstViewer* GetLijstUitvoerVenster() { return gVenster.data(); }
int GetLijstUitvoerGebruikt() { return gGebruikt; }
void ZetLijstUitvoerVerouderdHaak(void (*haak)()) { gVerouderdHaak = haak; }
void ZetLijstUitvoerWaarschuwingenHaak(void (*haak)(QWidget*)) { gWaarschuwingen = haak; }

namespace {

// The window in the right two thirds of the work area with its frame inside it: the title bar below the top of
// the work area, not above it (placing the window itself at the top pushed the title bar off the screen). The
// window system's frame is known once the window has been shown (and may not hold the title bar yet); the top of
// the frame is at least the style's title-bar height.
void PlaatsInWerkgebied(QWidget* w, const QRect& werk)
{
    const QRect plaats(werk.left() + werk.width() / 3, werk.top(), werk.width() * 2 / 3, werk.height());
    const QRect binnen = w->geometry(), buiten = w->frameGeometry();
    const int links = binnen.left() - buiten.left(), rechts = buiten.right() - binnen.right();
    const int onder = buiten.bottom() - binnen.bottom();
    const int boven = std::max(binnen.top() - buiten.top(), w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w));
    w->setGeometry(plaats.adjusted(links, boven, -rechts, -onder));
}

}  // namespace

KpgLijstViewer* ToonLijstUitvoerVenster(QWidget* parent, const QString& titel, const std::string& bestand)
{
    QString volledig = titel;
    if (parent) {
        const QString hoofd = parent->window()->windowTitle();
        const qsizetype i = hoofd.indexOf(QStringLiteral(" - "));
        if (i >= 0)
            volledig += hoofd.mid(i);
    }
    // Default place: the right two thirds of the work area of the parent's screen.
    QScreen* scherm = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect werk = scherm ? scherm->availableGeometry() : QRect(0, 0, 1024, 768);

    if (gVenster && gVenster->Bestand() == bestand) {
        gVenster->Herlaad();
        gVenster->setWindowTitle(volledig);
        ActiveerLijstUitvoerVenster();
        PlaatsInWerkgebied(gVenster, werk);
        if (QWidget* paneel = gVenster->RapportPaneel())
            paneel->setFocus();
    } else {
        SluitLijstUitvoerVenster();
        gVenster = new KpgLijstViewer(parent);
        gVenster->setWindowTitle(volledig);
        PlaatsInWerkgebied(gVenster, werk);
        gVenster->Laad(bestand);
        gVenster->showNormal();
        PlaatsInWerkgebied(gVenster, werk);
    }
    if (gWaarschuwingen)
        gWaarschuwingen(parent);
    return gVenster.data();
}

void SluitLijstUitvoerVenster()
{
    if (gVenster)
        gVenster->close();  // deletes itself
    gVenster = nullptr;
}

void SluitOngebruiktLijstUitvoerVenster()
{
    if (gGebruikt == 0)
        SluitLijstUitvoerVenster();
}

void ResetLijstUitvoerSelectie() { gGebruikt = -1; }

void ParkeerLijstUitvoerVenster(QWidget* focus)
{
    if (!gVenster)
        return;
    gVenster->showMinimized();
    gVenster->setEnabled(false);
    if (focus)
        focus->setFocus();
}

void ActiveerLijstUitvoerVenster()
{
    if (!gVenster)
        return;
    if (gVenster->isMinimized())
        gVenster->showNormal();
    else
        gVenster->update();
    gVenster->raise();
    gVenster->activateWindow();
    gVenster->setEnabled(true);
}

void MeldLijstUitvoerVerouderd()
{
    if (gVenster)
        gVenster->ZetVerouderd(true);
    if (gVerouderdHaak)
        gVerouderdHaak();
}
