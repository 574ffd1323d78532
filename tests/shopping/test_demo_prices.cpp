// The demo data's price file imported through the import window and found in the price list
// window, with the part names of the demo catalogue; the bag shows the imported prices.

#include "TestSupport.h"

#include "core/AppState.h"
#include "core/Startup.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "shopping/ShopList.h"
#include "shopping/frmProgress.h"
#include "shopping/frmUpdate.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

using platform::Dialogs;

TEST(DemoPrices, TheDemoPriceFileIsImportedAndFoundWithItsNames) {
    testsupport::TempFolder dir;
    const QString written = testsupport::WriteDemoAppFolder(dir.path());
    ASSERT_TRUE(written.isEmpty()) << qPrintable(written);
    core::AppState s;
    ASSERT_EQ(core::Main(s, dir.path()), core::StartupOutcome::Ready);
    s.g_Lang = "EG";

    const QString file = dir.file("DATA/PRICE_DEMO.txt");
    ASSERT_TRUE(QFile::exists(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    const QByteArray first = lines.first();
    ASSERT_EQ(first.size(), 42); // 41 characters and the CR
    const QString part = QString::fromLatin1(first.mid(10, 15)).trimmed();

    // the part is in the bag before its price is imported
    s.g_DbUser->execute(
        "INSERT INTO SHOPLIST (PARTNO, BPCNO, CARNAME, PNC, PARTNAME, QTY, PRICE, SHOPYM, SHOPSEQ) "
        "VALUES (?1, '', '', '', '', 2, 0, '202612', 1)",
        {part});
    ASSERT_EQ(shopping::ReadShopList(s, shopping::kSortByPartNo).size(), 1u);
    EXPECT_EQ(shopping::ReadShopList(s, shopping::kSortByPartNo)[0].listPrice, "");

    Dialogs::clearRequests();
    Dialogs::queueFileName(file);
    shopping::frmProgress import(s);
    import.ImportPriceFile();
    ASSERT_EQ(Dialogs::requests().size(), 2);
    EXPECT_EQ(Dialogs::requests()[0].text, s.g_DataPath); // the dialog opens in the data folder
    const int records = int(lines.size()) - 1;
    EXPECT_EQ(s.g_DbUser->scalar("SELECT COUNT(*) FROM PARTPRICE").toInt(), records);
    EXPECT_EQ(s.g_DbUser->scalar("SELECT COUNT(*) FROM PARTPRICE WHERE PNAMEEG = '' OR PNAMERU = ''").toInt(),
              0);

    shopping::frmUpdate priceList(s);
    priceList.txtPartNo->setText(part);
    priceList.btnFind_Click();
    ASSERT_GE(priceList.sprPrice->maxRows(), 1);
    EXPECT_EQ(priceList.sprPrice->cellText(shopping::frmUpdate::kColPartNo, 1), part);
    EXPECT_FALSE(priceList.sprPrice->cellText(shopping::frmUpdate::kColName, 1).isEmpty());
    const QString price = priceList.sprPrice->cellText(shopping::frmUpdate::kColPrice, 1);
    EXPECT_FALSE(price.isEmpty());
    // the bag shows the imported price
    const std::vector<shopping::BagLine> bag = shopping::ReadShopList(s, shopping::kSortByPartNo);
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(bag[0].listPrice, price);
    EXPECT_EQ(bag[0].discountPrice, priceList.sprPrice->cellText(shopping::frmUpdate::kColDcPrice, 1));
}
