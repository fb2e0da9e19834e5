// Requests of other programs of the same user: one Unix-domain socket per user in the runtime folder
// (mode 0700), the peer's uid checked, frames {int32 code, uint32 length, payload} little-endian, answered
// synchronously with one int32.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

constexpr uint32_t kLmtIpcMaxPayload = 64 * 1024;
// A request (header and payload) must arrive whole within this time after its connection was accepted; a
// slower peer gets answer 0 and is cut off.
constexpr int kLmtIpcTermijnMs = 2000;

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

// The answer to a request to open or build a project whose handling waits for the user (the save question, a
// message about the file): it was taken on; what the user answers decides the rest.
constexpr int32_t kLmtIpcBijGebruiker = 2;

// The socket of this user: "<runtime folder>kplmt.sock".
std::string LmtIpcPad();

// Connects the Unix-domain socket `fd` to the socket at `pad`, a path of any length.
bool LmtIpcVerbind(int fd, const std::string& pad);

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
    // 1202 and 1211, the IFC manager's requests (the whole payload); without it they are answered 0.
    std::function<int32_t(int32_t code, const std::string& payload)> ifc;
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
    // Stops the serving thread (a wait for an answer ends through the stop flag) and closes the socket.
    void Sluit();
    int fd() const { return fd_; }
    // Accepts and answers one waiting connection (non-blocking accept). The whole request must arrive within
    // `termijnMs` of the acceptance: a peer that sends slower, or less than its header promises, gets answer
    // 0. Returns false when there was no connection or it was refused.
    bool VerwerkVerbinding(const std::function<int32_t(int32_t, const std::string&)>& behandel,
                           int termijnMs = kLmtIpcTermijnMs);

    // The serving thread's handler: it runs on that thread and may wait for the answer (the window's thread
    // gives it); `stop` is set when the server closes, and a waiting handler then returns at once.
    using Behandelaar = std::function<int32_t(int32_t code, const std::string& payload, const std::atomic<bool>& stop)>;
    // Serves the socket on a thread of its own until Sluit, one connection after another as
    // VerwerkVerbinding does, so that no peer, however slow, holds up the thread that called Start.
    bool Start(Behandelaar behandel, int termijnMs = kLmtIpcTermijnMs);
    bool Draait() const { return draad_.joinable(); }
    // Uid the server compares peers with (the process's own by default; tests change it).
    void ZetEigenUid(uid_t uid) { eigenUid_ = uid; }

private:
    int fd_ = -1;
    std::string pad_;
    uid_t eigenUid_ = static_cast<uid_t>(-1);
    std::thread draad_;
    std::atomic<bool> stop_{false};
    int wekker_[2] = {-1, -1};  // a byte on [1] wakes the serving thread to stop
};

// Sends one request and waits for the answer; false when no program listens or the exchange failed.
bool LmtIpcZend(const std::string& pad, int32_t code, const std::string& payload, int32_t& antwoord, int wachtMs = 5000);
