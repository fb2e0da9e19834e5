// RekSpionDlg.cpp - the output spy window (see RekSpionDlg.h).
#include "RekSpionDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "GrafInvoer.h"
#include "GrafResultaten.h"
#include "GrafVensters.h"
#include "GrafSpion.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpBelasting.h"
#include "KpRekDriver.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"

namespace {

QPointer<CRekspyDlg> gSpion;
QPoint gPositie;  // where the spy stood when it closed last (null: never)
std::function<void(bool)> gModusHaak;
std::function<void(QWidget*, int, double, int)> gGrootRoute;
std::function<void()> gGrootVernieuw;
// The large form: the open page and how to read its beam, marker and set; whether the spy opens large; and the
// switch between the forms under way (closing for it leaves the work mode and the graphic windows alone).
QPointer<QWidget> gGrootPagina;
std::function<void(int&, double&, int&)> gGrootStand;
bool gGrootVorm = false;
bool gWisselen = false;

RekSpyVwapRoute gVwapRoute;

bool VwapModusAan() { return gVwapRoute.actief && gVwapRoute.actief(); }

// The moment-type buttons of the reinforcement form and the moment type each chooses.
constexpr int kVwapKnopIds[5] = {1433, 1432, 1503, 1449, 1450};
constexpr int kVwapKnopTypes[5] = {1, 2, 8, 9, 10};

std::vector<SpionSet>& Sets()
{
    static std::vector<SpionSet> s;
    return s;
}

// A position text with a decimal point or comma; NaN when it is no number.
double LeesPositie(const QString& tekst)
{
    std::string s = tekst.trimmed().toStdString();
    std::replace(s.begin(), s.end(), ',', '.');
    if (s.empty())
        return 0.0;
    char* eind = nullptr;
    const double v = std::strtod(s.c_str(), &eind);
    return eind && *eind == '\0' ? v : std::nan("");
}

// The labels of the moments of the reinforcement form by the result type: the fire situation (6), the
// serviceability moments of type 8 (named after the frequent combination under the Dutch annex, after the
// quasi-permanent one otherwise), else the ultimate moments.
std::array<QString, 2> VwapMomentLabels(int type)
{
    if (type == 6)
        return {QStringLiteral("MEd;fi:"), QStringLiteral("MRd;fi:")};
    if (type == 8) {
        const bool nl = BelNormCode() == 2;
        return {nl ? QStringLiteral("ME;freq:") : QStringLiteral("ME;qb:"),
                nl ? QStringLiteral("MR;freq:") : QStringLiteral("MR;qb:")};
    }
    return {QStringLiteral("MEd:"), QStringLiteral("MRd:")};
}

}  // namespace

// The section at the spy's point with its bars, scaled into the widget with a margin.
class RekSpyDoorsnedeBeeld : public QWidget {
public:
    explicit RekSpyDoorsnedeBeeld(QWidget* ouder) : QWidget(ouder)
    {
        setObjectName(QStringLiteral("doorsnede"));
        setMinimumSize(120, 160);
    }
    void Zet(const RekSpyVwapWaarden* w)
    {
        waarden_ = w ? *w : RekSpyVwapWaarden{};
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        bool eerste = true;
        for (const auto& c : waarden_.contouren)
            for (const auto& q : c) {
                x0 = eerste ? q.x : std::min(x0, q.x), x1 = eerste ? q.x : std::max(x1, q.x);
                y0 = eerste ? q.y : std::min(y0, q.y), y1 = eerste ? q.y : std::max(y1, q.y);
                eerste = false;
            }
        if (eerste || x1 - x0 <= 0.0 || y1 - y0 <= 0.0)
            return;
        const double rand = 8.0;
        const double schaal = std::min((width() - 2 * rand) / (x1 - x0), (height() - 2 * rand) / (y1 - y0));
        const double ox = 0.5 * (width() - schaal * (x1 - x0)), oy = 0.5 * (height() + schaal * (y1 - y0));
        auto punt = [&](double x, double y) { return QPointF(ox + (x - x0) * schaal, oy - (y - y0) * schaal); };
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath pad;
        for (const auto& c : waarden_.contouren) {
            if (c.empty())
                continue;
            pad.moveTo(punt(c.front().x, c.front().y));
            for (std::size_t i = 1; i < c.size(); ++i)
                pad.lineTo(punt(c[i].x, c[i].y));
            pad.closeSubpath();
        }
        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(QColor(220, 220, 220));
        p.drawPath(pad);
        p.setBrush(Qt::red);
        p.setPen(Qt::NoPen);
        for (const auto& b : waarden_.staven) {
            // at least 3 pixels across, so that a bar stays visible in a large section
            const double r = std::max(1.5, 0.5 * b.diameter * schaal);
            p.drawEllipse(punt(b.x, b.y), r, r);
        }
    }

private:
    RekSpyVwapWaarden waarden_;
};

CRekspyDlg::CRekspyDlg(QWidget* parent, bool vwapVorm) : QDialog(parent), vwapVorm_(vwapVorm)
{
    setWindowTitle(QStringLiteral("Uitvoer spion"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Geval:")), 0, 0);
    geval_ = new QComboBox(this);
    geval_->setObjectName(QStringLiteral("geval"));
    g->addWidget(geval_, 0, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Balk:")), 1, 0);
    balk_ = new QSpinBox(this);
    balk_->setObjectName(QStringLiteral("1050"));
    balk_->setRange(1, 999);
    g->addWidget(balk_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Positie [m]:")), 1, 2);
    positie_ = new QLineEdit(QStringLiteral("0.000"), this);
    positie_->setObjectName(QStringLiteral("1024"));
    g->addWidget(positie_, 1, 3, 1, 2);
    const QFont vast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int k = 0; k < 4; ++k) {
        koppen_[k] = new QLabel(this);
        koppen_[k]->setAlignment(Qt::AlignRight);
        g->addWidget(koppen_[k], 2, 1 + k);
    }
    const char* namen[] = {"Moment [kNm]", "Dwarskracht [kN]", "Wringing [kNm]", "Verplaatsing [mm]"};
    for (int r = 0; r < 4; ++r) {
        g->addWidget(new QLabel(QString::fromLatin1(namen[r]), this), 3 + r, 0);
        for (int k = 0; k < 2; ++k) {
            waarden_[r][k] = new QLabel(this);
            waarden_[r][k]->setFont(vast);
            waarden_[r][k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            waarden_[r][k]->setMinimumWidth(QFontMetrics(vast).horizontalAdvance(QStringLiteral("0000000000")));
            combinaties_[r][k] = new QLabel(this);
            combinaties_[r][k]->setFont(vast);
            combinaties_[r][k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(waarden_[r][k], 3 + r, 1 + 2 * k);
            g->addWidget(combinaties_[r][k], 3 + r, 2 + 2 * k);
        }
    }
    melding_ = new QLabel(this);
    melding_->setObjectName(QStringLiteral("melding"));
    g->addWidget(melding_, 7, 0, 1, 5);
    situaties_ = new QCheckBox(QStringLiteral("Afzonderlijke situaties"), this);
    situaties_->setObjectName(QStringLiteral("2080"));
    g->addWidget(situaties_, 8, 0, 1, 2);
    volgende_ = new QPushButton(QStringLiteral(">"), this);
    volgende_->setObjectName(QStringLiteral("2079"));
    volgende_->setEnabled(false);
    g->addWidget(volgende_, 8, 2);
    situatieTekst_ = new QLabel(this);
    situatieTekst_->setObjectName(QStringLiteral("situatie"));
    g->addWidget(situatieTekst_, 8, 3);
    reactieNaam_ = new QLabel(QStringLiteral("Reactie [kN]"), this);
    reactieNaam_->setObjectName(QStringLiteral("reactie"));
    g->addWidget(reactieNaam_, 9, 0);
    for (int k = 0; k < 2; ++k) {
        reactie_[k] = new QLabel(this);
        reactie_[k]->setObjectName(QStringLiteral("reactie%1").arg(k));
        reactie_[k]->setFont(vast);
        reactie_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        reactieGeval_[k] = new QLabel(this);
        reactieGeval_[k]->setFont(vast);
        reactieGeval_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(reactie_[k], 9, 1 + 2 * k);
        g->addWidget(reactieGeval_[k], 9, 2 + 2 * k);
    }
    // On: the first situation, and the view shows that load case (its moments when it showed no result); off: the
    // envelope over the situations again. The graphic windows draw what the spy shows.
    connect(situaties_, &QCheckBox::toggled, this, [this](bool aan) {
        situatie_ = aan ? 1 : 0;
        Vernieuw();
        int geval = -1, situatie = 0;
        if (RekSpyGetSubCase(geval, situatie))
            ToonResultaatInAanzicht(3, geval);
        HertekenOverzicht();
        HertekenAanzicht();
    });
    connect(volgende_, &QPushButton::clicked, this, [this] {
        const int i = geval_->currentIndex();
        if (i < 0 || i >= static_cast<int>(Sets().size()))
            return;
        const SpionUitslag u = SpionWaarden(g_Model, GrafZorgVoorResultaten(g_Model), Sets()[static_cast<size_t>(i)],
                                            balk_->value() - 1, 0.0, situatie_);
        if (situatie_ >= u.situaties) {
            VrMessageBoxRegular(this, "Laatste sub-geval is bereikt.", "", 0);
            return;
        }
        ++situatie_;
        Vernieuw();
        HertekenOverzicht();
        HertekenAanzicht();
    });
    if (gGrootRoute && !vwapVorm_) {
        // ">>": the large page with the diagrams along the beam.
        auto* groot = new QPushButton(QStringLiteral(">>"), this);
        groot->setObjectName(QStringLiteral("13014"));
        g->addWidget(groot, 8, 4);
        connect(groot, &QPushButton::clicked, this, [] { RekSpyToggleSize(); });
    }
    if (vwapVorm_) {
        // The reinforcement at the point: required and provided area, design and resisting moment per face,
        // and the section with its bars.
        g->addWidget(new QLabel(QStringLiteral("Boven"), this), 9, 1, Qt::AlignRight);
        g->addWidget(new QLabel(QStringLiteral("Onder"), this), 9, 2, Qt::AlignRight);
        const char* namen[4] = {"As;nodig [mm2]", "As;aanw. [mm2]", nullptr, nullptr};
        for (int r = 0; r < 4; ++r) {
            QLabel* naam = nullptr;
            if (namen[r] != nullptr) {
                naam = new QLabel(QString::fromLatin1(namen[r]), this);
            } else {
                // 1171, 1172: the moment labels of the result type
                naam = new QLabel(this);
                naam->setObjectName(QString::number(1171 + r - 2));
                vwapVelden_[r - 2] = naam;
            }
            g->addWidget(naam, 10 + r, 0);
            for (int k = 0; k < 2; ++k) {
                const int id = 1174 + 2 * r + k;
                auto* veld = new QLabel(this);
                veld->setObjectName(QString::number(id));
                veld->setFont(vast);
                veld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                veld->setMinimumWidth(QFontMetrics(vast).horizontalAdvance(QStringLiteral("0000000000")));
                vwapVelden_[id - 1171] = veld;
                g->addWidget(veld, 10 + r, 1 + k);
            }
        }
        doorsnede_ = new RekSpyDoorsnedeBeeld(this);
        g->addWidget(doorsnede_, 9, 3, 5, 2);
        // the moment type of the mode, and the detail at the point
        auto* knoppen = new QHBoxLayout;
        const QString scheur = BelNormCode() == 2 ? QStringLiteral("Freq") : QStringLiteral("Quasi");
        const QString teksten[5] = {QStringLiteral("Fund."), scheur, QStringLiteral("Brand"), QStringLiteral("Wbij"),
                                    QStringLiteral("Wmax")};
        for (int i = 0; i < 5; ++i) {
            auto* k = new QPushButton(teksten[i], this);
            k->setObjectName(QString::number(kVwapKnopIds[i]));
            k->setCheckable(true);
            k->setEnabled(i == 0 || (gVwapRoute.momTypeMogelijk && gVwapRoute.momTypeMogelijk(kVwapKnopTypes[i])));
            connect(k, &QPushButton::clicked, this, [this, i] { KiesVwapMomType(kVwapKnopTypes[i]); });
            vwapKnoppen_[i] = k;
            knoppen->addWidget(k);
        }
        auto* detail = new QPushButton(QStringLiteral("Detail ber."), this);
        detail->setObjectName(QStringLiteral("1211"));
        connect(detail, &QPushButton::clicked, this, [this] {
            Vernieuw();
            const double x = LeesPositie(positie_->text());
            if (gVwapRoute.detail)
                gVwapRoute.detail(this, balk_->value() - 1, std::isfinite(x) ? x : 0.0);
        });
        knoppen->addStretch(1);
        knoppen->addWidget(detail);
        g->addLayout(knoppen, 14, 0, 1, 5);
    }
    VulGevallen();
    if (vwapVorm_) {
        // the envelope that the mode's moment type shows, and its button marked
        // (the crack formation and fire types their own, every other type the fundamental one)
        const int type = gVwapRoute.momType ? gVwapRoute.momType() : 1;
        KiesSetVanMomType(type == 2 || type == 8 ? type : 1);
        MarkeerVwapKnoppen();
    }
    connect(geval_, &QComboBox::currentIndexChanged, this, [this] {
        // Another set: its envelope first, the situation mode off (the graphic windows leave the situation).
        const bool wasSituatie = situaties_->isChecked() && situatie_ >= 1;
        situatie_ = 0;
        {
            const QSignalBlocker blok(situaties_);
            situaties_->setChecked(false);
        }
        Vernieuw();
        if (wasSituatie) {
            HertekenOverzicht();
            HertekenAanzicht();
        }
    });
    connect(balk_, &QSpinBox::valueChanged, this, [this] { Vernieuw(); });
    connect(positie_, &QLineEdit::editingFinished, this, [this] { Vernieuw(); });
}

CRekspyDlg::~CRekspyDlg() = default;

void CRekspyDlg::VulGevallen()
{
    const int oud = geval_->currentIndex();
    Sets() = SpionSets(g_Model);
    const QSignalBlocker blok(geval_);
    geval_->clear();
    for (const SpionSet& s : Sets())
        geval_->addItem(QString::fromStdString(s.tekst));
    if (geval_->count() > 0)
        geval_->setCurrentIndex(std::clamp(oud, 0, geval_->count() - 1));
    gevallenVoor_ = static_cast<int>(Sets().size());
}

void CRekspyDlg::Vernieuw()
{
    // Load cases or combinations added or removed: the choice is built again.
    if (static_cast<int>(SpionSets(g_Model).size()) != gevallenVoor_)
        VulGevallen();
    const int n = std::max(1, GetAantalBalken(g_Model));
    {
        const QSignalBlocker blok(balk_);
        balk_->setMaximum(n);
    }
    // the spy's beam becomes the model's current beam (the graphic windows, and a work mode that works on the
    // current beam, follow it)
    if (const int b = balk_->value() - 1; g_Model.g_pBalken && b < GetAantalBalken(g_Model) && b != g_Model.g_pBalken->current) {
        KiesHuidigeBalk(g_Model, b);
        HertekenGrafischeVensters();
    }
    const int i = geval_->currentIndex();
    const kprekdrv::KpAnalyse* a = GrafZorgVoorResultaten(g_Model);
    SpionUitslag u;
    const double x = LeesPositie(positie_->text());
    if (i < 0 || i >= static_cast<int>(Sets().size())) {
        u.melding = "Geval is niet correct berekend";
    } else {
        u = SpionWaarden(g_Model, a, Sets()[static_cast<size_t>(i)], balk_->value() - 1, std::isfinite(x) ? x : 0.0,
                         situatie_);
        if (u.geldig) {
            char b[32];
            std::snprintf(b, sizeof b, "%.3f", u.positie);
            positie_->setText(QString::fromLatin1(b));
            if (positie_->hasFocus())
                positie_->selectAll();
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 2; ++k) {
            waarden_[r][k]->setText(QString::fromStdString(u.rijen[static_cast<size_t>(r)].waarde[static_cast<size_t>(k)]));
            combinaties_[r][k]->setText(QString::fromStdString(u.rijen[static_cast<size_t>(r)].geval[static_cast<size_t>(k)]));
        }
    melding_->setText(QString::fromStdString(u.melding));
    // At a support its reaction, as the rows above.
    reactieNaam_->setVisible(u.steunpunt);
    for (int k = 0; k < 2; ++k) {
        reactie_[k]->setVisible(u.steunpunt);
        reactieGeval_[k]->setVisible(u.steunpunt);
        reactie_[k]->setText(QString::fromStdString(u.reactie.waarde[static_cast<size_t>(k)]));
        reactieGeval_[k]->setText(QString::fromStdString(u.reactie.geval[static_cast<size_t>(k)]));
    }
    // One value per quantity for a load case or combination; the largest and least with their combination for
    // an envelope.
    // The envelope over the situations of a load case names the governing situation.
    const char* koppen[3][4] = {{"waarde", "", "", ""}, {"max", "BC", "min", "BC"}, {"max", "Sit", "min", "Sit"}};
    const int kop = !u.tweeWaarden ? 0 : u.situaties > 0 ? 2 : 1;
    for (int k = 0; k < 4; ++k)
        koppen_[k]->setText(QString::fromLatin1(koppen[kop][k]));
    // The situations: the check box only for a load case that has them; a set without them ends the mode.
    if (u.situaties == 0 && situatie_ != 0) {
        situatie_ = 0;
        const QSignalBlocker blok(situaties_);
        situaties_->setChecked(false);
    }
    situaties_->setEnabled(u.situaties > 0);
    volgende_->setEnabled(situaties_->isChecked() && u.situaties > 0);
    situatieTekst_->setText(u.situaties == 0 ? QString()
                            : u.situatie == 0
                                ? QStringLiteral("%1 situaties").arg(u.situaties)
                                : QStringLiteral("Situatie %1 van %2").arg(u.situatie).arg(u.situaties));
    const QString set = i >= 0 && i < static_cast<int>(Sets().size()) ? QString::fromStdString(Sets()[static_cast<size_t>(i)].tekst)
                                                                      : QString();
    // "Spion %s" filled with the set, or with the reason when there are no values.
    setWindowTitle(u.geldig ? QStringLiteral("Spion %1").arg(set)
                            : QStringLiteral("Spion %1").arg(QStringLiteral("Geval is niet correct berekend")));
    if (vwapVorm_)
        VernieuwVwap(u.geldig ? i : -1);
}

void CRekspyDlg::VernieuwVwap(int set)
{
    const bool omhullende = set >= 0 && set < static_cast<int>(Sets().size()) && Sets()[static_cast<size_t>(set)].soort == 2;
    const std::array<QString, 2> labels = VwapMomentLabels(omhullende ? Sets()[static_cast<size_t>(set)].waarde : 0);
    vwapVelden_[0]->setText(labels[0]);
    vwapVelden_[1]->setText(labels[1]);
    // the values only for an envelope; all blank when the mode gives none
    vwap_ = RekSpyVwapWaarden{};
    const double x = LeesPositie(positie_->text());
    // The mode's values come from the calculation it ran; after a change of the model they belong to the model
    // before, and are not shown.
    const bool geldig = omhullende && RekenResultatenActueel() && gVwapRoute.waarden &&
                        gVwapRoute.waarden(balk_->value() - 1, std::isfinite(x) ? x : 0.0, true, vwap_);
    if (!geldig)
        vwap_ = RekSpyVwapWaarden{};
    // No reinforcement values for the envelope (out of date, or not calculated): the form says so in the words the
    // compact form uses for missing results, instead of going blank.
    if (omhullende && !geldig && melding_->text().isEmpty())
        melding_->setText(QStringLiteral("Eerst rekenen"));
    // top first, then bottom: areas with 1 decimal, moments with 2
    const std::array<const std::array<double, 2>*, 4> rijen{&vwap_.nodig, &vwap_.aanwezig, &vwap_.Med, &vwap_.Mrd};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 2; ++k) {
            const double w = (*rijen[static_cast<size_t>(r)])[static_cast<size_t>(1 - k)];
            vwapVelden_[3 + 2 * r + k]->setText(geldig ? QString::fromStdString(SpionGetal(w, r < 2 ? 1 : 2)).trimmed()
                                                       : QString());
        }
    doorsnede_->Zet(geldig ? &vwap_ : nullptr);
    // the moment type may have been chosen in the view window
    MarkeerVwapKnoppen();
}

void CRekspyDlg::KiesSetVanMomType(int type)
{
    // the strength and fire types show the envelope of the fundamental and the fire combinations; the others
    // that of their serviceability type
    const int comb = type == 1 ? 1 : type == 8 ? 6 : gVwapRoute.combinatieType ? gVwapRoute.combinatieType(type) : 0;
    for (std::size_t i = 0; i < Sets().size(); ++i)
        if (Sets()[i].soort == 2 && Sets()[i].waarde == comb) {
            const QSignalBlocker blok(geval_);
            geval_->setCurrentIndex(static_cast<int>(i));
            return;
        }
}

void CRekspyDlg::MarkeerVwapKnoppen()
{
    const int type = gVwapRoute.momType ? gVwapRoute.momType() : 1;
    // the crack-width type marks "Fund."
    for (int i = 0; i < 5; ++i)
        if (vwapKnoppen_[i])
            vwapKnoppen_[i]->setChecked(kVwapKnopTypes[i] == (type == 3 ? 1 : type));
}

void CRekspyDlg::KiesVwapMomType(int type)
{
    if (!vwapVorm_)
        return;
    const int oud = gVwapRoute.momType ? gVwapRoute.momType() : 1;
    if (type != oud && gVwapRoute.zetMomType)
        gVwapRoute.zetMomType(this, type);
    KiesSetVanMomType(type);
    MarkeerVwapKnoppen();
    Vernieuw();
}

QPushButton* CRekspyDlg::VwapKnop(int id) const
{
    for (int i = 0; i < 5; ++i)
        if (kVwapKnopIds[i] == id)
            return vwapKnoppen_[i];
    return nullptr;
}

QString CRekspyDlg::VwapVeld(int id) const
{
    if (!vwapVorm_ || id < 1171 || id > 1181 || vwapVelden_[id - 1171] == nullptr)
        return {};
    return vwapVelden_[id - 1171]->text();
}

void CRekspyDlg::ZetBalkPositie(int balk, double positie)
{
    {
        const QSignalBlocker blok(balk_);
        balk_->setMaximum(std::max(1, GetAantalBalken(g_Model)));
        balk_->setValue(balk + 1);
    }
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", positie);
    positie_->setText(QString::fromLatin1(b));
    Vernieuw();
}

QString CRekspyDlg::Waarde(int rij, int kolom) const { return waarden_[rij & 3][kolom & 1]->text(); }
QString CRekspyDlg::Combinatie(int rij, int kolom) const { return combinaties_[rij & 3][kolom & 1]->text(); }
QString CRekspyDlg::Melding() const { return melding_->text(); }
QString CRekspyDlg::SituatieTekst() const { return situatieTekst_->text(); }

void CRekspyDlg::closeEvent(QCloseEvent* e)
{
    gPositie = pos();
    const bool wasSituatie = RekSpyIsSubCaseMode();
    if (gSpion == this)
        gSpion = nullptr;
    QDialog::closeEvent(e);
    // Closed for good: the frame leaves the spy's work mode and the iso picture drops the spy's results. Closed to
    // open in the other form: both stay.
    if (!gWisselen) {
        if (gModusHaak)
            gModusHaak(false);
        Volg3dOverzicht();
    }
    if (wasSituatie)
        HertekenAanzicht();
}

void CRekspyDlg::reject()
{
    close();
}

namespace {

// Opens the spy in the form that applies at a beam (0-based), position and set (index into the spy's list, -1
// the first).
CRekspyDlg* OpenSpion(QWidget* parent, int balk, double positie, int set)
{
    // In the prescribed-reinforcement mode the current beam is prepared first, and the spy takes that mode's form.
    const bool vwap = VwapModusAan();
    if (vwap)
        gGrootVorm = false;
    if (vwap && gVwapRoute.voorbereiden)
        gVwapRoute.voorbereiden(parent);
    CRekspyDlg* d = nullptr;
    if (gGrootVorm && gGrootRoute) {
        auto route = gGrootRoute;
        route(parent, balk, positie, std::max(0, set));
        if (gGrootPagina && !gPositie.isNull())
            gGrootPagina->move(gPositie);
    } else {
        d = new CRekspyDlg(parent, vwap);
        gSpion = d;
        if (!gPositie.isNull())
            d->move(gPositie);
        if (set >= 0 && set < d->GevalKeuze()->count())
            d->GevalKeuze()->setCurrentIndex(set);
        d->ZetBalkPositie(balk, positie);
        d->show();
    }
    if (!gWisselen) {
        if (gModusHaak)
            gModusHaak(true);
        Volg3dOverzicht();
    }
    return d;
}

int HuidigeSpionBalk() { return g_Model.g_pBalken ? std::max(0, g_Model.g_pBalken->current) : 0; }

}  // namespace

CRekspyDlg* RekSpyOpen(QWidget* parent)
{
    if (RekSpyIsOpen()) {
        RekSpyClose();
        return nullptr;
    }
    return OpenSpion(parent, HuidigeSpionBalk(), 0.0, -1);
}

void RekSpyToggleSize(QWidget* parent)
{
    int balk = HuidigeSpionBalk(), set = -1;
    double positie = 0.0;
    const bool open = RekSpyIsOpen();
    if (gSpion) {
        parent = gSpion->parentWidget();
        balk = gSpion->BalkVeld()->value() - 1;
        const double x = LeesPositie(gSpion->PositieVeld()->text());
        positie = std::isfinite(x) ? x : 0.0;
        set = gSpion->GevalKeuze()->currentIndex();
        gGrootVorm = true;
    } else if (gGrootPagina) {
        parent = gGrootPagina->parentWidget();
        if (gGrootStand)
            gGrootStand(balk, positie, set);
        gGrootVorm = false;
    } else {
        gGrootVorm = !gGrootVorm;
    }
    if (!gGrootRoute)
        gGrootVorm = false;
    // A closed spy simply opens (in the other form); an open one is closed and opened again as a switch.
    gWisselen = open;
    RekSpyClose();
    OpenSpion(parent, balk, positie, set);
    gWisselen = false;
}

bool RekSpyIsLarge() { return !gGrootPagina.isNull(); }

void RekSpyGrootGeopend(QWidget* pagina, std::function<void(int&, double&, int&)> stand)
{
    gGrootPagina = pagina;
    gGrootStand = std::move(stand);
}

void RekSpyGrootGesloten(QWidget* pagina)
{
    if (pagina == nullptr || gGrootPagina != pagina)
        return;
    gPositie = pagina->pos();
    gGrootPagina = nullptr;
    gGrootStand = {};
    if (!gWisselen) {
        if (gModusHaak)
            gModusHaak(false);
        Volg3dOverzicht();
    }
}

void RekSpyClose()
{
    if (gSpion)
        gSpion->close();
    if (gGrootPagina)
        gGrootPagina->close();
}

bool RekSpyIsOpen() { return !gSpion.isNull() || !gGrootPagina.isNull(); }

bool RekSpyIsSubCaseMode()
{
    int geval = 0, situatie = 0;
    return RekSpyGetSubCase(geval, situatie);
}

bool RekSpyGetSubCase(int& geval, int& situatie)
{
    if (!gSpion || !gSpion->SituatieKeuze()->isChecked() || gSpion->Situatie() < 1)
        return false;
    const int i = gSpion->GevalKeuze()->currentIndex();
    if (i < 0 || i >= static_cast<int>(Sets().size()) || Sets()[static_cast<size_t>(i)].soort != 0)
        return false;
    geval = Sets()[static_cast<size_t>(i)].waarde;
    situatie = gSpion->Situatie();
    return true;
}
CRekspyDlg* RekSpyDialoog() { return gSpion.data(); }

void RekSpyTrackMouse(int balk, double positie, bool forceer)
{
    if (!gSpion)
        return;
    if (!forceer && VR_SettingGetInt("init", "DynaMouse", 1, GetProgramXmlFile()) == 0)
        return;
    if (balk < 0 || balk >= GetAantalBalken(g_Model))
        return;
    const double lengte = GetBalkLengte(g_Model, balk);
    if (positie > lengte && positie <= lengte + 0.5)
        positie = lengte;
    gSpion->ZetBalkPositie(balk, positie);
}

void RekSpyRefresh()
{
    if (gSpion)
        gSpion->Vernieuw();
    if (gGrootVernieuw)
        gGrootVernieuw();
}

void RekSpyZetGrootVernieuwing(std::function<void()> vernieuw) { gGrootVernieuw = std::move(vernieuw); }

void RekSpyZetModusHaak(std::function<void(bool)> haak) { gModusHaak = std::move(haak); }

void RekSpyZetVwapRoute(RekSpyVwapRoute route) { gVwapRoute = std::move(route); }

void RekSpyZetGrootRoute(std::function<void(QWidget*, int, double, int)> route) { gGrootRoute = std::move(route); }
