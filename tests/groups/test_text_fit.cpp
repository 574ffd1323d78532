// The captions of the group windows show whole in every language: the group browser with the
// tiles of a large group in both match modes, and the group chooser.

#include "GroupsTestSupport.h"
#include "TextFit.h"

#include "groups/frmSelectGr.h"
#include "groups/frmUGrSearch.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(TextFit, GroupWindowsShowTheirCaptionsWholeInEveryLanguage) {
    for (const QString& lang : testsupport::AllLanguages()) {
        grouptest::Catalogue cat;
        cat.s.g_Lang = lang;
        grouptest::StubHost host;
        groups::frmUGrSearch browser(cat.s, host);
        browser.resize(1200, 760);
        browser.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(testsupport::CaptionsFit(&browser, lang + " empty"));
        for (bool all : {false, true}) {
            browser.ShowLargeGroup(0, all);
            QCoreApplication::processEvents();
            EXPECT_TRUE(testsupport::CaptionsFit(&browser, lang + (all ? " all" : " on")));
        }

        groups::frmSelectGr chooser(cat.s);
        std::vector<groups::GroupRow> rows;
        for (int i = 0; i < 4; ++i)
            rows.push_back({QString::number(1000 + i), "Name", "", i % 2 == 1});
        chooser.Fill(rows);
        chooser.setFrmSize();
        chooser.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(testsupport::CaptionsFit(&chooser, lang));
    }
}
