#include "shopping/frmShopJob.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/PriceNumbers.h"
#include "core/TextRoutines.h"
#include "platform/Database.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "shopping/ShopOrder.h"
#include "shopping/frmAddShop.h"
#include "shopping/frmUpQty.h"
#include "ui/FormLayout.h"
#include "ui/ModalDialog.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace shopping {

using platform::Dialogs;
using platform::Grid;
using platform::MsgIcon;
using platform::pixelsToTwips;
using platform::twipsToPixels;
using namespace ui;

namespace {

constexpr int kPanelLeft = 75, kPanelTop = 555;
constexpr int kTabWidth = 4620, kTabGap = 120, kTabHeight = 480, kTabStripWidth = 9360;
constexpr int kWindowBand = colors::kTitleBand; // RGB(83, 163, 206)
constexpr int kOrderBand = colors::kPanel;      // RGB(174, 203, 226)
constexpr int kPanelBack = colors::kLightGrey;  // RGB(229, 229, 229)
constexpr int kTabOff = 0xC8C8C8;
constexpr int kTabUnavailable = 0xDCDCDC;
constexpr int kGridTop = 765;

} // namespace

frmShopJob::frmShopJob(core::AppState& s, QWidget* owner)
    : CaptionlessDialog(
          s,
          // a window with its caption; Esc closes it as a dialog
          {"frmShopJob", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)), -1,
           Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, true,
           false},
          owner),
      m_s(s) {
    if (owner) setWindowIcon(owner->windowIcon());

    // the tab strip: the bag tab and the job tab, each caption on its tab
    picTab = NewControl<QWidget>(this, "picTab", 0, 0, kTabStripWidth, kTabHeight);
    picTab->installEventFilter(this);
    lblShopCaption = NewControl<QLabel>(picTab, "lblShopCaption", 0, 120, kTabWidth, 285);
    lblJobCaption =
        NewControl<QLabel>(picTab, "lblJobCaption", kTabWidth + kTabGap, 120, kTabWidth - kTabGap, 285);
    for (QLabel* c : {lblShopCaption, lblJobCaption}) {
        c->setAlignment(Qt::AlignCenter);
        c->setAttribute(Qt::WA_TransparentForMouseEvents); // a click on a caption is one on its tab
    }
    lblJobCaption->setEnabled(JobTabAvailable());

    const int panelWidth = kWidthTwips - 2 * kPanelLeft;
    const int panelHeight = kHeightTwips - kPanelTop - kPanelLeft;
    panShop = NewControl<QWidget>(this, "panShop", kPanelLeft, kPanelTop, panelWidth, panelHeight);
    panShop->installEventFilter(this);

    // the order band
    lblJumunNo = NewControl<QLabel>(panShop, "lblJumunNo", 180, 255, 1425, 255);
    txtJumunNo = NewControl<QLineEdit>(panShop, "txtJumunNo", 1665, 225, 1650, 300);
    lblNextNo = NewControl<QLabel>(panShop, "lblNextNo", 3375, 255, 1665, 255);
    txtNextNo = NewControl<QLineEdit>(panShop, "txtNextNo", 5100, 225, 1650, 300);
    lblRemark = NewControl<QLabel>(panShop, "lblRemark", 6810, 255, 1125, 255);
    txtRemark = NewControl<QLineEdit>(panShop, "txtRemark", 7995, 225, panelWidth - 7995 - 240, 300);
    for (QLabel* l : {lblJumunNo, lblNextNo, lblRemark}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    txtJumunNo->setMaxLength(20);
    txtNextNo->setMaxLength(20);
    txtRemark->setMaxLength(100);

    const int bottomRow = panelHeight - 540;
    sprShop =
        NewControl<Grid>(panShop, "sprShop", 120, kGridTop, panelWidth - 240, bottomRow - kGridTop - 120);
    sprShop->setMaxCols(kShopColumns);
    sprShop->setMaxRows(0);
    sprShop->setRowHeight(0, 18);
    sprShop->setSelectMode(Grid::SelectMode::MultiRow);
    sprShop->setColWidth(0, 4);
    connect(sprShop, &Grid::Click, this, &frmShopJob::sprShop_Click);
    connect(sprShop, &Grid::DblClick, this, &frmShopJob::sprShop_DblClick);
    // the select-all box over the grid's top-left corner
    chkSelAll = NewControl<QCheckBox>(panShop, "chkSelAll");
    chkSelAll->setGeometry(sprShop->x() + 5, sprShop->y() + 4, 16, 16);
    chkSelAll->raise();
    connect(chkSelAll, &QCheckBox::clicked, this, &frmShopJob::chkSelAll_Click);

    lblItems = NewControl<QLabel>(panShop, "lblItems", 150, bottomRow + 60, 2400, 285);
    lblAmount = NewControl<QLabel>(panShop, "lblAmount", 2610, bottomRow + 60, 3300, 285);
    for (QLabel* l : {lblItems, lblAmount})
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    cboSortType = NewControl<QComboBox>(panShop, "cboSortType", 6000, bottomRow + 45, 2250, 315);
    cboSortType->setEditable(false);
    connect(cboSortType, &QComboBox::activated, this, &frmShopJob::cboSortType_Click);

    btnShopAdd =
        NewControl<imgButton>(panShop, "btnShopAdd", LoadButtonPictures(s, QStringLiteral("btn_addshop")));
    btnShopDel =
        NewControl<imgButton>(panShop, "btnShopDel", LoadButtonPictures(s, QStringLiteral("btn_shopdel")));
    btnShopClose =
        NewControl<imgButton>(panShop, "btnShopClose", LoadButtonPictures(s, QStringLiteral("btn_close")));
    int right = twipsToPixels(panelWidth - 150);
    for (imgButton* b : {btnShopClose, btnShopDel, btnShopAdd}) {
        b->setBackColor(kPanelBack);
        right -= b->width();
        b->move(right, twipsToPixels(bottomRow + 30));
        right -= twipsToPixels(90);
    }
    connect(btnShopAdd, &imgButton::Click, this, &frmShopJob::btnShopAdd_Click);
    connect(btnShopDel, &imgButton::Click, this, &frmShopJob::btnShopDel_Click);
    connect(btnShopClose, &imgButton::Click, this, &frmShopJob::btnShopClose_Click);

    finishSetup();
    m_tab = 0;
    // choosing the stored sort order writes it back and loads the bag
    const int sortIndex = ReadSortType(s) == kSortByEntry ? 1 : 0;
    cboSortType->setCurrentIndex(sortIndex);
    cboSortType_Click(sortIndex);
}

frmShopJob::~frmShopJob() = default;

frmAddShop* frmShopJob::addShopWindow() const {
    return m_addShop.data();
}

frmUpQty* frmShopJob::upQtyWindow() const {
    return m_upQty.data();
}

void frmShopJob::SetLang() {
    auto label = [this](const char* type, int index) { return core::GetLabel(m_s, type, index); };
    lblShopCaption->setText(label("FRMSHOPJOB", 3));
    lblJobCaption->setText(label("FRMSHOPJOB", 7));
    lblJumunNo->setText(label("FRMSHOPJOB", 4));
    lblNextNo->setText(label("FRMSHOPJOB", 5));
    lblRemark->setText(label("FRMSHOPJOB", 2));
    lblItems->setText(label("FRMSHOPJOB", 1));
    lblAmount->setText(label("FRMSHOPJOB", 6));
    btnShopAdd->setToolTip(label("ICON", 23));
    btnShopDel->setToolTip(label("ICON", 13));
    btnShopClose->setToolTip(label("BUTTON", 2));
    fillSortItems();
    static constexpr std::array<int, kShopColumns> headings{28, 13, 33, 12, 18, 1, 34, 1, 34};
    for (int col = 1; col <= kShopColumns; ++col)
        sprShop->setCellText(col, 0, label("SPREAD", headings[size_t(col - 1)]));
    setColumnWidths();
    if (m_tab == 0 || m_tab == -1) setWindowTitle(label("FRMSHOPJOB", 3));
}

void frmShopJob::fillSortItems() {
    const int index = cboSortType->currentIndex();
    const QSignalBlocker quiet(cboSortType);
    cboSortType->clear();
    cboSortType->addItem(core::GetLabel(m_s, "FRMSHOPJOB", 10));
    cboSortType->addItem(core::GetLabel(m_s, "FRMSHOPJOB", 11));
    cboSortType->setCurrentIndex(index < 0 ? 0 : index);
}

void frmShopJob::setColumnWidths() {
    static constexpr std::array<double, 5> widths{16, 14, 8, 24, 6};
    for (int col = 1; col <= 5; ++col)
        sprShop->setColWidth(col, widths[size_t(col - 1)]);
    // unit prices and amounts stay in the grid; only the amount of the order price shows
    const int shown = m_s.g_OdrPrice == QLatin1String("0") ? kShopColListAmount : kShopColDiscountAmount;
    for (int col = kShopColListPrice; col <= kShopColDiscountAmount; ++col)
        sprShop->setColWidth(col, col == shown ? 12 : 0);
}

// ---- tabs ----

void frmShopJob::SelectJobShop(int aGubun) {
    if (aGubun == 0 || aGubun == 1) picTab_MouseUp(aGubun * 5000);
}

void frmShopJob::picTab_MouseUp(int xTwips) {
    if (xTwips > kTabStripWidth) return;
    if (xTwips > kTabWidth) {
        if (!JobTabAvailable()) return;
        m_tab = 1;
        return;
    }
    showBagTab();
}

void frmShopJob::showBagTab() {
    m_tab = 0;
    panShop->show();
    picTab->update();
    LoadShopList();
    setWindowTitle(core::GetLabel(m_s, "FRMSHOPJOB", 3));
}

// ---- the bag ----

void frmShopJob::LoadShopList() {
    std::vector<BagLine> lines;
    try {
        lines = ReadShopList(m_s, m_sortType);
    } catch (const platform::DbError& e) {
        tellFailure(e.text());
        lines.clear();
    }
    const int rows = int(lines.size());
    sprShop->setReDraw(false);
    sprShop->setMaxRows(0);
    sprShop->setMaxRows(rows);
    for (int row = 1; row <= rows; ++row) {
        const BagLine& line = lines[size_t(row - 1)];
        sprShop->setCellText(kShopColCarName, row, line.carName);
        sprShop->setCellText(kShopColPartNo, row, core::PartNoDisplay(line.partNo));
        sprShop->setCellText(kShopColPnc, row, line.pnc);
        sprShop->setCellText(kShopColPartName, row, line.partName);
        sprShop->setCellText(kShopColQuantity, row, QString::number(line.quantity));
        sprShop->setCellText(kShopColListPrice, row, line.listPrice);
        sprShop->setCellText(kShopColDiscountPrice, row, line.discountPrice);
        sprShop->setCellText(kShopColListAmount, row, core::DoubleText(line.listAmount));
        sprShop->setCellText(kShopColDiscountAmount, row, core::DoubleText(line.discountAmount));
    }
    if (rows > 0) {
        sprShop->setCol(kShopColQuantity);
        sprShop->setCol2(kShopColDiscountAmount);
        sprShop->setRow(1);
        sprShop->setRow2(rows);
        sprShop->setBlockMode(true);
        sprShop->setTypeHAlign(Grid::HAlign::Right);
        sprShop->setBlockMode(false);
    }
    sprShop->setReDraw(true);

    m_total = ShopListTotal(m_s, lines);
    lblItems->setText(core::GetLabel(m_s, "FRMSHOPJOB", 1) + QStringLiteral(" : ") + QString::number(rows));
    lblAmount->setText(core::GetLabel(m_s, "FRMSHOPJOB", 6) + QStringLiteral(" : ") +
                       core::DoubleText(m_total));
    SetShopJobButtons();
    try {
        RefreshShopIcon(m_s);
    } catch (const platform::DbError&) {
        // without the user database the bag picture stays as it is
    }
}

void frmShopJob::SetShopJobButtons() {
    btnShopDel->setEnabled(sprShop->maxRows() > 0);
    btnShopAdd->setEnabled(true);
    btnShopClose->setEnabled(true);
}

void frmShopJob::sprShop_Click(int, int row) {
    if (row >= 1) btnShopDel->setEnabled(true);
}

void frmShopJob::sprShop_DblClick(int, int row) {
    if (row < 1 || row > sprShop->maxRows()) return;
    auto* dialog = new frmUpQty(m_s, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->lblPtNo->setText(core::RemoveBlanks(sprShop->cellText(kShopColPartNo, row)));
    dialog->txtQty->setText(core::RemoveBlanks(sprShop->cellText(kShopColQuantity, row)));
    dialog->onChanged = [this] { reViewShop(); };
    m_upQty = dialog;
    ShowModal(*dialog);
}

void frmShopJob::btnShopDel_Click() {
    QStringList parts;
    for (int row = sprShop->maxRows(); row >= 1; --row) {
        if (sprShop->rowSelected(row)) parts << core::RemoveBlanks(sprShop->cellText(kShopColPartNo, row));
    }
    if (!parts.isEmpty()) {
        try {
            DeleteShopParts(m_s, parts);
        } catch (const platform::DbError& e) {
            tellFailure(e.text());
        }
    }
    LoadShopList();
}

void frmShopJob::chkSelAll_Click() {
    const bool all = chkSelAll->isChecked();
    for (int row = 1; row <= sprShop->maxRows(); ++row)
        sprShop->setRowSelected(row, all);
}

void frmShopJob::cboSortType_Click(int index) {
    m_sortType = index == 1 ? kSortByEntry : kSortByPartNo;
    SaveSortType(m_s, m_sortType);
    LoadShopList();
}

void frmShopJob::btnShopAdd_Click() {
    auto* dialog = new frmAddShop(m_s, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->onChanged = [this] { reViewShop(); };
    m_addShop = dialog;
    ShowModal(*dialog);
}

void frmShopJob::btnShopClose_Click() {
    close();
}

void frmShopJob::tellFailure(const QString& reason) {
    Dialogs::message(this, core::FormatLabel(core::GetLabel(m_s, "SHOPMSG", 3), QStringLiteral("%s"), reason),
                     QString(), MsgIcon::Critical);
}

// ---- painting and the tab strip ----

void frmShopJob::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const int w = pixelsToTwips(width()), h = pixelsToTwips(height());
    DrawRoundBox(p, false, true, false, false, 0, kTabHeight, w, h - kTabHeight, 105, kWindowBand,
                 kWindowBand);
}

bool frmShopJob::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picTab && event->type() == QEvent::Paint) {
        QPainter p(picTab);
        const bool jobs = m_tab == 1;
        const int jobColour = JobTabAvailable() ? (jobs ? kWindowBand : kTabOff) : kTabUnavailable;
        DrawRoundBox(p, true, true, false, false, 0, 60, kTabWidth, kTabHeight, 105,
                     jobs ? kTabOff : kWindowBand, jobs ? kTabOff : kWindowBand);
        DrawRoundBox(p, true, true, false, false, kTabWidth + kTabGap, 60, kTabWidth - kTabGap, kTabHeight,
                     105, jobColour, jobColour);
        return true;
    }
    if (watched == panShop && event->type() == QEvent::Paint) {
        QPainter p(panShop);
        const int w = pixelsToTwips(panShop->width()), h = pixelsToTwips(panShop->height());
        DrawRoundBox(p, true, true, true, true, 0, 0, w - 15, h - 15, 105, kPanelBack, kPanelBack);
        DrawRoundBox(p, true, true, true, true, 120, 120, w - 240, 525, 105, kOrderBand, kOrderBand);
        return true;
    }
    if (watched == picTab && event->type() == QEvent::MouseButtonRelease) {
        picTab_MouseUp(pixelsToTwips(int(static_cast<QMouseEvent*>(event)->position().x())));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void OpenShopJob(core::AppState& s, QWidget* owner, int tab) {
    auto* window = new frmShopJob(s, owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SelectJobShop(tab);
    ShowModal(*window);
}

} // namespace shopping
