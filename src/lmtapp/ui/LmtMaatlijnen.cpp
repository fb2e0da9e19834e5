// LmtMaatlijnen.cpp - the dimension lines of the drawings in the main frame (see LmtMaatlijnen.h).
#include "LmtMaatlijnen.h"
#include "LmtWerkModi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "GrafVensters.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpProjectData.h"
#include "kplib_msgbox.h"

namespace {

// The six flags in the order of their check boxes: 1126 grid lines, 1128 piles, 1130 beams, 1136 sectors,
// 1137 fit sizes, 1140 overall.
constexpr struct {
    int control;
    int bit;
    const char* tekst;
} kVlaggen[6] = {{1126, kMaatStramienen, "Stramienen"}, {1128, kMaatPalen, "Palen"}, {1130, kMaatBalken, "Balken"},
                 {1136, kMaatSectoren, "Sectoren"},     {1137, kMaatPasmaten, "Pasmaten"}, {1140, kMaatTotaal, "Totaal"}};

std::string StramienNaam(int i)
{
    const Stramien* s = i >= 0 && i < StramienAantal(g_Model) ? StramienRecord(g_Model, i) : nullptr;
    if (!s)
        return {};
    return KpTekstUtf8(s->Description, strnlen(s->Description, sizeof s->Description));
}

bool Vraag(QWidget* w, const std::string& tekst)
{
    return VrMessageBoxRegular(w, tekst.c_str(), "Vraag", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

CMaatlijnDlg::CMaatlijnDlg(QWidget* parent, int tekening) : QDialog(parent), tekening_(tekening)
{
    setWindowTitle(QStringLiteral("Maatlijn"));
    setObjectName(QStringLiteral("21301"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Maatlijnnr:"), this), 0, 0);
    nummer_ = new QSpinBox(this);
    nummer_->setObjectName(QStringLiteral("60001"));
    nummer_->setRange(1, 1);
    g->addWidget(nummer_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Neem een snede t.p.v. stramienlijn"), this), 1, 0);
    snede_ = new QComboBox(this);
    snede_->setObjectName(QStringLiteral("1122"));
    for (int i = 0; i < StramienAantal(g_Model); ++i)
        snede_->addItem(QString::fromStdString(StramienNaam(i)), i);
    g->addWidget(snede_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Positie maatlijn t.o.v. de snede"), this), 2, 0);
    positie_ = new QLineEdit(this);
    positie_->setObjectName(QStringLiteral("1124"));
    g->addWidget(positie_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Vanaf:"), this), 3, 0);
    vanaf_ = new QComboBox(this);
    vanaf_->setObjectName(QStringLiteral("1141"));
    g->addWidget(vanaf_, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Tot:"), this), 4, 0);
    tot_ = new QComboBox(this);
    tot_->setObjectName(QStringLiteral("1145"));
    g->addWidget(tot_, 4, 1);
    auto* vl = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        vlaggen_[i] = new QCheckBox(QString::fromLatin1(kVlaggen[i].tekst), this);
        vlaggen_[i]->setObjectName(QString::number(kVlaggen[i].control));
        vl->addWidget(vlaggen_[i], i / 3, i % 3);
        connect(vlaggen_[i], &QCheckBox::toggled, this, [this] { Gewijzigd(); });
    }
    g->addLayout(vl, 5, 0, 1, 2);
    auto* knoppen = new QHBoxLayout;
    auto knop = [&](const char* tekst, const char* id) {
        auto* k = new QPushButton(QString::fromLatin1(tekst), this);
        k->setObjectName(QString::fromLatin1(id));
        k->setAutoDefault(false);
        knoppen->addWidget(k);
        return k;
    };
    QPushButton* toevoegen = knop("Toevoegen", "171");
    QPushButton* verwijderen = knop("Verwijderen", "172");
    knoppen->addStretch(1);
    QPushButton* ok = knop("OK", "1");
    QPushButton* annuleren = knop("Annuleren", "2");
    g->addLayout(knoppen, 6, 0, 1, 2);

    connect(toevoegen, &QPushButton::clicked, this, [this] {
        GaNaar(std::max(MaatlijnAantal(g_Model, tekening_) + 1, huidig_ + 2), true);
    });
    connect(verwijderen, &QPushButton::clicked, this, [this] { Verwijder(); });
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(annuleren, &QPushButton::clicked, this, [this] { reject(); });
    connect(nummer_, &QSpinBox::valueChanged, this, [this](int n) {
        if (!vullen_ && n != huidig_ + 1)
            GaNaar(n, false);
    });
    connect(snede_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (vullen_ || i < 0 || i == lijn_.stramien)
            return;
        lijn_.stramien = static_cast<int16_t>(i);
        VulVanTot(true);
        Gewijzigd();
    });
    for (QComboBox* c : {vanaf_, tot_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { Gewijzigd(); });
    connect(positie_, &QLineEdit::textEdited, this, [this] { Gewijzigd(); });

    huidig_ = std::max(0, std::min(MaatlijnAantal(g_Model, tekening_) - 1, 0));
    Toon();
    snede_->setFocus();
}

QCheckBox* CMaatlijnDlg::Vlag(int bit) const
{
    for (int i = 0; i < 6; ++i)
        if (kVlaggen[i].bit == bit)
            return vlaggen_[i];
    return nullptr;
}

void CMaatlijnDlg::Gewijzigd()
{
    if (!vullen_)
        gewijzigd_ = true;
}

void CMaatlijnDlg::VulVanTot(bool herstel)
{
    // The crossings along the section's grid line that go into the drawing, in their order.
    const std::vector<MaatlijnSnijpunt> k = MaatlijnKruisingen(g_Model, lijn_.stramien);
    const bool oud = vullen_;
    vullen_ = true;
    vanaf_->clear();
    tot_->clear();
    for (const MaatlijnSnijpunt& s : k)
        for (QComboBox* c : {vanaf_, tot_})
            c->addItem(QString::fromStdString(StramienNaam(s.lijn)), s.lijn);
    if (herstel && !k.empty()) {
        lijn_.grens1 = static_cast<int16_t>(k.front().lijn);
        lijn_.grens2 = static_cast<int16_t>(k.back().lijn);
    }
    vanaf_->setCurrentIndex(vanaf_->findData(static_cast<int>(lijn_.grens1)));
    tot_->setCurrentIndex(tot_->findData(static_cast<int>(lijn_.grens2)));
    vullen_ = oud;
}

void CMaatlijnDlg::Toon()
{
    vullen_ = true;
    const int n = MaatlijnAantal(g_Model, tekening_);
    if (huidig_ >= n) {
        // A new line at the end, stored at once (one undo step).
        lijn_ = NieuweMaatlijn(g_Model, tekening_);
        MaatlijnBewaar(g_Model, tekening_, n, lijn_);
        huidig_ = n;
    } else {
        lijn_ = MaatlijnLees(g_Model, tekening_, huidig_);
    }
    nummer_->setRange(1, std::max(1, MaatlijnAantal(g_Model, tekening_) + 1));
    nummer_->setValue(huidig_ + 1);
    snede_->setCurrentIndex(lijn_.stramien >= 0 && lijn_.stramien < snede_->count() ? lijn_.stramien : -1);
    VulVanTot(false);
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", lijn_.offset);
    positie_->setText(QString::fromLatin1(t));
    for (int i = 0; i < 6; ++i)
        vlaggen_[i]->setChecked((lijn_.vlaggen & kVlaggen[i].bit) != 0);
    vullen_ = false;
    gewijzigd_ = false;
    HertekenGrafischeVensters();
}

bool CMaatlijnDlg::LeesControls()
{
    lijn_.stramien = static_cast<int16_t>(std::max(0, snede_->currentIndex()));
    lijn_.grens1 = static_cast<int16_t>(vanaf_->currentIndex() >= 0 ? vanaf_->currentData().toInt() : -1);
    lijn_.grens2 = static_cast<int16_t>(tot_->currentIndex() >= 0 ? tot_->currentData().toInt() : -1);
    int16_t v = 0;
    for (int i = 0; i < 6; ++i)
        if (vlaggen_[i]->isChecked())
            v = static_cast<int16_t>(v | kVlaggen[i].bit);
    lijn_.vlaggen = v;
    // The position in mm on the drawing, -999 .. 999 (a decimal comma read as a point).
    std::string s = positie_->text().trimmed().toStdString();
    std::replace(s.begin(), s.end(), ',', '.');
    char* eind = nullptr;
    const double p = s.empty() ? NAN : std::strtod(s.c_str(), &eind);
    if (s.empty() || !eind || *eind != 0 || !std::isfinite(p) || p < -999 || p > 999) {
        VrMessageBoxRegular(this, "De positie moet liggen tussen -999 en 999.", "Maatlijn", MB_OK | MB_ICONEXCLAMATION);
        positie_->setFocus();
        return false;
    }
    lijn_.offset = static_cast<float>(p);
    return true;
}

bool CMaatlijnDlg::Bewaar()
{
    if (!LeesControls())
        return false;
    MaatlijnBewaar(g_Model, tekening_, huidig_, lijn_);
    gewijzigd_ = false;
    HertekenGrafischeVensters();
    return true;
}

bool CMaatlijnDlg::GaNaar(int n, bool zonderVraag)
{
    if (gewijzigd_ && !Bewaar())
        return false;
    const int aantal = MaatlijnAantal(g_Model, tekening_);
    bool ok = n > 0 && n <= aantal + 1 && n <= kMaatlijnMaximum;
    if (ok && n == aantal + 1 && !zonderVraag)
        ok = Vraag(this, "Wilt u een nieuw maatlijn toevoegen?");
    if (!ok) {
        // A number that does not exist: the current line stays.
        vullen_ = true;
        nummer_->setValue(huidig_ + 1);
        vullen_ = false;
        return false;
    }
    huidig_ = n - 1;
    Toon();
    snede_->setFocus();
    return true;
}

void CMaatlijnDlg::Verwijder()
{
    char t[64];
    std::snprintf(t, sizeof t, "Wilt u maatlijn nr:%d verwijderen?", huidig_ + 1);
    if (!Vraag(this, t))
        return;
    MaatlijnVerwijder(g_Model, tekening_, huidig_);
    const int n = MaatlijnAantal(g_Model, tekening_);
    HertekenGrafischeVensters();
    if (n == 0) {
        reject();
        return;
    }
    huidig_ = std::clamp(huidig_, 0, n - 1);
    Toon();
}

void CMaatlijnDlg::Ok()
{
    if (gewijzigd_ && !Bewaar())
        return;  // the position cannot be read: the dialog stays
    accept();
}

int MaatlijnenDialoog(QWidget* frame)
{
    const int tekening = GetMaatvoeringTekening();
    if (tekening == 0)
        return 2;
    CMaatlijnDlg d(frame, tekening);
    const int uit = d.exec() == QDialog::Accepted ? 1 : 2;
    if (uit == 1) {
        ModelGewijzigd(0, 1);
        HertekenGrafischeVensters();
    }
    return uit;
}

void MaatlijnCommandos_Registreer(QWidget* frame, const LmtZetCommando& zetOp, const LmtZetCommando& zetGereedschap,
                                  std::function<void(int)> werkModus)
{
    zetOp(21171, [werkModus] { werkModus(14); });
    zetGereedschap(21302, [frame] { MaatlijnenDialoog(frame); });
    for (int t = 1; t <= 3; ++t)
        zetGereedschap(static_cast<uint32_t>(21302 + t), [t] {
            ZetMaatvoeringTekening(t);
            HertekenGrafischeVensters();
        });
}

bool MaatlijnWerkModusStarten()
{
    if (GetMaatvoeringTekening() == 0) {
        StartStopMaatvoeringModus();
        // the steel input, the support optimisation and the prescribed reinforcement end
        if (GetMaatvoeringTekening() != 0)
            BeeindigAndereWerkModi(nullptr, 14);
    }
    return GetMaatvoeringTekening() != 0;
}

void MaatlijnWerkModusVerlaten() { StopMaatvoeringModus(); }

void MaatlijnVulToestand(LmtCommandoToestand& t) { t.maatvoeringBewerken = GetMaatvoeringTekening() != 0; }
