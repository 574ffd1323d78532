// The save dialog's name as the caller gets it: a name typed without an ending takes the ending of
// the type chosen in the dialog.

#include "platform/widgets/Dialogs.h"

#include <gtest/gtest.h>

using platform::DialogKind;
using platform::Dialogs;

namespace {

const QString kBagTypes = QStringLiteral("Text File (*.txt);;Excel File (*.xlsx *.xls);;CSV File (*.csv)");

} // namespace

TEST(Dialogs, ANameWithoutEndingTakesTheChosenTypesEnding) {
    struct Case {
        const char* typed;
        const char* type;
        const char* name;
    };
    const Case cases[] = {
        {"/out/bag", "CSV File (*.csv)", "/out/bag.csv"},
        {"/out/bag", "Excel File (*.xlsx *.xls)", "/out/bag.xlsx"}, // the type's first pattern
        {"/out/bag.", "Text File (*.txt)", "/out/bag.txt"},
        {"/out/bag.txt", "CSV File (*.csv)", "/out/bag.txt"}, // an ending of its own stays
        {"/out/bag.doc", "CSV File (*.csv)", "/out/bag.doc"},
        {"/out/my.folder/bag", "CSV File (*.csv)", "/out/my.folder/bag.csv"},
        {"/out/bag", "All Files (*)", "/out/bag"}, // no fixed ending
        {"/out/bag", "All Files (*.*)", "/out/bag"},
        {"/out/bag", "", "/out/bag"},
        {"", "CSV File (*.csv)", ""}, // cancelled
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dialogs::withTypeEnding(c.typed, c.type), c.name) << c.typed << " as " << c.type;
}

TEST(Dialogs, TheSaveDialogsAnswerCarriesTheEndingOfTheTypeChosen) {
    Dialogs::enableTestMode();
    Dialogs::clearRequests();
    Dialogs::queueFileName("/out/bag", "CSV File (*.csv)");
    EXPECT_EQ(Dialogs::saveFileName(nullptr, "Save", "/out/", kBagTypes), "/out/bag.csv");
    Dialogs::queueFileName("/out/bag"); // no type chosen: the dialog shows its first
    EXPECT_EQ(Dialogs::saveFileName(nullptr, "Save", "/out/", kBagTypes), "/out/bag.txt");
    Dialogs::queueFileName("/out/bag.xls", "CSV File (*.csv)");
    EXPECT_EQ(Dialogs::saveFileName(nullptr, "Save", "/out/", kBagTypes, false), "/out/bag.xls");
    EXPECT_EQ(Dialogs::saveFileName(nullptr, "Save", "/out/", kBagTypes), "") << "cancelled";
    ASSERT_EQ(Dialogs::requests().size(), 4);
    EXPECT_EQ(Dialogs::requests()[0].kind, DialogKind::SaveFile);
    EXPECT_EQ(Dialogs::requests()[0].filter, kBagTypes);

    // an open dialog names a file that exists: it stays as chosen
    Dialogs::queueFileName("/in/prices", "Text File (*.txt)");
    EXPECT_EQ(Dialogs::openFileName(nullptr, "Open", "/in/", "Text File (*.txt)"), "/in/prices");
    Dialogs::clearRequests();
}
