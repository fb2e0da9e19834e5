// Helpers of the prescribed-reinforcement window tests: the offscreen application, a view painted into an image
// (saved in $VR_SCREENSHOT_DIR when set) with the texts and lines it drew.
#pragma once

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "CGrafVensterWidget.h"
#include "GrafVensters.h"

namespace vwaptest {

inline QApplication* Applicatie() {
    static int argc = 1;
    static char naam[] = "vwap_ui_tests";
    static char* argv[] = {naam, nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // never destroyed: the fonts a test used may not outlive a destroyed application at exit
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QApplication::instance());
}

// Paints the window with `teken` into a 1000 x 620 image and returns the texts it drew.
template <class F>
std::vector<std::string> Teken(GrafVenster& v, F teken, const char* naam) {
    const QImage beeld = CGrafVensterWidget::Render(v, teken, 1000, 620);
    if (beeld.isNull()) return {};
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR")) beeld.save(QString::fromUtf8(map) + "/" + naam + ".png");
    std::vector<std::string> t;
    if (v.ctx.fig.tekening)
        for (const KpgOpdracht& o : v.ctx.fig.tekening->opdrachten)
            if (o.soort == KpgOpdracht::Tekst) t.push_back(o.tekst);
    return t;
}

// Lines of the last painting drawn in a colour.
inline int LijnenInKleur(const GrafVenster& v, KpgRgb kleur) {
    int n = 0;
    if (v.ctx.fig.tekening)
        for (const KpgOpdracht& o : v.ctx.fig.tekening->opdrachten)
            if (o.soort == KpgOpdracht::Lijn && o.pen.kleur == kleur) ++n;
    return n;
}

inline bool Bevat(const std::vector<std::string>& t, const std::string& w) {
    return std::find(t.begin(), t.end(), w) != t.end();
}
inline bool BevatBegin(const std::vector<std::string>& t, const std::string& w) {
    return std::any_of(t.begin(), t.end(), [&](const std::string& s) { return s.rfind(w, 0) == 0; });
}

}  // namespace vwaptest
