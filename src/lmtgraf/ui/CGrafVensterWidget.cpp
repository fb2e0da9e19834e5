// CGrafVensterWidget.cpp - a graphic window on Qt.
#include "CGrafVensterWidget.h"
#include "RekSpionDlg.h"

#include <QApplication>
#include <QBuffer>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include "GrafCommandos.h"
#include "GrafCursors.h"
#include "GrafOptiePopup.h"
#include "GrafSchaalPopup.h"
#include "GrafSelectie.h"
#include "GrafVensters.h"
#include "KpModel.h"
#include "KpUndo.h"
#include "LmtInstellingen.h"
#include "VrToolbarRegistry.h"
#include "dazar_bestand.h"
#include "dazarfig_qt.h"

namespace {

CGrafVensterWidget::MenuKiezer gMenuKiezer;
std::function<bool(int)> gFrameCommando;
std::function<void(bool, bool)> gVolgendProject;
std::function<std::string(int)> gFrameTekst;
std::function<void(const std::string&)> gStatusRoute;

// The highlight outline of a region: its polygon, or its box widened by 2 for small kinds.
void TekenMarkering(QPainter& p, const GrafVenster& v)
{
    if (v.highlight < 0 || v.highlight >= static_cast<int>(v.regios.regios.size()))
        return;
    const KpgRegio& r = v.regios.regios[static_cast<size_t>(v.highlight)];
    if (r.soort == 12)
        return;  // never outlined
    QPen pen(QColor(255, 0, 0), 1, Qt::DotLine);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (r.soort) {
    case 5: case 11: case 13: case 26: case 29: case 30: case 32: case 61: {
        QPolygonF poly;
        for (const KpgPunt& q : r.veelhoek)
            poly << QPointF(q.x, q.y);
        p.drawPolygon(poly);
        break;
    }
    default:
        p.drawRect(QRectF(QPointF(r.box[0] - 2, r.box[1] - 2), QPointF(r.box[2] + 2, r.box[3] + 2)));
    }
}

// A small picture of a corner-toolbar command.
QIcon KnopIcoon(int id)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    auto loep = [&](const char* teken) {
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        p.drawLine(QPointF(10, 10), QPointF(15, 15));
        p.drawText(QRectF(2, 2, 9, 9), Qt::AlignCenter, teken);
    };
    switch (id) {
    case 15206: loep("+"); break;
    case 15207: loep("-"); break;
    case 15208: p.drawRect(QRectF(2.5, 2.5, 11, 11)); p.drawRect(QRectF(5.5, 5.5, 5, 5)); break;
    case 15210: p.drawPixmap(0, 0, GrafCursorBeeld("MOVEWE").scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(0, 0, 16, 16)); break;
    case 6403:
        for (int i = 3; i <= 13; i += 5)
            for (int j = 3; j <= 13; j += 5)
                p.drawPoint(i, j);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        break;
    case 6404:
        for (int i = 3; i <= 13; i += 5)
            for (int j = 3; j <= 13; j += 5)
                p.drawPoint(i, j);
        p.drawLine(QPointF(8, 8), QPointF(14, 2));
        break;
    case 6400:
    case 6407:
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(4, 5), QPointF(12, 5));
        p.drawLine(QPointF(4, 8), QPointF(12, 8));
        p.drawLine(QPointF(4, 11), QPointF(9, 11));
        break;
    case 1920:
        p.drawRect(QRectF(2.5, 6.5, 11, 6));
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        break;
    default: break;
    }
    return QIcon(pm);
}

const char* KnopTip(int id)
{
    switch (id) {
    case 15206: return "Inzoomen";
    case 15207: return "Uitzoomen";
    case 15208: return "Alles tonen";
    case 15210: return "Pan";
    case 6403: return "Raster tonen";
    case 6404: return "Vangen op raster";
    case 1920: return "Afdrukken huidig venster";
    case 6400:
    case 6407: return "Opties";
    default: return "";
    }
}

// A command of the main frame; without the frame the windows' own commands.
bool FrameCommando(int id)
{
    if (gFrameCommando && gFrameCommando(id))
        return true;
    if (id == 21200) {
        ZetGrafischeInvoerModus(0);
        return true;
    }
    return GrafCommandoUitvoeren(id);
}

}  // namespace

int GrafBalkDikte()
{
    const QScreen* s = QApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return static_cast<int>(std::lround(24 * dpi / 96.0));
}

void ZetGrafStatusRoute(std::function<void(const std::string&)> route) { gStatusRoute = std::move(route); }

void CGrafVensterWidget::VolgModusCursor() { setCursor(GrafModusCursor(GetModusVoorVenster(record_))); }

void ZetGrafFrameRoutes(std::function<bool(int)> commando, std::function<std::string(int)> tekst)
{
    gFrameCommando = std::move(commando);
    gFrameTekst = std::move(tekst);
}

void ZetGrafVolgendProjectRoute(std::function<void(bool ctrl, bool shift)> route)
{
    gVolgendProject = std::move(route);
}

void CGrafVensterWidget::ZetMenuKiezer(MenuKiezer k) { gMenuKiezer = std::move(k); }

CGrafVensterWidget::CGrafVensterWidget(GrafVenster& record, Schilder schilder, QWidget* parent)
    : QWidget(parent), record_(record), schilder_(std::move(schilder))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 80);
    KpgQtTekstMaatInstalleren();
    hBalk_ = new QScrollBar(Qt::Horizontal, this);
    vBalk_ = new QScrollBar(Qt::Vertical, this);
    hBalk_->setObjectName("GrafSchuifH");
    vBalk_->setObjectName("GrafSchuifV");
    for (QScrollBar* b : {hBalk_, vBalk_}) {
        b->setRange(0, 0);
        b->setCursor(Qt::ArrowCursor);
    }
    connect(hBalk_, &QScrollBar::valueChanged, this, [this](int w) { OnSchuif(0, w); });
    connect(vBalk_, &QScrollBar::valueChanged, this, [this](int w) { OnSchuif(1, w); });
    hoek_ = new QWidget(this);
    hoek_->setObjectName("GrafHoekVak");
    hoek_->setCursor(Qt::ArrowCursor);
    hoek_->setAutoFillBackground(true);
    auto* l = new QHBoxLayout(hoek_);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
}

namespace {

// The corner buttons of a window as the native toolbar of its toolbar set: enabling and checking reach the
// buttons by their command; the state is the common-control toolbar's bits.
class HoekKnoppenToolbar final : public VrNativeToolbar {
public:
    explicit HoekKnoppenToolbar(const CGrafVensterWidget* venster) : venster_(venster) {}
    int EnableButton(uint32_t commandId, bool enable) override
    {
        QToolButton* k = venster_->HoekKnop(static_cast<int>(commandId));
        if (!k) return 0;
        k->setEnabled(enable);
        return 1;
    }
    int CheckButton(uint32_t commandId, bool check) override
    {
        QToolButton* k = venster_->HoekKnop(static_cast<int>(commandId));
        if (!k || !k->isCheckable()) return 0;
        k->setChecked(check);
        return 1;
    }
    int GetState(uint32_t commandId) override
    {
        const QToolButton* k = venster_->HoekKnop(static_cast<int>(commandId));
        if (!k) return -1;
        return (k->isEnabled() ? kVrToolbarStateEnabled : 0) | (k->isChecked() ? kVrToolbarStateChecked : 0);
    }

private:
    const CGrafVensterWidget* venster_;
};

}  // namespace

CGrafVensterWidget::~CGrafVensterWidget()
{
    if (set_) VrToolbarSetUnregister(set_.get());
}

void CGrafVensterWidget::ZetHoekKnoppen(const std::vector<int>& commandos)
{
    for (QToolButton* k : knoppen_)
        delete k;
    knoppen_.clear();
    for (int id : commandos) {
        auto* k = new QToolButton(hoek_);
        k->setObjectName(QString("GrafKnop%1").arg(id));
        k->setAutoRaise(true);
        k->setIcon(KnopIcoon(id));
        k->setToolTip(QString::fromUtf8(KnopTip(id)));
        k->setCheckable(id == 6403 || id == 6404 || id == 6407 || id == 6400);
        connect(k, &QToolButton::clicked, this, [this, id] {
            ActiveerGrafVenster(&record_);
            if (id == 1920)
                AfdrukkenGrafVenster(this);
            else if (id == 6407)
                HoekKnop(6407)->setChecked(
                    GrafInstPopup_Open(this, GrafInstPopup_SoortVoor(kPopup3d, kPopupSteunpuntOptOverzicht)));
            else if (id == 6400)
                HoekKnop(6400)->setChecked(GrafInstPopup_Open(this, GrafInstPopup_AanzichtSoort()));
            else
                GrafCommandoUitvoeren(id);
            Herteken();
        });
        hoek_->layout()->addWidget(k);
        knoppen_.push_back(k);
    }
    // The window's toolbar set: kind 3, its buttons the corner buttons.
    if (!set_) {
        set_ = std::make_unique<VrToolbarSet>();
        hoekToolbar_ = std::make_unique<HoekKnoppenToolbar>(this);
        set_->kind = 3;
        set_->imageToolbarId = 412;
        set_->toolbarStyle = 0x54840903;
        set_->nativeToolbar = hoekToolbar_.get();
        set_->placeholder = hoek_;
    }
    set_->entries.assign(1, VrToolbarSetEntry{});
    for (int id : commandos) set_->entries[0].buttons.push_back(static_cast<uint32_t>(id));
    VrToolbarSetRegister(set_.get());
    PlaatsSchuifbalken();
}

QToolButton* CGrafVensterWidget::HoekKnop(int commando) const
{
    for (QToolButton* k : knoppen_)
        if (k->objectName() == QString("GrafKnop%1").arg(commando))
            return k;
    return nullptr;
}

QRect CGrafVensterWidget::TekenGebied() const
{
    const int w = GrafBalkDikte();
    return QRect(0, 0, std::max(1, width() - w), std::max(1, height() - w));
}

void CGrafVensterWidget::PlaatsSchuifbalken()
{
    // Horizontal bar along the bottom up to the corner box, vertical bar along the right side, the corner
    // box (n buttons) in the bottom right corner.
    const int w = GrafBalkDikte();
    const int n = static_cast<int>(knoppen_.size());
    const int hoekBreedte = std::max(w, n * (w - 1));
    hBalk_->setGeometry(0, height() - w, std::max(0, width() - hoekBreedte), w);
    vBalk_->setGeometry(width() - w, 0, w, std::max(0, height() - w));
    hoek_->setGeometry(width() - hoekBreedte, height() - w, hoekBreedte, w);
    for (QToolButton* k : knoppen_) {
        k->setFixedSize(w - 1, w);
        k->setIconSize(QSize(w - 8, w - 8));
    }
}

void ZetQtSchuifbalken(QScrollBar* horizontaal, QScrollBar* verticaal, const SchuifBalk& h, const SchuifBalk& v)
{
    for (auto [b, s] : {std::pair{horizontaal, h}, std::pair{verticaal, v}}) {
        b->setRange(s.min, s.max);
        b->setPageStep(std::max(1, s.pagina));
        b->setSingleStep(std::max(1, std::min(s.pagina / 6, 100)));
        b->setValue(s.pos);
    }
}

void CGrafVensterWidget::ZetSchuifbalkenUitBeeld()
{
    ZetSchuifbalken(record_, hStand_, vStand_);
    schuiftNu_ = true;
    ZetQtSchuifbalken(hBalk_, vBalk_, hStand_, vStand_);
    schuiftNu_ = false;
}

void CGrafVensterWidget::OnSchuif(int richting, int waarde)
{
    if (schuiftNu_)
        return;  // a scroll inside a scroll, or the bars being set
    schuiftNu_ = true;
    if (SchuifVenster(record_, richting, richting == 0 ? hStand_ : vStand_, waarde)) {
        (richting == 0 ? hStand_ : vStand_).pos = waarde;
        update();
    }
    schuiftNu_ = false;
}

void CGrafVensterWidget::Herteken()
{
    GrafVensterOngeldig(record_);
    update(TekenGebied());
}

void CGrafVensterWidget::Schilder_(GrafVenster& v, const Schilder& schilder, QPainter& p, int breedte, int hoogte)
{
    v.clientBreedte = breedte;
    v.clientHoogte = hoogte;
    const int oud = v.highlight;
    KpgRegio vorige;
    if (oud >= 0 && oud < static_cast<int>(v.regios.regios.size()))
        vorige = v.regios.regios[static_cast<size_t>(oud)];
    v.ctx.iPrinting = 0;  // the screen (or an image of it), not a print job
    kpg_Init(&v.ctx, breedte, hoogte);
    if (schilder)
        schilder(v);
    KpgQtTeken(p, *v.ctx.fig.tekening);
    // Find the highlighted element again among the new regions.
    v.highlight = -1;
    if (oud >= 0)
        for (size_t i = 0; i < v.regios.regios.size(); ++i) {
            const KpgRegio& r = v.regios.regios[i];
            if (r.soort == vorige.soort && r.element == vorige.element && r.sub == vorige.sub &&
                r.subSoort == vorige.subSoort) {
                v.highlight = static_cast<int>(i);
                break;
            }
        }
    TekenMarkering(p, v);
    GrafVensterNaPaint(v);
}

QImage CGrafVensterWidget::Render(GrafVenster& record, const Schilder& schilder, int breedte, int hoogte)
{
    KpgQtTekstMaatInstalleren();
    QImage img(breedte, hoogte, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Schilder_(record, schilder, p, breedte, hoogte);
    return img;
}

void CGrafVensterWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect g = TekenGebied();
    p.setClipRect(g);
    p.fillRect(g, Qt::white);
    Schilder_(record_, schilder_, p, g.width(), g.height());
    if (teSelecteren_.soort != 0) {
        // The element placed by the last click.
        const GrafGeplaatst t = teSelecteren_;
        teSelecteren_ = {};
        for (size_t i = 0; i < record_.regios.regios.size(); ++i) {
            const KpgRegio& r = record_.regios.regios[i];
            if (r.soort == t.soort && r.element == t.element && (t.sub < 0 || r.sub == t.sub) &&
                (t.subSoort < 0 || r.subSoort == t.subSoort)) {
                record_.highlight = static_cast<int>(i);
                TekenMarkering(p, record_);
                break;
            }
        }
    }
    ZetSchuifbalkenUitBeeld();
    // The grid buttons show the switches, however they were changed (button, F7 and F9, the frame's command).
    const TekenInstellingen& t = GetTekenInstellingen();
    for (auto [id, aan] : {std::pair{6403, t.vlag[13].teken != 0}, std::pair{6404, t.vlag[14].teken != 0}})
        if (QToolButton* k = HoekKnop(id); k && k->isChecked() != aan)
            k->setChecked(aan);
    // The view's options button: enabled while its popup has something to show; a popup whose reason went (the
    // steel input closed) is closed.
    if (QToolButton* k = HoekKnop(6400)) {
        const int soort = GrafInstPopup_AanzichtSoort();
        if (QFrame* f = GrafInstPopup_Venster(this); f && f->property("soort").toInt() != soort)
            GrafInstPopup_Sluit(this);
        k->setEnabled(soort != 0);
        k->setChecked(GrafInstPopup_IsOpen(this));
    }
    if ((slepen_ || GrafBalkBezig() || GrafStramienBezig()) && !sleepBeeld_.lijnen.empty()) {
        QPen pen(QColor(0, 120, 255), 1, Qt::DashLine);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (const auto& lijn : sleepBeeld_.lijnen) {
            QPolygonF poly;
            for (const KpgPunt& q : lijn)
                poly << QPointF(q.x, q.y);
            p.drawPolyline(poly);
        }
        if (!sleepBeeld_.tekst.empty()) {
            p.setPen(QColor(0, 90, 200));
            // Kept inside the drawing area, so that a point near its edge still shows its text whole.
            const QString tekst = QString::fromStdString(sleepBeeld_.tekst);
            const QFontMetricsF fm(p.font());
            const double tx = std::clamp(sleepBeeld_.tx, 2.0, std::max(2.0, g.right() - fm.horizontalAdvance(tekst) - 2));
            const double ty = std::clamp(sleepBeeld_.ty, fm.ascent() + 2, std::max(fm.ascent() + 2, g.bottom() - fm.descent() - 2));
            p.drawText(QPointF(tx, ty), tekst);
        }
    }
    if (band_) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(bandVan_, bandTot_).normalized());
    }
}

void CGrafVensterWidget::resizeEvent(QResizeEvent*)
{
    PlaatsSchuifbalken();
    GrafInstPopup_Plaats(this);
    GrafVensterOngeldig(record_);
}

void CGrafVensterWidget::focusInEvent(QFocusEvent*) { ActiveerGrafVenster(&record_); }

void CGrafVensterWidget::mousePressEvent(QMouseEvent* e)
{
    ActiveerGrafVenster(&record_);
    if (!record_.painted)
        return;
    const QPoint pt = e->position().toPoint();
    if (e->button() == Qt::MiddleButton) {
        anker_ = pt;
        pan_ = true;
        ZetGrafischeInvoerModus(kModusPan);
        setCursor(GrafModusCursor(31));
        return;
    }
    if (e->button() == Qt::RightButton) {
        ContextMenu(pt);
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    bandVan_ = bandTot_ = pt;
    if (GetGrafischeInvoerModus() == kModusPan) {
        anker_ = pt;
        pan_ = true;
        return;
    }
    const int modus = GetModusVoorVenster(record_);
    magBand_ = modus == 0;
    if (modus != 0) {
        GrafGeplaatst nieuw;
        switch (GrafModusKlik(record_, g_Model, modus, pt.x(), pt.y(), &nieuw)) {
        case GrafKlikUitslag::geplaatst:
            emit ModelGewijzigd();
            if (nieuw.soort != 0) {
                // The new element is highlighted after the next paint and shown in its table or dialog.
                record_.highlight = -1;
                teSelecteren_ = nieuw;
                if (nieuw.bewerking.soort != GrafBewerkSoort::geen)
                    if (GrafBewerkHandler h = GetGrafBewerkHandler())
                        h(nieuw.bewerking);
            }
            HertekenGrafischeVensters();
            Herteken();
            break;
        case GrafKlikUitslag::balkGestart:
        case GrafKlikUitslag::stramienGestart:
            // The picture keeps its scale while the line is drawn.
            bewaardZoomed_ = record_.beeld.zoomed;
            record_.beeld.zoomed = 1;
            record_.highlight = -1;
            magBand_ = false;
            sleep_ = {};
            sleep_.laatsteX = sleep_.persX = pt.x();
            sleep_.laatsteY = sleep_.persY = pt.y();
            sleepBeeld_ = {};
            update(TekenGebied());
            break;
        default:
            break;
        }
        return;
    }
    const int i = ZoekRegioBijPunt(record_, pt.x(), pt.y());
    if (i < 0) {
        record_.highlight = -1;
    } else {
        sleepSoort_ = RegioActie(record_, g_Model, i, pt.x(), pt.y(), &sleep_, true, true);
        emit RegioGekozen(i);
        if (sleepSoort_ != 0) {
            magBand_ = false;
            slepen_ = true;
            sleepBeeld_ = {};
            setCursor(sleepSoort_ == 1 ? GrafModusCursor(30) : QCursor(Qt::SizeHorCursor));
        } else if (record_.regios.regios[static_cast<size_t>(i)].soort == 90) {
            magBand_ = false;
        }
    }
    // Shift-click in the overview while the profile dialog is open: the current section to the part under it.
    if (record_.soort == kGrafOverzicht && IsProfielDialoogOpen() && (e->modifiers() & Qt::ShiftModifier) &&
        KenProfielToeBijKlik(record_, g_Model, pt.x(), pt.y()) != ProfielKlik::niets) {
        emit ModelGewijzigd();
        HertekenGrafischeVensters();
        Herteken();
    }
    update(TekenGebied());
}

void CGrafVensterWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    ActiveerGrafVenster(&record_);
    if (!record_.painted || e->button() != Qt::LeftButton)
        return;
    Bewerk();
}

void CGrafVensterWidget::Bewerk()
{
    const RegioBewerking b = BewerkRegio(record_, g_Model, record_.highlight, sleepSoort_);
    if (b.soort == GrafBewerkSoort::geen)
        return;
    if (b.soort == GrafBewerkSoort::balk)
        HertekenAanzicht();  // the beam became current
    if (GrafBewerkHandler h = GetGrafBewerkHandler())
        h(b);
}

void CGrafVensterWidget::ToonStatus(const QPoint& pt)
{
    // The position under the mouse, in every mode, in the status bar's position pane.
    if (!gStatusRoute)
        return;
    double x = 0, y = 0;
    VensterPuntNaarModel(g_Model, record_, pt.x(), pt.y(), x, y);
    gStatusRoute(GrafStatusTekst(record_, g_Model, GetModusVoorVenster(record_), x, y));
}

void CGrafVensterWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!record_.painted)
        return;
    const QPoint pt = e->position().toPoint();
    if (pan_ && (e->buttons() & (Qt::MiddleButton | Qt::LeftButton))) {
        PanVenster(record_, anker_.x(), anker_.y(), pt.x(), pt.y());
        anker_ = pt;
        update(TekenGebied());
        return;
    }
    if (GrafBalkBezig() || GrafStramienBezig()) {
        if (!(e->buttons() & Qt::LeftButton)) {
            // The button came up outside the window: the line is not made.
            BeeindigTekenen(true);
        } else if (SleepBeweegt(sleep_, pt.x(), pt.y())) {
            sleepBeeld_ = GrafBalkBezig() ? GrafBalkVolg(record_, g_Model, pt.x(), pt.y())
                                          : GrafStramienVolg(record_, g_Model, pt.x(), pt.y());
            update(TekenGebied());
        }
        return;
    }
    if (slepen_) {
        if ((e->buttons() & Qt::LeftButton) && SleepBeweegt(sleep_, pt.x(), pt.y())) {
            sleepBeeld_ = SleepRegio(record_, g_Model, record_.highlight, sleepSoort_, pt.x(), pt.y(), sleep_);
            update(TekenGebied());
        }
        return;
    }
    if (magBand_ && (e->buttons() & Qt::LeftButton)) {
        band_ = true;
        bandTot_ = pt;
        setCursor(Qt::ArrowCursor);
        update(TekenGebied());
        return;
    }
    ToonStatus(pt);
    // The output spy follows the mouse along the beam of the view.
    if (record_.soort == kGrafAanzicht && RekSpyIsOpen() && g_Model.g_pBalken)
        RekSpyTrackMouse(g_Model.g_pBalken->current, kpg_MouseX(&record_.ctx, pt.x(), pt.y()), false);
    // Hovering: the cursor tells what a press would do.
    const int modus = GetModusVoorVenster(record_);
    QCursor c = GrafModusCursor(modus);
    if (modus == 0 && record_.soort == kGrafOverzicht && IsProfielDialoogOpen() &&
        (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        c = GrafModusCursor(15);  // a press assigns the section, a band selects beams
    } else if (modus == 0) {
        const int i = ZoekRegioBijPunt(record_, pt.x(), pt.y());
        const int soort = i >= 0 ? RegioActie(record_, g_Model, i, pt.x(), pt.y(), nullptr, false, false) : 0;
        if (soort == 1)
            c = GrafModusCursor(30);
        else if (soort == 2 || soort == 4)
            c = QCursor(Qt::SizeHorCursor);
    }
    setCursor(c);
}

void CGrafVensterWidget::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    if (e->button() == Qt::MiddleButton && pan_) {
        pan_ = false;
        ZetGrafischeInvoerModus(GetGrafischeInvoerModus() == kModusPan ? GetTerugModus() : 0);
        setCursor(GrafModusCursor(GetModusVoorVenster(record_)));
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    if (pan_) {
        pan_ = false;
        return;
    }
    if (GrafBalkBezig() || GrafStramienBezig()) {
        if (GrafBalkBezig())
            GrafBalkVolg(record_, g_Model, pt.x(), pt.y());
        else
            GrafStramienVolg(record_, g_Model, pt.x(), pt.y());
        BeeindigTekenen(false);
        return;
    }
    if (slepen_) {
        slepen_ = false;
        const bool verplaatst = sleep_.verplaatst != 0;
        sleepBeeld_ = {};
        setCursor(GrafModusCursor(GetModusVoorVenster(record_)));
        if (record_.painted && LaatRegioLos(record_, g_Model, record_.highlight, sleepSoort_, pt.x(), pt.y(), sleep_)) {
            emit ModelGewijzigd();
            HertekenGrafischeVensters();
        }
        sleepSoort_ = 0;
        if (verplaatst)
            Herteken();
        return;
    }
    if (!band_) {
        magBand_ = false;
        return;
    }
    band_ = false;
    magBand_ = false;
    bandTot_ = pt;
    const bool selectie = GetGrafischeInvoerModus() == 15 && record_.soort == kGrafOverzicht &&
                          (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    if (RubberBandTelt(bandVan_.x(), bandVan_.y(), bandTot_.x(), bandTot_.y(), selectie ? 1 : 50)) {
        const double x1 = kpg_MouseX(&record_.ctx, bandVan_.x(), bandVan_.y());
        const double y1 = kpg_MouseY(&record_.ctx, bandVan_.x(), bandVan_.y());
        const double x2 = kpg_MouseX(&record_.ctx, bandTot_.x(), bandTot_.y());
        const double y2 = kpg_MouseY(&record_.ctx, bandTot_.x(), bandTot_.y());
        if (selectie && record_.ctx.fig.tekenModus >= 4)  // the iso picture: the projected beams
            emit SelectieRechthoekProjectie(bandVan_.x(), bandVan_.y(), bandTot_.x(), bandTot_.y(),
                                            e->modifiers() & Qt::ControlModifier);
        else if (selectie)
            emit SelectieRechthoek(x1, y1, x2, y2, e->modifiers() & Qt::ControlModifier);
        else
            ZoomOpRechthoek(record_, x1, y1, x2, y2);
    }
    update(TekenGebied());
}

void CGrafVensterWidget::ContextMenu(const QPoint& pt)
{
    const int i = ZoekRegioBijPunt(record_, pt.x(), pt.y());
    if (i >= 0) {
        record_.highlight = i;
        sleepSoort_ = RegioActie(record_, g_Model, i, pt.x(), pt.y(), nullptr, true, false);
        update(TekenGebied());
    }
    QMenu menu(this);
    for (const GrafMenuItem& item : GrafContextMenu(record_, g_Model, GetGrafischeInvoerModus(), afdrukbaar_)) {
        if (item.id == 0) {
            menu.addSeparator();
            continue;
        }
        std::string tekst = item.tekst;
        if (tekst.empty() && gFrameTekst)
            tekst = gFrameTekst(item.id);
        if (tekst.empty())
            tekst = std::to_string(item.id);
        QAction* a = menu.addAction(QString::fromStdString(tekst));
        a->setData(item.id);
        a->setEnabled(!item.grijs);
    }
    // The window's size and visibility popups.
    menu.addSeparator();
    menu.addAction(QStringLiteral("Afmetingen..."))->setData(kGrafMenuAfmetingen);
    menu.addAction(QStringLiteral("Zichtbaarheid..."))->setData(kGrafMenuZichtbaarheid);
    int gekozen = 0;
    if (gMenuKiezer) {
        gekozen = gMenuKiezer(menu, mapToGlobal(pt));
    } else if (QAction* a = menu.exec(mapToGlobal(pt))) {
        gekozen = a->data().toInt();
    }
    if (gekozen != 0)
        VoerMenuCommandoUit(gekozen);
}

void CGrafVensterWidget::VoerMenuCommandoUit(int id)
{
    switch (id) {
    case 1920:
        AfdrukkenGrafVenster(this);
        break;
    case 6073:
        WisBalkSelectie();
        HertekenOverzicht();
        break;
    case 6074: {
        bool deels = false;
        SelecteerBalkenMetProfiel(g_Model, GrafHuidigeDoorsnede(), deels);
        if (deels)
            QMessageBox::warning(this, "Waarschuwing", "Balken met gedeeltelijk huidig profel zijn NIET geselecteerd");
        HertekenGrafischeVensters();
        break;
    }
    case 6121:
        Bewerk();
        break;
    case kGrafMenuAfmetingen:
        SchaalPopup_Open(this, hoek_, record_.soort == kGrafOverzicht);
        break;
    case kGrafMenuZichtbaarheid:
        ZichtbaarheidPopup_Open(this, hoek_);
        break;
    default:
        FrameCommando(id);
        Herteken();
        break;
    }
}

void CGrafVensterWidget::wheelEvent(QWheelEvent* e)
{
    if (!record_.painted)
        return;
    const double stappen = e->angleDelta().y() / 120.0;
    if (e->modifiers() & Qt::ControlModifier) {
        ZoomOpPunt(record_, e->position().x(), e->position().y(), stappen * 0.1);
        update(TekenGebied());
    } else if (stappen != 0) {
        // One line of vertical scrolling up (away from the user) or down.
        vBalk_->setValue(SchuifNieuwePositie(vStand_, stappen > 0 ? 0 : 1, 0));
    }
}

void CGrafVensterWidget::BeeindigTekenen(bool annuleer)
{
    bool gemaakt = false;
    int stramien = -1;
    if (GrafBalkBezig())
        gemaakt = GrafBalkEinde(g_Model, annuleer) == 1;
    if (GrafStramienBezig()) {
        stramien = GrafStramienEinde(g_Model, annuleer);
        gemaakt = stramien >= 0;
    }
    record_.beeld.zoomed = bewaardZoomed_;
    sleepBeeld_ = {};
    sleep_ = {};
    setCursor(GrafModusCursor(GetModusVoorVenster(record_)));
    if (gemaakt) {
        emit ModelGewijzigd();
        if (stramien >= 0) {
            teSelecteren_ = {13, stramien, -1, -1, {GrafBewerkSoort::stramien, stramien}};
            if (GrafBewerkHandler h = GetGrafBewerkHandler())
                h(teSelecteren_.bewerking);
        }
    }
    HertekenGrafischeVensters();
    Herteken();
}

void CGrafVensterWidget::BreekAf()
{
    if (GrafBalkBezig() || GrafStramienBezig()) {
        BeeindigTekenen(true);
    } else if (slepen_) {  // the element stays where it was
        slepen_ = false;
        sleepSoort_ = 0;
        sleepBeeld_ = {};
        Herteken();
    }
    band_ = magBand_ = false;
    update(TekenGebied());
}

void CGrafVensterWidget::keyPressEvent(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const QPointF midden = QRectF(TekenGebied()).center();
    auto zoom = [&](double factor) {
        if (record_.painted && ZoomOpPunt(record_, midden.x(), midden.y(), factor))
            update(TekenGebied());
    };
    if (e->modifiers() & Qt::AltModifier) {
        // Alt with the arrows: the previous or next beam.
        if ((e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) &&
            StapHuidigeBalk(g_Model, e->key() == Qt::Key_Left ? -1 : 1)) {
            HertekenAanzicht();
            return;
        }
        return QWidget::keyPressEvent(e);
    }
    switch (e->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const bool op = e->key() == Qt::Key_PageUp;
        if (ctrl)
            zoom(op ? 0.1 : -0.1);
        else
            StapResultaatTab(op ? -1 : 1);
        return;
    }
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        if (!ctrl)
            break;
        zoom(e->key() == Qt::Key_Plus ? 0.1 : -0.1);
        return;
    case Qt::Key_Delete:
        // Only on a painted window: until the next paint the regions may describe an older model.
        if (record_.painted && VerwijderGeselecteerd(record_, g_Model)) {
            emit ModelGewijzigd();
            HertekenGrafischeVensters();
            Herteken();
        }
        return;
    case Qt::Key_Z:
    case Qt::Key_Y:
        if (!ctrl)
            break;
        // Undo (Z) or redo (Y) of the last step through the frame; without a frame on the model's lists.
        if (!(gFrameCommando && gFrameCommando(e->key() == Qt::Key_Z ? 15000 : 15050)) &&
            UndoLijst_VoerLaatsteUit(g_Model, e->key() == Qt::Key_Z ? 0 : 1) == 1)
            emit ModelGewijzigd();
        HertekenGrafischeVensters();
        return;
    case Qt::Key_F7:
    case Qt::Key_F9:
        FrameCommando(e->key() == Qt::Key_F7 ? 6403 : 6404);
        HertekenGrafischeVensters();
        return;
    case Qt::Key_F3:
        // The next project of the project folder, opened by the application.
        if (gVolgendProject)
            gVolgendProject(ctrl, e->modifiers() & Qt::ShiftModifier);
        return;
    case Qt::Key_Comma:
    case Qt::Key_Period:
        if (!ctrl)
            break;
        SchaalFiguurTekst(e->key() == Qt::Key_Period ? 1 : -1);
        return;
    case Qt::Key_Shift:
        if (record_.soort == kGrafOverzicht && GetGrafischeInvoerModus() == 15)
            setCursor(GrafModusCursor(15));
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}

void CGrafVensterWidget::keyReleaseEvent(QKeyEvent* e)
{
    if (e->isAutoRepeat())
        return QWidget::keyReleaseEvent(e);
    switch (e->key()) {
    case Qt::Key_Shift:
        if (record_.soort == kGrafOverzicht && GetGrafischeInvoerModus() == 15)
            setCursor(Qt::ArrowCursor);
        return;
    case Qt::Key_Escape:
        // A line being drawn, a drag or a rubber band ends without a change; the pointer tool is chosen.
        BreekAf();
        FrameCommando(21200);
        setCursor(Qt::ArrowCursor);
        return;
    default:
        QWidget::keyReleaseEvent(e);
    }
}

// ---- printing ----------------------------------------------------------------------------------

bool GrafVensterAfdrukken(GrafVenster& record, const CGrafVensterWidget::Schilder& schilder, QPagedPaintDevice& apparaat)
{
    apparaat.setPageOrientation(QPageLayout::Landscape);
    QPainter p;
    if (!p.begin(&apparaat))
        return false;
    // The picture is laid out in screen units on the paper's size, then scaled to the device.
    const QRectF mm = apparaat.pageLayout().paintRect(QPageLayout::Millimeter);
    const int breedte = static_cast<int>(mm.width() * 96 / 25.4), hoogte = static_cast<int>(mm.height() * 96 / 25.4);
    const double schaal = apparaat.width() / static_cast<double>(std::max(1, breedte));
    p.scale(schaal, schaal);
    // A copy of the record: the window's own view, highlight and regions stay as they are.
    GrafVenster kopie = record;
    kopie.ctx.fig.tekening.reset();
    kopie.highlight = -1;
    kopie.ctx.iPrinting = 1;  // a print job: the pictures add what only paper shows (legends)
    // The pictures lay themselves out on the client size: the paper's, not the window's.
    kopie.clientBreedte = breedte;
    kopie.clientHoogte = hoogte;
    kpg_Init(&kopie.ctx, breedte, hoogte);
    if (schilder)
        schilder(kopie);
    KpgQtTeken(p, *kopie.ctx.fig.tekening);
    return p.end();
}

bool GrafVensterNaarPdf(GrafVenster& record, const CGrafVensterWidget::Schilder& schilder, const std::string& pad)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        pdf.setCreator("Kplmt");
        if (!GrafVensterAfdrukken(record, schilder, pdf))
            return false;
    }
    return kpg_SchrijfUitvoerBestand(pad, bytes.toStdString());
}

void AfdrukkenGrafVenster(CGrafVensterWidget* venster)
{
    if (venster)
        AfdrukkenGrafVenster(venster, venster->Record(), venster->GetSchilder());
}

void AfdrukkenGrafVenster(QWidget* ouder, GrafVenster& record, const CGrafVensterWidget::Schilder& schilder)
{
    if (!record.painted)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dlg(&printer, ouder);
    if (dlg.exec() != QDialog::Accepted)
        return;
    if (!GrafVensterAfdrukken(record, schilder, printer))
        QMessageBox::warning(ouder, "Fout", "Het venster kon niet worden afgedrukt.");
}
