// The reinforcement picture of a beam's prescribed ranges: the beam as its outline along its length, the bars
// of each range as a line per side and layer (top above, bottom below, the second layer further out), each with
// its letter label and bars ("a: 2Ø16"), in the pen of its diameter; the item borders as ticks along the beam
// with each item's provided and required area below it.
#pragma once

#include <QWidget>

#include "KpBetonFiguren.h"
#include "ruzer1_vwap.h"


class CVwapPlaatje : public QWidget {
    Q_OBJECT
public:
    explicit CVwapPlaatje(QWidget* parent = nullptr);
    // The ranges and the items of the beam (copies; the picture owns nothing of the caller).
    void ZetGegevens(const VwapBereikTabel& t, const std::vector<ruzer1::WapItem>& items, double lengte,
                     const std::vector<ruzer1::VwapControle>& controles);
    // The range drawn highlighted (-1 none).
    void ZetHuidig(int bereik);
    QSize sizeHint() const override { return {760, 260}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    VwapBereikTabel m_tabel;
    std::vector<ruzer1::WapItem> m_items;
    std::vector<ruzer1::VwapControle> m_controles;
    double m_lengte = 0;
    int m_huidig = -1;
};
