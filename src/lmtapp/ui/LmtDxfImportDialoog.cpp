// Dialog 53001, reading grid lines and beams from a DXF drawing, and command 53002 that runs it.
#include "LmtDxfImportDialoog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include <charconv>
#include <cstdio>
#include <string>

#include "KpDxfImport.h"
#include "KpNieuwProject.h"
#include "KpModel.h"
#include "VrDialogTemplate.h"
#include "VrDialogs.h"
#include "VrStdDlg.h"
#include "VrVarDialog.h"
#include "VrVarEngine.h"
#include "kplib_taal.h"
#include "kplib_texts.h"

namespace {

DxfInInstellingen g_werk;  // the working copy of the open dialog

template <class T> T* Item(QWidget* d, int id) { return qobject_cast<T*>(VrDlgItem(d, id)); }

bool Aan(QWidget* d, int id)
{
    if (auto* r = Item<QRadioButton>(d, id))
        return r->isChecked();
    if (auto* c = Item<QCheckBox>(d, id))
        return c->isChecked();
    return false;
}
void Zet(QWidget* d, int id, bool aan)
{
    if (auto* r = Item<QRadioButton>(d, id))
        r->setChecked(aan);
    if (auto* c = Item<QCheckBox>(d, id))
        c->setChecked(aan);
}
std::string Tekst(QWidget* d, int id)
{
    auto* e = Item<QLineEdit>(d, id);
    return e ? e->text().toUtf8().toStdString() : std::string();
}
void ZetTekst(QWidget* d, int id, const std::string& t, int max)
{
    if (auto* e = Item<QLineEdit>(d, id)) {
        e->setMaxLength(max);
        e->setText(QString::fromUtf8(t.c_str()));
    }
}
// A number typed with a point or a comma; the old value when the text is no number.
float Getal(QWidget* d, int id, float oud)
{
    std::string t = Tekst(d, id);
    for (char& c : t)
        if (c == ',')
            c = '.';
    float v = oud;
    const auto b = t.find_first_not_of(' ');
    if (b == std::string::npos)
        return oud;
    const auto [p, ec] = std::from_chars(t.data() + b, t.data() + t.size(), v);
    return ec == std::errc() ? v : oud;
}

// Controls of the two element blocks: check box and edit of each naming method.
struct BlokIds {
    int laag, tekst, tekstLaag, xdata, xdataCode, blok, blokNaam, blokAtt, groep, groepCode;
};
constexpr BlokIds kStramIds{53041, 53016, 53019, 53020, 53023, 53024, 53026, 53028, 53029, 53031};
constexpr BlokIds kBalkIds{53042, 53032, 53033, 53034, 53035, 53036, 53037, 53038, 53039, 53040};

void Vul(QWidget* d)
{
    ZetTekst(d, 53005, g_werk.Bestand, 259);
    Zet(d, 53009, g_werk.Mode == 0);
    Zet(d, 53011, g_werk.Mode == 1);
    Zet(d, 53013, g_werk.Mode == 2);
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", g_werk.Xpos);
    ZetTekst(d, 53044, b, 20);
    std::snprintf(b, sizeof b, "%.0f", g_werk.Ypos);
    ZetTekst(d, 53045, b, 20);
    Zet(d, 53014, g_werk.Stram != 0);
    Zet(d, 53043, g_werk.balken != 0);
    for (int k = 0; k < 2; ++k) {
        const BlokIds& ids = k == 0 ? kStramIds : kBalkIds;
        const DxfInLaagInstellingen& l = k == 0 ? g_werk.stram : g_werk.balk;
        ZetTekst(d, ids.laag, l.Laag, 31);
        Zet(d, ids.tekst, l.Tekst != 0);
        ZetTekst(d, ids.tekstLaag, l.TekstLaag, 31);
        if (k == 0) {  // the beams' extended-data controls are not bound
            Zet(d, ids.xdata, l.Xdata != 0);
            ZetTekst(d, ids.xdataCode, l.XdataCode, 31);
        }
        Zet(d, ids.blok, l.Block != 0);
        ZetTekst(d, ids.blokNaam, l.BlockNaam, 31);
        ZetTekst(d, ids.blokAtt, l.BlockAtt, 31);
        Zet(d, ids.groep, l.Group != 0);
        ZetTekst(d, ids.groepCode, l.GroupCode, 31);
    }
}

void Lees(QWidget* d)
{
    g_werk.Bestand = Tekst(d, 53005);
    g_werk.Mode = Aan(d, 53013) ? 2 : Aan(d, 53011) ? 1 : 0;
    g_werk.Xpos = Getal(d, 53044, g_werk.Xpos);
    g_werk.Ypos = Getal(d, 53045, g_werk.Ypos);
    g_werk.Stram = Aan(d, 53014);
    g_werk.balken = Aan(d, 53043);
    for (int k = 0; k < 2; ++k) {
        const BlokIds& ids = k == 0 ? kStramIds : kBalkIds;
        DxfInLaagInstellingen& l = k == 0 ? g_werk.stram : g_werk.balk;
        l.Laag = Tekst(d, ids.laag);
        l.Tekst = Aan(d, ids.tekst);
        l.TekstLaag = Tekst(d, ids.tekstLaag);
        if (k == 0) {
            l.Xdata = Aan(d, ids.xdata);
            l.XdataCode = Tekst(d, ids.xdataCode);
        }
        l.Block = Aan(d, ids.blok);
        l.BlockNaam = Tekst(d, ids.blokNaam);
        l.BlockAtt = Tekst(d, ids.blokAtt);
        l.Group = Aan(d, ids.groep);
        l.GroupCode = Tekst(d, ids.groepCode);
    }
}

}  // namespace

void DxfImportDialoog_ZetBesturing(QWidget* d)
{
    const bool f = g_werk.Bestand.find_first_not_of(' ') != std::string::npos;
    auto zet = [d](int id, bool aan) { VrEnableDlgItem(d, id, aan ? 1 : 0); };
    for (int id : {53009, 53011, 53013, 53014, 53043})
        zet(id, f);
    const bool g = f && g_werk.Stram;
    const DxfInLaagInstellingen& s = g_werk.stram;
    for (int id : {53041, 53016, 53020, 53024})
        zet(id, g);
    zet(53019, g && s.Tekst);
    zet(53023, g && s.Xdata);
    zet(53026, g && s.Block);
    zet(53028, g && s.Block);
    zet(53029, g && (s.Tekst || s.Block));
    zet(53031, g && (s.Tekst || s.Block) && s.Group);
    const bool b = f && g_werk.balken;
    const DxfInLaagInstellingen& l = g_werk.balk;
    for (int id : {53042, 53032, 53036})
        zet(id, b);
    zet(53033, b && l.Tekst);
    zet(53037, b && l.Block);
    zet(53038, b && l.Block);
    zet(53039, b && (l.Tekst || l.Block));
    zet(53040, b && (l.Tekst || l.Block) && l.Group);
    zet(53034, false);
    zet(53035, false);
}

namespace {

void KiesBestand(QWidget* d)
{
    const std::string filter = "DXF-bestand (*.dxf)|*.dxf||";
    const std::string titel = LoadResString(nullptr, 53003).value_or("DXF inlezen");
    const std::string pad = VrFileDialog(0, g_werk.Bestand, DxfIn_LaatsteMap(), "dxf", filter, titel, 0);
    if (pad.empty())
        return;
    g_werk.Bestand = pad.substr(0, 259);
    DxfIn_BewaarLaatsteMap(pad);
    ZetTekst(d, 53005, g_werk.Bestand, 259);
    DxfImportDialoog_ZetBesturing(d);
}

void Init(VrWnd d)
{
    if (auto* c = Item<QCheckBox>(d, 53043))
        c->setText(QString::fromUtf8(LoadResString(nullptr, 53063).value_or("Balken").c_str()));
    Vul(d);
    DxfImportDialoog_ZetBesturing(d);
    if (g_werk.Bestand.find_first_not_of(' ') == std::string::npos)
        KiesBestand(d);
}

void Commando(VrWnd d, int32_t id, VrWnd, int32_t code)
{
    if (id == 53007 && code == VRN_CLICKED) {
        Lees(d);
        KiesBestand(d);
        return;
    }
    if (id == 53004 && code == VRN_CLICKED) {
        Lees(d);
        DxfIn_SchrijfInstellingen(g_werk);
        return;
    }
    if (code == VRN_CLICKED || code == VRN_KILLFOCUS) {
        Lees(d);
        DxfImportDialoog_ZetBesturing(d);
    }
}

int32_t Valideer(VrWnd d)
{
    Lees(d);
    return 1;
}

}  // namespace

DxfInInstellingen& DxfImportDialoog_Werkkopie() { return g_werk; }

int DxfImportDialoog(QWidget* parent, KpModel& m)
{
    DxfInInstellingen project = DxfIn_UitBytes(m.proj.dxfAlg, m.proj.dxfZs);
    g_werk = project;
    if (g_werk.Bestand.empty())
        DxfIn_LeesInstellingen(g_werk);
    if (StdDlgEx(parent, nullptr, 53001, Init, Commando, Valideer, nullptr, nullptr) != 1)
        return 0;
    if (g_werk.Mode == 0 && !InitNieuwProject(parent, true, true, true))
        return 0;
    return DxfImport_Opdracht(m, project, g_werk);
}
