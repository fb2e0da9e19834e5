// The span-load table in pane 122.
#include "VeldLastenVenster.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "CGenPane.h"
#include "CVrMainFrame.h"
#include "GrafVenster.h"
#include "KpBalkHulp.h"
#include "KpBelGevallen.h"
#include "KpBelasting.h"
#include "KpVeldLastTabel.h"
#include "VrTabelUi.h"
#include "kplib_settings.h"
#include "kplib_texts.h"

namespace {

constexpr int kPane = 122;
constexpr int kCmdVerwijderen = 11102;

VeldLastenVenster* g_venster = nullptr;

void Herteken() {
    if (BelHaken().grafiekHerteken) BelHaken().grafiekHerteken();
}

}  // namespace

VeldLastenVenster::VeldLastenVenster(QWidget* parent) : QWidget(parent) {
    setObjectName("VeldLastenVenster");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    tabs_ = new QTabBar(this);
    for (int p = 0; p < 2; ++p) {
        std::string t = GetResTekst(nullptr, "VLAST_TITLES", p);
        tabs_->addTab(QString::fromUtf8(t.empty() ? (p ? "Huidige balk" : "Alle lasten") : t));
    }
    tabs_->setExpanding(false);
    lay->addWidget(tabs_);
    auto* host = new QWidget(this);
    lay->addWidget(host, 1);
    LmtTabelDef d;
    d.id = kUndoTabelVeldLasten;
    d.helpId = 19;
    d.titels = GetResTekst(nullptr, "VR_TABEL_HFD", 19);
    if (d.titels.find(';') == std::string::npos)
        d.titels = "Veldbelastingen; ;Balknr.;omschr;index;type;q1/P/M ;q2 ;a;Lengte;Exc";
    d.kolommen = {{VRT_COL_TEXT, 5, 6, true, true},   {VRT_COL_TEXT, 19, 16},          {VRT_COL_TEXT, 17, 8, false},
                  {VRT_COL_LIST, 14, 12},             {VRT_COL_TEXT, 14, 10, true, true}, {VRT_COL_TEXT, 14, 10, true, true},
                  {VRT_COL_TEXT, 14, 10, true, true}, {VRT_COL_TEXT, 14, 10, true, true}, {VRT_COL_TEXT, 14, 8, true, true}};
    d.maxRijen = 999;
    d.rijen = [this] { return static_cast<int>(VlastTabel_Lasten(pagina_).size()); };
    d.cel = [this](int r, int k) { return VlastTabel_Cel(pagina_, r, k); };
    d.bewerkbaar = [this](int r, int k) { return VlastTabel_Bewerkbaar(pagina_, r, k); };
    d.zet = [this](int r, int k, const std::string& t) {
        const int res = VlastTabel_ZetCel(this, pagina_, r, k, t, GetGrafischeInvoerModus());
        Herteken();
        return res == kVlastCelGeaccepteerd ? VRT_ACCEPT : VRT_REFUSE;
    };
    d.lijst = [](int) {
        std::vector<std::string> l;
        for (const auto& [t, s] : VlastTabel_TypeLijst()) l.push_back(s);
        return l;
    };
    d.celBinnen = [this](int r, int) {
        const auto lasten = VlastTabel_Lasten(pagina_);
        if (r < 0 || r >= static_cast<int>(lasten.size())) return;
        // The beam of the row becomes current; its load is the current one of its list.
        const auto [balk, index] = lasten[static_cast<std::size_t>(r)];
        if (g_Model.g_pBalken->current != balk) {
            g_Model.g_pBalken->current = balk;
            Herteken();
        }
        if (VrDynArray* l = KpVeldlastLijst(*GetBalk(g_Model, balk), GetActiefBelastingGeval())) l->current = index;
    };
    d.menu = [](QMenu* menu, int) {
        menu->addAction(QString::fromUtf8("Verwijderen"))->setData(kCmdVerwijderen);
        menu->addSeparator();
    };
    d.commando = [this](int r, int cmd) {
        if (cmd != kCmdVerwijderen || !VlastTabel_Verwijder(pagina_, r)) return false;
        Herteken();
        return true;
    };
    tabel_.Maak(host, d);
    auto* hl = new QVBoxLayout(host);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(tabel_.Venster());
    connect(tabs_, &QTabBar::currentChanged, this, [this](int p) { ToonPagina(p); });
    const int bewaard = VR_SettingGetInt("init", "VlastDlgTab", 1, GetProgramXmlFile());
    ToonPagina(bewaard == 0 || bewaard == -1 ? 0 : 1);
    // The current beam and the active load case change in the graphic windows and the beams table as well.
    auto* volg = new QTimer(this);
    connect(volg, &QTimer::timeout, this, [this] {
        if (!isVisible() || VrTabelEditedContext() == tabel_.Context()) return;
        if (VlastTabel_HuidigeBalk() != getoondeBalk_ || GetActiefBelastingGeval() != getoondGeval_) Vernieuw();
    });
    volg->start(300);
}

VeldLastenVenster::~VeldLastenVenster() {
    if (g_venster == this) g_venster = nullptr;
}

void VeldLastenVenster::ToonPagina(int pagina) {
    pagina_ = std::clamp(pagina, 0, 1);
    if (tabs_->currentIndex() != pagina_) {
        const QSignalBlocker b(tabs_);
        tabs_->setCurrentIndex(pagina_);
    }
    Vernieuw();
}

void VeldLastenVenster::Vernieuw() {
    getoondeBalk_ = VlastTabel_HuidigeBalk();
    getoondGeval_ = GetActiefBelastingGeval();
    tabel_.ZetKolomZichtbaar(0, pagina_ == kVlastPaginaAlle);
    tabel_.ZetKolomZichtbaar(2, g_Model.g_AlgGeg.WeightCalculation != 0);
    tabel_.Vul();
    if (auto* pane = dynamic_cast<CGenPane*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
        pane->setWindowTitle(QString::fromUtf8(VlastTabel_Titel(pagina_)));
}

// ------------------------------------------------------------ the pane

VeldLastenVenster* VeldLastenDlgOpen(CVrMainFrame* frame, int belGev, int index, int kolom, bool activeer) {
    if (!frame) return nullptr;
    CGenPane* pane = frame->GetPane(kPane);
    if (!pane || !pane->GetWndView()) return nullptr;
    if (belGev >= 0 && belGev < BelGevAantal()) SetActiefBelastingGeval(belGev);
    if (!g_venster) {
        g_venster = new VeldLastenVenster;
        pane->GetWndView()->SetHostedObject(g_venster, true);
        BelHaken().vlastDlgHerlaadPagina = [] { VeldLastenDlgVernieuwen(); };
        BelHaken().vlastDlgToonRij = [](int, int, int) { VeldLastenDlgVernieuwen(); };
    }
    g_venster->Vernieuw();
    pane->show();
    if (activeer) pane->raise();
    const int balk = VlastTabel_HuidigeBalk();
    int rij = index >= 0 ? VlastTabel_RijVan(g_venster->Pagina(), balk, index) : -1;
    if (rij < 0) rij = std::max(0, static_cast<int>(VlastTabel_Lasten(g_venster->Pagina()).size()) - (index < 0 ? 0 : 1));
    g_venster->Tabel().ZetHuidig(rij, std::clamp(kolom, 0, kVlastKolommen - 1));
    if (activeer && g_venster->Tabel().Venster()) VrTabelActivate(g_venster->Tabel().Venster());
    return g_venster;
}

void VeldLastenDlgVernieuwen() {
    if (g_venster) g_venster->Vernieuw();
}

bool VeldLastenDlgSluiten() {
    if (!g_venster) return false;
    VR_SettingSetInt("init", "VlastDlgTab", g_venster->Pagina(), GetProgramXmlFile());
    QWidget* w = g_venster;
    g_venster = nullptr;
    BelHaken().vlastDlgHerlaadPagina = nullptr;
    BelHaken().vlastDlgToonRij = nullptr;
    if (auto* pane = dynamic_cast<CGenPane*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) pane->hide();
    w->deleteLater();
    return true;
}

VeldLastenVenster* VeldLastenDlgVenster() { return g_venster; }
