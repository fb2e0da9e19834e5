#include "VwapAanzichtPaneel.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "CGrafVensterWidget.h"
#include "GrafVensters.h"
#include "KpBelasting.h"
#include "KpModel.h"
#include "KpUndo.h"
#include "kplib_msgbox.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapmodus.h"

namespace {

QPointer<QFrame> g_paneel;
QRadioButton *g_ontwerpen = nullptr, *g_controleren = nullptr;
QButtonGroup* g_momGroep = nullptr;

int HuidigeBalk() {
    const int n = g_Model.g_pBalken ? g_Model.g_pBalken->count : 0;
    return n == 0 ? -1 : std::clamp(g_Model.g_pBalken->current, 0, n - 1);
}

// Keeps the panel in the lower right corner of the picture.
class Plaatser : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize && g_paneel) Plaats(static_cast<QWidget*>(o));
        return false;
    }
    static void Plaats(QWidget* ouder) {
        g_paneel->adjustSize();
        g_paneel->move(std::max(0, ouder->width() - g_paneel->width() - 22),
                       std::max(0, ouder->height() - g_paneel->height() - 22));
    }
};

void KiesOntwerpen() {
    const int balk = HuidigeBalk();
    if (balk < 0) return;
    if (GetBalk(g_Model, balk)->rec.PrescribedReinforcementPresent == 0) return;
    if (KpBelMelding(static_cast<QWidget*>(g_paneel.data()), "VWAP_UITSCHAKELEN", MB_YESNO | MB_ICONWARNING) != IDYES) {
        VwapAanzichtPaneel_Sync();
        return;
    }
    UndoRegistreerSnapshotGlobaal(2);
    ruzer1::VwapZetVoorschrijven(g_Model, static_cast<QWidget*>(g_paneel.data()), false);
    VwapAanzichtPaneel_Sync();
    HertekenGrafischeVensters();
}

void KiesControleren() {
    const int balk = HuidigeBalk();
    if (balk < 0 || GetBalk(g_Model, balk)->rec.PrescribedReinforcementPresent != 0) return;
    UndoRegistreerSnapshotGlobaal(2);
    ruzer1::VwapZetVoorschrijven(g_Model, static_cast<QWidget*>(g_paneel.data()), true);
    HertekenGrafischeVensters();
}

void KiesMomType(int type) {
    if (ruzer1::GetVwapMomType() == type) return;
    ruzer1::ZetVwapMomType(type);
    HertekenAanzicht();
}

QFrame* Maak(CGrafVensterWidget* ouder) {
    auto* f = new QFrame(ouder);
    f->setObjectName("VwapPaneel");
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    auto* l = new QVBoxLayout(f);
    l->setContentsMargins(6, 4, 6, 4);
    l->setSpacing(2);
    g_ontwerpen = new QRadioButton("Ontwerpen", f);
    g_controleren = new QRadioButton("Controleren", f);
    g_ontwerpen->setObjectName("vwapOntwerpen");
    g_controleren->setObjectName("vwapControleren");
    auto* wap = new QButtonGroup(f);
    wap->addButton(g_ontwerpen);
    wap->addButton(g_controleren);
    l->addWidget(g_ontwerpen);
    l->addWidget(g_controleren);
    auto* lijn = new QFrame(f);
    lijn->setFrameShape(QFrame::HLine);
    l->addWidget(lijn);
    g_momGroep = new QButtonGroup(f);
    for (const auto& [tekst, type] : {std::pair{"Geen", 3}, std::pair{"Sterkte", 1}, std::pair{"Scheurvorming", 2}}) {
        auto* k = new QRadioButton(tekst, f);
        k->setObjectName(QString("vwapMomType%1").arg(type));
        g_momGroep->addButton(k, type);
        l->addWidget(k);
    }
    QObject::connect(g_ontwerpen, &QRadioButton::clicked, f, [] { KiesOntwerpen(); });
    QObject::connect(g_controleren, &QRadioButton::clicked, f, [] { KiesControleren(); });
    QObject::connect(g_momGroep, &QButtonGroup::idClicked, f, [](int t) { KiesMomType(t); });
    ouder->installEventFilter(new Plaatser(f));
    return f;
}

}  // namespace

void VwapAanzichtPaneel_Sync() {
    if (!g_paneel) return;
    const int balk = HuidigeBalk();
    const bool voorgeschreven = balk >= 0 && GetBalk(g_Model, balk)->rec.PrescribedReinforcementPresent != 0;
    g_ontwerpen->setChecked(!voorgeschreven);
    g_controleren->setChecked(voorgeschreven);
    if (QAbstractButton* k = g_momGroep->button(ruzer1::GetVwapMomType())) k->setChecked(true);
}

void VwapAanzichtPaneel_Toon(bool toon) {
    CGrafVensterWidget* ouder = AanzichtVensterWidget();
    if (!toon) {
        if (g_paneel) g_paneel->hide();
        return;
    }
    if (ouder == nullptr) return;
    if (!g_paneel || g_paneel->parent() != ouder) g_paneel = Maak(ouder);
    VwapAanzichtPaneel_Sync();
    Plaatser::Plaats(ouder);
    g_paneel->show();
    g_paneel->raise();
}

QFrame* VwapAanzichtPaneel_Venster() { return g_paneel; }
