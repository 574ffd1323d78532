// The captions of the shopping windows show whole in every language: the bag and jobs window, the
// part price editor, the order dialogs and the quantity dialog.

#include "ShopTestSupport.h"
#include "TextFit.h"

#include "shopping/frmAddPtPrice.h"
#include "shopping/frmAddShop.h"
#include "shopping/frmAddShopPNC.h"
#include "shopping/frmShopJob.h"
#include "shopping/frmUpQty.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace shopping;

namespace {

// Pairs a window's class name, printed when its check fails, with a factory that builds it on the
// state of the current language round.
struct Shown {
    const char* name;
    std::function<std::unique_ptr<QWidget>(core::AppState&)> make;
};

// One instance per window class, all with the same signature, so a single table can hold them; the
// caller owns the widget.
template <class W> std::unique_ptr<QWidget> plain(core::AppState& s) {
    return std::make_unique<W>(s);
}

const Shown kWindows[] = {
    {"frmShopJob", plain<frmShopJob>}, {"frmAddPtPrice", plain<frmAddPtPrice>},
    {"frmAddShop", plain<frmAddShop>}, {"frmAddShopPNC", plain<frmAddShopPNC>},
    {"frmUpQty", plain<frmUpQty>},
};

} // namespace

TEST(TextFit, ShoppingWindowsShowTheirCaptionsWholeInEveryLanguage) {
    for (const QString& lang : testsupport::AllLanguages()) {
        shoptest::BagState bag;
        // The language goes into the state before any window is built from it, and each language
        // gets a fresh bag.
        bag.s.g_Lang = lang;
        bag.line("2811025000", 2);
        for (const Shown& shown : kWindows) {
            std::unique_ptr<QWidget> w = shown.make(bag.s);
            w->show();
            // Delivers the pending show and layout events, so the captions are measured at their
            // final sizes.
            QCoreApplication::processEvents();
            EXPECT_TRUE(testsupport::CaptionsFit(w.get(), lang)) << shown.name;
            // Only frmShopJob passes this cast; its second tab is measured separately after a
            // click at half its width.
            if (auto* bagAndJobs = qobject_cast<frmShopJob*>(w.get())) {
                bagAndJobs->picTab_MouseUp(frmShopJob::kWidthTwips / 2); // the jobs tab
                QCoreApplication::processEvents();
                EXPECT_TRUE(testsupport::CaptionsFit(w.get(), lang + " jobs"));
            }
        }
    }
}
