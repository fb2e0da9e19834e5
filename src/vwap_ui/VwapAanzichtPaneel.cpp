#include "VwapAanzichtPaneel.h"
#include "RekSpionDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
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
#include "KpModelHulp.h"
#include "ruzer1_run.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapgebruik.h"
#include "ruzer1_vwapmodus.h"

namespace {

QPointer<QFrame> g_paneel;
QRadioButton *g_ontwerpen = nullptr, *g_controleren = nullptr;
QButtonGroup* g_momGroep = nullptr;
QCheckBox *g_scheur = nullptr, *g_stijf = nullptr;
QGroupBox* g_doorbuiging = nullptr;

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
    // the output spy shows the moments of the type chosen
    RekSpyRefresh();
}

// "Scheurwijdtes": on turns the strength or fire line into "Geen", off turns "Geen" back into "Sterkte".
void ZetScheurwijdtes(bool aan) {
    ruzer1::SetVwapWeergave(aan ? 1 : 0);
    const int type = ruzer1::GetVwapMomType();
    if (aan && (type == 1 || type == 8)) ruzer1::ZetVwapMomType(3);
    if (!aan && type == 3) ruzer1::ZetVwapMomType(1);
    VwapAanzichtPaneel_Sync();
    HertekenAanzicht();
    RekSpyRefresh();
}

void ZetStijfheden(bool aan) {
    ruzer1::SetVwapToonStijfheden(aan ? 1 : 0);
    HertekenAanzicht();
}

void HerberekenDoorbuiging() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ruzer1::VwapHerBerekenDoorb(g_Model);
    QApplication::restoreOverrideCursor();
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
    auto* typen = new QGridLayout;
    typen->setHorizontalSpacing(8);
    typen->setVerticalSpacing(2);
    l->addLayout(typen);
    for (const auto& [tekst, type] :
         {std::pair{"Geen", 3}, std::pair{"Sterkte", 1}, std::pair{"Scheurvorming", 2}, std::pair{"Brandwerendheid", 8},
          std::pair{"Bijkomend (Wbij)", 9}, std::pair{"Maximale (Wmax)", 10}}) {
        auto* k = new QRadioButton(tekst, f);
        k->setObjectName(QString("vwapMomType%1").arg(type));
        g_momGroep->addButton(k, type);
        const int n = static_cast<int>(g_momGroep->buttons().size()) - 1;
        typen->addWidget(k, n % 3, n / 3);
    }
    g_scheur = new QCheckBox("Scheurwijdtes", f);
    g_stijf = new QCheckBox("Stijfheden", f);
    g_scheur->setObjectName("vwapScheurwijdtes");
    g_stijf->setObjectName("vwapStijfheden");
    typen->addWidget(g_scheur, 3, 0);
    typen->addWidget(g_stijf, 3, 1);
    g_doorbuiging = new QGroupBox("Doorbuiging", f);
    auto* gl = new QVBoxLayout(g_doorbuiging);
    gl->setContentsMargins(4, 2, 4, 2);
    auto* herbereken = new QPushButton("Herbereken doorbuiging", g_doorbuiging);
    herbereken->setAutoDefault(false);
    herbereken->setObjectName("vwapHerberekenDoorbuiging");
    gl->addWidget(herbereken);
    l->addWidget(g_doorbuiging);
    QObject::connect(g_scheur, &QCheckBox::clicked, f, [](bool aan) { ZetScheurwijdtes(aan); });
    QObject::connect(g_stijf, &QCheckBox::clicked, f, [](bool aan) { ZetStijfheden(aan); });
    QObject::connect(herbereken, &QPushButton::clicked, f, [] { HerberekenDoorbuiging(); });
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
    // without crack-width combinations neither the crack line nor the crack widths; fire only where it is checked
    const bool scheur = ruzer1::HeeftScheurwijdteCombinaties(g_Model);
    if (!scheur) {
        ruzer1::SetVwapWeergave(0);
        if (ruzer1::GetVwapMomType() != 1 && ruzer1::GetVwapMomType() < 9) ruzer1::ZetVwapMomType(1);
    }
    g_momGroep->button(2)->setEnabled(scheur);
    g_scheur->setEnabled(scheur);
    g_momGroep->button(8)->setEnabled(IsBrandToetsNodig(g_Model));
    if (QAbstractButton* k = g_momGroep->button(ruzer1::GetVwapMomType())) k->setChecked(true);
    g_scheur->setChecked(ruzer1::GetVwapToonScheurwijdtes());
    g_stijf->setChecked(ruzer1::GetVwapToonStijfheden());
    // the deflection controls for a beam with concrete results
    g_doorbuiging->setVisible(balk >= 0 && ruzer1::GetBalkBetonResultaat(balk) != nullptr);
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
