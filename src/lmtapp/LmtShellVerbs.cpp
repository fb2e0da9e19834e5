// The shell verbs: switches, the outputs in their order and the batch run's end.
#include "LmtShellVerbs.h"

#include <cctype>
#include <filesystem>

#include "CVrProjectFile.h"
#include "kplib_selftest.h"

namespace {

std::string Klein(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Bestaat(const std::string& pad) {
    std::error_code ec;
    return !pad.empty() && std::filesystem::is_regular_file(pad, ec);
}

}  // namespace

bool LmtLeesShellVerbs(const std::vector<std::string>& args, const std::string& project) {
    static const struct { const char* naam; int byte; } schakelaars[] = {
        {"batch", 15}, {"print", 3}, {"rtf", 4},  {"txt", 5},      {"csv", 6},         {"xmlmodel", 7},
        {"xmlmechanica", 8}, {"xmlbeton", 9}, {"xmlstaal", 10}, {"xml", 11}, {"dxf", 12}, {"exportkopie", 13},
    };
    bool uitvoer = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() < 2 || (a[0] != '/' && a[0] != '-')) continue;
        std::string naam = Klein(a.substr(1));
        // "/xml=<file>": the one XML file of everything (never derived from the project).
        if (naam.rfind("xml=", 0) == 0 && a.size() > 5) {
            KPLIB_GetShellVerbsProjectFile()->SetFileByRole(VRPF_XML, a.substr(5));
            naam = "xml";
        }
        for (const auto& s : schakelaars)
            if (naam == s.naam) {
                KPLIB_SetShellVerb(s.byte, 1);
                if (s.byte == 15) KPLIB_SetShellVerb(2, 1);
                else uitvoer = true;
            }
    }
    KPLIB_SetShellVerb(0, 1);
    if (uitvoer && !project.empty()) {
        KPLIB_SetShellVerb(2, 1);
        KPLIB_GetShellVerbsProjectFile()->SetProjectFile(project, true);
    }
    return uitvoer;
}

std::string LmtNietBeschikbaarTekst(const std::string& uitvoer) {
    return "De uitvoer \"" + uitvoer + "\" is in deze versie van het programma nog niet beschikbaar; deze is niet gemaakt.";
}

LmtShellUitslag LmtVerwerkShellVerbs(bool projectOpen, const LmtShellDiensten& d) {
    LmtShellUitslag u;
    const unsigned char* v = KPLIB_GetShellVerbs();
    CVrProjectFile* pf = KPLIB_GetShellVerbsProjectFile();
    // A project counts as handed over when flag 2 is set and its file exists (and it is open).
    if (!v[2] || !pf || !Bestaat(pf->GetProjectFile()) || !projectOpen) return u;
    u.verwerkt = true;
    KPLIB_SetKeepStatus_InvKontrMeldingen(1);
    auto nietBeschikbaar = [&](const std::string& wat) {
        u.code = 1;
        if (d.meld) d.meld(LmtNietBeschikbaarTekst(wat));
    };
    // Reports: RTF, text and CSV to the names derived from the project, in this order.
    static const struct { int byte; const char* naam; } rapporten[] = {
        {VRPF_RTF, "RTF"}, {VRPF_TXT, "tekst"}, {VRPF_CSV, "CSV"}};
    bool gevraagd = false;
    for (const auto& r : rapporten) {
        if (!v[r.byte]) continue;
        gevraagd = true;
        if (!d.schrijfRapport) {
            nietBeschikbaar(r.naam);
            continue;
        }
        const std::string pad = pf->GetFileByRole(r.byte);
        pf->SetOutputRole(r.byte);
        const std::string fout = pad.empty() ? std::string("geen bestandsnaam") : d.schrijfRapport(r.byte, pad);
        if (fout.empty()) {
            u.gemaakt.push_back(pad);
        } else {
            u.code = 1;
            if (d.meld) d.meld("Het rapport " + pad + " kon niet worden geschreven: " + fout + ".");
        }
    }
    // The printer: the default printer of the system; without one the run says so and ends with 1
    // (the project and the other outputs are not touched).
    if (v[3]) {
        gevraagd = true;
        if (!d.drukRapport) {
            nietBeschikbaar("printer");
        } else if (const std::string fout = d.drukRapport(); !fout.empty()) {
            u.code = 1;
            if (d.meld) d.meld("Het rapport is niet afgedrukt: " + fout + ".");
        }
    }
    // The XML outputs.
    if (v[7] || v[8] || v[9] || v[10] || v[11]) {
        gevraagd = true;
        if (v[7]) {
            const std::string pad = v[11] ? pf->GetXmlFile() : pf->GetModelXmlFile();
            pf->SetOutputRole(VRPF_MODEL_XML);
            if (!pad.empty() && d.schrijfModelXml && d.schrijfModelXml(pad)) {
                u.gemaakt.push_back(pad);
            } else {
                u.code = 1;
                if (d.meld) d.meld("Het XML-modelbestand " + pad + " kon niet worden geschreven.");
            }
        }
        if (v[8]) {
            // One file for everything holds the model; the results file is a file of its own.
            const std::string pad = v[11] ? pf->GetXmlFile() : pf->GetMechanicsXmlFile();
            pf->SetOutputRole(VRPF_MECHANICS_XML);
            if (v[11] && v[7]) {
                nietBeschikbaar("XML mechanica in hetzelfde bestand als het model");
            } else if (!d.schrijfMechanicaXml) {
                nietBeschikbaar("XML mechanica");
            } else {
                const std::string fout = pad.empty() ? std::string("geen bestandsnaam") : d.schrijfMechanicaXml(pad);
                if (fout.empty()) {
                    u.gemaakt.push_back(pad);
                } else {
                    u.code = 1;
                    if (d.meld) d.meld("Het XML-bestand met de mechanica-resultaten " + pad + " kon niet worden geschreven: " + fout + ".");
                }
            }
        }
        // the concrete results: a project without the concrete check is not asked for them
        if (v[9] && d.berekeningsType && (d.berekeningsType() & 1)) {
            const std::string pad = v[11] ? pf->GetXmlFile() : pf->GetConcreteXmlFile();
            pf->SetOutputRole(VRPF_CONCRETE_XML);
            if (v[11] && (v[7] || v[8])) {
                nietBeschikbaar("XML beton in hetzelfde bestand als het model of de mechanica");
            } else if (!d.schrijfBetonXml) {
                nietBeschikbaar("XML beton");
            } else {
                const std::string fout = pad.empty() ? std::string("geen bestandsnaam") : d.schrijfBetonXml(pad);
                if (fout.empty()) {
                    u.gemaakt.push_back(pad);
                } else {
                    u.code = 1;
                    if (d.meld) d.meld("Het XML-bestand met de betonresultaten " + pad + " kon niet worden geschreven: " + fout + ".");
                }
            }
        }
        if (v[10]) {
            const std::string pad = pf->GetSteelXmlFile();
            pf->SetOutputRole(VRPF_STEEL_XML);
            if (!d.schrijfStaalXml) {
                nietBeschikbaar("XML staal");
            } else {
                const std::string fout = pad.empty() ? std::string("geen bestandsnaam") : d.schrijfStaalXml(pad);
                if (fout.empty()) {
                    u.gemaakt.push_back(pad);
                } else {
                    u.code = 1;
                    if (d.meld) d.meld("Het XML-bestand met de staalresultaten " + pad + " kon niet worden geschreven: " + fout + ".");
                }
            }
        }
    }
    if (v[12]) {
        gevraagd = true;
        if (!d.schrijfTekeningen) {
            nietBeschikbaar("DXF");
        } else {
            pf->SetOutputRole(VRPF_DXF);
            for (const auto& t : d.schrijfTekeningen(pf->GetFileByRole(VRPF_DXF))) {
                if (t.fout.empty()) {
                    u.gemaakt.push_back(t.pad);
                    continue;
                }
                // A drawing the project's data refuse is reported; only one that could be made fails the run.
                if (t.kanGemaakt) u.code = 1;
                if (d.meld) d.meld(t.kanGemaakt ? "De tekening " + t.pad + " is niet gemaakt: " + t.fout : t.fout);
            }
        }
    }
    if (v[13] && !pf->GetFile20().empty() && d.openProject) d.openProject(pf->GetFile20());
    KPLIB_SetKeepStatus_InvKontrMeldingen(0);
    u.einde = gevraagd;
    return u;
}
