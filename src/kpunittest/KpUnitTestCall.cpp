// The not-built tally and the adapters of the generated wrappers.
#include "KpUnitTestCall.h"

#include <cstdlib>

namespace kpunittest {

namespace {
std::map<int, std::set<std::string>>& Tally()
{
    static std::map<int, std::set<std::string>> tally;
    return tally;
}
}  // namespace

uint8_t NotBuilt(int lib, const char* name, const char*)
{
    Tally()[lib].insert(name);
    return 1;
}

const std::map<int, std::set<std::string>>& NotBuiltTally() { return Tally(); }
void ClearNotBuiltTally() { Tally().clear(); }

CallArgs::CallArgs(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t eq = text.find('=', i);
        if (eq == std::string::npos) break;
        const std::string key = text.substr(i, eq - i);
        i = eq + 1;
        std::string value;
        if (i < text.size() && text[i] == '"') {
            const std::size_t end = text.find('"', i + 1);
            value = text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? text.size() : end + 1;
        } else {
            const std::size_t end = text.find(' ', i);
            value = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? text.size() : end;
        }
        values_[key] = value;
    }
}

double CallArgs::Double(const char* name) const
{
    const auto it = values_.find(name);
    return it == values_.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
}

long long CallArgs::Int(const char* name) const
{
    const auto it = values_.find(name);
    return it == values_.end() ? 0 : std::strtoll(it->second.c_str(), nullptr, 0);
}

const char* CallArgs::Text(const char* name) const
{
    const auto it = values_.find(name);
    return it == values_.end() ? "" : it->second.c_str();
}

const GeneratedWrapper* FindWrapper(const char* name)
{
    int n = 0;
    const GeneratedWrapper* all = GeneratedWrappers(&n);
    for (int i = 0; i < n; ++i) {
        if (std::strcmp(all[i].name, name) == 0) return &all[i];
    }
    return nullptr;
}

uint8_t CallWrapper(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* name, const std::string& values)
{
    const GeneratedWrapper* w = FindWrapper(name);
    if (w == nullptr) return 0;
    return w->call(ctx, CallArgs(values));
}

}  // namespace kpunittest
