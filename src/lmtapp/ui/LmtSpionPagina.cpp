// The large page of the output spy (see LmtSpionPagina.h).
#include "LmtSpionPagina.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "GrafResultaten.h"
#include "GrafSpion.h"
#include "KpBalkVelden.h"
#include "KpModel.h"
#include "KpRapportFiguur.h"
#include "KpRapportJob.h"
#include "KpRapportResultaten.h"
#include "KpgAfdruk.h"
#include "LmtInstellingen.h"
#include "KpRekDriver.h"
#include "KpRekPuntWaarden.h"
#include "RekSpionDlg.h"
#include "dazar_fig.h"
#include "dazarfig_qt.h"
#include "kplib_msgbox.h"

namespace {

QPointer<CRekspyGrootDlg> gGroot;

// The report figure's layout: 8 units per character, 16 per line, 9 characters left of the axis, 3 right.
constexpr int kTekens = 100;
constexpr double kTeken = 8, kLinks = 9 * kTeken, kRechts = 3 * kTeken, kBreedte = kTekens * kTeken;

double LeesGetal(const QString& tekst, bool& ok) {
    std::string s = tekst.trimmed().toStdString();
    std::replace(s.begin(), s.end(), ',', '.');
    char* eind = nullptr;
    const double v = s.empty() ? 0.0 : std::strtod(s.c_str(), &eind);
    ok = !s.empty() && eind && *eind == 0 && std::isfinite(v);
    return v;
}

QString Getal(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", v);
    return QString::fromLatin1(t);
}

// The sets behind a spy set: one set, or the combinations of an envelope type.
std::vector<const kprekdrv::KpResultaatSet*> SetsVan(const kprekdrv::KpAnalyse& a, const SpionSet& s) {
    const int nBG = g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0;
    if (s.soort == 2) return OmhullendeSets(g_Model, a, s.waarde);
    const int i = s.soort == 0 ? s.waarde : nBG + s.waarde;
    if (i < 0 || i >= static_cast<int>(a.sets.size())) return {};
    return {&a.sets[static_cast<std::size_t>(i)]};
}

}  // namespace

// The diagram area: the result figure of the range and the marker, dragged with the mouse.
class CSpionDiagram : public QWidget {
public:
    explicit CSpionDiagram(CRekspyGrootDlg* pagina) : QWidget(pagina), pagina_(pagina) {
        setMouseTracking(true);
        setMinimumSize(480, 320);
        setObjectName(QStringLiteral("1047"));
    }
    void ZetFiguur(std::shared_ptr<KpgTekening> t, int regels) {
        tekening_ = std::move(t);
        regels_ = regels;
        update();
    }
    // Pixels of a position along the beam, and back.
    double X(double positie) const {
        const LmtSpionBereik& b = pagina_->Bereik();
        if (!tekening_ || b.lengte <= 0) return -1;
        const double u = kLinks + (positie - b.vanaf) / b.lengte * (kBreedte - kLinks - kRechts);
        return u * width() / kBreedte;
    }
    double Positie(double x) const {
        const LmtSpionBereik& b = pagina_->Bereik();
        const double u = x * kBreedte / std::max(width(), 1);
        return b.vanaf + (u - kLinks) / (kBreedte - kLinks - kRechts) * b.lengte;
    }
    bool HeeftFiguur() const { return tekening_ != nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!tekening_) return;
        p.save();
        p.scale(width() / kBreedte, height() / (std::max(regels_, 1) * 16.0));
        KpgQtTeken(p, *tekening_);
        p.restore();
        // The marker over every panel.
        const double x = X(pagina_->Bereik().positie);
        p.setPen(QPen(QColor(200, 0, 0), 1.5));
        p.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    void mousePressEvent(QMouseEvent* e) override {
        slepen_ = std::fabs(e->position().x() - X(pagina_->Bereik().positie)) <= 5 && HeeftFiguur();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const bool boven = HeeftFiguur() && std::fabs(e->position().x() - X(pagina_->Bereik().positie)) <= 5;
        setCursor(slepen_ || boven ? Qt::SizeHorCursor : Qt::ArrowCursor);
        if (slepen_) pagina_->ZetPositie(Positie(e->position().x()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (slepen_) pagina_->ZetPositie(Positie(e->position().x()));
        slepen_ = false;
    }

private:
    CRekspyGrootDlg* pagina_;
    std::shared_ptr<KpgTekening> tekening_;
    int regels_ = 1;
    bool slepen_ = false;
};

CRekspyGrootDlg::CRekspyGrootDlg(QWidget* parent, int balk, double positie, int set) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Uitvoerspion"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* hoofd = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    hoofd->addWidget(tabs);
    auto* pagina = new QWidget(tabs);
    tabs->addTab(pagina, QStringLiteral("Mechanica"));
    auto* g = new QGridLayout(pagina);
    auto stapKnoppen = [&](int rij, int kolom, std::function<void(int)> stap) {
        auto* h = new QHBoxLayout;
        for (int s : {-1, 1}) {
            auto* k = new QToolButton(pagina);
            k->setArrowType(s < 0 ? Qt::LeftArrow : Qt::RightArrow);
            connect(k, &QToolButton::clicked, this, [stap, s] { stap(s); });
            h->addWidget(k);
        }
        g->addLayout(h, rij, kolom);
    };
    g->addWidget(new QLabel(QStringLiteral("Geval:"), pagina), 0, 0);
    geval_ = new QComboBox(pagina);
    g->addWidget(geval_, 0, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Balk:"), pagina), 1, 0);
    balk_ = new QSpinBox(pagina);
    balk_->setObjectName(QStringLiteral("1050"));
    balk_->setRange(0, 999);
    g->addWidget(balk_, 1, 1);
    heleBalk_ = new QCheckBox(QStringLiteral("Volledige balk:"), pagina);
    heleBalk_->setObjectName(QStringLiteral("1226"));
    heleBalk_->setLayoutDirection(Qt::RightToLeft);
    g->addWidget(heleBalk_, 1, 3, 1, 2);
    reacties_ = new QCheckBox(QStringLiteral("Reacties"), pagina);
    reacties_->setObjectName(QStringLiteral("1237"));
    g->addWidget(reacties_, 1, 5);
    spanningen_ = new QCheckBox(QStringLiteral("Spanningen"), pagina);
    spanningen_->setObjectName(QStringLiteral("1236"));
    g->addWidget(spanningen_, 0, 6);
    g->addWidget(new QLabel(QStringLiteral("Veld(en)"), pagina), 2, 0);
    velden_ = new QLineEdit(pagina);
    velden_->setObjectName(QStringLiteral("1051"));
    velden_->setMaxLength(40);
    g->addWidget(velden_, 2, 1);
    stapKnoppen(2, 2, [this](int s) {
        SpionVerschuifVelden(bereik_, s, VeldLengtes());
        heleBalk_->setChecked(false);
        SchrijfVelden();
    });
    g->addWidget(new QLabel(QStringLiteral("of vanaf:"), pagina), 2, 3);
    vanaf_ = new QLineEdit(pagina);
    vanaf_->setObjectName(QStringLiteral("1052"));
    g->addWidget(vanaf_, 2, 4);
    stapKnoppen(2, 5, [this](int s) {
        SpionVerschuifVanaf(bereik_, s, GetBalkLengte(g_Model, BalkIndex()));
        bereik_.velden = SpionVeldenVanBereik(bereik_.vanaf, bereik_.lengte, VeldLengtes());
        heleBalk_->setChecked(false);
        SchrijfVelden();
    });
    g->addWidget(new QLabel(QStringLiteral("Lengte:"), pagina), 3, 3);
    lengte_ = new QLineEdit(pagina);
    lengte_->setObjectName(QStringLiteral("1053"));
    g->addWidget(lengte_, 3, 4);
    g->addWidget(new QLabel(QStringLiteral("Resultaten op:"), pagina), 3, 0);
    positie_ = new QLineEdit(pagina);
    positie_->setObjectName(QStringLiteral("1024"));
    g->addWidget(positie_, 3, 1);
    diagram_ = new CSpionDiagram(this);
    g->addWidget(diagram_, 4, 0, 1, 7);
    g->setRowStretch(4, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(4, 1);
    // The values at the marker, as the compact spy shows them.
    const QFont vast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const char* namen[] = {"Moment [kNm]", "Dwarskracht [kN]", "Wringing [kNm]", "Verplaatsing [mm]"};
    auto* w = new QGridLayout;
    for (int r = 0; r < 4; ++r) {
        w->addWidget(new QLabel(QString::fromLatin1(namen[r]), pagina), r / 2, 3 * (r % 2));
        for (int k = 0; k < 2; ++k) {
            waarden_[r][k] = new QLabel(pagina);
            waarden_[r][k]->setFont(vast);
            waarden_[r][k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            w->addWidget(waarden_[r][k], r / 2, 3 * (r % 2) + 1 + k);
        }
    }
    g->addLayout(w, 5, 0, 1, 6);
    melding_ = new QLabel(pagina);
    g->addWidget(melding_, 6, 0, 1, 6);
    auto* knoppen = new QHBoxLayout;
    auto* terug = new QPushButton(QStringLiteral("<<"), this);
    terug->setObjectName(QStringLiteral("13014"));
    auto* sluit = new QPushButton(QStringLiteral("Sluiten"), this);
    auto* afdrukken = new QPushButton(QStringLiteral("Afdrukken"), this);
    afdrukken->setObjectName(QStringLiteral("1920"));
    knoppen->addWidget(terug);
    knoppen->addStretch(1);
    knoppen->addWidget(afdrukken);
    knoppen->addWidget(sluit);
    hoofd->addLayout(knoppen);

    for (const SpionSet& s : SpionSets(g_Model)) geval_->addItem(QString::fromStdString(s.tekst));
    if (geval_->count() > 0) geval_->setCurrentIndex(std::clamp(set, 0, geval_->count() - 1));
    {
        const QSignalBlocker b(balk_);
        balk_->setMaximum(std::max(1, GetAantalBalken(g_Model)));
        balk_->setValue(SpionKlemBalk(balk + 1, GetAantalBalken(g_Model)));
    }
    heleBalk_->setChecked(true);
    bereik_.positie = positie;
    NieuweBalk();

    connect(geval_, &QComboBox::currentIndexChanged, this, [this] { Vernieuw(); });
    connect(balk_, &QSpinBox::valueChanged, this, [this] { NieuweBalk(); });
    connect(heleBalk_, &QCheckBox::toggled, this, [this](bool aan) {
        if (aan) NieuweBalk();
    });
    connect(velden_, &QLineEdit::editingFinished, this, [this] { LeesVelden(); });
    connect(vanaf_, &QLineEdit::editingFinished, this, [this] { LeesVanafLengte(); });
    connect(lengte_, &QLineEdit::editingFinished, this, [this] { LeesVanafLengte(); });
    connect(positie_, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const double v = LeesGetal(positie_->text(), ok);
        ZetPositie(ok ? v : bereik_.positie);
    });
    connect(terug, &QPushButton::clicked, this, [this] { TerugNaarCompact(); });
    connect(reacties_, &QCheckBox::toggled, this, [this] { Vernieuw(); });
    connect(spanningen_, &QCheckBox::toggled, this, [this] { Vernieuw(); });
    connect(afdrukken, &QPushButton::clicked, this, [this] {
        // The printer or, through the dialog's PDF printer, a PDF file.
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dlg(&printer, this);
        if (dlg.exec() == QDialog::Accepted && !Afdrukken(printer))
            VrMessageBoxRegular(this, "Het afdrukken is mislukt.", "Uitvoerspion", MB_OK | MB_ICONEXCLAMATION);
    });
    connect(sluit, &QPushButton::clicked, this, [this] { close(); });
}

CRekspyGrootDlg::~CRekspyGrootDlg() = default;

int CRekspyGrootDlg::BalkIndex() const { return balk_->value() - 1; }
QWidget* CRekspyGrootDlg::Diagram() const { return diagram_; }
QString CRekspyGrootDlg::Waarde(int rij, int kolom) const { return waarden_[rij & 3][kolom & 1]->text(); }
int CRekspyGrootDlg::MarkeringX() const {
    return diagram_->HeeftFiguur() ? static_cast<int>(std::lround(diagram_->X(bereik_.positie))) : -1;
}

std::vector<double> CRekspyGrootDlg::VeldLengtes() const {
    std::vector<double> l;
    const int b = BalkIndex();
    if (b < 0 || b >= GetAantalBalken(g_Model)) return l;
    const VrDynArray* v = GetBalk(g_Model, b)->velden;
    for (int i = 0; v && i < v->count; ++i) l.push_back(*v->At<float>(i));
    return l;
}

void CRekspyGrootDlg::NieuweBalk() {
    const int n = GetAantalBalken(g_Model);
    {
        const QSignalBlocker b(balk_);
        balk_->setMaximum(std::max(1, n));
        balk_->setValue(SpionKlemBalk(balk_->value(), n));
    }
    if (n > 0) g_Model.g_pBalken->current = BalkIndex();
    const std::vector<double> l = VeldLengtes();
    if (heleBalk_->isChecked() || !SpionLeesVelden(bereik_.velden, l, bereik_))
        SpionLeesVelden(SpionHeleBalkVelden(static_cast<int>(l.size())), l, bereik_);
    if (l.empty()) {
        bereik_.vanaf = 0;
        bereik_.lengte = n > 0 ? GetBalkLengte(g_Model, BalkIndex()) : 0;
        bereik_.velden = "1";
    }
    SchrijfVelden();
}

void CRekspyGrootDlg::LeesVelden() {
    const std::string t = velden_->text().trimmed().toStdString();
    if (t == bereik_.velden) return;
    if (!SpionLeesVelden(t, VeldLengtes(), bereik_)) {
        VrMessageBoxRegular(this, "Geef 1 of 2 veldnr's gescheiden door een -", "Waarschuwing",
                            MB_OK | MB_ICONEXCLAMATION);
        velden_->setText(QString::fromStdString(bereik_.velden));
        return;
    }
    heleBalk_->setChecked(false);
    SchrijfVelden();
}

void CRekspyGrootDlg::LeesVanafLengte() {
    bool ok1 = false, ok2 = false;
    const double v = LeesGetal(vanaf_->text(), ok1), l = LeesGetal(lengte_->text(), ok2);
    const double L = GetBalkLengte(g_Model, BalkIndex());
    if (ok1 && ok2 && l > 0.001) {
        bereik_.vanaf = std::clamp(v, 0.0, std::max(L - 0.001, 0.0));
        bereik_.lengte = std::min(l, L - bereik_.vanaf);
        bereik_.velden = SpionVeldenVanBereik(bereik_.vanaf, bereik_.lengte, VeldLengtes());
        bereik_.positie = SpionKlemPositie(bereik_, bereik_.positie);
        heleBalk_->setChecked(false);
    }
    SchrijfVelden();
}

void CRekspyGrootDlg::SchrijfVelden() {
    velden_->setText(QString::fromStdString(bereik_.velden));
    vanaf_->setText(Getal(bereik_.vanaf));
    lengte_->setText(Getal(bereik_.lengte));
    Vernieuw();
}

void CRekspyGrootDlg::ZetPositie(double positie) {
    bereik_.positie = SpionKlemPositie(bereik_, positie);
    char t[32];
    std::snprintf(t, sizeof t, "%6.3f", bereik_.positie);
    positie_->setText(QString::fromLatin1(t).trimmed());
    // The values at the marker; the figure stays.
    const std::vector<SpionSet> sets = SpionSets(g_Model);
    const int i = geval_->currentIndex();
    SpionUitslag u;
    if (i >= 0 && i < static_cast<int>(sets.size()))
        u = SpionWaarden(g_Model, GrafZorgVoorResultaten(g_Model), sets[static_cast<std::size_t>(i)], BalkIndex(),
                         bereik_.positie);
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 2; ++k)
            waarden_[r][k]->setText(QString::fromStdString(u.rijen[static_cast<std::size_t>(r)].waarde[static_cast<std::size_t>(k)]));
    melding_->setText(QString::fromStdString(u.geldig ? std::string() : u.melding));
    diagram_->update();
}

void CRekspyGrootDlg::Vernieuw() {
    // A beam removed meanwhile: the last one.
    if (GetAantalBalken(g_Model) > 0 && BalkIndex() >= GetAantalBalken(g_Model)) {
        NieuweBalk();
        return;
    }
    // The stresses are for a project without a standard: with one the box is off and greyed.
    if (g_Model.g_AlgGeg.Standard != 0) {
        const QSignalBlocker blok(spanningen_);
        spanningen_->setChecked(false);
    }
    spanningen_->setEnabled(g_Model.g_AlgGeg.Standard == 0);
    std::string spanningsMelding;
    const kprekdrv::KpAnalyse* a = GrafZorgVoorResultaten(g_Model);
    const std::vector<SpionSet> sets = SpionSets(g_Model);
    const int i = geval_->currentIndex();
    const int b = BalkIndex();
    std::shared_ptr<KpgTekening> figuur;
    int regels = 1;
    if (a && i >= 0 && i < static_cast<int>(sets.size()) && b >= 0 && b < GetAantalBalken(g_Model) &&
        bereik_.lengte > 0.001) {
        const std::vector<const kprekdrv::KpResultaatSet*> s = SetsVan(*a, sets[static_cast<std::size_t>(i)]);
        if (!s.empty() && s.front()) {
            // Positions: the range's ends, the diagram's points inside it and the supports, ascending.
            const double x0 = bereik_.vanaf, x1 = bereik_.vanaf + bereik_.lengte;
            std::vector<double> xs = {x0, x1};
            for (const kprekdrv::KpDiagramPunt& p : s.front()->diagram)
                if (p.balk == b && p.positie > x0 && p.positie < x1) xs.push_back(p.positie);
            KpFiguurInvoer in;
            in.lengte = bereik_.lengte;
            for (int k = 0; g_Model.g_pSteunpunten && k < g_Model.g_pSteunpunten->count; ++k) {
                if (g_Model.g_pSteunpunten->At<Steunpunt>(k)->BeamID != b + 1) continue;
                const double p = GetSteunpuntPositie(g_Model, k);
                if (p < x0 - 1e-9 || p > x1 + 1e-9) continue;
                xs.push_back(p);
                in.steunpunten.push_back(p - x0);
            }
            std::sort(xs.begin(), xs.end());
            xs.erase(std::unique(xs.begin(), xs.end(), [](double u, double v) { return std::fabs(u - v) < 1e-9; }),
                     xs.end());
            if (sets[static_cast<std::size_t>(i)].soort == 2) {
                KpFiguurLijnenOmhullende(s, b, xs, in);
            } else {
                // The set's own line inside the range (a jump keeps both its values), with the values at the
                // range's ends from inside the range.
                const kprekdrv::KpPuntWaarden a0 = kprekdrv::KpWaardenOpPunt(*s.front(), b, x0);
                const kprekdrv::KpPuntWaarden a1 = kprekdrv::KpWaardenOpPunt(*s.front(), b, x1);
                for (int q = 0; q < 4; ++q) {
                    const KpFiguurInvoer::Lijn heel = KpFiguurLijnVanSet(*s.front(), b, q);
                    KpFiguurInvoer::Lijn& l = in.lijn[q];
                    l.x.push_back(x0);
                    l.boven.push_back(a0.rechts[static_cast<std::size_t>(q)]);
                    for (std::size_t k = 0; k < heel.x.size(); ++k)
                        if (heel.x[k] > x0 + 1e-9 && heel.x[k] < x1 - 1e-9) {
                            l.x.push_back(heel.x[k]);
                            l.boven.push_back(heel.boven[k]);
                        }
                    l.x.push_back(x1);
                    l.boven.push_back(a1.links[static_cast<std::size_t>(q)]);
                }
            }
            // Positions from the range's start; the extremes of the lines and the moments at the supports.
            for (int q = 0; q < 4; ++q) {
                KpFiguurInvoer::Lijn& l = in.lijn[q];
                for (std::size_t k = 0; k < l.x.size(); ++k) {
                    const double v = l.boven[k], o = l.omhullend ? l.onder[k] : v;
                    auto& mx = in.extremen.max[static_cast<std::size_t>(q)];
                    auto& mn = in.extremen.min[static_cast<std::size_t>(q)];
                    if (mx.set < 0 || std::max(v, o) > mx.waarde) mx = {std::max(v, o), l.x[k] - x0, 0};
                    if (mn.set < 0 || std::min(v, o) < mn.waarde) mn = {std::min(v, o), l.x[k] - x0, 0};
                }
                for (double& x : l.x) x -= x0;
            }
            for (double sp : in.steunpunten)
                in.steunpuntMomenten.push_back(
                    kprekdrv::KpWaardenOpPunt(*s.front(), b, sp + x0).links[kprekdrv::KP_MOMENT]);
            if (reacties_->isChecked() && a->conversie.model) {
                // The reaction Rz of every support in the range: its node of the analysis model at that place on
                // the beam; the largest and least over the sets of an envelope.
                const auto steun = KpSteunpuntenPerBalk(*a->conversie.model);
                std::vector<std::vector<kprek::RekKnoopResultaat>> reacties;
                for (const kprekdrv::KpResultaatSet* set : s) reacties.push_back(set->reacties());
                for (double sp : in.steunpunten) {
                    int knoop = 0;
                    if (b < static_cast<int>(steun.size()))
                        for (const KpSteunpuntOpBalk& k : steun[static_cast<std::size_t>(b)])
                            if (std::fabs(k.positie - (sp + x0)) < 1e-3) knoop = k.knoop;
                    double hoog = 0, laag = 0;
                    bool eerste = true;
                    for (const auto& rijen : reacties)
                        for (const kprek::RekKnoopResultaat& r : rijen)
                            if (r.knoop == knoop && knoop > 0) {
                                hoog = eerste ? r.v[2] : std::max(hoog, r.v[2]);
                                laag = eerste ? r.v[2] : std::min(laag, r.v[2]);
                                eerste = false;
                            }
                    in.steunpuntReacties.emplace_back(hoog, laag);
                }
            }
            int profiel = 0;
            if (spanningen_->isChecked() && !KpFiguurSpanningen(g_Model, b, x0, in, &profiel))
                spanningsMelding = "Geen spanningen: profiel " + std::to_string(profiel) + " heeft geen spanningsgegevens.";
            regels = std::max(1, KpFiguurRegels(in));
            figuur = KpBalkResultaatFiguur(in, kTekens, regels);
            invoer_ = std::make_unique<KpFiguurInvoer>(in);
        }
    }
    if (!figuur) invoer_.reset();
    diagram_->ZetFiguur(figuur, regels);
    ZetPositie(bereik_.positie);
    if (!spanningsMelding.empty() && melding_->text().isEmpty())
        melding_->setText(QString::fromStdString(spanningsMelding));
}

KpgDocument CRekspyGrootDlg::AfdrukDocument() const {
    tagTHDC ctx;
    ctx.iOutputMode = 2;
    kpg_InitPrintJob(&ctx, KpRapportPaginaInstellingen(GetUitvoerInstellingen()));
    auto regel = [&](const std::string& t) { kpg_PrintLine(&ctx, t.c_str(), static_cast<int>(t.size())); };
    kpg_Sel_font(&ctx, 3);
    regel("UITVOERSPION");
    kpg_Sel_font(&ctx, 2);
    kpg_PrintUnderLine(&ctx);
    regel(geval_->currentText().toStdString());
    char t[160];
    std::snprintf(t, sizeof t, "Balk %d, veld(en) %s: vanaf %.3f m, lengte %.3f m", BalkIndex() + 1,
                  bereik_.velden.c_str(), bereik_.vanaf, bereik_.lengte);
    regel(t);
    kpg_PrintSkipLine(&ctx, 1);
    if (invoer_) {
        const int regels = KpFiguurRegels(*invoer_);
        kpg_PrintFiguur(&ctx, regels, KpBalkResultaatFiguur(*invoer_, ctx.doc->inst.tekensPerRegel, regels));
        kpg_PrintSkipLine(&ctx, 1);
    }
    std::snprintf(t, sizeof t, "Resultaten op %.3f m:", bereik_.positie);
    regel(t);
    const char* namen[] = {"Moment [kNm]", "Dwarskracht [kN]", "Wringing [kNm]", "Verplaatsing [mm]"};
    for (int r = 0; r < 4; ++r) {
        std::snprintf(t, sizeof t, "%-20s%s %s", namen[r], waarden_[r][0]->text().toStdString().c_str(),
                      waarden_[r][1]->text().toStdString().c_str());
        regel(t);
    }
    kpg_EndPrintJob(&ctx);
    return *ctx.doc;
}

bool CRekspyGrootDlg::Afdrukken(QPrinter& printer) const { return kpg_Afdrukken(AfdrukDocument(), printer); }

void CRekspyGrootDlg::TerugNaarCompact() { RekSpyToggleSize(); }

void CRekspyGrootDlg::closeEvent(QCloseEvent* e) {
    QDialog::closeEvent(e);
    RekSpyGrootGesloten(this);
}

void CRekspyGrootDlg::reject() { close(); }

CRekspyGrootDlg* RekSpyGrootOpen(QWidget* parent, int balk, double positie, int set) {
    if (gGroot) gGroot->close();
    RekSpyClose();
    auto* d = new CRekspyGrootDlg(parent, balk, positie, set);
    gGroot = d;
    RekSpyGrootGeopend(d, [d](int& b, double& p, int& s) {
        b = d->BalkIndex();
        p = d->Bereik().positie;
        s = d->GevalKeuze()->currentIndex();
    });
    d->resize(760, 620);
    d->show();
    return d;
}

CRekspyGrootDlg* RekSpyGrootDialoog() { return gGroot.data(); }

void RekSpyGrootInstalleer() {
    // A change of the model shows the page's values again (never those of the model before).
    RekSpyZetGrootVernieuwing([] {
        if (gGroot) gGroot->Vernieuw();
    });
    RekSpyZetGrootRoute([](QWidget* ouder, int balk, double positie, int set) {
        RekSpyGrootOpen(ouder, balk, positie, set);
    });
}
