// Tests of the serialisation archive: XML list shape, record IDs, root check, keywords, messages, binary stream.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CVrArchive.h"
#include "VrArchiveFields.h"
#include "kpio_atomic.h"
#include "kplib_selftest.h"

namespace {

std::string TempPath(const std::string& name) {
    const char* home = std::getenv("KPLMT_HOME");
    std::filesystem::path dir = home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    dir /= "archive-tests";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

const char* const kSupportKinds[] = {"0=Free", "1=Fixed", "2=Spring", "3=Displacement"};

std::string Doc(const std::string& body) {
    return "<?xml version=\"1.0\"?><Korvane_Structural_Analysis>" + body + "</Korvane_Structural_Analysis>";
}

}  // namespace

TEST(CVrArchive, ListOfThreeGetsIdsAndListOfOneGetsAnEmptyTwin) {
    const std::string path = TempPath("lists.xml");
    std::remove(path.c_str());
    {
        CVrArchive ar;
        ASSERT_TRUE(ar.Open(path, CVrArchive::ModeXml, true));
        ASSERT_TRUE(ar.InitRoot(true));
        int n = 0;
        ASSERT_TRUE(ar.BeginList("Beams", n));
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(ar.BeginRecord("Beam", i));
            int32_t v = 10 * i;
            ar.XmlIntField("Value", v, 0);
        }
        ar.EndList();
        ASSERT_TRUE(ar.BeginList("Nodes", n));
        ASSERT_TRUE(ar.BeginRecord("Node", 0));
        ar.EndList();
        EXPECT_TRUE(ar.Close());
    }
    CVrArchive ar;
    ASSERT_TRUE(ar.Open(path, CVrArchive::ModeXml, false));
    ASSERT_TRUE(ar.InitRoot(false));
    int n = -1;
    ASSERT_TRUE(ar.BeginList("Beams", n));
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(ar.CheckRecordIds());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ar.BeginRecord("Beam", i));
        EXPECT_EQ(ar.GetCurrentRecord().GetVariable(0).GetName(), "ID");
        EXPECT_EQ(ar.GetCurrentRecord().FindVariableZ("ID").GetValue(), std::to_string(i + 1));
    }
    ASSERT_TRUE(ar.BeginList("Nodes", n));
    EXPECT_EQ(ar.GetCurrentList().GetChildrenNum(), 2u);
    EXPECT_EQ(ar.GetCurrentList().GetChild(1).GetElementName(), "Node");
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(ar.BeginRecord("Node", 1));
}

TEST(CVrArchive, WrongIdGivesMessage137ButRecordsStayReadable) {
    CVrArchive ar;
    ASSERT_TRUE(ar.OpenXmlText(Doc("<L><R ID=\"1\"/><R ID=\"3\"/><R ID=\"4\"/></L>")));
    ASSERT_TRUE(ar.InitRoot(false));
    int n = 0;
    ASSERT_TRUE(ar.BeginList("L", n));
    EXPECT_FALSE(ar.CheckRecordIds());
    ASSERT_EQ(ar.GetMeldingen().size(), 1u);
    EXPECT_EQ(ar.GetMeldingen()[0].nummer, 137);
    EXPECT_EQ(ar.GetMeldingen()[0].tekst, "XML-Groep: L regel 2 heeft geen correcte ID.");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ar.BeginRecord("R", i));
}

TEST(CVrArchive, RecordWithoutIdEndsWithMessage137) {
    CVrArchive ar;
    ASSERT_TRUE(ar.OpenXmlText(Doc("<L><R ID=\"1\"/><R X=\"5\"/></L>")));
    ASSERT_TRUE(ar.InitRoot(false));
    int n = 0;
    ASSERT_TRUE(ar.BeginList("L", n));
    EXPECT_TRUE(ar.BeginRecord("R", 0));
    EXPECT_FALSE(ar.BeginRecord("R", 1));
    ASSERT_EQ(ar.GetMeldingen().size(), 1u);
    EXPECT_EQ(ar.GetMeldingen()[0].nummer, 137);
}

// A number field takes only what its type holds: a whole number within its width, a finite real within its
// range. Anything else keeps the default and is message 159 naming the record and the key.
TEST(CVrArchive, IntegerFieldBeyondEveryIntegerIsNotANumber) {
    CVrArchive ar;
    ASSERT_TRUE(ar.OpenXmlText(Doc("<L><R ID=\"1\" Big=\"1e35\" Cut=\"-3.7\" Whole=\"-3.0\" Wide=\"65538\" "
                                   "Edge=\"-32768\" Nan=\"nan\" Huge=\"1e39\" Inf=\"1e999\" Fine=\"1e38\"/></L>")));
    ASSERT_TRUE(ar.InitRoot(false));
    int n = 0;
    ASSERT_TRUE(ar.BeginList("L", n));
    ASSERT_TRUE(ar.BeginRecord("R", 0));
    int32_t big = 1;
    EXPECT_FALSE(ar.XmlIntField("Big", big, 9));
    EXPECT_EQ(big, 9);
    int16_t s = 1;
    EXPECT_FALSE(ar.XmlShortField("Cut", s, 9));  // a fraction is no whole number: not cut to -3
    EXPECT_EQ(s, 9);
    EXPECT_TRUE(ar.XmlShortField("Whole", s, 9));
    EXPECT_EQ(s, -3);
    EXPECT_FALSE(ar.XmlShortField("Wide", s, 9));  // no wrap to 2
    EXPECT_EQ(s, 9);
    EXPECT_TRUE(ar.XmlShortField("Edge", s, 9));
    EXPECT_EQ(s, -32768);
    float f = 1;
    EXPECT_FALSE(ar.XmlFloatField("Nan", f, 2));
    EXPECT_FALSE(ar.XmlFloatField("Huge", f, 2));
    EXPECT_EQ(f, 2.0f);
    double d = 1;
    EXPECT_FALSE(ar.XmlDoubleField("Inf", d, 2));
    EXPECT_TRUE(ar.XmlFloatField("Fine", f, 2));
    EXPECT_EQ(f, 1e38f);
    const std::vector<VrArchiveMelding> m = ar.GetMeldingen();
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[0].tekst, "XML-Groep: L regel: 1 item: Big heeft een foute waarde 1e35");
    EXPECT_EQ(m[2].tekst, "XML-Groep: L regel: 1 item: Wide heeft een foute waarde 65538");
    for (const VrArchiveMelding& x : m) EXPECT_EQ(x.soort, 6);
}

TEST(CVrArchive, RootNameIsCheckedWithoutRegardToCase) {
    CVrArchive ok;
    ASSERT_TRUE(ok.OpenXmlText("<korvane_structural_analysis/>"));
    EXPECT_TRUE(ok.InitRoot(false));

    CVrArchive bad;
    ASSERT_TRUE(bad.OpenXmlText("<Other><L/></Other>"));
    EXPECT_FALSE(bad.InitRoot(false));
    ASSERT_EQ(bad.GetMeldingen().size(), 1u);
    EXPECT_EQ(bad.GetMeldingen()[0].tekst, "Fout in XML groep: Korvane_Structural_Analysis");
    int n = 5;
    EXPECT_FALSE(bad.BeginList("L", n));
    EXPECT_EQ(n, 0);
}

struct EnumCase {
    const char* text;
    int32_t expected;
    bool message;
};
void PrintTo(const EnumCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class CVrArchiveEnum : public ::testing::TestWithParam<EnumCase> {};

TEST_P(CVrArchiveEnum, ReadsKeywordsNumbersAndUniquePrefixes) {
    const EnumCase& c = GetParam();
    CVrArchive ar;
    ASSERT_TRUE(ar.OpenXmlText(Doc(std::string("<SupportTypes><SupportType ID=\"1\" Kind=\"") + c.text +
                                   "\"/></SupportTypes>")));
    ASSERT_TRUE(ar.InitRoot(false));
    int n = 0;
    ASSERT_TRUE(ar.BeginList("SupportTypes", n));
    ASSERT_TRUE(ar.BeginRecord("SupportType", 0));
    int32_t v = 0;
    ar.SerializeEnum("Kind", v, 1, kSupportKinds, 4);
    EXPECT_EQ(v, c.expected);
    ASSERT_EQ(ar.GetMeldingen().size(), c.message ? 1u : 0u);
    if (c.message) {
        EXPECT_EQ(ar.GetMeldingen()[0].tekst,
                  std::string("XML-Groep: SupportTypes regel: 1 item: Kind heeft een foute waarde ") + c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Keywords, CVrArchiveEnum,
                         ::testing::Values(EnumCase{"fixed", 1, false}, EnumCase{"Sp", 2, false},
                                           EnumCase{"3", 3, false}, EnumCase{"Displacement  ", 3, false},
                                           EnumCase{"-7", -7, false}, EnumCase{"Foo", 1, true},
                                           EnumCase{"Xyz", 1, true}));

TEST(CVrArchive, ValueOutsideTheListIsWrittenAsItsNumber) {
    EXPECT_EQ(VrArchiveValueToKeyword(3, kSupportKinds, 4), "Displacement");
    EXPECT_EQ(VrArchiveValueToKeyword(42, kSupportKinds, 4), "42");
    EXPECT_EQ(VrArchiveKeywordToValue("42", kSupportKinds, 4, false), 42);
    EXPECT_EQ(VrArchiveKeywordToValue("Sp", kSupportKinds, 4, true), kVrKeywordUnknown);
}

TEST(CVrArchive, MinusKeysAreNeverWrittenAndReadTheirDefault) {
    const std::string path = TempPath("minus.xml");
    std::remove(path.c_str());
    {
        CVrArchive ar;
        ASSERT_TRUE(ar.Open(path, CVrArchive::ModeXml, true));
        ar.InitRoot(true);
        int n;
        ar.BeginList("L", n);
        ar.BeginRecord("R", 0);
        int16_t s = 5;
        double d = 2.5;
        ar.XmlShortField("-RecLen", s, 0);
        ar.XmlDoubleField("X", d, 0);
        char text[8] = "abc";
        ar.SerializeText("-Name", text, sizeof text);
        ar.EndList();
        ar.Close();
    }
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all.find("RecLen"), std::string::npos);
    EXPECT_EQ(all.find("Name"), std::string::npos);
    EXPECT_NE(all.find("X=\"2.5\""), std::string::npos);

    CVrArchive ar;
    // A hand-made file may carry binary-only keys; they are ignored.
    ASSERT_TRUE(ar.OpenXmlText(Doc("<L><R ID=\"1\" -RecLen=\"9\" Y=\"1\" -X='4'/></L>")));
    ar.InitRoot(false);
    int n;
    ar.BeginList("L", n);
    ASSERT_TRUE(ar.BeginRecord("R", 0));
    int16_t s = 77;
    ar.XmlShortField("-RecLen", s, 160);
    EXPECT_EQ(s, 160);
    double missing = 4.0;
    ar.XmlDoubleField("X", missing, 1.5);
    EXPECT_EQ(missing, 1.5);
    EXPECT_EQ(ar.GetCurrentRecord().GetVariableNum(), 2u);
    EXPECT_EQ(ar.GetCurrentRecord().FindVariableZ("Y").GetValue(), "1");
}

TEST(CVrArchive, MissingFileNamesThePathOrOnlyTheFileNameWhenUnattended) {
    const std::string path = TempPath("does-not-exist.xml");
    std::remove(path.c_str());
    {
        CVrArchive ar;
        EXPECT_FALSE(ar.Open(path, CVrArchive::ModeXml, false));
        ASSERT_EQ(ar.GetMeldingen().size(), 1u);
        EXPECT_EQ(ar.GetMeldingen()[0].tekst, "Kan bestand niet openen: " + path);
    }
    KPLIB_SetShellVerb(15, 1);
    CVrArchive ar;
    EXPECT_FALSE(ar.Open(path, CVrArchive::ModeBinary, false));
    KPLIB_SetShellVerb(15, 0);
    ASSERT_EQ(ar.GetMeldingen().size(), 1u);
    EXPECT_EQ(ar.GetMeldingen()[0].tekst, "Kan bestand niet openen: does-not-exist.xml");
}

TEST(CVrArchive, SyntaxErrorGivesMessage138) {
    const std::string path = TempPath("broken.xml");
    WriteFile(path, "<?xml version=\"1.0\"?><Korvane_Structural_Analysis><L><R ID=\"1\"></L>");
    CVrArchive ar;
    EXPECT_FALSE(ar.Open(path, CVrArchive::ModeXml, false));
    ASSERT_EQ(ar.GetMeldingen().size(), 1u);
    EXPECT_EQ(ar.GetMeldingen()[0].nummer, 138);
    EXPECT_FALSE(ar.ShowMeldingen());
}

TEST(CVrArchive, BeginElementContinuesTheNumbering) {
    std::string recs;
    for (int i = 1; i <= 7; ++i) recs += "<R ID=\"" + std::to_string(i) + "\" A=\"x\"/>";
    CVrArchive ar;
    ASSERT_TRUE(ar.OpenXmlText(Doc("<E>" + recs + "</E>")));
    ar.InitRoot(false);
    EXPECT_EQ(ar.BeginElement("E"), 7);
    EXPECT_EQ(ar.BeginElement("New"), 0);
    EXPECT_TRUE(ar.GetRootElement().FindElementZ("New"));
}

TEST(CVrArchive, EmptyRecordsAtTheEndAreNotCounted) {
    CVrArchive ar;
    ASSERT_TRUE(ar.OpenXmlText(
        Doc("<L><R ID=\"1\"/><R A=\"  \"/><R ID=\"3\" A=\"x\"/><R/><R A=\"           \"/></L>")));
    ar.InitRoot(false);
    int n = 0;
    ar.BeginList("L", n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(ar.GetRecordCount(false), 5);
    EXPECT_TRUE(VrXmlElementIsEmpty(ar.GetCurrentList().GetChild(1)));
    EXPECT_FALSE(VrXmlElementIsEmpty(ar.GetCurrentList().GetChild(0)));  // "ID" is not blank
}

TEST(CVrArchive, TextFieldsAreCodePage1252InTheBufferAndUtf8InTheDocument) {
    const std::string path = TempPath("text.xml");
    std::remove(path.c_str());
    {
        CVrArchive ar;
        ASSERT_TRUE(ar.Open(path, CVrArchive::ModeXml, true));
        ar.InitRoot(true);
        int n;
        ar.BeginList("L", n);
        ar.BeginRecord("R", 0);
        char text[24] = "HEA \xD8 20 \xB1";
        ar.SerializeText("Description", text, sizeof text);
        ar.Close();
    }
    std::ifstream in(path, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(all.find("HEA \xC3\x98 20 \xC2\xB1"), std::string::npos);

    CVrArchive ar;
    ASSERT_TRUE(ar.Open(path, CVrArchive::ModeXml, false));
    ar.InitRoot(false);
    int n;
    ar.BeginList("L", n);
    ar.BeginRecord("R", 0);
    char back[6];
    ar.SerializeText("Description", back, sizeof back);
    EXPECT_STREQ(back, "HEA \xD8");  // cut to the buffer, always terminated
}

TEST(CVrArchive, Windows1252DocumentsAreRead) {
    CVrArchive ar;
    ASSERT_TRUE(ar.OpenXmlText("<?xml version=\"1.0\" encoding=\"Windows-1252\"?>"
                               "<Korvane_Structural_Analysis><L><R ID=\"1\" T=\"\xD8 12\"/></L>"
                               "</Korvane_Structural_Analysis>"));
    ASSERT_TRUE(ar.InitRoot(false));
    int n;
    ar.BeginList("L", n);
    ar.BeginRecord("R", 0);
    EXPECT_EQ(ar.GetCurrentRecord().FindVariableZ("T").GetValue(), "\xC3\x98 12");
}

TEST(CArchive, ShortReadThrowsEndOfFileAndWriteOnLoadingThrows) {
    CArchive ar(CArchive::load, {1, 2, 3});
    EXPECT_EQ(ar.ReadI16(), 0x0201);
    try {
        ar.ReadI32();
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.GetCause(), CArchiveException::endOfFile);
    }
    EXPECT_THROW(ar.WriteU8(1), CArchiveException);
}

TEST(CArchive, FileArchiveCrossesItsBufferBoundary) {
    const std::string path = TempPath("big.bin");
    {
        CVrArchive ar;
        ASSERT_TRUE(ar.Open(path, CVrArchive::ModeBinary, true));
        for (int i = 0; i < 3000; ++i) ar.GetArchive()->WriteI32(i);
        ASSERT_TRUE(ar.Close());
    }
    EXPECT_EQ(std::filesystem::file_size(path), 12000u);
    CVrArchive ar;
    ASSERT_TRUE(ar.Open(path, CVrArchive::ModeBinary, false));
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(ar.GetArchive()->ReadI32(), i);
    EXPECT_THROW(ar.GetArchive()->ReadU8(), CArchiveException);
}

namespace {
std::string LeesAlles(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
int Tijdelijke(const std::string& p) {
    const std::filesystem::path f(p);
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(f.parent_path()))
        if (e.path().filename().string().rfind(f.filename().string() + ".tmp", 0) == 0) ++n;
    return n;
}
// Saves n bytes in binary mode; true when the whole save, Close included, succeeded.
bool BinairOpslaan(const std::string& pad, int n) {
    CVrArchive ar;
    if (!ar.Open(pad, CVrArchive::ModeBinary, true)) return false;
    bool ok = true;
    try {
        for (int i = 0; i < n; ++i) ar.GetArchive()->WriteU8(static_cast<uint8_t>(i));
    } catch (const CArchiveException&) {
        ok = false;
    }
    return ar.Close() && ok;
}
}  // namespace

// A binary save that fails midway (the write hook stands for a full disk) reports failure and leaves the old
// file byte for byte, with no temporary file behind.
TEST(CVrArchive, FailedBinarySaveLeavesTheOldFile) {
    const std::string pad = TempPath("oud.bin");
    const std::string oud("old\0file\xff", 9);
    WriteFile(pad, oud);
    VR_SetAtomicWriteFailureHook([](std::size_t geschreven) { return geschreven >= 8192; });
    EXPECT_FALSE(BinairOpslaan(pad, 50000));
    VR_SetAtomicWriteFailureHook(nullptr);
    EXPECT_EQ(LeesAlles(pad), oud);
    EXPECT_EQ(Tijdelijke(pad), 0);
    // A save that stops for a reason of its own leaves the old file too.
    {
        CVrArchive ar;
        ASSERT_TRUE(ar.Open(pad, CVrArchive::ModeBinary, true));
        ar.GetArchive()->WriteI32(7);
        ar.AbortStore();
    }
    EXPECT_EQ(LeesAlles(pad), oud);
    EXPECT_EQ(Tijdelijke(pad), 0);
    // A whole save replaces it.
    EXPECT_TRUE(BinairOpslaan(pad, 50000));
    EXPECT_EQ(std::filesystem::file_size(pad), 50000u);
    EXPECT_EQ(Tijdelijke(pad), 0);
}

// The same with a real write error: a child process whose file size limit (RLIMIT_FSIZE) ends the writes at
// 16 KiB, as a full file system would.
TEST(CVrArchive, BinarySaveOntoAFullFileSystemLeavesTheOldFile) {
    const std::string pad = TempPath("vol.bin");
    const std::string oud(1000, 'o');
    WriteFile(pad, oud);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit grens{16384, 16384};
        ::setrlimit(RLIMIT_FSIZE, &grens);
        ::_exit(BinairOpslaan(pad, 200000) ? 1 : 0);
    }
    int st = 0;
    ::waitpid(kind, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << "the save reported success";
    EXPECT_EQ(LeesAlles(pad), oud);
    EXPECT_EQ(Tijdelijke(pad), 0);
}
