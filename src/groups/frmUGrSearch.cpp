/*
 * Turns a large group or a typed text into rows, writes them into the tiles that picSBody paints,
 * and keeps layout, scroll range and thumbnails in step. The fills run through runLargeGroup or
 * runText into showTiles; pictures are read later by showVisibleThumbnails, as fills, scrolling
 * and new layouts bring tiles into view. m_thumbNames runs parallel to picSBody->tiles, and
 * createTiles sizes both together. m_layoutReady stays false until the first fill, so earlier
 * resizes leave the tiles alone. The match mode is shared through AppState and saved to the ini
 * file when a match button changes it.
 */
#include "frmUGrSearch.h"

#include "core/AppState.h"
#include "core/GroupMatch.h"
#include "core/Labels.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core_windows/frmHelp.h"
#include "platform/Database.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/GridColor.h"
#include "platform/widgets/MessageHook.h"
#include "ui/ChildActivation.h"
#include "ui/FormLayout.h"
#include "ui/PlainText.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"
#include "ui/clsStandardScrollBar.h"
#include "ui/imgButton.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace groups {

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

constexpr int kHeaderColor = 0xAEC423;
// Blue-green-red like the tile colours: 0xC58E6D is blue C5, green 8E, red 6D.
constexpr int kEdgeColor = 0xC58E6D;
constexpr int kUccBackColor = 0xC8B15A;
// the smallest frame in which the tiles are laid out again
constexpr int kMinFrameWidth = 15360, kMinFrameHeight = 10800;

} // namespace

frmUGrSearch::frmUGrSearch(core::AppState& s, ui::FrameHost& host, QWidget* parent)
    : QWidget(parent), m_s(s), m_host(host) {
    setObjectName(QStringLiteral("frmUGrSearch"));
    ui::WindowRegistry::Register(this);
    // showEvent calls Form_Activate too, so it can run more than once for one appearance of the
    // window.
    ui::OnChildActivated(this, [this] { Form_Activate(); });
    if (QWidget* frame = m_host.frameWindow()) setWindowIcon(frame->windowIcon());
    ui::FillBackground(this, Qt::white);

    lblGrSearch = ui::NewControl<QLabel>(this, "lblGrSearch");
    ui::MoveTwips(lblGrSearch, 720, 330);
    lblGrSearch->setTextFormat(Qt::PlainText);
    lblGrSearch->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    txtFindText = ui::NewControl<QLineEdit>(this, "txtFindText", 1980, 240, 1695, 345);
    // The filter lets this window handle Enter, Escape and the focus change without a class of its
    // own for the box.
    txtFindText->installEventFilter(this);

    btnUgrSearch = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_search")), this);
    btnUgrSearch->setObjectName(QStringLiteral("btnUgrSearch"));
    btnUgrSearch->setBackColor(kHeaderColor);
    ui::MoveTwips(btnUgrSearch, 3750, 240);
    connect(btnUgrSearch, &ui::imgButton::Click, this, &frmUGrSearch::btnUgrSearch_Click);

    btnSetUCC = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_ucc")), this);
    btnSetUCC->setObjectName(QStringLiteral("btnSetUCC"));
    btnSetUCC->setBackColor(kUccBackColor);
    ui::MoveTwips(btnSetUCC, 6000, 240);
    connect(btnSetUCC, &ui::imgButton::Click, this, &frmUGrSearch::btnSetUCC_Click);

    // The left edge of 0 is provisional: Form_Resize places both match buttons, and the help
    // button, from the window's width.
    btnUgrMatchOn = ui::NewControl<QLabel>(this, "btnUgrMatchOn", 0, 240, 360, 360);
    btnUgrMatchAll = ui::NewControl<QLabel>(this, "btnUgrMatchAll", 0, 240, 360, 360);
    for (QLabel* b : {btnUgrMatchOn, btnUgrMatchAll}) {
        b->setScaledContents(true);
        b->setCursor(Qt::PointingHandCursor);
        b->installEventFilter(this);
    }

    btnUgrHelp = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_help")), this);
    btnUgrHelp->setObjectName(QStringLiteral("btnUgrHelp"));
    btnUgrHelp->setBackColor(kHeaderColor);
    connect(btnUgrHelp, &ui::imgButton::Click, this, &frmUGrSearch::btnUgrHelp_Click);

    // the frame of the tile area carries the vertical scroll bar; the body moves inside it
    picSBatang = ui::NewControl<QAbstractScrollArea>(this, "picSBatang");
    picSBatang->setFrameShape(QFrame::NoFrame);
    // The bar stays visible and updateScrollBar merely disables it, so the body's width, and with
    // it the column count, does not depend on how many tiles a fill brings.
    picSBatang->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    picSBatang->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picSBatang->viewport()->setAutoFillBackground(true);
    picSBatang->viewport()->setBackgroundRole(QPalette::Base);
    // A child of the viewport, so that a negative y scrolls the body and the viewport clips what
    // sticks out.
    picSBody = ui::NewControl<TileBody>(picSBatang->viewport(), "picSBody");
    ui::FillBackground(picSBody, Qt::white);
    picSBody->setFocusPolicy(Qt::ClickFocus);
    picSBody->clicked = [this](int index) { imgUGr_Click(index); };
    picSBody->doubleClicked = [this](int index) { imgUGr_DblClick(index); };

    // Never visible: its text holds the index of the last clicked tile, written by imgUGr_Click
    // and read by resetSelection.
    lblBackIDX = ui::NewControl<QLabel>(this, "lblBackIDX");
    lblBackIDX->hide();

    m_oSubclass = new platform::MessageHook(this);
    m_oSubclass->Attach(picSBatang);
    m_oScroll = new ui::clsStandardScrollBar(this);
    // Scroll values are twips, like the body's height, and a step is one row of tiles. The maximum
    // of 99 is provisional; updateScrollBar sets the real one once a body is taller than its
    // frame.
    m_oScroll->Initialize(m_oSubclass, ui::clsStandardScrollBar::Vertical, 0, 99, browser_layout::kTilePitchY,
                          browser_layout::kTilePitchY, browser_layout::kTilePitchY);
    // Both signals may share one slot because onScroll takes nothing from them: it reads the
    // current value again, and a repeated call finds the thumbnail names in view already cleared.
    connect(m_oScroll, &ui::clsStandardScrollBar::Change, this, &frmUGrSearch::onScroll);
    connect(m_oScroll, &ui::clsStandardScrollBar::Scroll, this, &frmUGrSearch::onScroll);

    openHelp = [this] { core_windows::frmHelp::Open(m_s, this, QStringLiteral("vhelp01.htm")); };

    picSBody->basePicture = ui::Picture(s, QStringLiteral("tile_base"), QSize(171, 158));
    picSBody->selectPicture = ui::Picture(s, QStringLiteral("tile_select"), QSize(171, 116));

    if (QWidget* frame = m_host.frameWindow()) resize(frame->size());
    if (!m_s.car.i_BPCNo.isEmpty()) {
        try {
            core::MatchSubGroupsIfChanged(m_s);
        } catch (const platform::DbError&) {
            // the maps stay empty: no unit group is shown
        }
        createTiles();
        openThumbnailPack();
    } else {
        createTiles(); // tile 0 only
    }
    setMatchPictures();
    // The font comes before SetLang, which measures the caption to decide how far the find box has
    // to move.
    ui::SetFormFont(s, this, QStringLiteral("GulimChe"));
    SetLang();
}

// The dialog came from a hook and may already be gone; the QPointer is null then and the delete
// does nothing. The message hook is detached here, before the base class destructor deletes the
// child controls.
frmUGrSearch::~frmUGrSearch() {
    delete m_setUCC.data();
    m_oSubclass->Detach();
}

void frmUGrSearch::SetLang() {
    lblGrSearch->setText(core::GetLabel(m_s, "FRMUGRSEARCH", 1));
    // The right edge must be that of the new text. At 15 twips a pixel the find box starts at 1980
    // / 15 = 132, so a caption ending at pixel 140 gives a shift of 140 + 5 - 132 = 13 for the box
    // and its button alike. Short captions give 0. The shift counts from the fixed places, so
    // repeated language changes do not add up.
    lblGrSearch->adjustSize();
    // the find box and its button at their places, moved right where the caption needs the room
    const int shift = std::max(0, lblGrSearch->geometry().right() + 5 - twipsToPixels(1980));
    txtFindText->move(twipsToPixels(1980) + shift, txtFindText->y());
    btnUgrSearch->move(twipsToPixels(3750) + shift, btnUgrSearch->y());
    setWindowTitle(lblGrSearch->text());
    btnSetUCC->setToolTip(ui::PlainToolTip(core::GetLabel(m_s, "ICON", 33)));
    btnUgrSearch->setToolTip(ui::PlainToolTip(core::GetLabel(m_s, "ICON", 2)));
    btnUgrHelp->setToolTip(ui::PlainToolTip(core::GetLabel(m_s, "ICON", 8)));
}

// ---- load ----

void frmUGrSearch::createTiles() {
    const int count = m_s.car.i_BPCNo.isEmpty() ? 0 : UnitGroupCount(m_s);
    if (count > 0) m_tileCount = count;
    // One more than the count, for indexes 0 to m_tileCount: 12 unit groups make 13 tiles, and
    // without a catalogue tile 0 still exists.
    const size_t tiles = size_t(m_tileCount) + 1;
    picSBody->tiles.assign(tiles, Tile{}); // hidden, at the body's corner, caption blue
    // Must have as many entries as there are tiles, since showTiles and showVisibleThumbnails use
    // one index for both.
    m_thumbNames.assign(tiles, QString());
}

void frmUGrSearch::openThumbnailPack() {
    const QString path = ThumbnailPackPath(m_s);
    if (path.isEmpty()) return;
    m_pack = platform::ImagePack::open(path); // a missing or foreign file: no pack, no thumbnails
}

void frmUGrSearch::setMatchPictures() {
    const ui::PictureStock& p = m_host.Pictures();
    // Any mode other than ALL, an empty one included, marks ON as the active button. Index 0 holds
    // the pictures of ON, index 1 those of ALL; the O picture goes to the active button and the X
    // picture to the other.
    const bool all = m_s.g_UGrMatchMode == QLatin1String("ALL");
    btnUgrMatchOn->setPixmap(all ? p.imgUgrMTypeX[0] : p.imgUgrMTypeO[0]);
    btnUgrMatchAll->setPixmap(all ? p.imgUgrMTypeO[1] : p.imgUgrMTypeX[1]);
}

// ---- the frame ----

bool frmUGrSearch::ShowsTiles() const {
    // Tile 0 can answer for the rest: showTiles fills from index 0 without gaps, and hideAllTiles
    // hides every tile.
    return tileShown(0);
}

void frmUGrSearch::ShowLargeGroup(int index, bool matchAll) {
    // VehicleChanged and the match buttons choose between text and large group by this box, so a
    // text left here would bring the old search back at their next refill.
    txtFindText->clear();
    fState = State::LargeGroup;
    if (matchAll)
        UGrMatchAll(index);
    else
        UGrMatch(index);
}

void frmUGrSearch::VehicleChanged() {
    if (txtFindText->text().trimmed().isEmpty())
        m_host.G_LGrClick();
    else
        G_UGrClick();
}

void frmUGrSearch::Form_Activate() {
    m_host.G_LeftTab_Click(0);
    if (!m_s.car.i_VIN.isEmpty()) btnSetUCC->hide();
}

void frmUGrSearch::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmUGrSearch::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmUGrSearch::Form_Resize() {
    // A minimised frame leaves the last layout as it is.
    if (QWidget* frame = m_host.frameWindow(); frame && frame->isMinimized()) return;
    update(); // the header band and the edges are drawn by paintEvent
    const browser_layout::Frame f = browser_layout::Place(pixelsToTwips(width()), pixelsToTwips(height()));
    ui::PlaceTwips(picSBatang, f.tiles.left(), f.tiles.top(), f.tiles.width(), f.tiles.height());
    // the body leaves the scroll bar's width free
    picSBody->setGeometry(0, picSBody->y(),
                          std::max(0, picSBatang->width() - twipsToPixels(browser_layout::kScrollBarWidth)),
                          picSBody->height());
    ui::MoveTwips(btnUgrHelp, f.helpLeft, f.buttonTop);
    ui::MoveTwips(btnUgrMatchOn, f.matchOnLeft, f.buttonTop);
    ui::MoveTwips(btnUgrMatchAll, f.matchAllLeft, f.buttonTop);
    // Comes last because columnCount reads the body width set above. The controls above are placed
    // at each resize, while reLayout may leave the tiles where they are.
    reLayout();
}

void frmUGrSearch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = pixelsToTwips(width());
    // Of the 360 twips taken off the width, 150 are the left margin, 60 the edge strip drawn below
    // and 150 the gap between band and strip.
    ui::DrawRoundBox(p, true, true, true, true, 150, 150, w - 360, 525, 75, kHeaderColor, kHeaderColor);
    const QColor edge = platform::colorFromBgr(kEdgeColor);
    p.fillRect(QRect(width() - twipsToPixels(60), 0, twipsToPixels(60), height()), edge);
    p.fillRect(QRect(0, height() - twipsToPixels(60), width(), twipsToPixels(60)), edge);
}

// ---- the tile grid ----

int frmUGrSearch::columnCount() const {
    return browser_layout::Columns(pixelsToTwips(picSBody->width()));
}

QPoint frmUGrSearch::tileCorner(int index, int columns) {
    return browser_layout::TileCorner(index, columns);
}

int frmUGrSearch::bodyHeightTwips() const {
    return m_bodyHeightTwips;
}

void frmUGrSearch::setBodyHeight(int twips) {
    // The twips are kept beside the pixel size because updateScrollBar and bodyHeightTwips need
    // them exact; converting back from pixels would bring in rounding.
    m_bodyHeightTwips = twips;
    picSBody->resize(picSBody->width(), twipsToPixels(twips));
}

// Needs the body height of the new layout, so setBodyHeight goes first. The range is the part that
// does not fit: a body of 9000 twips in a frame of 6000 scrolls from 0 to 3000, where its lower
// edge meets the frame's.
void frmUGrSearch::updateScrollBar() {
    const int inner = pixelsToTwips(picSBatang->height());
    if (inner < m_bodyHeightTwips) {
        m_oScroll->setEnabled(true);
        m_oScroll->setMax(m_bodyHeightTwips - inner);
        m_oScroll->setValue(0);
    } else {
        m_oScroll->setEnabled(false);
    }
}

void frmUGrSearch::onScroll() {
    // Scrolling down moves the body up: at 15 twips a pixel a value of 1500 puts it at y = -100,
    // and showVisibleThumbnails turns that back into a view starting at 100.
    picSBody->move(0, -twipsToPixels(m_oScroll->Value()));
    showVisibleThumbnails();
}

void frmUGrSearch::showVisibleThumbnails() {
    if (!m_pack) return;
    // the frame's view of the body, and one row of tiles below it
    const int top = -picSBody->y();
    const QRect view(0, top, picSBody->width(),
                     picSBatang->height() + twipsToPixels(browser_layout::kTilePitchY));
    for (int t = 0; t < m_shownTileCount; ++t) {
        QString& entry = m_thumbNames[size_t(t)];
        // An empty name means there is nothing left to read: the picture was handled already, or
        // the tile had no name.
        if (entry.isEmpty()) continue;
        const QRect box = picSBody->partRect(t, TilePart::Thumb);
        // A tile out of view keeps its name, so a later scroll can still load it.
        if (!view.intersects(box)) continue;
        bool found = false;
        const QPixmap picture = thumbnail(entry, &found);
        if (found) {
            picSBody->tiles[size_t(t)].thumbnail = picture;
            picSBody->update(box);
        }
        // Cleared whether or not a picture was found, so a missing one is not looked for again
        // until the next fill sets a name.
        entry.clear();
    }
}

void frmUGrSearch::reLayout() {
    if (QWidget* frame = m_host.frameWindow()) {
        // In a frame below the minimum size the tiles keep their present corners. Without a frame
        // window the test is skipped.
        if (pixelsToTwips(frame->width()) < kMinFrameWidth ||
            pixelsToTwips(frame->height()) < kMinFrameHeight)
            return;
    }
    // False before the first fill, and false while the lines below run, so a nested call returns
    // here and cannot start a second layout inside the first.
    if (!m_layoutReady) return;
    m_layoutReady = false;
    const int columns = columnCount();
    // All tiles made are moved, hidden ones too, whereas the body height below counts the shown
    // ones only.
    const int n = madeTileCount();
    for (int k = 0; k < n; ++k)
        picSBody->tiles[size_t(k)].corner = tileCorner(k, columns);
    picSBody->update();
    setBodyHeight(browser_layout::ReLaidBodyHeight(m_shownTileCount, columns));
    updateScrollBar();
    m_layoutReady = true;
    // Another column count can bring tiles into view that had not been loaded yet.
    showVisibleThumbnails();
}

// ---- the fills ----

void frmUGrSearch::resetSelection() {
    bool ok = false;
    int i = lblBackIDX->text().toInt(&ok);
    if (!ok) i = 0;
    if (tileSelected(i)) {
        picSBody->tiles[size_t(i)].selected = false;
        picSBody->updatePart(i, TilePart::Select);
    }
}

void frmUGrSearch::hideAllTiles() {
    for (Tile& t : picSBody->tiles)
        t.shown = false;
    picSBody->refilled();
}

// Needs an open pack, which showVisibleThumbnails checks. The result is cached under the
// case-folded name, so names differing only in case share one picture. A null pixmap is cached as
// well and reported as not found, which keeps a missing picture from being read again.
QPixmap frmUGrSearch::thumbnail(const QString& entry, bool* found) {
    const QString key = entry.toCaseFolded();
    auto it = m_thumbs.constFind(key);
    if (it == m_thumbs.constEnd()) {
        // kept at the size of its tile, never the picture's own (null when missing, undecodable or
        // too large for a thumbnail)
        const QImage image = m_pack->thumbnail(entry, TileBody::partRect(QPoint(), TilePart::Thumb).size());
        it = m_thumbs.insert(key, image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    }
    *found = !it->isNull();
    return *it;
}

void frmUGrSearch::showTiles(const std::vector<TileRow>& rows) {
    const int columns = columnCount();
    std::vector<Tile>& tiles = picSBody->tiles;
    const int available = int(tiles.size());
    int shown = 0;
    for (const TileRow& row : rows) {
        if (shown >= available) break; // never more tiles than were made
        const int t = shown;
        // The reference and the vector stay valid throughout the fill, since tiles are rewritten
        // in place and none is added or removed.
        Tile& tile = tiles[size_t(t)];
        tile.corner = tileCorner(t, columns);
        if (m_pack) {
            // the picture is read when the tile comes into view (showVisibleThumbnails)
            tile.thumbnail = QPixmap();
            m_thumbNames[size_t(t)] = ThumbnailName(m_s.car.i_Sgmt, row);
        }
        // The caption, tag, tooltip and colour are replaced together, so nothing of the tile's
        // previous unit group remains.
        tile.text = TileText(row);
        tile.tag = row.unitGroup;
        tile.tip = ui::PlainToolTip(tile.text);
        tile.colour = row.match == QLatin1String("1") ? kBlue : kRed;
        ++shown;
    }
    m_shownTileCount = shown;
    // Covers the tiles past the last row too: with 13 tiles and 5 rows, 0 to 4 are shown and 5 to
    // 12, perhaps left from a larger fill, are hidden.
    for (int i = 0; i < available; ++i)
        tiles[size_t(i)].shown = i < shown;
    picSBody->refilled();
    setBodyHeight(browser_layout::FilledBodyHeight(shown, columns));
    updateScrollBar();
    // Set once corners, shown count and body height agree, and before ShowChild, so that a resize
    // arriving with the display may lay the tiles out again.
    m_layoutReady = true;
    showVisibleThumbnails();
    m_host.ShowChild(*this);
    if (shown > 0)
        core::ShowStatusLabel(m_s, "MESSAGE", 3, QStringLiteral("%d"), QString::number(shown));
    else
        core::ShowStatusLabel(m_s, "MESSAGE", 7);
}

void frmUGrSearch::runLargeGroup(int lgrIDX, bool matchAll) {
    resetSelection();
    picSBody->move(0, 0);
    const auto rows = LargeGroupTiles(m_s, lgrIDX, matchAll);
    // No result at all hides the tiles and ends here. A result with no rows goes on to showTiles,
    // which shows 0 tiles, brings the window up and sets the status text for an empty fill.
    if (!rows) {
        hideAllTiles();
        return;
    }
    showTiles(*rows);
}

void frmUGrSearch::runText(const QString& findText, bool matchAll) {
    // A text of blanks only returns before the selection or the scroll position is touched.
    const QString text = findText.trimmed();
    if (text.isEmpty()) return;
    resetSelection();
    picSBody->move(0, 0);
    const auto rows = TextTiles(m_s, text, matchAll);
    if (!rows) return;         // no hit: everything stays as it was
    m_host.G_TopTab_Click(-1); // the large group shown so far loses its highlight
    showTiles(*rows);
}

void frmUGrSearch::UGrMatch(int lgrIDX) {
    runLargeGroup(lgrIDX, false);
}

void frmUGrSearch::UGrMatchAll(int lgrIDX) {
    runLargeGroup(lgrIDX, true);
}

void frmUGrSearch::UGrStrMatch(const QString& findText) {
    runText(findText, false);
}

void frmUGrSearch::UGrStrMatchAll(const QString& findText) {
    runText(findText, true);
}

// ---- tiles ----

void frmUGrSearch::imgUGr_Click(int index) {
    if (!picSBody->tile(index)) return;
    // The old frame goes first, while lblBackIDX still holds its index; only then is the new index
    // written. That keeps at most one tile selected, and a click on the selected tile leaves it
    // selected.
    resetSelection();
    picSBody->tiles[size_t(index)].selected = true;
    picSBody->updatePart(index, TilePart::Select);
    lblBackIDX->setText(QString::number(index));
}

void frmUGrSearch::imgUGr_DblClick(int index) {
    const QString tag = tileTag(index);
    // The tag is empty both for an index without a tile and for a tile never filled, so one test
    // covers the two.
    if (tag.isEmpty()) return;
    // a failing query goes to the program's error boundary
    OpenUGr(m_s, m_host.frameWindow(), tag, openPage);
}

QString frmUGrSearch::tileTag(int index) const {
    const Tile* t = picSBody->tile(index);
    return t ? t->tag : QString();
}

bool frmUGrSearch::tileShown(int index) const {
    const Tile* t = picSBody->tile(index);
    return t && t->shown;
}

bool frmUGrSearch::tileSelected(int index) const {
    const Tile* t = picSBody->tile(index);
    return t && t->selected;
}

QString frmUGrSearch::tileCaption(int index) const {
    const Tile* t = picSBody->tile(index);
    return t ? t->text : QString();
}

QColor frmUGrSearch::tileCaptionColor(int index) const {
    const Tile* t = picSBody->tile(index);
    // An index without a tile gives an invalid QColor, just as the neighbouring getters answer
    // with an empty text, false or a null pixmap.
    return t ? platform::colorFromBgr(t->colour) : QColor();
}

QPixmap frmUGrSearch::tileThumbnail(int index) const {
    const Tile* t = picSBody->tile(index);
    return t ? t->thumbnail : QPixmap();
}

// ---- buttons and the find box ----

void frmUGrSearch::G_UGrClick() {
    btnUgrSearch_Click();
}

void frmUGrSearch::btnUgrSearch_Click() {
    const QString text = txtFindText->text();
    if (text.trimmed().isEmpty()) {
        platform::Dialogs::message(this, core::GetLabel(m_s, "MESSAGE", 2), QString(),
                                   platform::MsgIcon::Information);
        return;
    }
    btnUgrSearch->setEnabled(false);
    const QString& mode = m_s.g_UGrMatchMode;
    // An unset mode searches as ON, in line with what setMatchPictures displays.
    if (mode.isEmpty() || mode == QLatin1String("ON"))
        UGrStrMatch(text);
    else
        UGrStrMatchAll(text);
    btnUgrSearch->setEnabled(true);
}

void frmUGrSearch::txtFindText_KeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        G_UGrClick();
    else if (key == Qt::Key_Escape)
        txtFindText->clear();
}

void frmUGrSearch::btnUgrMatchOn_Click() {
    // The mode changes first because setMatchPictures reads it. The refill then repeats what the
    // browser was asked for last: the text in the find box if there is one, else the frame's
    // current large group. btnUgrMatchAll_Click does the same for ALL.
    m_s.g_UGrMatchMode = QStringLiteral("ON");
    core::WriteIniQuoted(core::keys::kTav, core::keys::kUGrMatch, QStringLiteral("ON"), m_s.g_IniPath);
    setMatchPictures();
    if (!txtFindText->text().isEmpty())
        UGrStrMatch(txtFindText->text());
    else
        UGrMatch(m_host.CurrentLargeGroup());
}

void frmUGrSearch::btnUgrMatchAll_Click() {
    m_s.g_UGrMatchMode = QStringLiteral("ALL");
    core::WriteIniQuoted(core::keys::kTav, core::keys::kUGrMatch, QStringLiteral("ALL"), m_s.g_IniPath);
    setMatchPictures();
    if (!txtFindText->text().isEmpty())
        UGrStrMatchAll(txtFindText->text());
    else
        UGrMatchAll(m_host.CurrentLargeGroup());
}

void frmUGrSearch::btnSetUCC_Click() {
    if (!openSetUCC) return;
    QPoint at(0, 0);
    if (QWidget* frame = m_host.frameWindow()) at = frame->pos();
    // The offset is 2100 twips to the right of the button and 2100 below the frame's top. At 15
    // twips a pixel, with the button at x = 400 and the frame at (100, 50), the dialog's corner is
    // (100 + 400 + 140, 50 + 140) = (640, 190).
    at += QPoint(btnSetUCC->x() + twipsToPixels(2100), twipsToPixels(2100));
    // The previous dialog goes before the next one is made, so the browser holds one at a time.
    // The QPointer is null if it was deleted in the meantime.
    delete m_setUCC.data();
    m_setUCC = openSetUCC(at);
}

void frmUGrSearch::btnUgrHelp_Click() {
    if (openHelp) openHelp();
}

// ---- events ----

bool frmUGrSearch::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == txtFindText) {
        if (type == QEvent::FocusIn) {
            // Put off until the event loop runs again: the mouse press that gave the focus is
            // handled after FocusIn and would set the cursor, undoing a selection made now.
            QTimer::singleShot(0, txtFindText, &QLineEdit::selectAll);
        } else if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                txtFindText_KeyDown(key);
                // Enter and Escape stop here and reach neither the line edit nor the windows above
                // it; other keys go on to the box as usual.
                return true;
            }
        }
        return false;
    }
    if (watched == btnUgrMatchOn || watched == btnUgrMatchAll) {
        // The match buttons are plain labels without a click signal, so the release of the left
        // button serves as the click.
        if (type == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (watched == btnUgrMatchOn)
                btnUgrMatchOn_Click();
            else
                btnUgrMatchAll_Click();
            return true;
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace groups
