/*
 * Shows a list of group pages in a three-column grid and hands the picked one to openPage. Fill
 * copies the rows and lets the grid grow, setFrmSize then fits the dialog and its buttons to the
 * grid's height, and each show centres the window and preselects a row. Grid row 0 carries the
 * headings written by SetLang, so grid row n stands for m_rows[n - 1] in the handlers.
 */
#include "frmSelectGr.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "platform/Twips.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "ui/FormLayout.h"
#include "ui/GridFit.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QLabel>
#include <QPainter>

namespace groups {

using platform::Grid;
using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

constexpr int kBackColor = ui::colors::kLightGrey; // &HE5E5E5
constexpr int kGridLeft = 120, kGridTop = 810, kGridWidth = 10995, kGridHeight = 585;
constexpr int kRowsShown = 12;

} // namespace

frmSelectGr::frmSelectGr(core::AppState& s, QWidget* parent)
    : ui::CaptionlessDialog(s,
                            {"frmSelectGr", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                             kBackColor, Qt::Dialog | Qt::FramelessWindowHint, true, true},
                            parent),
      m_s(s) {
    Image1 = ui::NewControl<QLabel>(this, "Image1", 270, 270, 210, 210);
    Image1->setPixmap(ui::Picture(s, QStringLiteral("icon_app"), QSize(14, 14))
                          .scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    lblSelGrCaption = ui::NewControl<QLabel>(this, "lblSelGrCaption");
    ui::MoveTwips(lblSelGrCaption, 600, 300);
    lblSelGrCaption->setTextFormat(Qt::PlainText);
    ui::StyleBandCaption(lblSelGrCaption);

    sprGrList = ui::NewControl<Grid>(this, "sprGrList", kGridLeft, kGridTop, kGridWidth, kGridHeight);
    sprGrList->setMaxCols(3);
    sprGrList->setMaxRows(0);
    sprGrList->setRowHeadersShow(false);
    sprGrList->setSelectMode(Grid::SelectMode::SingleRow);
    sprGrList->setRowHeight(0, 18);
    // the group number's heading fits in every language
    sprGrList->setColWidth(1, 12);
    sprGrList->setColWidth(2, 38);
    sprGrList->setColWidth(3, 47);
    connect(sprGrList, &Grid::DblClick, this, &frmSelectGr::sprGrList_DblClick);
    m_spread.SetSpread(sprGrList);

    btnOK = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_ok")), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setBackColor(kBackColor);
    ui::MoveTwips(btnOK, 5093, 1770);
    connect(btnOK, &ui::imgButton::Click, this, &frmSelectGr::btnOK_Click);

    btnCancel = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_cancel")), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setBackColor(kBackColor);
    ui::MoveTwips(btnCancel, 5678, 1770);
    connect(btnCancel, &ui::imgButton::Click, this, &frmSelectGr::btnCancel_Click);

    finishSetup();
}

frmSelectGr::~frmSelectGr() = default;

void frmSelectGr::SetLang() {
    sprGrList->setCellText(1, 0, core::GetLabel(m_s, "SPREAD", 3));
    sprGrList->setCellText(2, 0, core::GetLabel(m_s, "SPREAD", 41));
    sprGrList->setCellText(3, 0, core::GetLabel(m_s, "SPREAD", 24));
    lblSelGrCaption->setText(core::GetLabel(m_s, "FRMSELECTGR", 1));
    lblSelGrCaption->adjustSize();
    setWindowTitle(lblSelGrCaption->text());
    btnOK->setToolTip(core::GetLabel(m_s, "BUTTON", 8));
    btnCancel->setToolTip(core::GetLabel(m_s, "BUTTON", 7));
}

void frmSelectGr::Fill(const std::vector<GroupRow>& rows) {
    // The copy has to match the grid row for row, since Form_Activate and btnOK_Click look entries
    // up by grid row number.
    m_rows = rows;
    platform::FillRows(*sprGrList, m_rows, [this](int row, const GroupRow& r) {
        sprGrList->setRow(row);
        int last = 0;
        m_spread.SetRowForeColor(row, r.fits ? kBlue : kRed, last);
        sprGrList->setCellText(1, row, r.group);
        sprGrList->setCellText(2, row, r.name);
        sprGrList->setCellText(3, row, r.condition);
    });
    ui::GrowGridToRows(*sprGrList, kRowsShown);
}

// Reads the grid's current height, so it has to run after Fill. With the grid still at 585 twips
// the dialog becomes 2145 high and the buttons go to 810 + 585 + 150 = 1545; from their top to the
// lower edge there are 600 twips at any grid height.
void frmSelectGr::setFrmSize() {
    const int gridHeight = pixelsToTwips(sprGrList->height());
    setFixedHeight(twipsToPixels(gridHeight + 1560));
    const int top = kGridTop + gridHeight + 150;
    btnOK->move(btnOK->x(), twipsToPixels(top));
    btnCancel->move(btnCancel->x(), twipsToPixels(top));
}

void frmSelectGr::Form_Activate() {
    for (int row = 1; row <= sprGrList->maxRows(); ++row) {
        // The size test keeps the index inside m_rows should the grid hold more rows than the
        // list.
        if (size_t(row) <= m_rows.size() && m_rows[size_t(row - 1)].fits) {
            sprGrList->clearSelection();
            sprGrList->setRowSelected(row, true);
            sprGrList->setActiveCell(1, row);
            return;
        }
    }
}

void frmSelectGr::btnOK_Click() {
    const QList<int> selected = sprGrList->selectedRows();
    if (selected.isEmpty()) return; // nothing picked: the window stays
    const int row = selected.back();
    // Rows 1 to m_rows.size() have an entry; row 0 would give index -1.
    if (row < 1 || row > int(m_rows.size())) return;
    const GroupRow& r = m_rows[size_t(row - 1)];
    // Hidden first, so the dialog is off the screen while the hook opens the page. accept()
    // follows with or without a hook, but m_opened is set only when there is one.
    hide();
    if (openPage) {
        m_opened = true;
        openPage({r.group, PageCaption(r), true});
    }
    accept();
}

void frmSelectGr::btnCancel_Click() {
    reject();
}

void frmSelectGr::sprGrList_DblClick(int, int row) {
    // btnOK_Click goes by the selection, not by the clicked row, so without this test a double
    // click on the headings would open whichever row is selected.
    if (row < 1) return;
    btnOK_Click();
}

void frmSelectGr::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (parentWidget()) {
        // Lays the dialog's centre on the owner's: an owner centred at (500, 400) and a dialog
        // whose own centre is (100, 50) give a corner at (400, 350). Without a parent the position
        // is not set here.
        const QRect owner = parentWidget()->window()->frameGeometry();
        move(owner.center() - rect().center());
    }
    Form_Activate();
}

void frmSelectGr::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(kBackColor));
    // The band keeps 120 twips free on both sides, hence the width less 240.
    ui::DrawRoundBox(p, true, true, true, true, 120, 120, pixelsToTwips(width()) - 240, 525, 105, 0xCEA353,
                     0xCEA353);
}

} // namespace groups
