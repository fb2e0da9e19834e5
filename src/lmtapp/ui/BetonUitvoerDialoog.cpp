// The concrete output dialog on the dialog engine (see BetonUitvoerDialoog.h).
#include "BetonUitvoerDialoog.h"

#include <QAbstractButton>
#include <QWidget>
#include <QTimer>

#include <vector>

#include "CVrvarDialog.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpXmlUitvoer.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "VrVarRecordBouw.h"

namespace {

// Switch 0 (the chapter) is control 2100; switch i > 0 is control 2101 + i; 2101 is the group of the parts.
constexpr int kAan = 2100, kGroep = 2101;
int Control(int schakelaar) { return schakelaar == 0 ? kAan : kGroep + schakelaar; }

struct Context {
    std::array<int16_t, 16> w{};
    std::vector<VrVarRecord> records;
    VrVarDialogDesc desc;
};
Context* g_ctx = nullptr;  // the one modal run (the engine's callbacks take no user data)

// The parts follow the chapter's switch as it stands in the dialog (the record takes it only at OK).
void PasToe(VrWnd d)
{
    auto* schakelaar = qobject_cast<QAbstractButton*>(VrDlgItem(d, kAan));
    const bool aan = schakelaar ? schakelaar->isChecked() : (g_ctx && g_ctx->w[0] != 0);
    for (int i = 1; i < 16; ++i)
        if (QWidget* w = VrDlgItem(d, Control(i))) w->setEnabled(aan);
    if (QWidget* g = VrDlgItem(d, kGroep)) g->setEnabled(aan);
}

int32_t Commando(VrWnd d, int32_t id, VrWnd, int32_t code, int32_t* goOn)
{
    if (goOn) *goOn = 1;
    if (g_ctx && code == VRN_CLICKED && id == kAan) PasToe(d);
    return 1;
}

}  // namespace

int BetonUitvoerDialoog(QWidget* ouder, std::array<int16_t, 16>& s, const std::function<void(CVrvarDialog&)>& geopend)
{
    Context c;
    for (int i = 0; i < 16; ++i) c.w[static_cast<std::size_t>(i)] = s[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
    for (int i = 0; i < 16; ++i)
        c.records.push_back(VrVarMaakRecord(Control(i), VRV_SHORT, VRC_CHECK, "%d", 0, 0, &c.w[static_cast<std::size_t>(i)], 1));
    VrVarRecord einde;
    einde.controlId = -1;
    c.records.push_back(einde);
    c.desc.records = c.records.data();
    c.desc.onInit = [](VrWnd d) { PasToe(d); };
    c.desc.onCommand = Commando;
    Context* vorige = g_ctx;
    g_ctx = &c;
    int uitslag = -1;
    {
        CVrvarDialog dlg(&c.desc, 21009, ouder);
        if (geopend) QTimer::singleShot(0, &dlg, [&dlg, &geopend] { geopend(dlg); });
        const int r = dlg.DoModal();
        if (r == VRCMD_OK) {
            s = c.w;
            uitslag = 1;
        } else if (r >= 0) {
            uitslag = 2;
        }
    }
    g_ctx = vorige;
    return uitslag;
}

void BetonUitvoerCommando(QWidget* frame)
{
    uint8_t* blok = g_Model.proj.uitvoerBlok.data();
    std::array<int16_t, 16> s{};
    for (int i = 0; i < 16; ++i) s[static_cast<std::size_t>(i)] = KpImgI16(blok, kUitvBetonSelectie + 2 * i);
    const std::array<int16_t, 16> oud = s;
    if (BetonUitvoerDialoog(frame, s) != 1 || s == oud) return;
    for (int i = 0; i < 16; ++i) KpImgZetI16(blok, kUitvBetonSelectie + 2 * i, s[static_cast<std::size_t>(i)]);
    // the selection is part of the project: the project is marked changed (the results stay)
    ZetGewijzigd(1);
}
