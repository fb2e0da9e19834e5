#include "ProfielenDialoog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "KpModel.h"
#include "KpModelRecords.h"
#include "ProfDlgToestand.h"
#include "ProfielDxfDialoog.h"
#include "ProfielFiguur.h"
#include "ProfDlgVelden.h"
#include "ProfielSubPagina.h"
#include "VrDialogTemplate.h"
#include "kplib_msgbox.h"
#include "kputl_contour2.h"

namespace {

QPointer<CProfielenDlg> g_dlg;
ProfDlgHaken g_haken;

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Getal(double v, const char* f)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

QLineEdit* Edit(QWidget* w, int id) { return w ? qobject_cast<QLineEdit*>(VrDlgItem(w, id)) : nullptr; }

}  // namespace

void ProfDlg_ZetHaken(ProfDlgHaken haken) { g_haken = std::move(haken); }

CProfielenDlg::CProfielenDlg(QWidget* ouder) : QDialog(ouder)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    VrDlgTemplate t, p;
    VrLoadDialogTemplate(nullptr, 13500, nullptr, t);
    VrBuildDialog(this, t);
    QWidget* vlak = VrDlgItem(this, 13301);
    pagina_ = new QWidget(vlak ? vlak : this);
    auto* l = new QVBoxLayout(vlak ? vlak : this);
    l->setContentsMargins(0, 0, 0, 0);
    // A concrete calculation has the second page "Wapening" with the concrete input of the current profile.
    if (g_haken.wapening && (ProfDlg_Toestand().berekeningsType & 1) != 0) {
        tabs_ = new QTabBar(vlak ? vlak : this);
        tabs_->addTab(QStringLiteral("Profielgegevens"));
        tabs_->addTab(QStringLiteral("Wapening"));
        l->addWidget(tabs_);
        wapeningPlaats_ = new QWidget(vlak ? vlak : this);
        auto* wl = new QVBoxLayout(wapeningPlaats_);
        wl->setContentsMargins(0, 0, 0, 0);
        wapeningPlaats_->hide();
        l->addWidget(wapeningPlaats_);
        connect(tabs_, &QTabBar::currentChanged, this, [this](int i) { ToonPagina(i); });
    }
    l->addWidget(pagina_);
    VrLoadDialogTemplate(nullptr, 13503, nullptr, p);
    VrBuildDialog(pagina_, p);
    boom_ = qobject_cast<QTreeWidget*>(VrDlgItem(pagina_, 13000));
    nummers_ = qobject_cast<QComboBox*>(VrDlgItem(pagina_, 60001));
    naam_ = Edit(pagina_, 13021);
    melding_ = qobject_cast<QLabel*>(VrDlgItem(pagina_, 14113));
    gastheer_ = VrDlgItem(pagina_, 13930);
    if (QWidget* scheiding = VrDlgItem(pagina_, 13932)) scheiding->hide();
    if (gastheer_) {
        auto* gl = new QVBoxLayout(gastheer_);
        gl->setContentsMargins(0, 0, 0, 0);
        gastheer_->setMinimumWidth(330);
    }
    if (melding_) melding_->setStyleSheet("color: red");
    if (QLabel* balken = qobject_cast<QLabel*>(VrDlgItem(pagina_, 13711))) balken->setText(Q(ProfDlg_Tekst("PROFTDLG_TXT", 103)));
    if (boom_) {
        boom_->setHeaderHidden(true);
        boom_->setIconSize(QSize(22, 22));
        boom_->setMinimumSize(220, 300);
        boom_->installEventFilter(this);
        connect(boom_, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem* n, QTreeWidgetItem* o) { BoomSelectieGewijzigd(n, o); });
    }
    if (nummers_)
        connect(nummers_, &QComboBox::activated, this, [this](int i) {
            if (bezig_) return;
            ProfDlgToestand& st = ProfDlg_Toestand();
            if (!ControleerPagina()) {
                VulNummers();
                return;
            }
            ProfDlg_SelecteerProfiel(st, std::min(i, st.Aantal() - 1), true);
            VernieuwAlles();
        });
    if (naam_) {
        connect(naam_, &QLineEdit::textEdited, this, [] { ProfDlg_Toestand().naamGewijzigd = true; });
        connect(naam_, &QLineEdit::editingFinished, this, [this] {
            ProfDlgToestand& st = ProfDlg_Toestand();
            if (bezig_ || !st.naamGewijzigd) return;
            if (ProfDlg_NaamGewijzigd(st, naam_->text().toStdString()) == 1) ProfDlg_Bewaar(st);
            VernieuwAlles();
        });
    }
    for (int id : {13965, 13966, 13967, 13013, 13015, 13935, 13936, 8, 9}) {
        QWidget* w = VrDlgItem(pagina_, id);
        if (!w) w = VrDlgItem(this, id);
        if (auto* k = qobject_cast<QPushButton*>(w)) connect(k, &QPushButton::clicked, this, [this, id] { Commando(id); });
    }
    VulNummers();
    BouwBoom();
    ProfDlgToestand& st = ProfDlg_Toestand();
    st.venster = this;
    st.breed = false;
    Uitklappen(true);
    SelecteerEntry(st.huidig + 1);
    VernieuwAlles();
}

CProfielenDlg::~CProfielenDlg()
{
    ProfDlgToestand& st = ProfDlg_Toestand();
    if (st.venster == this) st.venster = nullptr;
}

int CProfielenDlg::HuidigePagina() const { return wapeningPlaats_ && wapeningPlaats_->isVisible() ? 1 : 0; }

void CProfielenDlg::ToonPagina(int pagina)
{
    if (!wapeningPlaats_ || pagina == HuidigePagina() || bezig_) return;
    ProfDlgToestand& st = ProfDlg_Toestand();
    if (pagina == 1) {
        // The profile is stored first: the concrete input works on the stored sections.
        if (!ControleerPagina()) {
            const QSignalBlocker blok(tabs_);
            tabs_->setCurrentIndex(0);
            return;
        }
        QWidget* beton = g_haken.wapening ? g_haken.wapening(wapeningPlaats_, st.huidig) : nullptr;
        if (!beton) {
            const QSignalBlocker blok(tabs_);
            tabs_->setCurrentIndex(0);
            return;
        }
        wapeningPlaats_->layout()->addWidget(beton);
        pagina_->hide();
        wapeningPlaats_->show();
        beton_ = beton;
        beton->installEventFilter(this);
        GroeiNaarWapening(pagina_->size());
    } else {
        beton_ = nullptr;
        if (g_haken.wapeningSluiten) g_haken.wapeningSluiten();
        wapeningPlaats_->hide();
        wapeningPlaats_->setMinimumSize(0, 0);
        pagina_->show();
        // The concrete input may have changed the stored section: the working copy is read again.
        ProfDlg_SelecteerProfiel(st, st.huidig, false);
        VernieuwAlles();
    }
    if (tabs_->currentIndex() != pagina) {
        const QSignalBlocker blok(tabs_);
        tabs_->setCurrentIndex(pagina);
    }
}

// The dialog grows by what the concrete input needs beyond the room it has (its pages differ in size).
void CProfielenDlg::GroeiNaarWapening(QSize ruimte)
{
    if (!beton_) return;
    const QSize nodig = beton_->sizeHint().expandedTo(beton_->minimumSizeHint());
    const QSize groei(std::max(0, nodig.width() - ruimte.width()), std::max(0, nodig.height() - ruimte.height()));
    wapeningPlaats_->setMinimumSize(nodig);
    if (!groei.isEmpty() || groei.width() > 0 || groei.height() > 0) resize(size() + groei);
}

void CProfielenDlg::Melding(const std::string& tekst)
{
    ProfDlg_Toestand().melding = tekst;
    if (melding_) melding_->setText(Q(tekst));
}

void CProfielenDlg::VulNummers()
{
    if (!nummers_) return;
    bezig_ = true;
    nummers_->clear();
    for (const std::string& r : ProfDlg_ProfielNummers(ProfDlg_Toestand(), false)) nummers_->addItem(Q(r));
    nummers_->setCurrentIndex(ProfDlg_Toestand().huidig);
    bezig_ = false;
}

void CProfielenDlg::BouwBoom()
{
    if (!boom_) return;
    bezig_ = true;
    boom_->clear();
    const ProfBoom& b = ProfDlg_Toestand().boom;
    std::vector<QTreeWidgetItem*> laatste(4, nullptr);
    for (std::size_t i = 0; i < b.items.size(); ++i) {
        const ProfBoomItem& it = b.items[i];
        const int niveau = std::clamp(it.niveau, 0, 3);
        QTreeWidgetItem* ouder = nullptr;
        for (int n = niveau - 1; n >= 0 && !ouder; --n) ouder = laatste[static_cast<std::size_t>(n)];
        auto* item = ouder ? new QTreeWidgetItem(ouder) : new QTreeWidgetItem(boom_);
        item->setText(0, Q(it.tekst));
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        item->setIcon(0, QIcon(QPixmap::fromImage(ProfBoom_Afbeelding(it.afbeelding))));
        laatste[static_cast<std::size_t>(niveau)] = item;
        for (int n = niveau + 1; n < 4; ++n) laatste[static_cast<std::size_t>(n)] = nullptr;
        if (niveau == 0) item->setExpanded(true);
    }
    for (int i = 0; i < boom_->topLevelItemCount(); ++i) boom_->topLevelItem(i)->setExpanded(true);
    bezig_ = false;
}

void CProfielenDlg::SelecteerEntry(int entry)
{
    if (!boom_) return;
    bezig_ = true;
    QTreeWidgetItemIterator it(boom_);
    while (*it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == entry) {
            boom_->setCurrentItem(*it);
            boom_->scrollToItem(*it);
            break;
        }
        ++it;
    }
    bezig_ = false;
}

void CProfielenDlg::VernieuwAlles()
{
    ProfDlgToestand& st = ProfDlg_Toestand();
    bezig_ = true;
    VulNummers();
    if (naam_) naam_->setText(QString::fromLatin1(st.werkkopie.d.Description).isEmpty() ? QString() : QString::fromUtf8(st.werkkopie.d.Description));
    bezig_ = false;
    // The project entries' texts follow the table.
    if (boom_ && boom_->topLevelItemCount() > 0) {
        QTreeWidgetItem* project = boom_->topLevelItem(0);
        const int n = st.boom.AantalProjectItems();
        if (project->childCount() != n) {
            BouwBoom();
        } else {
            for (int i = 0; i < n; ++i) {
                const ProfBoomItem& e = st.boom.items[static_cast<std::size_t>(i) + 1];
                project->child(i)->setText(0, Q(e.tekst));
                project->child(i)->setIcon(0, QIcon(QPixmap::fromImage(ProfBoom_Afbeelding(e.afbeelding))));
            }
        }
    }
    SelecteerEntry(st.huidig + 1);
    if (g_haken.huidig) g_haken.huidig(st.huidig + 1);
    const int sjabloon = st.huidig + 1 < static_cast<int>(st.boom.items.size()) ? st.boom.items[static_cast<std::size_t>(st.huidig) + 1].sjabloon : 13506;
    ToonSubPagina(st.breed ? sjabloon : 0);
    VernieuwSubPagina();
    Melding(st.melding);
}

void CProfielenDlg::ToonSubPagina(int sjabloon)
{
    if (sjabloon == sjabloon_ && sub_) return;
    if (sub_) {
        sub_->hide();
        sub_->deleteLater();
        sub_ = nullptr;
        figuur_ = nullptr;
    }
    sjabloon_ = sjabloon;
    if (sjabloon == 0 || !gastheer_) return;
    sub_ = new CProfielenSubDlg(
        gastheer_, sjabloon, [this](bool volledig) { SubPaginaGewijzigd(volledig); },
        [this](const std::string& s) { Melding(s); });
    figuur_ = sub_->Figuur();
    gastheer_->layout()->addWidget(sub_);
    sub_->show();
    // The dialog grows to show the whole sub-page.
    const QSize nodig = sizeHint();
    if (width() < nodig.width() || height() < nodig.height()) resize(size().expandedTo(nodig));
}

// An input of the sub-page was taken: a keystroke shows the new name and figure, anything else is stored and
// shown everywhere.
void CProfielenDlg::SubPaginaGewijzigd(bool volledig)
{
    ProfDlgToestand& st = ProfDlg_Toestand();
    if (!volledig) {
        bezig_ = true;
        if (naam_) naam_->setText(QString::fromUtf8(st.werkkopie.d.Description));
        if (boom_ && boom_->topLevelItemCount() > 0 && st.huidig < boom_->topLevelItem(0)->childCount() &&
            st.huidig + 1 < static_cast<int>(st.boom.items.size()))
            boom_->topLevelItem(0)->child(st.huidig)->setText(0, Q(st.boom.items[static_cast<std::size_t>(st.huidig) + 1].tekst));
        bezig_ = false;
        if (figuur_) figuur_->update();
        return;
    }
    ProfDlg_Bewaar(st);
    VernieuwAlles();
    if (g_haken.herteken) g_haken.herteken();
}

void CProfielenDlg::VulMateriaalLijst(QComboBox* c, uint32_t masker, int huidig)
{
    c->clear();
    const ProfDlgToestand& st = ProfDlg_Toestand();
    for (const ProfDlgMateriaalRegel& r : ProfDlg_MateriaalLijst(*st.model, masker)) c->addItem(Q(r.tekst), r.index);
    c->setCurrentIndex(c->findData(huidig));
}

void CProfielenDlg::VernieuwSubPagina()
{
    if (sub_) sub_->Vernieuw();
}

bool CProfielenDlg::LeesVeld(int id, const QString& tekst, bool melden)
{
    return sub_ && sub_->LeesVeld(id, tekst, melden);
}

bool CProfielenDlg::ControleerPagina()
{
    if (!sub_) return true;
    if (!sub_->Controleer()) return false;
    ProfDlgToestand& st = ProfDlg_Toestand();
    // Openings that do not fit and a top layer up to the height keep the engineer on the profile.
    if (ProfDlg_ControleerAfmetingen(st) != 0 || ProfDlg_ControleerVerhouding(st) == 0) {
        Melding(st.melding);
        return false;
    }
    // An edge beam whose name gives no plate widths, and composite bars that do not fit, keep it too.
    ProfDlg_BepaalAfgeleiden(st);
    if ((st.randVlag != 0 && st.randNaamFout != 0) || ProfDlg_BepaalStaalBetonWaarden(st) == 0) {
        Melding(st.melding);
        return false;
    }
    ProfDlg_Bewaar(st);
    return true;
}

void CProfielenDlg::Uitklappen(bool breed)
{
    ProfDlgToestand& st = ProfDlg_Toestand();
    if (breed == st.breed) return;
    if (!breed && !ControleerPagina()) return;
    st.breed = breed;
    if (auto* k = qobject_cast<QPushButton*>(VrDlgItem(pagina_, 13015))) k->setText(breed ? "<<" : ">>");
    if (gastheer_) gastheer_->setVisible(breed);
    if (!breed) ToonSubPagina(0);
    adjustSize();
}

void CProfielenDlg::BoomSelectieGewijzigd(QTreeWidgetItem* nieuw, QTreeWidgetItem* oud)
{
    if (bezig_ || !nieuw) return;
    ProfDlgToestand& st = ProfDlg_Toestand();
    const int entry = nieuw->data(0, Qt::UserRole).toInt();
    if (entry < 0 || entry >= static_cast<int>(st.boom.items.size())) return;
    const ProfBoomItem it = st.boom.items[static_cast<std::size_t>(entry)];
    // A sub-page that does not validate keeps the current profile: the selection goes back.
    if (!ControleerPagina()) {
        bezig_ = true;
        boom_->setCurrentItem(oud);
        bezig_ = false;
        return;
    }
    KPPRF_KillProfielDataBuffer();
    if (it.lijst == kBoomProject) {
        if (entry > 0 && entry - 1 < st.Aantal()) {
            ProfDlg_SelecteerProfiel(st, entry - 1, true);
            VernieuwAlles();
        }
        return;
    }
    if (it.sjabloon == 0) return;
    const bool shift = (QApplication::keyboardModifiers() & Qt::ShiftModifier) != 0;
    ProfDlg_NeemBibliotheekProfiel(st, entry, shift);
    if (!st.breed) Uitklappen(true);
    VernieuwAlles();
    // The library entry stays selected as the engineer picked it.
    bezig_ = true;
    boom_->setCurrentItem(nieuw);
    bezig_ = false;
    if (g_haken.herteken) g_haken.herteken();
}

void CProfielenDlg::Commando(int id)
{
    ProfDlgToestand& st = ProfDlg_Toestand();
    switch (id) {
    case 13965:
        if (ControleerPagina()) ProfDlg_InvoegenProfiel(st, st.huidig);
        VernieuwAlles();
        break;
    case 13966:
        if (ControleerPagina()) ProfDlg_InvoegenProfiel(st, st.Aantal());
        VernieuwAlles();
        break;
    case 13967:
        ProfDlg_VerwijderProfiel(st, st.huidig);
        VernieuwAlles();
        break;
    case 13013: {
        if (!ControleerPagina()) return;
        const QLineEdit* e = Edit(pagina_, 13089);
        const std::string lijst = e ? e->text().left(1498).toStdString() : std::string();
        if (g_haken.kenToe) g_haken.kenToe(lijst);
        break;
    }
    case 13015: Uitklappen(!st.breed); VernieuwAlles(); break;
    case 13935:
        // An own profile from the outline of a DXF layer becomes the current profile.
        if (!ControleerPagina()) return;
        if (ProfDlg_DxfImportDialoog(this)) {
            BouwBoom();
            VernieuwAlles();
        }
        break;
    case 13936:
        if (g_haken.standaardMaterialen) g_haken.standaardMaterialen(this);
        break;
    case 8: close(); break;
    default: break;
    }
}

bool CProfielenDlg::eventFilter(QObject* o, QEvent* e)
{
    if (o == beton_ && e->type() == QEvent::LayoutRequest && wapeningPlaats_ && wapeningPlaats_->isVisible())
        QTimer::singleShot(0, this, [this] {
            if (wapeningPlaats_) GroeiNaarWapening(wapeningPlaats_->size());
        });
    if (o == boom_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        ProfDlgToestand& st = ProfDlg_Toestand();
        QTreeWidgetItem* cur = boom_->currentItem();
        const int entry = cur ? cur->data(0, Qt::UserRole).toInt() : -1;
        const bool project = entry >= 1 && entry - 1 < st.Aantal() && st.boom.items[static_cast<std::size_t>(entry)].lijst == kBoomProject;
        if (k->key() == Qt::Key_F3) {
            const int i = ProfDlg_ZoekVolgende(st);
            if (i >= 0) {
                QTreeWidgetItemIterator it(boom_);
                while (*it) {
                    if ((*it)->data(0, Qt::UserRole).toInt() == i) {
                        boom_->scrollToItem(*it, QAbstractItemView::PositionAtTop);
                        break;
                    }
                    ++it;
                }
            }
            return true;
        }
        if (k->key() == Qt::Key_Delete && project) {
            char b[256];
            std::snprintf(b, sizeof b, ProfDlg_Tekst("PROFTDLG_DEL", 1).c_str(), cur->text(0).toUtf8().constData());
            if (VrMessageBoxRegular(this, b, ProfDlg_Tekst("PROFTDLG_DEL", 0).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES) {
                ProfDlg_VerwijderProfiel(st, entry - 1);
                VernieuwAlles();
            }
            return true;
        }
        if (k->key() == Qt::Key_Insert && project) {
            if (st.Aantal() >= st.maximum) {
                ProfDlg_InvoegenProfiel(st, entry - 1);  // gives the message
                return true;
            }
            char b[256];
            std::snprintf(b, sizeof b, ProfDlg_Tekst("PROFTDLG_INS", 1).c_str(), cur->text(0).toUtf8().constData());
            if (VrMessageBoxRegular(this, b, ProfDlg_Tekst("PROFTDLG_INS", 0).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES) {
                ProfDlg_InvoegenProfiel(st, entry - 1);
                VernieuwAlles();
            }
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void CProfielenDlg::keyPressEvent(QKeyEvent* e)
{
    // Enter and Escape never close the modeless dialog.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void CProfielenDlg::closeEvent(QCloseEvent* e)
{
    beton_ = nullptr;
    if (HuidigePagina() == 1 && g_haken.wapeningSluiten) g_haken.wapeningSluiten();
    ControleerPagina();
    ProfDlgToestand& st = ProfDlg_Toestand();
    st.venster = nullptr;
    if (g_haken.gesloten) g_haken.gesloten();
    e->accept();
}

// ---- entry points ----------------------------------------------------------------------------------

int ProfDlg_Open(QWidget* ouder, KpModel& m, int startPagina, int32_t berekeningsType)
{
    (void)startPagina;
    if (g_dlg) {
        ProfDlg_Sluit();
        return 0;
    }
    ProfDlgToestand& st = ProfDlg_Toestand();
    const int index = st.model == &m ? st.huidig : 0;
    ProfDlg_Voorbereiden(st, m, index, berekeningsType);
    g_dlg = new CProfielenDlg(ouder);
    if (g_haken.geopend) g_haken.geopend();
    g_dlg->show();
    return 0;
}

int ProfDlg_ToonProfiel(QWidget* ouder, KpModel& m, int index, int32_t berekeningsType)
{
    ProfDlgToestand& st = ProfDlg_Toestand();
    if (g_dlg && st.model == &m) {
        if (!g_dlg->ControleerPagina()) return 0;
        ProfDlg_SelecteerProfiel(st, std::clamp(index, 0, st.Aantal() - 1), true);
        g_dlg->VernieuwAlles();
        g_dlg->raise();
        return 0;
    }
    ProfDlg_Sluit();
    st.model = &m;
    st.huidig = index;
    return ProfDlg_Open(ouder, m, 0, berekeningsType);
}

void ProfDlg_Sluit()
{
    if (!g_dlg) return;
    CProfielenDlg* d = g_dlg;
    g_dlg = nullptr;
    d->close();
    delete d;
}

QWidget* ProfDlg_IsOpen() { return g_dlg.data(); }

void ProfDlg_ZetStaven(const std::string& tekst)
{
    if (!g_dlg) return;
    if (QLineEdit* e = Edit(g_dlg->Pagina(), 13089)) e->setText(Q(tekst));
}

int ProfDlg_VernieuwMaterialen()
{
    if (g_dlg) g_dlg->VernieuwAlles();
    return 0;
}
