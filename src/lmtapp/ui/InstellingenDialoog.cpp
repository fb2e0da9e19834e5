// The settings dialog: the variable table of the five pages, the enable rules of this program, the fonts of the
// page "Afmetingen", the selection buttons of "Weergave", Preview, and the colour pages of the drawing layers.
#include "InstellingenDialoog.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "GrafTekenHulp.h"
#include "LmtInstellingen.h"
#include "LmtTekenLagen.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

constexpr int kKleurFrame = 14419;   // the place of the colour dialog on the page "Kleuren"
constexpr int kTransparant = 1526;

KleurKiezer& Kiezer()
{
    static KleurKiezer k;
    return k;
}

bool KiesKleur(LmtKleur& kleur, QWidget* ouder)
{
    if (Kiezer()) return Kiezer()(kleur, ouder);
    const QColor c = QColorDialog::getColor(QColor(LmtRood(kleur), LmtGroen(kleur), LmtBlauw(kleur)), ouder);
    if (!c.isValid()) return false;
    kleur = LmtRGB(c.red(), c.green(), c.blue());
    return true;
}

struct Context {
    std::vector<VrVarRecord> records;
    VrVarPage pages[5];
    VrVarDialogDesc desc;
    // The nested colour dialog.
    std::vector<VrVarRecord> kleurRecords;
    VrVarPage kleurPages[4];
    VrVarDialogDesc kleurDesc;
    CInstelMainDlg* dialoog = nullptr;
    InstellingenHaken haken;
};
Context* g_ctx = nullptr;  // the one modal run (the engine's callbacks take no user data)

VrVarRecord Rec(int id, int32_t type, int32_t kind, void* var, int32_t param = 0, const char* fmt = "%d", float lo = 0,
                float hi = 0)
{
    VrVarRecord r;
    r.controlId = id;
    r.type = type;
    r.kind = kind;
    r.format = fmt;
    r.minimum = lo;
    r.maximum = hi;
    r.variable = var;
    r.param = param;
    return r;
}

void BouwRecords(Context& c)
{
    InstellingenWerk& w = GetInstellingenWerk();
    TekenInstellingen& t = w.teken;
    UitvoerInstellingen& u = w.uitvoer;
    auto& r = c.records;
    r.clear();
    auto check = [&](int id, int32_t* v) { r.push_back(Rec(id, VRV_INT, VRC_CHECK, v, 1)); };
    auto radio = [&](int id, int32_t* v, int waarde) { r.push_back(Rec(id, VRV_INT, VRC_RADIO, v, waarde)); };
    auto geheel = [&](int id, int32_t* v, float hi) { r.push_back(Rec(id, VRV_INT, VRC_EDIT, v, 0, "%d", 0, hi)); };
    auto getal = [&](int id, float* v, const char* fmt, float hi) { r.push_back(Rec(id, VRV_FLOAT, VRC_EDIT, v, 0, fmt, 0, hi)); };
    // Algemeen
    geheel(1042, &t.BackTime, 999);
    check(1326, &t.BackFile);
    radio(1044, &t.BelBibType, 0);
    radio(1045, &t.BelBibType, 1);
    check(1041, &t.AutoSortBG);
    check(1040, &t.AutoSortBC);
    radio(1342, &t.WerkingTabellen, 0);
    radio(1341, &t.WerkingTabellen, 1);
    radio(1522, &t.ToolbarIcoonAfmeting, 0);
    radio(1523, &t.ToolbarIcoonAfmeting, 1);
    radio(1520, &t.ToolboxIcoonAfmeting, 0);
    radio(1521, &t.ToolboxIcoonAfmeting, 1);
    radio(1499, &u.WeergaveNaamTabel, 0);
    radio(1501, &u.WeergaveNaamTabel, 1);
    radio(1500, &u.WeergaveNaamTabel, 2);
    radio(1502, &u.WeergaveNaamTabel, 3);
    // Weergave: the draw and value flags
    static const struct { int id, vlag; bool waarde; } kVlaggen[] = {
        {1367, 0, false}, {1359, 0, true},  {1357, 3, false}, {1358, 3, true},  {1364, 4, false}, {1366, 4, true},
        {1609, 18, false}, {1363, 2, true}, {1369, 1, true},  {1365, 5, false}, {1348, 6, false}, {1350, 6, true},
        {1493, 16, false}, {1494, 16, true}, {1497, 17, false}, {1361, 8, true}, {1352, 9, true},  {1362, 10, true},
        {1368, 11, true}, {1320, 12, true}, {1353, 13, false}, {1356, 14, false}};
    for (const auto& v : kVlaggen) check(v.id, v.waarde ? &t.vlag[v.vlag].waarde : &t.vlag[v.vlag].teken);
    getal(1354, &t.GridDx, "%6.3f", 99999.99f);
    getal(1355, &t.GridDz, "%6.3f", 99999.99f);
    radio(1351, &t.BelastingOmschrijving, 0);
    radio(1349, &t.BelastingOmschrijving, 1);
    r.push_back(Rec(1360, VRV_TEXT, VRC_EDIT, t.MaatvKnopen, 79, "%s"));
    getal(1035, &t.Maat, "%6.3f", 99999.99f);
    getal(1034, &t.Knoop, "%6.3f", 99999.99f);
    getal(1036, &t.Stram, "%6.3f", 99999.99f);
    check(1037, &t.AutoAfrSN);
    const int osel[6] = {1313, 1309, 1311, 1310, 1312, 1308};
    for (int i = 0; i < 6; ++i) check(osel[i], &t.Osel[i]);
    // Afmetingen: the world set and the overview set being edited
    radio(1162, &t.WereldMaten, 0);
    radio(1163, &t.WereldMaten, 1);
    const int wereld[10] = {1022, 1031, 1032, 1029, 1028, 1024, 1025, 1021, 1026, 1033};
    const int overzicht[10] = {11035, 11043, 11036, 11037, 11038, 11039, 11040, 11041, 11042, 11034};
    const int plaats[10] = {0, 1, 2, 3, 4, 5, 7, 9, 10, 11};  // Knoop .. Verpl in the 17 words of a size set
    for (int i = 0; i < 10; ++i) {
        getal(wereld[i], &w.wereld.w[plaats[i]], "%6.3f", 99999.99f);
        getal(overzicht[i], &w.overzicht.w[plaats[i]], "%6.3f", 99999.99f);
    }
    const int kader[4] = {1023, 1030, 1020, 1027};
    for (int i = 0; i < 4; ++i) getal(kader[i], &w.wereld.w[12 + i], "%6.3f", 99999.99f);
    getal(1327, &t.ScreenFac, "%6.3f", 9.99f);
    getal(1155, &t.pFonthFig, "%6.1f", 99.9f);
    getal(1157, &t.pFonthTab, "%6.1f", 99.9f);
    getal(1165, &t.pFonthFigDlg, "%6.1f", 99.9f);
    // Uitvoer
    check(1050, &u.BgNewPag);
    check(1043, &u.BcNewPag);
    check(1038, &u.AlleBgPr);
    check(14455, &u.AlgInvAltijd);
    check(14453, &u.GrondSpan);
    check(14454, &u.NumeriekUitvoerGeom);
    radio(1495, &u.ReaktieVolgorde, 0);
    radio(1496, &u.ReaktieVolgorde, 1);
    radio(1048, &u.BcInvBeperkt, 0);
    radio(1046, &u.BcInvBeperkt, 1);
    radio(1047, &u.BcInvBeperkt, 2);
    for (int i = 0; i < 4; ++i) radio(14456 + i, &u.WeergaveNaam, i);
    getal(1314, &u.PenDikte, "%6.3f", 99.9f);
    getal(1156, &u.pFonthFig, "%6.1f", 99.9f);
    getal(1158, &u.pFonthTab, "%6.1f", 99.9f);
    getal(1160, &u.pFonthTitel, "%6.1f", 99.9f);
    getal(1321, &u.FacRegelAfst, "%6.3f", 99.9f);
    getal(14460, &u.PrfMaxHoogte, "%6.3f", 99.9f);
    check(1241, &u.LegeRegelsPr);
    check(1242, &u.PrfSchaalGelijk);
    geheel(1315, &u.KantlBov, 999.9f);
    geheel(1316, &u.KantlLi, 999.9f);
    geheel(1317, &u.KantlOnd, 999.9f);
    geheel(1318, &u.KantlRe, 999.9f);
    check(1319, &u.Kleur);
    geheel(1323, &u.RtfPagBr, 999.9f);
    geheel(1324, &u.RtfPagHo, 99999);
    check(1322, &u.LineInTxt);
    check(1325, &u.PagTitle);
    radio(1420, &u.bladPrefixBron, 1);
    radio(1421, &u.bladPrefixBron, 2);
    radio(1424, &u.paginaNummering, 0);
    radio(1425, &u.paginaNummering, 1);
    radio(1426, &u.paginaNummering, 2);
    radio(1491, &u.CsvDecType, 0);
    radio(1492, &u.CsvDecType, 1);
    VrVarRecord einde;
    einde.controlId = -1;
    r.push_back(einde);
    // The labels of the range messages (text 7013, one line per control: "<id>\";<label>").
    std::vector<char*> regels(200, nullptr);
    ResTekstenHandle* handle = nullptr;
    const int n = GetResTeksten(nullptr, 7013, regels.data(), 200, &handle);
    for (int i = 0; i < n && regels[static_cast<std::size_t>(i)]; ++i) {
        const char* regel = regels[static_cast<std::size_t>(i)];
        const char* puntkomma = std::strchr(regel, ';');
        if (!puntkomma) continue;
        if (VrVarRecord* rec = VrVarFind(std::atoi(regel), r.data())) {
            VrVarSetLabel(*rec, puntkomma + 1);
            rec->flags = VRF_LABEL;
        }
    }
    FreeResTeksten(handle);
}

// The controls this program does not use: greyed on every page that holds them.
const int kUitgeschakeld[] = {1026, 1407, 1034, 1035, 1036, 1037, 1038, 1040, 1041, 1044, 1045, 1162, 1163, 1241,
                              1308, 1309, 1310, 1311, 1312, 1313, 1386, 1387, 1320, 1350, 1352, 1361, 1362, 1368,
                              1327, 1409, 1349, 1351, 1360, 1393, 1363, 1366, 1493, 1494, 1609, 14454, 14455};

void SchakelRegels(QWidget* page)
{
    for (int id : kUitgeschakeld)
        if (QWidget* w = VrDlgItem(page, id)) w->setEnabled(false);
}

void InitAlgemeen(VrWnd page, int32_t, int32_t) { SchakelRegels(page); }

void InitWeergave(VrWnd page, int32_t, int32_t)
{
    // The labels of the grid spacing show the Greek capital delta.
    if (auto* l = qobject_cast<QLabel*>(VrDlgItem(page, 1346))) l->setText(QString::fromUtf8("Δx [m]:"));
    if (auto* l = qobject_cast<QLabel*>(VrDlgItem(page, 1347))) l->setText(QString::fromUtf8("Δz [m]:"));
    // The rows of the flags stay together at the top of their group when the page is taller.
    if (QWidget* vlag = VrDlgItem(page, 1367))
        if (auto* groep = qobject_cast<QGroupBox*>(vlag->parentWidget()))
            if (auto* grid = qobject_cast<QGridLayout*>(groep->layout())) grid->setRowStretch(grid->rowCount(), 1);
    SchakelRegels(page);
}

int32_t CommandoWeergave(VrWnd page, int32_t id, VrWnd, int32_t code)
{
    if (code != VRN_CLICKED || (id != 1386 && id != 1387)) return 0;
    VrVarFromControls(page, g_ctx->records.data());
    for (int32_t& o : GetInstellingenWerk().teken.Osel) o = id == 1386 ? 1 : 0;
    VrVarRefreshPage(page);
    return 1;
}

const int kFontLijsten[3] = {1129, 1131, 1130};

char* FontVeld(int lijst)
{
    TekenInstellingen& t = GetInstellingenWerk().teken;
    return lijst == 1129 ? t.FontFig : lijst == 1131 ? t.FontFigDlg : t.FontTabel;
}

void VernieuwAfmetingen(VrWnd page)
{
    for (int id : kFontLijsten)
        if (auto* c = qobject_cast<QComboBox*>(VrDlgItem(page, id))) c->setCurrentIndex(c->findText(QString::fromUtf8(FontVeld(id))));
}

void InitAfmetingen(VrWnd page, int32_t, int32_t)
{
    QStringList fonts = QFontDatabase::families();
    for (int id : kFontLijsten) {
        const QString huidig = QString::fromUtf8(FontVeld(id));
        if (!huidig.isEmpty() && !fonts.contains(huidig)) fonts.append(huidig);
    }
    fonts.sort(Qt::CaseInsensitive);
    for (int id : kFontLijsten)
        if (auto* c = qobject_cast<QComboBox*>(VrDlgItem(page, id))) {
            c->clear();
            c->addItems(fonts);
        }
    VernieuwAfmetingen(page);
    SchakelRegels(page);
}

int32_t LeesAfmetingen(VrWnd page)
{
    for (int id : kFontLijsten)
        if (auto* c = qobject_cast<QComboBox*>(VrDlgItem(page, id))) {
            const std::string s = c->currentIndex() >= 0 ? c->currentText().toStdString() : std::string("Courier New");
            std::snprintf(FontVeld(id), 64, "%s", s.c_str());
        }
    return 1;
}

void InitUitvoer(VrWnd page, int32_t, int32_t) { SchakelRegels(page); }

// ---- The colour pages ----

QIcon LijnStijlIcoon(int stijl)
{
    QPixmap p(60, 12);
    p.fill(Qt::white);
    QPainter g(&p);
    static const Qt::PenStyle kStijl[5] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    g.setPen(QPen(Qt::black, 1, kStijl[std::clamp(stijl, 0, 4)]));
    g.drawLine(3, 6, 57, 6);
    return QIcon(p);
}

void ZetKleurKnop(QWidget* page, int knopId)
{
    auto* knop = qobject_cast<QPushButton*>(VrDlgItem(page, knopId));
    const int laag = TekenLagen_ZoekKnop(knopId);
    if (!knop || laag < 0) return;
    const LmtKleur k = GetTekenLagenTabel()[laag].kleur;
    QPixmap p(36, 14);
    p.fill(QColor(LmtRood(k), LmtGroen(k), LmtBlauw(k)));
    QPainter g(&p);
    g.setPen(Qt::black);
    g.drawRect(0, 0, p.width() - 1, p.height() - 1);
    g.end();
    knop->setIcon(QIcon(p));
    knop->setIconSize(p.size());
    knop->setProperty("kleur", static_cast<uint>(k));
}

void KleurPagina_Init(VrWnd page, int32_t, int32_t)
{
    if (auto* c = qobject_cast<QAbstractButton*>(VrDlgItem(page, kTransparant))) c->setChecked(GetTekstAchtergrondTransparant() != 0);
    const TekenLaag* lagen = GetTekenLagenTabel();
    for (int i = 1; i < GetAantalTekenLagen(); ++i) {
        if (i == 7) continue;
        const TekenLaag& l = lagen[i];
        if (auto* c = qobject_cast<QComboBox*>(VrDlgItem(page, l.lijnStijlLijstId))) {
            if (c->count() == 0)
                for (int s = 0; s < 5; ++s) c->addItem(LijnStijlIcoon(s), QString());
            c->setIconSize(QSize(60, 12));
            c->setCurrentIndex(l.stijl >= 0 && l.stijl < 5 ? l.stijl : -1);
        }
        if (auto* e = qobject_cast<QLineEdit*>(VrDlgItem(page, l.breedteVeldId))) e->setText(QString::number(l.breedte));
        ZetKleurKnop(page, l.kleurKnopId);
    }
}

int32_t KleurPagina_Lees(VrWnd page)
{
    const TekenLaag* lagen = GetTekenLagenTabel();
    for (int i = 1; i < GetAantalTekenLagen(); ++i) {
        const TekenLaag& l = lagen[i];
        auto* c = qobject_cast<QComboBox*>(VrDlgItem(page, l.lijnStijlLijstId));
        auto* e = qobject_cast<QLineEdit*>(VrDlgItem(page, l.breedteVeldId));
        if (!c && !e) continue;
        const int stijl = c ? c->currentIndex() : -1;
        const std::string breedte = e ? e->text().toStdString() : std::to_string(l.breedte);
        TekenLaagLeesPagina(i, stijl, breedte);
    }
    return 1;
}

int32_t KleurPagina_Commando(VrWnd page, int32_t id, VrWnd control, int32_t code)
{
    if (code != VRN_CLICKED) return 0;
    if (id == kTransparant) {
        if (auto* b = qobject_cast<QAbstractButton*>(control)) ZetTekstAchtergrondTransparant(b->isChecked() ? 1 : 0);
        return 0;
    }
    const int laag = TekenLagen_ZoekKnop(id);
    if (laag < 0 || !qobject_cast<QPushButton*>(control)) return 0;
    LmtKleur k = GetTekenLagenTabel()[laag].kleur;
    if (KiesKleur(k, page)) {
        GetTekenLagenTabel()[laag].kleur = k;
        ZetKleurKnop(page, id);
    }
    return 0;
}

int32_t KleurDialoog_Commando(VrWnd, int32_t, VrWnd, int32_t, int32_t* goOn)
{
    if (goOn) *goOn = 1;
    return 1;
}

void BouwKleurDialoog(Context& c)
{
    VrVarRecord einde;
    einde.controlId = -1;
    c.kleurRecords.assign(1, einde);
    const int templates[4] = {14451, 14443, 14444, 14441};
    for (int i = 0; i < 4; ++i) {
        VrVarPage& p = c.kleurPages[i];
        p.templateId = templates[i];
        p.onInit = KleurPagina_Init;
        p.onValidate = KleurPagina_Lees;
        p.onCommand = KleurPagina_Commando;
    }
    c.kleurDesc.tabId = 14429;
    c.kleurDesc.pageCount = 4;
    c.kleurDesc.titleMax = 4;
    c.kleurDesc.titleList = "INSKLEUR_TITLES";
    c.kleurDesc.pages = c.kleurPages;
    c.kleurDesc.records = c.kleurRecords.data();
    c.kleurDesc.onCommand = KleurDialoog_Commando;
    c.kleurDesc.modeless = 1;
}

// The page "Kleuren": the colour dialog is made the first time and then moved into the page each time it shows.
void InitKleuren(VrWnd page, int32_t, int32_t)
{
    if (!g_ctx || !g_ctx->dialoog) return;
    QWidget* plaats = VrDlgItem(page, kKleurFrame);
    if (!plaats) return;
    CVrvarDialog* k = g_ctx->dialoog->KleurDialoog();
    if (!k) {
        k = new CVrvarDialog(&g_ctx->kleurDesc, 14430, g_ctx->dialoog);
        if (!k->Open()) {
            delete k;
            return;
        }
        g_ctx->dialoog->ZetKleurDialoog(k);
    }
    k->setParent(plaats, Qt::Widget);
    auto* layout = plaats->layout() ? plaats->layout() : new QGridLayout(plaats);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(k);
    k->show();
    // The page in front shows the layers as they are now.
    if (QWidget* p = VrVarGetPageWnd(k)) KleurPagina_Init(p, 0, 0);
}

int32_t LeesKleuren(VrWnd)
{
    if (g_ctx && g_ctx->dialoog && g_ctx->dialoog->KleurDialoog()) return g_ctx->dialoog->KleurDialoog()->ReadActivePage();
    return 1;
}

// Leaving the page: the colour dialog goes back to the settings dialog, hidden, so that it outlives the page.
void SluitKleuren(VrWnd)
{
    if (!g_ctx || !g_ctx->dialoog) return;
    if (CVrvarDialog* k = g_ctx->dialoog->KleurDialoog()) {
        k->hide();
        k->setParent(g_ctx->dialoog, Qt::Widget);
        k->hide();
    }
}

void Toepassen()
{
    InstellingenWerk_ZetTerug();
    ZetStandaardFonts();
    if (g_ctx && g_ctx->haken.herteken) g_ctx->haken.herteken();
}

int32_t DialoogCommando(VrWnd dialog, int32_t id, VrWnd, int32_t code, int32_t* goOn)
{
    if (goOn) *goOn = 1;
    if (id != 10 || code != VRN_CLICKED || !g_ctx) return 1;
    // Preview: the current page (and the colour page in front) taken over and applied; nothing is stored.
    if (goOn) *goOn = 0;
    VrVarDialogDesc* d = VrVarWindowDesc(dialog);
    if (d && d->pageWindow && !VrVarReadPage(d->pageWindow, 1)) return 1;
    Toepassen();
    return 1;
}

}  // namespace

CInstelMainDlg::~CInstelMainDlg()
{
    delete kleurDialoog_.data();
}

void ZetKleurKiezer(KleurKiezer kiezer) { Kiezer() = std::move(kiezer); }

int InstellingenDialoog(QWidget* frame, int startPagina, const InstellingenHaken& haken,
                        const std::function<void(CInstelMainDlg&)>& geopend)
{
    Context c;
    c.haken = haken;
    InstellingenWerk_Open();
    BouwRecords(c);
    BouwKleurDialoog(c);
    static const struct { int templ, help; void (*init)(VrWnd, int32_t, int32_t); } kPaginas[5] = {
        {14410, 0, InitAlgemeen}, {14412, 0, InitWeergave}, {14414, 0, InitAfmetingen}, {14415, 0, InitKleuren},
        {14416, 0, InitUitvoer}};
    for (int i = 0; i < 5; ++i) {
        c.pages[i].templateId = kPaginas[i].templ;
        c.pages[i].onInit = kPaginas[i].init;
        c.pages[i].messageLineId = VR_PAGE_MESSAGE_LINE;
    }
    c.pages[1].onCommand = CommandoWeergave;
    c.pages[2].onRefresh = VernieuwAfmetingen;
    c.pages[2].onValidate = LeesAfmetingen;
    c.pages[3].onValidate = LeesKleuren;
    c.pages[3].onDestroy = SluitKleuren;
    c.desc.tabId = 14401;
    c.desc.pageCount = 5;
    c.desc.titleMax = 5;
    c.desc.titleList = "INSTELTDLG_TITLES_LMT";
    c.desc.pages = c.pages;
    c.desc.records = c.records.data();
    c.desc.firstPage = std::clamp(startPagina, 0, 4);
    c.desc.onCommand = DialoogCommando;
    Context* vorige = g_ctx;
    g_ctx = &c;
    int uitslag = -1;
    {
        CInstelMainDlg dlg(&c.desc, frame);
        c.dialoog = &dlg;
        if (geopend) QTimer::singleShot(0, &dlg, [&dlg, &geopend] { geopend(dlg); });
        const int r = dlg.DoModal();
        if (r == VRCMD_OK) {
            InstellingenWerk_Ok();
            ZetStandaardFonts();
            uitslag = 1;
        } else if (r >= 0) {
            InstellingenWerk_Annuleer(false, false);
            ZetStandaardFonts();
            uitslag = 2;
        } else {
            // Not shown: the live "WereldMaten" the opening set goes back.
            GetTekenInstellingen().WereldMaten = GetInstellingenWerk().teken.WereldMaten;
        }
        c.dialoog = nullptr;
    }
    g_ctx = vorige;
    if (uitslag > 0 && haken.herteken) haken.herteken();
    return uitslag;
}
