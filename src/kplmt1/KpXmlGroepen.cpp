// Record groups of the model (XML project file and binary record stream) and the model's load and save through them.
#include "KpXmlGroepen.h"
#include "KpInvoerBereik.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "KpModelGewijzigd.h"
#include "KpRecords.h"
#include "VrArchiveFields.h"
#include "VrGArray.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"

namespace {

int g_laatsteRecordId = 0;
KpBalkGeometrie g_geometrie;
std::string g_programma;
float g_programmaVersie = 6.8f;
// Set by a group that could not hold its records (capacity, memory).
bool g_groepOnherstelbaar = false;

bool SchrijfId(CVrArchive& ar, uint8_t id) {
    g_laatsteRecordId = id;
    try {
        ar.GetArchive()->WriteU8(id);
        return true;
    } catch (const CArchiveException&) {
        return false;
    }
}

// The common shape of a group with IDs over a table of R. recordFn(record, index, new): `new` when reading
// XML into a record beyond those the table held (no existing values to keep).
template <class R, class F>
bool Groep(CVrArchive& ar, const char* groep, const char* record, uint8_t id, VrDynArray* t, F recordFn) {
    if (ar.IsBinary()) {
        if (!ar.IsStoring() || !t) return ar.IsStoring();
        for (int32_t i = 0; i < t->count; ++i)
            if (!SchrijfId(ar, id) || !recordFn(*t->At<R>(i), i, false)) return false;
        return true;
    }
    if (!ar.IsXml()) return false;
    int n = 0;
    const bool aanwezig = VrArchiveBeginList(ar, groep, n);
    bool ok = true;
    if (ar.IsStoring()) {
        if (t)
            for (int32_t i = 0; i < t->count && ok; ++i)
                ok = VrArchiveBeginRecord(ar, record, i) && recordFn(*t->At<R>(i), i, false);
        VrArchiveEndList(ar);
        return ok;
    }
    if (!aanwezig || n == 0) return true;
    if (!t || n > t->maximum) {
        ar.AddMelding(6, 136, groep);
        g_groepOnherstelbaar = true;
        return false;
    }
    if (!VrDynArray_Reserve(t, n)) {
        VrOutOfMemory();
        g_groepOnherstelbaar = true;
        return false;
    }
    ar.CheckRecordIds();
    const int32_t oud = t->count;
    int i = 0;
    for (; i < n; ++i) {
        if (!VrArchiveBeginRecord(ar, record, i)) break;
        R* r = t->At<R>(i);
        if (i >= oud) *r = R{};
        if (!recordFn(*r, i, i >= oud)) {
            ok = false;
            break;
        }
    }
    t->count = std::max(oud, i);
    return ok;
}

std::string Nu(const char* fmt, bool datum) {
    char buf[32];
    if (KpIsAutomatischeTest()) {
        if (datum)
            std::snprintf(buf, sizeof buf, fmt, 2000, 1, 1);
        else
            std::snprintf(buf, sizeof buf, fmt, 1, 1, 1);
        return buf;
    }
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    if (datum)
        std::snprintf(buf, sizeof buf, fmt, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    else
        std::snprintf(buf, sizeof buf, fmt, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

const char* const kKwXmlReadCode[2] = {"0=New", "1=Replace"};

}  // namespace

CVrArchive& GetXmlExportArchief() {
    static CVrArchive archief;
    return archief;
}

int GetLaatsteRecordId() { return g_laatsteRecordId; }
void ResetLaatsteRecordId() { g_laatsteRecordId = 0; }
void ZetLaatsteRecordId(int id) { g_laatsteRecordId = id; }
void KpZetBalkGeometrie(const KpBalkGeometrie& g) {
    g_geometrie = g;
    g_balkVeldenBepalen = g.bepaalVelden;
}
KpBalkGeometrie KpGetBalkGeometrie() { return g_geometrie; }
void KpZetXmlProgramma(const std::string& program, float programVersion) {
    g_programma = program;
    g_programmaVersie = programVersion;
}

// ------------------------------------------------------------ plain groups

bool XmlGeneralData(CVrArchive& ar, AlgGeg& rec) {
    if (ar.IsBinary()) {
        if (!ar.IsStoring()) return XmlGeneral(ar, rec);
        return SchrijfId(ar, 17) && XmlGeneral(ar, rec);
    }
    if (!ar.IsXml()) return false;
    const bool heeftInhoud = VrArchiveListPresent(ar, "GeneralData");
    if (ar.IsLoading() && !heeftInhoud) return true;
    if (!VrArchiveBeginRecord(ar, "General", 0)) return ar.IsLoading();
    bool ok = XmlGeneral(ar, rec);
    if (ar.IsLoading()) {
        // The torsion stiffness is a percentage of the full one.
        ok = XmlWaardeGoed(ar, "TorsionPerc", rec.TorsionPerc >= 0.0f && rec.TorsionPerc <= 100.0f) && ok;
        // Bit 32 of the calculation type belongs to files of long ago: the binary loader drops it too.
        rec.CalculationType = static_cast<int16_t>(rec.CalculationType & ~32);
    }
    VrArchiveEndList(ar);
    return ok;
}

bool XmlGridLines(CVrArchive& ar, VrDynArray* t) {
    return Groep<Stramien>(ar, "GridLines", "GridLine", 111, t, [&ar](Stramien& r, int, bool nieuw) {
        bool ok = XmlGridLine(ar, r);
        // A plan coordinate lies in the model's range, as the grid-line table takes it.
        if (ar.IsXml() && ar.IsLoading())
            for (const auto& [key, v] : {std::pair<const char*, double>{"Xstart", r.Xstart}, {"Ystart", r.Ystart},
                                         {"Xend", r.Xend}, {"Yend", r.Yend}})
                ok = XmlWaardeGoed(ar, key, std::fabs(v) <= kModelCoordinaatMax) && ok;
        return (!nieuw || XmlVerplicht(ar, {"Xstart", "Ystart", "Xend", "Yend"})) && ok;
    });
}

bool XmlNodes(CVrArchive& ar, VrDynArray* t) {
    return Groep<Knoop>(ar, "Nodes", "Node", 125, t, [&ar](Knoop& r, int, bool nieuw) {
        bool ok = XmlNode(ar, r, 125);
        if (ar.IsXml() && ar.IsLoading())
            for (const auto& [key, v] : {std::pair<const char*, double>{"X", r.X}, {"Y", r.Y}})
                ok = XmlWaardeGoed(ar, key, std::fabs(v) <= kModelCoordinaatMax) && ok;
        // As the binary loader keeps nodes: one node, whichever file it came from.
        if (ar.IsXml() && ar.IsLoading()) KnoopOpRaster(r);
        return (!nieuw || XmlVerplicht(ar, {"X", "Y"})) && ok;
    });
}

bool XmlMaterials(CVrArchive& ar, int norm, VrDynArray* t) {
    return Groep<Materiaal>(ar, "Materials", "Material", 30, t, [&ar, norm](Materiaal& r, int, bool nieuw) {
        const bool ok = XmlMaterial(ar, norm, 30, r);
        // A material the library knows takes what the file lacks from the library; another one needs its values.
        Materiaal lib{};
        if (!nieuw || !ar.IsLoading() || KpMateriaalUitBibliotheek(norm, r.Description, lib)) return ok;
        return XmlVerplicht(ar, {"Description", "Poisson", "EmodulusX", "SpecificWeight"}) && ok;
    });
}

bool XmlSupportTypes(CVrArchive& ar, VrDynArray* t) {
    return Groep<SteunpuntType>(ar, "SupportTypes", "SupportType", 113, t,
                                [&ar](SteunpuntType& r, int, bool) { return XmlSupportType(ar, r); });
}

bool XmlSupports(CVrArchive& ar, VrDynArray* t) {
    return Groep<Steunpunt>(ar, "Supports", "Support", 114, t, [&ar](Steunpunt& r, int, bool nieuw) {
        bool ok = XmlSupport(ar, r);
        if (!ar.IsXml() || !ar.IsLoading()) return ok;
        if (nieuw) ok = XmlVerplicht(ar, {"SupportTypeID", "BeamID", "Position"}) && ok;
        // The position is kept as text; it must be a place on the beam, not something that reads as 0.
        if (ar.HasVariable("Position")) ok = XmlWaardeGoed(ar, "Position", XmlIsPositie(r.Position, sizeof r.Position)) && ok;
        return ok;
    });
}

bool XmlVerplicht(CVrArchive& ar, std::initializer_list<const char*> sleutels) {
    if (!ar.IsXml() || !ar.IsLoading()) return true;
    bool ok = true;
    for (const char* k : sleutels)
        if (!ar.HasVariable(k)) {
            ar.AddMelding(6, 165, ar.GetListName().c_str(), ar.GetRecordNumber(), k);
            ok = false;
        }
    return ok;
}

void XmlOntbreektWaarschuwing(CVrArchive& ar, std::initializer_list<const char*> sleutels) {
    if (!ar.IsXml() || !ar.IsLoading()) return;
    for (const char* k : sleutels)
        if (!ar.HasVariable(k)) ar.AddMelding(2, 165, ar.GetListName().c_str(), ar.GetRecordNumber(), k);
}

bool XmlWaardeGoed(CVrArchive& ar, const char* key, bool goed) {
    if (goed || !ar.IsXml() || !ar.IsLoading()) return true;
    const XMLVariable v = ar.GetCurrentRecord().FindVariableZ(key);
    ar.AddMelding(6, 159, ar.GetListName().c_str(), ar.GetRecordNumber(), key, v ? v.GetValue().c_str() : "");
    return false;
}

bool XmlIsPositie(const char* tekst, std::size_t n) {
    std::string t(tekst, strnlen(tekst, n));
    for (char& c : t)
        if (c == ',') c = '.';
    double d = 0;
    return VrXmlParseDouble(t, d) && std::isfinite(d);
}

// ------------------------------------------------------------------- beams

bool XmlBeams(CVrArchive& ar, KpModel& m) {
    VrDynArray* t = GetBalkTabel(m);
    if (!ar.IsXml()) return false;
    int n = 0;
    const bool aanwezig = VrArchiveBeginList(ar, "Beams", n);
    if (ar.IsStoring()) {
        bool ok = true;
        for (int i = 0; i < t->count && ok; ++i)
            ok = VrArchiveBeginRecord(ar, "Beam", i) && XmlBeam(ar, GetBalk(m, i)->rec, i);
        VrArchiveEndList(ar);
        return ok;
    }
    if (!aanwezig || n == 0) return true;
    if (n > t->maximum) {
        ar.AddMelding(6, 136, "Beams");
        g_groepOnherstelbaar = true;
        return false;
    }
    if (!VrDynArray_Reserve(t, n)) {
        VrOutOfMemory();
        g_groepOnherstelbaar = true;
        return false;
    }
    ar.CheckRecordIds();
    const int oud = t->count;
    bool ok = true;
    int i = 0;
    for (; i < n; ++i) {
        if (!VrArchiveBeginRecord(ar, "Beam", i)) break;
        if (i >= t->count) {
            Balk* b = t->At<Balk>(i);
            *b = Balk{};
            if (!InitBalkLijsten(m, kBalkSoortLmt, i)) {
                g_groepOnherstelbaar = true;
                t->count = std::max(oud, i);
                return false;
            }
            t->count = i + 1;  // the beam and its lists now belong to the table
        }
        BalkRecord& r = GetBalk(m, i)->rec;
        if (!XmlBeam(ar, r, i) || (i >= oud && !XmlVerplicht(ar, {"PositionStart", "PositionEnd"}))) {
            ok = false;
            break;
        }
        if (r.DefaultSectionID < 1) r.DefaultSectionID = 1;
        r.BeamID = static_cast<int16_t>(i);
        if (g_geometrie.bepaalCoordinaten) g_geometrie.bepaalCoordinaten(m, i);
        r.Length = GetBalkLengte(*GetBalk(m, i));
        if (g_geometrie.bepaalVelden) g_geometrie.bepaalVelden(m, i, 0);
    }
    t->count = std::max(oud, t->count);
    return ok;
}

// ----------------------------------------------------------------- sectors

bool XmlSectorsPerBalk(CVrArchive& ar, VrDynArray* sectoren, int beamIndex, int& recordNr, bool slab) {
    if (!sectoren) return true;
    for (int32_t k = 0; k < sectoren->count; ++k) {
        if (!VrArchiveBeginRecord(ar, "Sector", recordNr)) return false;
        int b = beamIndex, s = k;
        if (!XmlSector(ar, *sectoren->At<Sector>(k), &b, &s, slab)) return false;
        ++recordNr;
    }
    return true;
}

bool XmlBalkSectoren(CVrArchive& ar, VrDynArray* sectoren, int beamIndex, bool slab) {
    if (!sectoren) return true;
    for (int32_t k = 0; k < sectoren->count; ++k) {
        if (ar.IsBinary() && ar.IsStoring() && !SchrijfId(ar, 23)) return false;
        int b = beamIndex, s = k;
        if (!XmlSector(ar, *sectoren->At<Sector>(k), &b, &s, slab)) {
            VrArchiveFlush(ar);
            return false;
        }
    }
    return true;
}

bool XmlSectors(CVrArchive& ar, KpModel& m) {
    if (!ar.IsXml()) return false;
    int n = 0;
    const bool aanwezig = VrArchiveBeginList(ar, "Sectors", n);
    bool ok = true;
    if (ar.IsStoring()) {
        int recordNr = 0;
        for (int i = 0; i < GetAantalBalken(m); ++i) {
            VrDynArray* sec = GetBalk(m, i)->sectoren;
            if (!sec || sec->count == 0) continue;
            bool slab = false;
            for (int32_t k = 0; k < sec->count && !slab; ++k)
                slab = g_geometrie.isBreedplaatDoorsnede &&
                       g_geometrie.isBreedplaatDoorsnede(m, sec->At<Sector>(k)->SectionStartID);
            if (!XmlSectorsPerBalk(ar, sec, i, recordNr, slab)) ok = false;
        }
        VrArchiveEndList(ar);
        return ok;
    }
    if (!aanwezig || n == 0) return true;
    ar.CheckRecordIds();
    for (int k = 1; k <= n; ++k) {
        if (!VrArchiveBeginRecord(ar, "Sector", k - 1)) break;
        Sector sector{};
        int beam = -1, idx = -1;
        XmlSectorIds(ar, beam, idx);
        if (beam < 0 || beam >= GetAantalBalken(m)) {
            ar.AddMelding(6, 139, k, beam + 1);
            ok = false;
            continue;
        }
        Balk& b = *GetBalk(m, beam);
        if (!b.sectoren && !InitBalkLijsten(m, kBalkSoortLmt, beam)) {
            g_groepOnherstelbaar = true;
            return false;
        }
        VrDynArray* lijst = b.sectoren;
        if (idx == -1) idx = lijst->count;  // no SectorID (or 0): the next one
        if (idx >= 0 && idx < lijst->count) {
            sector = *lijst->At<Sector>(idx);
        } else if (idx < 0 || idx > lijst->count) {  // a negative SectorID is no place in the list either
            ar.AddMelding(6, 140, k, idx + 1);
            continue;
        }
        if (!XmlSector(ar, sector, nullptr, nullptr, true)) {
            ar.AddMelding(6, 136, "Sectors");
            return false;
        }
        // A new sector needs its length; bedding and its width are never negative.
        if ((idx == lijst->count && !XmlVerplicht(ar, {"Length"})) ||
            !XmlWaardeGoed(ar, "Bedding", sector.Bedding >= 0.0f) || !XmlWaardeGoed(ar, "Width", sector.Width >= 0.0f)) {
            ok = false;
            continue;
        }
        if (idx < lijst->maximum && (idx < lijst->capacity || VrDynArray_Reserve(lijst, idx + 1))) {
            *lijst->At<Sector>(idx) = sector;
            lijst->count = std::max(lijst->count, idx + 1);
        } else {
            ar.AddMelding(6, 140, k, idx + 1);
            ok = false;
        }
    }
    return ok;
}

// ------------------------------------------------------------------ header

bool XmlBasicData(CVrArchive& ar, KpXmlKop& kop) {
    if (!ar.IsXml()) return true;
    const bool heeftInhoud = VrArchiveListPresent(ar, "BasicData");
    if (ar.IsLoading() && !heeftInhoud) return true;
    if (!VrArchiveBeginRecord(ar, "Basic", 0)) return ar.IsLoading();
    if (ar.IsStoring()) {
        kop.date = Nu("%04d-%02d-%02d", true);
        kop.time = Nu("%02d:%02d.%02d", false);
    }
    bool ok = ar.XmlStringField("Program", kop.program, "");
    ok = ar.XmlFloatField("FileVersion", kop.fileVersion, 0.0f) && ok;
    ok = ar.XmlFloatField("ProgramVersion", kop.programVersion, 0.0f) && ok;
    ok = ar.XmlStringField("TemplateFileName", kop.templateFileName, "") && ok;
    ar.SerializeEnum("XMLReadCode", kop.importMethod, 1, kKwXmlReadCode, 2);
    ok = ar.XmlStringField("Date", kop.date, "") && ok;
    ok = ar.XmlStringField("Time", kop.time, "") && ok;
    VrArchiveEndList(ar);
    return ok;
}

// ------------------------------------------------------------ whole model

namespace {

bool GroepenUitwisselen(CVrArchive& ar, KpModel& m) {
    bool ok = XmlGeneralData(ar, m.g_AlgGeg);
    ok = XmlGridLines(ar, KpModel_Stramienen(m)) && ok;
    ok = XmlNodes(ar, KpModel_Knopen(m)) && ok;
    ok = XmlMaterials(ar, m.g_AlgGeg.Standard, KpModel_Materialen(m)) && ok;
    ok = XmlSupportTypes(ar, m.g_pSteunpuntTypen) && ok;
    ok = XmlBeams(ar, m) && ok;
    ok = XmlSectors(ar, m) && ok;
    ok = XmlSupports(ar, KpModel_Steunpunten(m)) && ok;
    return ok;
}

void Melden(const CVrArchive& ar, std::vector<VrArchiveMelding>* uit) {
    if (!uit) return;
    const std::vector<VrArchiveMelding> m = ar.GetMeldingen();
    uit->insert(uit->end(), m.begin(), m.end());
}

}  // namespace

bool KpModelXmlSchrijven(const std::string& path, KpModel& m, std::vector<VrArchiveMelding>* meldingen) {
    ResetLaatsteRecordId();
    CVrArchive ar;
    if (!ar.Open(path, CVrArchive::ModeXml, true) || !ar.InitRoot(true)) {
        Melden(ar, meldingen);
        return false;
    }
    KpXmlKop kop;
    kop.program = g_programma.empty() ? std::string(kXmlProgrammaNaam) : g_programma;
    kop.fileVersion = GetProjectVersie();
    kop.programVersion = g_programmaVersie;
    kop.templateFileName.clear();  // the file holds the model: no template
    kop.importMethod = 1;
    bool ok = XmlBasicData(ar, kop);
    ok = GroepenUitwisselen(ar, m) && ok;
    ok = ar.Close() && ok;
    if (ok) KpZetTekst(m.g_AlgGeg.XmlExportFile, path);
    Melden(ar, meldingen);
    ok = ar.TelFouten() == 0 && ok;
    ResetLaatsteRecordId();
    return ok;
}

bool KpModelXmlLezen(const std::string& path, KpModel& m, int importMethode,
                     std::vector<VrArchiveMelding>* meldingen) {
    ResetLaatsteRecordId();
    CVrArchive ar;
    if (!ar.Open(path, CVrArchive::ModeXml, false) || !ar.InitRoot(false)) {
        Melden(ar, meldingen);
        return false;
    }
    KpXmlKop kop;  // a file without header: version 0, no template, import method 1
    XmlBasicData(ar, kop);
    kop.templateFileName = VR_ExpandPathString(kop.templateFileName);
    KpModel kopie;
    if (importMethode == 1 && !KpModel_Kopieer(kopie, m)) {
        Melden(ar, meldingen);
        return false;
    }
    g_groepOnherstelbaar = false;
    bool ok = GroepenUitwisselen(ar, kopie);
    const bool onherstelbaar = g_groepOnherstelbaar;
    g_groepOnherstelbaar = false;
    Melden(ar, meldingen);
    ResetLaatsteRecordId();
    if (onherstelbaar) return false;
    KpZetTekst(kopie.g_AlgGeg.XmlExportFile, path);
    KpZetTekstUtf8(kopie.templatePad, sizeof kopie.templatePad, kop.templateFileName);
    m.Wissel(kopie);
    if (&m == &g_Model) ModelGewijzigd(3, 1);
    return ok && ar.TelFouten() == 0;
}

// ---------------------------------------------------- binary record stream

namespace {

bool SchrijfFrame(CArchive& a, uint8_t id, const std::vector<uint8_t>& data) {
    g_laatsteRecordId = id;
    a.WriteU8(id);
    a.WriteI16(static_cast<int16_t>(static_cast<uint16_t>(data.size())));
    a.Write(data.data(), data.size());
    return true;
}

// Reads a frame's data into buf (at most size bytes; the rest of a longer
// frame is passed over). False when the file ends inside the frame.
bool LeesFrame(CArchive& a, uint8_t* buf, std::size_t size, std::size_t* stored = nullptr) {
    std::memset(buf, 0, size);
    const std::size_t n = static_cast<uint16_t>(a.ReadI16());
    if (stored) *stored = n;
    const std::size_t k = std::min(n, size);
    a.ReadExact(buf, k);
    for (std::size_t i = k; i < n; ++i) a.ReadU8();
    return true;
}

template <class R, class F> bool LeesInTabel(VrDynArray* t, F lees) {
    if (!t || t->count >= t->maximum) return false;
    if (t->count >= t->capacity && !VrDynArray_Reserve(t, t->count + 1)) return false;
    R* r = t->At<R>(t->count);
    *r = R{};
    if (!lees(*r)) return false;
    ++t->count;
    return true;
}

}  // namespace

bool KpModelRecordsSchrijven(CVrArchive& ar, KpModel& m) {
    if (!ar.IsBinary() || !ar.IsStoring()) return false;
    ResetLaatsteRecordId();
    bool ok = XmlGeneralData(ar, m.g_AlgGeg);
    ok = ok && XmlNodes(ar, m.g_pKnopen);
    ok = ok && XmlGridLines(ar, m.g_pStramienen);
    ok = ok && XmlMaterials(ar, m.g_AlgGeg.Standard, m.g_pMaterialen);
    ok = ok && XmlSupportTypes(ar, m.g_pSteunpuntTypen);
    ok = ok && XmlSupports(ar, m.g_pSteunpunten);
    try {
        CArchive& a = *ar.GetArchive();
        for (int i = 0; ok && i < GetAantalBalken(m); ++i) {
            Balk& b = *GetBalk(m, i);
            ok = SchrijfFrame(a, 112, BalkRecord_Image(b.rec));
            for (int32_t k = 0; ok && b.velden && k < b.velden->count; ++k) {
                std::vector<uint8_t> d(4);
                VrPutF32(d.data(), *b.velden->At<float>(k));
                ok = SchrijfFrame(a, 21, d);
            }
            ok = ok && XmlBalkSectoren(ar, b.sectoren, i, false);
        }
        if (ok) ok = SchrijfFrame(a, 255, {' '});
        ar.FlushArchive();
    } catch (const CArchiveException&) {
        ok = false;
    }
    ResetLaatsteRecordId();
    return ok;
}

bool KpModelRecordsLezen(CVrArchive& ar, KpModel& m, std::string* melding) {
    if (!ar.IsBinary() || !ar.IsLoading()) return false;
    ResetLaatsteRecordId();
    KpModel kopie;
    CArchive& a = *ar.GetArchive();
    int balk = -1;
    bool ok = true, einde = false;
    try {
        while (ok && !einde) {
            uint8_t id = 0;
            if (a.Read(&id, 1) != 1) {
                ok = false;  // the stream ends before its end record
                break;
            }
            g_laatsteRecordId = id;
            switch (id) {
            case 17: ok = XmlGeneral(ar, kopie.g_AlgGeg); break;
            case 125:
                ok = LeesInTabel<Knoop>(KpModel_Knopen(kopie), [&](Knoop& r) { return XmlNodeBinair(ar, r); });
                break;
            case 111:
                ok = LeesInTabel<Stramien>(KpModel_Stramienen(kopie), [&](Stramien& r) { return XmlGridLine(ar, r); });
                break;
            case 30:
                ok = LeesInTabel<Materiaal>(KpModel_Materialen(kopie), [&](Materiaal& r) {
                    return XmlMaterial(ar, kopie.g_AlgGeg.Standard, 30, r);
                });
                break;
            case 113:
                ok = LeesInTabel<SteunpuntType>(kopie.g_pSteunpuntTypen,
                                                [&](SteunpuntType& r) { return XmlSupportType(ar, r); });
                break;
            case 114:
                ok = LeesInTabel<Steunpunt>(KpModel_Steunpunten(kopie), [&](Steunpunt& r) { return XmlSupport(ar, r); });
                break;
            case 112: {
                balk = KpModel_VoegBalkToe(kopie);
                if (balk < 0) {
                    ok = false;
                    break;
                }
                uint8_t img[kBalkRecordLengte];
                std::size_t stored = 0;
                LeesFrame(a, img, sizeof img, &stored);
                BalkRecord& r = GetBalk(kopie, balk)->rec;
                BalkRecord_UitImage(r, img, kBalkRecordLengte);
                break;
            }
            case 21: {
                if (balk < 0) {
                    ok = false;
                    break;
                }
                uint8_t d[4];
                LeesFrame(a, d, sizeof d);
                const float l = VrGetF32(d);
                ok = LeesInTabel<float>(GetBalk(kopie, balk)->velden, [l](float& r) {
                    r = l;
                    return true;
                });
                break;
            }
            case 23:
                if (balk < 0) {
                    ok = false;
                    break;
                }
                ok = LeesInTabel<Sector>(GetBalk(kopie, balk)->sectoren, [&](Sector& r) {
                    return XmlSector(ar, r, nullptr, nullptr, false);
                });
                break;
            case 255: {
                uint8_t d[1];
                LeesFrame(a, d, sizeof d);
                einde = true;
                break;
            }
            default: {
                uint8_t d[1];
                LeesFrame(a, d, 0);
                (void)d;
                break;
            }
            }
        }
    } catch (const CArchiveException&) {
        ok = false;
    }
    if (!ok) {
        if (melding) {
            std::string naam = VrRecordIdName(g_laatsteRecordId);
            while (!naam.empty() && naam.back() == ' ') naam.pop_back();
            *melding = "Fout tijdens het lezen van record " + std::to_string(g_laatsteRecordId) + " (" + naam +
                       "): het bestand is onvolledig of beschadigd.";
        }
        ResetLaatsteRecordId();
        return false;
    }
    m.Wissel(kopie);
    ResetLaatsteRecordId();
    return true;
}
