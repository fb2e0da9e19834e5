// The input tables: helpers without windows, the undo hooks, the refill registry and the stored widths.
#include "VrTabel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "kpio_str.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace {
VrTabelUndoStore* g_undo = nullptr;

struct Refill {
    int kind;
    VrTabelRefill fn;
};
std::map<int, Refill>& Refills() {
    static std::map<int, Refill> r;
    return r;
}
int g_refillNext = 1;

bool LeadingInt(const char* t, long* v) {
    char* end = nullptr;
    const long x = std::strtol(t, &end, 10);
    if (end == t) return false;
    *v = x;
    return true;
}
}  // namespace

void VrTabelSetUndoStore(VrTabelUndoStore* store) { g_undo = store; }
VrTabelUndoStore* VrTabelGetUndoStore() { return g_undo; }

int VrTabelRegisterRefill(int kind, VrTabelRefill refill) {
    const int h = g_refillNext++;
    Refills()[h] = Refill{kind, std::move(refill)};
    return h;
}
void VrTabelUnregisterRefill(int handle) { Refills().erase(handle); }

int VrTabelAfterUndo(const int* firstRows, int kinds, int noRow) {
    if (!firstRows) return 0;
    int n = 0;
    // A copy: a refill may register or unregister tables.
    const auto all = Refills();
    for (const auto& [h, r] : all) {
        if (r.kind < 0 || r.kind >= kinds || firstRows[r.kind] >= noRow) continue;
        if (r.fn) r.fn(firstRows[r.kind]), ++n;
    }
    return n;
}

bool VrTabelIsForward(int oldRow, int oldColumn, int newRow, int newColumn) {
    if (oldRow == newRow) return newColumn >= oldColumn;
    return newRow > oldRow;
}

int VrTabelNextCell(int oldRow, int oldColumn, int* row, int* column, const int* editable, int columnCount,
                    int rowCount) {
    if (!row || !column || !editable) return 0;
    if (*row == oldRow && *column == oldColumn) return 0;
    auto firstFrom = [&](int from) {
        for (int c = from; c < columnCount; ++c)
            if (editable[c]) return c;
        return -1;
    };
    if (VrTabelIsForward(oldRow, oldColumn, *row, *column)) {
        int c = firstFrom(*column);
        if (c < 0) {
            c = firstFrom(0);
            if (*row + 1 < rowCount) ++*row;
        }
        *column = c;
    } else {
        int c = -1;
        for (int k = *column; k >= 1; --k)
            if (k < columnCount && editable[k]) {
                c = k;
                break;
            }
        if (c < 0) c = firstFrom(0);
        *column = c;
    }
    if (*column < 0 || *column >= columnCount) *column = 0;
    return 1;
}

int VrTabelTextDiffers(const VrVarRecord& record, const char* newText, const char* oldText) {
    const std::string n = newText ? newText : "", o = oldText ? oldText : "";
    if (n.size() == o.size() + 1 && n.compare(0, o.size(), o) == 0) return 0;
    if (VrVarIsInteger(record) && !o.empty() && o[0] >= '0' && o[0] <= '9') {
        long a = 0, b = 0;
        return (LeadingInt(n.c_str(), &a) && LeadingInt(o.c_str(), &b) && a != b) ? 1 : 0;
    }
    if (n.size() < o.size() || n.compare(0, o.size(), o) != 0) return 1;
    return 0;
}

int VrTabelReadLine(const char** cursor, char* buffer, int size) {
    if (!cursor || !*cursor || !buffer || size < 1) return 0;
    const char* p = *cursor;
    int n = 0;
    while (*p && *p != '\n') {
        if (n < size - 1) buffer[n++] = *p;
        ++p;
    }
    if (n > 0 && buffer[n - 1] == '\r') --n;
    buffer[n] = 0;
    if (*p == '\n') ++p;
    *cursor = p;
    return n;
}

char* VrTabelNextToken(char* text, const char* separators, char** cursor) {
    if (!cursor) return nullptr;
    char* p = text ? text : *cursor;
    if (!p) return nullptr;
    char* s = std::strpbrk(p, separators);
    if (s) {
        *s = 0;
        *cursor = s + 1;
    } else {
        *cursor = nullptr;
    }
    return p;
}

void VrTabelBlankText(char* buffer, int length, bool terminate) {
    if (!buffer || length <= 0) return;
    std::memset(buffer, ' ', static_cast<std::size_t>(length));
    if (terminate) buffer[length - 1] = 0;
}

void VrTabelSetTitles(char* titles, VrTabelContext* c) {
    if (!titles || !c) return;
    std::string probe = titles;
    char* fields[150] = {};
    std::vector<char> copy(probe.begin(), probe.end());
    copy.push_back(0);
    if (VR_Tokenize(copy.data(), ";", fields, 150) < 3) return;
    const int n = VR_Tokenize(titles, ";", fields, 150);
    c->caption = fields[0];
    if (c->rowHeader) std::snprintf(c->rowHeader->title, sizeof c->rowHeader->title, "%s", fields[1]);
    const int cols = c->description ? c->description->columnCount : 0;
    for (int i = 2; i < n && i - 2 < cols; ++i)
        if (c->columns) std::snprintf(c->columns[i - 2].title, sizeof c->columns[i - 2].title, "%s", fields[i]);
}

std::string VrTabelHeaderBlock(int lines) {
    char b[16] = {};
    std::snprintf(b, sizeof b, "TabelKop:%d", lines);
    return std::string(b, sizeof b);
}
int VrTabelHeaderBlockLines(const std::string& block) {
    int n = 0;
    if (std::sscanf(block.c_str(), "TabelKop:%d", &n) != 1) return 0;
    return n;
}

std::string VrTabelLayoutSection(const VrTabelContext* c) {
    char s[40];
    std::snprintf(s, sizeof s, "VR_TABEL_DATA-%d-%d", c ? c->helpId : 0, c ? c->placeholderId : 0);
    return s;
}

void VrTabelLoadLayout(VrTabelContext* c) {
    if (!c || c->helpId < 1 || !c->description || !c->columns) return;
    const std::string s = VrTabelLayoutSection(c);
    for (int i = 0; i < c->description->columnCount; ++i) {
        const std::string k = std::to_string(i);
        c->columns[i].width = static_cast<int16_t>(iGetAlgInstStr(s.c_str(), k.c_str(), c->columns[i].width));
    }
}

int VrTabelSaveLayout(VrTabelContext* c) {
    if (!c || c->helpId < 1 || !c->description || !c->columns || KPLIB_GetVexoTestAuto()) return 0;
    const std::string s = VrTabelLayoutSection(c);
    SetAlgInstStr(s.c_str(), "comment", c->caption ? c->caption : "");
    for (int i = 0; i < c->description->columnCount; ++i)
        iSetAlgInstStr(s.c_str(), std::to_string(i).c_str(), c->columns[i].width);
    return 1;
}

void VrTabelCheckVersion(VrTabelContext* c, int version) {
    if (!c || c->helpId < 1 || KPLIB_GetVexoTestAuto()) return;
    const std::string s = VrTabelLayoutSection(c);
    if (iGetAlgInstStr(s.c_str(), "version", 0) >= version) return;
    iSetAlgInstStr(s.c_str(), "version", version);
    VrTabelSaveLayout(c);
}

int VrTabelInsertRecord(VrTabelContext* c, int position, bool clear, void (*renumber)(void*, int, int)) {
    if (!c || !c->rows) return 0;
    STR_GMEMARRAY* r = c->rows;
    // Refused at the maximum itself: the table never holds more than its maximum.
    if (r->maximum > 0 && r->count >= r->maximum) return 0;
    if (position < 0 || position > r->count || r->elementSize <= 0) return 0;
    if (r->count >= r->capacity && VrGArrayAlloc(r, r->count + 10) != VRGARRAY_OK) return 0;
    if (g_undo) g_undo->Push(1, c->id, c->undoKey2, position, c->undoKey4, 0, nullptr);
    auto undoDrop = [&] {
        if (g_undo) {
            g_undo->Remove(c->id, c->undoKey2, position, c->undoKey4);
            g_undo->Drop();
        }
    };
    if (c->onRow && !c->onRow(c, position, VRT_ROW_BEFORE_INSERT, 0)) {
        undoDrop();
        return 0;
    }
    c->cursorRow = -1;
    const int oldCount = r->count;
    const auto es = static_cast<std::size_t>(r->elementSize);
    for (int i = oldCount - 1; i >= position; --i) {
        std::memcpy(r->Bytes(i + 1), r->Bytes(i), es);
        if (renumber) renumber(r->data, i + 1, i + 1 == oldCount);
    }
    std::vector<char> saved;
    if (clear) {
        saved.assign(r->Bytes(position), r->Bytes(position) + es);
        std::memset(r->Bytes(position), 0, es);
    }
    if (c->onRow && !c->onRow(c, position, VRT_ROW_AFTER_CHANGE, 0)) {
        // Refused after the move: the records go back where they were and the entry goes.
        if (clear) std::memcpy(r->Bytes(position), saved.data(), es);
        for (int i = position; i < oldCount; ++i) {
            std::memcpy(r->Bytes(i), r->Bytes(i + 1), es);
            if (renumber) renumber(r->data, i, 0);
        }
        std::memset(r->Bytes(oldCount), 0, es);
        undoDrop();
        return 0;
    }
    if (renumber) renumber(r->data, position, position == oldCount);
    r->count = oldCount + 1;
    if (renumber) renumber(r->data, oldCount, 0);
    return 1;
}
