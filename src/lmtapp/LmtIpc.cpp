#include "LmtIpc.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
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

// Reads exactly n bytes, waiting at most wachtMs for each piece.
bool LeesAlles(int fd, void* buf, std::size_t n, int wachtMs)
{
    auto* p = static_cast<unsigned char*>(buf);
    while (n > 0) {
        pollfd pf{fd, POLLIN, 0};
        const int r = ::poll(&pf, 1, wachtMs);
        if (r <= 0) return false;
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

bool MaakAdres(const std::string& pad, sockaddr_un& a)
{
    std::memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    if (pad.empty() || pad.size() >= sizeof a.sun_path) return false;
    std::memcpy(a.sun_path, pad.c_str(), pad.size() + 1);
    return true;
}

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
    default:
        return 0;  // 5 to 9, 1202, 1211 (weights and IFC) and unknown codes
    }
}

LmtIpcServer::~LmtIpcServer() { Sluit(); }

bool LmtIpcServer::Open(const std::string& pad)
{
    Sluit();
    sockaddr_un a{};
    if (!MaakAdres(pad, a)) return false;
    // A socket file that nobody answers on is stale (its process ended): replace it.
    int proef = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (proef < 0) return false;
    const bool bezet = ::connect(proef, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(proef);
    if (bezet) return false;
    ::unlink(pad.c_str());
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0) return false;
    const mode_t oud = ::umask(0177);
    const bool ok = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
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
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(pad_.c_str());
    }
    fd_ = -1;
    pad_.clear();
}

bool LmtIpcServer::VerwerkVerbinding(const std::function<int32_t(int32_t, const std::string&)>& behandel, int wachtMs)
{
    if (fd_ < 0) return false;
    const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) return false;
    bool ok = false;
    uid_t peer = 0;
    unsigned char kop[8];
    if (LmtIpcPeerUid(c, peer) && LmtIpcPeerToegestaan(peer, eigenUid_) && LeesAlles(c, kop, sizeof kop, wachtMs)) {
        const int32_t code = static_cast<int32_t>(Lees32(kop));
        const uint32_t lengte = Lees32(kop + 4);
        int32_t antwoord = 0;
        if (lengte <= kLmtIpcMaxPayload) {
            std::string payload(lengte, '\0');
            if (lengte == 0 || LeesAlles(c, payload.data(), lengte, wachtMs)) {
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

bool LmtIpcZend(const std::string& pad, int32_t code, const std::string& payload, int32_t& antwoord, int wachtMs)
{
    sockaddr_un a{};
    if (!MaakAdres(pad, a) || payload.size() > kLmtIpcMaxPayload) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    std::string frame(8, '\0');
    Zet32(reinterpret_cast<unsigned char*>(frame.data()), static_cast<uint32_t>(code));
    Zet32(reinterpret_cast<unsigned char*>(frame.data()) + 4, static_cast<uint32_t>(payload.size()));
    frame += payload;
    unsigned char r[4];
    ok = ok && SchrijfAlles(fd, frame.data(), frame.size()) && LeesAlles(fd, r, sizeof r, wachtMs);
    ::close(fd);
    if (ok) antwoord = static_cast<int32_t>(Lees32(r));
    return ok;
}
