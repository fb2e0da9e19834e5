// GrafSchaalPopup.cpp - the size and visibility popups of the graphic windows (see GrafSchaalPopup.h).
#include "GrafSchaalPopup.h"

#include <QCheckBox>
#include <QCursor>
#include <QEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "GrafCommandos.h"
#include "GrafInvoer.h"
#include "GrafVensters.h"
#include "KpModel.h"
#include "LmtInstellingen.h"
#include "VrTrace.h"

namespace {

QPointer<CGrafPopupBasis> gPopup;

// The overview follows a size change when it shows the three-dimensional picture, or for the node and hinge sizes.
void Vernieuw(bool overzichtOok)
{
    HertekenAanzicht();
    if (overzichtOok)
        HertekenOverzicht();
}

bool OverzichtIs3d() { return Get3dOrientatie() != 0; }

}  // namespace

CGrafPopupBasis::CGrafPopupBasis(QWidget* anker) : QFrame(anker ? anker->window() : nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setFrameShape(QFrame::Box);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    // Gone after 2.5 s when the mouse never came in.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(2500);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (!binnen_)
            close();
    });
    timer_->start();
}

CGrafPopupBasis::~CGrafPopupBasis() = default;

void CGrafPopupBasis::enterEvent(QEnterEvent* e)
{
    if (!binnen_) {
        timer_->stop();
        const QPoint p = e->position().toPoint();
        char t[64];
        std::snprintf(t, sizeof t, " mouse move x = %5d, y = %5d\n", p.x(), p.y());
        VrTrace("%s", t);
        binnen_ = true;
    }
    QFrame::enterEvent(e);
}

void CGrafPopupBasis::leaveEvent(QEvent* e)
{
    MuisWeg(QCursor::pos());
    QFrame::leaveEvent(e);
}

void CGrafPopupBasis::MuisWeg(const QPoint& globaal)
{
    if (!binnen_)
        return;
    // Still over the popup (a child took the mouse): wait for the next leave.
    if (frameGeometry().contains(globaal)) {
        binnen_ = false;
        return;
    }
    BijSluiten();
    close();
}

CSchaalPopup::CSchaalPopup(QWidget* anker, float* maten, bool wereld, double modelMaat, bool overzicht,
                           std::function<void(int)> sluit)
    : CGrafPopupBasis(anker), maten_(maten), wereld_(wereld), overzicht_(overzicht), sluit_(std::move(sluit))
{
    setObjectName(QStringLiteral("1383"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(6, 6, 6, 6);
    g->setVerticalSpacing(2);
    const auto& tabel = SchaalTabel();
    for (int r = 0; r < kSchaalRijen; ++r) {
        const SchaalRij& rij = tabel[static_cast<size_t>(r)];
        // The structure range from the model's extent and the value now; paper sizes keep the table's.
        double hoog = rij.papierMax, laag = rij.papierMin;
        if (wereld_)
            SchaalWereldBereik(rij, modelMaat, maten_[rij.maat], &hoog, &laag);
        bereik_.emplace_back(hoog, laag);
        const SchaalSlider s = SchaalSliderOpzet(maten_[rij.maat], hoog, laag);
        auto* label = new QLabel(QString::fromUtf8(rij.label), this);
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QString::number(rij.control));
        slider->setRange(s.pmin, s.pmax);
        slider->setPageStep(std::max(1, (s.pmax - s.pmin) / 4));
        slider->setValue(s.positie);
        slider->setMinimumWidth(120);
        g->addWidget(label, r, 0);
        g->addWidget(slider, r, 1);
        sliders_.push_back(slider);
        // "Normaalkracht" has no use in a grillage; "Kader boven" belongs to the view window.
        const bool zichtbaar = rij.control != 1333 && !(rij.control == 1427 && overzicht_);
        label->setVisible(zichtbaar);
        slider->setVisible(zichtbaar);
        connect(slider, &QSlider::valueChanged, this, [this, r](int p) { Verschoven(r, p); });
    }
    adjustSize();
    if (anker) {
        // The lower right corner at the anchor's right edge less 7/4 of 24 pixels, at its top.
        const QPoint rechtsBoven = anker->mapToGlobal(QPoint(anker->width() - 42, 0));
        move(rechtsBoven - QPoint(width(), height()));
    }
}

void CSchaalPopup::Bereik(int rij, double* hoog, double* laag) const
{
    *hoog = bereik_[static_cast<size_t>(rij)].first;
    *laag = bereik_[static_cast<size_t>(rij)].second;
}

void CSchaalPopup::Verschoven(int r, int positie)
{
    const SchaalRij& rij = SchaalTabel()[static_cast<size_t>(r)];
    // The row's own range (not the widened one of the opening) over the positions 10..50.
    maten_[rij.maat] = static_cast<float>(SchaalWaardeVanPositie(positie, bereik_[static_cast<size_t>(r)].first,
                                                                  bereik_[static_cast<size_t>(r)].second));
    Vernieuw(OverzichtIs3d() || rij.maat == 0 || rij.maat == 1 || overzicht_);
}

void CSchaalPopup::BijSluiten()
{
    if (sluit_)
        sluit_(wereld_ ? 0 : 1);
}

CZichtbaarheidPopup::CZichtbaarheidPopup(QWidget* anker, std::function<void()> sluit)
    : CGrafPopupBasis(anker), sluit_(std::move(sluit))
{
    setObjectName(QStringLiteral("1384"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    l->setSpacing(2);
    TekenInstellingen& t = GetTekenInstellingen();
    for (const ZichtbaarheidRij& rij : ZichtbaarheidTabel()) {
        auto* k = new QCheckBox(QString::fromUtf8(rij.label), this);
        k->setObjectName(QString::number(rij.control));
        k->setChecked(ZichtbaarheidVlag(t, rij) != 0);
        k->setVisible(!rij.verborgen);
        l->addWidget(k);
        keuzes_.push_back(k);
        connect(k, &QCheckBox::toggled, this, [this] { Gewijzigd(); });
    }
    adjustSize();
    // The lower left corner at the anchor's upper left corner.
    if (anker)
        move(anker->mapToGlobal(QPoint(0, 0)) - QPoint(0, height()));
}

QCheckBox* CZichtbaarheidPopup::Keuze(int control) const
{
    for (QCheckBox* k : keuzes_)
        if (k->objectName() == QString::number(control))
            return k;
    return nullptr;
}

void CZichtbaarheidPopup::Gewijzigd()
{
    TekenInstellingen& t = GetTekenInstellingen();
    const auto& tabel = ZichtbaarheidTabel();
    for (size_t i = 0; i < keuzes_.size(); ++i)
        ZichtbaarheidVlag(t, tabel[i]) = keuzes_[i]->isChecked() ? 1 : 0;
    Vernieuw(OverzichtIs3d());
}

void CZichtbaarheidPopup::BijSluiten()
{
    if (sluit_)
        sluit_();
}

CGrafPopupBasis* GrafSchaalPopupOpen() { return gPopup.data(); }

void GrafSchaalPopupSluit()
{
    if (gPopup)
        gPopup->close();
    gPopup = nullptr;
}

CSchaalPopup* SchaalPopup_Open(QWidget* eigenaar, QWidget* anker, bool overzicht)
{
    GrafSchaalPopupSluit();
    TekenInstellingen& t = GetTekenInstellingen();
    int huidig = g_Model.g_pBalken ? g_Model.g_pBalken->current : -1;
    const double maat = SchaalModelMaat(g_Model, huidig);
    float* maten = overzicht ? t.overzicht.w : t.wereld.w;
    const bool wereld = overzicht || t.WereldMaten != 0;
    auto* p = new CSchaalPopup(anker ? anker : eigenaar, maten, wereld, maat, overzicht, [](int) {
        BewaarProgrammaInstellingen(false);
        BewaarTekenInstellingenEnVernieuw();
    });
    gPopup = p;
    p->show();
    return p;
}

CZichtbaarheidPopup* ZichtbaarheidPopup_Open(QWidget* eigenaar, QWidget* anker)
{
    GrafSchaalPopupSluit();
    auto* p = new CZichtbaarheidPopup(anker ? anker : eigenaar, [] {
        BewaarProgrammaInstellingen(false);
        BewaarTekenInstellingenEnVernieuw();
    });
    gPopup = p;
    p->show();
    return p;
}
