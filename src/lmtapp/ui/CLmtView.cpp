#include "CLmtView.h"

#include <QVBoxLayout>

#include "CLmtApp.h"
#include "GrafVensters.h"

CLmtView::CLmtView()
{
    setMinimumSize(200, 200);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    overzicht_ = new COverzichtVenster(this);
    l->addWidget(overzicht_);
    if (CLmtApp* app = CLmtApp::Get()) app->ZetView(this);
}

CLmtView::~CLmtView()
{
    if (CLmtApp* app = CLmtApp::Get()) app->ZetView(nullptr);
}
