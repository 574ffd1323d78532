#pragma once

#include <QPixmap>
#include <QString>

#include <array>

class QPoint;
class QWidget;

namespace core {
struct WebSession;
}

namespace platform {
class Grid;
}

namespace ui {

// The pictures the frame loads once and its windows take from it: normal and selected large
// groups and tabs, web log-in off and on, full and empty bag, no car picture, the list match
// modes, the group match modes, the illustration view switch, the memo and photo marks.
struct PictureStock {
    std::array<QPixmap, 6> bsTopGrX, bsTopGrO;
    std::array<QPixmap, 4> bsLeftX, bsLeftO;
    QPixmap bsLoginX, bsLoginO;
    QPixmap imgShopOn, imgShopOff;
    QPixmap imgNoCar;
    std::array<QPixmap, 3> imgTxtMTypeX, imgTxtMTypeO; // ON, UCC, ALL
    std::array<QPixmap, 2> imgUgrMTypeX, imgUgrMTypeO; // ON, ALL
    QPixmap imgViewX, imgViewO;
    std::array<QPixmap, 2> imgMemo, imgPart; // without, with
};

// A working window that the frame shows in its area behind one of its picture tabs.
class FrameChild {
public:
    virtual ~FrameChild() = default;
    // The window itself.
    virtual QWidget* childWidget() = 0;
    // The frame's size settled after the user moved or sized it.
    virtual void FrameResized() {}
    // The vehicle's attribute codes changed: show again what is on screen for it.
    virtual void VehicleChanged() {}
    // The price switches of the options changed (the price columns show or hide).
    virtual void PriceSwitchesChanged() {}
};

// The group browser (tab 0) as the frame drives it from its large-group pictures.
class GroupBrowserChild : public FrameChild {
public:
    // True once a large group was shown since the browser was loaded.
    virtual bool HasLargeGroup() const = 0;
    // True while it shows at least one tile.
    virtual bool ShowsTiles() const = 0;
    // Shows the unit groups of the large group (0..5): the search text is cleared and the fitting
    // groups are shown (all groups when matchAll).
    virtual void ShowLargeGroup(int index, bool matchAll) = 0;
};

// The frame as its windows see it: what a window may ask of the main window.
class FrameHost {
public:
    virtual ~FrameHost() = default;

    // The frame window (the owner of dialogs).
    virtual QWidget* frameWindow() = 0;
    // Shows a working window maximised in the frame's area and brings it to the front.
    virtual void ShowChild(FrameChild& child) = 0;
    // Marks picture tab `index` (0..3) as selected: a working window calls it when it comes to
    // the front.
    virtual void G_LeftTab_Click(int index) = 0;
    // Marks large group `index` (0..5) as selected.
    virtual void G_TopTab_Click(int index) = 0;
    // The large group shown now (0..5).
    virtual int CurrentLargeGroup() const = 0;
    // Acts as a left click on the large group shown now.
    virtual void G_LGrClick() = 0;
    // The find box: the text typed and the kind of search chosen (the index of cboFindType:
    // 0 "Auto", 1 "Part No", 2 "Part Name", 3 "PNC").
    virtual QString FindText() const = 0;
    virtual int FindType() const = 0;
    // The pictures the frame loaded.
    virtual const PictureStock& Pictures() const = 0;
    // The program's one log-in to the web catalogue service.
    virtual core::WebSession& Web() = 0;
    // Shows the parts popup for a row of a parts grid at a screen position.
    virtual void ShowPartsPopup(const QString& partNo, int row, platform::Grid* grid,
                                const QPoint& globalPos) = 0;
    // The vehicle's attribute codes changed: the active working window shows its content again.
    virtual void RefreshActiveChild() = 0;
    // Shows the start picture over the vehicle panel (a new vehicle is being looked up).
    virtual void ShowStartPicture() = 0;
    // Closes the working windows that show the old vehicle (group browser, catalogue page,
    // vehicle information).
    virtual void CloseVehicleWindows() = 0;
    // Looks a part number up in the part search (tab 3) and shows it there.
    virtual void ShowPartSearch(const QString& partNo) { (void)partNo; }
};

} // namespace ui
