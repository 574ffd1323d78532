// The captions of the catalogue page show whole in every language: a group page of the demo data
// with its lists and illustration, and a text search with its key-parts list.

#include "PageTestSupport.h"
#include "TextFit.h"
#include "catalogue_page/PartsList.h"
#include "catalogue_page/frmTxtSearch.h"
#include "core/SharedMaps.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace catalogue_page;

TEST(TextFit, TheCataloguePageShowsItsCaptionsWholeInEveryLanguage) {
    for (const QString& lang : testsupport::AllLanguages()) {
        pagetest::PageState ps;
        ps.add({{"CDKEY1", "1"}, {"CDPTNO", "11403A1000"}, {"CDPNCD", "11403"}, {"PNLGEG", "BOLT"}});
        ps.s.g_Lang = lang;
        pagetest::StandInFrame frame;
        frame.frame.resize(1400, 900);
        frmTxtSearch page(ps.s, frame);
        page.G_OpenGroup("11010", "11010 : ENGINE");
        QCoreApplication::processEvents();
        EXPECT_TRUE(testsupport::CaptionsFit(&page, lang + " group page"));
        page.fState = catalogue_page::PageFill::TextSearch;
        page.GroupViewer_AnnotationClick("1", "BOLT");
        QCoreApplication::processEvents();
        EXPECT_TRUE(testsupport::CaptionsFit(&page, lang + " key parts"));
    }
}
