// GrafSchaalPopup.h - the size popup and the visibility popup of the graphic windows: small windows beside the
// window's corner toolbar, one at a time. The size popup has a slider per symbol, load and diagram size (bound to
// the structure, paper or overview sizes of the graphic settings), the visibility popup a check box per drawing
// flag. A change shows at once in the windows; the popup closes when the mouse leaves it (the close callback then
// stores the settings), or after 2.5 s when the mouse never entered it (without the callback). Opened from the
// context menu of a graphic window ("Afmetingen..." and "Zichtbaarheid...").
#pragma once

#include <QFrame>

#include <functional>
#include <vector>

#include "GrafSchaalRegels.h"

// The context-menu items that open the popups (the numbers of their templates).
inline constexpr int kGrafMenuAfmetingen = 1383, kGrafMenuZichtbaarheid = 1384;

class QCheckBox;
class QSlider;
class QTimer;

class CGrafPopupBasis : public QFrame {
public:
    explicit CGrafPopupBasis(QWidget* anker);
    ~CGrafPopupBasis() override;
    bool MuisBinnen() const { return binnen_; }
    // The closing rule of a mouse that left (also called by tests with the cursor position).
    void MuisWeg(const QPoint& globaal);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    virtual void BijSluiten() = 0;  // the close callback of a mouse that left
    QTimer* timer_ = nullptr;
    bool binnen_ = false;
};

class CSchaalPopup : public CGrafPopupBasis {
public:
    // The sizes bound (17 floats), whether they are structure sizes (else paper sizes), the model's extent for the
    // structure ranges, whether the owner is the overview window; `sluit` gets 1 for paper sizes, else 0.
    CSchaalPopup(QWidget* anker, float* maten, bool wereld, double modelMaat, bool overzicht,
                 std::function<void(int)> sluit);
    QSlider* Slider(int rij) const { return sliders_[static_cast<size_t>(rij)]; }
    // The range a row's position maps to (the table's, or the structure range set at opening).
    void Bereik(int rij, double* hoog, double* laag) const;

protected:
    void BijSluiten() override;

private:
    void Verschoven(int rij, int positie);
    float* maten_;
    bool wereld_, overzicht_;
    std::function<void(int)> sluit_;
    std::vector<QSlider*> sliders_;
    std::vector<std::pair<double, double>> bereik_;
};

class CZichtbaarheidPopup : public CGrafPopupBasis {
public:
    CZichtbaarheidPopup(QWidget* anker, std::function<void()> sluit);
    QCheckBox* Keuze(int control) const;

protected:
    void BijSluiten() override;

private:
    void Gewijzigd();
    std::function<void()> sluit_;
    std::vector<QCheckBox*> keuzes_;
};

// The open popup (size or visibility), null when none; opening one closes the other.
CGrafPopupBasis* GrafSchaalPopupOpen();
// Opens the size popup of a graphic window: the overview sizes for the overview window, else the structure or
// paper sizes by the "WereldMaten" setting; the extent from the current beam and the mean beam length.
CSchaalPopup* SchaalPopup_Open(QWidget* eigenaar, QWidget* anker, bool overzicht);
CZichtbaarheidPopup* ZichtbaarheidPopup_Open(QWidget* eigenaar, QWidget* anker);
void GrafSchaalPopupSluit();
