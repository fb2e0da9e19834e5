// The framework library's suite: release, compiler and sign-on answers, the string classes, rounding,
// the bit array and the selection-string readers (logged), and the container procedures (traced only).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "CStringEx.h"
#include "CVrBitArray.h"
#include "KpUnitTestRunner.h"
#include "VrException.h"
#include "VrSerialize.h"
#include "VrTrace.h"
#include "kput_outside.h"
#include "kput_wrappers.h"
#include "kpzeblib_nummerlijst.h"
#include "own_suites.h"

namespace {
constexpr const char* kSelectie = "1,3-5,8,-16,-2, 81-89, 100";

// The frame of the hand-written checks: a header, one result line, counted on slot 0.
struct HandTest {
    STR_VRLIB_UNITTEST_CONTEXT* ctx;
    HandTest(STR_VRLIB_UNITTEST_CONTEXT* c, const char* name) : ctx(c)
    {
        ++ctx->lib[UTLIB_VRMFC].pair[0].calls;
        VrLib_UnitTest_BeginTest(ctx, name, 0);
    }
    BOOL End(BOOL result)
    {
        VrLib_UnitTest_CompareInt(ctx, "BOOL", "bTestResult", 1, result ? 1 : 0, "");
        VrLib_UnitTest_EndTest(ctx, result, &ctx->lib[UTLIB_VRMFC].pair[0]);
        return result;
    }
};

// Function objects of the container procedures.
struct StringOrder {
    BOOL ascending;
    bool operator()(const std::string& a, const std::string& b) const { return ascending ? a < b : a > b; }
};
struct AddValue {
    int value;
    int operator()(int x) const { return x + value; }
};
struct Counter {
    int* count;
    void operator()(int) const { ++*count; }
};
struct GreaterThan4 {
    bool operator()(int x) const { return x > 4; }
};
struct Even {
    bool operator()(int x) const { return x % 2 == 0; }
};
struct Equal {
    bool operator()(int a, int b) const { return a == b; }
};
struct Descending {
    bool operator()(int a, int b) const { return b < a; }
};
struct Product {
    int operator()(int a, int b) const { return a * b; }
};
}  // namespace

// A document of its own for the serialisation round trip: every value lives in Serialize, which writes a
// fixed set of fields when storing and, when loading, reads them into variables that first hold wrong
// values and compares; a difference throws the framework exception.
class CTestSerializeDoc {
public:
    void Serialize(CArchive& ar)
    {
        const bool storing = ar.IsStoring();
        bool pass = true;
        int32_t versie = storing ? 99999999 : 0;
        VR_Serialize(ar, "???", versie, TRUE, 0);
        pass &= versie == 99999999;
        pass &= VR_SerializeRecordEnd(ar);

        double d1 = -1, d2 = -1;
        int32_t i1 = -1, i2 = -1, i3 = 1111;
        int16_t s1 = -1, s2 = -1;
        float f1 = -1;
        uint8_t b1 = FALSE;
        std::string text = "-1";
        char buffer[20] = "-2";
        uint8_t bytes[30] = {};
        int32_t edit = 0;  // the value of the integer edit field
        int count = 0;
        if (storing) {
            d1 = 11, i1 = 12, s1 = 13, d2 = 21, i2 = 22, s2 = 23, f1 = 31, b1 = TRUE, text = "TEST", i3 = 41, edit = 123;
            std::strcpy(buffer, "5-100");
            for (int k = 0; k < 30; ++k) bytes[k] = static_cast<uint8_t>(k);
        }
        VR_Serialize(ar, "???", d1, VrTypeCodeDouble);
        VR_Serialize(ar, "???", i1, VrTypeCodeInt);
        VR_Serialize(ar, "???", s1, VrTypeCodeShort);
        VR_Serialize(ar, "???", d2, VrTypeCodeFloat);
        VR_Serialize(ar, "???", i2, VrTypeCodeShort);
        VR_Serialize(ar, "???", s2, VrTypeCodeInt);
        pass &= VR_SerializeRecordEnd(ar);
        VR_Serialize(ar, "???", f1, TRUE);
        VR_Serialize(ar, "???", b1, TRUE, FALSE);
        VR_Serialize(ar, "???", text);
        VR_Serialize(ar, "???", i3);
        VR_Serialize(ar, "???", buffer, sizeof buffer);
        VR_Serialize(ar, "???", bytes, sizeof bytes, &count);
        VR_Serialize(ar, "???", edit);
        pass &= d1 == 11 && i1 == 12 && s1 == 13 && d2 == 21 && i2 == 22 && s2 == 23 && f1 == 31 && b1 == TRUE;
        pass &= text == "TEST" && i3 == 41 && strcasecmp(buffer, "5-100") == 0 && edit == 123;
        if (!storing) {
            for (int k = 0; k < 30; ++k) pass &= bytes[k] == k;
            pass &= count == 30;
        }
        pass &= VR_SerializeRecordEnd(ar);

        // Fields absent from older data: loading takes the defaults and reads nothing.
        const struct {
            int32_t written, def;
        } absent[] = {{43, 42}, {44, 420}, {45, 421}, {0, 1}};
        for (const auto& a : absent) {
            int32_t v = a.written;
            VR_Serialize(ar, "???", v, FALSE, a.def);
            pass &= v == (storing ? a.written : a.def);
        }
        uint8_t flag = FALSE;
        VR_Serialize(ar, "???", flag, FALSE, TRUE);
        pass &= flag == (storing ? FALSE : TRUE);
        if (!pass) AfxThrowVrException(0, "IO-Error in CTestSerializeDoc::Serialize()", 0u);
    }

    bool Save(const char* path) { return Transfer(path, CArchive::store); }
    bool Open(const char* path) { return Transfer(path, CArchive::load); }

private:
    bool Transfer(const char* path, CArchive::Mode mode)
    {
        std::FILE* f = std::fopen(path, mode == CArchive::store ? "wb" : "rb");
        if (f == nullptr) return false;
        bool ok = true;
        try {
            CArchive ar(f, mode);
            Serialize(ar);
            if (mode == CArchive::store) ar.Close();
        } catch (CVrException* e) {
            VrTrace("%s\n", e->GetMessage().c_str());
            e->Delete();
            ok = false;
        } catch (CException* e) {
            e->Delete();
            ok = false;
        } catch (const CArchiveException&) {
            ok = false;
        }
        ok &= std::fclose(f) == 0;
        return ok;
    }
};

BOOL MANUAL_TESTPROC_VRMFC_VR_Serialize(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    STR_VRLIB_UNITTEST_COUNTER* pair = &ctx->lib[UTLIB_VRMFC].pair[0];
    ++pair->calls;
    VrLib_UnitTest_BeginTest(ctx, "MANUAL_TESTPROC_VRMFC_VR_Serialize", 0);
    char path[260];
    VrLib_UnitTest_GetLogFileName("vrmfc-unittest-VR_Serialize-IO-test.prj", 0, path, sizeof path);
    CTestSerializeDoc doc;
    const BOOL saved = doc.Save(path) ? TRUE : FALSE;
    VrLib_UnitTest_CompareInt(ctx, "BOOL", "bTestResult", 1, saved, "");
    VrLib_UnitTest_EndTest(ctx, saved, pair);
    if (!saved) return FALSE;
    const BOOL opened = doc.Open(path) ? TRUE : FALSE;
    VrLib_UnitTest_CompareInt(ctx, "BOOL", "bTestResult", 1, opened, "");
    VrLib_UnitTest_EndTest(ctx, opened, pair);
    return opened;
}

void TraceIntVector(std::vector<int> v)
{
    VrTrace("Vector\n");
    for (int x : v) VrTrace("%d ", x);
    VrTrace("\n");
}

BOOL MANUAL_TESTPROC_VRMFC_VR_CStringEx(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    HandTest t(ctx, "MANUAL_TESTPROC_VRMFC_VR_CStringEx");
    BOOL ok = TRUE;
    const CStringEx a('A');
    ok &= a.size() == 1 && a[0] == 'A' ? TRUE : FALSE;
    const struct {
        CStringEx got;
        const char* expected;
    } rows[] = {
        {CStringEx("ABC"), "ABC"},
        {CStringEx(1, "%d", 0), "1"},
        {CStringEx(3, "%4d", 0), "3"},
        {CStringEx(4, "%3d.d", 0), "4"},
        {CStringEx(1.5, "%02lf", 0), "1.500000"},
        {CStringEx(1234.5, "%.02lf", CStringEx::kThousands), "1,234.50"},
        {CStringEx(-987654321.1234, "%+.04lf", CStringEx::kThousands), "-987,654,321.1234"},
        {CStringEx(1234.5, "%.02lf", 0), "1234.50"},
    };
    for (const auto& r : rows) ok &= r.got == r.expected ? TRUE : FALSE;
    CStringEx s("  \t  ABCDEFG 1234567890 ABCDEFG  \t  ");
    s.Trim();
    ok &= s == "ABCDEFG 1234567890 ABCDEFG" ? TRUE : FALSE;
    ok &= s.AfterChar('B', 1) == "CDEFG 1234567890 ABCDEFG" ? TRUE : FALSE;
    ok &= s.AfterChar('B', 2) == "CDEFG" ? TRUE : FALSE;
    ok &= s.AfterChar('Z', 1).empty() ? TRUE : FALSE;
    ok &= s.AfterLastChar('C') == "DEFG" ? TRUE : FALSE;
    const CStringEx b1 = s.BeforeChar('B', 1);
    ok &= b1.size() == 1 && b1[0] == 'A' ? TRUE : FALSE;
    ok &= s.BeforeChar('B', 2) == "ABCDEFG 1234567890 A" ? TRUE : FALSE;
    ok &= s.BeforeChar('Z', 1) == "ABCDEFG 1234567890 ABCDEFG" ? TRUE : FALSE;
    ok &= s.BeforeLastChar('B') == "ABCDEFG 1234567890 A" ? TRUE : FALSE;
    return t.End(ok);
}

BOOL MANUAL_TESTPROC_VRMFC_VR_CStringExCG(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    HandTest t(ctx, "MANUAL_TESTPROC_VRMFC_VR_CStringExCG");
    {
        const CStringExCG s1("Abc"), s2("Abcabc"), s3("AbcAbc"), s4("AbcAbc"), s5("AbcAbc"), s6("AbcAbc");
        (void)s1, (void)s2, (void)s4, (void)s5, (void)s6;
        const CStringExCG f("Abc:Def");
        const CStringExCG naam("Name: Jan");
        const CStringExCG tel("(415) 555-7777");
        const std::string got[] = {s3.GetField(":", 0),      s3.GetField(":", 1), f.GetField(":", 0), f.GetField(":", 1),
                                   f.GetField(":", 2),       naam.GetField("Name: ", 1), tel.GetBetween("(", ")", 0)};
        for (const std::string& g : got) VrTrace("CStringExCG: \"%s\"\n", g.c_str());
    }
    return t.End(TRUE);
}

BOOL MANUAL_TESTPROC_VRMFC_BitArray1(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    HandTest t(ctx, "MANUAL_TESTPROC_VRMFC_BitArray1");
    VrBitArray bits(100);
    bits.Set(0);
    bits.Set(55);
    bits.Set(85);
    BOOL ok = !bits.IsSet(54) && bits.IsSet(55) && !bits.IsSet(56) ? TRUE : FALSE;
    ok &= !bits.IsSet(84) && bits.IsSet(85) && !bits.IsSet(86) ? TRUE : FALSE;
    ok &= bits.IsSet(0) ? TRUE : FALSE;
    return t.End(ok);
}

BOOL MANUAL_TESTPROC_VRMFC_BitArray2(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    HandTest t(ctx, "MANUAL_TESTPROC_VRMFC_BitArray2");
    VrBitArray bits;
    int err = 0;
    BOOL ok = bits.FromSelectionString(kSelectie, 100, &err) == 1 ? TRUE : FALSE;
    int32_t* flags = static_cast<int32_t*>(std::calloc(100, sizeof(int32_t)));
    if (flags == nullptr) return t.End(FALSE);
    int32_t lerr = 0;
    ok &= LeesNummerLijst(kSelectie, flags, 100, &lerr, 0, 0) == 1 ? TRUE : FALSE;
    for (int i = 0; i < 100; ++i) ok &= bits.IsSet(static_cast<unsigned>(i)) == (flags[i] != 0) ? TRUE : FALSE;
    std::free(flags);
    return t.End(ok);
}

BOOL MANUAL_TESTPROC_VRMFC_UnpackSelectionString1(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    HandTest t(ctx, "MANUAL_TESTPROC_VRMFC_UnpackSelectionString1");
    int32_t err = 0;
    const std::vector<int32_t> got = UnpackSelectionString(kSelectie, &err);
    const std::vector<int32_t> want = {1, 3, 4, 5, 8, 10, 12, 14, 16, 81, 82, 83, 84, 85, 86, 87, 88, 89, 100};
    return t.End(got == want ? TRUE : FALSE);
}

BOOL MANUAL_TESTPROC_VRMFC_StlSortStrings(STR_VRLIB_UNITTEST_CONTEXT*)
{
    std::string names[4] = {"Pieter", "Anna", "Karel", "Petra"};
    const StringOrder order{TRUE};
    std::sort(std::begin(names), std::end(names), order);
    BOOL ok = TRUE;
    for (int i = 1; i < 4; ++i) ok &= (order.ascending ? names[i] > names[i - 1] : names[i] < names[i - 1]) ? TRUE : FALSE;
    return ok;
}

BOOL MANUAL_TESTPROC_VRMFC_StlVector(STR_VRLIB_UNITTEST_CONTEXT*)
{
    int count = 0;
    (void)AddValue{100}(78);
    Counter{&count}(0);
    const std::vector<int> a = {1, 2, 3, 4, 5, 8, 10, 12};
    (void)std::count_if(a.begin(), a.end(), Even{});
    std::vector<int> v = {4, 1, 3, 5, 2, 3, 1, 7};
    TraceIntVector(v);
    (void)std::find_if(v.begin(), v.end(), GreaterThan4{});
    std::sort(v.begin(), v.end(), Descending{});
    TraceIntVector(v);
    (void)std::count_if(v.begin(), v.end(), GreaterThan4{});
    v.erase(std::unique(v.begin(), v.end(), Equal{}), v.end());
    TraceIntVector(v);
    std::vector<int> ten(10);
    std::iota(ten.begin(), ten.end(), 1);
    (void)std::accumulate(ten.begin(), ten.end(), 1, Product{});
    (void)AddValue{42}(8);
    const std::vector<int> src = {4, 1, 3, 5, 2, 3, 1, 7};
    std::vector<int> dst(src.size());
    std::transform(src.begin(), src.end(), dst.begin(), AddValue{1});
    return TRUE;
}

void UnitTest_VRMFC_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    int flag = 0;
    kpunittest::BeginSuiteLog(ctx, "vrmfc-unittest.log.htm", &flag, true);
    TESTPROC_Rel_Info_VRMFC(ctx, Rel_Info_VRMFC(), 0.001);
    TESTPROC_VRMFC_MSVS_CheckVersie(ctx, 17);
    TESTPROC_Init_of_Exit_VRMFC(ctx, "VRTEST", TRUE);
    MANUAL_TESTPROC_VRMFC_VR_Serialize(ctx);
    MANUAL_TESTPROC_VRMFC_VR_CStringEx(ctx);
    MANUAL_TESTPROC_VRMFC_VR_CStringExCG(ctx);
    static const struct {
        double value;
        int decimals;
        double expected, tol;
    } rounds[] = {{1.2345678, 3, 1.235, 0.0001}, {1.2345678, 2, 1.23, 0.001},  {1.2345678, 1, 1.2, 0.001},
                  {1.2345678, 0, 1, 0.001},       {1.2345678, -1, 0, 0.001},    {8.7654321, 3, 8.765, 0.0001},
                  {8.7654321, 2, 8.77, 0.001},    {8.7654321, 1, 8.8, 0.001},   {8.7654321, 0, 9, 0.001},
                  {8.7654321, -1, 10, 0.001},     {8765.4321, -1, 8770, 0.001}, {8765.4321, -2, 8800, 0.001},
                  {8765.4321, -3, 9000, 0.001}};
    for (const auto& r : rounds) TESTPROC_dRound(ctx, r.value, r.decimals, r.expected, r.tol);
    for (int i = 0; i < 10; ++i)
        TESTPROC_fRound(ctx, static_cast<float>(rounds[i].value), rounds[i].decimals, static_cast<float>(rounds[i].expected),
                        rounds[i].tol);
    MANUAL_TESTPROC_VRMFC_BitArray1(ctx);
    MANUAL_TESTPROC_VRMFC_BitArray2(ctx);
    MANUAL_TESTPROC_VRMFC_UnpackSelectionString1(ctx);
    MANUAL_TESTPROC_VRMFC_StlSortStrings(ctx);
    MANUAL_TESTPROC_VRMFC_StlVector(ctx);
    VrLib_UnitTest_EndLog(ctx, &flag);
}

int UnitTest_VRMFC_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    UnitTest_VRMFC_Suite(ctx);
    return ctx->failCount;
}
