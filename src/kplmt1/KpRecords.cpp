// Field lists and record routines of general data, grid lines, nodes, materials, support types, supports, beams and sectors.
#include "KpRecords.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "KpRecordVelden.h"
#include "VrArchiveFields.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

#define KP_N(list) static_cast<int>(sizeof(list) / sizeof((list)[0]))

const char* const kKwCalculationType[6] = {"0=Mechanics", "1=Concrete", "2=Steel", "4=Connections",
                                           "6=SteelAndConnections", "16=Timber"};
const char* const kKwStandard[3] = {"0=None", "2=EcNl", "4=EcCen"};
const char* const kKwWeightCalculation[2] = {"0=None", "1=Linked"};
const char* const kKwExistingBuilding[2] = {"0=New", "1=Existing"};
const char* const kKwPriorTo2003[2] = {"0=After", "1=Before"};
const char* const kKwAlterationRejection[2] = {"0=Alteration", "1=Rejection"};
const char* const kKwNoYes[2] = {"0=No", "1=Yes"};
const char* const kKwMaterialType[19] = {
    "0=Unknown",          "1=Steel",           "2=Concrete",         "3=Wood",        "4=Aluminium",
    "5=SheetPiles",       "6=RoofSheeting",    "7=Clay",             "7=Maisonry",    "8=CalciumSilicate",
    "9=AgeregateConcrete", "10=AeratedConcrete", "11=LightConcrete", "12=SteelConcrete", "13=Anchor",
    "14=Reinforcement",   "15=Prestressed",    "16=IntegratedSteel", "17=Rigid"};
const char* const kKwVrijheid[4] = {"0=Free", "1=Fixed", "2=Spring", "3=Displacement"};
const char* const kKwSpringType[4] = {"-1=NA", "0=Normal", "1=Tension", "2=Pressure"};
const char* const kKwCoordinateSystem[2] = {"0=Global", "1=Local"};
const char* const kKwHingeEnd[2] = {"0=Hinge", "1=Fixed"};

std::string KpTekstUtf8(const char* field, std::size_t size) {
    return VrCp1252ToUtf8(std::string_view(field, strnlen(field, size)));
}

void KpZetTekstUtf8(char* field, std::size_t size, std::string_view utf8) {
    if (size == 0) return;
    const std::string cp = VrUtf8ToCp1252(utf8);
    const std::size_t n = std::min(cp.size(), size - 1);
    std::memset(field, 0, size);
    std::memcpy(field, cp.data(), n);
}

namespace {

KpMateriaalBibliotheek g_materiaalBib = nullptr;
KpAlgGegInstellingen g_algGegInstellingen = nullptr;

template <std::size_t N> void Txt(auto& v, const char* key, int off, char (&t)[N], int from = 0) {
    v.Text(key, off, t, static_cast<int>(N), from);
}

// ---- general data, 1314 bytes
const char* const kStatusKeys[10] = {"-Status_00", "-Status_01", "-Status_02", "-Status_03", "-Status_04",
                                     "-Status_05", "-Status_06", "-Status_07", "-Status_08", "-Status_09"};

template <class V> void VeldenAlgGeg(V& v, AlgGeg& r) {
    Txt(v, "File", 0, r.File);
    Txt(v, "Project", 260, r.Project);
    Txt(v, "Description", 328, r.Description);
    Txt(v, "Dimensions", 396, r.Dimensions);
    Txt(v, "Date", 464, r.Date);
    v.EnumShort("CalculationType", 532, r.CalculationType, kKwCalculationType, KP_N(kKwCalculationType));
    v.EnumShort("Standard", 534, r.Standard, kKwStandard, KP_N(kKwStandard));
    for (int i = 0; i < 10; ++i) v.Short(kStatusKeys[i], 536 + 2 * i, r.Status[i]);
    v.Float("TorsionPerc", 556, r.TorsionPerc);
    v.EnumShort("-WeightCalculation", 560, r.WeightCalculation, kKwWeightCalculation, KP_N(kKwWeightCalculation));
    Txt(v, "-WeightFile", 562, r.WeightFile);
    v.TimeStamp("-WeightFileTime", 822, r.WeightFileTime);
    Txt(v, "ProjectNr", 830, r.ProjectNr);
    Txt(v, "-Principal", 842, r.Principal);
    Txt(v, "-Engineer", 910, r.Engineer);
    v.Int("-IfcProjID", 978, r.IfcProjID);
    v.Int("-IfcCalcID", 982, r.IfcCalcID);
    Txt(v, "-IfcDBguid", 986, r.IfcDBguid);
    v.EnumInt("ExistingBuilding", 1034, r.ExistingBuilding, kKwExistingBuilding, KP_N(kKwExistingBuilding));
    v.EnumInt("PriorTo2003", 1038, r.PriorTo2003, kKwPriorTo2003, KP_N(kKwPriorTo2003));
    v.EnumInt("AlterationRejection", 1042, r.AlterationRejection, kKwAlterationRejection,
              KP_N(kKwAlterationRejection));
    v.Int("-IsPreStress", 1046, r.IsPreStress);
    v.EnumInt("FireResistance", 1050, r.FireResistance, kKwNoYes, KP_N(kKwNoYes));
    Txt(v, "-XmlExportFile", 1054, r.XmlExportFile);
}

// ---- grid line, 60 bytes
template <class V> void VeldenStramien(V& v, Stramien& r) {
    Txt(v, "Description", 0, r.Description);
    v.Double("Xstart", 4, r.Xstart);
    v.Double("Ystart", 12, r.Ystart);
    v.Double("-Zstart", 20, r.Zstart);
    v.Double("Xend", 28, r.Xend);
    v.Double("Yend", 36, r.Yend);
    v.Double("-Zend", 44, r.Zend);
    v.Int("-AcadGridLine", 52, r.AcadGridLine);
    v.Int("-ExtendedGridLine", 56, r.ExtendedGridLine);
}

// ---- node, 24 bytes
template <class V> void VeldenKnoop(V& v, Knoop& r) {
    v.Double("X", 0, r.X);
    v.Double("Y", 8, r.Y);
    v.Double("-Z", 16, r.Z);
}

// ---- material, 150 bytes; naBeschrijving runs after "Description"
template <class V, class F> void VeldenMateriaal(V& v, Materiaal& r, F naBeschrijving) {
    Txt(v, "Description", 0, r.Description);
    naBeschrijving();
    v.Double("Poisson", 24, r.Poisson);
    v.Double("EmodulusX", 32, r.EmodulusX);
    v.Double("-EmodulusY", 40, r.EmodulusY);
    v.Double("-ExpansionCoefficient", 48, r.ExpansionCoefficient);
    v.Double("SpecificWeight", 56, r.SpecificWeight);
    v.Double("-MaxTensileStress", 64, r.MaxTensileStress);
    v.Double("-MaxPressureStress", 72, r.MaxPressureStress);
    v.Double("-TensileStrain", 80, r.TensileStrain);
    v.Double("-CompressiveStrain", 88, r.CompressiveStrain);
    v.Short("-StressStrainRelationship", 96, r.StressStrainRelationship);
    v.EnumShort("MaterialType", 98, r.MaterialType, kKwMaterialType, KP_N(kKwMaterialType));
    v.Double("Creep", 100, r.Creep);
    v.Double("-Quality", 108, r.Quality);
    v.Short("-Cement", 116, r.Cement);
    v.Int("-Aggregate", 118, r.Aggregate);
    v.Double("-Density", 122, r.Density);
    v.Double("-MeanSpecificWeight", 130, r.MeanSpecificWeight);
    v.Int("-ProductionMethod", 138, r.ProductionMethod, 146, -1);
    v.Int("-ServiceClass", 142, r.ServiceClass, 146, -1);
    v.Int("-StoneCategory", 146, r.StoneCategory, 150, -1);
}

// ---- support type, 160 bytes (binary 154)
template <class V> void VeldenVrijheid(V& v, SteunpuntVrijheid& f, int off, const char* type, const char* spring,
                                       const char* transl, const char* lower, const char* upper) {
    v.EnumInt(type, off, f.Type, kKwVrijheid, KP_N(kKwVrijheid), 0, std::nullopt, 2);
    v.Float(spring, off + 4, f.Spring);
    v.Float(transl, off + 8, f.Translation);
    v.Float(lower, off + 12, f.LowerLimit);
    v.Float(upper, off + 16, f.UpperLimit);
}

template <class V> void VeldenSteunpuntType(V& v, SteunpuntType& r) {
    Txt(v, "PileSize", 0, r.PileSize);
    Txt(v, "DriveInLevel", 16, r.DriveInLevel);
    Txt(v, "CutOffLevel", 28, r.CutOffLevel);
    v.Float("Length", 40, r.Length);
    v.Float("LoadingCapacity", 44, r.LoadingCapacity);
    v.Float("MinimumDistance", 48, r.MinimumDistance);
    Txt(v, "-Block", 52, r.Block);
    VeldenVrijheid(v, r.Xrotation, 76, "XrotationType", "XrotationSpring", "XrotationTranslation",
                   "XrotationLowerLimit", "XrotationUpperLimit");
    VeldenVrijheid(v, r.Ztranslation, 96, "ZtranslationType", "ZtranslationSpring", "ZtranslationTranslation",
                   "ZtranslationLowerLimit", "ZtranslationUpperLimit");
    VeldenVrijheid(v, r.Yrotation, 116, "YrotationType", "YrotationSpring", "YrotationTranslation",
                   "YrotationLowerLimit", "YrotationUpperLimit");
    v.Int("-PileType", 136, r.PileType, 146, 0);
    v.Int("-UseDefaultAcadBlock", 140, r.UseDefaultAcadBlock, 146, 1);
    int32_t dummy = 0;
    v.Int("-Dummy", -1, dummy, 146, 0);
    v.Raw(144, r.Vrij144, 4);
    v.Int("-DefaultAcadBlock", 148, r.DefaultAcadBlock, 146, -1);
    v.EnumInt("SpringType", 152, r.SpringType, kKwSpringType, KP_N(kKwSpringType), 150, 0);
    v.EnumInt("CoordinateSystem", 156, r.CoordinateSystem, kKwCoordinateSystem, KP_N(kKwCoordinateSystem), 160, 0);
}

// ---- support, 60 bytes
template <class V> void VeldenSteunpunt(V& v, Steunpunt& r) {
    v.Short("-Number", 0, r.Number);
    Txt(v, "Description", 36, r.Description, 60);
    v.Short("SupportTypeID", 2, r.SupportTypeID);
    v.Short("BeamID", 4, r.BeamID);
    Txt(v, "Position", 6, r.Position);
    v.Short("-NodeID", 18, r.NodeID);
    v.Short("-IsFixed", 20, r.IsFixed, 24, 0);
    v.Short("-IsMovedByCalculation", 22, r.IsMovedByCalculation, 24, 0);
    v.Float("Eccentricity", 24, r.Eccentricity, 28, 0.0f);
    v.Int("-IfcID", 28, r.IfcID, 32, 0);
    v.Float("SupportAngle", 32, r.SupportAngle, 36, 0.0f);
}

// ---- beam, 180 bytes
template <class V> void VeldenBalk(V& v, BalkRecord& r) {
    v.Short("-EdgeCode", 0, r.EdgeCode);
    Txt(v, "Description", 2, r.Description);
    Txt(v, "PositionStart", 26, r.PositionStart);
    Txt(v, "PositionEnd", 38, r.PositionEnd);
    v.Short("DefaultSectionID", 50, r.DefaultSectionID);
    v.Float("EccentricityY", 52, r.EccentricityY);
    v.Float("-EccentricityZ", 56, r.EccentricityZ);
    Txt(v, "ConnectionCodeStart", 60, r.ConnectionCodeStart);
    Txt(v, "ConnectionCodeEnd", 72, r.ConnectionCodeEnd);
    v.Raw(84, r.Vrij84, 4);
    v.Float("-Xstart", 88, r.Xstart);
    v.Float("-Ystart", 92, r.Ystart);
    v.Float("-Xend", 96, r.Xend);
    v.Float("-Yend", 100, r.Yend);
    v.Float("FitSizeStart", 104, r.FitSizeStart);
    v.Float("FitSizeEnd", 108, r.FitSizeEnd);
    v.Short("-FirstBar", 112, r.FirstBar);
    v.Short("-PrescribedReinforcementPresent", 114, r.PrescribedReinforcementPresent);
    v.Short("-ReinforcementCalculated", 116, r.ReinforcementCalculated);
    v.Float("-Length", 118, r.Length);
    v.Float("-CalculatedFitSizeStart", 122, r.CalculatedFitSizeStart);
    v.Float("-CalculatedFitSizeEnd", 126, r.CalculatedFitSizeEnd);
    v.Short("-BeamID", 130, r.BeamID);
    v.Short("-Moved", 132, r.Moved);
    v.Raw(134, r.Vrij134, 4);
    int32_t ps = r.PartialFixityFactorStart > 0.001f ? 1 : 0;
    int32_t pe = r.PartialFixityFactorEnd > 0.001f ? 1 : 0;
    int32_t pb = r.PartialFixityFactorBetween > 0.001f ? 1 : 0;
    v.Int("-PartialFixityStart", -1, ps);
    v.Int("-PartialFixityEnd", -1, pe);
    v.Int("-PartialFixityBetween", -1, pb);
    v.Float("-FitSizeMechanicStart", 138, r.FitSizeMechanicStart);
    v.Float("-FitSizeMechanicEnd", 142, r.FitSizeMechanicEnd);
    v.Float("PartialFixityFactorStart", 146, r.PartialFixityFactorStart);
    v.Float("PartialFixityFactorEnd", 150, r.PartialFixityFactorEnd);
    v.Float("PartialFixityFactorBetween", 176, r.PartialFixityFactorBetween);
    v.Float("-PositionSection", 154, r.PositionSection);
    v.Int("-IncreaseBasicReinforcementStart", 158, r.IncreaseBasicReinforcementStart);
    v.Int("-IncreaseBasicReinforcementEnd", 162, r.IncreaseBasicReinforcementEnd);
    v.Int("-StateSteelInitialisation", 166, r.StateSteelInitialisation);
    v.Int("-IfcCalcID", 170, r.IfcCalcID);
    v.Raw(174, r.Vrij174, 2);
}

// ---- sector, 50 bytes
template <class V> void VeldenSector(V& v, Sector& r, bool slabKey) {
    v.Float("Length", 0, r.Length);
    v.Short("SectionStartID", 4, r.SectionStartID);
    v.EnumShort("HingeEnd", 6, r.HingeEnd, kKwHingeEnd, KP_N(kKwHingeEnd));
    v.Float("Bedding", 8, r.Bedding);
    v.Float("Width", 12, r.Width);
    v.Int("-AnchoragePrecastConcretePanelLeft", 16, r.AnchoragePrecastConcretePanelLeft);
    v.Int("-AnchoragePrecastConcretePanelRight", 20, r.AnchoragePrecastConcretePanelRight);
    v.Short("-SectionEndID", 24, r.SectionEndID);
    v.Float("-ShiftReferenceZaxisStart", 26, r.ShiftReferenceZaxisStart);
    v.Float("-ShiftReferenceZaxisEnd", 30, r.ShiftReferenceZaxisEnd);
    v.Int("-IfcIDFirstBar", 34, r.IfcIDFirstBar);
    v.Int("-IfcIDLastBar", 38, r.IfcIDLastBar);
    v.Int("-IfcID", 42, r.IfcID);
    int16_t dummy = 0;
    v.Short("-DummyReference", 46, dummy);
    v.Short(slabKey ? "SlabID" : "-SlabID", 48, r.SlabID);
}

auto kAltijdBlok = [](int) { return false; };

}  // namespace

void KpZetMateriaalBibliotheek(KpMateriaalBibliotheek fn) { g_materiaalBib = fn; }
KpMateriaalBibliotheek KpGetMateriaalBibliotheek() { return g_materiaalBib; }
bool KpMateriaalUitBibliotheek(int norm, const char* naam, Materiaal& out) {
    return g_materiaalBib && g_materiaalBib(norm, naam, out);
}
void KpZetAlgGegInstellingen(KpAlgGegInstellingen fn) { g_algGegInstellingen = fn; }
void AlgGeg_LeesInstellingen(AlgGeg& rec) {
    if (g_algGegInstellingen) g_algGegInstellingen(rec);
}
void KpZetAutomatischeTest(bool on) { KPLIB_SetVexoTestAuto(on ? 1 : 0); }
bool KpIsAutomatischeTest() { return KPLIB_GetVexoTestAuto() != 0; }

void AlgGeg_XmlVoorinstelling(AlgGeg& r) {
    char file[260], xml[260];
    std::memcpy(file, r.File, sizeof file);
    std::memcpy(xml, r.XmlExportFile, sizeof xml);
    const int16_t calc = r.CalculationType, standard = r.Standard;
    r = AlgGeg{};
    std::memcpy(r.File, file, sizeof file);
    std::memcpy(r.XmlExportFile, xml, sizeof xml);
    r.CalculationType = calc;
    r.Standard = standard;
    if (g_algGegInstellingen) g_algGegInstellingen(r);
    if (r.Standard == 1) r.Standard = 2;
    r.TorsionPerc = 100.0f;
    r.FireResistance = 0;
    char date[32];
    if (KpIsAutomatischeTest()) {
        std::snprintf(date, sizeof date, "01/01/2000");
    } else {
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        std::snprintf(date, sizeof date, "%2.2d/%2.2d/%4.4d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    }
    KpZetTekst(r.Date, date);
    KpZetTekst(r.Dimensions, "kN/m/rad");
    for (int16_t& s : r.Status) s = 1;
    r.Status[1] = 0;
    r.Status[3] = -1;
    r.Status[8] = 0;
}

bool XmlGeneral(CVrArchive& ar, AlgGeg& rec) {
    if (ar.IsXml() && ar.IsLoading()) AlgGeg_XmlVoorinstelling(rec);
    // Unattended runs store the paths with their folder macros, so that the
    // outputs do not depend on where the run took place.
    const bool onbewaakt = kplib::IsUnattendedRun();
    char file[260], weightFile[260];
    if (onbewaakt && ar.IsStoring()) {
        std::memcpy(file, rec.File, sizeof file);
        std::memcpy(weightFile, rec.WeightFile, sizeof weightFile);
        KpZetTekst(rec.File, VR_UnexpandPathString(KpTekst(rec.File)));
        KpZetTekst(rec.WeightFile, VR_UnexpandPathString(KpTekst(rec.WeightFile)));
    }
    const bool ok =
        KpRecordRoutine(ar, rec, kAlgGegLengte, [](auto& v, AlgGeg& r) { VeldenAlgGeg(v, r); }, kAltijdBlok);
    if (onbewaakt && ar.IsStoring()) {
        std::memcpy(rec.File, file, sizeof file);
        std::memcpy(rec.WeightFile, weightFile, sizeof weightFile);
    } else if (onbewaakt) {
        KpZetTekst(rec.File, VR_ExpandPathString(KpTekst(rec.File)));
        KpZetTekst(rec.WeightFile, VR_ExpandPathString(KpTekst(rec.WeightFile)));
    }
    return ok;
}

bool XmlGridLine(CVrArchive& ar, Stramien& rec) {
    return KpRecordRoutine(ar, rec, kStramienLengte, [](auto& v, Stramien& r) { VeldenStramien(v, r); },
                           kAltijdBlok);
}

bool XmlNode(CVrArchive& ar, Knoop& rec, int) {
    return KpRecordRoutine(ar, rec, kKnoopLengte, [](auto& v, Knoop& r) { VeldenKnoop(v, r); }, kAltijdBlok);
}

bool XmlNodeBinair(CVrArchive& ar, Knoop& rec) { return XmlNode(ar, rec, 125); }

void KnoopOpRaster(Knoop& k) {
    auto rond = [](double v) { return std::floor(v / 0.0001 + 0.5) * 0.0001; };
    k.X = rond(k.X);
    k.Y = rond(k.Y);
    k.Z = rond(k.Z);
}

namespace {

// The library entry of a material name under a norm, or a zero record; a name the library does not know is
// kept.
Materiaal MateriaalUitBibliotheek(int norm, const char (&naam)[24]) {
    char gelezen[24];
    std::memcpy(gelezen, naam, sizeof gelezen);
    gelezen[23] = '\0';
    Materiaal lib{};
    if (!(g_materiaalBib && g_materiaalBib(norm, gelezen, lib))) lib = Materiaal{};
    if (lib.Description[0] == '\0' && gelezen[0] != '\0') std::memcpy(lib.Description, gelezen, sizeof gelezen);
    lib.Description[23] = '\0';
    return lib;
}

// A stored material shorter than the field-by-field lengths is rebuilt from the library like a longer one: the
// library entry of its name, the stored bytes over it, the production method and service class -1 below 146
// bytes and the stone category -1 below 150.  So the record gives the same values when it is read again after
// a save.
void MateriaalUitKortBlok(const uint8_t* img, int n, int norm, Materiaal& r) {
    Materiaal naam{};
    KpImageLezer l(img, n);
    Txt(l, "Description", 0, naam.Description);
    const Materiaal lib = MateriaalUitBibliotheek(norm, naam.Description);
    std::vector<uint8_t> samen = Materiaal_Image(lib);
    std::memcpy(samen.data(), img, static_cast<std::size_t>(std::min<int>(n, kMateriaalLengte)));
    r = Materiaal{};
    KpImageLezer alles(samen.data(), kMateriaalLengte);
    VeldenMateriaal(alles, r, [] {});
    if (r.Description[0] == '\0' && lib.Description[0] != '\0') std::memcpy(r.Description, lib.Description, 24);
    if (n < 146) r.ProductionMethod = r.ServiceClass = -1;
    if (n < 150) r.StoneCategory = -1;
}

}  // namespace

bool XmlMaterial(CVrArchive& ar, int norm, int, Materiaal& rec) {
    return KpRecordRoutine(
        ar, rec, kMateriaalLengte,
        [&ar, norm](auto& v, Materiaal& r) {
            using VT = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<VT, KpImageLezer>) {
                if (v.Opgeslagen() < kMateriaalLengte) {
                    MateriaalUitKortBlok(v.Image(), v.Opgeslagen(), norm, r);
                    return;
                }
            }
            VeldenMateriaal(v, r, [&] {
                if constexpr (std::is_same_v<VT, KpArchiefVisitor>) {
                    if (!ar.IsLoading() || !v.ok) return;
                    // Rebuild the record from the library entry of that name.
                    char gelezen[24];
                    std::memcpy(gelezen, r.Description, sizeof gelezen);
                    Materiaal lib{};
                    if (!(g_materiaalBib && g_materiaalBib(norm, gelezen, lib))) lib = Materiaal{};
                    r = lib;
                    if (r.Description[0] == '\0' && gelezen[0] != '\0')
                        std::memcpy(r.Description, gelezen, sizeof gelezen);
                    r.Description[23] = '\0';
                }
            });
        },
        [](int S) { return S >= 138; });
}

bool XmlSupportType(CVrArchive& ar, SteunpuntType& rec) {
    if (ar.IsXml() && ar.IsLoading()) {
        rec.Xrotation.Type = 0;
        rec.Ztranslation.Type = 1;
        rec.Yrotation.Type = 0;
    }
    return KpRecordRoutine(ar, rec, kSteunpuntTypeLengte,
                           [](auto& v, SteunpuntType& r) { VeldenSteunpuntType(v, r); },
                           [](int S) { return S == 160 || S == 156 || S == 150 || S == 146 || S == 130; });
}

bool XmlSupport(CVrArchive& ar, Steunpunt& rec) {
    return KpRecordRoutine(
        ar, rec, kSteunpuntLengte, [](auto& v, Steunpunt& r) { VeldenSteunpunt(v, r); },
        [](int S) { return S == 60 || S == 36 || S == 32 || S == 28 || S == 24 || S == 20; });
}

bool XmlBeam(CVrArchive& ar, BalkRecord& rec, int beamNumber) {
    if (ar.IsXml() && ar.IsLoading()) {
        KpZetTekst(rec.ConnectionCodeStart, "WDM");
        KpZetTekst(rec.ConnectionCodeEnd, "WDM");
        rec.BeamID = static_cast<int16_t>(beamNumber);
    }
    return KpRecordRoutine(ar, rec, kBalkRecordLengte, [](auto& v, BalkRecord& r) { VeldenBalk(v, r); },
                           kAltijdBlok);
}

void XmlSectorIds(CVrArchive& ar, int& beamIndex, int& sectorIndex) {
    if (!ar.IsXml()) return;
    if (ar.IsStoring()) {
        int32_t b = beamIndex + 1, s = sectorIndex + 1;
        ar.XmlIntField("BeamID", b, b);
        ar.XmlIntField("SectorID", s, s);
        return;
    }
    int32_t b = 0, s = 0;
    ar.XmlIntField("BeamID", b, 0);
    ar.XmlIntField("SectorID", s, 0);
    // 1-based in the file; the lowest int stays as it is (no index, and no overflow).
    beamIndex = b == INT32_MIN ? b : b - 1;
    sectorIndex = s == INT32_MIN ? s : s - 1;
}

bool XmlSector(CVrArchive& ar, Sector& rec, int* beamIndex, int* sectorIndex, bool slabKey) {
    if (ar.IsXml()) {
        int b = beamIndex ? *beamIndex : -1, s = sectorIndex ? *sectorIndex : -1;
        XmlSectorIds(ar, b, s);
        if (ar.IsLoading()) {
            if (beamIndex) *beamIndex = b;
            if (sectorIndex) *sectorIndex = s;
            rec.HingeEnd = 1;
        }
    }
    const bool ok = KpRecordRoutine(ar, rec, kSectorLengte,
                                    [slabKey](auto& v, Sector& r) { VeldenSector(v, r, slabKey); }, kAltijdBlok);
    if (ar.IsXml() && ar.IsLoading() && VR_SettingGetCurrentFamilie() == 4) rec.SectionEndID = rec.SectionStartID;
    return ok;
}

std::vector<uint8_t> AlgGeg_Image(const AlgGeg& r) {
    return KpRecordImage(r, kAlgGegLengte, [](auto& v, AlgGeg& x) { VeldenAlgGeg(v, x); });
}
std::vector<uint8_t> Stramien_Image(const Stramien& r) {
    return KpRecordImage(r, kStramienLengte, [](auto& v, Stramien& x) { VeldenStramien(v, x); });
}
std::vector<uint8_t> Knoop_Image(const Knoop& r) {
    return KpRecordImage(r, kKnoopLengte, [](auto& v, Knoop& x) { VeldenKnoop(v, x); });
}
std::vector<uint8_t> Materiaal_Image(const Materiaal& r) {
    return KpRecordImage(r, kMateriaalLengte, [](auto& v, Materiaal& x) { VeldenMateriaal(v, x, [] {}); });
}
std::vector<uint8_t> SteunpuntType_Image(const SteunpuntType& r) {
    return KpRecordImage(r, kSteunpuntTypeLengte, [](auto& v, SteunpuntType& x) { VeldenSteunpuntType(v, x); });
}
std::vector<uint8_t> Steunpunt_Image(const Steunpunt& r) {
    return KpRecordImage(r, kSteunpuntLengte, [](auto& v, Steunpunt& x) { VeldenSteunpunt(v, x); });
}
std::vector<uint8_t> BalkRecord_Image(const BalkRecord& r) {
    return KpRecordImage(r, kBalkRecordLengte, [](auto& v, BalkRecord& x) { VeldenBalk(v, x); });
}
std::vector<uint8_t> Sector_Image(const Sector& r) {
    return KpRecordImage(r, kSectorLengte, [](auto& v, Sector& x) { VeldenSector(v, x, false); });
}
void AlgGeg_UitImage(AlgGeg& r, const uint8_t* img, int len) {
    KpRecordUitImage(r, img, len, [](auto& v, AlgGeg& x) { VeldenAlgGeg(v, x); });
}
void Knoop_UitImage(Knoop& r, const uint8_t* img, int len) {
    KpRecordUitImage(r, img, len, [](auto& v, Knoop& x) { VeldenKnoop(v, x); });
}
void BalkRecord_UitImage(BalkRecord& r, const uint8_t* img, int len) {
    KpRecordUitImage(r, img, len, [](auto& v, BalkRecord& x) { VeldenBalk(v, x); });
}
void SteunpuntType_UitImage(SteunpuntType& r, const uint8_t* img, int len) {
    KpRecordUitImage(r, img, len, [](auto& v, SteunpuntType& x) { VeldenSteunpuntType(v, x); });
}
