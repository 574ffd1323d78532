/*
 * Lets the user pick one catalogue when several fit a vehicle. Offer stores the candidates, the
 * take options and the vehicle to fill, and lists one candidate per grid row. The OK button and a
 * double click both end in btnOK_Click, which hands the selected candidate to TakeCatalog, runs
 * onTaken and closes with Accepted. Until then the window changes nothing in the vehicle, and
 * chosen() stays empty.
 */
#include "frmSelectPC.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "ui/FormLayout.h"
#include "ui/GridFit.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/Twips.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "ui/imgButton.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vehicle {

using platform::Grid;
using platform::twipsToPixels;

namespace {

constexpr int kBackColor = ui::colors::kLightGrey;
// Twips, like the other layout numbers here; setFrmSize works from kGridTop too, so moving the
// grid also moves the button.
constexpr int kGridLeft = 120, kGridTop = 810, kGridWidth = 7935, kGridHeight = 585;
constexpr int kRowsShown = 10;

} // namespace

frmSelectPC::frmSelectPC(core::AppState& s, QWidget* parent)
    : ui::CaptionlessDialog(s,
                            {"frmSelectPC", QSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips)),
                             kBackColor, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, true,
                             false},
                            parent),
      m_s(s) {
    // a fixed dialog frame without system buttons

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(ui::Picture(s, QStringLiteral("icon_app"), QSize(16, 16))
                          .scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->move(twipsToPixels(270), twipsToPixels(270));
    Image1->resize(16, 16);

    lblSelPCCaption = new QLabel(this);
    lblSelPCCaption->setObjectName(QStringLiteral("lblSelPCCaption"));
    lblSelPCCaption->move(twipsToPixels(600), twipsToPixels(300));
    ui::StyleBandCaption(lblSelPCCaption);

    sprPCNM = new Grid(this);
    sprPCNM->setObjectName(QStringLiteral("sprPCNM"));
    sprPCNM->setGeometry(twipsToPixels(kGridLeft), twipsToPixels(kGridTop), twipsToPixels(kGridWidth),
                         twipsToPixels(kGridHeight));
    sprPCNM->setMaxCols(2);
    // No data rows until Offer fills them; row 0 carries the headings that SetLang writes.
    sprPCNM->setMaxRows(0);
    sprPCNM->setRowHeadersShow(false);
    sprPCNM->setSelectMode(Grid::SelectMode::SingleRow);
    sprPCNM->setColWidth(1, 14);
    sprPCNM->setColWidth(2, 48);
    connect(sprPCNM, &Grid::DblClick, this, &frmSelectPC::sprPCNM_DblClick);

    btnOK = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_ok")), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setBackColor(kBackColor);
    btnOK->move(twipsToPixels(3840), twipsToPixels(1590));
    connect(btnOK, &ui::imgButton::Click, this, &frmSelectPC::btnOK_Click);

    finishSetup();
}

frmSelectPC::~frmSelectPC() = default;

// Needs the grid, caption and button to exist already. The window title is read back from the
// caption label, so the label's text has to be set first.
void frmSelectPC::SetLang() {
    sprPCNM->setCellText(1, 0, core::GetLabel(m_s, "SPREAD", 31));
    sprPCNM->setCellText(2, 0, core::GetLabel(m_s, "SPREAD", 30));
    lblSelPCCaption->setText(core::GetLabel(m_s, "FRMSELECTPC", 1));
    lblSelPCCaption->adjustSize();
    btnOK->setToolTip(core::GetLabel(m_s, "BUTTON", 8));
    setWindowTitle(lblSelPCCaption->text());
}

// May be called again for a new list: the earlier choice is reset, because an old index would
// point into the wrong candidates. The vehicle behind "into" is kept as a bare pointer and must
// stay alive until the window is done; null selects the current vehicle of the application state.
void frmSelectPC::Offer(std::vector<CatalogCandidate> candidates, TakeOptions options,
                        core::CurrentVehicle* into) {
    m_candidates = std::move(candidates);
    m_options = options;
    m_into = into ? into : &m_s.car;
    m_chosen = -1;
    m_detailOpened = false;
    platform::FillRows(*sprPCNM, m_candidates, [this](int row, const CatalogCandidate& c) {
        sprPCNM->setCellText(1, row, c.CMBPNO);
        sprPCNM->setCellText(2, row, c.CMCRNM);
    });
    // The design height shows one row in our fonts: the grid grows to show the rows offered (ten
    // at most, then it scrolls), so that the user sees every catalogue to choose from.
    ui::GrowGridToRows(*sprPCNM, kRowsShown);
}

// Fits the window to the grid's present height, so it has to follow Offer, which may grow the
// grid. With a grid of 585 twips the window becomes 2145 high and the button sits at 1545, 150
// below the grid's lower edge at 1395.
void frmSelectPC::setFrmSize() {
    const int gridHeight = platform::pixelsToTwips(sprPCNM->height());
    setFixedHeight(twipsToPixels(gridHeight + 1560));
    btnOK->move(btnOK->x(), twipsToPixels(kGridTop + gridHeight + 150));
}

void frmSelectPC::btnOK_Click() {
    int row = 0;
    for (int i = 1; i <= sprPCNM->maxRows(); ++i) {
        if (sprPCNM->rowSelected(i)) {
            row = i;
            break;
        }
    }
    if (row < 1 || row > int(m_candidates.size())) return; // nothing picked: the window stays
    // Grid rows count from 1, candidates from 0: row 3 is candidate 2.
    m_chosen = row - 1;
    // the row picked, with the attribute codes it was offered with
    m_detailOpened = TakeCatalog(m_s, m_into ? *m_into : m_s.car, m_candidates[size_t(m_chosen)], m_options);
    // Runs after the vehicle has been filled but before the window closes, so the callback can
    // already use the result.
    if (onTaken) onTaken();
    accept();
}

// The clicked cell is ignored; the row selection decides, and without one the window stays open.
void frmSelectPC::sprPCNM_DblClick(int, int) {
    btnOK_Click();
}

// Returns a copy, so it remains valid after a later Offer replaces the list.
std::optional<CatalogCandidate> frmSelectPC::chosen() const {
    if (m_chosen < 0) return std::nullopt;
    return m_candidates[size_t(m_chosen)];
}

void frmSelectPC::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(kBackColor));
    const int scaleWidth = platform::pixelsToTwips(width());
    ui::DrawTitleBand(p, scaleWidth);
}

} // namespace vehicle
