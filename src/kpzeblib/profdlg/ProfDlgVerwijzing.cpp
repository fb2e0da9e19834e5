// Element and reinforcement references between concrete sections.
#include "ProfDlgVerwijzing.h"

#include <cstring>

#include "KpProjectData.h"
#include "KpUtilBet.h"
#include "ProfDlgBoom.h"
#include "VrSmallQueries.h"
#include "kputl_contour.h"

namespace {

constexpr int kRefBeton = 370;  // RefNumberConcreteID, i32, 0-based

// The table line with its "%d" and "%s" filled in order (the texts are ours, the values never formats).
std::string Vul(std::string f, const std::vector<std::string>& waarden)
{
    std::size_t p = 0;
    for (const std::string& w : waarden) {
        const std::size_t a = f.find('%', p);
        if (a == std::string::npos || a + 1 >= f.size()) break;
        f.replace(a, 2, w);
        p = a + w.size();
    }
    return f;
}

std::string Naam(const KpDoorsnede& s)
{
    const char* n = reinterpret_cast<const char*>(s.img.data() + kDoorsnedeOmschrijving);
    std::size_t l = strnlen(n, 48);
    while (l > 0 && n[l - 1] == ' ') --l;
    return std::string(n, l);
}

int Delen(const KpDoorsnede& s) { return static_cast<int>(s.delen.size()); }

}  // namespace

std::string ProfDlg_VerwijzingsMelding(const ProfDlgToestand& t)
{
    if (!t.model) return {};
    const auto& ds = t.model->proj.doorsneden;
    const int n = static_cast<int>(ds.size()), huidig = t.huidig;
    if (huidig < 0 || huidig >= n) return {};
    const KpDoorsnede werk = t.werkkopie.NaarImage();
    if (!ruzer1::UtilBet_IsBetonDoorsnede(werk, *t.model)) return {};
    const DoorsnedeGeg& d = t.werkkopie.d;
    const bool gestapeld = d.ShapeType == CONTOUR_GESTAPELD;
    auto anders = [&](const KpDoorsnede& s) {
        return KpImgI16(s.img.data(), kDoorsnedeType) != d.Type || (gestapeld && Delen(s) != Delen(werk));
    };
    // The stored profile's reference: selecting makes the working copy refer to itself, a loaded project's
    // reference stays in the table.
    const int ref = KpImgI32(ds[static_cast<std::size_t>(huidig)].img.data(), kRefBeton);
    if (ref == huidig || ref < 0 || ref >= n) {
        std::string lijst;
        for (int i = 0; i < n; ++i) {
            const KpDoorsnede& s = ds[static_cast<std::size_t>(i)];
            if (i == huidig || KpImgI32(s.img.data(), kRefBeton) != huidig) continue;
            if (!ruzer1::UtilBet_IsBetonDoorsnede(s, *t.model) || !anders(s)) continue;
            if (lijst.size() > 70) {
                lijst += ",...";
                break;
            }
            lijst += (lijst.empty() ? "" : ", ") + std::to_string(i + 1);
        }
        if (lijst.empty()) return {};
        return Vul(ProfDlg_Tekst("PROF_WAPVERWERR3", 1), {lijst, std::to_string(huidig + 1)});
    }
    const KpDoorsnede& doel = ds[static_cast<std::size_t>(ref)];
    if (!anders(doel)) return {};
    return Vul(ProfDlg_Tekst("PROF_WAPVERWERR2", 1), {std::to_string(huidig + 1), std::to_string(ref + 1), Naam(doel)});
}
