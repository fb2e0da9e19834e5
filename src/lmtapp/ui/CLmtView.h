// The program's view: the plan of the open project (grid lines, beams, nodes) on the window background of
// drawing layers 73 and 74, drawn with the pens of the drawing layers.
#pragma once

#include <QWidget>

class CLmtView : public QWidget {
public:
    CLmtView();
    ~CLmtView() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
