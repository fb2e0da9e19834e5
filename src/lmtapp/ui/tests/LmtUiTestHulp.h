// Helpers of the program's window tests: the one application object, the bound text library, a modal dialog
// handled once it is up, and a window photographed into $VR_SCREENSHOT_DIR when it is set.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <string>

#include "kplib_taal.h"

namespace lmtuitest {

inline QApplication* App() {
    if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())) return a;
    static int argc = 1;
    static char naam[] = "lmtapp_ui_tests";
    static char* argv[] = {naam, nullptr};
    return new QApplication(argc, argv);
}

inline bool Bind() {
    if (KPLIB_GetTxtLib()) return true;
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    const float release = major + minor / 100.0f + build / 10000.0f;
    return KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", release, 1, nullptr) != nullptr;
}

inline void OpDialoog(std::function<void(QWidget*)> f) {
    QTimer::singleShot(0, [f] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        f(d);
    });
}

inline void Plaatje(QWidget* w, const char* naam) {
    QApplication::processEvents();
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR"))
        w->grab().save(QString::fromUtf8(std::string(map) + "/" + naam));
}

}  // namespace lmtuitest
