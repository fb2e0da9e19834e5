// What the generated checked-call wrappers share: the conversion of a value to the parameter type
// the tested function declares, the not-built tally, and the adapters that call a wrapper from
// named values ("var_fyd=235 test_rcode=0.924").
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "KpUnitTestNorm.h"
#include "VrLibUnitTest.h"

namespace kput {

// The parameter types of a function pointer type.
template <typename F>
struct Sig;
template <typename R, typename... A>
struct Sig<R (*)(A...)> {
    using Args = std::tuple<A...>;
};
template <typename R, typename... A>
struct Sig<R (*)(A...) noexcept> {
    using Args = std::tuple<A...>;
};
template <typename F, std::size_t I>
using P = std::tuple_element_t<I, typename Sig<F>::Args>;

// A value converted to the declared parameter type: a boolean parameter takes any non-zero value as
// true, an enumeration its number, a float the narrowed double, a text a text.
template <typename T, typename V>
decltype(auto) To(const V& v)
{
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        return static_cast<bool>(v != 0);
    } else if constexpr (std::is_same_v<D, std::string>) {
        return std::string(v != nullptr ? v : "");
    } else if constexpr (std::is_pointer_v<D>) {
        return static_cast<D>(v);
    } else {
        return static_cast<D>(v);
    }
}

template <typename T>
int32_t AsInt(const T& v)
{
    return static_cast<int32_t>(v);
}
template <typename T>
double AsDouble(const T& v)
{
    return static_cast<double>(v);
}
inline const char* CStr(const char* s) { return s != nullptr ? s : ""; }
inline const char* CStr(const std::string& s) { return s.c_str(); }

// Copies a text into a zero-filled buffer, cut to fit.
inline void CopyText(std::vector<char>& buffer, const char* text)
{
    if (buffer.empty() || text == nullptr) return;
    std::strncpy(buffer.data(), text, buffer.size() - 1);
}

}  // namespace kput

namespace kpunittest {

// A wrapper whose function the libraries do not declare (or declare with other parameters): it
// writes nothing, counts the name in the tally of its library and returns TRUE.
uint8_t NotBuilt(int lib, const char* name, const char* why);
// The tally: per library the names called while not built.
const std::map<int, std::set<std::string>>& NotBuiltTally();
void ClearNotBuiltTally();

// Named values for an adapter: "var_x=1.5 test_rcode=2 tol=0.001 var_s=\"a b\"".
class CallArgs {
public:
    CallArgs() = default;
    explicit CallArgs(const std::string& text);
    double Double(const char* name) const;
    long long Int(const char* name) const;
    const char* Text(const char* name) const;
    bool Has(const char* name) const { return values_.count(name) != 0; }
    // Names given that no parameter of the last wrapper called asked for are not reported.
private:
    std::map<std::string, std::string> values_;
};

struct GeneratedWrapper {
    const char* name;
    int lib;
    int slot;
    const char* status;   // "built", "not declared" or "other parameters"
    uint8_t (*call)(STR_VRLIB_UNITTEST_CONTEXT* ctx, const CallArgs& args);
    const char* reason;   // why the function is not built (data/niet_gebouwd.tsv); "" when built
};
const GeneratedWrapper* GeneratedWrappers(int* count);
// The wrapper of a tested function, or null.
const GeneratedWrapper* FindWrapper(const char* name);
// Calls the wrapper of a tested function with named values; FALSE for an unknown name.
uint8_t CallWrapper(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* name, const std::string& values);
// The function catalogue generated from the wrappers: slot 0 empty, then the names in wrapper order.
const char* const* GeneratedCatalogue(int lib, int* count);

}  // namespace kpunittest
