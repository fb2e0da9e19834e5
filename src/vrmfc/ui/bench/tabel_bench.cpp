// Input tables at size: 10,000 rows of 15 columns in a dialog table.
// Targets: full reload <= 100 ms, a row inserted at the top <= 2 ms, one page of 40 rows <= 1 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>

#include <cstdio>
#include <cstring>
#include <memory>

#include "VrDynArray.h"
#include "VrGrid.h"
#include "VrTabelUi.h"

namespace {

constexpr int kRows = 10000, kCols = 15, kWidth = 12;

struct Row {
    double v[kCols];
};

struct Table {
    VrDynArray rows{};
    Row buffer{};
    VrTabelColumn cols[kCols];
    VrVarRecord rec[kCols + 1];
    VrTabelDesc desc;
    VrTabelContext ctx;
    std::unique_ptr<QWidget> parent;

    Table() {
        static int argc = 1;
        static char name[] = "tabel_bench";
        static char* argv[] = {name, nullptr};
        if (!qApp) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            new QApplication(argc, argv);
        }
        VrDynArray_Init(&rows, nullptr, 0, 0, 20000, sizeof(Row), 0, nullptr);
        VrDynArray_ZetAantal(&rows, kRows);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) rows.At<Row>(r)->v[c] = r * 0.5 + c;
        for (int c = 0; c < kCols; ++c) {
            cols[c].offset = static_cast<int16_t>(c * kWidth);
            cols[c].length = kWidth;
            cols[c].width = 8;
            cols[c].display = 2;
            std::snprintf(cols[c].title, sizeof cols[c].title, "K%d", c + 1);
            rec[c].type = VRV_DOUBLE;
            rec[c].kind = VRC_EDIT;
            rec[c].format = "%.3f";
            rec[c].controlId = 100 + c;
            rec[c].variable = &buffer.v[c];
        }
        rec[kCols].controlId = -1;
        desc.maxRows = 20000;
        desc.rowLength = kCols * kWidth;
        desc.columnCount = kCols;
        desc.columns = cols;
        desc.callback = VrTabelDialogCallback;
        ctx.rows = &rows;
        ctx.rowBuffer = &buffer;
        ctx.columns = cols;
        ctx.description = &desc;
        ctx.records = rec;
        ctx.rowCommands = 1;
        std::strcpy(ctx.titles, "Bench;Nr;K1;K2;K3;K4;K5;K6;K7;K8;K9;K10;K11;K12;K13;K14;K15");
        parent = std::make_unique<QWidget>();
        parent->resize(1200, 900);
        VrTabelCreateWindow(parent.get(), &ctx, 0, 0, 1200, 900, 1, nullptr);
        ctx.window->show();
        VrTabelReload(&ctx);
        VrGridOf(ctx.window)->Flush();
    }
    ~Table() {
        parent.reset();
        VrGArrayFree(&rows);
    }
};

Table& T() {
    static Table t;
    return t;
}

void BM_Reload(benchmark::State& state) {
    Table& t = T();
    for (auto _ : state) {
        VrTabelReload(&t.ctx);
        VrGridOf(t.ctx.window)->Flush();
    }
}
BENCHMARK(BM_Reload)->Unit(benchmark::kMillisecond);

void BM_InsertAtTop(benchmark::State& state) {
    Table& t = T();
    for (auto _ : state) {
        VrTabelCel top{0, 0, 0, nullptr};
        VrGridSend(t.ctx.window, VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&top));
        VrTabelMenuInsertRow(&t.ctx);
        VrGridOf(t.ctx.window)->Flush();
        state.PauseTiming();
        VrTabelDeleteRow(&t.ctx, 0);
        VrGridOf(t.ctx.window)->Flush();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertAtTop)->Unit(benchmark::kMicrosecond);

// What the view asks of the model for one visible page: 40 rows of 15 cells.
void BM_PageOf40(benchmark::State& state) {
    Table& t = T();
    CVrGrid* g = VrGridOf(t.ctx.window);
    QAbstractItemModel* m = g->model();
    int first = 5000;
    for (auto _ : state) {
        for (int r = first; r < first + 40; ++r)
            for (int c = 0; c < kCols; ++c) {
                const QModelIndex i = m->index(r, c);
                benchmark::DoNotOptimize(m->data(i, Qt::DisplayRole));
                benchmark::DoNotOptimize(m->data(i, Qt::BackgroundRole));
            }
        first = (first + 40) % 9000;
    }
}
BENCHMARK(BM_PageOf40)->Unit(benchmark::kMicrosecond);

// The same page painted (raster, offscreen): for information.
void BM_PaintPageOf40(benchmark::State& state) {
    Table& t = T();
    CVrGrid* g = VrGridOf(t.ctx.window);
    g->resize(1200, 40 * g->verticalHeader()->defaultSectionSize() + g->horizontalHeader()->height() + 4);
    QApplication::processEvents();
    QPixmap pm(g->viewport()->size());
    g->scrollTo(g->model()->index(5000, 0), QAbstractItemView::PositionAtTop);
    state.counters["rows"] = g->rowAt(g->viewport()->height() - 1) - g->rowAt(0) + 1;
    for (auto _ : state) g->viewport()->render(&pm);
}
BENCHMARK(BM_PaintPageOf40)->Unit(benchmark::kMicrosecond);

}  // namespace
