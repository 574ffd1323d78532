#include "test_frmWindows.h"

#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core_windows/frmOption.h"
#include "ui/WindowRegistry.h"

#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>

#include <gtest/gtest.h>

using core_windows::frmOption;
using frmtest::click;
using frmtest::type;

namespace {

struct OptionWindow : frmtest::StartedApp {
    std::unique_ptr<frmOption> window;

    void open() {
        window = std::make_unique<frmOption>(s);
        window->show();
    }
    QByteArray settingsFile() const {
        QFile f(s.g_IniPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString raw(const char* section, const char* key) const {
        // the value as written, quotes included
        const QByteArray text = settingsFile();
        bool inSection = false;
        for (const QByteArray& line : text.split('\n')) {
            const QByteArray l = line.trimmed();
            if (l.startsWith('['))
                inSection = l.compare(QByteArray("[") + section + "]", Qt::CaseInsensitive) == 0;
            else if (inSection && l.toUpper().startsWith(QByteArray(key) + "="))
                return QString::fromUtf8(l.mid(int(qstrlen(key)) + 1));
        }
        return QStringLiteral("<missing>");
    }
};

} // namespace

TEST(frmOption, ShowsTheSwitchesInMemory) {
    OptionWindow w;
    w.s.g_QevUrl = "webcat.example.test:8080";
    struct Case {
        const char *price, *dc, *dcPrice, *order;
        bool price_, dc_, dcPrice_;
        int option;
    } cases[] = {{"Y", "Y", "Y", "0", true, true, true, 0},
                 {"N", "y", "Y", "1", false, false, true, 1},
                 {"", "N", "N", "2", false, false, false, 1}};
    for (const Case& c : cases) {
        w.s.g_VPrice = c.price;
        w.s.g_VDc = c.dc;
        w.s.g_VDcPrice = c.dcPrice;
        w.s.g_OdrPrice = c.order;
        w.open();
        EXPECT_EQ(w.window->txtQEVURL->text(), "webcat.example.test:8080");
        EXPECT_EQ(w.window->chkPrice->isChecked(), c.price_) << c.price;
        EXPECT_EQ(w.window->chkDC->isChecked(), c.dc_) << c.dc;
        EXPECT_EQ(w.window->chkDCPrice->isChecked(), c.dcPrice_) << c.dcPrice;
        EXPECT_TRUE(w.window->optShopPrice[c.option]->isChecked()) << c.order;
    }
}

TEST(frmOption, CloseWritesEverySettingQuotedAndReloadsTheSwitches) {
    OptionWindow w;
    const QString before = "old.example.test";
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {{"  HTTP://Parts.Example.COM:8080/Cat  ", "parts.example.com:8080/cat"},
                 {"http://http://host.test", "host.test"},
                 {"", ""}};
    for (const Case& c : cases) {
        w.s.g_QevUrl = before;
        w.s.g_VPrice = w.s.g_VDc = w.s.g_VDcPrice = "Y";
        w.s.g_OdrPrice = "0";
        w.open();
        type(w.window->txtQEVURL, c.typed);
        w.window->chkDC->setChecked(false);
        w.window->optShopPrice[1]->setChecked(true);
        click(w.window->btnClose);
        EXPECT_FALSE(w.window->isVisible());
        EXPECT_EQ(w.raw("QEV", "QEVURL"), QString("\"%1\"").arg(c.stored)) << c.typed;
        EXPECT_EQ(w.raw("TAV", "VPRICE"), "\"Y\"");
        EXPECT_EQ(w.raw("TAV", "VDC"), "\"N\"");
        EXPECT_EQ(w.raw("TAV", "VDCPRICE"), "\"Y\"");
        EXPECT_EQ(w.raw("TAV", "ODRPRICE"), "\"1\"");
        EXPECT_EQ(w.s.g_VDc, "N") << "the switches are read back at once";
        EXPECT_EQ(w.s.g_OdrPrice, "1");
        EXPECT_EQ(w.s.g_QevUrl, before) << "the address takes effect at the next start";
    }
}

TEST(frmOption, EscKeepsTheFormerSettings) {
    OptionWindow w;
    core::WriteIniQuoted(core::keys::kQev, core::keys::kQevUrl, "old.example.test", w.s.g_IniPath);
    core::WriteIniQuoted(core::keys::kTav, core::keys::kVPrice, "Y", w.s.g_IniPath);
    core::LoadPriceSwitches(w.s);
    const QByteArray file = w.settingsFile();
    w.open();
    type(w.window->txtQEVURL, "new.example.test");
    w.window->chkPrice->setChecked(false);
    w.window->chkDCPrice->setChecked(false);
    w.window->optShopPrice[1]->setChecked(true);
    QTest::keyClick(w.window->txtQEVURL, Qt::Key_Escape);
    EXPECT_FALSE(w.window->isVisible());
    EXPECT_EQ(w.settingsFile(), file);
    EXPECT_EQ(w.s.g_VPrice, "Y");
    EXPECT_EQ(w.s.g_OdrPrice, "0");
}

TEST(frmOption, CloseTellsTheOpenListsOnceTheNewPriceSwitchesAreLoaded) {
    OptionWindow w;
    w.open();
    QStringList seen;
    w.window->onPriceSwitchesChanged = [&] { seen << w.s.g_VPrice + w.s.g_VDc + w.s.g_VDcPrice; };
    w.window->chkPrice->setChecked(false);
    w.window->chkDC->setChecked(true);
    w.window->chkDCPrice->setChecked(false);
    click(w.window->btnClose);
    EXPECT_EQ(seen, QStringList{"NYN"}) << "told once, after the switches were loaded";
}
