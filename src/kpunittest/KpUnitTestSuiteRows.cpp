// The suite tables at run time: procedures by name, their rows in order, and the deviation table.
#include "KpUnitTestSuiteRows.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "KpUnitTestCall.h"

namespace kpunittest {

namespace {

std::map<std::string, SuiteProcedure>& Procedures()
{
    static std::map<std::string, SuiteProcedure> p;
    return p;
}

std::map<std::string, SuiteCase>& Cases()
{
    static std::map<std::string, SuiteCase> c;
    return c;
}

std::map<std::string, SuiteCondition>& Conditions()
{
    static std::map<std::string, SuiteCondition> c;
    return c;
}

// The rows of each (library, procedure), in table order.
using RowIndex = std::map<std::pair<std::string, std::string>, std::vector<const SuiteRowData*>>;
const RowIndex& Index()
{
    static const RowIndex index = [] {
        RowIndex ix;
        int n = 0;
        const SuiteRowData* rows = GeneratedSuiteRows(&n);
        for (int i = 0; i < n; ++i) ix[{rows[i].library, rows[i].procedure}].push_back(&rows[i]);
        return ix;
    }();
    return index;
}

std::vector<DeviationHit>& Listed()
{
    static std::vector<DeviationHit> v;
    return v;
}
std::vector<DeviationHit>& Stale()
{
    static std::vector<DeviationHit> v;
    return v;
}

// The value of a name in a values text, or null when absent.
bool ValueOf(const char* values, const std::string& name, std::string* out)
{
    const CallArgs args(values);
    if (!args.Has(name.c_str())) return false;
    *out = args.Text(name.c_str());
    return true;
}

bool SameValue(const std::string& a, const std::string& b)
{
    char* ea = nullptr;
    char* eb = nullptr;
    const double x = std::strtod(a.c_str(), &ea);
    const double y = std::strtod(b.c_str(), &eb);
    if (!a.empty() && !b.empty() && *ea == '\0' && *eb == '\0') return x == y;
    return a == b;
}

bool KeyMatches(const Deviation& d, const char* key, const char* values)
{
    if (d.key == "*") return true;
    if (d.key.find('=') == std::string::npos) return d.key == key;
    std::istringstream s(d.key);
    std::string token;
    while (s >> token) {
        const std::size_t eq = token.find('=');
        std::string have;
        if (eq == std::string::npos || !ValueOf(values, token.substr(0, eq), &have)) return false;
        if (!SameValue(have, token.substr(eq + 1))) return false;
    }
    return true;
}

// Procedures calling procedures nest at most this deep (a table that calls itself stops here).
constexpr int kMaxDepth = 16;
int g_depth = 0;

}  // namespace

void RegisterProcedure(const char* name, SuiteProcedure procedure) { Procedures()[name] = procedure; }
void RegisterCondition(const char* name, SuiteCondition condition) { Conditions()[name] = condition; }
void RegisterCaseProcedure(const char* name, SuiteCase procedure) { Cases()[name] = procedure; }

int ProcedureRowCount(const char* library, const char* procedure)
{
    const auto it = Index().find({library, procedure});
    return it == Index().end() ? 0 : static_cast<int>(it->second.size());
}

BOOL RunProcedure(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* library, const char* procedure, int norm)
{
    const auto it = Index().find({library, procedure});
    if (it == Index().end() || g_depth >= kMaxDepth) return FALSE;
    struct Nest {
        Nest() { ++g_depth; }
        ~Nest() { --g_depth; }
    } nest;
    BOOL all = TRUE;
    const unsigned bit = (norm >= 0 && norm < 16) ? (1u << norm) : 0u;
    for (const SuiteRowData* r : it->second) {
        if ((r->norms & bit) == 0) continue;
        if (std::strcmp(r->condition, "-") != 0) {
            const auto c = Conditions().find(r->condition);
            if (c == Conditions().end() || !c->second()) continue;
        }
        if (r->function[0] == '@') {
            const char* name = r->function + 1;
            const auto hand = Procedures().find(name);
            const BOOL ok = hand != Procedures().end() ? hand->second(ctx) : RunProcedure(ctx, library, name, norm);
            all = (all && ok) ? TRUE : FALSE;
            continue;
        }
        const auto hand = Cases().find(r->function);
        const bool ok = hand != Cases().end() ? hand->second(ctx, CallArgs(r->values)) != 0
                                              : CallWrapper(ctx, r->function, r->values) != 0;
        if (const Deviation* d = FindDeviation(library, r->function, norm, r->key, r->values)) {
            const GeneratedWrapper* w = FindWrapper(r->function);
            const bool built = w != nullptr && std::strcmp(w->status, "built") == 0;
            if (!ok) {
                Listed().push_back({d, norm, r->key});
                continue;  // the FAIL line stays in the log; the case is not counted as a failure
            }
            if (built) Stale().push_back({d, norm, r->key});
        }
        if (!ok) all = FALSE;
    }
    return all;
}

std::vector<Deviation> ParseDeviations(const std::string& text)
{
    std::vector<Deviation> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        if (cells.size() != 5) continue;
        out.push_back({cells[0], cells[1], cells[2], cells[3], cells[4]});
    }
    return out;
}

namespace {
std::vector<Deviation>& Table()
{
    static std::vector<Deviation> d = ParseDeviations(GeneratedDeviationText());
    return d;
}
}  // namespace

const std::vector<Deviation>& Deviations() { return Table(); }

void SetDeviationTable(const std::string& text)
{
    // Hits already recorded point into the table: they go with it.
    ClearDeviationHits();
    Table() = ParseDeviations(text.empty() ? std::string(GeneratedDeviationText()) : text);
}

const Deviation* FindDeviation(const char* library, const char* function, int norm, const char* key, const char* values)
{
    for (const Deviation& d : Deviations()) {
        if (d.library != library || d.function != function) continue;
        if (d.norm != "*" && std::atoi(d.norm.c_str()) != norm) continue;
        if (KeyMatches(d, key, values)) return &d;
    }
    return nullptr;
}

bool CheckWithDeviations(const char* library, const char* function, int norm, const char* key, const char* values,
                         bool ok)
{
    const Deviation* d = FindDeviation(library, function, norm, key, values);
    if (d == nullptr) return ok;
    (ok ? Stale() : Listed()).push_back({d, norm, key});
    return true;
}

const std::vector<DeviationHit>& ListedFailures() { return Listed(); }
const std::vector<DeviationHit>& StaleDeviations() { return Stale(); }
void ClearDeviationHits()
{
    Listed().clear();
    Stale().clear();
}

}  // namespace kpunittest
