/*
 * Wraps a tree of Qt popup menus in clsMenu nodes and paints the entries itself. Insert and
 * InsertPopup create a QAction and its node together, and the two are matched again later: the
 * paint code goes from action to node through itemOfAction, while TrackPopup goes from the chosen
 * action's number to the node through ItemAll. Colours are stored as plain or system values and
 * are resolved by PlainColor at each paint, so a changed palette shows at the next one. The
 * function that shows a menu is shared by all menus in the process.
 */
#include "ui/clsMenu.h"

#include "platform/widgets/GridColor.h"
#include "platform/widgets/MessageHook.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
#include <QTextOption>

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

// A function-local static is built on first use, so the runner can be set or read at any point of
// start-up. The reference lets SetTrackRunner assign to it.
clsMenu::TrackRunner& trackRunner() {
    static clsMenu::TrackRunner runner;
    return runner;
}

constexpr int kTextIndent = 17; // pixels left of every caption
constexpr int kTabChars = 5;    // tab stops every five average characters

constexpr int kExtraWidth = 25; // pixels beside the caption's width
constexpr int kExtraHeight = 6; // pixels beside its height

// An entry measures its caption in the menu's font, tabs expanded: its width + kExtraWidth, its
// height + kExtraHeight. The menu itself puts the text after a tab into a column of its own and
// widens every entry by the widest such text; that is taken off again, so that the menu is as
// wide as its widest entry.
class MeasuringStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const auto* menu = qobject_cast<const QMenu*>(widget);
        // Separators and everything that is not a menu entry keep the size of the base style. The
        // QMenu is needed too, since its font and its actions enter the calculation below.
        if (type != CT_MenuItem || !item || !menu || item->menuItemType == QStyleOptionMenuItem::Separator)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        const QFontMetrics fm(menu->font());
        const QSize text =
            fm.size(Qt::TextSingleLine | Qt::TextExpandTabs, item->text, kTabChars * fm.averageCharWidth());
        // With a caption 120 pixels wide and a widest tab text of 40, this returns 120 + 25 - 40 =
        // 105; the menu adds its 40 again and the entry ends up 145 wide.
        int tabColumn = 0;
        for (const QAction* a : menu->actions()) {
            const QString t = a->text();
            if (const qsizetype tab = t.indexOf(u'\t'); tab >= 0)
                tabColumn = std::max(tabColumn, menu->fontMetrics().horizontalAdvance(t.mid(tab + 1)));
        }
        // an entry the menu found empty would not be laid out at all; the widest one decides the width
        return QSize(std::max(1, text.width() + kExtraWidth - tabColumn), text.height() + kExtraHeight);
    }
};

// The menu of a popup: every entry is drawn from its item's caption and colours.
class OwnerDrawnMenu : public QMenu {
public:
    explicit OwnerDrawnMenu(const clsMenu& owner, QWidget* parent) : QMenu(parent), m_owner(owner) {
        auto* style = new MeasuringStyle;
        // setStyle does not take ownership, so the style is made a child of the menu and goes away
        // with it.
        style->setParent(this);
        setStyle(style);
    }

protected:
    // QMenu's own painting is not called: whatever is not drawn here, such as separators, icons or
    // check marks, does not appear.
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(rect(), platform::colorFromBgr(clsMenu::PlainColor(clsMenu::kSystemMenu)));
        const QFontMetrics fm(font());
        const int tabWidth = kTabChars * fm.averageCharWidth();
        for (QAction* a : actions()) {
            const QRect r = actionGeometry(a);
            if (!r.isValid() || !event->rect().intersects(r)) continue;
            const clsMenu* item = m_owner.itemOfAction(a);
            // An action added through hMenu() directly has no node and shows only the menu's
            // background.
            if (!item) continue;
            const bool selected = a == activeAction();
            p.fillRect(r, platform::colorFromBgr(
                              clsMenu::PlainColor(selected ? item->SelectedBackColor : item->BackColor)));
            p.setPen(platform::colorFromBgr(
                clsMenu::PlainColor(selected ? item->SelectedForeColor : item->ForeColor)));
            QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
            option.setWrapMode(QTextOption::NoWrap);
            option.setTabStopDistance(tabWidth);
            // The tab stays inside the caption and is expanded with the same stop distance as in
            // sizeFromContents; the two must agree for the text to fit its entry.
            p.drawText(QRectF(r.adjusted(kTextIndent, 0, 0, 0)), item->Caption, option);
            if (a->menu()) { // the arrow of a sub-menu
                QStyleOption arrow;
                arrow.initFrom(this);
                // The arrow sits in a square at the right end, four pixels in on each side. For an
                // entry at 0, 0 of 200 x 22 the square starts at 199 - 22 = 177, and the arrow
                // gets 14 x 14 pixels at 181, 4.
                arrow.rect =
                    QRect(r.right() - r.height(), r.top(), r.height(), r.height()).adjusted(4, 4, -4, -4);
                // The arrow takes the entry's current text colour, so it follows the selection.
                // Both roles are set so that a style may read either one.
                arrow.palette.setColor(QPalette::ButtonText, p.pen().color());
                arrow.palette.setColor(QPalette::WindowText, p.pen().color());
                style()->drawPrimitive(QStyle::PE_IndicatorArrowRight, &arrow, &p, this);
            }
        }
    }

private:
    // Stays valid because clsMenu cannot be copied or moved and deletes this menu in its
    // destructor.
    const clsMenu& m_owner;
};

} // namespace

clsMenu::clsMenu() = default;

clsMenu::~clsMenu() {
    m_items.clear(); // the sub-menus first; each takes its entry out of this menu
    // The owner window may have destroyed the menu already as its child; the QPointer is null then
    // and the delete does nothing.
    delete m_menu.data();
}

void clsMenu::CreatePopup(platform::MessageHook* subclass) {
    m_subclass = subclass;
    QWidget* owner = subclass ? subclass->hWnd() : nullptr;
    delete m_menu.data();
    m_menu = new OwnerDrawnMenu(*this, owner);
}

clsMenu* clsMenu::Insert(const QString& caption, int id) {
    if (!m_menu) CreatePopup(nullptr);
    auto item = std::make_unique<clsMenu>();
    item->Caption = caption;
    item->m_id = id;
    item->m_action = m_menu->addAction(caption);
    item->m_action->setData(id);
    clsMenu* raw = item.get();
    // The vector owns the node through a unique_ptr, so the returned pointer stays good when the
    // vector grows, until this parent is destroyed.
    m_items.emplace_back(QString::number(id), std::move(item));
    return raw;
}

clsMenu* clsMenu::InsertPopup(const QString& caption) {
    if (!m_menu) CreatePopup(nullptr);
    auto child = std::make_unique<clsMenu>();
    child->CreatePopup(nullptr);
    child->Caption = caption;
    child->m_menu->setTitle(caption);
    // addMenu does not take ownership: the child node keeps its menu, and the returned action
    // belongs to that menu. Deleting the child's menu therefore removes the entry here as well.
    child->m_action = m_menu->addMenu(child->m_menu);
    clsMenu* raw = child.get();
    m_items.emplace_back(QString::number(quintptr(child->m_menu.data())), std::move(child));
    return raw;
}

clsMenu* clsMenu::Item(const QString& key) const {
    for (const auto& [k, item] : m_items)
        if (k == key) return item.get();
    throw std::out_of_range("no menu item " + key.toStdString());
}

clsMenu* clsMenu::ItemAll(const QString& key) const {
    for (const auto& [k, item] : m_items)
        if (k == key) return item.get();
    // Direct children have been checked first; now each subtree is searched depth first. With a
    // key used twice, the first match wins, so command numbers should be unique in the whole tree.
    for (const auto& entry : m_items)
        if (clsMenu* found = entry.second->ItemAll(key)) return found;
    return nullptr;
}

clsMenu* clsMenu::itemOfAction(const QAction* action) const {
    for (const auto& entry : m_items)
        if (entry.second->m_action == action) return entry.second.get();
    return nullptr;
}

clsMenu* clsMenu::TrackPopup(int x, int y) {
    if (!m_menu) return nullptr;
    const QPoint at(x, y);
    QAction* chosen = trackRunner() ? trackRunner()(*m_menu, at) : m_menu->exec(at);
    // An entry that opens a sub-menu is no choice in itself.
    if (!chosen || chosen->menu()) return nullptr;
    bool ok = false;
    const int id = chosen->data().toInt(&ok);
    // 0 counts as no choice, so a selectable item needs another number. An action without a number
    // fails the conversion and ends here too.
    if (!ok || id == 0) return nullptr;
    // Number 100 becomes the key "100", the same text Insert stored, and is found at any depth
    // below this popup.
    return ItemAll(QString::number(id));
}

void clsMenu::SetTrackRunner(TrackRunner runner) {
    trackRunner() = std::move(runner);
}

int clsMenu::PlainColor(int color) {
    // The top bit marks a system colour; the unsigned casts are there because such constants are
    // negative as int. Other values keep their low 24 bits.
    if ((unsigned(color) & 0x80000000u) == 0) return color & 0xFFFFFF;
    const QPalette pal = QApplication::palette();
    QColor c;
    // The low byte picks the palette role: kSystemHighlight, 0x8000000D, gives 13 and so
    // Highlight. Numbers not listed fall back to the window colour.
    switch (unsigned(color) & 0xFFu) {
    case 4:
        c = pal.color(QPalette::Base);
        break;
    case 7:
        c = pal.color(QPalette::Text);
        break;
    case 13:
        c = pal.color(QPalette::Highlight);
        break;
    case 14:
        c = pal.color(QPalette::HighlightedText);
        break;
    default:
        c = pal.color(QPalette::Window);
        break;
    }
    return platform::bgrFromColor(c);
}

} // namespace ui
