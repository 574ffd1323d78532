/*
 * Runs the small read functions against the sample data of an application folder, mostly for what
 * they return when a row or value is missing. Each test calls startUp first. The callout and
 * part-name lookups follow an OpenPcDb call, which also sets g_DbPC and pcCatalog, the two fields
 * that the last test watches.
 */
#include "CoreFixture.h"
#include "core/CatalogDb.h"
#include "core/Lookups.h"

#include <QLabel>

#include <gtest/gtest.h>

using core::AppState;
using testsupport::AppFolder;

TEST(Lookups, CatalogueAndCalloutFallbacks) {
    AppFolder app;
    AppState s;
    testsupport::startUp(s, app);
    EXPECT_EQ(core::GetCarImageName(s, "A100"), "sedan.png");
    EXPECT_EQ(core::GetCarImageName(s, "B200"), "") << "a NULL picture reads empty";
    EXPECT_EQ(core::GetCarImageName(s, "Z999"), "");
    ASSERT_TRUE(core::OpenPcDb(s, "A100"));
    EXPECT_EQ(core::GetCalloutPage(s, "28110", "28113"), "2");
    // A callout that is not found falls back to page "1", whereas the other lookups here give an
    // empty text.
    EXPECT_EQ(core::GetCalloutPage(s, "28110", "99999"), "1");
    s.g_Lang = "GE";
    const auto pnc = core::GetPartPncName(s, "2811025000");
    EXPECT_EQ(pnc.pnc, "28113");
    EXPECT_EQ(pnc.name, "Luftfilter");
    EXPECT_EQ(core::GetPartPncName(s, "NONE").pnc, "");
}

TEST(Lookups, PricesOfPartsWithAndWithoutARow) {
    AppFolder app;
    AppState s;
    testsupport::startUp(s, app);
    // The doubled apostrophe is SQL quoting, so the stored part number is P'1, as the lookups
    // below pass it.
    s.g_DbUser->execute(
        "INSERT INTO PARTPRICE (PARTNO, PRICE, DCRATE, DCPRICE) VALUES ('P''1', 100, 0.1, 90)");
    const auto p = core::GetPartPrices(s, "P'1");
    EXPECT_EQ(p.price, "100");
    EXPECT_EQ(p.dcRate, "0.1");
    EXPECT_EQ(p.dcPrice, "90");
    EXPECT_EQ(core::GetPartPrice(s, "P'1", true), "90");
    EXPECT_EQ(core::GetPartPrice(s, "P'1", false), "100");
    const auto none = core::GetPartPrices(s, "P2");
    EXPECT_TRUE(none.price.isEmpty() && none.dcRate.isEmpty() && none.dcPrice.isEmpty());
    // For a part without a row GetPartPrices leaves its fields empty, but GetPartPrice gives "0".
    EXPECT_EQ(core::GetPartPrice(s, "P2", true), "0");
}

TEST(Lookups, UccHeadingsFillTheirSlotsOnly) {
    AppFolder app;
    AppState s;
    testsupport::startUp(s, app);
    s.g_Lang = "EG";
    const auto heads = core::UccHeadings(s, "S1");
    // value_or("none") tells a slot without a heading from one whose heading is an empty text.
    EXPECT_EQ(heads[0].value_or("none"), "Engine") << "the type is trimmed";
    EXPECT_EQ(heads[5].value_or("none"), "Drive");
    for (size_t i = 1; i < 5; ++i)
        EXPECT_FALSE(heads[i].has_value()) << i;
}

TEST(Lookups, DetailDatabaseNamesStayInsideTheirFolder) {
    AppFolder app;
    AppState s;
    testsupport::startUp(s, app);
    // The file really exists one folder above the detail databases, so "../secret" cannot be
    // refused merely because nothing is there.
    app.write("DATA/secret.mdb", "");
    for (const char* bad : {"../secret", "..", "", "A100/../../x", "A100\\x"})
        EXPECT_FALSE(core::OpenPcDb(s, bad)) << bad;
    EXPECT_FALSE(core::OpenPcDb(s, "Z999"));
    EXPECT_TRUE(core::OpenPcDb(s, "a100")) << "file names are found without regard to case";
    EXPECT_EQ(s.pcCatalog, "a100");
    app.write("DATA/PC/BAD.mdb", "not a database at all, just text that fills the header...........");
    // The catalogue a100 is still open at this point, which is what makes the two checks after
    // this one meaningful.
    EXPECT_FALSE(core::OpenPcDb(s, "BAD"));
    EXPECT_EQ(s.g_DbPC, nullptr) << "a failed open leaves no catalogue open, not the one before";
    EXPECT_TRUE(s.pcCatalog.isEmpty());
}
