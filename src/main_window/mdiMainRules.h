#pragma once

// The rules of the main window that need no screen: the texts of the vehicle panel, the find
// box's checks and keys, the size rules, the language items and the help page.

#include "core/AppState.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

namespace main_window {

// ---- large groups and tabs ----

// The six large groups by index: "EN", "MI", "CH", "BO", "TR", "EL".
inline constexpr std::array<const char*, 6> kLargeGroupCodes{"EN", "MI", "CH", "BO", "TR", "EL"};
inline constexpr int kLargeGroupCount = 6;

// The four picture tabs and the child window each one shows.
enum LeftTab : int { kTabGroups = 0, kTabPage = 1, kTabVinSearch = 2, kTabPartSearch = 3 };
inline constexpr int kLeftTabCount = 4;
// Tabs 0 (group browser) and 1 (catalogue page) need a vehicle on screen; 2 and 3 do not.
constexpr bool TabNeedsVehicle(int tab) {
    return tab == kTabGroups || tab == kTabPage;
}

// The large-group index that a text holds (lblNowIDX), 0 for anything that is not one of 0..5.
int LargeGroupIndex(const QString& text);

// ---- vehicle panel ----

// A production date shown as "@@@@/@@/@@" filled from the left: "20210315" -> "2021/03/15",
// "202103" -> "2021/03/  ". Characters beyond the eighth are kept after the last place.
QString FormatProductionDate(const QString& date);

// The attribute line: for each of the attribute slots 1 to 7 that holds a code, the code's name in
// the UCC name map (key car group, slot as two digits, code) followed by ">"; a code without a
// name adds ">" alone. Slots 8 to 10 are not shown.
QString UccDescription(const core::StringMap& uccNames, const QString& carGroup,
                       const std::array<QString, 11>& codes);

// The caption of the main window for a vehicle: the VIN, " (", the catalogue number, ")". A
// vehicle chosen by model has no VIN, so the caption then begins with " (".
QString VehicleCaption(const QString& vin, const QString& catalogNo);

// Where the vehicle information window opens: its top-left corner at the frame's top-left plus
// the bottom-right corner of the VIN panel (the panel's geometry within the frame).
QPoint VehicleInfoPosition(const QPoint& frameTopLeft, const QRect& vinPanel);
// The vehicle information window shows its option list as a list unless the setting
// [TAV] VOPTVIEWTYPE says "TABLE".
bool VehicleInfoListView(const QString& optViewType);

// ---- find box ----

// The list index of cboFindType from the setting [TAV] FINDTYPE: its leading number, 0 when it
// has none or lies outside 0..3.
int FindTypeFromSetting(const QString& value);
inline constexpr int kFindTypeCount = 4;

// What Go does with the find text.
enum class FindCheck {
    EmptyText,    // nothing but blanks: MESSAGE 2
    NoCatalogue,  // no vehicle chosen: nothing, no message
    OneCharacter, // a single character: MSG 6
    Search,       // the text search runs
};
FindCheck CheckFindText(const QString& text, const QString& catalogNo);

// What a key pressed in cboFindStr does.
enum class FindKey {
    None,     // the box handles it as it would
    Copy,     // Ctrl+C: the selection to the clipboard
    Paste,    // Ctrl+V: the clipboard text in place of the selection
    Cut,      // Ctrl+X: the selection to the clipboard, then deleted
    TooShort, // Enter with fewer than 2 characters: MSG 6
    Go,       // Enter with 2 or more characters: the Go button
    Clear,    // Esc: the text emptied
};
// key is a Qt::Key; ctrlOnly is true when Ctrl and no other modifier is held.
FindKey FindBoxKey(int key, bool ctrlOnly, int textLength);

// ---- size ----

// The smallest size of the main window, and its size when it opens (twips).
inline constexpr QSize kMinimumSizeTwips{15360, 10800};
// The size as the window remembers it: width ":" height in twips.
QString SizeText(const QSize& twips);
// Whether a resize of the frame lays the catalogue page out: at once while maximised (the size
// kept is left alone); otherwise only when the size is the one seen last, since a drag of the
// frame's border changes the size with every event and is laid out once when it ends. Keeps the
// size of a resize in normal state in `lastSize`.
bool ResizeLaysOutPage(bool maximised, const QSize& twips, QString& lastSize);

// ---- the strips ----

// The top strip `innerWidth` twips wide: the left edge of the find box and large-group panel
// (`panTGr`), which keeps 15 twips from the right edge beyond its 7560.
int TopStripGroupPanelLeft(int innerWidth);
// The left strip `innerHeight` twips high: the tops of the bag picture (`imgShop`) and of the
// jobs picture (`imgJob`) below it, kept at the bottom.
struct LeftStripPictures {
    int shopTop = 0, jobTop = 0;
    bool operator==(const LeftStripPictures&) const = default;
};
LeftStripPictures LeftStripPictureTops(int innerHeight);

// The vehicle panel in the top strip (pixels). Each text has its place in the design; when one
// is wider, the panel widens by the most any text lacks, into the free strip up to the find box,
// and the reload and web buttons beside it follow. When that room is not enough, the name and
// attribute lines take the room up to the buttons.
struct VehiclePanelTexts {
    // the widths the texts need (0 for an empty text)
    int name = 0, ucc = 0, code2 = 0, interior = 0;
    // the left edges of the name, attribute and interior-code labels
    int nameLeft = 0, uccLeft = 0, interiorLeft = 0;
    int groupPanelLeft = 0; // the find box and large-group panel (`panTGr`)
    int buttonWidth = 0;    // the wider of the reload and web buttons
};
struct VehiclePanelPlaces {
    int grow = 0;        // how much wider than the design the panel is
    int buttonsLeft = 0; // the reload and web buttons
    int nameWidth = 0, uccWidth = 0, panelWidth = 0, detailLeft = 0, code2Width = 0, interiorWidth = 0;
    bool operator==(const VehiclePanelPlaces&) const = default;
};
VehiclePanelPlaces VehiclePanelLayout(const VehiclePanelTexts& texts);

// ---- languages ----

// The language menu item of a language code: KR 0, EG 1, GE 2, FR 3, SP 4, JP 5, CH 6, RU 7;
// any other value 1.
int LanguageItem(const QString& lang);
// The language code of a menu item 0..7 ("" for another number).
QString LanguageOfItem(int item);

// ---- help ----

// The help page for the tab whose window is on top (-1: none of them): the page of the group
// browser, the catalogue page, the VIN search or the part search, else the page on choosing a
// vehicle.
QString HelpPageFor(int activeTab);

} // namespace main_window
