// KpXmlResultaten.cpp - the XML result export (see KpXmlResultaten.h).
#include "KpXmlResultaten.h"

#include "CVrArchive.h"
#include "KpModel.h"
#include "KpRapportBeton.h"
#include "KpRapportStaal.h"
#include "dazar.h"
#include "KpRekDriver.h"
#include "KpXmlBetonResultaten.h"
#include "KpXmlRekenOpmerkingen.h"
#include "MeldingenLijst.h"
#include "KpXmlGroepen.h"
#include "KpXmlProject.h"
#include "kplib_settings.h"
#include "VrArchiveFields.h"
#include "VrXml.h"
#include "VrXmlStroom.h"
#include "kpio_atomic.h"
#include "kpio_schrijver.h"

#include <filesystem>

namespace {

const char* const kVeldBegin[6] = {"FxStart", "FyStart", "FzStart", "MxStart", "MyStart", "MzStart"};
const char* const kVeldEind[6] = {"FxEnd", "FyEnd", "FzEnd", "MxEnd", "MyEnd", "MzEnd"};

bool Gekozen(const std::vector<int32_t>& vlaggen, int i)
{
    return vlaggen.empty() || (i < static_cast<int>(vlaggen.size()) && vlaggen[static_cast<size_t>(i)] != 0);
}

// Reads one group of records; `veld(record index)` reads the fields.
template <class Veld>
bool Groep(CVrArchive& ar, const char* groep, const char* record, int& aantal, Veld veld)
{
    if (!ar.BeginList(groep, aantal))
        return true;  // an absent group reads as empty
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

// The fields of the records, for reading through the archive and for writing into a stream.
template <class Ar>
bool SetVelden(Ar& ar, KpXmlResultaatSet& s)
{
    int32_t nr = s.nummer;
    bool r = ar.XmlStringField("Kind", s.soort, "LoadCase");
    r = ar.XmlIntField("Number", nr, 0) && r;
    r = ar.XmlStringField("Description", s.omschrijving, "") && r;
    s.nummer = nr;
    return r;
}

template <class Ar>
bool KnoopVelden(Ar& ar, KpXmlResultaatSet::Knoop& k)
{
    int32_t nr = k.knoop;
    bool r = ar.XmlIntField("Node", nr, 0);
    r = ar.XmlDoubleField("Uz", k.w, 0) && r;
    r = ar.XmlDoubleField("Rx", k.rx, 0) && r;
    r = ar.XmlDoubleField("Ry", k.ry, 0) && r;
    k.knoop = nr;
    return r;
}

template <class Ar>
bool ReactieVelden(Ar& ar, KpXmlResultaatSet::Reactie& k)
{
    int32_t nr = k.knoop;
    bool r = ar.XmlIntField("Node", nr, 0);
    r = ar.XmlDoubleField("Rz", k.rz, 0) && r;
    r = ar.XmlDoubleField("Mx", k.mx, 0) && r;
    r = ar.XmlDoubleField("My", k.my, 0) && r;
    k.knoop = nr;
    return r;
}

template <class Ar>
bool StaafVelden(Ar& ar, KpXmlResultaatSet::Staaf& s)
{
    int32_t nr = s.staaf;
    bool r = ar.XmlIntField("Bar", nr, 0);
    for (int c = 0; c < 6; ++c) {
        r = ar.XmlDoubleField(kVeldBegin[c], s.begin[c], 0) && r;
        r = ar.XmlDoubleField(kVeldEind[c], s.eind[c], 0) && r;
    }
    s.staaf = nr;
    return r;
}

// The groups of the results: the sets, then per kind of result the records of every set (each with its set's
// ID in "ResultSet").
struct KpXmlGroep {
    const char* groep;
    const char* record;
};
constexpr KpXmlGroep kSets{"ResultSets", "ResultSet"};
constexpr KpXmlGroep kVerplaatsingen{"NodeDisplacements", "NodeDisplacement"};
constexpr KpXmlGroep kReacties{"SupportReactions", "SupportReaction"};
constexpr KpXmlGroep kStaven{"BarEndForces", "BarEndForce"};

// Reads the result groups through the archive (they are written by SchrijfResultaten).
bool Lees(CVrArchive& ar, std::vector<KpXmlResultaatSet>& sets)
{
    int n = 0;
    if (!Groep(ar, kSets.groep, kSets.record, n, [&](int i) {
            sets.resize(static_cast<size_t>(n));
            return SetVelden(ar, sets[static_cast<size_t>(i)]);
        }))
        return false;
    sets.resize(static_cast<size_t>(n));
    // The per-set groups hold their set's ID (from 1) in "ResultSet".
    auto groep = [&](const KpXmlGroep& g, auto lid, auto velden) {
        int m = 0;
        return Groep(ar, g.groep, g.record, m, [&](int) {
            int32_t set = 0;
            const bool r = ar.XmlIntField("ResultSet", set, 0);
            if (set < 1 || set > static_cast<int>(sets.size()))
                return false;
            (sets[static_cast<size_t>(set - 1)].*lid).emplace_back();
            return velden(ar, (sets[static_cast<size_t>(set - 1)].*lid).back()) && r;
        });
    };
    bool ok = groep(kVerplaatsingen, &KpXmlResultaatSet::verplaatsingen,
                    [](CVrArchive& a, KpXmlResultaatSet::Knoop& k) { return KnoopVelden(a, k); });
    ok = groep(kReacties, &KpXmlResultaatSet::reacties,
               [](CVrArchive& a, KpXmlResultaatSet::Reactie& k) { return ReactieVelden(a, k); }) && ok;
    ok = groep(kStaven, &KpXmlResultaatSet::staven,
               [](CVrArchive& a, KpXmlResultaatSet::Staaf& k) { return StaafVelden(a, k); }) && ok;
    return ok;
}

// The archive's field calls of a record written straight into a stream (storing only).
class StroomVelden {
public:
    explicit StroomVelden(VrXmlStroom& x) : x_(x) {}
    bool IsLoading() const { return false; }
    bool IsStoring() const { return true; }
    bool XmlIntField(std::string_view k, int32_t& v, int32_t)
    {
        x_.Attribuut(k, int64_t{v});
        return true;
    }
    bool XmlDoubleField(std::string_view k, double& v, double)
    {
        x_.AttribuutGetal(k, v);
        return true;
    }
    bool XmlStringField(std::string_view k, std::string& v, const std::string&)
    {
        x_.Attribuut(k, v);
        return true;
    }

private:
    VrXmlStroom& x_;
};

// Parts of a set in the form they are written.
enum : int { kDeelVerplaatsingen = 1, kDeelReacties = 2, kDeelStaven = 4 };
KpXmlResultaatSet XmlSet(const kprekdrv::KpAnalyse& a, size_t i, int nBg, int delen);

// The result groups written into the stream as they are made, one set at a time, in the form the archive's
// document gives them: a group of one record gets an empty one after it (CVrArchive::EndList), a group without
// records is an empty element.
void SchrijfResultaten(VrXmlStroom& x, const kprekdrv::KpAnalyse& a, int nBg, const std::vector<size_t>& gekozen)
{
    StroomVelden v(x);
    int id = 0;
    auto begin = [&](const KpXmlGroep& g) {
        x.Begin(g.groep);
        id = 0;
    };
    auto record = [&](const KpXmlGroep& g) {
        x.Begin(g.record);
        x.Attribuut("ID", int64_t{++id});
    };
    auto eind = [&](const KpXmlGroep& g) {
        if (id == 1) {
            x.Begin(g.record);
            x.Eind();
        }
        x.Eind();
    };
    begin(kSets);
    for (size_t i : gekozen) {
        KpXmlResultaatSet s = XmlSet(a, i, nBg, 0);
        record(kSets);
        SetVelden(v, s);
        x.Eind();
    }
    eind(kSets);
    auto perSet = [&](const KpXmlGroep& g, int deel, auto lid, auto velden) {
        begin(g);
        for (size_t k = 0; k < gekozen.size(); ++k) {
            KpXmlResultaatSet s = XmlSet(a, gekozen[k], nBg, deel);
            int32_t set = static_cast<int32_t>(k) + 1;
            for (auto& r : s.*lid) {
                record(g);
                v.XmlIntField("ResultSet", set, 0);
                velden(v, r);
                x.Eind();
            }
        }
        eind(g);
    };
    perSet(kVerplaatsingen, kDeelVerplaatsingen, &KpXmlResultaatSet::verplaatsingen,
           [](StroomVelden& w, KpXmlResultaatSet::Knoop& k) { return KnoopVelden(w, k); });
    perSet(kReacties, kDeelReacties, &KpXmlResultaatSet::reacties,
           [](StroomVelden& w, KpXmlResultaatSet::Reactie& k) { return ReactieVelden(w, k); });
    perSet(kStaven, kDeelStaven, &KpXmlResultaatSet::staven,
           [](StroomVelden& w, KpXmlResultaatSet::Staaf& k) { return StaafVelden(w, k); });
}

}  // namespace

std::string& GetXmlExportBestandsnaam()
{
    static std::string naam;
    return naam;
}

namespace {

KpXmlResultaatSet XmlSet(const kprekdrv::KpAnalyse& a, size_t i, int nBg, int delen)
{
    const bool comb = static_cast<int>(i) >= nBg;
    const int nr = comb ? static_cast<int>(i) - nBg : static_cast<int>(i);
    const kprekdrv::KpResultaatSet& set = a.sets[i];
    KpXmlResultaatSet s;
    s.soort = comb ? "LoadCombination" : "LoadCase";
    s.nummer = nr + 1;
    s.omschrijving = set.naam;
    // Nodes and bars numbered by their place in the analysis model (from 1); reactions of the supported nodes
    // only.  A superposed combination builds its tables when asked: once per set and part here.
    if (delen & kDeelVerplaatsingen) {
        const std::vector<kprek::RekKnoopResultaat> knopen = set.knopen();
        for (size_t k = 0; k < knopen.size(); ++k)
            s.verplaatsingen.push_back({static_cast<int>(k) + 1, knopen[k].v[2], knopen[k].v[3], knopen[k].v[4]});
    }
    if (delen & kDeelReacties) {
        const std::vector<kprek::RekKnoopResultaat> reacties = set.reacties();
        std::vector<char> gesteund(reacties.size(), 0);
        if (a.conversie.model)
            for (const auto& st : a.conversie.model->steunpunten)
                if (st.knoop >= 1 && st.knoop <= static_cast<int>(gesteund.size()))
                    gesteund[static_cast<size_t>(st.knoop - 1)] = 1;
        for (size_t k = 0; k < reacties.size(); ++k)
            if (gesteund[k])
                s.reacties.push_back({static_cast<int>(k) + 1, reacties[k].v[2], reacties[k].v[3], reacties[k].v[4]});
    }
    if (delen & kDeelStaven) {
        const std::vector<kprek::RekStaafResultaat> staven = set.eindKrachten();
        for (size_t b = 0; b < staven.size(); ++b) {
            KpXmlResultaatSet::Staaf st;
            st.staaf = static_cast<int>(b) + 1;
            for (int c = 0; c < 6; ++c) {
                st.begin[c] = staven[b].v[static_cast<size_t>(c)];
                st.eind[c] = staven[b].v[static_cast<size_t>(c + 6)];
            }
            s.staven.push_back(st);
        }
    }
    return s;
}

// The sets the selection asks for.
std::vector<size_t> GekozenSets(const kprekdrv::KpAnalyse& a, int nBg, const KpXmlExportSelectie& sel)
{
    std::vector<size_t> uit;
    for (size_t i = 0; i < a.sets.size(); ++i) {
        const bool comb = static_cast<int>(i) >= nBg;
        if (Gekozen(comb ? sel.combinaties : sel.belGevallen, comb ? static_cast<int>(i) - nBg : static_cast<int>(i)))
            uit.push_back(i);
    }
    return uit;
}

}  // namespace

std::vector<KpXmlResultaatSet> KpXmlResultaatSets(const kprekdrv::KpAnalyse& a, int nBg, const KpXmlExportSelectie& sel)
{
    std::vector<KpXmlResultaatSet> uit;
    for (size_t i : GekozenSets(a, nBg, sel))
        uit.push_back(XmlSet(a, i, nBg, kDeelVerplaatsingen | kDeelReacties | kDeelStaven));
    return uit;
}

namespace {

bool Schrijven(const std::string& pad, const KpModel& kopModel, KpModel* invoer, const kprekdrv::KpAnalyse* a,
               const KpXmlExportSelectie& sel, std::string* fout, KpModel* beton = nullptr,
               const KpgXmlArchief* staal = nullptr)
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
    if (!sel.mechanica && !beton && !staal) {
        ok = ar.Close() && ok;
    } else {
        // The results go into the file as they are made, after the document's text up to the root's end tag:
        // the file as the document would be with them, without ever holding them whole.
        XML* doc = ar.GetDocument();
        const std::string tekst = doc ? doc->ToText() : std::string();
        if (doc)
            doc->SaveOnClose(false);
        ar.Close();
        const size_t eind = tekst.rfind(std::string("</") + CVrArchive::kRootName + ">");
        ok = ok && eind != std::string::npos;
        VR_AtomicFile f;
        ok = ok && f.Open(pad);
        if (ok) {
            VR_TekstSchrijver w(f.File());
            w << std::string_view(tekst).substr(0, eind);
            VrXmlStroom x(w, 1);
            if (sel.mechanica)
                SchrijfResultaten(x, *a, nBg, GekozenSets(*a, nBg, sel));
            if (beton) {
                // the input check's errors and warnings come first, then the concrete results
                MeldingenLijst invoer;
                KpInvoerKontroleMeldingen(*beton, invoer);
                SchrijfRekenOpmerkingen(x, invoer);
                SchrijfBetonResultaten(x, *beton);
            }
            if (staal)
                KpStaalXmlGroepen(x, *staal);
            w << std::string_view(tekst).substr(eind);
            ok = w.Flush();
        }
        ok = ok && f.Commit();
    }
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
    // the concrete results come from the concrete design of the beams (made now when there is none)
    KpModel* beton = nullptr;
    if (sel.wapening) {
        if (KpBetonZorgVoorResultaten(m))
            beton = &m;
        else if (opmerking)
            *opmerking = "Het project heeft geen betonbalken met een betonberekening; er zijn geen betonresultaten "
                         "in het XML-bestand opgenomen.";
    }
    KpgXmlArchief staal;
    if (sel.staal) {
        const std::string f = KpStaalXmlRecords(m, staal);
        if (!f.empty()) {
            if (fout)
                *fout = "geen staalresultaten: " + f;
            return false;
        }
    }
    return Schrijven(pad, m, sel.invoer ? &m : nullptr, a, sel, fout, beton, sel.staal ? &staal : nullptr);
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
    s.staal = VR_SettingGetInt("XmlExport", "XmlExportSteel", 0, f) != 0;
}

void XmlExportSelectieBewaren()
{
    const KpXmlExportSelectie& s = GetXmlExportUitvoerSelectie();
    const char* f = GetProgramXmlFile();
    VR_SettingSetInt("XmlExport", "XmlExportInput", s.invoer ? 1 : 0, f);
    VR_SettingSetInt("XmlExport", "XmlExportMechanics", s.mechanica ? 1 : 0, f);
    VR_SettingSetInt("XmlExport", "XmlExportReinforcements", s.wapening ? 1 : 0, f);
    VR_SettingSetInt("XmlExport", "XmlExportSteel", s.staal ? 1 : 0, f);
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
    const bool ok = Lees(ar, gelezen);
    ar.Close();
    if (!ok) {
        if (fout)
            *fout = "fout in de resultaten van " + pad;
        return false;
    }
    sets = std::move(gelezen);
    return true;
}
