// The graphic window of the drawings (see TekeningVenster.h).
#include "TekeningVenster.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <algorithm>
#include <string>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "KpModel.h"
#include "dazarfig_qt.h"
#include "kplib_texts.h"

namespace {

// The record kind of the drawing window (the overview is 1, the view 2): no input mode applies to it.
constexpr int kGrafTekening = 3;

QPointer<CTekeningVenster>& Venster()
{
    static QPointer<CTekeningVenster> v;
    return v;
}

}  // namespace

// ---- the picture ----------------------------------------------------------------------------------

CTekeningBeeld::CTekeningBeeld(GrafVenster& record, TekeningVensterStaat& staat, QWidget* parent)
    : QWidget(parent), record_(record), staat_(staat)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setMinimumSize(120, 90);
    setObjectName("TekeningBeeld");
}

void CTekeningBeeld::Schilder_(GrafVenster& v, TekeningVensterStaat& st, QPainter& p, int breedte, int hoogte)
{
    v.clientBreedte = breedte;
    v.clientHoogte = hoogte;
    v.ctx.iPrinting = 0;
    kpg_Init(&v.ctx, breedte, hoogte);
    TekenTekeningVenster(v, g_Model, st);
    KpgQtTeken(p, *v.ctx.fig.tekening);
    GrafVensterNaPaint(v);
}

CGrafVensterWidget::Schilder CTekeningBeeld::Schilder()
{
    TekeningVensterStaat* st = &staat_;
    return [st](GrafVenster& v) { TekenTekeningVenster(v, g_Model, *st); };
}

QImage CTekeningBeeld::Render(GrafVenster& record, TekeningVensterStaat& staat, int breedte, int hoogte)
{
    KpgQtTekstMaatInstalleren();
    QImage img(breedte, hoogte, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Schilder_(record, staat, p, breedte, hoogte);
    return img;
}

void CTekeningBeeld::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // A paint asked for while this one runs (events handled by a progress message) waits for the next.
    if (schildertNu_)
        return;
    schildertNu_ = true;
    Schilder_(record_, staat_, p, width(), height());
    schildertNu_ = false;
    VolgSchuifbalken();
}

void CTekeningBeeld::ZetSchuifbalken(QScrollBar* h, QScrollBar* v)
{
    hBalk_ = h;
    vBalk_ = v;
    for (int r = 0; r < 2; ++r) {
        QScrollBar* b = r == 0 ? h : v;
        if (!b)
            continue;
        b->setRange(0, 0);
        connect(b, &QScrollBar::valueChanged, this, [this, r](int w) { OnSchuif(r, w); });
    }
}

void CTekeningBeeld::VolgSchuifbalken()
{
    if (!hBalk_ || !vBalk_)
        return;
    ::ZetSchuifbalken(record_, hStand_, vStand_);
    schuiftNu_ = true;
    ZetQtSchuifbalken(hBalk_, vBalk_, hStand_, vStand_);
    schuiftNu_ = false;
}

void CTekeningBeeld::OnSchuif(int richting, int waarde)
{
    if (schuiftNu_)
        return;  // the bars being set from the view
    schuiftNu_ = true;
    SchuifBalk& stand = richting == 0 ? hStand_ : vStand_;
    if (SchuifVenster(record_, richting, stand, waarde)) {
        stand.pos = waarde;
        update();
    }
    schuiftNu_ = false;
}

void CTekeningBeeld::Zoom(int actie)
{
    // Every click counts, also when the picture has not been painted since the last one; before the first
    // paint there is no view to zoom.
    if (staat_.beeldGezet || actie == 2)
        HerberekenVensterSchaal(record_, actie);
    VolgSchuifbalken();
    update();
}

void CTekeningBeeld::wheelEvent(QWheelEvent* e)
{
    if (!record_.painted)
        return;
    const double stappen = e->angleDelta().y() / 120.0;
    if (e->modifiers() & Qt::ControlModifier) {
        ZoomOpPunt(record_, e->position().x(), e->position().y(), stappen * 0.1);
    } else if (stappen != 0) {
        // Scrolling: a tenth of the window up (away from the user) or down.
        const double d = height() / 10.0 * (stappen > 0 ? 1 : -1);
        PanVenster(record_, 0, 0, 0, d);
    }
    VolgSchuifbalken();
    update();
}

void CTekeningBeeld::mousePressEvent(QMouseEvent* e)
{
    // Nothing in a drawing is picked: the left and middle buttons both move the picture.
    if (e->button() == Qt::MiddleButton || e->button() == Qt::LeftButton) {
        pan_ = true;
        anker_ = e->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
    }
}

void CTekeningBeeld::mouseMoveEvent(QMouseEvent* e)
{
    if (!pan_ || !record_.painted)
        return;
    const QPoint pt = e->position().toPoint();
    PanVenster(record_, anker_.x(), anker_.y(), pt.x(), pt.y());
    anker_ = pt;
    VolgSchuifbalken();
    update();
}

void CTekeningBeeld::mouseReleaseEvent(QMouseEvent*)
{
    pan_ = false;
    unsetCursor();
}

void CTekeningBeeld::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Plus: Zoom(0); break;
    case Qt::Key_Minus: Zoom(1); break;
    case Qt::Key_Home: Zoom(2); break;
    default: QWidget::keyPressEvent(e);
    }
}

// ---- the window -----------------------------------------------------------------------------------

CTekeningVenster::CTekeningVenster(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("TekeningVenster");
    record_.soort = kGrafTekening;
    kpg_InitthDC(&record_.ctx);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* balk = new QHBoxLayout;
    balk->setContentsMargins(2, 2, 2, 2);
    beeld_ = new CTekeningBeeld(record_, staat_, this);
    struct Knop {
        int id;
        const char* tekst;
        const char* tip;
        int actie;
    };
    for (const Knop& k : {Knop{15206, "+", "Inzoomen", 0}, Knop{15207, "-", "Uitzoomen", 1}, Knop{15208, "[ ]", "Alles tonen", 2},
                          Knop{1920, "Afdrukken", "Afdrukken huidig venster", 3}}) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString("TekeningKnop%1").arg(k.id));
        b->setText(QString::fromUtf8(k.tekst));
        b->setToolTip(QString::fromUtf8(k.tip));
        b->setAutoRaise(true);
        const int actie = k.actie;
        if (actie == 3)
            connect(b, &QToolButton::clicked, this, [this] { Afdrukken(); });
        else
            connect(b, &QToolButton::clicked, this, [this, actie] { beeld_->Zoom(actie); });
        balk->addWidget(b);
        knoppen_.push_back(b);
    }
    balk->addStretch(1);
    l->addLayout(balk);
    // The picture with its scroll bars right and below.
    auto* rooster = new QGridLayout;
    rooster->setContentsMargins(0, 0, 0, 0);
    rooster->setSpacing(0);
    hBalk_ = new QScrollBar(Qt::Horizontal, this);
    vBalk_ = new QScrollBar(Qt::Vertical, this);
    hBalk_->setObjectName("TekeningSchuifH");
    vBalk_->setObjectName("TekeningSchuifV");
    rooster->addWidget(beeld_, 0, 0);
    rooster->addWidget(vBalk_, 0, 1);
    rooster->addWidget(hBalk_, 1, 0);
    beeld_->ZetSchuifbalken(hBalk_, vBalk_);
    l->addLayout(rooster, 1);
    resize(800, 560);
}

void CTekeningVenster::Afdrukken() { AfdrukkenGrafVenster(this, record_, beeld_->Schilder()); }

QToolButton* CTekeningVenster::Knop(int commando) const
{
    for (QToolButton* k : knoppen_)
        if (k->objectName() == QString("TekeningKnop%1").arg(commando))
            return k;
    return nullptr;
}

void CTekeningVenster::Toon(int soort, const DxfTekenInstellingen& t, int balk, std::vector<SteunpuntReactie> reacties)
{
    // A new drawing (or the reinforcement drawing of another beam) opens on its own first view.
    if (soort != staat_.soort || (soort == 2 && balk != staat_.balk))
        staat_.beeldGezet = false;
    staat_.soort = soort;
    staat_.balk = balk;
    staat_.t = t;
    staat_.reacties = std::move(reacties);
    // The captions of the toolbox's drawing buttons: "Palenplan", "Balkenplan", "Wapening".
    static const char* namen[] = {"Palenplan", "Balkenplan", "Wapening"};
    std::string naam = GetResTekst(nullptr, "MAATVTOOLBOX", 3 + soort);
    if (naam.empty() || naam == std::to_string(3 + soort))
        naam = soort >= 0 && soort < 3 ? namen[soort] : "";
    setWindowTitle(QString::fromUtf8(naam.c_str()));
    GrafVensterOngeldig(record_);
    beeld_->update();
}

CTekeningVenster* TekeningVenster(QWidget* frame, bool maak)
{
    QPointer<CTekeningVenster>& v = Venster();
    if (!v && maak)
        v = new CTekeningVenster(frame);
    return v.data();
}

void ToonTekeningInVenster(QWidget* frame, int soort, const DxfTekenInstellingen& t, std::vector<SteunpuntReactie> reacties)
{
    // The concrete design made current here, never while the window paints.
    TekeningFiguurVoorbereiden(g_Model, soort, frame);
    CTekeningVenster* v = TekeningVenster(frame, true);
    const int balk = g_Model.g_pBalken && g_Model.g_pBalken->count > 0
                         ? std::clamp(GetActieveBalk(), 0, g_Model.g_pBalken->count - 1)
                         : -1;
    v->Toon(soort, t, balk, std::move(reacties));
    v->show();
    v->raise();
}
