// Work modes of the main frame: the adjustment of a requested mode and the switch with its fall-back.
// The frame supplies the leave and enter steps; the switch logic itself is plain and testable.
#pragma once

#include <functional>

enum LmtWerkModusCode {
    kModusGenerator = 6,
    kModusSteunpuntOptimalisatie = 7,
    kModusGewicht = 9,
    kModusStaal = 10,
    kModusHout = 12,
    kModusVoorgeschrevenWapening = 13,
    kModusMaatvoering = 14,
    kModusUitvoerSpy = 20,
    kModusInvoer = 24,
};

struct LmtModusVerzoek {
    int modus;
    bool forceer;
};

// Adjusts a request `req` given the current mode and the last requested mode.
LmtModusVerzoek PasModusVerzoekAan(int huidig, int laatst, int req);

class LmtWerkModusWissel {
public:
    std::function<int()> huidigeModus;                  // GetWerkModus
    std::function<bool(int huidig, int volgend)> verlaat;
    std::function<bool(int modus)> start;
    std::function<void()> kiesAanwijzer;                // select the pointer tool 21200
    std::function<void()> herteken;                     // redraw the graphic windows
    std::function<void(bool)> zetBezig;                 // the application's busy flag

    // Switches to `modus` (after the adjustment); returns the mode that is the last request afterwards.
    int ZetWerkModus(int modus);
    // Switches only when `modus` differs from the current mode.
    int ZetWerkModusAlsAnders(int modus);

    int laatstGevraagd() const { return laatst_; }
    int modusInWording() const { return inWording_; }
    bool histogramGevraagd() const { return histogram_; }
    void vraagHistogram() { histogram_ = true; }

private:
    int laatst_ = -1;
    int inWording_ = -1;
    bool histogram_ = false;
};
