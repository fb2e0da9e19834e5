// The flat accessors of the open project.
#include "KpToegang.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KpBetonAlgGeg.h"
#include "KpBetonDlgWerk.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpRecords.h"
#include "KpXmlUitvoer.h"
#include "VrGArray.h"
#include "VrSmallQueries.h"
#include "kpzeblib_combtypes.h"
#include "kpzeblib_nummerlijst.h"

namespace {

KpModel& M() { return g_Model; }
int Aantal(const VrDynArray* t) { return t ? t->count : 0; }
template <class T> T* Data(VrDynArray* t) { return t && t->count > 0 ? static_cast<T*>(t->data) : nullptr; }
void ZetAantal(VrDynArray* t, int n) {
    if (t) t->count = std::clamp(n, 0, t->capacity);
}
const AlgGeg& A() { return M().g_AlgGeg; }

}  // namespace

int Stramienen_GetAantal() { return Aantal(M().g_pStramienen); }
Stramien* Stramienen_GetData() { return Data<Stramien>(M().g_pStramienen); }
int Stramienen_GetGereserveerd() { return M().g_pStramienen ? M().g_pStramienen->capacity : 0; }
int Stramienen_GetMaximum() { return M().g_pStramienen ? M().g_pStramienen->maximum : 0; }
void Stramienen_ZetAantal(int n) { ZetAantal(M().g_pStramienen, n); }
int Materialen_GetAantal() { return Aantal(M().g_pMaterialen); }
Materiaal* Materialen_GetData() { return Data<Materiaal>(M().g_pMaterialen); }
VrDynArray* Materialen_GetTabel() { return M().g_pMaterialen; }
void Materialen_ZetTabel(VrDynArray* tabel) {
    if (tabel == M().g_pMaterialen) return;
    VrGArrayDestroy(&M().g_pMaterialen);
    M().g_pMaterialen = tabel;
}
int Doorsneden_GetAantal() { return static_cast<int>(M().proj.doorsneden.size()); }
const uint8_t* Doorsneden_GetData() { return M().proj.doorsneden.empty() ? nullptr : M().proj.doorsneden[0].img.data(); }
std::vector<KpDoorsnede>& Doorsneden_GetTabel() { return M().proj.doorsneden; }
int SteunpuntTypen_GetAantal() { return Aantal(M().g_pSteunpuntTypen); }
int BelGevallen_GetAantal() { return Aantal(M().g_pBelGevallen); }
LoadCase* BelGevallen_GetData() { return Data<LoadCase>(M().g_pBelGevallen); }
LoadCase* BelGevallen_GetRecord(int i) {
    VrDynArray* t = M().g_pBelGevallen;
    return t && i >= 0 && i < t->count ? t->At<LoadCase>(i) : nullptr;
}
int BelGevallen_GetStatus() { return M().g_pBelGevallen ? M().g_pBelGevallen->current : 0; }
int Combinaties_GetStatus() { return M().g_pCombinaties ? M().g_pCombinaties->current : 0; }
void BelGevallen_ZetAantal(int n) { ZetAantal(M().g_pBelGevallen, n); }
int Combinaties_GetAantal() { return Aantal(M().g_pCombinaties); }
LoadCombination* Combinaties_GetData() { return Data<LoadCombination>(M().g_pCombinaties); }
int Combinaties_GetMaximum() { return M().g_pCombinaties ? M().g_pCombinaties->maximum : 0; }
VrDynArray* Combinaties_GetTabel() { return M().g_pCombinaties; }
void Combinaties_ZetAantal(int n) { ZetAantal(M().g_pCombinaties, n); }
int Combinaties_GetMaxTermen() { return kpdgr::GetMaxCombinatieTermen(); }
int Balken_GetAantal() { return GetAantalBalken(M()); }
int Balken_GetAantalVeldenEerste() { return GetAantalBalken(M()) > 0 ? Aantal(GetBalk(M(), 0)->velden) : 0; }
int Knopen_GetAantal() { return Aantal(M().g_pKnopen); }
int Knopen_GetGereserveerd() { return M().g_pKnopen ? M().g_pKnopen->capacity : 0; }
void Knopen_ZetAantal(int n) { ZetAantal(M().g_pKnopen, n); }

bool Model_InitNieuw(void* frame) { return InitNieuwProject(frame, false, false, false) != 0; }

void Knopen_GetCoordinaten(int i, double& x, double& y, double& z, bool wissen) {
    VrDynArray* t = M().g_pKnopen;
    if (!t || i < 0 || i >= t->count) {
        if (wissen) x = y = z = 0.0;
        return;
    }
    const Knoop& k = *t->At<Knoop>(i);
    x = k.X, y = k.Y, z = k.Z;
}

void Knopen_ZetCoordinaten(int i, double x, double y, double z, bool wissen) {
    VrDynArray* t = M().g_pKnopen;
    if (!t || i < 0 || i >= t->count) return;
    Knoop& k = *t->At<Knoop>(i);
    if (wissen) k = Knoop{};
    k.X = x, k.Y = y, k.Z = z;
}

int WapDoorsneden_GetAantal() { return static_cast<int>(M().proj.wapDoorsneden.size()); }
std::vector<KpWapDoorsnede>& WapDoorsneden_GetTabel() { return M().proj.wapDoorsneden; }
uint8_t* WapDoorsneden_GetData() { return M().proj.wapDoorsneden.empty() ? nullptr : M().proj.wapDoorsneden[0].img.data(); }
void WapDoorsneden_ZetAantal(int n) { M().proj.wapDoorsneden.resize(static_cast<std::size_t>(std::max(n, 0))); }
UndoLijst& UndoLijst_Get(int i) { return i == 1 ? GetRedoLijst() : GetUndoLijst(); }
std::string UndoKnopTekst(int commando) { return commando == 15000 ? UndoLijst_EnigeStapTekst(GetUndoLijst()) : std::string(); }
std::string UndoActieTekst_Via(int actie) { return UndoActieTekst(actie); }

int AlgGeg_GetBerType() { return A().CalculationType; }
void AlgGeg_SetBerType(int type) { M().g_AlgGeg.CalculationType = static_cast<int16_t>(type); }
int AlgGeg_GetNorm() { return A().Standard; }
bool AlgGeg_IsEurocode() { return A().Standard == 2 || A().Standard == 4; }
bool AlgGeg_IsEurocodeVia() { return AlgGeg_IsEurocode(); }
int AlgGeg_GetStatus(int i) { return i >= 0 && i < 10 ? A().Status[i] : 0; }
void AlgGeg_ZetStatus(int i, int waarde) {
    if (i >= 0 && i < 10) M().g_AlgGeg.Status[i] = static_cast<int16_t>(waarde);
}
int AlgGeg_GetStaalStatus() { return A().Status[3]; }
int AlgGeg_GetStatus4() { return A().Status[4]; }
bool AlgGeg_IsVoorgespannen() { return (A().CalculationType & 1) != 0 && A().IsPreStress != 0; }
bool AlgGeg_IsBestaandBouwwerk() { return A().ExistingBuilding != 0; }
bool AlgGeg_IsVoor2003() { return A().PriorTo2003 != 0; }
int AlgGeg_GetVerbouwOfAfkeur() { return A().AlterationRejection; }
bool IsVoorgespannenActief() { return AlgGeg_IsVoorgespannen(); }

bool IsBetonToetsing() { return AlgGeg_IsEurocode() && (A().CalculationType & 0xE9) != 0; }
bool IsStaalToetsing() { return AlgGeg_IsEurocode() && IsNormBit1(A().CalculationType); }
bool IsHoutToetsing() { return AlgGeg_IsEurocode() && IsNormBit4(A().CalculationType); }
bool IsVerbindingToetsing() { return false; }

bool Combinaties_HeeftType(int type) {
    VrDynArray* t = M().g_pCombinaties;
    for (int i = 0; i < Aantal(t); ++i)
        if (t->At<LoadCombination>(i)->Type == type) return true;
    return false;
}
bool IsCombinatieTypeAanwezig(int type) { return Combinaties_HeeftType(type); }
bool HeeftCombinatieTypeOnmiddellijk() {
    return (IsBetonToetsing() || IsHoutToetsing()) && Combinaties_HeeftType(3);
}

bool IsBetonUitvoerGekozen() {
    return IsBetonToetsing() && KpImgI16(M().proj.uitvoerBlok.data(), kUitvBetonSelectie) != 0;
}

bool HeeftNietNulToetsWaarde() {
    if (IsStaalToetsing() || IsHoutToetsing()) {
        // The displacement limits of the material kind of the check (steel before timber, as GetNormSoort
        // decides from the calculation type); the camber is the float at byte 22.
        const std::vector<KpBytes>& lijst = IsNormBit1(A().CalculationType) ? M().proj.stlDrb : M().proj.houtDrb;
        for (const KpBytes& r : lijst)
            if (r.size() >= 26 && std::fabs(KpImgF32(r.data(), 22)) > 0.001f) return true;
        return false;
    }
    return IsBetonToetsing() && std::fabs(KpImgF32(M().proj.betonAlgGeg.data(), kBetCamber)) > 2.220446e-16;
}

int Balk_GetEdgeCode(int i) { return i >= 0 && i < GetAantalBalken(M()) ? GetBalk(M(), i)->rec.EdgeCode : 0; }
void Balk_SetEdgeCode(int i, int code) {
    if (i >= 0 && i < GetAantalBalken(M())) GetBalk(M(), i)->rec.EdgeCode = static_cast<int16_t>(code);
}
bool Balk_BeginIsRand(int i) {
    const int c = Balk_GetEdgeCode(i);
    return c == 1 || c == 3 || c == 5 || c == 6 || c == 7 || c == 8;
}
bool Balk_EindIsRand(int i) {
    const int c = Balk_GetEdgeCode(i);
    return c == 1 || c == 2 || c == 5 || c == 6 || c == 7 || c == 9;
}
std::string Balk_GetNaamKort(int i, int lengte) {
    if (i < 0 || i >= GetAantalBalken(M())) return {};
    std::string naam = KpTekst(GetBalk(M(), i)->rec.Description).substr(0, 23);
    if (lengte >= 0 && static_cast<int>(naam.size()) > lengte) naam = naam.substr(0, static_cast<std::size_t>(lengte)) + "..";
    return naam;
}
float Balk_GetLengteEerste() { return GetAantalBalken(M()) > 0 ? GetBalk(M(), 0)->rec.Length : 0.0f; }
std::string NummerTekst(int i) { return std::to_string(i + 1); }
int LeesNummerBereik(int i, int32_t* eerste, int32_t* laatste) { return LeesBereik(NummerTekst(i).c_str(), eerste, laatste); }
std::string Balk_StelNaamVoor(int i, int lengte) { return Balk_StelNaamVoor(M(), i, lengte); }
bool ControleerVoorgeschrevenWapeningNaWijziging(void* venster, int index) {
    return ruzer1::ControleerVoorgeschrevenWapeningNaWijziging(M(), index, venster);
}
bool IsProjectStatusNieuw() { return M().projectVersion <= -2.0f; }
int ConstanteTwee() { return 2; }
int GetZeven() { return 7; }

int MeldModelWijziging(int soort, int index, int sub, int masker) {
    (void)index, (void)sub;
    const int alsVier = masker == 256 ? 12 : 8;
    int k = 3;
    if (soort == 4) k = alsVier;
    else if (soort == 7) k = 2;
    else if (soort == 29) {
        const int norm = GetNormSoort();
        k = norm == 1 ? alsVier : norm == 3 ? 16 : 3;
    }
    ModelGewijzigd(k, 1);
    return k;
}

int MeldMateriaalWijziging(int soort) {
    if (soort != 6) return 0;
    ModelGewijzigd(1, 1);
    return 1;
}
