#include "LmtIpc.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "kplib_folders.h"

namespace {

void Zet32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
uint32_t Lees32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

using Klok = std::chrono::steady_clock;

// Reads exactly n bytes before `einde`; false when the peer is slower, stops sending or `wekker` (when not -1)
// becomes readable.
bool LeesAlles(int fd, void* buf, std::size_t n, Klok::time_point einde, int wekker = -1)
{
    auto* p = static_cast<unsigned char*>(buf);
    while (n > 0) {
        const auto over = std::chrono::duration_cast<std::chrono::milliseconds>(einde - Klok::now()).count();
        if (over <= 0) return false;
        pollfd pf[2] = {{fd, POLLIN, 0}, {wekker, POLLIN, 0}};
        const int r = ::poll(pf, wekker >= 0 ? 2 : 1, static_cast<int>(over));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0 || (wekker >= 0 && pf[1].revents != 0)) return false;
        const ssize_t k = ::recv(fd, p, n, 0);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

bool SchrijfAlles(int fd, const void* buf, std::size_t n)
{
    auto* p = static_cast<const unsigned char*>(buf);
    while (n > 0) {
        const ssize_t k = ::send(fd, p, n, MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

// The address of the socket at `pad`. An address holds at most 107 bytes of path; a longer one (a deep home
// folder) is reached through its folder opened on its own, "/proc/self/fd/<n>/<name>", which the kernel resolves
// as it resolves the path itself (the same file, the same permissions). The folder stays open while the address
// is in use.
class Adres {
public:
    explicit Adres(const std::string& pad)
    {
        std::memset(&a_, 0, sizeof a_);
        a_.sun_family = AF_UNIX;
        if (pad.empty() || pad.find('\0') != std::string::npos) return;
        std::string kort = pad;
        if (pad.size() >= sizeof a_.sun_path) {
            const std::size_t schuin = pad.rfind('/');
            if (schuin == std::string::npos || schuin + 1 >= pad.size()) return;
            map_ = ::open(schuin == 0 ? "/" : pad.substr(0, schuin).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (map_ < 0) return;
            kort = "/proc/self/fd/" + std::to_string(map_) + pad.substr(schuin);
            if (kort.size() >= sizeof a_.sun_path) return;
        }
        std::memcpy(a_.sun_path, kort.c_str(), kort.size() + 1);
        ok_ = true;
    }
    ~Adres()
    {
        if (map_ >= 0) ::close(map_);
    }
    Adres(const Adres&) = delete;
    Adres& operator=(const Adres&) = delete;
    bool ok() const { return ok_; }
    sockaddr* sa() { return reinterpret_cast<sockaddr*>(&a_); }
    static constexpr socklen_t lengte = sizeof(sockaddr_un);

private:
    sockaddr_un a_{};
    int map_ = -1;
    bool ok_ = false;
};

bool EindigtOp(const std::string& s, const char* ext)
{
    const std::size_t n = std::strlen(ext);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        char c = s[s.size() - n + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ext[i]) return false;
    }
    return true;
}

}  // namespace

std::string LmtIpcPad() { return kplib::RuntimeDir() + "kplmt.sock"; }

bool LmtIpcPeerToegestaan(uid_t peer, uid_t eigen) { return peer == eigen; }

bool LmtIpcPeerUid(int fd, uid_t& uid)
{
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) return false;
    uid = cred.uid;
    return true;
}

std::string LmtIpcPadUitPayload(const std::string& payload)
{
    if (payload.size() < 2 || payload.size() > 4096) return {};
    if (payload.back() != '\0') return {};
    const std::string pad = payload.substr(0, payload.size() - 1);
    if (pad.find('\0') != std::string::npos) return {};
    return pad;
}

bool LmtIpcIsProjectBestand(const std::string& pad)
{
    if (!EindigtOp(pad, ".lmw") && !EindigtOp(pad, ".xml")) return false;
    struct stat st{};
    return ::stat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int32_t LmtIpcAntwoord(int32_t code, const std::string& payload, const LmtIpcDiensten& diensten)
{
    switch (code) {
    case kIpcOpenProject: {
        const std::string pad = LmtIpcPadUitPayload(payload);
        if (pad.empty() || !LmtIpcIsProjectBestand(pad) || !diensten.openProject) return 0;
        return diensten.openProject(pad) ? 1 : 0;
    }
    case kIpcAanwezig:
        return 1;
    case kIpcVensterActief:
        return 1;  // a sending window has no counterpart here: it counts as enabled
    case kIpcProgrammaSoort:
        return 4;
    case kIpcNaarVoren:
        if (diensten.naarVoren) diensten.naarVoren();
        return 1;
    case kIpcIfcLaden:
    case kIpcIfcProject:
        return diensten.ifc ? diensten.ifc(code, payload) : 0;
    default:
        return 0;  // 5 to 9 (weights) and unknown codes
    }
}

bool LmtIpcVerbind(int fd, const std::string& pad)
{
    Adres a(pad);
    return a.ok() && ::connect(fd, a.sa(), Adres::lengte) == 0;
}

LmtIpcServer::~LmtIpcServer() { Sluit(); }

bool LmtIpcServer::Open(const std::string& pad)
{
    Sluit();
    Adres a(pad);
    if (!a.ok()) return false;
    // A socket file that nobody answers on is stale (its process ended): replace it.
    int proef = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (proef < 0) return false;
    const bool bezet = ::connect(proef, a.sa(), Adres::lengte) == 0;
    ::close(proef);
    if (bezet) return false;
    ::unlink(pad.c_str());
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0) return false;
    const mode_t oud = ::umask(0177);
    const bool ok = ::bind(fd_, a.sa(), Adres::lengte) == 0;
    ::umask(oud);
    if (!ok || ::listen(fd_, 8) != 0) {
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    ::chmod(pad.c_str(), 0600);
    pad_ = pad;
    if (eigenUid_ == static_cast<uid_t>(-1)) eigenUid_ = ::getuid();
    return true;
}

void LmtIpcServer::Sluit()
{
    if (draad_.joinable()) {
        stop_ = true;
        const char b = 1;
        [[maybe_unused]] const ssize_t k = ::write(wekker_[1], &b, 1);
        draad_.join();
    }
    for (int& w : wekker_) {
        if (w >= 0) ::close(w);
        w = -1;
    }
    stop_ = false;
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(pad_.c_str());
    }
    fd_ = -1;
    pad_.clear();
}

bool LmtIpcServer::VerwerkVerbinding(const std::function<int32_t(int32_t, const std::string&)>& behandel, int termijnMs)
{
    if (fd_ < 0) return false;
    const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) return false;
    // One deadline for the whole request: a peer cannot keep the server waiting by sending byte by byte.
    const Klok::time_point einde = Klok::now() + std::chrono::milliseconds(termijnMs);
    bool ok = false;
    uid_t peer = 0;
    unsigned char kop[8];
    if (LmtIpcPeerUid(c, peer) && LmtIpcPeerToegestaan(peer, eigenUid_) &&
        LeesAlles(c, kop, sizeof kop, einde, wekker_[0])) {
        const int32_t code = static_cast<int32_t>(Lees32(kop));
        const uint32_t lengte = Lees32(kop + 4);
        int32_t antwoord = 0;
        if (lengte <= kLmtIpcMaxPayload) {
            std::string payload(lengte, '\0');
            if (lengte == 0 || LeesAlles(c, payload.data(), lengte, einde, wekker_[0])) {
                antwoord = behandel(code, payload);
                ok = true;
            }
        }
        unsigned char a[4];
        Zet32(a, static_cast<uint32_t>(antwoord));
        SchrijfAlles(c, a, sizeof a);
    }
    ::close(c);
    return ok;
}

bool LmtIpcServer::Start(Behandelaar behandel, int termijnMs)
{
    if (fd_ < 0 || draad_.joinable() || !behandel) return false;
    if (::pipe2(wekker_, O_CLOEXEC) != 0) {
        wekker_[0] = wekker_[1] = -1;
        return false;
    }
    stop_ = false;
    draad_ = std::thread([this, behandel = std::move(behandel), termijnMs] {
        while (!stop_) {
            pollfd pf[2] = {{fd_, POLLIN, 0}, {wekker_[0], POLLIN, 0}};
            const int r = ::poll(pf, 2, -1);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0 || pf[1].revents != 0) break;
            if (pf[0].revents != 0)
                VerwerkVerbinding([&](int32_t code, const std::string& p) { return behandel(code, p, stop_); },
                                  termijnMs);
        }
    });
    return true;
}

bool LmtIpcZend(const std::string& pad, int32_t code, const std::string& payload, int32_t& antwoord, int wachtMs)
{
    if (payload.size() > kLmtIpcMaxPayload) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = LmtIpcVerbind(fd, pad);
    std::string frame(8, '\0');
    Zet32(reinterpret_cast<unsigned char*>(frame.data()), static_cast<uint32_t>(code));
    Zet32(reinterpret_cast<unsigned char*>(frame.data()) + 4, static_cast<uint32_t>(payload.size()));
    frame += payload;
    unsigned char r[4];
    ok = ok && SchrijfAlles(fd, frame.data(), frame.size()) &&
         LeesAlles(fd, r, sizeof r, Klok::now() + std::chrono::milliseconds(wachtMs));
    ::close(fd);
    if (ok) antwoord = static_cast<int32_t>(Lees32(r));
    return ok;
}
