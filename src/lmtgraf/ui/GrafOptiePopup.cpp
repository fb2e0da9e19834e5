// GrafOptiePopup.cpp - option popups of the graphic windows.
#include "GrafOptiePopup.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>

#include "CGrafVensterWidget.h"
#include "GrafInvoer.h"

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
    l->addWidget(iso);
    l->addWidget(links);
    l->addWidget(rechts);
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

}  // namespace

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
    if (!eigenaar || soort != kPopup3d)
        return false;  // the other kinds (steel legend, reinforcement, support optimisation) have no popup here
    if (GrafInstPopup_IsOpen(eigenaar)) {
        GrafInstPopup_Sluit(eigenaar);
        return false;
    }
    QFrame* f = Maak3dPopup(eigenaar);
    Sync3dPopup(eigenaar);
    f->adjustSize();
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
}
