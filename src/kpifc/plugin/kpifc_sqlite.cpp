// kpifc_sqlite.cpp - the reference plug-in of the IFC link: beam and support records of calculations with
// element ids in a small SQLite database. The database file is KPIFC_DB, else "kpifc.sqlite" in the
// program's data folder under KPLMT_HOME (or the current folder). Every save or delete counts one write in
// table "schrijf", so that a test or the stand-in manager sees what the program wrote.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kpifc_plugin.h"

namespace {

sqlite3* gDb = nullptr;

bool Open()
{
    if (gDb)
        return true;
    if (sqlite3_open(KpIfcDatabasePad().c_str(), &gDb) != SQLITE_OK) {
        sqlite3_close(gDb);
        gDb = nullptr;
        return false;
    }
    sqlite3_busy_timeout(gDb, 2000);
    // One write per record: a write-ahead log synchronised at its checkpoints, not at every record.
    sqlite3_exec(gDb, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    return sqlite3_exec(gDb, kKpIfcDatabaseSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void PutI32(uint8_t* p, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(u >> (8 * i));
}

int Laad(const char* tabel, int32_t calcId, uint8_t* records, int32_t max, int32_t grootte, int32_t* aantal)
{
    if (!Open() || !records || !aantal || max < 0)
        return 0;
    const std::string sql = std::string("SELECT id, rec FROM ") + tabel + " WHERE calc = ? ORDER BY id";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(gDb, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return 0;
    sqlite3_bind_int(st, 1, calcId);
    int32_t n = 0;
    while (sqlite3_step(st) == SQLITE_ROW && n < max) {
        const void* blob = sqlite3_column_blob(st, 1);
        const int len = sqlite3_column_bytes(st, 1);
        uint8_t* r = records + static_cast<size_t>(n) * static_cast<size_t>(grootte);
        std::memset(r, 0, static_cast<size_t>(grootte));
        if (blob)
            std::memcpy(r, blob, static_cast<size_t>(std::min(len, grootte)));
        PutI32(r + 4, sqlite3_column_int(st, 0));  // the element id is the row's id
        ++n;
    }
    sqlite3_finalize(st);
    *aantal = n;
    return 1;
}

int Schrijf(const char* tabel, int32_t calcId, uint8_t* record, int32_t grootte, int32_t vlag)
{
    if (!Open() || !record)
        return 0;
    int32_t id = 0;
    std::memcpy(&id, record + 4, 4);  // little-endian host
    sqlite3_stmt* st = nullptr;
    std::string sql;
    if (vlag == 1)
        sql = std::string("DELETE FROM ") + tabel + " WHERE id = ?1";
    else if (id == 0)
        sql = std::string("INSERT INTO ") + tabel + "(calc, rec) VALUES(?2, ?3)";
    else
        sql = std::string("UPDATE ") + tabel + " SET rec = ?3 WHERE id = ?1";
    if (sqlite3_prepare_v2(gDb, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return 0;
    if (sql.find("?1") != std::string::npos)
        sqlite3_bind_int(st, 1, id);
    if (sql.find("?2") != std::string::npos)
        sqlite3_bind_int(st, 2, calcId);
    if (sql.find("?3") != std::string::npos)
        sqlite3_bind_blob(st, 3, record, grootte, SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    if (!ok)
        return 0;
    if (vlag == 0 && id == 0)
        PutI32(record + 4, static_cast<int32_t>(sqlite3_last_insert_rowid(gDb)));
    sqlite3_exec(gDb, "UPDATE schrijf SET n = n + 1", nullptr, nullptr, nullptr);
    return 1;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int IfcReadDBguid(void*, char* guid, int32_t grootte)
{
    if (!Open() || !guid || grootte <= 0)
        return 0;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(gDb, "SELECT guid FROM info", -1, &st, nullptr) != SQLITE_OK)
        return 0;
    int ok = 0;
    if (sqlite3_step(st) == SQLITE_ROW) {
        const char* g = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::strncpy(guid, g ? g : "", static_cast<size_t>(grootte) - 1);
        guid[grootte - 1] = 0;
        ok = 1;
    }
    sqlite3_finalize(st);
    return ok;
}

__attribute__((visibility("default"))) int IfcDBclose(void*)
{
    if (gDb)
        sqlite3_close(gDb);
    gDb = nullptr;
    return 1;
}

__attribute__((visibility("default"))) int IfcLoadZebStaven(void*, int32_t calcId, uint8_t* records, int32_t max,
                                                            int32_t grootte, int32_t* aantal)
{
    return Laad("staaf", calcId, records, max, grootte, aantal);
}

__attribute__((visibility("default"))) int IfcLoadZebSteunp(void*, int32_t calcId, uint8_t* records, int32_t max,
                                                            int32_t grootte, int32_t* aantal)
{
    return Laad("steunp", calcId, records, max, grootte, aantal);
}

__attribute__((visibility("default"))) int IfcSaveZebStaaf(void*, int32_t, int32_t calcId, uint8_t* record,
                                                           int32_t vlag)
{
    return Schrijf("staaf", calcId, record, 220, vlag);
}

__attribute__((visibility("default"))) int IfcSaveZebSteunp(void*, int32_t, int32_t calcId, uint8_t* record,
                                                            int32_t vlag)
{
    return Schrijf("steunp", calcId, record, 116, vlag);
}

}  // extern "C"
