// The captions of the vehicle windows show whole in every language, on the demo data: the model
// finder in both of its layouts with every car name's attribute options, the catalogue chooser,
// the VIN search, the VIN list, the vehicle information in both views and the attribute codes.

#include "TextFit.h"
#include "VehicleTestSupport.h"

#include "core/SharedMaps.h"
#include "ui/WindowRegistry.h"
#include "vehicle/CatalogMatch.h"
#include "vehicle/frmSetUCC.h"
#include "vehicle/frmVINList.h"
#include "vehicle/frmVinInfo.h"
#include "vehicle/frmVinSearch.h"

#include <QRadioButton>

using namespace vehtest;
using testsupport::CaptionsFit;

namespace {

// A state on the demo data in a language: the label maps of the language loaded and every loaded
// window switched to it, as the language menu does.
void switchLanguage(DemoFinder& f, const QString& lang) {
    f.s.g_Lang = lang;
    core::LoadUccNames(f.s);
    core::LoadOptionNames(f.s);
    ui::WindowRegistry::instance().ApplyLanguage(f.s);
}

void settle() {
    QCoreApplication::processEvents();
}

} // namespace

TEST(TextFit, ModelFinderShowsItsCaptionsWholeInEveryLayout) {
    for (const QString& lang : testsupport::AllLanguages()) {
        DemoFinder f;
        ASSERT_TRUE(f.ready());
        switchLanguage(f, lang);
        auto& w = *f.finder;
        w.show();
        settle();
        EXPECT_TRUE(CaptionsFit(&w, lang + " start"));
        for (int type = 0; type < 3; ++type) {
            w.optCarType[size_t(type)]->click();
            for (int car = 0; car < w.cboCarName->count(); ++car) {
                w.cboCarName->setCurrentIndex(car);
                settle();
                EXPECT_TRUE(CaptionsFit(&w, lang + " " + w.cboCarName->itemText(car)));
            }
        }
        w.btnViewVIN_Click();
        settle();
        EXPECT_TRUE(CaptionsFit(&w, lang + " VIN and model"));
    }
}

TEST(TextFit, VehicleWindowsShowTheirCaptionsWholeInEveryLanguage) {
    for (const QString& lang : testsupport::AllLanguages()) {
        DemoFinder f;
        ASSERT_TRUE(f.ready());
        switchLanguage(f, lang);
        f.chooseRow = [&](vehicle::frmSelectPC& pc) {
            settle();
            EXPECT_TRUE(CaptionsFit(&pc, lang)) << "catalogue chooser";
            return 1;
        };
        f.finder->FindVin(DemoData::instance().sampleVin("two catalogues"));
        ASSERT_FALSE(f.s.car.i_BPCNo.isEmpty()) << "the chooser was offered and answered";

        for (const char* path : {"domestic", "export"}) {
            f.finder->FindVin(DemoData::instance().sampleVin(path));
            ASSERT_FALSE(f.s.car.i_BPCNo.isEmpty()) << path;
            for (bool listView : {true, false}) {
                vehicle::frmVinInfo info(f.s, &f.host->window);
                info.G_TabClick(listView);
                info.ShowVinInfo();
                info.show();
                settle();
                EXPECT_TRUE(CaptionsFit(&info, lang + " " + path + (listView ? " list" : " table")));
            }
            vehicle::frmSetUCC ucc(f.s, *f.host, &f.host->window);
            ucc.SetUCC(f.s.car.i_BPCNo, f.s.car.i_CarGB);
            ucc.show();
            settle();
            EXPECT_TRUE(CaptionsFit(&ucc, lang + " " + path));

            vehicle::frmVinSearch search(f.s, *f.host, &f.host->window);
            search.show();
            settle();
            EXPECT_TRUE(CaptionsFit(&search, lang + " empty"));
            search.FindVin(DemoData::instance().sampleVin(path));
            settle();
            EXPECT_TRUE(CaptionsFit(&search, lang + " " + path));
        }

        vehicle::frmVINList list(f.s, &f.host->window);
        list.show();
        list.viewVinSerial("000101", 1, "N");
        settle();
        EXPECT_TRUE(CaptionsFit(&list, lang));
    }
}
