// The load-combinations window in pane 70.
#include "CombinatieVenster.h"

#include <QAction>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

#include "BelGevDialoog.h"
#include "CGenPane.h"
#include "CVrMainFrame.h"
#include "KpBelGevallen.h"
#include "KpBelasting.h"
#include "KpBelastingData.h"
#include "KpModelGewijzigd.h"
#include "KpUndo.h"
#include "VrTabelUi.h"
#include "kplib_texts.h"

namespace {

constexpr int kPane = 70;
constexpr int kCmdKopieer = 10001;
constexpr int kCmdDubbel = 10002;
constexpr int kCmdEigen = 10003;
constexpr int kCmdInvoegen = 11101;
constexpr int kCmdVerwijderen = 11102;
constexpr uint32_t kGrijs = 0x00C0C0C0;  // generated combinations not edited yet

CombinatieVenster* g_venster = nullptr;

std::vector<std::string> Teksten(const std::vector<std::pair<int, std::string>>& l) {
    std::vector<std::string> r;
    for (const auto& [d, s] : l) r.push_back(s);
    return r;
}

std::string Titels(int regel, const char* standaard) {
    std::string t = GetResTekst(nullptr, "VR_TABEL_HFD", regel);
    return t.find(';') == std::string::npos ? std::string(standaard) : t;
}

void Gewijzigd() {
    if (BelHaken().grafiekHerteken) BelHaken().grafiekHerteken();
}

}  // namespace

CombinatieVenster::CombinatieVenster(QWidget* parent) : QWidget(parent) {
    setObjectName("CombinatieVenster");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    tabs_ = new QTabBar(this);
    for (const std::string& t : CombPaginaTitels()) tabs_->addTab(QString::fromUtf8(t));
    tabs_->setExpanding(false);
    lay->addWidget(tabs_);
    stapel_ = new QStackedWidget(this);
    lay->addWidget(stapel_, 1);
    MaakBelGev();
    MaakComb();
    MaakMatrix();
    connect(tabs_, &QTabBar::currentChanged, this, [this](int p) { ToonPagina(p); });
    ToonPagina(BelGevAantal() == 0 ? 0 : 1);
}

CombinatieVenster::~CombinatieVenster() {
    if (g_venster == this) g_venster = nullptr;
}

void CombinatieVenster::MaakBelGev() {
    auto* host = new QWidget(stapel_);
    stapel_->addWidget(host);
    LmtTabelDef d;
    d.id = kUndoBelastingGeval;
    d.helpId = 32;
    d.titels = Titels(32, "Belastinggevallen; ;Belasting type;Omschrijving;Factor Eg X;Factor Eg Z");
    d.kolommen = {{VRT_COL_LIST, 40, 26}, {VRT_COL_TEXT, 36, 30}, {VRT_COL_TEXT, 14, 11, true, true},
                  {VRT_COL_TEXT, 14, 11, true, true}};
    d.maxRijen = kMaxBelGevallen;
    d.rijen = [] { return BelGevAantal(); };
    d.cel = [](int r, int k) { return CombBelGevCel(r, k); };
    d.bewerkbaar = [](int r, int k) { return CombBelGevBewerkbaar(r, k); };
    d.zet = [this](int r, int k, const std::string& t) {
        const int res = CombBelGevZetCel(this, r, k, t);
        Gewijzigd();
        return res;
    };
    d.lijst = [](int) { return Teksten(CombBelGevTypeLijst()); };
    d.rijVerlaten = [](int r) { CombBelGevRijVerlaten(r); };
    d.celBinnen = [](int r, int) {
        if (r >= 0 && r < BelGevAantal()) SetActiefBelastingGeval(r);
    };
    d.kleur = [](int r) {
        const LoadCase* c = BelGevRecord(r);
        return c && c->Generated ? kGrijs : 0u;
    };
    d.menu = [](QMenu* menu, int) {
        std::string t = GetResTekst(nullptr, "POPUP_DIVERSEN", 4);
        menu->addAction(QString::fromUtf8(t.empty() ? "Kopiëren " : t))->setData(kCmdKopieer);
        menu->addSeparator();
    };
    d.commando = [this](int r, int cmd) {
        if (cmd != kCmdKopieer || r < 0 || r >= BelGevAantal()) return false;
        BelGevKopieerDialoog(this, r);
        Gewijzigd();
        return true;
    };
    belGev_.Maak(host, d);
    auto* lay = new QVBoxLayout(host);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(belGev_.Venster());
}

void CombinatieVenster::MaakComb() {
    auto* host = new QWidget(stapel_);
    stapel_->addWidget(host);
    LmtTabelDef d;
    d.id = kUndoCombinatie;
    d.helpId = 33;
    std::string standaard = "Combinaties; ;Omschrijving;Type";
    for (int k = 0; k < 10; ++k) standaard += ";BG;Factor";
    d.titels = Titels(33, standaard.c_str());
    d.kolommen = {{VRT_COL_TEXT, 36, 30}, {VRT_COL_LIST, 40, 30}};
    for (int k = 0; k < 10; ++k) {
        d.kolommen.push_back({VRT_COL_TEXT, 4, 4, true, true});
        d.kolommen.push_back({VRT_COL_TEXT, 8, 9, true, true});
    }
    d.maxRijen = 999;
    d.rijen = [] { return BelComAantal(); };
    d.cel = [](int r, int k) { return CombCel(r, k); };
    d.bewerkbaar = [](int r, int k) { return CombBewerkbaar(r, k); };
    d.zet = [this](int r, int k, const std::string& t) {
        const int res = CombZetCel(this, r, k, t);
        Gewijzigd();
        return res;
    };
    d.lijst = [](int) { return Teksten(CombTypeLijst()); };
    d.celBinnen = [](int r, int k) {
        const LoadCombination* c = BelComRecord(r);
        if (c && k >= 2 && c->Sets[k / 2 - 1].LoadCaseID > 0) SetActiefBelastingGeval(c->Sets[k / 2 - 1].LoadCaseID - 1);
    };
    d.kleur = [](int r) { return CombGegenereerd(r) ? kGrijs : 0u; };
    d.menu = [](QMenu* menu, int) {
        menu->addAction(QString::fromUtf8("Invoegen"))->setData(kCmdInvoegen);
        menu->addAction(QString::fromUtf8("Verwijderen"))->setData(kCmdVerwijderen);
        menu->addAction(QString::fromUtf8(GetResTekst(nullptr, "VR_TABEL", 25)))->setData(kCmdDubbel);
        menu->addAction(QString::fromUtf8(GetResTekst(nullptr, "VR_TABEL", 28)))->setData(kCmdEigen);
        menu->addSeparator();
    };
    d.commando = [this](int r, int cmd) {
        bool gedaan = false;
        if (cmd == kCmdInvoegen) gedaan = CombInvoegen(r);
        else if (cmd == kCmdVerwijderen) gedaan = CombVerwijder(r);
        else if (cmd == kCmdDubbel) gedaan = CombDubbeleVerwijderen() > 0;
        else if (cmd == kCmdEigen) CombNaarEigen(), gedaan = true;
        if (gedaan) Vernieuw(), Gewijzigd();
        return gedaan;
    };
    comb_.Maak(host, d);
    auto* lay = new QVBoxLayout(host);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(comb_.Venster());
}

void CombinatieVenster::MaakMatrix() {
    auto* host = new QWidget(stapel_);
    stapel_->addWidget(host);
    LmtTabelDef d;
    d.id = kUndoCombinatie2;
    d.helpId = 34;
    d.titels = Titels(34, "Combinaties; ;Belastinggeval");
    d.kolommen.push_back({VRT_COL_TEXT, 36, 24});
    for (int k = 0; k < kMatrixKolommen; ++k) d.kolommen.push_back({VRT_COL_TEXT, 9, 10, false, true});
    d.maxRijen = 0;
    d.rijen = [] { return BelGevAantal(); };
    d.cel = [this](int r, int k) {
        if (k == 0) {
            const LoadCase* c = BelGevRecord(r);
            return c ? std::to_string(r + 1) + ":" + KpTekst(c->Description) : std::string();
        }
        return CombMatrixCel(m_, r, k - 1);
    };
    d.bewerkbaar = [this](int r, int k) {
        return k >= 1 && k - 1 < static_cast<int>(m_.kolomComb.size()) && r >= 0 && r < BelGevAantal();
    };
    d.zet = [this](int r, int k, const std::string& t) {
        std::vector<std::string> cellen;
        for (int rij = 0; rij < BelGevAantal(); ++rij) cellen.push_back(rij == r ? t : CombMatrixCel(m_, rij, k - 1));
        const int res = CombMatrixZetKolom(this, m_, k - 1, cellen);
        MatrixKolommen();
        Gewijzigd();
        return res == kCombCelGeaccepteerd ? VRT_ACCEPT : VRT_REFUSE;
    };
    d.kleur = nullptr;
    d.menu = [](QMenu* menu, int) {
        menu->addAction(QString::fromUtf8(GetResTekst(nullptr, "VR_TABEL", 25)))->setData(kCmdDubbel);
        menu->addAction(QString::fromUtf8(GetResTekst(nullptr, "VR_TABEL", 28)))->setData(kCmdEigen);
        menu->addSeparator();
    };
    d.commando = [this](int, int cmd) {
        if (cmd == kCmdDubbel) CombMatrixDubbeleKolommenWissen(m_);
        else if (cmd == kCmdEigen) CombNaarEigen(m_.type);
        else return false;
        MatrixKolommen();
        Gewijzigd();
        return true;
    };
    matrix_.Maak(host, d);
    auto* lay = new QVBoxLayout(host);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(matrix_.Venster());
}

void CombinatieVenster::MatrixKolommen() {
    m_ = CombMatrixBouw(m_.type);
    for (int k = 0; k < kMatrixKolommen; ++k) {
        const bool zichtbaar = k < static_cast<int>(m_.kolomComb.size());
        if (zichtbaar) matrix_.ZetKolomTitel(k + 1, CombMatrixKolomTitel(m_.type, k));
        matrix_.ZetKolomZichtbaar(k + 1, zichtbaar);
    }
    matrix_.HerInstalleer();
    matrix_.Vul();
}

void CombinatieVenster::ToonPagina(int pagina) {
    pagina_ = std::clamp(pagina, 0, kCombPaginas - 1);
    if (tabs_->currentIndex() != pagina_) {
        const QSignalBlocker b(tabs_);
        tabs_->setCurrentIndex(pagina_);
    }
    stapel_->setCurrentIndex(std::min(pagina_, 2));
    Vernieuw();
}

void CombinatieVenster::Vernieuw() {
    if (pagina_ == 0) {
        belGev_.Vul();
    } else if (pagina_ == 1) {
        const int paren = CombZichtbareParen();
        for (int k = 0; k < 10; ++k) {
            comb_.ZetKolomZichtbaar(2 + 2 * k, k < paren);
            comb_.ZetKolomZichtbaar(3 + 2 * k, k < paren);
        }
        comb_.Vul();
    } else {
        m_.type = CombPaginaType(pagina_);
        MatrixKolommen();
    }
}

// ------------------------------------------------------------ the pane

CombinatieVenster* CombinatieDlgOpen(CVrMainFrame* frame, bool activeer) {
    if (!frame) return nullptr;
    CGenPane* pane = frame->GetPane(kPane);
    if (!pane || !pane->GetWndView()) return nullptr;
    // The combinations follow the load cases first when the generator asks for it.
    if (GenereerCombinatiesIndienNodig(frame, true) == 0) g_Model.g_AlgGeg.Status[5] &= static_cast<int16_t>(~0x40);
    if (!g_venster) {
        g_venster = new CombinatieVenster;
        pane->GetWndView()->SetHostedObject(g_venster, true);
        pane->setWindowTitle(QString::fromUtf8(GetResTekst(nullptr, "VR_TABEL_HFD", 33).substr(0, 11)));
        BelHaken().combinatieDlgVernieuwen = [] { CombinatieDlgVernieuwen(); };
    } else {
        g_venster->Vernieuw();
    }
    pane->show();
    if (activeer) pane->raise();
    return g_venster;
}

void CombinatieDlgVernieuwen() {
    if (g_venster) g_venster->Vernieuw();
}

void CombinatieDlgSluiten() {
    if (!g_venster) return;
    QWidget* w = g_venster;
    g_venster = nullptr;
    BelHaken().combinatieDlgVernieuwen = nullptr;
    if (auto* pane = dynamic_cast<CGenPane*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) pane->hide();
    w->deleteLater();
}

bool CombinatieDlgIsOpen() { return g_venster != nullptr; }
CombinatieVenster* CombinatieDlgVenster() { return g_venster; }
