// Helpers of the dialog tests: a window photographed (in $VR_SCREENSHOT_DIR when set) and checked for controls
// that are cut off.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <cstdlib>
#include <string>

#include "VrDialogTemplate.h"

namespace lmtuitest {

// Every visible control of the window at least as large as its smallest useful size: nothing is cut off.
inline void GeenAfgesnedenControls(QWidget* venster, const char* naam)
{
    for (QWidget* w : venster->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (qobject_cast<QComboBox*>(w->parentWidget())) continue;  // the edit of an editable combo box is the combo's
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) &&
            !qobject_cast<QComboBox*>(w))
            continue;
        const QSize min = w->minimumSizeHint();
        EXPECT_GE(w->width(), min.width()) << naam << " control " << VrDlgCtrlId(w) << " " << w->metaObject()->className();
        EXPECT_GE(w->height(), min.height()) << naam << " control " << VrDlgCtrlId(w);
        // And inside the window.
        const QRect r(w->mapTo(venster, QPoint(0, 0)), w->size());
        EXPECT_TRUE(venster->rect().contains(r)) << naam << " control " << VrDlgCtrlId(w);
    }
}

inline void Bewaar(QWidget* w, const std::string& naam)
{
    QApplication::processEvents();
    const QPixmap beeld = w->grab();
    EXPECT_FALSE(beeld.isNull()) << naam;
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR"))
        EXPECT_TRUE(beeld.save(QString::fromUtf8(map) + "/" + QString::fromStdString(naam) + ".png")) << naam;
}

}  // namespace lmtuitest
