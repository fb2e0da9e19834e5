// Disabling and enabling of the input tables around long or modal operations, with the nesting counter of the
// graphic windows' modal states: while the counter is above 0 direct calls do nothing; the counter's own
// steps disable on 0 -> 1 and enable on 1 -> 0.
#pragma once

#include <functional>

class LmtInvoerSchakelaar {
public:
    // Sets every existing table window (and the combination and graphic windows) enabled or not.
    std::function<void(bool actief)> zetActief;

    void Uit() {
        if (nesting_ == 0 && zetActief) zetActief(false);
    }
    void In() {
        if (nesting_ == 0 && zetActief) zetActief(true);
    }
    // A graphic modal state begins or ends.
    void NestingOp() {
        if (nesting_++ == 0 && zetActief) zetActief(false);
    }
    void NestingAf() {
        if (nesting_ == 0) return;
        if (--nesting_ == 0 && zetActief) zetActief(true);
    }
    int Nesting() const { return nesting_; }

private:
    int nesting_ = 0;
};

// The program's one switch.
LmtInvoerSchakelaar& InvoerSchakelaar();
