#pragma once

#include <QMenu>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QPoint;

namespace platform {
class MessageHook;
}

namespace ui {

// A tree of popup-menu items that the program draws itself, so that every item has its own text
// and background colours, plain and selected. One object is either a popup (it owns a menu:
// CreatePopup) or a plain item of a popup (Insert). The caption of an item may hold a tab: the
// text after it starts at the next tab stop (every five average characters).
//
//     ui::clsMenu root;
//     root.CreatePopup(hook);
//     ui::clsMenu* sub = root.InsertPopup("11");
//     ui::clsMenu* item = sub->Insert("110\tEngine", 100);
//     item->Tag = "110";
//     if (ui::clsMenu* chosen = root.TrackPopup(x, y)) ... chosen->Tag ...
//
// Colours are 24-bit blue-green-red values, or system colours (kSystem...).
class clsMenu {
public:
    // System colours, as the window code writes them.
    static constexpr int kSystemMenuText = int(0x80000007);
    static constexpr int kSystemMenu = int(0x80000004);
    static constexpr int kSystemHighlight = int(0x8000000D);
    static constexpr int kSystemHighlightText = int(0x8000000E);

    clsMenu();
    ~clsMenu();
    clsMenu(const clsMenu&) = delete;
    clsMenu& operator=(const clsMenu&) = delete;

    QString Caption;
    QString Tag; // free for the caller
    int ForeColor = 0;
    int BackColor = 0xFFFFFF;
    int SelectedForeColor = 0xFFFFFF;
    int SelectedBackColor = kSystemHighlight;

    // The menu of a popup; null for a plain item.
    QMenu* hMenu() const { return m_menu.data(); }
    // The entry of this object in its parent's menu (null for the root).
    QAction* action() const { return m_action; }

    // Makes this object a popup with an empty menu, owned by the window of the hook (when given).
    void CreatePopup(platform::MessageHook* subclass);
    // Appends a plain item with that command number; its key is the number as decimal text.
    clsMenu* Insert(const QString& caption, int id);
    // Appends a sub-popup; its key is the decimal text of its menu.
    clsMenu* InsertPopup(const QString& caption);

    // The direct child of that key; throws std::out_of_range when there is none.
    clsMenu* Item(const QString& key) const;
    // The child of that key, else the first one found under the children in order; null when none.
    clsMenu* ItemAll(const QString& key) const;
    // The direct children in order, with their keys.
    const std::vector<std::pair<QString, std::unique_ptr<clsMenu>>>& items() const { return m_items; }
    // The item drawn for an entry of this popup's menu (direct children only); null when none.
    clsMenu* itemOfAction(const QAction* action) const;

    // Shows the menu at a screen position (pixels) and waits for the choice: the chosen item, or
    // null when nothing was chosen.
    clsMenu* TrackPopup(int x, int y);

    // How TrackPopup shows a menu: by default QMenu::exec. Tests replace it (an empty runner
    // gives exec back).
    using TrackRunner = std::function<QAction*(QMenu& menu, const QPoint& globalPos)>;
    static void SetTrackRunner(TrackRunner runner);

    // A colour of this object as the screen shows it (system colours translated).
    static int PlainColor(int color);

private:
    QPointer<QMenu> m_menu;
    QAction* m_action = nullptr;
    int m_id = 0;
    QPointer<platform::MessageHook> m_subclass;
    std::vector<std::pair<QString, std::unique_ptr<clsMenu>>> m_items;
};

} // namespace ui
