#include "shopping/frmShopJob.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/PriceNumbers.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/TextRoutines.h"
#include "platform/Database.h"
#include "platform/GridFiles.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "shopping/JobBackup.h"
#include "shopping/JobDialogs.h"
#include "shopping/JobToShop.h"
#include "shopping/Jobs.h"
#include "shopping/ProgressDialog.h"
#include "shopping/ShopJobLayout.h"
#include "shopping/ShopOrder.h"
#include "shopping/frmAddShop.h"
#include "shopping/frmAddShopPNC.h"
#include "shopping/frmUpQty.h"
#include "ui/FormLayout.h"
#include "ui/LoadOrTell.h"
#include "ui/ModalDialog.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include <optional>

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
constexpr int kGridTop = 765;

// Places a row of buttons (from right to left) at the right edge of a panel.
void placeRightAligned(int panelWidth, std::initializer_list<imgButton*> buttons, int topTwips) {
    std::vector<int> widths;
    for (const imgButton* b : buttons)
        widths.push_back(b->width());
    const std::vector<int> lefts = shop_job_layout::RightAlignedLefts(panelWidth, widths);
    size_t i = 0;
    for (imgButton* b : buttons)
        b->move(lefts[i++], twipsToPixels(topTwips));
}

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

    const int panelWidth = kWidthTwips - 2 * kPanelLeft;
    const int panelHeight = kHeightTwips - kPanelTop - kPanelLeft;
    panShop = NewControl<QWidget>(this, "panShop", kPanelLeft, kPanelTop, panelWidth, panelHeight);
    panShop->installEventFilter(this);

    // the order band
    lblJumunNo = NewControl<QLabel>(panShop, "lblJumunNo", 120, 255, 1485, 255);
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

    const shop_job_layout::BagPanel bag = shop_job_layout::Bag(panelWidth, panelHeight, kGridTop);
    const int bottomRow = bag.bottomRowTop;
    const int outputRow = bag.outputRowTop; // print, e-mail, save and the dealer file
    sprShop = NewControl<Grid>(panShop, "sprShop", bag.grid.left(), bag.grid.top(), bag.grid.width(),
                               bag.grid.height());
    sprShop->setMaxCols(kShopColumns);
    sprShop->setMaxRows(0);
    sprShop->setRowHeight(0, 18);
    sprShop->setSelectMode(Grid::SelectMode::MultiRow);
    sprShop->setColWidth(0, 4);
    sprShop->fitColumnsToTexts(); // car and part names take the room the columns leave
    connect(sprShop, &Grid::Click, this, &frmShopJob::sprShop_Click);
    connect(sprShop, &Grid::DblClick, this, &frmShopJob::sprShop_DblClick);
    // the select-all box over the grid's top-left corner
    chkSelAll = NewControl<QCheckBox>(panShop, "chkSelAll");
    chkSelAll->setGeometry(sprShop->x() + 5, sprShop->y() + 4, 16, 16);
    chkSelAll->raise();
    connect(chkSelAll, &QCheckBox::clicked, this, &frmShopJob::chkSelAll_Click);

    lblItems = NewControl<QLabel>(panShop, "lblItems", 150, bottomRow + 60, 2400, 285);
    lblAmount = NewControl<QLabel>(panShop, "lblAmount", 2610, bottomRow + 60, 3090, 285);
    for (QLabel* l : {lblItems, lblAmount})
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // wide enough for the sort orders of every language
    cboSortType = NewControl<QComboBox>(panShop, "cboSortType", 5760, bottomRow + 45, 2490, 315);
    cboSortType->setEditable(false);
    connect(cboSortType, &QComboBox::activated, this, &frmShopJob::cboSortType_Click);

    btnShopAdd =
        NewControl<imgButton>(panShop, "btnShopAdd", LoadButtonPictures(s, QStringLiteral("btn_addshop")));
    btnShopDel =
        NewControl<imgButton>(panShop, "btnShopDel", LoadButtonPictures(s, QStringLiteral("btn_shopdel")));
    btnShopClose =
        NewControl<imgButton>(panShop, "btnShopClose", LoadButtonPictures(s, QStringLiteral("btn_close")));
    btnShop2Job =
        NewControl<imgButton>(panShop, "btnShop2Job", LoadButtonPictures(s, QStringLiteral("btn_shop2job")));
    for (imgButton* b : {btnShopClose, btnShopDel, btnShop2Job, btnShopAdd})
        b->setBackColor(kPanelBack);
    placeRightAligned(panelWidth, {btnShopClose, btnShopDel, btnShop2Job, btnShopAdd}, bottomRow + 30);
    connect(btnShopAdd, &imgButton::Click, this, &frmShopJob::btnShopAdd_Click);
    connect(btnShopDel, &imgButton::Click, this, &frmShopJob::btnShopDel_Click);
    connect(btnShopClose, &imgButton::Click, this, &frmShopJob::btnShopClose_Click);
    connect(btnShop2Job, &imgButton::Click, this, &frmShopJob::btnShop2Job_Click);

    btnPrint = NewControl<imgButton>(panShop, "btnPrint", LoadButtonPictures(s, QStringLiteral("btn_print")));
    btnEmail = NewControl<imgButton>(panShop, "btnEmail", LoadButtonPictures(s, QStringLiteral("btn_email")));
    btnSave = NewControl<imgButton>(panShop, "btnSave", LoadButtonPictures(s, QStringLiteral("btn_save")));
    btnOmvex = NewControl<imgButton>(panShop, "btnOmvex", LoadButtonPictures(s, QStringLiteral("btn_omvex")));
    for (imgButton* b : {btnOmvex, btnSave, btnEmail, btnPrint})
        b->setBackColor(kPanelBack);
    placeRightAligned(panelWidth, {btnOmvex, btnSave, btnEmail, btnPrint}, outputRow + 30);
    connect(btnPrint, &imgButton::Click, this, &frmShopJob::btnPrint_Click);
    connect(btnEmail, &imgButton::Click, this, &frmShopJob::btnEmail_Click);
    connect(btnSave, &imgButton::Click, this, &frmShopJob::btnSave_Click);
    connect(btnOmvex, &imgButton::Click, this, &frmShopJob::btnOmvex_Click);

    buildJobTab(panelWidth, panelHeight);

    finishSetup();
    m_tab = 0;
    // the stored sort order, shown without its change handler: the bag is read once, when its tab
    // is shown, and the setting is written only when the user picks another order
    m_sortType = ReadSortType(s);
    const QSignalBlocker quiet(cboSortType);
    cboSortType->setCurrentIndex(m_sortType == kSortByEntry ? 1 : 0);
}

frmShopJob::~frmShopJob() = default;

frmAddShop* frmShopJob::addShopWindow() const {
    return m_addShop.data();
}

frmUpQty* frmShopJob::upQtyWindow() const {
    return m_upQty.data();
}

frmAddJob* frmShopJob::addJobWindow() const {
    return m_addJob.data();
}

frmEditJobInfo* frmShopJob::editJobInfoWindow() const {
    return m_editJobInfo.data();
}

frmEditJobPartNo* frmShopJob::editJobLineWindow() const {
    return m_editJobLine.data();
}

void frmShopJob::buildJobTab(int panelWidth, int panelHeight) {
    core::AppState& s = m_s;
    panJob = NewControl<QWidget>(this, "panJob", kPanelLeft, kPanelTop, panelWidth, panelHeight);
    panJob->installEventFilter(this);
    panJob->hide();
    auto button = [&](const char* name, const char* picture) {
        auto* b = NewControl<imgButton>(panJob, name, LoadButtonPictures(s, QString::fromLatin1(picture)));
        b->setBackColor(kPanelBack);
        return b;
    };
    // rows of buttons ending at the right edge
    auto rightAligned = [&](std::initializer_list<imgButton*> buttons, int topTwips) {
        placeRightAligned(panelWidth, buttons, topTwips);
    };
    const shop_job_layout::JobPanel job = shop_job_layout::Job(panelWidth, panelHeight);
    const auto place = [](QWidget* w, const QRect& twips) {
        PlaceTwips(w, twips.left(), twips.top(), twips.width(), twips.height());
    };

    // the filter band
    lbl_JobCD = NewControl<QLabel>(panJob, "lbl_JobCD", 180, 255, 1200, 255);
    txtFindJobCD = NewControl<QLineEdit>(panJob, "txtFindJobCD", 1440, 225, 1800, 300);
    lbl_JobDesc = NewControl<QLabel>(panJob, "lbl_JobDesc", 3300, 255, 1500, 255);
    txtFindJobDesc = NewControl<QLineEdit>(panJob, "txtFindJobDesc", 4860, 225, 3300, 300);
    for (QLabel* l : {lbl_JobCD, lbl_JobDesc}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    for (QLineEdit* box : {txtFindJobCD, txtFindJobDesc}) {
        box->installEventFilter(this);
    }
    btnFindJob = button("btnFindJob", "btn_search");
    btnFindJob->setBackColor(kOrderBand);
    MoveTwips(btnFindJob, 8280, 210);

    // the titles
    btnJob2Shop = button("btnJob2Shop", "btn_addshop");
    btnJobDel = button("btnJobDel", "btn_shopdel");
    btnjobBackup = button("btnjobBackup", "btn_jobbackup");
    btnJobRestore = button("btnJobRestore", "btn_jobrestore");
    rightAligned({btnJobRestore, btnjobBackup, btnJobDel, btnJob2Shop}, 735);
    sprJobTitle = NewControl<Grid>(panJob, "sprJobTitle");
    place(sprJobTitle, job.titles);
    sprJobTitle->setMaxCols(4);
    sprJobTitle->setMaxRows(0);
    sprJobTitle->setRowHeight(0, 18);
    sprJobTitle->setSelectMode(Grid::SelectMode::SingleRow);
    static constexpr std::array<double, 4> titleWidths{14, 18, 44, 12};
    for (int col = 1; col <= 4; ++col)
        sprJobTitle->setColWidth(col, titleWidths[size_t(col - 1)]);

    // the lines of the job on screen
    btnAddJobPart = button("btnAddJobPart", "btn_jobpart");
    btnJob2ShopSelect = button("btnJob2ShopSelect", "btn_addshop");
    btnJobListDel = button("btnJobListDel", "btn_shopdel");
    rightAligned({btnJobListDel, btnJob2ShopSelect, btnAddJobPart}, 3555);
    const int bottomRow = job.bottomRowTop;
    sprJobList = NewControl<Grid>(panJob, "sprJobList");
    place(sprJobList, job.lines);
    sprJobList->setMaxCols(6);
    sprJobList->setMaxRows(0);
    sprJobList->setRowHeight(0, 18);
    sprJobList->setSelectMode(Grid::SelectMode::MultiRow);
    sprJobList->setColWidth(0, 4);
    // the part number and quantity headings fit in every language
    static constexpr std::array<double, 6> lineWidths{16, 15, 8, 28, 7, 10};
    for (int col = 1; col <= 6; ++col)
        sprJobList->setColWidth(col, lineWidths[size_t(col - 1)]);
    chkSelAllJobList = NewControl<QCheckBox>(panJob, "chkSelAllJobList");
    chkSelAllJobList->setGeometry(sprJobList->x() + 5, sprJobList->y() + 4, 16, 16);
    chkSelAllJobList->raise();
    btnJobClose = button("btnJobClose", "btn_close");
    btnJobOmvex = button("btnJobOmvex", "btn_omvex");
    btnSaveJobList = button("btnSaveJobList", "btn_save");
    rightAligned({btnJobClose, btnJobOmvex, btnSaveJobList}, bottomRow + 30);
    lblSelJobCode = NewControl<QLabel>(panJob, "lblSelJobCode");
    lblSelJobType = NewControl<QLabel>(panJob, "lblSelJobType");
    lblSelJobCode->hide();
    lblSelJobType->hide();

    connect(btnFindJob, &imgButton::Click, this, &frmShopJob::btnFindJob_Click);
    connect(btnJob2Shop, &imgButton::Click, this, &frmShopJob::btnJob2Shop_Click);
    connect(btnJobDel, &imgButton::Click, this, &frmShopJob::btnJobDel_Click);
    connect(btnjobBackup, &imgButton::Click, this, &frmShopJob::btnjobBackup_Click);
    connect(btnJobRestore, &imgButton::Click, this, &frmShopJob::btnJobRestore_Click);
    connect(btnAddJobPart, &imgButton::Click, this, &frmShopJob::btnAddJobPart_Click);
    connect(btnJob2ShopSelect, &imgButton::Click, this, &frmShopJob::btnJob2ShopSelect_Click);
    connect(btnJobListDel, &imgButton::Click, this, &frmShopJob::btnJobListDel_Click);
    connect(btnJobClose, &imgButton::Click, this, &frmShopJob::btnJobClose_Click);
    connect(btnSaveJobList, &imgButton::Click, this, &frmShopJob::btnSaveJobList_Click);
    connect(btnJobOmvex, &imgButton::Click, this, &frmShopJob::btnJobOmvex_Click);
    connect(chkSelAllJobList, &QCheckBox::clicked, this, &frmShopJob::chkSelAllJobList_Click);
    for (Grid* g : {sprJobTitle, sprJobList})
        g->fitColumnsToTexts(); // job texts take the room the columns leave
    connect(sprJobTitle, &Grid::Click, this, &frmShopJob::sprJobTitle_Click);
    connect(sprJobTitle, &Grid::DblClick, this, &frmShopJob::sprJobTitle_DblClick);
    connect(sprJobList, &Grid::DblClick, this, &frmShopJob::sprJobList_DblClick);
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
    btnShop2Job->setToolTip(label("ICON", 28));
    btnPrint->setToolTip(label("ICON", 21));
    btnEmail->setToolTip(label("ICON", 26));
    btnSave->setToolTip(label("ICON", 17));
    btnOmvex->setToolTip(label("OUTPUTS", 4));
    btnJobOmvex->setToolTip(label("OUTPUTS", 4));
    btnSaveJobList->setToolTip(label("OUTPUTS", 5));
    lbl_JobCD->setText(label("FRMSHOPJOB", 7));
    lbl_JobDesc->setText(label("SPREAD", 17));
    btnJobClose->setToolTip(label("BUTTON", 2));
    btnJob2Shop->setToolTip(label("ICON", 4));
    btnJob2ShopSelect->setToolTip(label("ICON", 4));
    btnJobDel->setToolTip(label("ICON", 13));
    btnJobListDel->setToolTip(label("ICON", 13));
    btnjobBackup->setToolTip(label("FRMSHOPJOB", 8));
    btnJobRestore->setToolTip(label("FRMSHOPJOB", 9));
    static constexpr std::array<int, 4> titleHeadings{4, 38, 17, 5};
    for (int col = 1; col <= 4; ++col)
        sprJobTitle->setCellText(col, 0, label("SPREAD", titleHeadings[size_t(col - 1)]));
    static constexpr std::array<int, 5> lineHeadings{28, 13, 33, 12, 18};
    for (int col = 1; col <= 5; ++col)
        sprJobList->setCellText(col, 0, label("SPREAD", lineHeadings[size_t(col - 1)]));
    fillSortItems();
    static constexpr std::array<int, kShopColumns> headings{28, 13, 33, 12, 18, 1, 34, 1, 34};
    for (int col = 1; col <= kShopColumns; ++col)
        sprShop->setCellText(col, 0, label("SPREAD", headings[size_t(col - 1)]));
    setColumnWidths();
    setWindowTitle(label("FRMSHOPJOB", m_tab == 1 ? 7 : 3));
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
    // the part number and quantity headings fit in every language
    static constexpr std::array<double, 5> widths{16, 15, 8, 22, 7};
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
        showJobTab();
        return;
    }
    showBagTab();
}

void frmShopJob::showBagTab() {
    m_tab = 0;
    panJob->hide();
    panShop->show();
    picTab->update();
    LoadShopList();
    setWindowTitle(core::GetLabel(m_s, "FRMSHOPJOB", 3));
}

// ---- the bag ----

void frmShopJob::LoadShopList() {
    bool told = false;
    const ui::TellFailure tell = [this, &told](const QString& why) {
        told = true;
        tellFailure(why);
    };
    const auto lines = ui::LoadOrTell(tell, [&] { return ReadShopList(m_s, m_sortType); });
    const int rows = int(lines.size());
    {
        platform::ReDrawOff quiet(*sprShop);
        platform::FillRows(*sprShop, lines, [&](int row, const BagLine& line) {
            sprShop->setCellText(kShopColCarName, row, line.carName);
            sprShop->setCellText(kShopColPartNo, row, core::PartNoDisplay(line.partNo));
            sprShop->setCellText(kShopColPnc, row, line.pnc);
            sprShop->setCellText(kShopColPartName, row, line.partName);
            sprShop->setCellText(kShopColQuantity, row, QString::number(line.quantity));
            sprShop->setCellText(kShopColListPrice, row, line.listPrice);
            sprShop->setCellText(kShopColDiscountPrice, row, line.discountPrice);
            sprShop->setCellText(kShopColListAmount, row, core::DoubleText(line.listAmount));
            sprShop->setCellText(kShopColDiscountAmount, row, core::DoubleText(line.discountAmount));
        });
        if (rows > 0) {
            sprShop->setCol(kShopColQuantity);
            sprShop->setCol2(kShopColDiscountAmount);
            sprShop->setRow(1);
            sprShop->setRow2(rows);
            sprShop->setBlockMode(true);
            sprShop->setTypeHAlign(Grid::HAlign::Right);
            sprShop->setBlockMode(false);
        }
    }

    m_total = ShopListTotal(m_s, lines);
    lblItems->setText(core::GetLabel(m_s, "FRMSHOPJOB", 1) + QStringLiteral(" : ") + QString::number(rows));
    lblAmount->setText(core::GetLabel(m_s, "FRMSHOPJOB", 6) + QStringLiteral(" : ") +
                       core::DoubleText(m_total));
    SetShopJobButtons();
    // without the user database the bag picture stays as it is (told once with the list)
    if (!told) ui::LoadOrTell(tell, [this] { RefreshShopIcon(m_s); });
}

void frmShopJob::SetShopJobButtons() {
    const bool bag = sprShop->maxRows() > 0;
    btnShopDel->setEnabled(bag);
    btnShop2Job->setEnabled(bag);
    btnJobDel->setEnabled(sprJobTitle->maxRows() > 0);
    const bool lines = sprJobList->maxRows() > 0;
    btnJob2Shop->setEnabled(lines);
    btnJobListDel->setEnabled(lines);
    btnJob2ShopSelect->setEnabled(true);
    btnShopAdd->setEnabled(true);
    btnShopClose->setEnabled(true);
    btnJobClose->setEnabled(true);
    for (imgButton* b : {btnPrint, btnEmail, btnSave, btnOmvex})
        b->setEnabled(bag);
    btnJobOmvex->setEnabled(lines);
    btnSaveJobList->setEnabled(true);
    // the dealer-system file is written for the domestic catalogues only
    const bool dealer = m_s.g_SelType == QLatin1String("2") || m_s.g_SelType == QLatin1String("4");
    btnOmvex->setVisible(dealer);
    btnJobOmvex->setVisible(dealer);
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
    const QString chosen = index == 1 ? kSortByEntry : kSortByPartNo;
    if (chosen == m_sortType) return; // the order on screen chosen again
    m_sortType = chosen;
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

// ---- the outputs ----

std::vector<OutputRow> frmShopJob::shopRows() const {
    std::vector<OutputRow> rows;
    for (int row = 1; row <= sprShop->maxRows(); ++row) {
        rows.push_back({sprShop->cellText(kShopColCarName, row), sprShop->cellText(kShopColPartNo, row),
                        sprShop->cellText(kShopColPnc, row), sprShop->cellText(kShopColPartName, row),
                        sprShop->cellText(kShopColQuantity, row), sprShop->cellText(kShopColListPrice, row),
                        sprShop->rowSelected(row)});
    }
    return rows;
}

std::vector<OutputRow> frmShopJob::jobLineRows() const {
    std::vector<OutputRow> rows;
    for (int row = 1; row <= sprJobList->maxRows(); ++row) {
        rows.push_back({sprJobList->cellText(kLineColCarName, row), sprJobList->cellText(kLineColPartNo, row),
                        sprJobList->cellText(kLineColPnc, row), sprJobList->cellText(kLineColPartName, row),
                        sprJobList->cellText(kLineColQuantity, row),
                        sprJobList->cellText(kLineColCatalogNo, row), sprJobList->rowSelected(row)});
    }
    return rows;
}

PrintSheet frmShopJob::shopPrintSheet() const {
    PrintSheet sheet;
    sheet.boxCaptions = {lblJumunNo->text(), lblNextNo->text(), lblRemark->text()};
    sheet.boxTexts = {txtJumunNo->text(), txtNextNo->text(), txtRemark->text()};
    for (int col = kShopColCarName; col <= kShopColListPrice; ++col)
        sheet.headings << sprShop->cellText(col, 0);
    sheet.rows = shopRows();
    return sheet;
}

void frmShopJob::btnPrint_Click() {
    if (sprShop->maxRows() == 0) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!Dialogs::print(this, printer)) return;
    QString error;
    if (!PrintLines(printer, ShopPrintLines(shopPrintSheet()), &error))
        Dialogs::message(this,
                         core::FormatLabel(core::GetLabel(m_s, "OUTPUTS", 13), QStringLiteral("%s"), error),
                         QString(), MsgIcon::Critical);
}

void frmShopJob::btnEmail_Click() {
    if (sprShop->maxRows() == 0) return;
    const QString body = MailBody({txtJumunNo->text(), txtNextNo->text(), txtRemark->text()}, shopRows());
    if (MailTooLong(kMailSubject, body)) {
        // the clerk saves the list as a file and attaches it instead
        Dialogs::message(this, core::GetLabel(m_s, "OUTPUTS", 14), QString(), MsgIcon::Information);
        return;
    }
    QString error;
    if (!SendMail(kMailSubject, body, &error))
        Dialogs::message(this, error, QStringLiteral("Mail Error"), MsgIcon::Critical);
}

QString frmShopJob::chooseOutputFile(const char* dirKey, const QString& filter) {
    const QString folder = core::ReadIni(core::keys::kDirs, dirKey, m_s.g_IniPath);
    const QString path = Dialogs::saveFileName(this, windowTitle(), folder, filter);
    if (path.isEmpty()) return QString();
    QString chosenFolder = QFileInfo(path).absolutePath();
    if (!chosenFolder.endsWith(QLatin1Char('/'))) chosenFolder += QLatin1Char('/');
    core::WriteIniQuoted(core::keys::kDirs, dirKey, QDir::toNativeSeparators(chosenFolder), m_s.g_IniPath);
    return path;
}

bool frmShopJob::mayReplace(const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    const QString question = core::GetLabel(m_s, "FORM", 56).replace(QLatin1Char('%'), path);
    return Dialogs::message(this, question, QString(), MsgIcon::Critical, platform::MsgButtons::YesNo) ==
           platform::MsgAnswer::Yes;
}

void frmShopJob::tellWriteFailure(const QString& reason) {
    Dialogs::message(this,
                     core::FormatLabel(core::GetLabel(m_s, "OUTPUTS", 11), QStringLiteral("%s"), reason),
                     QString(), MsgIcon::Critical);
}

bool frmShopJob::SaveShopListTxt(const QString& path, QString* error) {
    return WriteOutputFile(path, ShopListTxt(shopRows()), error);
}

bool frmShopJob::SaveShopListCsv(const QString& path, QString* error) {
    return WriteOutputFile(path, ShopListCsv(shopRows()), error);
}

bool frmShopJob::SaveShopListXls(const QString& path, QString* error) {
    if (sprShop->exportToExcel(path, lblShopCaption->text())) return true;
    if (error) *error = sprShop->lastError();
    return false;
}

void frmShopJob::btnSave_Click() {
    if (sprShop->maxRows() == 0) return;
    const QString chosen = chooseOutputFile(core::keys::kShopSave,
                                            QStringLiteral("Text File (*.txt);;Excel File (*.xlsx *.xls);;"
                                                           "CSV File (*.csv)"));
    if (chosen.isEmpty()) return;
    const SaveKind kind = SaveKindOf(chosen);
    if (kind == SaveKind::Unknown) {
        Dialogs::message(this,
                         core::FormatLabel(core::GetLabel(m_s, "OUTPUTS", 10), QStringLiteral("%s"), chosen),
                         QString(), MsgIcon::Information);
        return;
    }
    const QString path = kind == SaveKind::Spreadsheet ? SpreadsheetTarget(chosen) : chosen;
    if (!mayReplace(path)) return;
    QString error;
    const bool written = kind == SaveKind::Text  ? SaveShopListTxt(path, &error)
                         : kind == SaveKind::Csv ? SaveShopListCsv(path, &error)
                                                 : SaveShopListXls(path, &error);
    if (!written) tellWriteFailure(error);
}

void frmShopJob::btnSaveJobList_Click() {
    const QString chosen =
        chooseOutputFile(core::keys::kJobSave, QStringLiteral("Excel File (*.xlsx *.xls)"));
    if (chosen.isEmpty()) return;
    const QString path = SpreadsheetTarget(chosen);
    if (!mayReplace(path)) return;
    if (!sprJobList->exportToExcel(path, lblSelJobCode->text())) tellWriteFailure(sprJobList->lastError());
}

void frmShopJob::btnOmvex_Click() {
    if (sprShop->maxRows() == 0) return;
    writeDealerFile(shopRows());
}

void frmShopJob::btnJobOmvex_Click() {
    if (sprJobList->maxRows() == 0) return;
    writeDealerFile(jobLineRows());
}

void frmShopJob::writeDealerFile(const std::vector<OutputRow>& rows) {
    const DealerFile file = DealerRecords(rows);
    if (!file.tooLong.isEmpty()) {
        Dialogs::message(
            this, core::FormatLabel(core::GetLabel(m_s, "OUTPUTS", 12), QStringLiteral("%s"), file.tooLong),
            QString(), MsgIcon::Critical);
        return;
    }
    QString error;
    if (!WriteOutputFile(DealerFilePath(m_s), file.bytes, &error)) {
        tellWriteFailure(error);
        return;
    }
    Dialogs::message(this, QString::number(file.records) + QStringLiteral("개의 DATA 생성 완료"),
                     QStringLiteral("생성"), MsgIcon::Information);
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
        const int jobColour = jobs ? kWindowBand : kTabOff;
        DrawRoundBox(p, true, true, false, false, 0, 60, kTabWidth, kTabHeight, 105,
                     jobs ? kTabOff : kWindowBand, jobs ? kTabOff : kWindowBand);
        DrawRoundBox(p, true, true, false, false, kTabWidth + kTabGap, 60, kTabWidth - kTabGap, kTabHeight,
                     105, jobColour, jobColour);
        return true;
    }
    if ((watched == panShop || watched == panJob) && event->type() == QEvent::Paint) {
        auto* panel = static_cast<QWidget*>(watched);
        QPainter p(panel);
        const int w = pixelsToTwips(panel->width()), h = pixelsToTwips(panel->height());
        DrawRoundBox(p, true, true, true, true, 0, 0, w - 15, h - 15, 105, kPanelBack, kPanelBack);
        DrawRoundBox(p, true, true, true, true, 120, 120, w - 240, 525, 105, kOrderBand, kOrderBand);
        return true;
    }
    if ((watched == txtFindJobCD || watched == txtFindJobDesc) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnFindJob_Click();
            return true;
        }
    }
    if (watched == picTab && event->type() == QEvent::MouseButtonRelease) {
        picTab_MouseUp(pixelsToTwips(int(static_cast<QMouseEvent*>(event)->position().x())));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- the job tab ----

void frmShopJob::showJobTab() {
    m_tab = 1;
    panShop->hide();
    panJob->show();
    picTab->update();
    sprJobList->setMaxRows(0);
    FindJobTitles(QString(), QString());
    setWindowTitle(core::GetLabel(m_s, "FRMSHOPJOB", 7));
}

void frmShopJob::placeDialog(QWidget* dialog, int leftTwips, int topTwips) const {
    dialog->move(geometry().topLeft() + QPoint(twipsToPixels(leftTwips), twipsToPixels(topTwips)));
}

void frmShopJob::btnShop2Job_Click() {
    auto* dialog = new frmAddJob(m_s, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_addJob = dialog;
    ShowModal(*dialog);
}

void frmShopJob::FindJobTitles(const QString& codeFilter, const QString& descFilter) {
    const auto titles = ui::LoadOrTell([this](const QString& why) { tellFailure(why); },
                                       [&] { return shopping::FindJobTitles(m_s, codeFilter, descFilter); });
    platform::FillRows(*sprJobTitle, titles, [&](int row, const JobTitle& t) {
        sprJobTitle->setCellText(kJobColMode, row, t.mode);
        sprJobTitle->setCellText(kJobColCode, row, t.code);
        sprJobTitle->setCellText(kJobColDesc, row, t.description);
        sprJobTitle->setCellText(kJobColDate, row, JobDateText(t.date));
    });
    if (!titles.empty()) sprJobTitle_Click(1, 1);
    SetShopJobButtons();
}

void frmShopJob::LoadJobLines(const QString& code) {
    const auto lines = ui::LoadOrTell([this](const QString& why) { tellFailure(why); },
                                      [&] { return ReadJobLines(m_s, code); });
    const bool pnc = lblSelJobType->text() == kJobModePnc;
    platform::FillRows(*sprJobList, lines, [&](int row, const JobLine& l) {
        sprJobList->setCellText(kLineColCarName, row, pnc ? m_s.car.i_CarNm : l.carName);
        sprJobList->setCellText(kLineColPartNo, row, core::PartNoDisplay(l.partNo));
        sprJobList->setCellText(kLineColPnc, row, l.pnc);
        sprJobList->setCellText(kLineColPartName, row, l.partName);
        sprJobList->setCellText(kLineColQuantity, row, QString::number(l.quantity));
        sprJobList->setCellText(kLineColCatalogNo, row, l.catalogNo);
    });
}

void frmShopJob::sprJobTitle_Click(int col, int row) {
    if (row >= 1 && row <= sprJobTitle->maxRows()) {
        lblSelJobCode->setText(sprJobTitle->cellText(kJobColCode, row));
        lblSelJobType->setText(sprJobTitle->cellText(kJobColMode, row));
        LoadJobLines(lblSelJobCode->text());
        SetShopJobButtons();
        chkSelAllJobList->setChecked(true);
        chkSelAllJobList_Click();
    } else if (row < 1 && col >= 1) {
        // the heading sorts by its column: the first ascending, the second descending
        const auto order = col == 1   ? Grid::SortOrder::Ascending
                           : col == 2 ? Grid::SortOrder::Descending
                                      : Grid::SortOrder::None;
        sprJobTitle->sort(1, sprJobTitle->maxRows(), {{col, order}});
    }
}

void frmShopJob::sprJobTitle_DblClick(int col, int row) {
    if (col != kJobColDesc || row < 1 || row > sprJobTitle->maxRows()) return;
    auto* dialog = new frmEditJobInfo(m_s, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->m_JobCode = sprJobTitle->cellText(kJobColCode, row);
    dialog->m_Row = row;
    dialog->titleGrid = sprJobTitle;
    dialog->txtJobDesc->setText(sprJobTitle->cellText(kJobColDesc, row));
    placeDialog(dialog, 4800, 1500 + 300 * row);
    m_editJobInfo = dialog;
    ShowModal(*dialog);
}

void frmShopJob::sprJobList_DblClick(int col, int row) {
    if (col < 1 || row < 1 || row > sprJobList->maxRows()) return;
    if (lblSelJobCode->text().isEmpty() || lblSelJobType->text() != kJobModePartNo) return;
    auto* dialog = new frmEditJobPartNo(m_s, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QString shown = sprJobList->cellText(kLineColPartNo, row).trimmed();
    dialog->setFrmCallType(QStringLiteral("EDIT"));
    dialog->m_JobCode = lblSelJobCode->text();
    dialog->m_PartNo = core::RemoveBlanks(shown);
    dialog->m_Row = row;
    dialog->lineGrid = sprJobList;
    dialog->txtPartNo->setText(shown);
    dialog->txtQty->setText(sprJobList->cellText(kLineColQuantity, row).trimmed());
    dialog->cboCarNm->setEditText(sprJobList->cellText(kLineColCarName, row).trimmed());
    placeDialog(dialog, 4800, 5295 + 291 * row);
    m_editJobLine = dialog;
    ShowModal(*dialog);
}

void frmShopJob::btnFindJob_Click() {
    FindJobTitles(txtFindJobCD->text(), txtFindJobDesc->text());
}

void frmShopJob::btnAddJobPart_Click() {
    auto* dialog = new frmEditJobPartNo(m_s, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFrmCallType(QStringLiteral("ADD"));
    dialog->m_JobCode = lblSelJobCode->text();
    dialog->m_Row = 0;
    dialog->lineGrid = sprJobList;
    placeDialog(dialog, 3600, 6000);
    m_editJobLine = dialog;
    ShowModal(*dialog);
}

void frmShopJob::btnJobDel_Click() {
    QString code;
    bool found = false;
    for (int row = sprJobTitle->maxRows(); row >= 1; --row) {
        if (sprJobTitle->rowSelected(row)) {
            code = sprJobTitle->cellText(kJobColCode, row);
            found = true;
        }
    }
    if (!found) return;
    try {
        DeleteJob(m_s, code);
    } catch (const platform::DbError& e) {
        tellFailure(e.text());
        return;
    }
    FindJobTitles(QString(), QString());
    sprJobList->setMaxRows(0);
    SetShopJobButtons();
}

void frmShopJob::btnJobListDel_Click() {
    const QString code = lblSelJobCode->text();
    const QString mode = lblSelJobType->text();
    const bool pnc = mode == kJobModePnc;
    QStringList keys;
    for (int row = sprJobList->maxRows(); row >= 1; --row) {
        if (!sprJobList->rowSelected(row)) continue;
        keys << core::RemoveBlanks(sprJobList->cellText(pnc ? kLineColPnc : kLineColPartNo, row));
    }
    try {
        DeleteJobLines(m_s, code, mode, keys);
    } catch (const platform::DbError& e) {
        tellFailure(e.text());
    }
    chkSelAllJobList->setChecked(false);
    sprJobList->clearSelection();
    LoadJobLines(code);
    SetShopJobButtons();
}

void frmShopJob::chkSelAllJobList_Click() {
    const bool all = chkSelAllJobList->isChecked();
    for (int row = 1; row <= sprJobList->maxRows(); ++row)
        sprJobList->setRowSelected(row, all);
}

void frmShopJob::btnJob2Shop_Click() {
    convertJob(false);
}

void frmShopJob::btnJob2ShopSelect_Click() {
    convertJob(true);
}

void frmShopJob::convertJob(bool markedOnly) {
    if (sprJobList->maxRows() == 0) return;
    // the job on screen is the one converted
    const QString code = lblSelJobCode->text();
    const bool pnc = lblSelJobType->text() == kJobModePnc;
    std::vector<JobLine> lines;
    try {
        lines = ReadJobLines(m_s, code);
    } catch (const platform::DbError& e) {
        tellFailure(e.text());
        return;
    }
    int added = 0;
    // the whole conversion is one change of the bag, stored at its end
    std::optional<platform::Transaction> change;
    try {
        change.emplace(m_s.userDb());
    } catch (const platform::DbError& e) {
        tellFailure(e.text());
        return;
    }
    auto count = [&added](AddOutcome o) {
        if (o == AddOutcome::Added || o == AddOutcome::Raised) ++added;
    };
    if (!pnc) {
        if (markedOnly) {
            lines.clear();
            for (int row = 1; row <= sprJobList->maxRows(); ++row) {
                if (!sprJobList->rowSelected(row)) continue;
                JobLine l;
                l.partNo = core::RemoveBlanks(sprJobList->cellText(kLineColPartNo, row));
                l.catalogNo = sprJobList->cellText(kLineColCatalogNo, row);
                l.carName = sprJobList->cellText(kLineColCarName, row);
                l.pnc = sprJobList->cellText(kLineColPnc, row);
                l.partName = sprJobList->cellText(kLineColPartName, row);
                l.quantity = sprJobList->cellText(kLineColQuantity, row).trimmed().toInt();
                lines.push_back(l);
            }
        }
        for (const JobLine& l : lines) {
            if (l.partNo.trimmed().isEmpty()) continue;
            count(AddPartToShopList(m_s, {l.partNo, l.catalogNo, l.carName, l.pnc, l.partName, l.quantity},
                                    this));
        }
    } else if (!m_s.car.i_BPCNo.isEmpty()) {
        m_pncAdded = 0;
        try {
            QStringList pncs;
            for (const JobLine& l : lines)
                pncs << l.pnc;
            const auto candidates = ReadPncCandidates(m_s, pncs);
            for (const JobLine& l : lines)
                added += resolvePncLine(l.pnc, candidates.value(l.pnc.toUpper()));
        } catch (const platform::DbError& e) {
            tellFailure(e.text());
        }
    }
    if (pnc) added += m_pncAdded;
    delete m_chooser;
    try {
        change->commit();
    } catch (const platform::DbError& e) {
        change.reset();
        tellFailure(e.text());
        added = 0;
    }
    // the bag picture stays as it is when the bag cannot be read
    ui::LoadOrTell([this](const QString& why) { tellFailure(why); }, [this] { RefreshShopIcon(m_s); });
    // "done" only when something went into the bag
    Dialogs::message(this, core::GetLabel(m_s, added > 0 ? "FORM" : "SHOPMSG", added > 0 ? 37 : 8), QString(),
                     MsgIcon::Information);
}

int frmShopJob::resolvePncLine(const QString& pnc, const std::vector<PncCandidate>& candidates) {
    if (candidates.empty()) return 0;
    if (candidates.size() == 1) {
        const PncCandidate& c = candidates.front();
        if (c.partNo.trimmed().isEmpty()) return 0;
        const AddOutcome o =
            AddPartToShopList(m_s, {c.partNo, m_s.car.i_BPCNo, m_s.car.i_CarNm, pnc, c.partName, 1}, this);
        return o == AddOutcome::Added || o == AddOutcome::Raised ? 1 : 0;
    }
    // one chooser serves every line of a conversion, filled afresh for each
    if (!m_chooser) {
        m_chooser = new frmAddShopPNC(m_s, this);
        m_chooser->onAdded = [this](int n) { m_pncAdded += n; };
    }
    m_chooser->Offer(candidates, pnc);
    ShowModal(*m_chooser);
    return 0; // what the chooser adds is counted by onAdded
}

void frmShopJob::btnjobBackup_Click() {
    const QString folder = core::ReadIni(core::keys::kDirs, core::keys::kShopSave, m_s.g_IniPath);
    const QString path =
        Dialogs::saveFileName(this, lblJobCaption->text(), folder, QStringLiteral("Job Back File (*.jbk)"));
    if (path.isEmpty()) return;
    if (IsOpenDatabase(m_s, path)) {
        Dialogs::message(this, core::GetLabel(m_s, "SHOPMSG", 11), QString(), MsgIcon::Critical);
        return;
    }
    if (QFileInfo::exists(path) &&
        Dialogs::message(this, core::GetLabel(m_s, "SHOPMSG", 7), QString(), MsgIcon::Question,
                         platform::MsgButtons::YesNo) != platform::MsgAnswer::Yes)
        return;
    QString error;
    switch (BackupJobs(m_s, path, &error)) {
    case JobFileResult::Done:
        Dialogs::message(this, core::GetLabel(m_s, "FORM", 5), QString(), MsgIcon::Information);
        break;
    case JobFileResult::OpenDatabase:
        Dialogs::message(this, core::GetLabel(m_s, "SHOPMSG", 11), QString(), MsgIcon::Critical);
        break;
    default:
        Dialogs::message(this,
                         core::FormatLabel(core::GetLabel(m_s, "SHOPMSG", 10), QStringLiteral("%s"), error),
                         QString(), MsgIcon::Critical);
    }
}

void frmShopJob::btnJobRestore_Click() {
    const QString folder = core::ReadIni(core::keys::kDirs, core::keys::kShopSave, m_s.g_IniPath);
    const QString path =
        Dialogs::openFileName(this, lblJobCaption->text(), folder, QStringLiteral("Job Back File (*.jbk)"));
    if (path.isEmpty()) return;
    QString error;
    JobFileResult result;
    {
        // a long restore shows how far it has got and can be cancelled
        WorkProgress shown(m_s, this, core::GetLabel(m_s, "JOBBACKUP", 9));
        const QString text = core::GetLabel(m_s, "JOBBACKUP", 10);
        result = RestoreJobs(m_s, path, nullptr, &error, [&](qint64 done, qint64 total) {
            return shown.report(
                done, total,
                core::FormatLabel(core::FormatLabel(text, QStringLiteral("%s"), QString::number(done)),
                                  QStringLiteral("%d"), QString::number(total)));
        });
    }
    switch (result) {
    case JobFileResult::Done:
        SelectJobShop(1);
        break;
    case JobFileResult::NotABackup:
        Dialogs::message(this, core::GetLabel(m_s, "SHOPMSG", 9), QString(), MsgIcon::Critical);
        break;
    case JobFileResult::Cancelled:
        Dialogs::message(this, core::GetLabel(m_s, "JOBBACKUP", 8), QString(), MsgIcon::Information);
        break;
    default:
        // a refused row, the time running out or the database's own reason
        Dialogs::message(this,
                         core::FormatLabel(core::GetLabel(m_s, "SHOPMSG", 12), QStringLiteral("%s"), error),
                         QString(), MsgIcon::Critical);
    }
}

void frmShopJob::btnJobClose_Click() {
    close();
}

void OpenShopJob(core::AppState& s, QWidget* owner, int tab) {
    auto* window = new frmShopJob(s, owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SelectJobShop(tab);
    ShowModal(*window);
}

} // namespace shopping
