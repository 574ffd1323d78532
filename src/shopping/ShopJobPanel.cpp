/*
 * Lays out and paints the common ground of a tab page and gives derived pages helpers for buttons,
 * bold captions and button rows. Sizes are fixed in twips by the constructor, and the stored width
 * is what placeRightAligned later measures rows against. Conversion to pixels happens when
 * something is placed on screen.
 */
#include "shopping/ShopJobPanel.h"

#include "platform/Twips.h"
#include "shopping/ShopJobLayout.h"
#include "shopping/frmShopJob.h"
#include "ui/FormLayout.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QPainter>

#include <vector>

namespace shopping {

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {
constexpr int kPanelBack = ui::colors::kLightGrey; // RGB(229, 229, 229)
constexpr int kBand = ui::colors::kPanel;          // RGB(174, 203, 226)
} // namespace

ShopJobPanel::ShopJobPanel(frmShopJob& window, core::AppState& s, const char* name)
    : QWidget(&window), m_window(window), m_s(s), m_widthTwips(frmShopJob::kWidthTwips - 2 * kLeftTwips),
      m_heightTwips(frmShopJob::kHeightTwips - kTopTwips - kLeftTwips) {
    setObjectName(QString::fromLatin1(name));
    ui::PlaceTwips(this, kLeftTwips, kTopTwips, m_widthTwips, m_heightTwips);
}

void ShopJobPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = pixelsToTwips(width()), h = pixelsToTwips(height());
    // The grey goes first because the band is painted over it. The band starts at 120 and is w -
    // 240 wide, which leaves 120 twips free on either side.
    ui::DrawRoundBox(p, true, true, true, true, 0, 0, w - 15, h - 15, 105, kPanelBack, kPanelBack);
    ui::DrawRoundBox(p, true, true, true, true, 120, 120, w - 240, 525, 105, kBand, kBand);
}

ui::imgButton* ShopJobPanel::newButton(const char* name, const char* picture) {
    auto* b =
        ui::NewControl<ui::imgButton>(this, name, ui::LoadButtonPictures(m_s, QString::fromLatin1(picture)));
    b->setBackColor(kPanelBack);
    return b;
}

void ShopJobPanel::setBold(std::initializer_list<QWidget*> captions) {
    for (QWidget* c : captions) {
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
    }
}

void ShopJobPanel::placeRightAligned(std::initializer_list<ui::imgButton*> buttons, int topTwips) const {
    std::vector<int> widths;
    for (const ui::imgButton* b : buttons)
        widths.push_back(b->width());
    // The lefts come back in the order of the buttons and go to move() unconverted, so they are
    // pixels like the widths; only the top is still in twips.
    const std::vector<int> lefts = shop_job_layout::RightAlignedLefts(m_widthTwips, widths);
    size_t i = 0;
    for (ui::imgButton* b : buttons)
        b->move(lefts[i++], twipsToPixels(topTwips));
}

} // namespace shopping
