#include "main_window/mdiMainRules.h"

#include <gtest/gtest.h>

#include <vector>

using namespace main_window;

TEST(mdiMainRules, ProductionDateFillsTheDatePlacesFromTheLeft) {
    const struct {
        QString date, shown;
    } cases[] = {
        {"20210315", "2021/03/15"},
        {"202103", "2021/03/  "}, // year and month: two blanks where the day would be
        {"2021", "2021/  /  "},
        {"", "    /  /  "},
        {"2021031599", "2021/03/1599"}, // nothing is lost from a longer text
        {"19", "19  /  /  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatProductionDate(c.date), c.shown) << qPrintable(c.date);
}

TEST(mdiMainRules, AttributeLineNamesSlotsOneToSevenOnly) {
    const core::StringMap names{
        {"SD01A", "Petrol"}, {"SD02M", "Manual"},    {"SD07X", "Seven"},
        {"SD08Q", "Eight"},  {"VN01A", "Other car"},
    };
    using Slots = std::vector<std::pair<int, QString>>;
    auto codes = [](const Slots& filled) {
        std::array<QString, 11> c;
        for (const auto& [slot, code] : filled)
            c[size_t(slot)] = code;
        return c;
    };
    const struct {
        std::array<QString, 11> codes;
        QString line;
    } cases[] = {
        {codes({{1, "A"}, {2, "M"}}), "Petrol>Manual>"},
        {codes({{1, "A"}, {3, "Z"}}), "Petrol>>"}, // a code without a name adds ">" alone
        {codes({{2, "A"}}), ">"},                  // the slot is part of the key
        {codes({{7, "X"}, {8, "Q"}}), "Seven>"},
        {codes({{8, "Q"}, {9, "R"}, {10, "S"}}), ""}, // slots 8 to 10 are never shown
        {codes({{0, "A"}}), ""},                      // slot 0 is not a slot
        {codes(Slots{}), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UccDescription(names, "SD", c.codes), c.line) << qPrintable(c.line);
    EXPECT_EQ(UccDescription(names, "VN", codes({{1, "A"}})),
              "Other car>"); // the car group is part of the key
}

TEST(mdiMainRules, FindTypeSettingOutsideTheListSelectsAuto) {
    const struct {
        QString setting;
        int index;
    } cases[] = {
        {"0", 0}, {"1", 1},   {"2", 2},  {"3", 3},  {"4", 0},           {"-1", 0},
        {"", 0},  {"abc", 0}, {" 2", 2}, {"3x", 3}, {"99999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindTypeFromSetting(c.setting), c.index) << qPrintable(c.setting);
}

TEST(mdiMainRules, GoChecksTheTextBeforeTheVehicleAndTheLength) {
    const struct {
        QString text, catalogue;
        FindCheck check;
    } cases[] = {
        {"", "A100", FindCheck::EmptyText},
        {"   ", "", FindCheck::EmptyText}, // the empty text is told even without a vehicle
        {"AB", "", FindCheck::NoCatalogue},
        {"A", "", FindCheck::NoCatalogue},
        {"A", "A100", FindCheck::OneCharacter},
        {" A", "A100", FindCheck::Search}, // the length counts the blanks
        {"AB", "A100", FindCheck::Search},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckFindText(c.text, c.catalogue), c.check)
            << qPrintable(c.text) << "/" << qPrintable(c.catalogue);
}

TEST(mdiMainRules, FindBoxKeys) {
    const struct {
        int key;
        bool ctrl;
        int length;
        FindKey action;
    } cases[] = {
        {Qt::Key_C, true, 3, FindKey::Copy},          {Qt::Key_V, true, 0, FindKey::Paste},
        {Qt::Key_X, true, 3, FindKey::Cut},           {Qt::Key_C, false, 3, FindKey::None},
        {Qt::Key_A, true, 3, FindKey::None},          {Qt::Key_Return, false, 1, FindKey::TooShort},
        {Qt::Key_Enter, false, 0, FindKey::TooShort}, {Qt::Key_Return, false, 2, FindKey::Go},
        {Qt::Key_Return, true, 5, FindKey::Go},       {Qt::Key_Escape, false, 4, FindKey::Clear},
        {Qt::Key_Escape, true, 4, FindKey::Clear},    {Qt::Key_B, false, 4, FindKey::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindBoxKey(c.key, c.ctrl, c.length), c.action)
            << c.key << " ctrl " << c.ctrl << " len " << c.length;
}

TEST(mdiMainRules, ResizeLaysThePageOutWhenMaximisedOrWhenTheSizeSettled) {
    QString last;
    // a drag: every event brings a new size
    EXPECT_FALSE(ResizeLaysOutPage(false, {16000, 11000}, last));
    EXPECT_FALSE(ResizeLaysOutPage(false, {16100, 11000}, last));
    EXPECT_FALSE(ResizeLaysOutPage(false, {16200, 11100}, last));
    EXPECT_EQ(last, "16200:11100");
    // the same size again
    EXPECT_TRUE(ResizeLaysOutPage(false, {16200, 11100}, last));
    // maximised: at once, and the size of the normal state is kept
    EXPECT_TRUE(ResizeLaysOutPage(true, {28800, 16200}, last));
    EXPECT_EQ(last, "16200:11100");
    EXPECT_TRUE(ResizeLaysOutPage(false, {16200, 11100}, last));
}

TEST(mdiMainRules, LanguageItemsAndTheirCodes) {
    const QStringList codes{"KR", "EG", "GE", "FR", "SP", "JP", "CH", "RU"};
    for (int i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(LanguageItem(codes[i]), i);
        EXPECT_EQ(LanguageOfItem(i), codes[i]);
    }
    for (const QString other : {"", "kr", "XX", "ENGLISH"})
        EXPECT_EQ(LanguageItem(other), 1) << qPrintable(other);
    EXPECT_EQ(LanguageOfItem(8), "");
    EXPECT_EQ(LanguageOfItem(-1), "");
}

TEST(mdiMainRules, HelpPageOfTheWindowOnTop) {
    const struct {
        int tab;
        QString page;
    } cases[] = {
        {-1, "vhelp00.htm"},
        {kTabGroups, "vhelp01.htm"},
        {kTabPage, "vhelp02.htm"},
        {kTabVinSearch, "vhelp03.htm"},
        {kTabPartSearch, "vhelp04.htm"},
        {4, "vhelp00.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpPageFor(c.tab), c.page) << c.tab;
}

TEST(mdiMainRules, VehicleInformationOpensAtThePanelsCornerAndAsAListUnlessTable) {
    EXPECT_EQ(VehicleInfoPosition({100, 50}, QRect(141, 60, 269, 53)), QPoint(100 + 141 + 269, 50 + 60 + 53));
    EXPECT_FALSE(VehicleInfoListView("TABLE"));
    EXPECT_TRUE(VehicleInfoListView("LIST"));
    EXPECT_TRUE(VehicleInfoListView(""));
    EXPECT_TRUE(VehicleInfoListView("table")); // the setting is compared as written
}

TEST(mdiMainRules, LargeGroupIndexOfTheHiddenLabel) {
    const struct {
        QString text;
        int index;
    } cases[] = {{"0", 0}, {"5", 5}, {"3", 3}, {"6", 0}, {"", 0}, {"-1", 0}, {"x", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LargeGroupIndex(c.text), c.index) << qPrintable(c.text);
}

// The strips keep their pictures at the right and bottom edges as the frame is sized.
TEST(mdiMainRules, TheStripsKeepTheirPicturesAtTheFarEdges) {
    const struct { int width, groupLeft; } tops[] = {{15360, 7785}, {7575, 0}, {28800, 21225}, {7000, -575}};
    for (const auto& c : tops)
        EXPECT_EQ(TopStripGroupPanelLeft(c.width), c.groupLeft) << c.width;
    const struct {
        int height;
        LeftStripPictures pictures;
    } lefts[] = {{9000, {7560, 8280}}, {1440, {0, 720}}, {16200, {14760, 15480}}};
    for (const auto& c : lefts)
        EXPECT_EQ(LeftStripPictureTops(c.height), c.pictures) << c.height;
}

// The vehicle panel widens by what its widest text lacks, as far as the free strip allows; cut
// short, the name and attribute lines run up to the buttons.
TEST(mdiMainRules, TheVehiclePanelWidensForItsTexts) {
    // the labels' places as the frame makes them; the find box at 7710 twips, buttons 60 pixels
    auto texts = [](int name, int ucc, int code2, int interior, int groupLeft = 514) {
        VehiclePanelTexts t;
        t.name = name, t.ucc = ucc, t.code2 = code2, t.interior = interior;
        t.nameLeft = 141, t.uccLeft = 141, t.interiorLeft = 146;
        t.groupPanelLeft = groupLeft, t.buttonWidth = 60;
        return t;
    };
    const struct {
        const char* what;
        VehiclePanelTexts texts;
        VehiclePanelPlaces places;
    } cases[] = {
        {"every text fits", texts(200, 100, 20, 60), {0, 418, 269, 266, 269, 236, 28, 87}},
        {"no text", texts(0, 0, 0, 0), {0, 418, 269, 266, 269, 236, 28, 87}},
        {"name 20 wider", texts(289, 0, 0, 0), {20, 438, 289, 286, 289, 256, 48, 107}},
        {"second code 13 wider", texts(0, 0, 40, 0), {13, 431, 282, 279, 282, 249, 41, 100}},
        {"interior code stops at the button", texts(0, 0, 0, 120), {30, 448, 299, 296, 299, 266, 58, 117}},
        {"name wider than the room", texts(400, 0, 0, 0), {36, 454, 311, 311, 305, 272, 64, 123}},
        {"no room at all", texts(300, 0, 0, 0, 400), {0, 418, 275, 275, 269, 236, 28, 87}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VehiclePanelLayout(c.texts), c.places) << c.what;
}
