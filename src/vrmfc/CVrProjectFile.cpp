// CVrProjectFile.cpp - the file names of one run by role: the project file, its reference file and every output derived from it.
#include "CVrProjectFile.h"

#include "kplib_selftest.h"
#include "kplib_settings.h"

#include <algorithm>

namespace {

std::string g_refFile;
VrRefFileNameFunction g_refFileName = nullptr;

bool Unattended() { return KPLIB_GetVexoTestAuto() != 0 || KPLIB_GetShellVerbs()[15] != 0; }

// Paths written with "/" only keep "/" in derived names.
std::string SameSeparators(std::string derived, const std::string& original)
{
    if (original.find('/') != std::string::npos && original.find('\\') == std::string::npos)
        std::replace(derived.begin(), derived.end(), '\\', '/');
    return derived;
}

}  // namespace

std::string VrOutputRoleSuffix(int role)
{
    switch (role) {
    case VRPF_MODEL_XML: return "_model";
    case VRPF_MECHANICS_XML: return "_mechanics";
    case VRPF_CONCRETE_XML: return "_concrete";
    case VRPF_STEEL_XML: return "_steel";
    default: return std::string();
    }
}

bool VrIsXmlOutputRole(int role) { return (role >= VRPF_MODEL_XML && role <= VRPF_STEEL_XML) || role == VRPF_XML; }

CVrProjectFile* KPLIB_GetShellVerbsProjectFile()
{
    static CVrProjectFile instance;
    return &instance;
}

const char* KPLIB_GetVexoTestRefFile() { return g_refFile.c_str(); }
void KPLIB_SetVexoTestRefFile(const char* file) { g_refFile = file ? file : ""; }
void VrSetRefFileNameFunction(VrRefFileNameFunction function) { g_refFileName = function; }

std::string* CVrProjectFile::Member(int role)
{
    switch (role) {
    case VRPF_PROJECT: return &project_;
    case VRPF_REFERENCE: return &reference_;
    case VRPF_PRINTER: return &printer_;
    case VRPF_RTF: return &rtf_;
    case VRPF_TXT: return &txt_;
    case VRPF_CSV: return &csv_;
    case VRPF_NAME11: return &name11_;
    case VRPF_NAME12: return &name12_;
    case VRPF_MODEL_XML: return &modelXml_;
    case VRPF_MECHANICS_XML: return &mechanicsXml_;
    case VRPF_CONCRETE_XML: return &concreteXml_;
    case VRPF_STEEL_XML: return &steelXml_;
    case VRPF_XML: return &xml_;
    case VRPF_DXF: return &dxf_;
    case VRPF_EXPORT: return &export_;
    default: return nullptr;
    }
}

std::string CVrProjectFile::GetFileByRole(int role)
{
    if (role == VRPF_REFERENCE) return GetRefFile();
    const std::string* m = Member(role);
    return m ? *m : std::string();
}

void CVrProjectFile::SetFileByRole(int role, const std::string& name)
{
    if (std::string* m = Member(role)) *m = name;
}

std::string& CVrProjectFile::GetRefFile()
{
    if (Unattended() && reference_.empty()) reference_ = KPLIB_GetVexoTestRefFile();
    return reference_;
}

std::string CVrProjectFile::GetOutputFileForShellVerb()
{
    int role = outputRole_;
    if (role == 0) {
        const unsigned char* f = KPLIB_GetShellVerbs();
        static const int order[][2] = {{9, VRPF_CONCRETE_XML}, {10, VRPF_STEEL_XML}, {7, VRPF_MODEL_XML},
                                       {8, VRPF_MECHANICS_XML}, {11, VRPF_XML},     {4, VRPF_RTF},
                                       {5, VRPF_TXT},           {6, VRPF_CSV},       {12, VRPF_DXF}};
        role = VRPF_REFERENCE;
        for (const auto& o : order) {
            if (f[o[0]]) {
                role = o[1];
                break;
            }
        }
    }
    return KPLIB_GetShellVerbsProjectFile()->GetFileByRole(role);
}

void CVrProjectFile::SetProjectFile(const std::string& name, bool derive)
{
    project_ = name;
    if (derive) DeriveFileNames();
}

std::string CVrProjectFile::DerivedWith(const std::string& extension)
{
    const std::string p = projectPath_.GetPath();
    return RedirectToRefFolder(SameSeparators(CCPPath_ReplaceExtension(p, extension), project_));
}

void CVrProjectFile::DeriveFileNames()
{
    projectPath_.SetPath(project_.c_str());
    DeriveRefFile();
    DeriveRtfFile();
    DeriveDxfFile();
    DeriveTxtFile();
    DeriveCsvFile();
    ClearFile3();
    ClearFile11();
    ClearFile12();
    DeriveModelXmlFile();
    DeriveMechanicsXmlFile();
    DeriveConcreteXmlFile();
    DeriveSteelXmlFile();
    DeriveExportFile();
}

std::string CVrProjectFile::RedirectToRefFolder(const std::string& name)
{
    if (!Unattended() || name.empty()) return name;
    const std::string ref = KPLIB_GetShellVerbsProjectFile()->GetRefFile();
    // Without a reference file (a batch run outside the self-test) the output stays beside the project.
    if (ref.empty()) return name;
    CCPPath r(ref);
    CCPPath n(name);
    return SameSeparators(r.GetDriveDirectory(), ref) + n.GetFileTitle() + n.GetExtension();
}

void CVrProjectFile::DeriveRefFile()
{
    reference_ = KPLIB_GetVexoTestRefFile();
    if (reference_.empty() && !project_.empty() && g_refFileName) {
        reference_ = g_refFileName(VR_SettingGetCurrentFamilie(), project_);
    }
}

void CVrProjectFile::DeriveRtfFile() { rtf_ = DerivedWith("rtf"); }
void CVrProjectFile::DeriveDxfFile() { dxf_ = DerivedWith("dxf"); }
void CVrProjectFile::DeriveTxtFile() { txt_ = DerivedWith("txt"); }
void CVrProjectFile::DeriveCsvFile() { csv_ = DerivedWith("csv"); }
void CVrProjectFile::DeriveModelXmlFile() { modelXml_ = DerivedWith(VrOutputRoleSuffix(VRPF_MODEL_XML) + ".xml"); }
void CVrProjectFile::DeriveMechanicsXmlFile()
{
    mechanicsXml_ = DerivedWith(VrOutputRoleSuffix(VRPF_MECHANICS_XML) + ".xml");
}
void CVrProjectFile::DeriveConcreteXmlFile()
{
    concreteXml_ = DerivedWith(VrOutputRoleSuffix(VRPF_CONCRETE_XML) + ".xml");
}
void CVrProjectFile::DeriveSteelXmlFile() { steelXml_ = DerivedWith(VrOutputRoleSuffix(VRPF_STEEL_XML) + ".xml"); }

void CVrProjectFile::DeriveExportFile()
{
    if (project_.empty()) {
        export_.clear();
        return;
    }
    CCPPath p(projectPath_.GetPath());
    const std::string name = p.GetDriveDirectory() + p.GetFileTitle() + "_export." + p.GetExtensionRaw();
    export_ = RedirectToRefFolder(SameSeparators(name, project_));
}
