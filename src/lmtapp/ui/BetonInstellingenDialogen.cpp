#include "BetonInstellingenDialogen.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

#include "CLmtApp.h"
#include "CVrvarDialog.h"
#include "KpBetonStandaard.h"
#include "KpBetonUi.h"
#include "KpModelGewijzigd.h"
#include "LmtOpstart.h"
#include "VrDialogTemplate.h"
#include "VrFormat.h"
#include "VrVarEngine.h"
#include "kpzeblib_nummerlijst.h"

namespace {

// A dialog of a resource template whose control commands go to one function (click code 0).
class BetonDlg : public QDialog, public VrCommandTarget {
public:
    BetonDlg(QWidget* ouder, int id, const char* naam) : QDialog(ouder), id_(id), naam_(naam) {}
    ~BetonDlg() override { VrDisconnectCommands(this); }
    bool Bouw()
    {
        if (!VrCreateFromTemplate(this, nullptr, id_, naam_, parentWidget())) return false;
        VrConnectCommands(this, this);
        return true;
    }
    void OnControlCommand(int id, QWidget*, int code) override
    {
        if (opCommando) opCommando(id, code);
    }
    template <class T> T* Item(int id) { return qobject_cast<T*>(VrDlgItem(this, id)); }
    bool Aan(int id)
    {
        auto* b = Item<QAbstractButton>(id);
        return b && b->isChecked();
    }
    void Zet(int id, bool aan)
    {
        if (auto* b = Item<QAbstractButton>(id)) b->setChecked(aan);
    }
    std::string Tekst(int id) { return VrGetWindowText(VrDlgItem(this, id)); }
    std::function<void(int id, int code)> opCommando;

protected:
    void reject() override { done(2); }

private:
    int id_;
    const char* naam_;
};

void Help(const char* sleutel)
{
    if (CLmtApp* app = CLmtApp::Get()) app->ToonHelp(HelpId_Zoek(sleutel));
}

// A number in the C form ("12.5"), whatever the process locale; false when the text is not one number.
bool LeesGetal(std::string t, double& waarde)
{
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    const char* eind = t.data() + t.size();
    const auto r = std::from_chars(t.data(), eind, waarde);
    return !t.empty() && r.ec == std::errc() && r.ptr == eind && std::isfinite(waarde);
}

// The range check of the engine on one edit: its message when the text does not read or lies outside
// [min, max] (false), else the value as the edit now shows it.
bool ControleerGetal(QWidget* edit, const char* formaat, float min, float max, double& waarde)
{
    VrVarRecord r;
    r.type = VRV_DOUBLE;
    r.format = formaat;
    r.minimum = min;
    r.maximum = max;
    r.variable = &waarde;
    if (VrVarValidateText(edit, r, nullptr, 0, "") == 0) return false;
    return LeesGetal(VrGetWindowText(edit), waarde);
}

void Selecteer(QWidget* edit)
{
    edit->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(edit)) e->selectAll();
}

}  // namespace

// ---- Instellingen beton algemeen ----

int BetonInstellingenDialoog(QWidget* ouder)
{
    BetonDlg d(ouder, 1411, nullptr);
    if (!d.Bouw()) return -1;
    for (int id : {1402, 1403})
        if (auto* b = d.Item<QAbstractButton>(id)) b->setEnabled(true);
    d.Zet(1402, ruzer1::Beton_GetBundelenHoofdwapening() != 0);
    d.Zet(1403, ruzer1::Beton_GetBundelen_8_9_1() != 0);
    d.opCommando = [&d](int id, int code) {
        if (code != VRN_CLICKED) return;
        if (id == 1) {
            ruzer1::Beton_SetDubBgl_9_11_4_4(0);
            ruzer1::Beton_SetBundelenHoofdwapening(d.Aan(1402) ? 1 : 0);
            ruzer1::Beton_SetBundelen_8_9_1(d.Aan(1403) ? 1 : 0);
            d.done(1);
        } else if (id == 2) {
            d.done(2);
        }
    };
    const int r = d.exec();
    if (r == 1) InvalideerResultaten();
    return r;
}

// ---- Instellingen vloerwapening ----

bool CmdBetonVloerwapeningInstellingen(QWidget* ouder, ruzer1::AfrondingHohInstellingen& r)
{
    BetonDlg d(ouder, 20960, nullptr);
    if (!d.Bouw()) return false;
    int keuze = r.keuze == 2 ? 2 : 1;
    char tekst[101] = {};
    int aantal = 0;
    while (aantal < static_cast<int>(r.reeks.size()) && r.reeks[static_cast<std::size_t>(aantal)] > 1e-10) ++aantal;
    int32_t fout = 0;
    if (aantal > 0) SchrijfGetallenLijstDouble(r.reeks.data(), aantal, tekst, sizeof tekst, &fout);
    char constante[32];
    std::snprintf(constante, sizeof constante, "%g", r.constante);
    VrSetWindowText(VrDlgItem(&d, 1004), constante);
    VrSetWindowText(VrDlgItem(&d, 1005), tekst);
    auto schik = [&] {
        d.Zet(1002, keuze == 1);
        d.Zet(1003, keuze == 2);
        VrDlgItem(&d, 1004)->setEnabled(keuze == 1);
        VrDlgItem(&d, 1005)->setEnabled(keuze == 2);
    };
    schik();
    double waarde = r.constante;
    d.opCommando = [&](int id, int code) {
        if (code != VRN_CLICKED) return;
        if (id == 1002 || id == 1003) {
            keuze = id == 1002 ? 1 : 2;
            schik();
        } else if (id == 9) {
            Help("InstellingenBetonVloerwapening");
        } else if (id == 2) {
            d.done(2);
        } else if (id == 1) {
            // the constant within 0.1 .. 100 mm (only where it is in use)
            if (keuze == 1 && !ControleerGetal(VrDlgItem(&d, 1004), "%g", 0.1f, 100.0f, waarde)) {
                Selecteer(VrDlgItem(&d, 1004));
                return;
            }
            d.done(1);
        }
    };
    if (d.exec() != 1) return false;
    r.keuze = keuze;
    if (keuze == 1) r.constante = waarde;
    double reeks[16] = {};
    int32_t n = 0;
    fout = 0;
    const std::string s = d.Tekst(1005);
    if (LeesGetallenLijstDouble(s.c_str(), reeks, 16, &n, &fout) != 0 || n > 0) {
        r.reeks.fill(0.0);
        for (int i = 0; i < n && i < 16; ++i) r.reeks[static_cast<std::size_t>(i)] = reeks[i];
    }
    return true;
}

// ---- Standaard diameters ----

void BetonDiameterLijsten::Lees()
{
    for (int k = 0; k < 3; ++k) KPBET_UI_LeesBetonReeks(kSleutels[k], lijst[static_cast<std::size_t>(k)].data(), 16);
}

void BetonDiameterLijsten::Schrijf() const
{
    for (int k = 0; k < 3; ++k) KPBET_UI_SchrijfBetonReeks(kSleutels[k], lijst[static_cast<std::size_t>(k)].data(), 16);
}

std::string BetonDiameterTekst(double d)
{
    char buf[32];
    if (std::fabs(d - std::trunc(d)) < 0.1)
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(std::trunc(d + 0.1)));
    else
        std::snprintf(buf, sizeof buf, "%-5.1lf", d);
    std::string s = buf;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

namespace {

constexpr int kKolomStart[3] = {1036, 1051, 1066};

void ToonKolom(BetonDlg& d, int k, const std::array<double, 16>& l)
{
    int i = 0;
    for (; i < 15 && l[static_cast<std::size_t>(i)] != 0.0; ++i)
        VrSetWindowText(VrDlgItem(&d, kKolomStart[k] + i), BetonDiameterTekst(l[static_cast<std::size_t>(i)]));
    for (; i < 15; ++i) VrSetWindowText(VrDlgItem(&d, kKolomStart[k] + i), "");
}

// The column's diameters, sorted without duplicates; false (the edit focused) at a refused entry.
bool LeesKolom(BetonDlg& d, int k, std::array<double, 16>& uit)
{
    double w[16] = {};
    int n = 0;
    for (int i = 0; i < 15; ++i) {
        QWidget* e = VrDlgItem(&d, kKolomStart[k] + i);
        std::string t = VrGetWindowText(e);
        double waarde = 0;
        if (t.find_first_not_of(' ') == std::string::npos || (LeesGetal(t, waarde) && waarde == 0.0)) continue;
        if (!ControleerGetal(e, "%-6.1lf", 4.0f, 40.0f, waarde)) {
            Selecteer(e);
            return false;
        }
        w[n++] = waarde;
    }
    KPBET_UI_SorteerReeks(w);
    for (int i = 0; i < 16; ++i) uit[static_cast<std::size_t>(i)] = w[i];
    return true;
}

}  // namespace

int CmdBetonDiameters(QWidget* ouder)
{
    BetonDiameterLijsten l;
    l.Lees();
    BetonDlg d(ouder, 0, "DIAMDLG");
    if (!d.Bouw()) return -1;
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 15; ++i)
            if (auto* e = d.Item<QLineEdit>(kKolomStart[k] + i)) e->setMaxLength(8);
        ToonKolom(d, k, l.lijst[static_cast<std::size_t>(k)]);
    }
    d.opCommando = [&](int id, int code) {
        if (code != VRN_CLICKED) return;
        if (id == 1) {
            for (int k = 0; k < 3; ++k)
                if (!LeesKolom(d, k, l.lijst[static_cast<std::size_t>(k)])) return;
            d.done(1);
        } else if (id == 167) {
            std::array<double, 16> kladblok{};
            for (int k = 0; k < 3; ++k) {
                if (!LeesKolom(d, k, kladblok)) return;
                ToonKolom(d, k, kladblok);
            }
        } else if (id == 9) {
            Help("InstellingenBetonDiameters");
        } else if (id == 2) {
            d.done(2);
        }
    };
    const int r = d.exec();
    if (r == 1) l.Schrijf();
    return r;
}

void RegistreerBetonInstellingCommandos(const LmtZetCommando& zet, QWidget* ouder)
{
    zet(21000, [ouder] { BetonInstellingenDialoog(ouder); });
    zet(21001, [ouder] { CmdBetonDiameters(ouder); });
    zet(21002, [ouder] {
        ruzer1::AfrondingHohInstellingen r;
        ruzer1::Beton_AfrondingHohInstellingen(0, r);
        if (CmdBetonVloerwapeningInstellingen(ouder, r)) ruzer1::Beton_AfrondingHohInstellingen(1, r);
    });
}
