// Helpers of the program's window tests: the one application object, the bound text library, a modal dialog
// handled once it is up, and a window photographed into $VR_SCREENSHOT_DIR when it is set.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "CVrMainFrame.h"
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

// Handles the next modal dialog once it is up: a command may first work a while (an analysis with its progress
// window) before it asks. Waits at most 30 s for it. A message box is not the dialog: on a real display the
// program's messages come up as boxes (headless they are answered without a window), and another helper answers
// them.
inline void OpDialoog(std::function<void(QWidget*)> f) {
    auto* t = new QTimer;
    auto wachten = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, f, wachten] {
        QWidget* d = QApplication::activeModalWidget();
        if (d && d->inherits("QMessageBox")) d = nullptr;
        if (!d && ++*wachten < 1500) return;
        t->stop();
        t->deleteLater();
        ASSERT_NE(d, nullptr) << "no dialog came up";
        f(d);
    });
    t->start(20);
}

inline void Plaatje(QWidget* w, const char* naam) {
    QApplication::processEvents();
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR"))
        w->grab().save(QString::fromUtf8(std::string(map) + "/" + naam));
}

// A menu text as the user reads it: without the '&' marks, the shortcut after the tab and the trailing "..." and
// blanks.
inline QString MenuTekst(QString t)
{
    t.remove(QLatin1Char('&'));
    if (const int tab = static_cast<int>(t.indexOf(QLatin1Char('\t'))); tab >= 0) t.truncate(tab);
    t = t.trimmed();
    while (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t.trimmed();
}

// The item of the main menu found by its path of texts (as MenuTekst gives them), each popup on the way opened
// as the user opens it (so that the items it fills when it opens are there); null when there is none.
inline QAction* MenuItem(CVrMainFrame* f, std::initializer_list<const char*> pad)
{
    QList<QAction*> items = f->MenuBarActions();
    QAction* gevonden = nullptr;
    for (const char* deel : pad) {
        gevonden = nullptr;
        for (QAction* a : items)
            if (!a->isSeparator() && MenuTekst(a->text()) == MenuTekst(QString::fromUtf8(deel))) {
                gevonden = a;
                break;
            }
        if (!gevonden) return nullptr;
        if (QMenu* m = gevonden->menu()) {
            emit m->aboutToShow();
            items = m->actions();
        }
    }
    return gevonden;
}

// Chooses a menu item as the user does: it must be there and enabled (after the frame's update of its commands).
inline void Kies(CVrMainFrame* f, std::initializer_list<const char*> pad)
{
    f->UpdateCommandUI();
    QAction* a = MenuItem(f, pad);
    QStringList tekst;
    for (const char* d : pad) tekst << QString::fromUtf8(d);
    ASSERT_NE(a, nullptr) << tekst.join(" > ").toStdString();
    f->UpdateCommandUI();
    ASSERT_TRUE(a->isEnabled()) << tekst.join(" > ").toStdString() << ": " << a->statusTip().toStdString();
    a->trigger();
    QApplication::processEvents();
}

// A label's text as the user reads it: without '&', the trailing colon and blanks.
inline QString LabelTekst(QString t)
{
    t.remove(QLatin1Char('&'));
    t = t.trimmed();
    while (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t.trimmed();
}

// The field that a label stands before in its window (the next widget of the label's grid row), or null.
inline QWidget* Veld(QWidget* venster, const char* label)
{
    for (QLabel* l : venster->findChildren<QLabel*>()) {
        if (!l->isVisible() || LabelTekst(l->text()) != LabelTekst(QString::fromUtf8(label))) continue;
        if (l->buddy()) return l->buddy();
        QWidget* ouder = l->parentWidget();
        auto* grid = ouder ? qobject_cast<QGridLayout*>(ouder->layout()) : nullptr;
        if (!grid) continue;
        const int i = grid->indexOf(l);
        int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
        grid->getItemPosition(i, &rij, &kolom, &rijen, &kolommen);
        for (int k = kolom + kolommen; k < grid->columnCount(); ++k)
            if (QLayoutItem* it = grid->itemAtPosition(rij, k))
                if (QWidget* w = it->widget(); w && !qobject_cast<QLabel*>(w)) return w;
    }
    return nullptr;
}

// The button of a window by its text (as the user reads it), or null.
inline QAbstractButton* Knop(QWidget* venster, const char* tekst)
{
    for (QAbstractButton* b : venster->findChildren<QAbstractButton*>())
        if (b->isVisible() && MenuTekst(b->text()) == MenuTekst(QString::fromUtf8(tekst))) return b;
    return nullptr;
}

}  // namespace lmtuitest
