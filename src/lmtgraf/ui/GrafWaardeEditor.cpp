// GrafWaardeEditor.cpp - the in-place value editor of the view window (see GrafWaardeEditor.h).
#include "GrafWaardeEditor.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CGrafVensterWidget.h"
#include "LmtInstellingen.h"
#include "LmtTeksten.h"

namespace {

class CWaardeVeld;

struct EditorToestand {
    QPointer<CWaardeVeld> veld;
    QPointer<CGrafVensterWidget> venster;
    KpgRegio regio;
    WaardeEditorRoute route;
    bool verplaatsen = false;  // Tab moves the editor: the focus loss takes the value as a step
    bool uitstaand = false;    // a step was taken and waits for the final close
};
EditorToestand& E()
{
    static EditorToestand e;
    return e;
}

class CWaardeVeld : public QLineEdit {
public:
    explicit CWaardeVeld(QWidget* ouder) : QLineEdit(ouder)
    {
        setObjectName(QStringLiteral("902"));
        setMaxLength(10);
    }

protected:
    bool event(QEvent* e) override
    {
        // Tab and Shift+Tab belong to the editor, not to the focus chain.
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
                VolgendeWaardeEditor(k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier) ? -1 : 1);
                return true;
            }
        }
        return QLineEdit::event(e);
    }
    void keyPressEvent(QKeyEvent* k) override
    {
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            SluitWaardeEditor(true);
            return;
        case Qt::Key_Escape:
            setModified(false);
            SluitWaardeEditor(true);
            return;
        default:
            break;
        }
        // A printable character passes only when whole numbers use it.
        const QString t = k->text();
        if (!t.isEmpty() && t.at(0).isPrint()) {
            const std::string tekens = GetIntInvoerTekens();
            if (t.size() != 1 || tekens.find(static_cast<char>(t.at(0).toLatin1())) == std::string::npos ||
                t.at(0).unicode() > 127)
                return;
        }
        QLineEdit::keyPressEvent(k);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QLineEdit::focusOutEvent(e);
        if (E().veld == this)
            SluitWaardeEditor(!E().verplaatsen);
    }
};

// The measuring font: fixed pitch at the figure-text height of the graphic settings.
QFontMetrics MeetFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(std::max(4.0f, GetTekenInstellingen().pFonthFig));
    return QFontMetrics(f);
}

}  // namespace

QLineEdit* WaardeEditor() { return E().veld.data(); }
const KpgRegio* WaardeEditorRegio() { return E().veld ? &E().regio : nullptr; }

bool OpenWaardeEditor(CGrafVensterWidget* venster, int index, WaardeEditorRoute route)
{
    if (!venster || index < 0 || index >= static_cast<int>(venster->Record().regios.regios.size()))
        return false;
    if (E().veld)
        SluitWaardeEditor(true);
    const KpgRegio r = venster->Record().regios.regios[static_cast<size_t>(index)];
    KpgPunt p{(r.box[0] + r.box[2]) / 2, (r.box[1] + r.box[3]) / 2};
    if (route.punt)
        p = route.punt(r);
    const QFontMetrics fm = MeetFont();
    const int h = fm.height(), w = std::max(1, fm.averageCharWidth());
    // 4 down and 5 characters to the left of the value's point, kept in the drawing area.
    int x = static_cast<int>(std::lround(p.x)) - 5 * w, y = static_cast<int>(std::lround(p.y)) + 4;
    const QRect gebied = venster->TekenGebied();
    if (x + 5 * w < gebied.left() || x + 5 * w > gebied.right() || y < gebied.top() - h * 4 / 3 ||
        y > gebied.bottom() + h * 4 / 3)
        return false;
    x = std::clamp(x, gebied.left(), std::max(gebied.left(), gebied.right() - 6 * w));
    y = std::clamp(y, gebied.top(), std::max(gebied.top(), gebied.bottom() - h * 4 / 3));
    auto* veld = new CWaardeVeld(venster);
    veld->setGeometry(x, y, 80, 21);
    veld->setText(QString::fromStdString(route.tekst ? route.tekst(r) : std::string()));
    veld->selectAll();
    veld->setModified(false);
    E().veld = veld;
    E().venster = venster;
    E().regio = r;
    E().route = std::move(route);
    veld->show();
    veld->setFocus(Qt::OtherFocusReason);
    return true;
}

int SluitWaardeEditor(bool definitief)
{
    EditorToestand& e = E();
    CWaardeVeld* veld = e.veld.data();
    if (!veld)
        return 0;
    e.veld = nullptr;  // forgotten first: destroying the field loses its focus
    bool herteken = false;
    if (veld->isModified()) {
        veld->setModified(false);
        double waarde = 0;
        char rest = 0;
        const std::string t = veld->text().trimmed().toStdString();
        if (std::sscanf(t.c_str(), "%lf%c", &waarde, &rest) == 1) {
            if (e.route.zet)
                e.route.zet(e.regio, waarde, definitief);
        } else {
            QApplication::beep();
        }
        if (!definitief) {
            e.uitstaand = true;
            veld->deleteLater();
            return 1;
        }
        herteken = true;
    } else if (definitief && e.uitstaand) {
        // The intermediate steps completed: the element's value again, finally.
        double waarde = 0;
        if (e.route.tekst && e.route.zet && std::sscanf(e.route.tekst(e.regio).c_str(), "%lf", &waarde) == 1)
            e.route.zet(e.regio, waarde, true);
        herteken = true;
    }
    if (herteken) {
        e.uitstaand = false;
        if (e.venster)
            e.venster->Herteken();
    }
    veld->deleteLater();
    return 1;
}

bool VolgendeWaardeEditor(int stap)
{
    EditorToestand& e = E();
    if (!e.veld || !e.venster)
        return false;
    const std::vector<KpgRegio>& regios = e.venster->Record().regios.regios;
    int gevonden = -1;
    for (size_t i = 0; i < regios.size() && gevonden < 0; ++i) {
        const KpgRegio& r = regios[i];
        if (r.soort == e.regio.soort && r.sub == e.regio.sub && r.sleutel == e.regio.sleutel &&
            r.element == e.regio.element + stap)
            gevonden = static_cast<int>(i);
    }
    if (gevonden < 0) {
        SluitWaardeEditor(true);
        return false;
    }
    e.verplaatsen = true;
    CGrafVensterWidget* venster = e.venster.data();
    WaardeEditorRoute route = e.route;
    SluitWaardeEditor(false);
    venster->Record().highlight = gevonden;
    // The step's value may change the picture: the element is looked up again after the repaint.
    const KpgRegio doel = regios[static_cast<size_t>(gevonden)];
    venster->Herteken();
    int index = gevonden;
    const std::vector<KpgRegio>& na = venster->Record().regios.regios;
    for (size_t i = 0; i < na.size(); ++i)
        if (na[i].soort == doel.soort && na[i].sub == doel.sub && na[i].sleutel == doel.sleutel &&
            na[i].element == doel.element)
            index = static_cast<int>(i);
    const bool open = OpenWaardeEditor(venster, index, std::move(route));
    E().verplaatsen = false;
    return open;
}
