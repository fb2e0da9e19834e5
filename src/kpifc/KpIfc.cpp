// KpIfc.cpp - the IFC link: record images, the plug-in loaded by name, the save synchronisation.
#include "KpIfc.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KpBalkVelden.h"
#include "KpInvoerSteunpunten.h"
#include "KpModelRecords.h"
#include "KpProjectData.h"
#include "VrXml.h"
#include "kpifc_plugin.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"

namespace {

// ---- the plug-in ---------------------------------------------------------------------------------

struct Plugin {
    void* handle = nullptr;
    IfcReadDBguidFn readGuid = nullptr;
    IfcDBcloseFn sluit = nullptr;
    IfcLoadFn laadStaven = nullptr;
    IfcLoadFn laadSteunp = nullptr;
    IfcSaveFn saveStaaf = nullptr;
    IfcSaveFn saveSteunp = nullptr;
};
Plugin gPlugin;
bool gGeladen = false;

std::string PluginPad()
{
    // KPLMT_IFC_LIB names the plug-in's file; a relative value is taken from the current folder (a bare name too,
    // which the system would otherwise look up on the library path).
    if (const char* eigen = std::getenv("KPLMT_IFC_LIB"); eigen && *eigen)
        return std::strchr(eigen, '/') ? std::string(eigen) : "./" + std::string(eigen);
    return kplib::ProgramDir() + kIfcPluginNaam;
}

void Melding(const std::string& pad)
{
    const std::string tekst = "Can't load IfcDll:" + pad + ", check installation";
    VrMessageBoxRegular(nullptr, tekst.c_str(), "IFC", MB_OK | MB_ICONEXCLAMATION);
}

// The plug-in bound anew (a library is loaded once by the system; dlopen counts the uses).
bool Bind(bool melden)
{
    const std::string pad = PluginPad();
    void* h = dlopen(pad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h && std::getenv("KPLMT_IFC_LIB") == nullptr)
        h = dlopen(kIfcPluginNaam, RTLD_NOW | RTLD_LOCAL);  // the library path
    if (!h) {
        if (melden)
            Melding(pad);
        return false;
    }
    if (gPlugin.handle)
        dlclose(gPlugin.handle);
    gPlugin.handle = h;
    gPlugin.readGuid = reinterpret_cast<IfcReadDBguidFn>(dlsym(h, kIfcReadDBguid));
    gPlugin.sluit = reinterpret_cast<IfcDBcloseFn>(dlsym(h, kIfcDBclose));
    gPlugin.laadStaven = reinterpret_cast<IfcLoadFn>(dlsym(h, kIfcLoadZebStaven));
    gPlugin.laadSteunp = reinterpret_cast<IfcLoadFn>(dlsym(h, kIfcLoadZebSteunp));
    gPlugin.saveStaaf = reinterpret_cast<IfcSaveFn>(dlsym(h, kIfcSaveZebStaaf));
    gPlugin.saveSteunp = reinterpret_cast<IfcSaveFn>(dlsym(h, kIfcSaveZebSteunp));
    gGeladen = true;
    return true;
}

std::string Guid(const KpModel& m)
{
    const char* g = m.g_AlgGeg.IfcDBguid;
    return std::string(g, strnlen(g, sizeof m.g_AlgGeg.IfcDBguid));
}

}  // namespace

// The section name, material description and material type of a sector.
void IfcSync_VulStaafNamen(KpModel& m, const Sector& s, IfcStaafRecord& r)
{
    r.profiel.clear();
    r.materiaalNaam.clear();
    r.materiaalOmschr.clear();
    r.materiaalType = 0;
    const int d = s.SectionStartID - 1;
    if (d < 0 || d >= static_cast<int>(m.proj.doorsneden.size()))
        return;
    const auto& img = m.proj.doorsneden[static_cast<size_t>(d)].img;
    r.profiel = KpTekstUtf8(reinterpret_cast<const char*>(img.data() + kDoorsnedeOmschrijving), 48);
    const int mat = KpImgI16(img.data(), kDoorsnedeMateriaal) - 1;
    if (m.g_pMaterialen && mat >= 0 && mat < m.g_pMaterialen->count) {
        const Materiaal* mr = m.g_pMaterialen->At<Materiaal>(mat);
        r.materiaalNaam = KpTekst(mr->Description);
        r.materiaalOmschr = r.materiaalNaam;
        r.materiaalType = mr->MaterialType;
    }
}

bool IfcStaaf_NamenGelijk(const IfcStaafRecord& a, const IfcStaafRecord& b)
{
    return a.profiel == b.profiel && a.materiaalNaam == b.materiaalNaam && a.materiaalType == b.materiaalType;
}

namespace {

bool PositieGelijk(const IfcStaafRecord& a, const IfcStaafRecord& b)
{
    return std::fabs(a.x1 - b.x1) < 0.001 && std::fabs(a.y1 - b.y1) < 0.001 && std::fabs(a.x2 - b.x2) < 0.001 &&
           std::fabs(a.y2 - b.y2) < 0.001;
}

}  // namespace

// ---- records -------------------------------------------------------------------------------------

void IfcStaaf_NaarBytes(const IfcStaafRecord& r, uint8_t* b)
{
    std::memset(b, 0, kIfcStaafLengte);
    KpImgZetI32(b, 0, r.grootte);
    KpImgZetI32(b, 4, r.elementId);
    std::memcpy(b + 8, r.vrij8.data(), 8);
    KpImgZetI32(b, 16, r.balkNr);
    std::memcpy(b + 20, r.vrij20.data(), 12);
    KpImgZetI32(b, 32, r.materiaalType);
    KpZetTekstUtf8(reinterpret_cast<char*>(b + 36), 48, r.profiel);
    KpZetTekstUtf8(reinterpret_cast<char*>(b + 84), 48, r.materiaalOmschr);
    KpZetTekstUtf8(reinterpret_cast<char*>(b + 132), 48, r.materiaalNaam);
    KpImgZetF64(b, 180, r.x1);
    KpImgZetF64(b, 188, r.y1);
    KpImgZetF64(b, 196, r.x2);
    KpImgZetF64(b, 204, r.y2);
    KpImgZetI32(b, 212, r.ongewijzigd);
    std::memcpy(b + 216, r.vrij216.data(), 4);
}

bool IfcStaaf_UitBytes(const uint8_t* b, IfcStaafRecord& r)
{
    if (KpImgI32(b, 0) != kIfcStaafLengte)
        return false;
    r.grootte = kIfcStaafLengte;
    r.elementId = KpImgI32(b, 4);
    std::memcpy(r.vrij8.data(), b + 8, 8);
    r.balkNr = KpImgI32(b, 16);
    std::memcpy(r.vrij20.data(), b + 20, 12);
    r.materiaalType = KpImgI32(b, 32);
    r.profiel = KpTekstUtf8(reinterpret_cast<const char*>(b + 36), 48);
    r.materiaalOmschr = KpTekstUtf8(reinterpret_cast<const char*>(b + 84), 48);
    r.materiaalNaam = KpTekstUtf8(reinterpret_cast<const char*>(b + 132), 48);
    r.x1 = KpImgF64(b, 180);
    r.y1 = KpImgF64(b, 188);
    r.x2 = KpImgF64(b, 196);
    r.y2 = KpImgF64(b, 204);
    r.ongewijzigd = KpImgI32(b, 212);
    std::memcpy(r.vrij216.data(), b + 216, 4);
    return true;
}

void IfcSteunpunt_NaarBytes(const IfcSteunpuntRecord& r, uint8_t* b)
{
    std::memset(b, 0, kIfcSteunpuntLengte);
    KpImgZetI32(b, 0, r.grootte);
    KpImgZetI32(b, 4, r.elementId);
    KpImgZetI32(b, 8, r.nul8);
    std::memcpy(b + 12, r.vrij12.data(), 8);
    KpImgZetI32(b, 20, r.balkNr);
    KpZetTekstUtf8(reinterpret_cast<char*>(b + 24), 64, r.omschrijving);
    KpImgZetF64(b, 88, r.x);
    KpImgZetF64(b, 96, r.y);
    KpImgZetI32(b, 104, r.nul104);
    std::memcpy(b + 108, r.vrij108.data(), 4);
    KpImgZetI32(b, 112, r.gemerkt);
}

bool IfcSteunpunt_UitBytes(const uint8_t* b, IfcSteunpuntRecord& r)
{
    if (KpImgI32(b, 0) != kIfcSteunpuntLengte)
        return false;
    r.grootte = kIfcSteunpuntLengte;
    r.elementId = KpImgI32(b, 4);
    r.nul8 = KpImgI32(b, 8);
    std::memcpy(r.vrij12.data(), b + 12, 8);
    r.balkNr = KpImgI32(b, 20);
    r.omschrijving = KpTekstUtf8(reinterpret_cast<const char*>(b + 24), 64);
    r.x = KpImgF64(b, 88);
    r.y = KpImgF64(b, 96);
    r.nul104 = KpImgI32(b, 104);
    std::memcpy(r.vrij108.data(), b + 108, 4);
    r.gemerkt = KpImgI32(b, 112);
    return true;
}

IfcOpslag& GetIfcOpslag()
{
    static IfcOpslag opslag;
    return opslag;
}

// ---- plug-in calls -------------------------------------------------------------------------------

bool IfcDll_Laad(void*, bool melden) { return Bind(melden); }
bool IfcDll_IsGeladen() { return gGeladen; }

bool IfcDll_IsZelfdeDatabase(void* venster, const KpModel& m, bool melden)
{
    if (!Bind(melden) || !gPlugin.readGuid)
        return true;  // without the plug-in the guid test counts as equal
    char guid[49] = {};
    if (!gPlugin.readGuid(venster, guid, 48))
        return false;
    guid[48] = 0;
    const std::string eigen = Guid(m);
    return eigen.empty() || strncasecmp(eigen.c_str(), guid, 48) == 0;
}

bool IfcDll_SchrijfStaaf(void* venster, const KpModel& m, IfcStaafRecord& r, int vlag)
{
    if (!gPlugin.saveStaaf)
        return false;
    uint8_t b[kIfcStaafLengte];
    IfcStaaf_NaarBytes(r, b);
    const int ok = gPlugin.saveStaaf(venster, m.g_AlgGeg.IfcProjID, m.g_AlgGeg.IfcCalcID, b, vlag);
    IfcStaafRecord terug;
    if (ok && vlag == 0 && IfcStaaf_UitBytes(b, terug))
        r.elementId = terug.elementId;
    return ok != 0;
}

bool IfcDll_SchrijfSteunpunt(void* venster, const KpModel& m, IfcSteunpuntRecord& r, int vlag)
{
    if (!gPlugin.saveSteunp)
        return false;
    uint8_t b[kIfcSteunpuntLengte];
    IfcSteunpunt_NaarBytes(r, b);
    const int ok = gPlugin.saveSteunp(venster, m.g_AlgGeg.IfcProjID, m.g_AlgGeg.IfcCalcID, b, vlag);
    IfcSteunpuntRecord terug;
    if (ok && vlag == 0 && IfcSteunpunt_UitBytes(b, terug))
        r.elementId = terug.elementId;
    return ok != 0;
}

bool IfcDll_LeesStavenEnSteunpunten(void* venster, const KpModel& m)
{
    if (!Bind(true))
        return false;
    IfcOpslag& o = GetIfcOpslag();
    auto weiger = [](const char* wat) {
        const std::string t = std::string("IFC: the ") + wat + " of the database are refused.";
        VrMessageBoxRegular(nullptr, t.c_str(), "IFC", MB_OK | MB_ICONEXCLAMATION);
        return false;
    };
    std::vector<IfcStaafRecord> staven;
    std::vector<IfcSteunpuntRecord> steunpunten;
    if (gPlugin.laadStaven) {
        // One record more than the table holds is asked for: a calculation beyond the limit is refused, not cut.
        std::vector<uint8_t> buf(static_cast<size_t>(kIfcMaxRecords + 1) * kIfcStaafLengte);
        int32_t n = 0;
        if (!gPlugin.laadStaven(venster, m.g_AlgGeg.IfcCalcID, buf.data(), kIfcMaxRecords + 1, kIfcStaafLengte, &n))
            return false;
        if (n < 0 || n > kIfcMaxRecords)
            return weiger("beam records");
        for (int32_t i = 0; i < n; ++i) {
            IfcStaafRecord r;
            if (!IfcStaaf_UitBytes(buf.data() + static_cast<size_t>(i) * kIfcStaafLengte, r))
                return weiger("beam records");
            staven.push_back(std::move(r));
        }
    }
    if (gPlugin.laadSteunp) {
        // One record more than the table holds is asked for: a calculation beyond the limit is refused, not cut.
        std::vector<uint8_t> buf(static_cast<size_t>(kIfcMaxRecords + 1) * kIfcSteunpuntLengte);
        int32_t n = 0;
        if (!gPlugin.laadSteunp(venster, m.g_AlgGeg.IfcCalcID, buf.data(), kIfcMaxRecords + 1, kIfcSteunpuntLengte, &n))
            return false;
        if (n < 0 || n > kIfcMaxRecords)
            return weiger("support records");
        for (int32_t i = 0; i < n; ++i) {
            IfcSteunpuntRecord r;
            if (!IfcSteunpunt_UitBytes(buf.data() + static_cast<size_t>(i) * kIfcSteunpuntLengte, r))
                return weiger("support records");
            steunpunten.push_back(std::move(r));
        }
    }
    o.staven = std::move(staven);
    o.steunpunten = std::move(steunpunten);
    return true;
}

void IfcDll_SluitDatabase(void* venster)
{
    if (!gGeladen)
        return;
    if (gPlugin.sluit)
        gPlugin.sluit(venster);
}

int IfcSync_Opslaan(void* venster, KpModel& m)
{
    IfcOpslag& o = GetIfcOpslag();
    if (m.g_AlgGeg.IfcProjID == 0 || m.g_AlgGeg.IfcCalcID == 0 || o.onderdrukOpslaan)
        return 1;
    // One user action shows the missing plug-in once.
    const bool aanwezig = Bind(true);
    if (!aanwezig)
        return 0;
    if (!IfcDll_IsZelfdeDatabase(venster, m, false))
        return 1;
    if (!gPlugin.saveStaaf || !gPlugin.saveSteunp)
        return 0;

    // Beams: every sector of every beam in order.
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        Balk* balk = GetBalk(m, b);
        if (!balk->sectoren)
            continue;
        const BalkRecord& br = balk->rec;
        const double lengte = std::hypot(br.Xend - br.Xstart, br.Yend - br.Ystart);
        const double ux = lengte > 1e-5 ? (br.Xend - br.Xstart) / lengte : br.Xend - br.Xstart;
        const double uy = lengte > 1e-5 ? (br.Yend - br.Ystart) / lengte : br.Yend - br.Ystart;
        double x = 0;
        for (int s = 0; s < balk->sectoren->count; ++s) {
            Sector& sec = *balk->sectoren->At<Sector>(s);
            auto gevonden = std::find_if(o.staven.begin(), o.staven.end(), [&](const IfcStaafRecord& r) {
                return sec.IfcIDFirstBar > 0 && r.elementId == sec.IfcIDFirstBar;
            });
            IfcStaafRecord r = gevonden != o.staven.end() ? *gevonden : IfcStaafRecord{};
            r.grootte = kIfcStaafLengte;
            r.balkNr = b + 1;
            r.elementId = gevonden != o.staven.end() ? sec.IfcIDFirstBar : 0;
            IfcSync_VulStaafNamen(m, sec, r);
            r.x1 = br.Xstart + x * ux;
            r.y1 = br.Ystart + x * uy;
            r.x2 = br.Xstart + (x + sec.Length) * ux;
            r.y2 = br.Ystart + (x + sec.Length) * uy;
            x += sec.Length;
            if (gevonden == o.staven.end()) {
                if (!IfcDll_SchrijfStaaf(venster, m, r, 0))
                    return 0;
                sec.IfcIDFirstBar = sec.IfcIDLastBar = r.elementId;
                if (static_cast<int>(o.staven.size()) < kIfcMaxRecords)
                    o.staven.push_back(r);
            } else {
                const bool gelijk = IfcStaaf_NamenGelijk(r, *gevonden) && PositieGelijk(r, *gevonden);
                *gevonden = r;
                if (!gelijk && !IfcDll_SchrijfStaaf(venster, m, r, 0))
                    return 0;
            }
        }
    }
    // Records of sectors that are no longer in the model are deleted.
    for (size_t i = o.staven.size(); i-- > 0;) {
        bool inModel = false;
        for (int b = 0; b < GetAantalBalken(m) && !inModel; ++b) {
            const Balk* balk = GetBalk(m, b);
            for (int s = 0; balk->sectoren && s < balk->sectoren->count && !inModel; ++s)
                inModel = balk->sectoren->At<Sector>(s)->IfcIDFirstBar == o.staven[i].elementId;
        }
        if (!inModel) {
            IfcDll_SchrijfStaaf(venster, m, o.staven[i], 1);
            o.staven.erase(o.staven.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Supports.
    for (IfcSteunpuntRecord& r : o.steunpunten)
        r.gemerkt = 0;
    for (int k = 0; k < SteunpuntAantal(m); ++k) {
        Steunpunt& sp = *m.g_pSteunpunten->At<Steunpunt>(k);
        double x = 0, y = 0;
        GetSteunpuntCoordinaten(m, k, x, y, 1);
        auto gevonden = std::find_if(o.steunpunten.begin(), o.steunpunten.end(), [&](const IfcSteunpuntRecord& r) {
            return sp.IfcID > 0 && r.elementId == sp.IfcID;
        });
        if (gevonden == o.steunpunten.end()) {
            IfcSteunpuntRecord r;
            r.balkNr = sp.BeamID;
            r.omschrijving = ".V.";
            r.x = x;
            r.y = y;
            r.gemerkt = 1;
            if (!IfcDll_SchrijfSteunpunt(venster, m, r, 0))
                return 0;
            sp.IfcID = r.elementId;
            if (static_cast<int>(o.steunpunten.size()) < kIfcMaxRecords)
                o.steunpunten.push_back(r);
        } else {
            IfcSteunpuntRecord r = *gevonden;
            r.balkNr = sp.BeamID;
            const bool verplaatst = std::fabs(r.x - x) > 0.001 || std::fabs(r.y - y) > 0.001;
            r.x = x;
            r.y = y;
            if (verplaatst) {
                if (!IfcDll_SchrijfSteunpunt(venster, m, r, 0))
                    return 0;
                *gevonden = r;
            }
            gevonden->gemerkt = 1;
        }
    }
    for (size_t i = o.steunpunten.size(); i-- > 0;)
        if (o.steunpunten[i].gemerkt == 0 && o.steunpunten[i].elementId >= 1) {
            IfcDll_SchrijfSteunpunt(venster, m, o.steunpunten[i], 1);
            o.steunpunten.erase(o.steunpunten.begin() + static_cast<std::ptrdiff_t>(i));
        }
    IfcVenster_Melden();
    return 1;
}
