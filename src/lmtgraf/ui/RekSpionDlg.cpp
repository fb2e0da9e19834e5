// RekSpionDlg.cpp - the output spy window (see RekSpionDlg.h).
#include "RekSpionDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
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
#include "KpRekDriver.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"

namespace {

QPointer<CRekspyDlg> gSpion;
QPoint gPositie;  // where the spy stood when it closed last (null: never)
std::function<void(bool)> gModusHaak;
std::function<void(QWidget*, int, double, int)> gGrootRoute;
std::function<void()> gGrootVernieuw;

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

}  // namespace

CRekspyDlg::CRekspyDlg(QWidget* parent) : QDialog(parent)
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
    if (gGrootRoute) {
        // ">>": the large page with the diagrams along the beam.
        auto* groot = new QPushButton(QStringLiteral(">>"), this);
        groot->setObjectName(QStringLiteral("13014"));
        g->addWidget(groot, 8, 4);
        connect(groot, &QPushButton::clicked, this, [this] {
            const double x = LeesPositie(positie_->text());
            const int balk = balk_->value() - 1, set = geval_->currentIndex();
            QWidget* ouder = parentWidget();
            auto route = gGrootRoute;
            route(ouder, balk, std::isfinite(x) ? x : 0.0, set);
        });
    }
    VulGevallen();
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
    if (gModusHaak)
        gModusHaak(false);
    Volg3dOverzicht();
    if (wasSituatie)
        HertekenAanzicht();
}

void CRekspyDlg::reject()
{
    close();
}

CRekspyDlg* RekSpyOpen(QWidget* parent)
{
    if (gSpion) {
        RekSpyClose();
        return nullptr;
    }
    auto* d = new CRekspyDlg(parent);
    gSpion = d;
    if (!gPositie.isNull())
        d->move(gPositie);
    const int balk = g_Model.g_pBalken ? std::max(0, g_Model.g_pBalken->current) : 0;
    d->ZetBalkPositie(balk, 0.0);
    d->show();
    if (gModusHaak)
        gModusHaak(true);
    Volg3dOverzicht();
    return d;
}

void RekSpyClose()
{
    if (gSpion)
        gSpion->close();
}

bool RekSpyIsOpen() { return !gSpion.isNull(); }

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

void RekSpyZetGrootRoute(std::function<void(QWidget*, int, double, int)> route) { gGrootRoute = std::move(route); }
