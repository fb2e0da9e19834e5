// Tests of the local socket of other programs: frames, answers, the checks of 31101 and the peer's uid.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "LmtIpc.h"
#include "kplib_folders.h"

namespace {

struct IpcOpstelling : ::testing::Test {
    std::string map = kplib::RuntimeDir();
    std::string pad = map + "test-ipc.sock";
    LmtIpcServer server;
    std::vector<std::string> geopend;
    LmtIpcDiensten diensten;

    void SetUp() override
    {
        ASSERT_TRUE(server.Open(pad));
        diensten.openProject = [this](const std::string& p) {
            geopend.push_back(p);
            return true;
        };
    }
    // Sends a raw frame from another thread and lets the server answer it.
    bool Wissel(const std::string& frame, int32_t& antwoord)
    {
        bool ok = false;
        std::thread t([&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (LmtIpcVerbind(fd, pad) &&
                ::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size())) {
                ::shutdown(fd, SHUT_WR);
                unsigned char r[4];
                if (::recv(fd, r, 4, MSG_WAITALL) == 4) {
                    antwoord = int32_t(r[0] | r[1] << 8 | r[2] << 16 | uint32_t(r[3]) << 24);
                    ok = true;
                }
            }
            ::close(fd);
        });
        pollfd pf{server.fd(), POLLIN, 0};
        ::poll(&pf, 1, 5000);
        server.VerwerkVerbinding([this](int32_t c, const std::string& p) { return LmtIpcAntwoord(c, p, diensten); }, 300);
        t.join();
        return ok;
    }
    static std::string Frame(int32_t code, uint32_t lengte, const std::string& payload)
    {
        std::string f(8, '\0');
        for (int i = 0; i < 4; ++i) {
            f[i] = static_cast<char>(static_cast<uint32_t>(code) >> (8 * i));
            f[4 + i] = static_cast<char>(lengte >> (8 * i));
        }
        return f + payload;
    }
    int32_t Vraag(int32_t code, const std::string& payload)
    {
        int32_t a = -99;
        EXPECT_TRUE(Wissel(Frame(code, static_cast<uint32_t>(payload.size()), payload), a));
        return a;
    }
};

TEST_F(IpcOpstelling, VasteAntwoorden)
{
    EXPECT_EQ(Vraag(11, ""), 1);
    EXPECT_EQ(Vraag(1201, ""), 4);
    EXPECT_EQ(Vraag(1200, ""), 1);
    for (int32_t c : {5, 6, 7, 8, 9, 1202, 1211, 4711}) EXPECT_EQ(Vraag(c, std::string("x\0", 2)), 0) << c;
}

TEST_F(IpcOpstelling, OpenProjectAlleenBestaandProjectBestand)
{
    const std::string project = map + "ipc-project.lmw";
    const std::string anders = map + "ipc-tekst.txt";
    std::ofstream(project) << "x";
    std::ofstream(anders) << "x";
    EXPECT_EQ(Vraag(31101, project + '\0'), 1);
    ASSERT_EQ(geopend.size(), 1u);
    EXPECT_EQ(geopend[0], project);
    EXPECT_EQ(Vraag(31101, map + "bestaat-niet.lmw" + '\0'), 0);  // missing
    EXPECT_EQ(Vraag(31101, anders + '\0'), 0);                     // not a project file
    EXPECT_EQ(Vraag(31101, project), 0);                           // no NUL
    EXPECT_EQ(Vraag(31101, project + '\0' + "x" + '\0'), 0);       // NUL inside
    // A length larger than what was sent, and one above the limit: answered 0.
    int32_t a = -99;
    EXPECT_TRUE(Wissel(Frame(31101, 400, project + '\0'), a));
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(Wissel(Frame(31101, kLmtIpcMaxPayload + 1, project + '\0'), a));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(geopend.size(), 1u);
    std::remove(project.c_str());
    std::remove(anders.c_str());
}

TEST_F(IpcOpstelling, AndereGebruikerGeweigerd)
{
    EXPECT_TRUE(LmtIpcPeerToegestaan(1000, 1000));
    EXPECT_FALSE(LmtIpcPeerToegestaan(0, 1000));
    EXPECT_FALSE(LmtIpcPeerToegestaan(1001, 1000));
    // A server that believes it belongs to another user refuses this process's requests.
    server.ZetEigenUid(::getuid() + 1);
    int32_t a = -99;
    Wissel(Frame(11, 0, ""), a);
    EXPECT_NE(a, 1);
    server.ZetEigenUid(::getuid());
    EXPECT_EQ(Vraag(11, ""), 1);
}

TEST_F(IpcOpstelling, ClientEnTweedeServer)
{
    // A second server on the same socket is refused while the first serves.
    LmtIpcServer tweede;
    EXPECT_FALSE(tweede.Open(pad));
    // Its probe connection sends nothing: the server drops it after the wait.
    EXPECT_FALSE(server.VerwerkVerbinding([](int32_t, const std::string&) { return 1; }, 50));
    int32_t a = 0;
    std::thread t([&] { EXPECT_TRUE(LmtIpcZend(pad, 1201, "", a)); });
    pollfd pf{server.fd(), POLLIN, 0};
    ::poll(&pf, 1, 5000);
    server.VerwerkVerbinding([this](int32_t c, const std::string& p) { return LmtIpcAntwoord(c, p, diensten); });
    t.join();
    EXPECT_EQ(a, 4);
    // A stale socket file (no process behind it) is replaced.
    server.Sluit();
    int32_t b = 0;
    EXPECT_FALSE(LmtIpcZend(pad, 11, "", b));
    EXPECT_TRUE(tweede.Open(pad));
}

// A runtime folder deep in a long home: the socket's path is longer than a socket address holds (107 bytes).
// The program must still serve and reach it, and a second server must still see the first (not replace it).
TEST(IpcLangPad, EenSocketDiepInEenLangeMapWerkt)
{
    std::string map = kplib::RuntimeDir() + "ipc-lang-" + std::string(60, 'm') + "/" + std::string(60, 'n') + "/";
    std::filesystem::create_directories(map);
    const std::string pad = map + "kplmt.sock";
    ASSERT_GT(pad.size(), 107u);
    LmtIpcServer server;
    ASSERT_TRUE(server.Open(pad));
    struct stat st{};
    ASSERT_EQ(::stat(pad.c_str(), &st), 0);  // the socket file lies at its own path, not elsewhere
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    LmtIpcServer tweede;
    EXPECT_FALSE(tweede.Open(pad));
    EXPECT_FALSE(server.VerwerkVerbinding([](int32_t, const std::string&) { return 1; }, 50));  // its probe
    int32_t a = 0;
    std::thread t([&] { EXPECT_TRUE(LmtIpcZend(pad, 1201, "", a)); });
    pollfd pf{server.fd(), POLLIN, 0};
    ::poll(&pf, 1, 5000);
    server.VerwerkVerbinding([](int32_t c, const std::string& p) { return LmtIpcAntwoord(c, p, {}); });
    t.join();
    EXPECT_EQ(a, 4);
    server.Sluit();
    EXPECT_NE(::access(pad.c_str(), F_OK), 0);  // closing removes the socket file
    std::filesystem::remove_all(kplib::RuntimeDir() + "ipc-lang-" + std::string(60, 'm'));
}

// The serving thread gives a peer one deadline for its whole request: one that sends byte by byte is cut off
// when it passes, without being handled, and the request that waited behind it is answered.
TEST_F(IpcOpstelling, EenTrageZenderKrijgtEenTermijnVoorHetHeleVerzoek)
{
    std::atomic<int> behandeld{0};
    ASSERT_TRUE(server.Start(
        [&](int32_t c, const std::string& p, const std::atomic<bool>&) {
            ++behandeld;
            return LmtIpcAntwoord(c, p, diensten);
        },
        600));
    const std::string frame = Frame(11, 0, "");
    std::atomic<int> verstuurd{0};
    std::thread traag([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (LmtIpcVerbind(fd, pad)) {
            // 8 bytes at 250 ms a byte: 1.75 s for a request whose deadline is 0.6 s.
            for (char b : frame) {
                if (::send(fd, &b, 1, MSG_NOSIGNAL) != 1) break;
                ++verstuurd;
                pollfd pf{fd, POLLIN, 0};
                if (::poll(&pf, 1, 250) > 0) break;  // the server closed the connection
            }
        }
        ::close(fd);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int32_t antwoord = 0;
    EXPECT_TRUE(LmtIpcZend(pad, 1201, "", antwoord, 5000));  // served once the slow peer is cut off
    EXPECT_EQ(antwoord, 4);
    traag.join();
    EXPECT_LT(verstuurd.load(), 8);
    EXPECT_EQ(behandeld.load(), 1);
    server.Sluit();
}

// Closing the server ends a handler that waits for its answer (the window's thread is gone): the close does not
// hang, and the socket is closed.
TEST_F(IpcOpstelling, SluitenBeeindigtEenWachtendeBehandeling)
{
    std::atomic<bool> wacht{false};
    ASSERT_TRUE(server.Start([&](int32_t, const std::string&, const std::atomic<bool>& stop) {
        wacht = true;
        while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return 1;
    }));
    EXPECT_TRUE(server.Draait());
    int32_t antwoord = 0;
    bool ok = true;
    std::thread klant([&] { ok = LmtIpcZend(pad, 11, "", antwoord, 5000); });
    while (!wacht) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    server.Sluit();
    EXPECT_FALSE(server.Draait());
    klant.join();
    EXPECT_TRUE(!ok || antwoord == 1);
    EXPECT_EQ(server.fd(), -1);
}

}  // namespace
