/*
 * Lays out a fixed-size window for the vehicle held in the shared application state, with two
 * grids for its option codes in the same place. The constructor creates the controls, SetLang
 * words them, and ShowVinInfo fills them and makes the window visible. Clicks on the tab strip or
 * its labels and calls of G_TabClick all end in picTab_MouseUp, which swaps the grids and stores
 * the choice. Over the TABLE grid, pointer moves and active-cell moves both end in ShowOptDesc.
 * Positions are kept in twips and turned into pixels where Qt needs them.
 */
#include "frmVinInfo.h"

#include "ColourLookups.h"
#include "VinInfoRules.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "ui/DataText.h"
#include "ui/FormLayout.h"
#include "ui/LoadOrTell.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/Database.h"
#include "platform/Twips.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "ui/Label_VCenter.h"
#include "ui/clsSpread.h"
#include "ui/imgButton.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace vehicle {

using core::GetLabel;
using platform::Grid;
using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

constexpr int kBackColor = ui::colors::kLightGrey; // 15066597
constexpr int kTabStripWidth = 4860, kTabStripHeight = 330;
constexpr int kTableCols = 5;
constexpr double kTableRowHeight = 12.95;
// the headings of the body band, right-aligned up to the values: from the band's left edge
constexpr int kHeadingLeft = 120, kHeadingWidth = 1620;
const QString kViewTable = QStringLiteral("TABLE");
const QString kViewList = QStringLiteral("LIST");

// The headings and values of the body band: boxes high enough for the letters that reach below
// the line, centred where the design's 195-twip boxes stood.
constexpr int kLineHeight = 255, kLineRaise = (kLineHeight - 195) / 2;

QLabel* heading(QWidget* parent, const char* name, int left, int top, int width) {
    // Raising the box by kLineRaise keeps its centre while it grows from 195 to 255 twips: a
    // heading given top 900 takes 870 to 1125, whose middle, 997.5, is also that of 900 to 1095.
    auto* l = ui::NewControl<QLabel>(parent, name, left, top - kLineRaise, width, kLineHeight);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

QLabel* value(QWidget* parent, const char* name, int left, int top, int width) {
    auto* l = ui::NewControl<QLabel>(parent, name, left, top - kLineRaise, width, kLineHeight);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QWidget* swatch(QWidget* parent, const char* name, int left, int top) {
    auto* w = ui::NewControl<QWidget>(parent, name, left, top, 495, 225);
    // Hidden until paintSwatch gives it a colour, so a vehicle without one shows no empty box.
    w->hide();
    return w;
}

void paintSwatch(QWidget* w, const QColor& colour) {
    ui::FillBackground(w, colour);
    w->show();
}

// The tab strip with one of its two tabs selected: the selected tab in the title colour, the
// other in the body colour, on a thin line of the title colour.
QPixmap tabPicture(bool tableSelected) {
    const int w = twipsToPixels(kTabStripWidth), h = twipsToPixels(kTabStripHeight);
    QPixmap pm(w, h);
    pm.fill(platform::colorFromBgr(kBackColor));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor on = platform::colorFromBgr(ui::colors::kTitleBand);
    const QColor off = platform::colorFromBgr(0xA0A0A0);
    // The seam comes from kTableTabLeft, the limit that picTab_MouseUp tests, so the picture and
    // the clickable halves agree. With 15 twips to a pixel the strip is 324 by 22 pixels and the
    // seam lies at 142.
    const int split = twipsToPixels(frmVinInfo::kTableTabLeft);
    // Both shapes are 4 pixels taller than the picture, so their lower rounded corners fall below
    // its edge and only the upper ones show.
    const QRectF list(0.5, 0.5, split - 3, h + 4), table(split + 0.5, 0.5, w - split - 1.5, h + 4);
    p.setPen(Qt::NoPen);
    p.setBrush(tableSelected ? off : on);
    p.drawRoundedRect(list, 5, 5);
    p.setBrush(tableSelected ? on : off);
    p.drawRoundedRect(table, 5, 5);
    // Drawn last, so that the line runs across the foot of both tabs.
    p.fillRect(0, h - 2, w, 2, on);
    return pm;
}

} // namespace

// The state is held by reference, not copied: it must outlive the window, and texts looked up
// later follow whatever vehicle m_s.car holds by then.
frmVinInfo::frmVinInfo(core::AppState& s, QWidget* parent)
    : ui::CaptionlessDialog(s,
                            {"frmVinInfo", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                             kBackColor, Qt::Tool | Qt::FramelessWindowHint, false, true},
                            parent),
      m_s(s) {
    // a tool window stays with its owner and out of the taskbar

    // title band
    Image1 = ui::NewControl<QLabel>(this, "Image1");
    Image1->setPixmap(ui::Picture(s, QStringLiteral("icon_app"), QSize(16, 16))
                          .scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->move(twipsToPixels(240), twipsToPixels(270));
    Image1->resize(16, 16);
    lblVinInfoCaption = ui::NewControl<QLabel>(this, "lblVinInfoCaption");
    lblVinInfoCaption->setText(QStringLiteral("VIN INFOMATION"));
    ui::MoveTwips(lblVinInfoCaption, 570, 285);
    ui::StyleBandCaption(lblVinInfoCaption);

    // body band: headings right-aligned up to the swatch column
    lbl_MI = heading(this, "lbl_MI", kHeadingLeft, 900, kHeadingWidth);
    lblMI = value(this, "lblMI", 1800, 900, 3120);
    lbl_Nation = heading(this, "lbl_Nation", kHeadingLeft, 1170, kHeadingWidth);
    lblNation = value(this, "lblNation", 1800, 1170, 3120);
    lbl_ExColor = heading(this, "lbl_ExColor", kHeadingLeft, 1440, kHeadingWidth);
    picExColor[0] = swatch(this, "picExColor_0", 1800, 1395);
    lblExColor[0] = value(this, "lblExColor_0", 2370, 1440, 720);
    lblExColorDesc[0] = value(this, "lblExColorDesc_0", 3120, 1440, 1860);
    picExColor[1] = swatch(this, "picExColor_1", 1800, 1680);
    lblExColor[1] = value(this, "lblExColor_1", 2370, 1740, 720);
    lblExColorDesc[1] = value(this, "lblExColorDesc_1", 3120, 1740, 1860);
    lbl_InColor = heading(this, "lbl_InColor", kHeadingLeft, 2055, kHeadingWidth);
    picInColor = swatch(this, "picInColor", 1800, 2025);
    lblInColor = value(this, "lblInColor", 2370, 2070, 720);
    lblInColorDesc = value(this, "lblInColorDesc", 3120, 2070, 1860);

    // tab strip
    imgTab[0] = tabPicture(false);
    imgTab[1] = tabPicture(true);
    picTab = ui::NewControl<QLabel>(this, "picTab", 135, 2550, kTabStripWidth, kTabStripHeight);
    picTab->setPixmap(imgTab[0]);
    picTab->installEventFilter(this);
    lbl_ListType = ui::NewControl<QLabel>(picTab, "lbl_ListType");
    ui::MoveTwips(lbl_ListType, 405, 60);
    lbl_TableType = ui::NewControl<QLabel>(picTab, "lbl_TableType");
    ui::MoveTwips(lbl_TableType, 2535, 60);
    // The two labels lie on the strip and receive the mouse events of their own area, so the
    // filter has to watch them as well as picTab.
    for (QLabel* l : {lbl_ListType, lbl_TableType}) {
        ui::StyleBandCaption(l);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }

    // LIST grid: code and text
    sprVinOpt = ui::NewControl<Grid>(this, "sprVinOpt", 120, 2895, 4875, 5475);
    sprVinOpt->setMaxCols(2);
    sprVinOpt->setMaxRows(0);
    sprVinOpt->setRowHeadersShow(false);
    sprVinOpt->setSelectMode(Grid::SelectMode::SingleRow);
    sprVinOpt->setColWidth(1, 10);
    sprVinOpt->setColWidth(2, 34);
    sprVinOpt->setRowHeight(Grid::SpreadHeader, 18);

    // TABLE grid: bare codes, five to a row
    sprVINOpt2 = ui::NewControl<Grid>(this, "sprVINOpt2", 120, 2895, 4875, 5115);
    sprVINOpt2->setMaxCols(kTableCols);
    sprVINOpt2->setMaxRows(0);
    sprVINOpt2->setRowHeadersShow(false);
    sprVINOpt2->setColHeadersShow(false);
    sprVINOpt2->setSelectMode(Grid::SelectMode::Cell);
    for (int c = 1; c <= kTableCols; ++c)
        sprVINOpt2->setColWidth(c, 8.5);
    // Matches the initial m_listView and the LIST picture set on the strip above.
    sprVINOpt2->hide();
    // Only the pointer position is passed on; the handler works out the cell itself.
    connect(sprVINOpt2, &Grid::MouseMove, this,
            [this](int, int, int x, int y) { sprVINOpt2_MouseMove(x, y); });
    connect(sprVINOpt2, &Grid::LeaveCell, this,
            [this](int, int, int newCol, int newRow, bool&) { sprVINOpt2_LeaveCell(newCol, newRow); });

    clblOptDesc = ui::NewControl<ui::Label_VCenter>(this, "clblOptDesc", 135, 8010, 4845, 345);
    clblOptDesc->setBorderColor(ui::colors::kBorder);
    clblOptDesc->setElidesCaption(true);

    btnClose = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_close")), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setBackColor(kBackColor);
    ui::MoveTwips(btnClose, 2340, 8490);
    connect(btnClose, &ui::imgButton::Click, this, &frmVinInfo::btnClose_Click);

    // Kept last: by now every control exists, and SetLang uses the pointers without testing them.
    finishSetup();
}

frmVinInfo::~frmVinInfo() = default;

bool frmVinInfo::ListViewSetting(const core::AppState& s) {
    // Only the exact word TABLE, in capitals, selects the table; any other answer, an empty one
    // included, means LIST.
    return core::ReadIni(core::keys::kTav, core::keys::kOptViewType, s.g_IniPath) != kViewTable;
}

// The tab labels and the caption were created without a size, so each needs adjustSize after its
// text, or a longer language would be cut off.
void frmVinInfo::SetLang() {
    lbl_ListType->setText(GetLabel(m_s, "VININFO", 1));
    lbl_ListType->adjustSize();
    lbl_TableType->setText(GetLabel(m_s, "VININFO", 2));
    lbl_TableType->adjustSize();
    lblVinInfoCaption->setText(GetLabel(m_s, "ICON", 30));
    lblVinInfoCaption->adjustSize();
    // Read back from the caption, so it has to follow the line that words it.
    setWindowTitle(lblVinInfoCaption->text());
    lbl_MI->setText(GetLabel(m_s, "FRMOTHERSEARCH", 7));
    lbl_Nation->setText(GetLabel(m_s, "FRMOTHERSEARCH", 3));
    lbl_ExColor->setText(GetLabel(m_s, "FRMOTHERSEARCH", 19));
    lbl_InColor->setText(GetLabel(m_s, "FRMOTHERSEARCH", 5));
    btnClose->setToolTip(GetLabel(m_s, "BUTTON", 2));
    // The header is written through the grid's current cell: the row is set once and holds for
    // both columns, the column before each text.
    sprVinOpt->setRow(Grid::SpreadHeader);
    sprVinOpt->setCol(1);
    sprVinOpt->setText(GetLabel(m_s, "SPREAD", 21));
    sprVinOpt->setCol(2);
    sprVinOpt->setText(GetLabel(m_s, "SPREAD", 24));
}

// The key is the code followed directly by the current vehicle's option class, so one code can
// have different texts for different classes. Code "AB1" with class "X" is looked up as "AB1X".
QString frmVinInfo::optionText(const QString& code) {
    // the map answers a missing key with "" (and keeps the key, as every reader of it does)
    return m_s.optionNameMap[code + m_s.car.i_optCarGB];
}

// ---- filling ----

void frmVinInfo::ShowVinInfo() {
    const auto& car = m_s.car;
    lblMI->setText(car.i_MiCd);
    // The nation's name is found like an option's: VinInfoNationCode turns i_Naif into a code for
    // the same map.
    ui::SetDataText(lblNation, optionText(VinInfoNationCode(car.i_Naif)));
    ShowExColor(car.i_ExColor, car.i_HkGB);
    ShowInColor(car.i_InColor);
    FillVinOptions();
    sprVinOpt->lower();
}

// Has three outcomes. An empty code clears everything, a colour that is not found removes
// descriptions and swatches only, and a colour that is found fills both tones.
void frmVinInfo::ShowExColor(const QString& code, const QString& keyGroup) {
    auto hideBoth = [this] {
        for (int t = 0; t < 2; ++t) {
            ui::SetDataText(lblExColorDesc[size_t(t)], QString());
            picExColor[size_t(t)]->hide();
        }
    };
    if (code.isEmpty()) {
        for (QLabel* l : lblExColor)
            l->clear();
        hideBoth();
        return;
    }
    // an unreadable table is told and counts as a colour without a row
    const std::optional<VinExteriorColour> row =
        ui::LoadOrTell(m_s, [&] { return FindVinExteriorColour(m_s, code, keyGroup); });
    if (!row) {
        // the codes keep what they showed
        hideBoth();
        return;
    }
    for (int t = 0; t < 2; ++t) {
        lblExColor[size_t(t)]->setText(row->code[size_t(t)]);
        ui::SetDataText(lblExColorDesc[size_t(t)], row->name[size_t(t)]);
        paintSwatch(picExColor[size_t(t)], row->tone[size_t(t)]);
    }
}

// Follows the same three outcomes as ShowExColor, for one tone. When no row is found, lblInColor
// keeps its earlier text, because the code is written only after the look-up has succeeded.
void frmVinInfo::ShowInColor(const QString& code) {
    if (code.isEmpty()) {
        lblInColor->clear();
        ui::SetDataText(lblInColorDesc, QString());
        picInColor->hide();
        return;
    }
    const std::optional<InteriorColour> row =
        ui::LoadOrTell(m_s, [&] { return FindInteriorColour(m_s, code); });
    if (!row) {
        ui::SetDataText(lblInColorDesc, QString());
        picInColor->hide();
        return;
    }
    lblInColor->setText(code);
    ui::SetDataText(lblInColorDesc, row->name);
    paintSwatch(picInColor, row->colour);
}

// Fills both grids from one split of the option string, so they cannot disagree about the vehicle:
// LIST keeps the order of the fields, TABLE takes what VinInfoTableCodes makes of them. One colour
// helper serves both and is pointed at each grid in turn.
void frmVinInfo::FillVinOptions() {
    ui::clsSpread colours;
    colours.SetSpread(sprVinOpt);
    const QStringList fields = VinInfoListFields(m_s.car.i_OptStr);
    // The TABLE grid grows by appending below maxRows, so without this a second vehicle's codes
    // would follow the first one's.
    sprVINOpt2->setMaxRows(0);
    platform::FillRows(*sprVinOpt, fields, [&](int row, const QString& field) {
        sprVinOpt->setRow(row);
        colours.SetRowBackColor(row, row % 2 == 1 ? kOddBack : kEvenBack);
        sprVinOpt->setCellText(1, row, field);
        sprVinOpt->setCellText(2, row, optionText(field));
    });
    m_sortedCodes = VinInfoTableCodes(fields);

    colours.SetSpread(sprVINOpt2);
    // The window appears here, before the TABLE grid is filled, so calling ShowVinInfo is enough
    // to open it.
    show();

    {
        // The guard lives until the end of this inner block, so it covers every row and cell added
        // by the loop.
        platform::ReDrawOff quiet(*sprVINOpt2);
        const int cols = sprVINOpt2->maxCols();
        for (int i = 0; i < m_sortedCodes.size(); ++i) {
            // A new row starts at every multiple of the column count. With seven codes and five
            // columns, i = 0 adds row 1 and i = 5 adds row 2; i = 6 then lands in column 2 of row
            // 2. The rest of the last row stays without text.
            if (i % cols == 0) {
                const int row = sprVINOpt2->maxRows() + 1;
                sprVINOpt2->setMaxRows(row);
                sprVINOpt2->setRow(row);
                sprVINOpt2->setRowHeight(row, kTableRowHeight);
            }
            const int col = i % cols + 1;
            const int row = sprVINOpt2->maxRows();
            // Columns alternate here, not rows: 1, 3 and 5 take kOddBack, 2 and 4 take kEvenBack.
            colours.SetCellBackColor(col, row, col % 2 == 1 ? kOddBack : kEvenBack);
            sprVINOpt2->setCol(col);
            sprVINOpt2->setRow(row);
            sprVINOpt2->setText(m_sortedCodes[i]);
        }
    }
    colours.SetSpread(nullptr);
}

// ---- the two views ----

void frmVinInfo::G_TabClick(bool listView) {
    // The two positions only need to fall on either side of kTableTabLeft: 100 is below 2130 and
    // 2220 is above it. Going this way means that a call from outside also writes the settings
    // file.
    picTab_MouseUp(listView ? 100 : 2220);
}

void frmVinInfo::picTab_MouseUp(int xTwips) {
    // The limit itself belongs to TABLE: 2129 selects LIST, 2130 selects TABLE. Grids, picture and
    // stored setting all follow from this one flag.
    m_listView = xTwips < kTableTabLeft;
    sprVinOpt->setVisible(m_listView);
    sprVINOpt2->setVisible(!m_listView);
    picTab->setPixmap(imgTab[m_listView ? 0 : 1]);
    core::WriteIniQuoted(core::keys::kTav, core::keys::kOptViewType, m_listView ? kViewList : kViewTable,
                         m_s.g_IniPath);
}

// Moves the grid's current cell to read its text. An empty cell, as at the end of the last row,
// clears the description without a look-up; optionText with an empty code would ask for the option
// class alone and leave that key in the map.
void frmVinInfo::ShowOptDesc(int col, int row) {
    sprVINOpt2->setCol(col);
    sprVINOpt2->setRow(row);
    const QString code = sprVINOpt2->text();
    clblOptDesc->setCaption(code.isEmpty() ? QString() : optionText(code));
}

void frmVinInfo::sprVINOpt2_MouseMove(int xTwips, int yTwips) {
    sprVINOpt2->setFocus();
    // Start outside the grid, so that the range test below rejects them if no cell is filled in.
    int col = -1, row = -1;
    sprVINOpt2->cellFromPoint(xTwips, yTwips, col, row);
    // Cleared before the range test, so that a pointer beside the cells removes the highlight; the
    // description keeps its last text.
    sprVINOpt2->clearSelection();
    if (row < 1 || row > sprVINOpt2->maxRows() || col < 1 || col > sprVINOpt2->maxCols()) return;
    sprVINOpt2->setSelection(col, row, col, row);
    ShowOptDesc(col, row);
}

void frmVinInfo::sprVINOpt2_LeaveCell(int newCol, int newRow) {
    ShowOptDesc(newCol, newRow);
}

void frmVinInfo::btnClose_Click() {
    close();
}

// ---- window ----

bool frmVinInfo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == picTab || watched == lbl_ListType || watched == lbl_TableType))
        return true; // a press on the tabs is no drag of the window
    if (event->type() == QEvent::MouseButtonRelease) {
        // A release on a label is answered by which label it was. Its position counts from the
        // label's own edge, so a click on lbl_TableType, which starts at 2535, could otherwise
        // pass for one left of 2130.
        if (watched == lbl_ListType) {
            G_TabClick(true);
            return true;
        }
        if (watched == lbl_TableType) {
            G_TabClick(false);
            return true;
        }
        if (watched == picTab) {
            // Here the position does count from the strip's left edge; it comes in pixels, while
            // picTab_MouseUp expects twips.
            picTab_MouseUp(pixelsToTwips(int(static_cast<QMouseEvent*>(event)->position().x())));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmVinInfo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(kBackColor));
    // Leaves 120 twips on either side: 5130 - 240 = 4890. The title band gets the 240 back and
    // spans the full width.
    const int inner = pixelsToTwips(width()) - 240;
    ui::DrawTitleBand(p, inner + 240);
    ui::DrawRoundBox(p, true, true, true, true, 120, 795, inner, 1545, 105, ui::colors::kPanel,
                     ui::colors::kPanel);
}

} // namespace vehicle
