// Requests of other programs of the same user: one Unix-domain socket per user in the runtime folder
// (mode 0700), the peer's uid checked, frames {int32 code, uint32 length, payload} little-endian, answered
// synchronously with one int32.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>

constexpr uint32_t kLmtIpcMaxPayload = 64 * 1024;

// Codes the program knows.
enum LmtIpcCode : int32_t {
    kIpcOpenProject = 31101,
    kIpcAanwezig = 11,
    kIpcVensterActief = 1200,
    kIpcProgrammaSoort = 1201,
    kIpcIfcLaden = 1202,
    kIpcIfcProject = 1211,
    kIpcNaarVoren = 1299,
};

// The socket of this user: "<runtime folder>kplmt.sock".
std::string LmtIpcPad();

// True when a peer with uid `peer` may talk to a process of uid `eigen`.
bool LmtIpcPeerToegestaan(uid_t peer, uid_t eigen);
// The uid of the peer of a connected socket (SO_PEERCRED); false when unknown.
bool LmtIpcPeerUid(int fd, uid_t& uid);

// The path of a 31101 payload: non-empty, NUL-terminated at its last byte, no NUL before it, at most 4095
// bytes of path. Empty when the payload is not such a path.
std::string LmtIpcPadUitPayload(const std::string& payload);
// A project file that may be opened on request: an existing regular file named .lmw or .xml.
bool LmtIpcIsProjectBestand(const std::string& pad);

// What the program does for the requests that reach it.
struct LmtIpcDiensten {
    // 31101: asks the save question, then opens the project; true when it was opened.
    std::function<bool(const std::string& pad)> openProject;
    // 1299: brings the main window to the front.
    std::function<void()> naarVoren;
};

// The answer to one request (codes of subsystems that this program does not have answer 0).
int32_t LmtIpcAntwoord(int32_t code, const std::string& payload, const LmtIpcDiensten& diensten);

class LmtIpcServer {
public:
    LmtIpcServer() = default;
    ~LmtIpcServer();
    LmtIpcServer(const LmtIpcServer&) = delete;
    LmtIpcServer& operator=(const LmtIpcServer&) = delete;

    // Listens on `pad`; a stale socket file is replaced, a socket another process serves is left alone
    // (false). The socket file is made mode 0600.
    bool Open(const std::string& pad);
    void Sluit();
    int fd() const { return fd_; }
    // Accepts and answers one waiting connection (non-blocking accept; the frame read waits at most
    // `wachtMs`). Returns false when there was none or it was refused.
    bool VerwerkVerbinding(const std::function<int32_t(int32_t, const std::string&)>& behandel, int wachtMs = 2000);
    // Uid the server compares peers with (the process's own by default; tests change it).
    void ZetEigenUid(uid_t uid) { eigenUid_ = uid; }

private:
    int fd_ = -1;
    std::string pad_;
    uid_t eigenUid_ = static_cast<uid_t>(-1);
};

// Sends one request and waits for the answer; false when no program listens or the exchange failed.
bool LmtIpcZend(const std::string& pad, int32_t code, const std::string& payload, int32_t& antwoord, int wachtMs = 5000);
