// Gallery page of the grid: set up like the marker table window (fifteen marker rows under a header row,
// check buttons with marker icons, a reference drop-down, a position edit box and three peak buttons), with
// a choice of stretch mode and a log of the grid's events.
#include "controls/ImageList.h"
#include "controls/ListGridLook.h"
#include "controls/TrNeoGrid.h"
#include "controls/gallery/GalleryPages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A 32 x 32 marker icon: a coloured diamond (normal), triangle (delta) or hollow diamond (off) with the
// number.
QPixmap markerIcon(int marker, char kind)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Any kind other than 'o' and 'd' falls through to the blue of a normal marker.
    const QColor colour = kind == 'o'   ? QColor(0x90, 0x90, 0x90)
                          : kind == 'd' ? QColor(0xE0, 0x60, 0x20)
                                        : QColor(0x20, 0x80, 0xE0);
    QPolygonF shape;
    if (kind == 'd')
        shape << QPointF(16, 3) << QPointF(29, 26) << QPointF(3, 26);
    else
        shape << QPointF(16, 2) << QPointF(30, 16) << QPointF(16, 30) << QPointF(2, 16);
    p.setPen(QPen(colour, 2));
    p.setBrush(kind == 'o' ? QBrush(Qt::white) : QBrush(colour));
    p.drawPolygon(shape);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kind == 'o' ? colour : QColor(Qt::white));
    // The number is centred in a box 28 high. For diamonds it starts at 0, so the text centre is
    // at y 14; for the triangle it starts at 8, which moves the centre to 22, down into the wide
    // part where two digits fit.
    p.drawText(QRectF(0, kind == 'd' ? 8 : 0, 32, 28), Qt::AlignCenter, QString::number(marker));
    return pm;
}

// Builds the 45 icons in a fixed order: deltas at 0 to 14, normal markers at 15 to 29, off markers
// at 30 to 44. buildMarkerTable computes its image numbers from this order, so the two must change
// together.
lumo::ImageList *markerImages(QObject *owner)
{
    auto *list = new lumo::ImageList(QSize(32, 32), owner);
    for (char kind : {'d', 'm', 'o'})
        for (int r = 1; r <= 15; ++r)
            list->add(markerIcon(r, kind));
    return list;
}

// Fills the whole table: headings, cell types, icons and sample values. The grid must already have
// 8 columns and 16 rows, as the loops address columns 0 to 7 and rows 0 to 15 directly. All cell
// changes lie between beginUpdate and endUpdate, which have to stay paired.
void buildMarkerTable(TrNeoGrid *grid)
{
    const int icon = 32;
    grid->cleanGrid(true);
    grid->beginUpdate();
    const char *headers[] = {"Normal", "Delta", "Off", "Reference", "Distance(m)"};
    for (int c = 0; c < 5; ++c)
        grid->setCellText(c, 0, QString::fromLatin1(headers[c]));
    // One heading for the three button columns 5 to 7; its text goes into the first of them.
    grid->mergeCell(5, 0, 2, 0);
    grid->setCellText(5, 0, QStringLiteral("Peak Marker"));
    for (int r = 0; r < 16; ++r)
        grid->setRowHeight(r, icon + 4);
    for (int r = 1; r < 16; ++r) {
        // The columns run normal, delta, off, but the image list runs delta, normal, off. Row 1
        // therefore takes images 15, 0 and 30, and row 15 takes 29, 14 and 44.
        grid->setCellImage(0, r, r + 14);
        grid->setCellImage(1, r, r - 1);
        grid->setCellImage(2, r, r + 29);
        for (int c = 0; c < 3; ++c)
            grid->setCellType(c, r, gdctCheckButton);
        grid->setCellType(3, r, gdctCombobox);
        grid->getCell(3, r)->fAlignment = Qt::AlignHCenter;
        grid->setCellType(4, r, gdctEditboxFloat);
        grid->setCellType(5, r, gdctButton);
        grid->setCellType(6, r, gdctButton);
        grid->setCellType(7, r, gdctButton);
        grid->setCellText(5, r, QStringLiteral("\u2190"));
        grid->setCellText(6, r, QStringLiteral("Peak"));
        grid->setCellText(7, r, QStringLiteral("\u2192"));
        // Values as the marker table would show them: markers 1 to 4 on, 3 of them as a delta to 1.
        const bool on = r <= 4;
        // Row 3 is the sample delta marker. The three setCellDown calls below leave exactly one
        // button down in each row: column 0 in rows 1, 2 and 4, column 1 in row 3, column 2 from
        // row 5 on.
        const bool delta = r == 3;
        grid->setCellDown(0, r, on && !delta);
        grid->setCellDown(1, r, on && delta);
        grid->setCellDown(2, r, !on);
        // A reference only matters for a delta marker, so the drop-down is enabled in row 3 alone.
        // The click handler in createGridPage keeps the same rule.
        grid->setCellEnabled(3, r, delta);
        grid->setCellText(3, r, QStringLiteral("M%1").arg(delta ? 1 : 0));
        // Two decimals: row 1 shows 12.50, row 4 shows 50.00, and the rows that are off show 0.00.
        grid->setCellText(4, r, QString::asprintf("%4.2f", on ? 12.5 * r : 0.0));
    }
    // With the 32 pixel icons these add up to 408, less than the table's 465, which leaves width
    // over for the stretch mode to deal with.
    const int widths[] = {icon + 12, icon + 12, icon + 12, 70, 78, 40, 48, 40};
    for (int c = 0; c < 8; ++c)
        grid->setColWidth(c, widths[c]);
    grid->endUpdate();
}

} // namespace

QWidget *createGridPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *row = new QHBoxLayout(page);

    // The marker table window's client: 465 x 551, the grid above a button row.
    auto *table = new QWidget(page);
    table->setFixedSize(465, 551);
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(8);
    table->setFont(font);
    auto *tableLayout = new QVBoxLayout(table);
    tableLayout->setContentsMargins(0, 0, 0, 6);
    auto *grid = new TrNeoGrid(table);
    grid->setObjectName(QStringLiteral("ngMarker"));
    // The counts come before buildMarkerTable, which writes to cells of this 8 by 16 area without
    // checking.
    grid->setGridCellColCount(8);
    grid->setGridCellRowCount(16);
    grid->setGridCellFixedCol(0);
    grid->setGridCellFixedRow(1);
    grid->setGridCellDefaultHeight(21);
    // The grid is passed as the owner of its own image list, so the list need not be kept in a
    // variable here.
    grid->setImageList(markerImages(grid));
    lumo::applyListGridLook(grid);
    buildMarkerTable(grid);
    tableLayout->addWidget(grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 0);
    auto *allOff = new QPushButton(QStringLiteral("All off"), table);
    auto *allClear = new QPushButton(QStringLiteral("All clear"), table);
    for (auto *b : {allOff, allClear}) {
        b->setFixedSize(75, 25);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    tableLayout->addLayout(buttons);
    row->addWidget(table, 0, Qt::AlignTop);

    // Settings and the event log.
    auto *side = new QWidget(page);
    auto *form = new QFormLayout(side);
    auto *stretch = new QComboBox(side);
    // The names must stand in the order of the enum's values, because the handler below casts the
    // chosen index straight back to TrGridDrawInfoStretchMode.
    stretch->addItems({"gdismNone", "gdismWidth", "gdismHeight", "gdismBoth", "gdismWidthMinHeight",
                       "gdismMinWidthHeight", "gdismMinWidth"});
    // Chosen before the signal is connected, so this only sets the box and does not touch the
    // grid.
    stretch->setCurrentIndex(gdismMinWidthHeight);
    form->addRow(QStringLiteral("Stretch mode"), stretch);
    auto *width = new QComboBox(side);
    width->addItems({"465", "380", "300"});
    form->addRow(QStringLiteral("Table width"), width);
    auto *log = new QPlainTextEdit(side);
    log->setReadOnly(true);
    log->setMinimumWidth(380);
    form->addRow(QStringLiteral("Events"), log);
    row->addWidget(side, 1);

    // Captures the pointer by value; the handlers below copy this lambda, so it may outlive the
    // function.
    auto say = [log](const QString &line) { log->appendPlainText(line); };
    QObject::connect(stretch, &QComboBox::currentIndexChanged, grid, [grid](int mode) {
        // Works on a copy of the settings: only the stretch mode is changed, and the grid sees it
        // when the copy is handed back.
        TrGridDrawInfo di = grid->DrawingInfo();
        di.StretchMode = TrGridDrawInfoStretchMode(mode);
        grid->setDrawingInfo(di);
    });
    QObject::connect(width, &QComboBox::currentTextChanged, table,
                     [table](const QString &w) { table->setFixedWidth(w.toInt()); });
    QObject::connect(grid, &TrNeoGrid::OnCellButtonClick, grid, [grid, say](QObject *, int col, int row) {
        say(QStringLiteral("OnCellButtonClick col %1 row %2").arg(col).arg(row));
        // Columns 5 to 7 are the peak buttons: they are logged and change nothing in the table.
        if (col > 2)
            return;
        // One of normal, delta and off, as the marker table does it.
        for (int c = 0; c < 3; ++c)
            grid->setCellDown(c, row, c == col);
        // Column 1 is "Delta". A click there in row 5, for example, raises columns 0 and 2 and
        // opens that row's reference drop-down; a click on "Normal" or "Off" closes it again.
        grid->setCellEnabled(3, row, col == 1);
    });
    // The list is supplied when the grid asks for it, not stored per cell. For a column other than
    // 3 it is left as it came.
    QObject::connect(grid, &TrNeoGrid::OnExtCtrlItems, grid, [](QObject *, int col, int, QStringList *items) {
        if (col == 3)
            for (int i = 1; i <= 15; ++i)
                *items << QStringLiteral("M%1").arg(i);
    });
    QObject::connect(grid, &TrNeoGrid::OnExtCtrlChange, grid, [grid, say](QObject *, int col, int row) {
        say(QStringLiteral("OnExtCtrlChange col %1 row %2: %3")
                .arg(col)
                .arg(row)
                .arg(grid->cellText(col, row)));
    });
    QObject::connect(grid, &TrNeoGrid::OnExtCtrlExit, grid, [grid, say](QObject *, int col, int row) {
        say(QStringLiteral("OnExtCtrlExit col %1 row %2: %3")
                .arg(col)
                .arg(row)
                .arg(grid->cellText(col, row)));
    });
    // Shared by both buttons. Each marker row gets "Off" down and its reference disabled; with
    // clear set, the distance also goes back to 0.00, while "All off" keeps it. Row 0, the
    // headings, is skipped. The cells are changed directly, with a single log line at the end.
    auto allOffClick = [grid, say](bool clear) {
        grid->beginUpdate();
        for (int r = 1; r < 16; ++r) {
            for (int c = 0; c < 3; ++c)
                grid->setCellDown(c, r, c == 2);
            grid->setCellEnabled(3, r, false);
            if (clear)
                grid->setCellText(4, r, QStringLiteral("0.00"));
        }
        grid->endUpdate();
        say(clear ? QStringLiteral("All clear") : QStringLiteral("All off"));
    };
    QObject::connect(allOff, &QPushButton::clicked, grid, [allOffClick] { allOffClick(false); });
    QObject::connect(allClear, &QPushButton::clicked, grid, [allOffClick] { allOffClick(true); });
    return page;
}
