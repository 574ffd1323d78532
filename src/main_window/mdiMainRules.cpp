/*
 * Turns settings, texts and measures into the values the main window acts on: list indexes,
 * captions, key actions, positions and widths. The functions touch no widget and keep no state;
 * the one value carried between calls, the last window size, belongs to the caller and is passed
 * by reference. Unreadable or out-of-range numbers and unknown language codes fall back to a fixed
 * default instead of failing. The strip functions work in twips, while VehiclePanelLayout takes
 * and returns pixels and converts the design's twips itself.
 */
#include "mdiMainRules.h"

#include "core/Codes.h"
#include "core/SharedMaps.h"
#include "core/TextRoutines.h"
#include "platform/Twips.h"

#include <Qt>

#include <algorithm>

namespace main_window {

namespace {

// The number a text starts with (after blanks), as the settings hold numbers; false when it
// starts with none.
bool leadingInteger(const QString& text, int& value) {
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negative = t[i] == u'-';
        ++i;
    }
    const int firstDigit = i;
    qint64 n = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give a wrong
    // value; the limit of 128 keeps to 0..9.
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
        n = n * 10 + (t[i].unicode() - u'0');
        // Stopping here keeps n at 10000009 or less, so a long run of digits can overflow neither
        // n nor the cast to int.
        if (n > 1000000) break; // far outside every range asked for
        ++i;
    }
    // value is left untouched when there is no digit, as for "" or "-".
    if (i == firstDigit) return false;
    value = int(negative ? -n : n);
    return true;
}

} // namespace

int LargeGroupIndex(const QString& text) {
    int index = 0;
    if (!leadingInteger(text, index) || index < 0 || index >= kLargeGroupCount) return 0;
    return index;
}

QString FormatProductionDate(const QString& date) {
    return core::FillMask(date, QStringLiteral("@@@@/@@/@@"));
}

QString UccDescription(const core::StringMap& uccNames, const QString& carGroup,
                       const std::array<QString, 11>& codes) {
    // With names A and B for slots 1 and 3 and the others empty, the line is "A>B>". Slot 3 is
    // looked up as "03"; codes[0] is not read.
    QString line;
    for (int slot = 1; slot <= 7; ++slot) {
        const QString& code = codes[size_t(slot)];
        if (code.isEmpty()) continue;
        const QString type = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
        line += uccNames.value(core::uccNameKey(carGroup, type, code));
        line += u'>';
    }
    return line;
}

QString VehicleCaption(const QString& vin, const QString& catalogNo) {
    return vin + QStringLiteral(" (") + catalogNo + u')';
}

QPoint VehicleInfoPosition(const QPoint& frameTopLeft, const QRect& vinPanel) {
    return frameTopLeft + QPoint(vinPanel.x() + vinPanel.width(), vinPanel.y() + vinPanel.height());
}

bool VehicleInfoListView(const QString& optViewType) {
    return optViewType != QLatin1String("TABLE");
}

int FindTypeFromSetting(const QString& value) {
    int index = 0;
    if (!leadingInteger(value, index) || index < 0 || index >= kFindTypeCount) return 0;
    return index;
}

FindCheck CheckFindText(const QString& text, const QString& catalogNo) {
    // The order decides what the user is told: a blank text is reported even without a catalogue,
    // while a single character without a catalogue gives NoCatalogue and so no message.
    if (text.trimmed().isEmpty()) return FindCheck::EmptyText;
    if (catalogNo.isEmpty()) return FindCheck::NoCatalogue;
    if (text.size() == 1) return FindCheck::OneCharacter;
    return FindCheck::Search;
}

FindKey FindBoxKey(int key, bool ctrlOnly, int textLength) {
    if (ctrlOnly) {
        switch (key) {
        case Qt::Key_C:
            return FindKey::Copy;
        case Qt::Key_V:
            return FindKey::Paste;
        case Qt::Key_X:
            return FindKey::Cut;
        // Other keys with Ctrl go on to the switch below, so Ctrl+Enter acts as Enter does.
        default:
            break;
        }
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return textLength < 2 ? FindKey::TooShort : FindKey::Go;
    case Qt::Key_Escape:
        return FindKey::Clear;
    default:
        return FindKey::None;
    }
}

QString SizeText(const QSize& twips) {
    return QString::number(twips.width()) + u':' + QString::number(twips.height());
}

bool ResizeLaysOutPage(bool maximised, const QSize& twips, QString& lastSize) {
    // lastSize stays as it was before maximising, so restoring to that same size, say 15360:10800,
    // counts as seen and lays the page out at once. A new size in normal state returns false first
    // and true when it comes again.
    if (maximised) return true;
    const QString text = SizeText(twips);
    const bool same = text == lastSize;
    lastSize = text;
    return same;
}

// Inverse of LanguageOfItem for known codes; both rest on the order of core::languageCodes().
int LanguageItem(const QString& lang) {
    const qsizetype i = core::languageCodes().indexOf(lang);
    return i < 0 ? 1 : int(i);
}

QString LanguageOfItem(int item) {
    const QStringList& codes = core::languageCodes();
    return item >= 0 && item < codes.size() ? codes[item] : QString();
}

QString HelpPageFor(int activeTab) {
    if (activeTab >= 0 && activeTab < kLeftTabCount) return QStringLiteral("vhelp0%1.htm").arg(activeTab + 1);
    return QStringLiteral("vhelp00.htm");
}

int TopStripGroupPanelLeft(int innerWidth) {
    return innerWidth - 7575;
}

LeftStripPictures LeftStripPictureTops(int innerHeight) {
    return {innerHeight - 1440, innerHeight - 720};
}

VehiclePanelPlaces VehiclePanelLayout(const VehiclePanelTexts& t) {
    using platform::twipsToPixels;
    // the design's places, where the vehicle's texts fit (twips)
    static constexpr int kNameWidth = 4035, kUccWidth = 3990, kPanelWidth = 4035;
    static constexpr int kInfoButton = 3540, kCode2Left = 3135, kCode2Width = 420, kInLeft = 2190,
                         kInWidth = 1300, kButtonColumn = 6270;
    int grow = 0;
    grow = std::max(grow, t.name - twipsToPixels(kNameWidth));
    grow = std::max(grow, t.ucc - twipsToPixels(kUccWidth));
    // the second code and the interior code run up to the information button
    grow = std::max(grow, t.code2 - twipsToPixels(kInfoButton - kCode2Left));
    grow = std::max(grow, t.interior - twipsToPixels(kInfoButton - kInLeft));
    // The free strip between the buttons at their design place and the find box. It is held at 0
    // or more because std::clamp below needs an upper bound no smaller than its lower one.
    const int room = std::max(0, t.groupPanelLeft - (twipsToPixels(kButtonColumn) + t.buttonWidth));
    // Has to be taken before the clamp, which hides the shortage: a lack of 100 with room for 60
    // gives grow 60 and capped true.
    const bool capped = grow > room;
    grow = std::clamp(grow, 0, room);

    VehiclePanelPlaces p;
    p.grow = grow;
    p.buttonsLeft = twipsToPixels(kButtonColumn) + grow;
    // cut short, a line takes the room up to the buttons
    const int lineEnd = capped ? p.buttonsLeft - 2 : -1;
    auto widen = [&](int left, int width) {
        const int w = lineEnd > 0 ? lineEnd - left : twipsToPixels(width) + grow;
        return std::max(w, twipsToPixels(width));
    };
    p.nameWidth = widen(t.nameLeft, kNameWidth);
    p.uccWidth = widen(t.uccLeft, kUccWidth);
    p.panelWidth = twipsToPixels(kPanelWidth) + grow;
    p.detailLeft = twipsToPixels(kInfoButton) + grow;
    p.code2Width = twipsToPixels(kCode2Width) + grow;
    // The interior code must end where the information button begins, even when the panel has
    // grown.
    p.interiorWidth = std::min(twipsToPixels(kInWidth) + grow, p.detailLeft - t.interiorLeft);
    return p;
}

} // namespace main_window
