// The unity-check window of the steel check (see HistogramStaalDlg.h).
#include "HistogramStaalDlg.h"
#include "ToetsTabellen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "KpBelastingRecords.h"
#include "KpModel.h"
#include "StaalTekenen.h"
#include "StaalHistogram.h"
#include "StaalUC.h"
#include "kplib_texts.h"

namespace {

// Colours of the check kinds (Windows 0x00BBGGRR in the settings of old: dark blue, dark green, olive, grey, teal,
// dark red).
QColor Kleur(int soort) {
    const uint32_t k = HistStl_LegendaKleuren()[static_cast<std::size_t>(soort)];
    return QColor((k >> 16) & 0xFF, (k >> 8) & 0xFF, k & 0xFF);
}
const char* const kSoortNaam[kHistStlSoorten] = {"M-D-N", "Knik", "Kip", "Kip+Knik", "Doorbuiging", "Brand"};

CHistogramStaalDlg*& Venster() {
    static CHistogramStaalDlg* v = nullptr;
    return v;
}

// One drawing unit in pixels: bars of 5 units, gaps of 3.
constexpr int kEenheid = 3;

int AantalAangevinkt() {
    int n = 0;
    for (int k = 0; k < kHistStlSoorten; ++k) n += HistStl_Getoond(k) ? 1 : 0;
    return n;
}

int Combinatie() {
    // the 0-based combination of the case shown
    const int nBg = g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0;
    return std::max(0, HistStl().geval - nBg - 1);
}

const StaalUCLijsten* Lijsten() {
    return HistStlHakenVan().lijsten ? HistStlHakenVan().lijsten() : nullptr;
}

// The chosen elements of the current mode; a bad text is reported once and chooses nothing.
int Selectie(std::vector<int>& vlaggen, QWidget* eigenaar) {
    const HistStlToestand& t = HistStl();
    bool fout = false;
    const int n = HistStl_LeesSelectie(g_Model, t.modus, HistStl_Tekst(t.modus), vlaggen, &fout);
    if (fout && eigenaar) {
        // reported after the paint, never from inside it
        const int modus = t.modus;
        const std::string tekst = HistStl_Tekst(t.modus);
        QMetaObject::invokeMethod(eigenaar, [eigenaar, modus, tekst] { HistStl_MeldFouteSelectie(eigenaar, modus, tekst); },
                                  Qt::QueuedConnection);
    }
    return n;
}

class StavenVlak : public QWidget {
public:
    explicit StavenVlak(CHistogramStaalDlg* dlg) : QWidget(dlg), dlg_(dlg) {
        setMinimumSize(420, 300);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const int totaal = HistStl_TotaleBreedte(font(), dlg_);
        if (QScrollBar* s = dlg_->Schuif()) {
            const QSignalBlocker blok(s);
            s->setRange(0, std::max(0, totaal - width()));
            s->setPageStep(width());
        }
        HistStl_TekenHistogram(p, size(), dlg_->Schuif() ? dlg_->Schuif()->value() : 0, dlg_);
    }

private:
    CHistogramStaalDlg* dlg_;
};

class LegendaVlak : public QWidget {
public:
    explicit LegendaVlak(QWidget* ouder) : QWidget(ouder) { setMinimumSize(110, 200); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        HistStl_TekenLegenda(p, size());
    }
};

}  // namespace

HistStlHaken& HistStlHakenVan() {
    static HistStlHaken h;
    return h;
}

int HistStl_TotaleBreedte(const QFont& font, QWidget* eigenaar) {
    std::vector<int> v;
    const int p = Selectie(v, nullptr);
    (void)eigenaar;
    const QFontMetrics fm(font);
    const int W = std::max(fm.horizontalAdvance("5.20"), fm.horizontalAdvance("u.c.:"));
    const bool gov = HistStl().alleenMaatgevend;
    const int k = gov ? 1 : AantalAangevinkt();
    const int u = kEenheid;
    return gov ? 6 + W + 6 + 5 * u * p * k : 6 + W + 3 * u * (p + 1) + 5 * u * p * k;
}

void HistStl_TekenHistogram(QPainter& p, const QSize& grootte, int s, QWidget* eigenaar) {
    const HistStlToestand& t = HistStl();
    std::vector<int> vlaggen;
    Selectie(vlaggen, eigenaar);
    const StaalUCLijsten* l = Lijsten();
    static const StaalUCLijsten leeg;
    const StaalUCLijsten& lijsten = l ? *l : leeg;
    const int c = Combinatie();
    const HistStlSchaal sch = HistStl_BepaalSchaal(HistStl_Grootste(lijsten, g_Model, vlaggen, t.resultaatType, c),
                                                   AantalAangevinkt(), t.alleenMaatgevend);
    const QFontMetrics fm(p.font());
    char topTekst[16];
    std::snprintf(topTekst, sizeof topTekst, "%.2f", sch.M);
    const int W = std::max(fm.horizontalAdvance(topTekst), fm.horizontalAdvance("u.c.:"));
    const int H = fm.height();
    const int B = grootte.width(), C = grootte.height();
    // room for "u.c.:" above the axis
    const double P = C - 6 - 3.0 * H;
    const int u = kEenheid;
    // y measured up from the bottom edge
    auto y = [&](double v) { return C - (3 + H + (v - sch.m) * P / (sch.q * 0.2)); };
    const qreal lijn = std::max<qreal>(1.0, std::ceil(0.1 * p.device()->logicalDpiX() / 25.4 - 0.5));
    const QPen raster(QColor(0xC0, 0xC0, 0xC0), lijn), omtrek(Qt::black, lijn), unity(QColor(0xFF, 0, 0), lijn);
    p.setPen(raster);
    for (int j = 0; j <= sch.q; ++j) {
        const double yy = C - (3 + H + j * P / sch.q);
        p.drawLine(QPointF(3 + W - s, yy), QPointF(B, yy));
    }
    const int g = t.alleenMaatgevend ? 5 * u : (5 * sch.k + 3) * u;
    int vorigePositie = -1;
    int j = 0;
    for (const HistStlStaaf& st : HistStl_Staven(lijsten, g_Model, vlaggen, t.resultaatType, c)) {
        if (st.positie != vorigePositie) {
            vorigePositie = st.positie;
            j = 0;
            const std::string label = HistStl_Label(g_Model, t.modus, st.element, t.alleenMaatgevend);
            p.setPen(Qt::black);
            p.drawText(QPointF(6 + W + st.positie * g - s, C - 3), QString::fromUtf8(label));
        }
        const double x = 6 + W + st.positie * g + (t.alleenMaatgevend ? 0 : 5 * u * j) - s;
        const QRectF staaf(QPointF(x, y(std::max(0.0f, st.waarde))), QPointF(x + 5 * u, y(0)));
        p.fillRect(staaf, Kleur(st.soort));
        p.setPen(omtrek);
        p.drawRect(staaf);
        ++j;
    }
    // the axis and its labels over whatever scrolled under them
    p.fillRect(QRectF(0, 0, 3 + W, C), Qt::white);
    p.setPen(Qt::black);
    p.drawText(QPointF(3, fm.ascent() + 1), "u.c.:");
    p.setPen(raster);
    p.drawLine(QPointF(3 + W, y(sch.m)), QPointF(3 + W, C - (C - 3 - H)));
    p.setPen(Qt::black);
    for (int i = 0; i <= sch.q; ++i) {
        char b[16];
        std::snprintf(b, sizeof b, "%.2f", i * 0.2 + sch.m);
        p.drawText(QPointF(3, C - (3 + H + i * P / sch.q) + fm.ascent() / 2.0), b);
    }
    // the unity line at 1.00
    p.setPen(unity);
    p.drawLine(QPointF(3 + W, y(1.0)), QPointF(B, y(1.0)));
}

void HistStl_TekenLegenda(QPainter& p, const QSize& grootte) {
    const QFontMetrics fm(p.font());
    const int h = fm.height();
    const double gap = 0.8 * h;
    int n = 0;
    for (int k = 0; k < kHistStlSoorten; ++k) {
        if (!HistStl_Getoond(k)) continue;
        const double onder = grootte.height() - 10 - n * (h + gap);
        p.fillRect(QRectF(2, onder - h, h, h), Kleur(k));
        std::string tekst = GetResTekst(nullptr, "HISTSTLLEGENDA", k);
        if (tekst.empty()) tekst = kSoortNaam[k];
        p.setPen(Qt::black);
        p.drawText(QPointF(h + 8, onder - (h - fm.ascent()) / 2.0 - 1), QString::fromUtf8(tekst));
        ++n;
    }
}

CHistogramStaalDlg::CHistogramStaalDlg(QWidget* owner, bool groot) : QDialog(owner), groot_(groot) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* hoofd = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    hoofd->addLayout(links);
    auto* knoppen = new QHBoxLayout;
    herreken_ = new QPushButton("Herreken");
    auto* optim = new QPushButton("Optimalisatie");
    wissel_ = new QPushButton(groot ? "<<" : ">>");
    knoppen->addWidget(herreken_);
    knoppen->addWidget(optim);
    if (!groot) knoppen->addWidget(wissel_);
    links->addLayout(knoppen);
    for (int k = 0; k < kHistStlSoorten; ++k) {
        toets_[k] = new QCheckBox(kSoortNaam[k]);
        links->addWidget(toets_[k]);
        connect(toets_[k], &QCheckBox::clicked, this, [this] { LeesVinkjes(); });
    }
    auto* sel = new QGridLayout;
    profielen_ = new QRadioButton("Profielen:");
    profielTekst_ = new QLineEdit;
    auto* staven = new QRadioButton("Staven:");
    auto* stavenTekst = new QLineEdit;
    auto* profnr = new QRadioButton("Staven met profielnr:");
    auto* profnrTekst = new QLineEdit;
    velden_ = new QRadioButton("Velden");
    veldTekst_ = new QLineEdit;
    for (QWidget* w : {static_cast<QWidget*>(staven), static_cast<QWidget*>(stavenTekst), static_cast<QWidget*>(profnr),
                       static_cast<QWidget*>(profnrTekst)})
        w->setEnabled(false);  // bars by number are not offered by this program
    sel->addWidget(profielen_, 0, 0);
    sel->addWidget(profielTekst_, 0, 1);
    sel->addWidget(staven, 1, 0);
    sel->addWidget(stavenTekst, 1, 1);
    sel->addWidget(profnr, 2, 0);
    sel->addWidget(profnrTekst, 2, 1);
    sel->addWidget(velden_, 3, 0);
    sel->addWidget(veldTekst_, 3, 1);
    links->addLayout(sel);
    if (groot) {
        maatgevend_ = new QCheckBox("Alleen maatgevende U.C.");
        links->addWidget(maatgevend_);
        connect(maatgevend_, &QCheckBox::clicked, this, [this] { LeesVinkjes(); });
    }
    links->addStretch(1);
    auto modusGekozen = [this] {
        HistStl().modus = velden_->isChecked() ? 3 : 0;
        ZetStaalLabelModus(HistStl().modus == 3 ? 3 : 1);
        profielTekst_->setEnabled(HistStl().modus == 0 && groot_);
        veldTekst_->setEnabled(HistStl().modus == 3);
        if (staven_) staven_->update();
        if (HistStlHakenVan().herteken) HistStlHakenVan().herteken();
    };
    connect(profielen_, &QRadioButton::clicked, this, modusGekozen);
    connect(velden_, &QRadioButton::clicked, this, modusGekozen);
    connect(profielTekst_, &QLineEdit::textChanged, this, [this](const QString& s) {
        HistStl_Tekst(0) = s.toStdString();
        if (staven_) staven_->update();
    });
    connect(veldTekst_, &QLineEdit::textChanged, this, [this](const QString& s) {
        HistStl_Tekst(3) = s.toStdString();
        if (staven_) staven_->update();
    });
    connect(herreken_, &QPushButton::clicked, this, [this] {
        if (HistStlHakenVan().herreken && HistStlHakenVan().herreken(this)) HistStl_BlokkeerHerreken(true);
        if (staven_) staven_->update();
    });
    connect(optim, &QPushButton::clicked, this, [this] {
        if (HistStlHakenVan().optimalisatie) HistStlHakenVan().optimalisatie(this);
    });
    optim->setEnabled(static_cast<bool>(HistStlHakenVan().optimalisatie));
    if (groot) {
        auto* rechts = new QVBoxLayout;
        auto* boven = new QHBoxLayout;
        boven->addStretch(1);
        boven->addWidget(wissel_);
        rechts->addLayout(boven);
        auto* midden = new QHBoxLayout;
        staven_ = new StavenVlak(this);
        legenda_ = new LegendaVlak(this);
        midden->addWidget(staven_, 1);
        midden->addWidget(legenda_);
        rechts->addLayout(midden, 1);
        schuif_ = new QScrollBar(Qt::Horizontal);
        rechts->addWidget(schuif_);
        hoofd->addLayout(rechts, 1);
        // the bars follow the thumb when it is released
        schuif_->setTracking(false);
        connect(schuif_, &QScrollBar::valueChanged, staven_, qOverload<>(&QWidget::update));
        resize(900, 520);
    }
    connect(wissel_, &QPushButton::clicked, this, [this] {
        QWidget* eigenaar = parentWidget();
        const bool nieuw = !groot_;
        QMetaObject::invokeMethod(eigenaar ? static_cast<QObject*>(eigenaar) : static_cast<QObject*>(qApp), [eigenaar, nieuw] { HistStl_Open(eigenaar, nieuw); },
                                  Qt::QueuedConnection);
    });
    VernieuwBesturing();
}

CHistogramStaalDlg::~CHistogramStaalDlg() {
    if (Venster() == this) Venster() = nullptr;
}

void CHistogramStaalDlg::LeesVinkjes() {
    HistStlToestand& t = HistStl();
    for (int k = 0; k < kHistStlSoorten; ++k) t.toets[static_cast<std::size_t>(k)] = toets_[k]->isChecked();
    // the compact window has no "only governing" box: reading it there clears the flag
    t.alleenMaatgevend = maatgevend_ && maatgevend_->isChecked();
    if (legenda_) legenda_->update();
    if (staven_) staven_->update();
    if (HistStlHakenVan().herteken) HistStlHakenVan().herteken();
}

void CHistogramStaalDlg::VernieuwBesturing() {
    HistStlToestand& t = HistStl();
    setWindowTitle(QString::fromUtf8(groot_ ? "Histogrammen staal" : "U.C.-lijnen staal"));
    // which kinds the model's combination types allow: strength and stability with fundamental combinations,
    // deflection with serviceability and immediate ones, fire with fire combinations
    bool heeft[12] = {};
    if (VrDynArray* c = g_Model.g_pCombinaties)
        for (int i = 0; i < c->count; ++i) {
            const int type = c->At<LoadCombination>(i)->Type;
            if (type >= 0 && type < 12) heeft[type] = true;
        }
    const bool a = heeft[1], d = (heeft[2] || heeft[3] || heeft[8]) && heeft[7], f = heeft[6];
    const bool mag[kHistStlSoorten] = {a, false, a, false, d, f};
    for (int k = 0; k < kHistStlSoorten; ++k) t.beschikbaar[static_cast<std::size_t>(k)] = mag[k];
    // buckling alone and combined are part of the lateral-torsional and section checks here: never offered
    t.toets[1] = t.toets[3] = false;
    for (int k = 0; k < kHistStlSoorten; ++k) {
        toets_[k]->setChecked(t.toets[static_cast<std::size_t>(k)] && mag[k]);
        toets_[k]->setEnabled(mag[k]);
    }
    if (maatgevend_) maatgevend_->setChecked(t.alleenMaatgevend);
    profielTekst_->setText(QString::fromUtf8(HistStl_Tekst(0)));
    veldTekst_->setText(QString::fromUtf8(HistStl_Tekst(3)));
    herreken_->setEnabled(!t.actueel);
    if (!groot_ && t.modus == 0) t.modus = 3;
    profielen_->setChecked(t.modus == 0);
    profielen_->setEnabled(groot_);
    profielTekst_->setEnabled(groot_ && t.modus == 0);
    velden_->setChecked(t.modus == 3);
    veldTekst_->setEnabled(t.modus == 3);
    ZetStaalLabelModus(t.modus == 3 ? 3 : 1);
    if (staven_) staven_->update();
    if (legenda_) legenda_->update();
}

void CHistogramStaalDlg::closeEvent(QCloseEvent* e) {
    ZetStaalLabelModus(0);
    HistStl().resultaatType = kHistStlEenCombinatie;
    if (Venster() == this) Venster() = nullptr;
    if (HistStlHakenVan().herteken) HistStlHakenVan().herteken();
    QDialog::closeEvent(e);
}

void CHistogramStaalDlg::reject() { close(); }

CHistogramStaalDlg* HistStl_Open(QWidget* owner, bool groot) {
    if (Venster()) {
        CHistogramStaalDlg* oud = Venster();
        Venster() = nullptr;
        oud->close();
    }
    HistStl().groot = groot;
    auto* dlg = new CHistogramStaalDlg(owner, groot);
    Venster() = dlg;
    // the envelope of all combinations
    HistStl().resultaatType = kHistStlAlles;
    dlg->VernieuwBesturing();
    dlg->show();
    dlg->raise();
    if (HistStlHakenVan().herteken) HistStlHakenVan().herteken();
    return dlg;
}

int HistStl_Sluit() {
    if (!Venster()) return 0;
    Venster()->close();
    return 1;
}

void HistStl_Wissel(QWidget* owner) {
    if (Venster()) HistStl_Sluit();
    else HistStl_Open(owner, HistStl().groot);
}

CHistogramStaalDlg* HistStl_GetVenster() { return Venster(); }
bool HistStl_IsOpen() { return Venster() != nullptr; }

void HistStl_BlokkeerHerreken(bool actueel) {
    HistStl().actueel = actueel;
    if (Venster()) Venster()->VernieuwBesturing();
}
