// The steel output dialog on the dialog engine: one table of variables over a working copy of the selection, radio
// groups per switch, the enabling by the layout (see StaalUitvoerDialoog.h).
#include "StaalUitvoerDialoog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "CVrvarDialog.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "VrVarRecordBouw.h"

namespace {

constexpr int kGeen = 2001, kGedetailleerd = 2002, kTabellarisch = 2003;
constexpr int kPerCombinatie = 2005, kGemarkeerd = 2006, kEenmaal = 2007;
constexpr int kGroepDetail = 2010, kGroepTabel = 2050;
constexpr int kBrandDetail = 2038, kBrandTabel = 2059;
constexpr int kAllePunten = 2073, kGrafisch = 2074;

struct Context {
    StaalUitvoerSelectie w;
    std::vector<VrVarRecord> records;
    VrVarDialogDesc desc;
};
Context* g_ctx = nullptr;  // the one modal run (the engine's callbacks take no user data)

// The switches of the detailed report with their three choices (0 none, 1 short, 2 full), in the rows of the
// template from control 2011 on; the remark filter and the fire overview last.
int16_t StaalUitvoerSelectie::* const kDetail[] = {
    &StaalUitvoerSelectie::general,      &StaalUitvoerSelectie::profiles, &StaalUitvoerSelectie::materials,
    &StaalUitvoerSelectie::forces,       &StaalUitvoerSelectie::buckling, &StaalUitvoerSelectie::ltb,
    &StaalUitvoerSelectie::verification, &StaalUitvoerSelectie::displacements,
    &StaalUitvoerSelectie::remarkLevel,  &StaalUitvoerSelectie::fire,
};
// The check boxes of the tabular lists from control 2051 on.
int16_t StaalUitvoerSelectie::* const kTabel[] = {
    &StaalUitvoerSelectie::tabGeneral,    &StaalUitvoerSelectie::tabProfiles,   &StaalUitvoerSelectie::tabBuckling,
    &StaalUitvoerSelectie::tabLtb,        &StaalUitvoerSelectie::tabStresses,   &StaalUitvoerSelectie::tabDeflection,
    &StaalUitvoerSelectie::tabHorizontal, &StaalUitvoerSelectie::tabRemarksAll, &StaalUitvoerSelectie::tabFire,
};

void BouwRecords(Context& c)
{
    auto& r = c.records;
    r.clear();
    auto check = [&](int id, int16_t* v) { r.push_back(VrVarMaakRecord(id, VRV_SHORT, VRC_CHECK, "%d", 0, 0, v, 1)); };
    auto radio = [&](int id, int16_t* v, int waarde) {
        r.push_back(VrVarMaakRecord(id, VRV_SHORT, VRC_RADIO, "%d", 0, 0, v, waarde));
    };
    radio(kGeen, &c.w.kind, 0);
    radio(kGedetailleerd, &c.w.kind, 1);
    radio(kTabellarisch, &c.w.kind, 2);
    radio(kPerCombinatie, &c.w.combinationMode, 0);
    radio(kGemarkeerd, &c.w.combinationMode, 3);
    radio(kEenmaal, &c.w.combinationMode, 2);
    int id = 2011;
    for (auto lid : kDetail)
        for (int k = 0; k < 3; ++k)
            radio(id++, &(c.w.*lid), k);
    id = 2051;
    for (auto lid : kTabel)
        check(id++, &(c.w.*lid));
    check(2071, &c.w.glossary);
    check(2072, &c.w.articles);
    check(kAllePunten, &c.w.allPoints);
    check(kGrafisch, &c.w.graphicChecks);
    VrVarRecord einde;
    einde.controlId = -1;
    r.push_back(einde);
}

void Schakel(VrWnd d, int id, bool aan)
{
    if (QWidget* w = VrDlgItem(d, id))
        w->setEnabled(aan);
}

// The controls of the chosen layout enabled, the others disabled; the fire controls never.
void PasToe(VrWnd d)
{
    const int kind = g_ctx ? g_ctx->w.kind : 0;
    for (int id = kPerCombinatie; id <= kEenmaal; ++id)
        Schakel(d, id, kind != 0);
    Schakel(d, kGroepDetail, kind == 1);
    Schakel(d, kGroepTabel, kind == 2);
    for (int k = 0; k < 3; ++k)
        Schakel(d, kBrandDetail + k, false);
    Schakel(d, kBrandTabel, false);
    for (int id = 2071; id <= kGrafisch; ++id)
        Schakel(d, id, kind != 0);
    Schakel(d, kAllePunten, kind == 1);
}

// Radios of one switch form one group (the template lays out every row in the same group box).
void MaakGroep(VrWnd d, std::initializer_list<int> ids)
{
    auto* g = new QButtonGroup(d);
    for (int id : ids)
        if (auto* b = qobject_cast<QAbstractButton*>(VrDlgItem(d, id))) {
            b->setAutoExclusive(false);
            g->addButton(b);
        }
}

void Init(VrWnd d)
{
    MaakGroep(d, {kGeen, kGedetailleerd, kTabellarisch});
    MaakGroep(d, {kPerCombinatie, kGemarkeerd, kEenmaal});
    for (int id = 2011; id < 2011 + 3 * static_cast<int>(std::size(kDetail)); id += 3)
        MaakGroep(d, {id, id + 1, id + 2});
    PasToe(d);
}

int32_t Commando(VrWnd d, int32_t id, VrWnd, int32_t code, int32_t* goOn)
{
    if (goOn)
        *goOn = 1;
    if (g_ctx && code == VRN_CLICKED && id >= kGeen && id <= kTabellarisch) {
        g_ctx->w.kind = static_cast<int16_t>(id - kGeen);
        PasToe(d);
    }
    return 1;
}

}  // namespace

int StaalUitvoerDialoog(QWidget* ouder, StaalUitvoerSelectie& s, const std::function<void(CVrvarDialog&)>& geopend)
{
    Context c;
    c.w = s;
    // a layout or combination choice the dialog does not offer shows as its nearest choice
    if (c.w.kind < 0 || c.w.kind > 2)
        c.w.kind = 2;
    if (c.w.combinationMode != 2 && c.w.combinationMode != 3)
        c.w.combinationMode = 0;
    BouwRecords(c);
    c.desc.records = c.records.data();
    c.desc.onInit = Init;
    c.desc.onCommand = Commando;
    Context* vorige = g_ctx;
    g_ctx = &c;
    int uitslag = -1;
    {
        CVrvarDialog dlg(&c.desc, 20647, ouder);
        if (geopend)
            QTimer::singleShot(0, &dlg, [&dlg, &geopend] { geopend(dlg); });
        const int r = dlg.DoModal();
        if (r == VRCMD_OK) {
            StaalUitvoerSelectie_Bevestig(c.w);
            s = c.w;
            uitslag = 1;
        } else if (r >= 0) {
            uitslag = 2;
        }
    }
    g_ctx = vorige;
    return uitslag;
}

void StaalUitvoerCommando(QWidget* frame)
{
    StaalUitvoerSelectie s = g_Model.proj.staalUitvoer;
    if (StaalUitvoerDialoog(frame, s) != 1 || s == g_Model.proj.staalUitvoer)
        return;
    g_Model.proj.staalUitvoer = s;
    // the selection is part of the project: the project is marked changed (the results stay)
    if (KpModelWaarnemer* w = KpZetModelWaarnemer(nullptr)) {
        KpZetModelWaarnemer(w);
        w->DocumentGewijzigd(true);
    }
}
