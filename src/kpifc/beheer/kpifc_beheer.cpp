// kpifc_beheer - a stand-in for the IFC manager on this machine: it works on the reference plug-in's database
// (the same file as libkpifc_sqlite.so) and sends the manager's requests to the running program's socket.
//
//   kpifc_beheer lijst <calc>                                 the calculation's beam and support records
//   kpifc_beheer profiel <id> <section> [<material> [<type>]]  a beam record gets another section or material
//   kpifc_beheer steunpunt <calc> <beam> <x> <y>              a new support record
//   kpifc_beheer verplaats <id> <x> <y>                       a support record moved
//   kpifc_beheer verwijder <id>                               a support record removed
//   kpifc_beheer laden <proj> <calc> <project file>           request 1202: the program builds the model
//   kpifc_beheer project <proj> <calc> <project file>         request 1211: refresh or open the project
//
// Exit code 0 when done (for a request: the program answered 1), 1 when refused or failed, 2 for bad usage.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "KpIfc.h"
#include "LmtIpc.h"
#include "kpifc_plugin.h"

namespace {

int Gebruik()
{
    std::fputs("gebruik: kpifc_beheer lijst <calc> | profiel <id> <profiel> [<materiaal> [<soort>]] |\n"
               "         steunpunt <calc> <balk> <x> <y> | verplaats <id> <x> <y> | verwijder <id> |\n"
               "         laden <proj> <calc> <projectbestand> | project <proj> <calc> <projectbestand>\n",
               stderr);
    return 2;
}

bool Getal(const char* t, double& uit)
{
    char* eind = nullptr;
    uit = std::strtod(t, &eind);
    return eind != t && *eind == 0;
}

bool Geheel(const char* t, int32_t& uit)
{
    char* eind = nullptr;
    const long v = std::strtol(t, &eind, 10);
    uit = static_cast<int32_t>(v);
    return eind != t && *eind == 0 && v >= INT32_MIN && v <= INT32_MAX;
}

struct Database {
    sqlite3* h = nullptr;
    Database()
    {
        if (sqlite3_open(KpIfcDatabasePad().c_str(), &h) != SQLITE_OK ||
            sqlite3_exec(h, kKpIfcDatabaseSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "kpifc_beheer: database %s: %s\n", KpIfcDatabasePad().c_str(), sqlite3_errmsg(h));
            sqlite3_close(h);
            h = nullptr;
        }
        if (h)
            sqlite3_busy_timeout(h, 2000);
    }
    ~Database() { sqlite3_close(h); }

    std::vector<uint8_t> Lees(const char* tabel, int32_t id, int32_t* calc = nullptr)
    {
        std::vector<uint8_t> b;
        sqlite3_stmt* st = nullptr;
        const std::string sql = std::string("SELECT rec, calc FROM ") + tabel + " WHERE id = ?1";
        if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            return b;
        sqlite3_bind_int(st, 1, id);
        if (sqlite3_step(st) == SQLITE_ROW) {
            const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(st, 0));
            b.assign(p, p + sqlite3_column_bytes(st, 0));
            if (calc)
                *calc = sqlite3_column_int(st, 1);
        }
        sqlite3_finalize(st);
        return b;
    }
    bool Schrijf(const char* sql, int32_t a, const uint8_t* b, int n)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK)
            return false;
        sqlite3_bind_int(st, 1, a);
        if (b)
            sqlite3_bind_blob(st, 2, b, n, SQLITE_TRANSIENT);
        const bool ok = sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(h) == 1;
        sqlite3_finalize(st);
        return ok;
    }
    std::string Guid()
    {
        std::string g;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, "SELECT guid FROM info", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            if (const unsigned char* t = sqlite3_column_text(st, 0))
                g = reinterpret_cast<const char*>(t);
        sqlite3_finalize(st);
        return g;
    }
};

int Lijst(Database& db, int32_t calc)
{
    for (const char* tabel : {"staaf", "steunp"}) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = std::string("SELECT id, rec FROM ") + tabel + " WHERE calc = ?1 ORDER BY id";
        if (sqlite3_prepare_v2(db.h, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            return 1;
        sqlite3_bind_int(st, 1, calc);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int id = sqlite3_column_int(st, 0);
            const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(st, 1));
            const int n = sqlite3_column_bytes(st, 1);
            IfcStaafRecord s;
            IfcSteunpuntRecord r;
            if (std::strcmp(tabel, "staaf") == 0 && n == kIfcStaafLengte && IfcStaaf_UitBytes(p, s))
                std::printf("staaf %d balk %d %s %s (%d) %.3f %.3f %.3f %.3f\n", id, s.balkNr, s.profiel.c_str(),
                            s.materiaalNaam.c_str(), s.materiaalType, s.x1, s.y1, s.x2, s.y2);
            else if (n == kIfcSteunpuntLengte && IfcSteunpunt_UitBytes(p, r))
                std::printf("steunpunt %d balk %d %s %.3f %.3f\n", id, r.balkNr, r.omschrijving.c_str(), r.x, r.y);
        }
        sqlite3_finalize(st);
    }
    return 0;
}

int Verzoek(int32_t code, char** a)
{
    IfcCopyData d;
    if (!Geheel(a[0], d.projId) || !Geheel(a[1], d.calcId) || std::strlen(a[2]) >= 260)
        return Gebruik();
    d.pad = a[2];
    Database db;
    if (db.h)
        d.guid = db.Guid();
    int32_t antwoord = 0;
    if (!LmtIpcZend(LmtIpcPad(), code, IfcCopyData_Maak(d), antwoord, 60000)) {
        std::fprintf(stderr, "kpifc_beheer: the program does not answer on %s\n", LmtIpcPad().c_str());
        return 1;
    }
    std::printf("%d\n", antwoord);
    return antwoord == 1 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Gebruik();
    const std::string opdracht = argv[1];
    char** a = argv + 2;
    const int n = argc - 2;
    if (opdracht == "laden" && n == 3)
        return Verzoek(kIpcIfcLaden, a);
    if (opdracht == "project" && n == 3)
        return Verzoek(kIpcIfcProject, a);

    Database db;
    if (!db.h)
        return 1;
    int32_t id = 0, calc = 0;
    double x = 0, y = 0;
    if (opdracht == "lijst" && n == 1 && Geheel(a[0], calc))
        return Lijst(db, calc);
    if (opdracht == "profiel" && n >= 2 && n <= 4 && Geheel(a[0], id)) {
        std::vector<uint8_t> b = db.Lees("staaf", id);
        IfcStaafRecord r;
        if (b.size() != static_cast<size_t>(kIfcStaafLengte) || !IfcStaaf_UitBytes(b.data(), r)) {
            std::fprintf(stderr, "kpifc_beheer: no beam record %d\n", id);
            return 1;
        }
        r.profiel = a[1];
        if (n >= 3)
            r.materiaalNaam = r.materiaalOmschr = a[2];
        if (n == 4 && !Geheel(a[3], r.materiaalType))
            return Gebruik();
        IfcStaaf_NaarBytes(r, b.data());
        return db.Schrijf("UPDATE staaf SET rec = ?2 WHERE id = ?1", id, b.data(), kIfcStaafLengte) ? 0 : 1;
    }
    if (opdracht == "steunpunt" && n == 4 && Geheel(a[0], calc) && Geheel(a[1], id) && Getal(a[2], x) &&
        Getal(a[3], y)) {
        IfcSteunpuntRecord r;
        r.balkNr = id;
        r.omschrijving = "IFC";
        r.x = x;
        r.y = y;
        r.gemerkt = 1;
        uint8_t b[kIfcSteunpuntLengte];
        IfcSteunpunt_NaarBytes(r, b);
        if (!db.Schrijf("INSERT INTO steunp(calc, rec) VALUES(?1, ?2)", calc, b, kIfcSteunpuntLengte))
            return 1;
        std::printf("%lld\n", static_cast<long long>(sqlite3_last_insert_rowid(db.h)));
        return 0;
    }
    if (opdracht == "verplaats" && n == 3 && Geheel(a[0], id) && Getal(a[1], x) && Getal(a[2], y)) {
        std::vector<uint8_t> b = db.Lees("steunp", id);
        IfcSteunpuntRecord r;
        if (b.size() != static_cast<size_t>(kIfcSteunpuntLengte) || !IfcSteunpunt_UitBytes(b.data(), r)) {
            std::fprintf(stderr, "kpifc_beheer: no support record %d\n", id);
            return 1;
        }
        r.x = x;
        r.y = y;
        IfcSteunpunt_NaarBytes(r, b.data());
        return db.Schrijf("UPDATE steunp SET rec = ?2 WHERE id = ?1", id, b.data(), kIfcSteunpuntLengte) ? 0 : 1;
    }
    if (opdracht == "verwijder" && n == 1 && Geheel(a[0], id))
        return db.Schrijf("DELETE FROM steunp WHERE id = ?1", id, nullptr, 0) ? 0 : 1;
    return Gebruik();
}
