#pragma once

#include "GroupFilter.h"
#include "GroupOpener.h"
#include "TileBody.h"
#include "groups/GroupBrowserLayout.h"
#include "platform/widgets/ImagePack.h"
#include "ui/FrameHost.h"
#include "ui/Localized.h"

#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QAbstractScrollArea;
class QLineEdit;

namespace platform {
class MessageHook;
}
namespace ui {
class clsStandardScrollBar;
class imgButton;
} // namespace ui

namespace groups {

// The group browser: the unit groups of the current catalogue as picture tiles (thumbnail, number
// and name; the name blue when the unit group fits the vehicle, red when it does not), filtered
// by a large group or by a typed text in the match mode ON (fitting unit groups only) or ALL.
// A click selects a tile, a double click opens its unit group (the group opener).
//
// The window makes its tiles once, as many as the catalogue has unit groups, and only moves,
// fills, shows and hides them afterwards. The tiles are data that the body (`picSBody`, one
// control) paints: a window with hundreds of them makes no control per element. Positions are
// kept in twips, as the layout rules give them. It is the child behind the frame's tab 0 and
// reaches the frame through FrameHost.
class frmUGrSearch : public QWidget, public ui::GroupBrowserChild, public ui::Localized {
    Q_OBJECT
public:
    static constexpr int kBlue = 0xFF0000, kRed = 0x0000FF; // blue-green-red

    frmUGrSearch(core::AppState& s, ui::FrameHost& host, QWidget* parent = nullptr);
    ~frmUGrSearch() override;

    // ---- ui::GroupBrowserChild ----
    QWidget* childWidget() override { return this; }
    void VehicleChanged() override;
    bool HasLargeGroup() const override { return fState != State::None; }
    bool ShowsTiles() const override;
    void ShowLargeGroup(int index, bool matchAll) override;

    // ---- public operations ----
    Q_INVOKABLE void SetLang() override;
    // The search button's action.
    Q_INVOKABLE void G_UGrClick();
    // The fills: a large group (0..5) or a typed text, in the match mode ON or ALL.
    void UGrMatch(int lgrIDX);
    void UGrMatchAll(int lgrIDX);
    void UGrStrMatch(const QString& findText);
    void UGrStrMatchAll(const QString& findText);

    // LargeGroup ("LGR" in the catalogue's texts) once the frame filled the browser for a large
    // group.
    enum class State { None, LargeGroup };
    State fState = State::None;

    // ---- hooks ----
    // Where an opened group goes (the catalogue page); nothing opens while it is unset.
    GroupPageHook openPage;
    // Opens the attribute-code dialog with its top-left corner at a screen position; returns the
    // dialog, which the browser closes when it goes.
    std::function<QWidget*(const QPoint& topLeft)> openSetUCC;
    // Opens the help page (by default the help window on "vhelp01.htm").
    std::function<void()> openHelp;

    // ---- event handlers ----
    void Form_Activate();
    void Form_Resize();
    void imgUGr_Click(int index);    // the thumbnail or the background
    void imgUGr_DblClick(int index); // the thumbnail or the selection frame
    void txtFindText_KeyDown(int key);
    void btnUgrSearch_Click();
    void btnUgrMatchOn_Click();
    void btnUgrMatchAll_Click();
    void btnSetUCC_Click();
    void btnUgrHelp_Click();

    // ---- state ----
    // The unit group a tile shows ("" for a tile never filled).
    QString tileTag(int index) const;
    int tileCount() const { return m_tileCount; }
    // The tiles made: 0 to the tile count.
    int madeTileCount() const { return int(picSBody->tiles.size()); }
    // A tile element's rectangle in the body, in pixels.
    QRect tileRect(int index, TilePart part) const { return picSBody->partRect(index, part); }
    // Whether a tile's background, caption and thumbnail are shown; its selection frame.
    bool tileShown(int index) const;
    bool tileSelected(int index) const;
    QString tileCaption(int index) const;
    QColor tileCaptionColor(int index) const;
    QPixmap tileThumbnail(int index) const;
    int shownTileCount() const { return m_shownTileCount; }
    bool layoutReady() const { return m_layoutReady; }
    bool hasThumbnailPack() const { return m_pack.has_value(); }
    // The column count of the body's width (at least 1).
    int columnCount() const;
    // The body's size in twips.
    int bodyHeightTwips() const;
    // The tile position of a tile index in twips (its corner).
    static QPoint tileCorner(int index, int columns);

    // ---- controls ----
    QLabel* lblGrSearch = nullptr;
    QLineEdit* txtFindText = nullptr;
    ui::imgButton* btnUgrSearch = nullptr;
    ui::imgButton* btnSetUCC = nullptr;
    QLabel* btnUgrMatchOn = nullptr;
    QLabel* btnUgrMatchAll = nullptr;
    ui::imgButton* btnUgrHelp = nullptr;
    QAbstractScrollArea* picSBatang = nullptr;
    TileBody* picSBody = nullptr;
    QLabel* lblBackIDX = nullptr;
    platform::MessageHook* m_oSubclass = nullptr;
    ui::clsStandardScrollBar* m_oScroll = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createTiles();
    void openThumbnailPack();
    void setMatchPictures();
    void reLayout();
    void resetSelection();
    void hideAllTiles();
    void showTiles(const std::vector<TileRow>& rows);
    void setBodyHeight(int twips);
    void updateScrollBar();
    void onScroll();
    // Reads the thumbnails of the filled tiles that are in view (or one row below it).
    void showVisibleThumbnails();
    QPixmap thumbnail(const QString& entry, bool* found);
    void runLargeGroup(int lgrIDX, bool matchAll);
    void runText(const QString& findText, bool matchAll);

    core::AppState& m_s;
    ui::FrameHost& m_host;
    int m_tileCount = 0;
    int m_shownTileCount = 0;
    bool m_layoutReady = false;
    int m_bodyHeightTwips = 0;
    std::optional<platform::ImagePack> m_pack;
    QHash<QString, QPixmap> m_thumbs; // decoded once per window (a null pixmap: no picture)
    QPointer<QWidget> m_setUCC;
    std::vector<QString> m_thumbNames; // the thumbnail a tile still has to show ("" when shown)
};

} // namespace groups
