// Keyword lists, stored images and record initialisation of the load records.
#include "KpBelastingRecords.h"

#include <cstring>

#include "KpRecordVelden.h"

const char* const kKwLoadUnloadType[2] = {"0=AllAtOnce", "4=Permanent"};
const char* const kKwLoadCaseType[47] = {
    "0=User",
    "1=Permanent",
    "2=VariableEvenly",
    "3=VariableNodal",
    "4=VariableStorage",
    "5=VariableMachines",
    "6=VariableVehicles",
    "7=WindLeftUnderpressA",
    "8=WindLeftOverpressA",
    "9=WindLeftUnderpressB",
    "10=WindLeftOverpressB",
    "11=WindRightUnderpressA",
    "12=WindRightOverpressA",
    "13=WindRightUnderpressB",
    "14=WindRightOverpressB",
    "15=WindPerpendUnderpressA",
    "16=WindPerpendOverpressA",
    "17=WindCanopyUp",
    "18=WindCanopyDown",
    "19=WindCanopyLeft",
    "20=WindCanopyRight",
    "21=Rain",
    "22=SnowA",
    "23=SnowB",
    "24=Temperature",
    "25=AccidentalCommon",
    "26=AccidentalFire",
    "27=AccidentalExplosionGas",
    "28=AccidentalCollisionVehicles",
    "29=AccidentalPushRoof",
    "30=AccidentalPushRailing",
    "31=AccidentalGroundwater",
    "32=AccidentalEarthquake",
    "33=SnowC",
    "34=SnowD",
    "35=WindCanopyLeftB",
    "36=WindCanopyRightB",
    "37=WindLeftUnderpressC",
    "38=WindLeftOverpressC",
    "39=WindLeftUnderpressD",
    "40=WindLeftOverpressD",
    "41=WindRightUnderpressC",
    "42=WindRightOverpressC",
    "43=WindRightUnderpressD",
    "44=WindRightOverpressD",
    "45=WindPerpendUnderpressB",
    "46=WindPerpendOverpressB",
};
const char* const kKwActionType[5] = {"0=Permanent", "1=Variable", "2=Accidental", "3=User", "4=Prestressing"};
const char* const kKwActionCategory[16] = {
    "0=User",          "1=Permanent",       "2=Prestressing",          "3=VariableEvenly",
    "4=VariableNodal", "5=WindLeft",        "6=WindRight",             "7=WindPerpend",
    "8=WindCanopyLeft", "9=WindCanopyRight", "10=WindCanopyPerpend",   "11=Rain",
    "12=Snow",         "13=Temperature",    "14=Accidental",           "15=Seismic"};
const char* const kKwLoadCategory[19] = {"0=A",         "1=B",     "2=C",        "3=Cextreme",      "4=D",
                                         "5=E",         "6=F",     "7=G",        "8=H",             "9=I",
                                         "10=K",        "11=Snow", "12=Wind",    "13=Temperature",  "14=Rain",
                                         "15=User",     "16=None", "17=IndustrialShort", "18=IndustrialLong"};
const char* const kKwPsiFactorsCoupling[2] = {"0=PerLoad", "1=PerLoadCase"};
const char* const kKwCombinationType[9] = {"0=Unknown",  "1=Fundamental", "2=Characteristic",
                                           "3=QuasiPermanent", "6=Fire", "7=Permanent",
                                           "8=Frequent", "9=Accidental",  "10=Earthquake"};
const char* const kKwIntensityType[6] = {"0=NA",           "1=Permanent",      "2=Extreme",
                                         "4=QuasiPermPsi0", "5=QuasiPermPsi1", "6=QuasiPermPsi2"};
const char* const kKwDesignCase[4] = {"-1=NA", "0=A", "1=B", "2=C"};
const char* const kKwCombinationTypeFormula[11] = {
    "0=Frm610CaseA", "1=Frm610CaseB", "2=Frm610A",         "3=Frm610B",
    "4=Frm610CaseC", "5=Accidental",  "6=Seismic",         "7=Characteristic",
    "8=Frequent",    "9=QuasiPermanent", "10=Permanent"};
const char* const kKwFieldLoadType[14] = {"1=Qzl", "2=Qxl", "3=Qzp",  "4=Qxp",  "5=Qzg",     "6=Qxg",        "8=Pzl",
                                          "9=Pxl", "10=Pzg", "11=Pxg", "12=Myg", "15=Passing", "16=NonPassing",
                                          "17=Concurrent"};
const char* const kKwPsiUser[2] = {"0=Default", "1=Explicit"};
const char* const kKwReliabilityClass[3] = {"1=ReducedSafety", "2=NormalSafety", "3=IncreasedSafety"};
const char* const kKwGeneratorStatus[2] = {"0=Off", "1=On"};

std::vector<uint8_t> LoadCase_Image(const LoadCase& r) {
    return KpRecordImage(r, kLoadCaseLengte, [](auto& v, LoadCase& x) { VeldenLoadCase(v, x, false); });
}
std::vector<uint8_t> LoadCombination_Image(const LoadCombination& r) {
    return KpRecordImage(r, kLoadCombinationLengte, [](auto& v, LoadCombination& x) { VeldenLoadCombination(v, x); });
}
std::vector<uint8_t> FieldLoad_Image(const FieldLoad& r) {
    return KpRecordImage(r, kVeldLastLengte, [](auto& v, FieldLoad& x) { VeldenFieldLoad(v, x, false); });
}
std::vector<uint8_t> BelGenAlgGeg_Image(const BelGenAlgGeg& r) {
    return KpRecordImage(r, kBelGenAlgGegLengte, [](auto& v, BelGenAlgGeg& x) { VeldenBelGenAlgGeg(v, x); });
}
void LoadCase_UitImage(LoadCase& r, const uint8_t* img, int len) {
    KpRecordUitImage(r, img, len, [](auto& v, LoadCase& x) { VeldenLoadCase(v, x, false); });
}
void LoadCombination_UitImage(LoadCombination& r, const uint8_t* img, int len) {
    KpRecordUitImage(r, img, len, [](auto& v, LoadCombination& x) { VeldenLoadCombination(v, x); });
}
void FieldLoad_UitImage(FieldLoad& r, const uint8_t* img, int len) {
    KpRecordUitImage(r, img, len, [](auto& v, FieldLoad& x) { VeldenFieldLoad(v, x, false); });
}
void BelGenAlgGeg_UitImage(BelGenAlgGeg& r, const uint8_t* img, int len) {
    KpRecordUitImage(r, img, len, [](auto& v, BelGenAlgGeg& x) { VeldenBelGenAlgGeg(v, x); });
}

void BelGevConstrueer(LoadCase& r) {
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    VrDynArray_Init(&r.werkLijst, nullptr, 0, 0, 0, 0, 0, nullptr);
    VrDynArray_Init(&r.lastenA, nullptr, 0, 0, kMaxLastLijstElementen, sizeof(LastElementA), 0, nullptr);
    VrDynArray_Init(&r.lastenB, nullptr, 0, 0, kMaxLastLijstElementen, sizeof(LastElementB), 0, nullptr);
    VrDynArray_Init(&r.lastenC, nullptr, 0, 0, kMaxLastLijstElementen, sizeof(LastElementC), 0, nullptr);
}

void BelGevLijstenVrij(LoadCase& r) {
    VrGArrayFree(&r.lastenA);
    VrGArrayFree(&r.lastenB);
    VrGArrayFree(&r.lastenC);
    VrGArrayFree(&r.werkLijst);
}

void BelGevKopieerBewaard(LoadCase& doel, const LoadCase& bron) {
    const std::vector<uint8_t> img = LoadCase_Image(bron);
    LoadCase_UitImage(doel, img.data(), kLoadCaseLengte);
}

LoadCombination BelComLeeg() {
    LoadCombination c;
    std::memset(static_cast<void*>(&c), 0, sizeof c);
    return c;
}
