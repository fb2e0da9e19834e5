// The dialog "Beton verificatie" (see BetonVerificatieDialoog.h).
#include "BetonVerificatieDialoog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "KpWapeningInvoer.h"
#include "VrFormat.h"
#include "ruzer1_verificatie.h"

using namespace ruzer1;

namespace {

std::string& PdfPad()
{
    static std::string p;
    return p;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Getal(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

// A number in the C form ("3.5", a decimal comma read as a point); false when the text is not one number.
bool LeesGetal(std::string t, double& uit)
{
    t = DecimaalNaarPunt(t);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    const char* eind = t.data() + t.size();
    const auto r = std::from_chars(t.data(), eind, uit);
    return !t.empty() && r.ec == std::errc() && r.ptr == eind && std::isfinite(uit);
}

std::string SituatieNaam(int i)
{
    const std::string t = BetonTekstRegel("BETVERIF_SIT", i);
    static const char* kStandaard[4] = {"Sterkte", "Korte duur", "Lange duur", "Scheur"};
    return t.empty() ? kStandaard[std::clamp(i, 0, 3)] : t;
}

// One curve of a figure.
struct Lijn {
    std::vector<QPointF> punten;
    QColor kleur = Qt::black;
    bool gevuld = false;  // a closed area to the axis x = 0
};

// Draws curves in `r` with their axes through the origin, the extreme values labelled; `markeer` a point
// marked with its value.
void TekenGrafiek(QPainter& p, const QRectF& r, const std::vector<Lijn>& lijnen, const QString& xNaam,
                  const QString& yNaam, const QString& titel, const QPointF* markeer = nullptr)
{
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (const Lijn& l : lijnen)
        for (const QPointF& q : l.punten) {
            x0 = std::min(x0, q.x()), x1 = std::max(x1, q.x());
            y0 = std::min(y0, q.y()), y1 = std::max(y1, q.y());
        }
    if (x1 - x0 < 1e-30) x1 = x0 + 1;
    if (y1 - y0 < 1e-30) y1 = y0 + 1;
    const QFontMetricsF fm(p.font());
    const QRectF v = r.adjusted(fm.horizontalAdvance("-0000.0") + 6, fm.height() * 1.6, -12, -fm.height() * 2.2);
    auto naar = [&](QPointF q) {
        return QPointF(v.left() + (q.x() - x0) / (x1 - x0) * v.width(), v.bottom() - (q.y() - y0) / (y1 - y0) * v.height());
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.drawText(QRectF(r.left(), r.top(), r.width(), fm.height() * 1.4), Qt::AlignHCenter | Qt::AlignVCenter, titel);
    p.setPen(QPen(Qt::gray, 0));
    p.drawLine(naar({x0, 0}), naar({x1, 0}));
    p.drawLine(naar({0, y0}), naar({0, y1}));
    p.setPen(Qt::black);
    p.drawText(QRectF(v.left(), v.bottom() + 2, v.width(), fm.height() * 2), Qt::AlignRight | Qt::AlignTop, xNaam);
    p.drawText(QRectF(r.left(), v.top() - fm.height() * 1.2, v.width(), fm.height()), Qt::AlignLeft, yNaam);
    auto waarde = [](double w) { return QString::number(w, 'g', 4); };
    p.drawText(naar({x0, 0}) + QPointF(0, fm.height()), waarde(x0));
    p.drawText(naar({x1, 0}) + QPointF(-fm.horizontalAdvance(waarde(x1)), fm.height()), waarde(x1));
    p.drawText(naar({0, y1}) + QPointF(-fm.horizontalAdvance(waarde(y1)) - 3, fm.ascent() / 2), waarde(y1));
    p.drawText(naar({0, y0}) + QPointF(-fm.horizontalAdvance(waarde(y0)) - 3, fm.ascent() / 2), waarde(y0));
    for (const Lijn& l : lijnen) {
        if (l.punten.empty()) continue;
        QPainterPath pad;
        if (l.gevuld) pad.moveTo(naar({0, l.punten.front().y()}));
        for (std::size_t i = 0; i < l.punten.size(); ++i) {
            if (i == 0 && !l.gevuld) pad.moveTo(naar(l.punten[i]));
            else pad.lineTo(naar(l.punten[i]));
        }
        if (l.gevuld) {
            pad.lineTo(naar({0, l.punten.back().y()}));
            pad.closeSubpath();
            QColor c = l.kleur;
            c.setAlpha(60);
            p.fillPath(pad, c);
        }
        p.setPen(QPen(l.kleur, 1.5));
        p.drawPath(pad);
    }
    if (markeer) {
        const QPointF m = naar(*markeer);
        p.setPen(QPen(Qt::red, 1.5));
        p.drawEllipse(m, 4, 4);
        p.drawText(m + QPointF(6, -6), "(" + waarde(markeer->x()) + "; " + waarde(markeer->y()) + ")");
    }
    p.restore();
}

// A window whose contents a function draws (on the screen and on a PDF page alike).
class Figuur : public QWidget {
public:
    std::function<void(QPainter&, const QRectF&)> teken;
    explicit Figuur(QWidget* ouder) : QWidget(ouder) { setMinimumSize(420, 300); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (teken) teken(p, QRectF(rect()));
    }
};

int g_materiaal = -1;
double g_eps = 0, g_sigma = 0;
bool g_epsGezet = false;

}  // namespace

void ZetBetonVerificatiePdfPad(const std::string& pad) { PdfPad() = pad; }

CBetonVerificatieDlg::CBetonVerificatieDlg(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Beton verificatie"));
    BetonVerificatie* v = BetonVerificatie_Get();
    g_materiaal = v && !v->materialen.empty() ? 0 : -1;
    g_eps = g_sigma = 0;
    g_epsGezet = false;
    auto* hoofd = new QVBoxLayout(this);
    if (v) hoofd->addWidget(new QLabel(QStringLiteral("Positie: ") + Q(v->positie)));
    tabs_ = new QTabWidget(this);
    hoofd->addWidget(tabs_);
    const char* titels[3] = {"Materialen", "M-N-k-diagrammen", "Rekken en spanningen"};
    // Page "Materialen"
    {
        auto* w = new QWidget;
        auto* g = new QGridLayout(w);
        materiaal_ = new QComboBox;
        if (v)
            for (const VerificatieMateriaal& m : v->materialen) materiaal_->addItem(Q(m.naam));
        eps_ = new QLineEdit;
        sigma_ = new QLineEdit;
        auto* opm = new QLabel;
        g->addWidget(new QLabel(QStringLiteral("Materiaal:")), 0, 0);
        g->addWidget(materiaal_, 0, 1, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Eps:")), 1, 0);
        g->addWidget(eps_, 1, 1);
        g->addWidget(new QLabel(QString::fromUtf8("‰   < - >  Sigma:")), 1, 2);
        g->addWidget(sigma_, 1, 3);
        g->addWidget(new QLabel(QString::fromUtf8("N/mm²")), 1, 4);
        g->addWidget(opm, 2, 0, 1, 5);
        auto* f = new Figuur(w);
        figuren_[0] = f;
        f->teken = [](QPainter& p, const QRectF& r) {
            BetonVerificatie* v = BetonVerificatie_Get();
            if (!v || g_materiaal < 0 || g_materiaal >= static_cast<int>(v->materialen.size())) return;
            const VerificatieMateriaal& m = v->materialen[static_cast<std::size_t>(g_materiaal)];
            Lijn l;
            for (const KpbetSigmaEpsSegment& s : m.diagram)
                for (int i = 0; i <= 20; ++i) {
                    const double e = s.eps_van + (s.eps_tot - s.eps_van) * i / 20.0;
                    l.punten.emplace_back(e * 1000.0, s.a * e * e + s.b * e + s.c);
                }
            std::sort(l.punten.begin(), l.punten.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
            const QPointF mk(g_eps * 1000.0, g_sigma);
            TekenGrafiek(p, r, {l}, QString::fromUtf8("ε [‰]"), QString::fromUtf8("σ [N/mm²]"), Q(m.naam),
                         g_epsGezet ? &mk : nullptr);
        };
        g->addWidget(f, 3, 0, 1, 5);
        g->setRowStretch(3, 1);
        tabs_->addTab(w, Q(BetonTekstRegel("BETVERIF_TITLES", 0).empty() ? titels[0] : BetonTekstRegel("BETVERIF_TITLES", 0)));
        connect(materiaal_, &QComboBox::currentIndexChanged, this, [this](int i) {
            g_materiaal = i;
            EpsGewijzigd();
        });
        connect(eps_, &QLineEdit::editingFinished, this, [this] { EpsGewijzigd(); });
        connect(sigma_, &QLineEdit::editingFinished, this, [this] { SigmaGewijzigd(); });
    }
    // Page "M-N-k-diagrammen"
    {
        auto* w = new QWidget;
        auto* g = new QGridLayout(w);
        situatieMnk_ = new QComboBox;
        for (int i = 0; i < 4; ++i) situatieMnk_->addItem(Q(SituatieNaam(i)));
        g->addWidget(new QLabel(QStringLiteral("Situatie")), 0, 0);
        g->addWidget(situatieMnk_, 0, 1);
        auto* f = new Figuur(w);
        figuren_[1] = f;
        f->teken = [this](QPainter& p, const QRectF& r) {
            BetonVerificatie* v = BetonVerificatie_Get();
            const int s = situatieMnk_->currentIndex();
            if (!v || s < 0 || s > 3 || !v->mnkGeldig[static_cast<std::size_t>(s)]) return;
            const KpbetMnkDiagram& d = v->mnk[static_cast<std::size_t>(s)];
            Lijn l;
            // curvature in 1/km, moment in kNm, both taken positive in the diagram's own direction
            for (std::size_t i = 0; i < d.kappa.size() && i < d.M.size(); ++i)
                l.punten.emplace_back(std::fabs(d.kappa[i]) * 1e6, std::fabs(d.M[i]) / 1e6);
            TekenGrafiek(p, r, {l}, QString::fromUtf8("κ [1/km]"), QStringLiteral("M [kNm]"),
                         Q("M-N-k-diagram " + SituatieNaam(s) + " (N = 0)"));
        };
        g->addWidget(f, 1, 0, 1, 3);
        g->setColumnStretch(2, 1);
        g->setRowStretch(1, 1);
        tabs_->addTab(w, QString::fromUtf8(titels[1]));
        connect(situatieMnk_, &QComboBox::currentIndexChanged, f, [f] { f->update(); });
    }
    // Page "Rekken en spanningen"
    {
        auto* w = new QWidget;
        auto* g = new QGridLayout(w);
        situatieRek_ = new QComboBox;
        for (int i = 0; i < 4; ++i) situatieRek_->addItem(Q(SituatieNaam(i)));
        punt_ = new QComboBox;
        voorwaarde_ = new QLabel;
        g->addWidget(new QLabel(QStringLiteral("Situatie")), 0, 0);
        g->addWidget(situatieRek_, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Voorwaarde:")), 0, 2);
        g->addWidget(punt_, 0, 3);
        g->addWidget(voorwaarde_, 1, 0, 1, 4);
        auto* f = new Figuur(w);
        figuren_[2] = f;
        f->teken = [this](QPainter& p, const QRectF& r) {
            BetonVerificatie* v = BetonVerificatie_Get();
            const int s = situatieRek_->currentIndex();
            if (!v || s < 0 || s > 3 || !v->mnkGeldig[static_cast<std::size_t>(s)]) return;
            const auto rk = VerificatieRekkenBijPunt(*v, v->mnk[static_cast<std::size_t>(s)], punt_->currentIndex());
            if (!rk) return;
            Lijn rek, beton, staal;
            rek.gevuld = beton.gevuld = true;
            beton.kleur = Qt::darkGray;
            staal.kleur = Qt::blue;
            for (std::size_t i = 0; i < rk->y.size(); ++i) {
                rek.punten.emplace_back(rk->epsBeton[i] * 1000.0, rk->y[i]);
                beton.punten.emplace_back(rk->sigmaBeton[i], rk->y[i]);
            }
            const QRectF links(r.left(), r.top(), r.width() / 2, r.height()), rechts(r.center().x(), r.top(), r.width() / 2, r.height());
            TekenGrafiek(p, links, {rek}, QString::fromUtf8("ε [‰]"), QStringLiteral("y [mm]"), QStringLiteral("Rekken"));
            TekenGrafiek(p, rechts, {beton}, QString::fromUtf8("σ [N/mm²]"), QStringLiteral("y [mm]"),
                         QStringLiteral("Betonspanningen"));
            // the bars: strain and stress written beside the strain figure
            p.save();
            const QFontMetricsF fm(p.font());
            double y = r.bottom() - fm.height() * (rk->yStaaf.size() + 0.5);
            for (std::size_t i = 0; i < rk->yStaaf.size(); ++i, y += fm.height())
                p.drawText(QPointF(r.left() + 4, y),
                           QString::fromUtf8("staaf y = %1 mm: ε = %2 ‰, σ = %3 N/mm²")
                               .arg(rk->yStaaf[i], 0, 'f', 0)
                               .arg(rk->epsStaaf[i] * 1000.0, 0, 'f', 3)
                               .arg(rk->sigmaStaaf[i], 0, 'f', 1));
            p.restore();
        };
        g->addWidget(f, 2, 0, 1, 5);
        g->setColumnStretch(4, 1);
        g->setRowStretch(2, 1);
        tabs_->addTab(w, QString::fromUtf8(titels[2]));
        connect(situatieRek_, &QComboBox::currentIndexChanged, this, [this] { VulPunten(); });
        connect(punt_, &QComboBox::currentIndexChanged, this, [this, f](int i) {
            BetonVerificatie* v = BetonVerificatie_Get();
            const int s = situatieRek_->currentIndex();
            QString t;
            if (v && s >= 0 && s < 4 && i >= 0) {
                const KpbetMnkDiagram& d = v->mnk[static_cast<std::size_t>(s)];
                const int n = static_cast<int>(d.M.size());
                if (i == 0) t = QStringLiteral("Onbelast");
                else if (n > 0 && i == n - 1) t = QStringLiteral("Opneembaar moment bereikt");
                else if (std::fabs(d.M[static_cast<std::size_t>(i)]) <= std::fabs(d.Mcr) * (1 + 1e-9))
                    t = QStringLiteral("Ongescheurd (tot het scheurmoment)");
                else t = QStringLiteral("Gescheurd");
            }
            voorwaarde_->setText(t);
            f->update();
        });
        VulPunten();
    }
    // The page description and number of the print, and the buttons.
    auto* onder = new QHBoxLayout;
    omschrijving_ = new QLineEdit;
    omschrijving_->setMaxLength(23);
    nummer_ = new QLineEdit(QStringLiteral("1"));
    nummer_->setMaximumWidth(60);
    auto* afdrukken = new QPushButton(QStringLiteral("Afdrukken"));
    auto* sluiten = new QPushButton(QStringLiteral("Sluiten"));
    onder->addWidget(new QLabel(QStringLiteral("Blad omsch:")));
    onder->addWidget(omschrijving_);
    onder->addWidget(new QLabel(QStringLiteral("Nr:")));
    onder->addWidget(nummer_);
    onder->addStretch(1);
    onder->addWidget(afdrukken);
    onder->addWidget(sluiten);
    hoofd->addLayout(onder);
    connect(afdrukken, &QPushButton::clicked, this, [this] { Afdrukken(); });
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
    resize(760, 620);
}

void CBetonVerificatieDlg::VulPunten()
{
    BetonVerificatie* v = BetonVerificatie_Get();
    const int s = situatieRek_->currentIndex();
    const int oud = std::max(0, punt_->currentIndex());
    QSignalBlocker blok(punt_);
    punt_->clear();
    if (v && s >= 0 && s < 4 && v->mnkGeldig[static_cast<std::size_t>(s)]) {
        const KpbetMnkDiagram& d = v->mnk[static_cast<std::size_t>(s)];
        for (std::size_t i = 0; i < d.M.size() && i < d.kappa.size(); ++i)
            punt_->addItem(QString::fromUtf8("%1: M = %2 kNm, κ = %3 1/km")
                               .arg(i + 1)
                               .arg(std::fabs(d.M[i]) / 1e6, 0, 'f', 1)
                               .arg(std::fabs(d.kappa[i]) * 1e6, 0, 'f', 2));
    }
    // the point kept when the new diagram has it, else its last
    if (punt_->count() > 0) punt_->setCurrentIndex(std::min(oud, punt_->count() - 1));
    blok.unblock();
    emit punt_->currentIndexChanged(punt_->currentIndex());
}

void CBetonVerificatieDlg::EpsGewijzigd()
{
    BetonVerificatie* v = BetonVerificatie_Get();
    double promille = 0;
    g_epsGezet = false;
    if (v && g_materiaal >= 0 && g_materiaal < static_cast<int>(v->materialen.size()) &&
        LeesGetal(eps_->text().toStdString(), promille)) {
        if (const auto s = VerificatieSpanning(v->materialen[static_cast<std::size_t>(g_materiaal)], promille / 1000.0)) {
            g_eps = promille / 1000.0;
            g_sigma = *s;
            g_epsGezet = true;
            sigma_->setText(Q(Getal("%.1lf", *s)));
        } else {
            sigma_->clear();
        }
    } else {
        eps_->clear();
        sigma_->clear();
        g_eps = g_sigma = 0;
    }
    if (figuren_[0]) figuren_[0]->update();
}

void CBetonVerificatieDlg::SigmaGewijzigd()
{
    BetonVerificatie* v = BetonVerificatie_Get();
    double sigma = 0;
    g_epsGezet = false;
    if (v && g_materiaal >= 0 && g_materiaal < static_cast<int>(v->materialen.size()) &&
        LeesGetal(sigma_->text().toStdString(), sigma)) {
        if (const auto e = VerificatieRek(v->materialen[static_cast<std::size_t>(g_materiaal)], sigma)) {
            g_eps = *e;
            g_sigma = sigma;
            g_epsGezet = true;
            eps_->setText(Q(Getal("%.2lf", std::fabs(*e) * 1000.0 * (*e < 0 && sigma > 0 ? 1 : (*e < 0 ? -1 : 1)))));
        } else {
            eps_->clear();
        }
    }
    if (figuren_[0]) figuren_[0]->update();
}

bool CBetonVerificatieDlg::Afdrukken()
{
    std::string pad = PdfPad();
    if (pad.empty()) {
        const QString k = QFileDialog::getSaveFileName(this, QStringLiteral("Afdrukken"), QStringLiteral("beton_verificatie.pdf"),
                                                       QStringLiteral("PDF (*.pdf)"));
        if (k.isEmpty()) return false;
        pad = k.toStdString();
    }
    double nr = 1;
    if (!LeesGetal(nummer_->text().toStdString(), nr) || nr < 1) nr = 1;
    const int blad = static_cast<int>(nr);
    QPdfWriter pdf(Q(pad));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(96);
    QPainter p;
    if (!p.begin(&pdf)) return false;
    const QRectF pagina(0, 0, pdf.width(), pdf.height());
    const QFontMetricsF fm(p.font());
    BetonVerificatie* v = BetonVerificatie_Get();
    const QString kop = QStringLiteral("Beton verificatie - ") + tabs_->tabText(tabs_->currentIndex()) +
                        (v ? QStringLiteral("  positie ") + Q(v->positie) : QString());
    p.drawText(QRectF(pagina.left(), 0, pagina.width(), fm.height() * 1.5), Qt::AlignLeft, kop);
    const int i = tabs_->currentIndex();
    if (auto* f = dynamic_cast<Figuur*>(figuren_[i]); f && f->teken)
        f->teken(p, QRectF(0, fm.height() * 2, pagina.width(), pagina.height() * 0.6));
    const QString voet = omschrijving_->text() + QStringLiteral("  blad ") + QString::number(blad);
    p.drawText(QRectF(0, pagina.bottom() - fm.height() * 1.5, pagina.width(), fm.height() * 1.5), Qt::AlignRight, voet);
    p.end();
    nummer_->setText(QString::number(blad + 1));
    return true;
}

int ToonBetonVerificatieDlg(QWidget* ouder)
{
    BetonVerificatie* v = BetonVerificatie_Get();
    if (!v) return 0;
    BetonVerificatie_BerekenMnk(*v, v->zijde);
    CBetonVerificatieDlg d(ouder);
    d.exec();
    return 1;
}
