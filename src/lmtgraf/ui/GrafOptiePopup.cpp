// GrafOptiePopup.cpp - option popups of the graphic windows.
#include "GrafOptiePopup.h"

#include "VrToolbarRegistry.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <utility>
#include <vector>

#include "CGrafVensterWidget.h"
#include "GrafInvoer.h"
#include "GrafVensters.h"
#include "RekSpionDlg.h"

namespace {

constexpr const char* kNaam = "GrafOptiePopup";

QFrame* Maak3dPopup(CGrafVensterWidget* eigenaar)
{
    auto* f = new QFrame(eigenaar);
    f->setObjectName(kNaam);
    f->setProperty("soort", kPopup3d);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    f->setCursor(Qt::ArrowCursor);
    auto* l = new QHBoxLayout(f);
    l->setContentsMargins(4, 2, 4, 2);
    auto* iso = new QCheckBox("Iso", f);
    iso->setObjectName("Popup11428");
    auto* links = new QToolButton(f);
    links->setObjectName("Popup11429");
    links->setText("<");
    auto* rechts = new QToolButton(f);
    rechts->setObjectName("Popup11430");
    rechts->setText(">");
    auto* randen = new QCheckBox("Profielranden:", f);
    randen->setObjectName("Popup11431");
    randen->setLayoutDirection(Qt::RightToLeft);  // the box after its text
    auto* lasten = new QCheckBox("Belastingen:", f);
    lasten->setObjectName("Popup11432");
    lasten->setLayoutDirection(Qt::RightToLeft);
    auto* resultaten = new QCheckBox("Resultaten:", f);
    resultaten->setObjectName("Popup11433");
    resultaten->setLayoutDirection(Qt::RightToLeft);
    l->addWidget(iso);
    l->addWidget(links);
    l->addWidget(rechts);
    l->addWidget(randen);
    l->addWidget(lasten);
    l->addWidget(resultaten);
    const std::pair<QCheckBox*, bool (*)(bool)> schakelaars[] = {
        {randen, &ZetProfielRanden}, {lasten, &ZetBelastingen3d}, {resultaten, &ZetResultaten3d}};
    for (const auto& [box, zet] : schakelaars)
        QObject::connect(box, &QCheckBox::toggled, eigenaar, [eigenaar, zet = zet](bool aan) {
            zet(aan);
            Sync3dPopup(eigenaar);
            eigenaar->Herteken();
        });
    QObject::connect(iso, &QCheckBox::toggled, eigenaar, [eigenaar](bool aan) {
        Zet3dAan(aan);
        Sync3dPopup(eigenaar);
        eigenaar->Herteken();
    });
    QObject::connect(links, &QToolButton::clicked, eigenaar, [eigenaar] {
        Draai3d(1);
        Sync3dPopup(eigenaar);
        eigenaar->Herteken();
    });
    QObject::connect(rechts, &QToolButton::clicked, eigenaar, [eigenaar] {
        Draai3d(-1);
        Sync3dPopup(eigenaar);
        eigenaar->Herteken();
    });
    return f;
}

std::vector<QPointer<QFrame>> gStpOptPopups;
std::function<StpOptPopupStaat()> gStpOptLees;
std::function<void(int)> gStpOptZet;

QFrame* MaakStpOptPopup(CGrafVensterWidget* eigenaar, int soort)
{
    auto* f = new QFrame(eigenaar);
    f->setObjectName(kNaam);
    f->setProperty("soort", soort);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    f->setCursor(Qt::ArrowCursor);
    auto* g = new QGridLayout(f);
    g->setContentsMargins(4, 2, 4, 2);
    const struct { int id, weergave; const char* tekst; } knoppen[] = {{1441, 256, "Aben"}, {1440, 2, "M"}, {1439, 1, "F"}};
    int k = 0;
    for (const auto& kn : knoppen) {
        auto* r = new QRadioButton(QString::fromLatin1(kn.tekst), f);
        r->setObjectName(QString("Popup%1").arg(kn.id));
        g->addWidget(r, 0, k++);
        QObject::connect(r, &QRadioButton::clicked, eigenaar, [eigenaar, w = kn.weergave] {
            if (gStpOptZet)
                gStpOptZet(w);
            SyncStpOptPopup(eigenaar);
            eigenaar->Herteken();
        });
    }
    auto* titel = new QLabel(f);
    titel->setObjectName("Popup1442");
    g->addWidget(titel, 1, 0, 1, 3);
    const struct { int id, waarde; const char* tekst; } rijen[] = {
        {1443, 1446, "Som Bel:"}, {1444, 1447, "Som Toel:"}, {1445, 1448, "Som Optr:"}};
    int r = 2;
    for (const auto& rij : rijen) {
        auto* l = new QLabel(QString::fromLatin1(rij.tekst), f);
        l->setObjectName(QString("Popup%1").arg(rij.id));
        auto* w = new QLabel(QStringLiteral("0000"), f);
        w->setObjectName(QString("Popup%1").arg(rij.waarde));
        w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(l, r, 0, 1, 2);
        g->addWidget(w, r, 2);
        ++r;
    }
    // The sums follow the model and the analysis while the popup is open.
    auto* t = new QTimer(f);
    QObject::connect(t, &QTimer::timeout, eigenaar, [eigenaar] { SyncStpOptPopup(eigenaar); });
    t->start(500);
    gStpOptPopups.emplace_back(f);
    return f;
}

std::function<bool()> gStaalLegendaActief;
std::function<void(QPainter&, const QRect&)> gStaalLegendaTeken;

// The legend of the steel-check lines, painted by the steel side into the popup.
class StaalLegendaPopup : public QFrame {
public:
    explicit StaalLegendaPopup(QWidget* eigenaar) : QFrame(eigenaar) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        if (!gStaalLegendaTeken)
            return;
        QPainter p(this);
        gStaalLegendaTeken(p, contentsRect());
    }
};

QFrame* MaakStaalLegendaPopup(CGrafVensterWidget* eigenaar)
{
    auto* f = new StaalLegendaPopup(eigenaar);
    f->setObjectName(kNaam);
    f->setProperty("soort", kPopupStaalLegenda);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    f->setCursor(Qt::ArrowCursor);
    const QFontMetrics fm(f->font());
    // Room for the eight rows of the legend and its widest text beside a short line.
    f->resize(fm.horizontalAdvance(QStringLiteral("Toelaatbaar (1.0)")) + 3 * 4 + 24, 8 * fm.height() + 2 * 4);
    return f;
}

}  // namespace

void GrafInstPopup_ZetStaalLegendaRoutes(std::function<bool()> actief, std::function<void(QPainter&, const QRect&)> teken)
{
    gStaalLegendaActief = std::move(actief);
    gStaalLegendaTeken = std::move(teken);
}

int GrafInstPopup_AanzichtSoort()
{
    // (the work mode of the support optimisation ends a steel input; it goes first)
    if (gStpOptLees && gStpOptLees().actief)
        return kPopupSteunpuntOptAanzicht;
    if (gStaalLegendaActief && gStaalLegendaActief())
        return kPopupStaalLegenda;
    return 0;
}

void GrafInstPopup_ZetSteunpuntOptRoutes(std::function<StpOptPopupStaat()> lees, std::function<void(int)> zetWeergave)
{
    gStpOptLees = std::move(lees);
    gStpOptZet = std::move(zetWeergave);
}

int GrafInstPopup_SoortVoor(int anders, int steunpuntOptSoort)
{
    return gStpOptLees && gStpOptLees().actief ? steunpuntOptSoort : anders;
}

void GrafInstPopup_SluitSteunpuntOpt()
{
    for (QPointer<QFrame>& f : gStpOptPopups)
        if (f) delete f.data();
    // the options button of the overview in every toolbar no longer shows a popup
    VrToolbarsCheckButton(6407, false);
    gStpOptPopups.clear();
}

void SyncStpOptPopup(CGrafVensterWidget* eigenaar)
{
    QFrame* f = GrafInstPopup_Venster(eigenaar);
    if (!f || !gStpOptLees)
        return;
    const int soort = f->property("soort").toInt();
    if (soort != kPopupSteunpuntOptAanzicht && soort != kPopupSteunpuntOptOverzicht)
        return;
    const StpOptPopupStaat s = gStpOptLees();
    for (const auto& [id, w] : {std::pair{1441, 256}, {1440, 2}, {1439, 1}})
        if (auto* r = f->findChild<QRadioButton*>(QString("Popup%1").arg(id))) {
            const QSignalBlocker b(r);
            r->setChecked(s.weergave == w);
            r->setEnabled(s.actief && (w != 256 || s.abenMogelijk));
            // The view's popup shows only the sums; "Aben" exists in projects with a concrete check.
            r->setVisible(soort == kPopupSteunpuntOptOverzicht && (w != 256 || s.abenMogelijk));
        }
    if (auto* t = f->findChild<QLabel*>("Popup1442"))
        t->setText(QString::fromStdString(s.titel));
    const bool aanzicht = soort == kPopupSteunpuntOptAanzicht;
    for (const auto& [id, v] : {std::pair{1446, aanzicht ? s.balkBelasting : s.somBelasting},
                                {1447, aanzicht ? s.balkDraagkracht : s.somDraagkracht},
                                {1448, aanzicht ? s.balkReacties : s.somReacties}})
        if (auto* l = f->findChild<QLabel*>(QString("Popup%1").arg(id))) {
            char t[32];
            std::snprintf(t, sizeof t, "%5.0f", v);
            l->setText(QString::fromLatin1(t));
        }
}

QFrame* GrafInstPopup_Venster(const CGrafVensterWidget* eigenaar)
{
    return eigenaar ? eigenaar->findChild<QFrame*>(kNaam, Qt::FindDirectChildrenOnly) : nullptr;
}

bool GrafInstPopup_IsOpen(const CGrafVensterWidget* eigenaar) { return GrafInstPopup_Venster(eigenaar) != nullptr; }

void GrafInstPopup_Sluit(CGrafVensterWidget* eigenaar)
{
    if (QFrame* f = GrafInstPopup_Venster(eigenaar))
        delete f;
}

bool GrafInstPopup_Open(CGrafVensterWidget* eigenaar, int soort)
{
    const bool optimalisatie = soort == kPopupSteunpuntOptAanzicht || soort == kPopupSteunpuntOptOverzicht;
    if (!eigenaar || (soort != kPopup3d && soort != kPopupStaalLegenda && !optimalisatie))
        return false;  // the reinforcement options have a panel of their own in the view
    if (GrafInstPopup_IsOpen(eigenaar)) {
        GrafInstPopup_Sluit(eigenaar);
        return false;
    }
    QFrame* f = nullptr;
    if (soort == kPopupStaalLegenda) {
        f = MaakStaalLegendaPopup(eigenaar);
    } else if (optimalisatie) {
        f = MaakStpOptPopup(eigenaar, soort);
        SyncStpOptPopup(eigenaar);
        f->adjustSize();
    } else {
        f = Maak3dPopup(eigenaar);
        Sync3dPopup(eigenaar);
        f->adjustSize();
    }
    GrafInstPopup_Plaats(eigenaar);
    f->show();
    return true;
}

void GrafInstPopup_Plaats(CGrafVensterWidget* eigenaar)
{
    QFrame* f = GrafInstPopup_Venster(eigenaar);
    if (!f)
        return;
    const int w = GrafBalkDikte();
    f->move(eigenaar->width() - w - f->width(), eigenaar->height() - w - f->height());
}

void Sync3dPopup(CGrafVensterWidget* eigenaar)
{
    QFrame* f = GrafInstPopup_Venster(eigenaar);
    if (!f)
        return;
    if (auto* iso = f->findChild<QCheckBox*>("Popup11428")) {
        const QSignalBlocker b(iso);
        iso->setChecked(Get3dOrientatie() != 0);
    }
    for (const char* n : {"Popup11429", "Popup11430"})
        if (auto* k = f->findChild<QToolButton*>(n))
            k->setEnabled(Get3dOrientatie() != 0);
    // The profile edges belong to the plan.
    if (auto* randen = f->findChild<QCheckBox*>("Popup11431")) {
        const QSignalBlocker b(randen);
        randen->setChecked(GetProfielRanden());
        randen->setEnabled(Get3dOrientatie() == 0);
    }
    // Loads and results belong to the iso picture; the results only while the output spy is open, the loads
    // not while the view shows a result quantity under the open spy.
    const bool iso = Get3dOrientatie() != 0;
    if (auto* lasten = f->findChild<QCheckBox*>("Popup11432")) {
        const QSignalBlocker b(lasten);
        lasten->setChecked(iso && GetBelastingen3d());
        lasten->setEnabled(iso && !(RekSpyIsOpen() && AanzichtToontResultaat()));
    }
    if (auto* resultaten = f->findChild<QCheckBox*>("Popup11433")) {
        const QSignalBlocker b(resultaten);
        resultaten->setChecked(iso && GetResultaten3d());
        resultaten->setEnabled(iso && RekSpyIsOpen());
    }
}
