// KpXmlResultaten.cpp - the XML result export (see KpXmlResultaten.h).
#include "KpXmlResultaten.h"

#include "CVrArchive.h"
#include "KpModel.h"
#include "KpRekDriver.h"
#include "KpXmlGroepen.h"
#include "KpXmlProject.h"
#include "kplib_settings.h"
#include "VrArchiveFields.h"

#include <filesystem>

namespace {

const char* const kVeldBegin[6] = {"FxStart", "FyStart", "FzStart", "MxStart", "MyStart", "MzStart"};
const char* const kVeldEind[6] = {"FxEnd", "FyEnd", "FzEnd", "MxEnd", "MyEnd", "MzEnd"};

bool Gekozen(const std::vector<int32_t>& vlaggen, int i)
{
    return vlaggen.empty() || (i < static_cast<int>(vlaggen.size()) && vlaggen[static_cast<size_t>(i)] != 0);
}

// Writes or reads one group of records; `veld(record index)` exchanges the fields.
template <class Veld>
bool Groep(CVrArchive& ar, const char* groep, const char* record, int& aantal, Veld veld)
{
    if (!ar.BeginList(groep, aantal))
        return ar.IsLoading();  // an absent group reads as empty
    bool ok = true;
    for (int i = 0; i < aantal; ++i) {
        if (!ar.BeginRecord(record, i)) {
            ok = false;
            break;
        }
        ok = veld(i) && ok;
    }
    ar.EndList();
    return ok;
}

bool Uitwisselen(CVrArchive& ar, std::vector<KpXmlResultaatSet>& sets)
{
    int n = static_cast<int>(sets.size());
    bool ok = Groep(ar, "ResultSets", "ResultSet", n, [&](int i) {
        if (ar.IsLoading())
            sets.resize(static_cast<size_t>(n));
        KpXmlResultaatSet& s = sets[static_cast<size_t>(i)];
        int32_t nr = s.nummer;
        bool r = ar.XmlStringField("Kind", s.soort, "LoadCase");
        r = ar.XmlIntField("Number", nr, 0) && r;
        r = ar.XmlStringField("Description", s.omschrijving, "") && r;
        s.nummer = nr;
        return r;
    });
    if (ar.IsLoading() && !ok)
        return false;
    if (ar.IsLoading())
        sets.resize(static_cast<size_t>(n));
    // The per-set groups hold their set's ID (from 1) in "ResultSet".
    auto plat = [&](auto lid) {
        std::vector<std::pair<int, int>> index;  // (set, entry)
        for (size_t s = 0; s < sets.size(); ++s)
            for (size_t k = 0; k < (sets[s].*lid).size(); ++k)
                index.emplace_back(static_cast<int>(s), static_cast<int>(k));
        return index;
    };
    auto groep = [&](const char* g, const char* r, auto lid, auto velden) {
        std::vector<std::pair<int, int>> index = plat(lid);
        int m = static_cast<int>(index.size());
        return Groep(ar, g, r, m, [&](int i) {
            int32_t set = ar.IsStoring() ? index[static_cast<size_t>(i)].first + 1 : 0;
            bool r2 = ar.XmlIntField("ResultSet", set, 0);
            if (ar.IsLoading()) {
                if (set < 1 || set > static_cast<int>(sets.size()))
                    return false;
                (sets[static_cast<size_t>(set - 1)].*lid).emplace_back();
                return velden((sets[static_cast<size_t>(set - 1)].*lid).back()) && r2;
            }
            return velden((sets[static_cast<size_t>(set - 1)].*lid)[static_cast<size_t>(index[static_cast<size_t>(i)].second)]) && r2;
        });
    };
    ok = groep("NodeDisplacements", "NodeDisplacement", &KpXmlResultaatSet::verplaatsingen,
               [&](KpXmlResultaatSet::Knoop& k) {
                   int32_t nr = k.knoop;
                   bool r = ar.XmlIntField("Node", nr, 0);
                   r = ar.XmlDoubleField("Uz", k.w, 0) && r;
                   r = ar.XmlDoubleField("Rx", k.rx, 0) && r;
                   r = ar.XmlDoubleField("Ry", k.ry, 0) && r;
                   k.knoop = nr;
                   return r;
               }) && ok;
    ok = groep("SupportReactions", "SupportReaction", &KpXmlResultaatSet::reacties,
               [&](KpXmlResultaatSet::Reactie& k) {
                   int32_t nr = k.knoop;
                   bool r = ar.XmlIntField("Node", nr, 0);
                   r = ar.XmlDoubleField("Rz", k.rz, 0) && r;
                   r = ar.XmlDoubleField("Mx", k.mx, 0) && r;
                   r = ar.XmlDoubleField("My", k.my, 0) && r;
                   k.knoop = nr;
                   return r;
               }) && ok;
    ok = groep("BarEndForces", "BarEndForce", &KpXmlResultaatSet::staven, [&](KpXmlResultaatSet::Staaf& s) {
        int32_t nr = s.staaf;
        bool r = ar.XmlIntField("Bar", nr, 0);
        for (int c = 0; c < 6; ++c) {
            r = ar.XmlDoubleField(kVeldBegin[c], s.begin[c], 0) && r;
            r = ar.XmlDoubleField(kVeldEind[c], s.eind[c], 0) && r;
        }
        s.staaf = nr;
        return r;
    }) && ok;
    return ok;
}

}  // namespace

std::string& GetXmlExportBestandsnaam()
{
    static std::string naam;
    return naam;
}

std::vector<KpXmlResultaatSet> KpXmlResultaatSets(const kprekdrv::KpAnalyse& a, int nBg, const KpXmlExportSelectie& sel)
{
    std::vector<KpXmlResultaatSet> uit;
    for (size_t i = 0; i < a.sets.size(); ++i) {
        const bool comb = static_cast<int>(i) >= nBg;
        const int nr = comb ? static_cast<int>(i) - nBg : static_cast<int>(i);
        if (!Gekozen(comb ? sel.combinaties : sel.belGevallen, nr))
            continue;
        const kprekdrv::KpResultaatSet& set = a.sets[i];
        // A superposed combination builds its tables when asked: once per set here.
        const struct {
            std::vector<kprek::RekKnoopResultaat> knopen, reacties;
            std::vector<kprek::RekStaafResultaat> staven;
        } r{set.knopen(), set.reacties(), set.eindKrachten()};
        KpXmlResultaatSet s;
        s.soort = comb ? "LoadCombination" : "LoadCase";
        s.nummer = nr + 1;
        s.omschrijving = set.naam;
        // Nodes and bars numbered by their place in the analysis model (from 1); reactions of
        // the supported nodes only.
        std::vector<char> gesteund(r.reacties.size(), 0);
        if (a.conversie.model)
            for (const auto& st : a.conversie.model->steunpunten)
                if (st.knoop >= 1 && st.knoop <= static_cast<int>(gesteund.size()))
                    gesteund[static_cast<size_t>(st.knoop - 1)] = 1;
        for (size_t k = 0; k < r.knopen.size(); ++k)
            s.verplaatsingen.push_back({static_cast<int>(k) + 1, r.knopen[k].v[2], r.knopen[k].v[3], r.knopen[k].v[4]});
        for (size_t k = 0; k < r.reacties.size(); ++k)
            if (gesteund[k])
                s.reacties.push_back({static_cast<int>(k) + 1, r.reacties[k].v[2], r.reacties[k].v[3], r.reacties[k].v[4]});
        for (size_t b = 0; b < r.staven.size(); ++b) {
            KpXmlResultaatSet::Staaf st;
            st.staaf = static_cast<int>(b) + 1;
            for (int c = 0; c < 6; ++c) {
                st.begin[c] = r.staven[b].v[static_cast<size_t>(c)];
                st.eind[c] = r.staven[b].v[static_cast<size_t>(c + 6)];
            }
            s.staven.push_back(st);
        }
        uit.push_back(std::move(s));
    }
    return uit;
}

namespace {

bool Schrijven(const std::string& pad, const KpModel& kopModel, KpModel* invoer, const kprekdrv::KpAnalyse* a,
               const KpXmlExportSelectie& sel, std::string* fout)
{
    auto mislukt = [&](const std::string& t) {
        if (fout)
            *fout = t;
        return false;
    };
    if (sel.mechanica && (!a || a->code != 0))
        return mislukt("geen resultaten: de berekening is niet geslaagd");
    std::error_code ec;
    const auto st = std::filesystem::status(pad, ec);
    if (!ec && std::filesystem::exists(st) && !std::filesystem::is_regular_file(st))
        return mislukt("geen gewoon bestand: " + pad);
    const int nBg = kopModel.g_pBelGevallen ? kopModel.g_pBelGevallen->count : 0;
    std::vector<KpXmlResultaatSet> sets =
        sel.mechanica ? KpXmlResultaatSets(*a, nBg, sel) : std::vector<KpXmlResultaatSet>{};
    CVrArchive ar;
    if (!ar.Open(pad, CVrArchive::ModeXml, true) || !ar.InitRoot(true))
        return mislukt("kan bestand niet openen: " + pad);
    KpXmlKop kop;
    kop.program = "Vededode";
    kop.fileVersion = GetProjectVersie();
    kop.programVersion = 6.8f;
    kop.templateFileName = KpTekst(kopModel.g_AlgGeg.File);
    bool ok = XmlBasicData(ar, kop);
    if (invoer) {
        int methode = 0;
        ok = XmlProjectUitwisselen(ar, *invoer, pad, kop.templateFileName, methode, kop.fileVersion, true) && ok;
    }
    if (sel.mechanica)
        ok = Uitwisselen(ar, sets) && ok;
    ok = ar.Close() && ok;
    if (!ok)
        return mislukt("kan bestand niet schrijven: " + pad);
    GetXmlExportBestandsnaam() = pad;
    return true;
}

}  // namespace

bool XmlResultatenExporteren(const std::string& pad, const KpModel& m, const kprekdrv::KpAnalyse& a,
                             const KpXmlExportSelectie& sel, std::string* fout)
{
    KpXmlExportSelectie alleenResultaten = sel;
    alleenResultaten.mechanica = true;
    return Schrijven(pad, m, nullptr, &a, alleenResultaten, fout);
}

bool XmlExportBestandSchrijven(const std::string& pad, KpModel& m, const kprekdrv::KpAnalyse* a,
                               const KpXmlExportSelectie& sel, std::string* fout, std::string* opmerking)
{
    if (opmerking)
        opmerking->clear();
    if (sel.wapening && opmerking)
        *opmerking = "De betonresultaten zijn in deze versie van het programma nog niet beschikbaar; "
                     "ze zijn niet in het XML-bestand opgenomen.";
    return Schrijven(pad, m, sel.invoer ? &m : nullptr, a, sel, fout);
}

KpXmlExportSelectie& GetXmlExportUitvoerSelectie()
{
    static KpXmlExportSelectie sel = [] {
        KpXmlExportSelectie s;
        s.invoer = true;
        s.belGevallen.assign(80, 1);
        s.combinaties.assign(999, 1);
        return s;
    }();
    return sel;
}

void XmlExportSelectie()
{
    KpXmlExportSelectie& s = GetXmlExportUitvoerSelectie();
    s.belGevallen.assign(80, 1);
    s.combinaties.assign(999, 1);
}

void XmlExportSelectieLaden()
{
    KpXmlExportSelectie& s = GetXmlExportUitvoerSelectie();
    const char* f = GetProgramXmlFile();
    s.invoer = VR_SettingGetInt("XmlExport", "XmlExportInput", 1, f) != 0;
    s.mechanica = VR_SettingGetInt("XmlExport", "XmlExportMechanics", 1, f) != 0;
    s.wapening = VR_SettingGetInt("XmlExport", "XmlExportReinforcements", 0, f) != 0;
}

void XmlExportSelectieBewaren()
{
    const KpXmlExportSelectie& s = GetXmlExportUitvoerSelectie();
    const char* f = GetProgramXmlFile();
    VR_SettingSetInt("XmlExport", "XmlExportInput", s.invoer ? 1 : 0, f);
    VR_SettingSetInt("XmlExport", "XmlExportMechanics", s.mechanica ? 1 : 0, f);
    VR_SettingSetInt("XmlExport", "XmlExportReinforcements", s.wapening ? 1 : 0, f);
}

bool XmlResultatenLezen(const std::string& pad, std::vector<KpXmlResultaatSet>& sets, std::string* fout)
{
    CVrArchive ar;
    if (!ar.Open(pad, CVrArchive::ModeXml, false) || !ar.InitRoot(false)) {
        if (fout)
            *fout = "kan bestand niet lezen: " + pad;
        return false;
    }
    std::vector<KpXmlResultaatSet> gelezen;
    const bool ok = Uitwisselen(ar, gelezen);
    ar.Close();
    if (!ok) {
        if (fout)
            *fout = "fout in de resultaten van " + pad;
        return false;
    }
    sets = std::move(gelezen);
    return true;
}
