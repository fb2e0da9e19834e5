// GrafUiTestHulp.h - what the graphic windows' Qt tests share: the application object, saving a picture to
// the screenshot folder and counting dark pixels.
#pragma once

#include <QApplication>
#include <QImage>
#include <QString>
#include <cstdlib>

namespace grafuitest {

inline QApplication& App()
{
    static int argc = 1;
    static char naam[] = "lmtgraf_ui_tests";
    static char* argv[] = {naam, nullptr};
    // Never destroyed: a QApplication ended by the exit handlers takes Qt's input devices down with it
    // after their own statics are gone.
    static QApplication* app = QApplication::instance() ? static_cast<QApplication*>(QApplication::instance())
                                                        : new QApplication(argc, argv);
    return *app;
}

// Saves the picture in the folder named by KP_SCREENSHOT_DIR, when set.
inline void Bewaar(const QImage& img, const char* naam)
{
    if (const char* map = std::getenv("KP_SCREENSHOT_DIR"))
        img.save(QString::fromLocal8Bit(map) + "/" + naam);
}

// Dark pixels (lightness below 100) of an image.
inline int Donker(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y).lightness() < 100;
    return n;
}

}  // namespace grafuitest
