#include "VwapDialoog.h"

#include "BetonVerificatieDialoog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "KpModel.h"
#include "VrResMessage.h"
#include "VwapPlaatje.h"
#include "kplib_settings.h"
#include "kplib_texts.h"
#include "ruzer1_run.h"
#include "ruzer1_vwapmodus.h"

using namespace ruzer1;

namespace {
QString Getal(const char* f, double v) {
    char t[64];
    std::snprintf(t, sizeof t, f, v);
    return QString::fromUtf8(t);
}
QString Titel(int i) {
    const std::string t = GetResTekst(nullptr, "VWAP_TITLES", i);
    if (!t.empty()) return QString::fromStdString(t);
    return i == 0 ? QStringLiteral("Aantal en diameters") : QStringLiteral("Lengtes");
}
}  // namespace

CVwapDialoog::CVwapDialoog(KpModel& m, int balk, int positie, QWidget* parent)
    : QDialog(parent), m_model(m), m_balk(balk), m_positie(positie) {
    setWindowTitle(QStringLiteral("Voorgeschreven wapening"));
    if (Balk* b = GetBalk(m_model, m_balk)) m_tabel = VwapTabel_Lees(*b);
    m_automatisch = iGetAlgInstStr("VWAP", "AutoHerReken", 1) != 0;

    auto* hoofd = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    hoofd->addWidget(m_tabs);

    // ---- page "Aantal en diameters"
    auto* pagina = new QWidget;
    auto* rooster = new QGridLayout(pagina);
    m_positieKeuze = new QComboBox;
    auto* zijde = new QGroupBox;
    auto* zl = new QHBoxLayout(zijde);
    m_boven = new QRadioButton(QStringLiteral("Boven"));
    m_onder = new QRadioButton(QStringLiteral("Onder"));
    zl->addWidget(m_boven);
    zl->addWidget(m_onder);
    auto* waarden = new QFormLayout;
    waarden->addRow(QStringLiteral("Positie:"), m_positieKeuze);
    waarden->addRow(zijde);
    m_md = new QLabel, m_ab = new QLabel, m_aa = new QLabel, m_mu = new QLabel, m_gew = new QLabel;
    waarden->addRow(QStringLiteral("MEd:"), m_md);
    waarden->addRow(QStringLiteral("Ab:"), m_ab);
    waarden->addRow(QStringLiteral("Aa:"), m_aa);
    waarden->addRow(QStringLiteral("MRd:"), m_mu);
    waarden->addRow(QStringLiteral("Gew:"), m_gew);
    rooster->addLayout(waarden, 0, 0);
    m_staven = new QTableWidget(kVwapTabelRegels, 3);
    m_staven->setHorizontalHeaderLabels({QStringLiteral("Merk"), QStringLiteral("Laag"), QStringLiteral("Wapening")});
    m_staven->horizontalHeader()->setStretchLastSection(true);
    m_staven->verticalHeader()->setDefaultSectionSize(20);
    m_staven->setMinimumWidth(260);
    rooster->addWidget(m_staven, 0, 1, 2, 1);
    m_auto = new QCheckBox(QStringLiteral("Automatisch herberekenen"));
    m_herbereken = new QPushButton(QStringLiteral("Herberekenen"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(m_auto);
    knoppen->addWidget(m_herbereken);
    // The cross-section verification of the section checked last at the position.
    auto* verificatie = new QPushButton(QStringLiteral("Verificatie"));
    verificatie->setObjectName(QStringLiteral("verificatie"));
    knoppen->addWidget(verificatie);
    connect(verificatie, &QPushButton::clicked, this, [this] {
        BetonBalkData* d = GetBalkBetonResultaat(m_balk);
        const WapItem* it = Item();
        VwapControle c;
        if (d && it && VwapControleerPositie(*d, m_tabel, *it, c, true)) ToonBetonVerificatieDlg(this);
    });
    rooster->addLayout(knoppen, 2, 0, 1, 2);
    rooster->addWidget(new QLabel(QStringLiteral("Fouten:")), 3, 0);
    m_fouten = new QListWidget;
    m_fouten->setMaximumHeight(90);
    rooster->addWidget(m_fouten, 4, 0, 1, 2);
    m_tabs->addTab(pagina, Titel(0));

    // ---- page "Lengtes"
    auto* lengtes = new QWidget;
    auto* ll = new QVBoxLayout(lengtes);
    m_lengtes = new QTableWidget(0, 6);
    m_lengtes->setHorizontalHeaderLabels({QStringLiteral("Merk"), QStringLiteral("Zijde"), QStringLiteral("Laag"),
                                          QStringLiteral("Wapening"), QStringLiteral("Begin"), QStringLiteral("Eind")});
    m_lengtes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lengtes->verticalHeader()->setDefaultSectionSize(20);
    ll->addWidget(m_lengtes);
    m_plaatje = new CVwapPlaatje;
    ll->addWidget(m_plaatje);
    m_tabs->addTab(lengtes, Titel(1));

    auto* kn = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    kn->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleren"));
    hoofd->addWidget(kn);
    connect(kn, &QDialogButtonBox::accepted, this, &CVwapDialoog::accept);
    connect(kn, &QDialogButtonBox::rejected, this, &CVwapDialoog::reject);

    if (const BetonBalkData* d = GetBalkBetonResultaat(m_balk))
        for (std::size_t i = 0; i < d->resultaat[0].items.size(); ++i)
            m_positieKeuze->addItem(QString::number(static_cast<int>(i + 1)) + ":");
    m_auto->setChecked(m_automatisch);
    m_herbereken->setEnabled(!m_automatisch);
    connect(m_auto, &QCheckBox::clicked, this, [this](bool aan) { ZetAutomatisch(aan); });
    connect(m_herbereken, &QPushButton::clicked, this, [this] { Herbereken(); });
    connect(m_positieKeuze, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (!KiesPositie(i + 1)) m_positieKeuze->setCurrentIndex(m_positie - 1);
    });
    connect(m_staven, &QTableWidget::cellChanged, this, [this](int r, int k) {
        if (m_vullen) return;
        QTableWidgetItem* c = m_staven->item(r, k);
        ZetCel(r, k, c ? c->text() : QString());
    });
    VulPositie();
}

const WapItem* CVwapDialoog::Item() const {
    const BetonBalkData* d = GetBalkBetonResultaat(m_balk);
    if (d == nullptr || m_positie < 1 || m_positie > static_cast<int>(d->resultaat[0].items.size())) return nullptr;
    return &d->resultaat[0].items[static_cast<std::size_t>(m_positie - 1)];
}

void CVwapDialoog::VulPositie() {
    const BetonBalkData* d = GetBalkBetonResultaat(m_balk);
    const WapItem* it = Item();
    if (d == nullptr || it == nullptr) return;
    m_reserve = m_tabel;
    VwapVulPositie(*d, m_tabel, *it, m_positieTabel);
    m_positieKeuze->setCurrentIndex(m_positie - 1);
    const int z = it->Zijde();
    m_boven->setChecked(z == 1), m_onder->setChecked(z == 0);
    m_boven->setEnabled(z == 1), m_onder->setEnabled(z == 0);
    m_md->setText(Getal("%.2lf", it->mMaatgevend / 1e6));
    m_ab->setText(Getal("%.0f", it->As[static_cast<std::size_t>(z)] + 0.5));
    ToonTabel();
    ToonResultaten();
    m_gewijzigd = false;
}

void CVwapDialoog::ToonTabel() {
    m_vullen = true;
    for (int r = 0; r < kVwapTabelRegels; ++r) {
        const VwapTabelRegel& rr = m_positieTabel.regels[static_cast<std::size_t>(r)];
        const bool inGebruik = r < m_positieTabel.R1 || r == m_positieTabel.R1;
        const QString teksten[3] = {QString::fromStdString(rr.merk),
                                    rr.laag == 0 && rr.wapening.empty() && r >= m_positieTabel.R1 ? QString()
                                                                                                  : QString::number(rr.laag),
                                    QString::fromStdString(rr.wapening)};
        for (int k = 0; k < 3; ++k) {
            auto* c = new QTableWidgetItem(teksten[k]);
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // the mark is never typed; the layer only in additional rows; the bars only in a row with a layer
            if (inGebruik && ((k == 1 && r >= m_positieTabel.R0) || (k == 2 && (rr.laag != 0 || r >= m_positieTabel.R0))))
                f |= Qt::ItemIsEditable;
            c->setFlags(f);
            m_staven->setItem(r, k, c);
        }
    }
    m_vullen = false;
}

void CVwapDialoog::ToonResultaten() {
    BetonBalkData* d = GetBalkBetonResultaat(m_balk);
    const WapItem* it = Item();
    if (d == nullptr || it == nullptr) return;
    VwapControle c;
    m_fouten->clear();
    if (VwapControleerPositie(*d, m_tabel, *it, c)) {
        m_controle = c;
        m_aa->setText(Getal("%.0lf", c.Aa + 0.5));
        m_mu->setText(Getal("%.2lf", c.Mu / 1e6));
        for (const std::string& f : c.fouten) m_fouten->addItem(QString::fromStdString(f));
    }
    if (m_positieTabel.nietGetoond > 0) m_fouten->addItem(QString::fromStdString(VwapNietGetoondTekst(m_positieTabel.nietGetoond)));
    m_fouten->setCurrentRow(-1);
    const VwapGewichten g = VwapBerekenGewichten(*d, m_tabel, 100.0);
    m_gew->setText(Getal(" %.1f", g.Totaal()));
    ToonLengtes();
}

void CVwapDialoog::ToonLengtes() {
    m_lengtes->setRowCount(0);
    for (const VwapBereik& r : m_tabel.r) {
        if (!(r.Aantal > 0)) continue;
        const int i = m_lengtes->rowCount();
        m_lengtes->insertRow(i);
        const QString t[6] = {QString::fromStdString(GetLetterLabel(r.LabelNummer)),
                              r.Zijde == 1 ? QStringLiteral("Boven") : QStringLiteral("Onder"),
                              QString::number(r.Laag / 2 + 1),
                              QString::number(r.Aantal, 'g', 4) + QString::fromUtf8("Ø") + QString::number(r.Diameter, 'g', 4),
                              Getal("%.0f", r.Begin), Getal("%.0f", r.Eind)};
        for (int k = 0; k < 6; ++k) m_lengtes->setItem(i, k, new QTableWidgetItem(t[k]));
    }
    std::vector<VwapControle> controles;
    if (BetonBalkData* d = GetBalkBetonResultaat(m_balk)) {
        for (const WapItem& it : d->resultaat[0].items) {
            VwapControle c;
            VwapControleerPositie(*d, m_tabel, it, c);
            controles.push_back(std::move(c));
        }
        m_plaatje->ZetGegevens(m_tabel, d->resultaat[0].items, d->lengte, controles);
    }
}

void CVwapDialoog::MeldNietActueel() {
    m_fouten->clear();
    m_fouten->addItem(QString::fromStdString(GetVwapTekst(19)));
    m_fouten->addItem(QString::fromStdString(GetVwapTekst(20)));
    m_fouten->setCurrentRow(-1);
}

void CVwapDialoog::Weiger(const VwapRegelUitslag& u) {
    m_melding = VwapRegelFoutNaam(u.fout);
    if (u.fout == VWAP_TEVEELBUN)
        VrResMessageBox(this, KPLIB_GetTxtLib(), m_melding.c_str(), 0x30, u.toegestaan, u.diameter);
    else if (u.fout == VWAP_TEVEELBUN2)
        VrResMessageBox(this, KPLIB_GetTxtLib(), m_melding.c_str(), 0x30, u.aantal, u.toegestaan);
    else if (u.fout == VWAP_BUNDEL_DIAMETERS)
        VrResMessageBox(this, KPLIB_GetTxtLib(), m_melding.c_str(), 0x30);
    else
        VrResMessageBox(this, KPLIB_GetTxtLib(), m_melding.c_str(), 0x30, u.laag);
}

bool CVwapDialoog::ZetCel(int rij, int kolom, const QString& tekst) {
    BetonBalkData* d = GetBalkBetonResultaat(m_balk);
    const WapItem* it = Item();
    if (d == nullptr || it == nullptr || rij < 0 || rij >= kVwapTabelRegels || kolom < 1 || kolom > 2) return false;
    m_melding.clear();
    const VwapPositieTabel oud = m_positieTabel;
    VwapTabelRegel& r = m_positieTabel.regels[static_cast<std::size_t>(rij)];
    if (kolom == 1) {
        bool ok = false;
        const int code = tekst.trimmed().isEmpty() ? 0 : tekst.trimmed().toInt(&ok);
        r.laag = tekst.trimmed().isEmpty() || ok ? code : -1;
        if (rij >= m_positieTabel.R1) m_positieTabel.R1 = rij + 1;
        const VwapRegelUitslag u = VwapControleerLaag(m_positieTabel, rij);
        if (u.fout != VWAP_OK) {
            m_positieTabel = oud;
            Weiger(u);
            ToonTabel();
            return false;
        }
        // a row moved to another layer may bring too many bundles there: said, never refused
        const VwapRegelUitslag b = VwapControleerBundels(*d, *it, m_tabel, m_positieTabel, rij);
        if (b.fout != VWAP_OK) Weiger(b);
    } else {
        r.wapening = tekst.trimmed().toStdString();
        if (rij >= m_positieTabel.R1) m_positieTabel.R1 = rij + 1;
        for (VwapRegelUitslag u : {VwapControleerRegel(*d, *it, m_positieTabel, rij),
                                   VwapControleerDiameters(*d, *it, m_tabel, m_positieTabel)}) {
            if (u.fout == VWAP_OK) continue;
            m_positieTabel = oud;
            Weiger(u);
            ToonTabel();
            return false;
        }
        // bundles beyond the maximum are taken off the rows and the edit stands, with the message
        const VwapRegelUitslag b = VwapControleerBundels(*d, *it, m_tabel, m_positieTabel, rij);
        if (b.fout != VWAP_OK) Weiger(b);
        if (b.Weigert()) {
            m_positieTabel = oud;
            ToonTabel();
            return false;
        }
    }
    m_gewijzigd = true;
    if (m_automatisch) Herbereken();
    else {
        ToonTabel();
        MeldNietActueel();
    }
    return true;
}

void CVwapDialoog::Herbereken() {
    BetonBalkData* d = GetBalkBetonResultaat(m_balk);
    const WapItem* it = Item();
    if (d == nullptr || it == nullptr) return;
    if (m_gewijzigd) Toepassen(*d, *it);
    m_gewijzigd = false;
    const VwapBereikTabel reserve = m_reserve;
    VwapVulPositie(*d, m_tabel, *it, m_positieTabel);
    m_reserve = reserve;  // Cancel goes back to the last filling, not to this recalculation
    ToonTabel();
    ToonResultaten();
}

void CVwapDialoog::Toepassen(BetonBalkData& d, const WapItem& it) {
    // an item beside this one with the same additional bars, and no additional bars ending at the joint, takes
    // the table too: the ranges then run through both items (judged on the ranges before the table changes them)
    bool ervoor = false;
    const WapItem* naast = VwapNaastItem(d, m_tabel, it, ervoor);
    std::vector<int> gewijzigd;
    VwapTabelToepassen(d, m_tabel, it, m_positieTabel, &gewijzigd);
    const WapItem* eerste = naast == nullptr ? nullptr : ervoor ? naast : &it;
    const WapItem* tweede = naast == nullptr ? nullptr : ervoor ? &it : naast;
    for (int i : gewijzigd)
        if (i >= 0 && i < m_tabel.Aantal() && m_tabel.r[static_cast<std::size_t>(i)].IsBasis == 0)
            VwapBereikEindenHerbepalen(m_model, m_balk, d, m_tabel, i, eerste, tweede);
}

void CVwapDialoog::ZetAutomatisch(bool aan) {
    m_automatisch = aan;
    m_auto->setChecked(aan);
    m_herbereken->setEnabled(!aan);
    iSetAlgInstStr("VWAP", "AutoHerReken", aan ? 1 : 0);
    if (aan && m_gewijzigd) Herbereken();
}

QStringList CVwapDialoog::Fouten() const {
    QStringList l;
    for (int i = 0; i < m_fouten->count(); ++i) l << m_fouten->item(i)->text();
    return l;
}

bool CVwapDialoog::TabelAfsluiten() {
    BetonBalkData* d = GetBalkBetonResultaat(m_balk);
    const WapItem* it = Item();
    if (d == nullptr || it == nullptr) return true;
    const VwapRegelUitslag u = VwapControleerDiameters(*d, *it, m_tabel, m_positieTabel);
    if (u.fout != VWAP_OK) {
        Weiger(u);
        return false;
    }
    bool ok = true;
    for (int r = m_positieTabel.R0; r < m_positieTabel.R1; ++r) ok = VwapControleerRegel(*d, *it, m_positieTabel, r).fout == VWAP_OK && ok;
    if (m_gewijzigd) Toepassen(*d, *it);
    m_gewijzigd = false;
    return ok;
}

void CVwapDialoog::Bewaar(const VwapBereikTabel& t) {
    Balk* b = GetBalk(m_model, m_balk);
    if (b == nullptr || VwapTabel_Lees(*b).r == t.r) return;
    VwapTabel_Schrijf(*b, t);
    // the engineer's ranges: the next concrete check keeps them
    b->rec.PrescribedReinforcementPresent = 1;
    b->rec.ReinforcementCalculated = 0;
}

bool CVwapDialoog::KiesPositie(int positie) {
    if (positie == m_positie) return true;
    if (!TabelAfsluiten()) return false;
    Bewaar(m_tabel);
    m_positie = positie;
    VulPositie();
    return true;
}

void CVwapDialoog::accept() {
    if (!TabelAfsluiten()) return;
    Bewaar(m_tabel);
    QDialog::accept();
}

void CVwapDialoog::reject() {
    // the ranges as they were when the page was last filled
    m_tabel = m_reserve;
    m_gewijzigd = false;
    if (Balk* b = GetBalk(m_model, m_balk); b != nullptr && !(VwapTabel_Lees(*b).r == m_tabel.r)) VwapTabel_Schrijf(*b, m_tabel);
    QDialog::reject();
}

int VwapPositieDialoog(QWidget* parent, KpModel& m, int balk, int positie) {
    if (GetBalkBetonResultaat(balk) == nullptr) {
        VrResMessageBox(parent, KPLIB_GetTxtLib(), "BET_GEEN_BETON", 0x30);
        return 0;
    }
    CVwapDialoog dlg(m, balk, positie, parent);
    dlg.exec();
    return 0;
}
