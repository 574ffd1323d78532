/*
 * Checks the helpers that windows share: choosing and setting fonts, painting round boxes, hiding
 * price columns, limiting a combo box's list, finding help pages, testing text, and moving or
 * closing dialogs that have no caption bar. Most tests walk a table of inputs and expected
 * results. The font tests set up a window with one control of each kind that matters, the painting
 * tests read pixels from an image in memory, and the dialog tests send keys and mouse events to a
 * window that is really shown. The font results depend on the fonts installed on the machine.
 */
#include "TestSupport.h"
#include "core/AppState.h"
#include "core/TextRoutines.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/widgets/Grid.h"
#include "ui/imgButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using core::AppState;

// ---- fonts ----

TEST(WindowRoutines, FormFaceByLanguage) {
    // Only CH and RU replace the design face. Codes are compared with their case, so "ru" keeps
    // GulimChe.
    struct Case {
        const char* lang;
        const char* face;
    } cases[] = {{"KR", "GulimChe"}, {"EG", "GulimChe"}, {"JP", "GulimChe"}, {"GE", "GulimChe"},
                 {"CH", "SimSun"},   {"RU", "Arial"},    {"ru", "GulimChe"}};
    for (const Case& c : cases)
        EXPECT_EQ(ui::FormFace(c.lang, "GulimChe"), c.face) << c.lang;
}

TEST(WindowRoutines, DesignFacesMapToInstalledFontsOfTheLanguagesScript) {
    struct Case {
        const char* lang;
        const char* family;
    } cases[] = {{"KR", "Noto Sans CJK KR"}, {"JP", "Noto Sans CJK JP"}, {"CH", "Noto Sans CJK SC"},
                 {"RU", "Liberation Sans"},  {"EG", "Liberation Sans"},  {"GE", "Liberation Sans"},
                 {"FR", "Liberation Sans"},  {"SP", "Liberation Sans"}};
    for (const Case& c : cases) {
        // Checked first because the mapping depends on what is installed; without the font, a
        // failure below would point at the wrong cause.
        ASSERT_TRUE(QFontDatabase::hasFamily(c.family)) << c.family << " is not installed";
        // Two steps lead to the final family. For RU, GulimChe first becomes Arial and then
        // Liberation Sans; for CH it becomes SimSun and then Noto Sans CJK SC.
        const QString face = ui::InstalledFace(ui::FormFace(c.lang, "GulimChe"), c.lang);
        EXPECT_EQ(face, c.family) << c.lang;
    }
    // An installed face stays as it is; an unknown one takes the language's family.
    EXPECT_EQ(ui::InstalledFace("DejaVu Serif", "KR"), "DejaVu Serif");
    EXPECT_EQ(ui::InstalledFace("No Such Face", "JP"), "Noto Sans CJK JP");
    // Arial, wherever a window names it, is the face with Arial's metrics.
    for (const char* lang : {"EG", "RU", "KR"})
        EXPECT_EQ(ui::InstalledFace("Arial", lang), "Liberation Sans") << lang;
}

namespace {

// A window with a caption label, a grid named in capitals, a combo box, an unnamed helper and a
// registered child window inside it.
struct FontWindow {
    // The window is declared first because the other members are its children, and it deletes them
    // when it is destroyed.
    QWidget window;
    QLabel* lblName = new QLabel(QStringLiteral("Name"), &window);
    platform::Grid* grid = new platform::Grid(&window);
    QComboBox* cboType = new QComboBox(&window);
    QWidget* panel = new QWidget(&window);
    QLabel* lblInPanel = new QLabel(panel);
    QWidget* unnamed = new QWidget(&window);
    QWidget* child = new QWidget(&window);
    QLabel* lblOfChild = new QLabel(child);

    FontWindow() {
        // A face and size that no control should end up with: a control still at 14 points has
        // only inherited from the window.
        QFont big(QStringLiteral("DejaVu Serif"));
        big.setPointSize(14);
        window.setFont(big);
        lblName->setObjectName(QStringLiteral("lblName"));
        grid->setObjectName(QStringLiteral("SPRList"));
        cboType->setObjectName(QStringLiteral("cboType"));
        panel->setObjectName(QStringLiteral("panBase"));
        lblInPanel->setObjectName(QStringLiteral("lblInPanel"));
        lblOfChild->setObjectName(QStringLiteral("lblOfChild"));
        // This registry is gone when the constructor ends, yet the font tests still expect the
        // child to be spared. The mark of a registered window therefore has to outlive the
        // registry that set it.
        ui::WindowRegistry registry;
        registry.add(child, QStringLiteral("frmChild"));
        // A font unlike the window's and unlike the language faces, so a change to the child
        // window's label would show.
        QFont own(QStringLiteral("DejaVu Sans Mono"));
        own.setPointSize(11);
        lblOfChild->setFont(own);
    }
};

} // namespace

TEST(WindowRoutines, SetFormFontGivesEveryControlTheLanguageFaceAtNinePoints) {
    for (const char* lang : {"RU", "CH", "KR", "EG"}) {
        FontWindow w;
        AppState s;
        s.g_Lang = lang;
        ui::SetFormFont(s, &w.window, "GulimChe");
        const QString face = ui::InstalledFace(ui::FormFace(lang, "GulimChe"), lang);
        EXPECT_EQ(w.window.font().family(), face) << lang;
        EXPECT_EQ(w.window.font().pointSize(), 14) << "the window keeps its size";
        for (QWidget* control : {static_cast<QWidget*>(w.lblName), static_cast<QWidget*>(w.grid),
                                 static_cast<QWidget*>(w.cboType), static_cast<QWidget*>(w.lblInPanel)}) {
            EXPECT_EQ(control->font().family(), face) << lang << " " << qPrintable(control->objectName());
            EXPECT_EQ(control->font().pointSize(), 9) << lang << " " << qPrintable(control->objectName());
        }
        // Qt sets this attribute when a widget is given a font of its own, so it tells a set font
        // from an inherited one even where both look the same.
        EXPECT_FALSE(w.unnamed->testAttribute(Qt::WA_SetFont)) << "an unnamed helper only inherits";
        EXPECT_EQ(w.lblOfChild->font().family(), "DejaVu Sans Mono") << "a child window keeps its fonts";
        EXPECT_EQ(w.lblOfChild->font().pointSize(), 11);
    }
}

TEST(WindowRoutines, AControlMadeLaterGetsTheFontsTheWindowsControlsGot) {
    for (const char* lang : {"RU", "KR"}) {
        FontWindow w;
        AppState s;
        s.g_Lang = lang;
        ui::SetFormFont(s, &w.window, "GulimChe");
        // a panel with a label, a grid and an unnamed helper, made after the window's fonts
        auto* late = new QWidget(&w.window);
        late->setObjectName(QStringLiteral("panLate"));
        auto* label = new QLabel(late);
        label->setObjectName(QStringLiteral("lblLate"));
        auto* grid = new platform::Grid(late);
        grid->setObjectName(QStringLiteral("sprLate"));
        auto* unnamed = new QWidget(late);
        // The panel passed in is treated as a control too, not just what lies inside it; the first
        // pair below checks that.
        ui::SetControlFonts(s, late, "GulimChe");
        // Each late control is compared with one of its kind that was there from the start, so the
        // test holds whatever face the language leads to.
        for (const auto& [made, there] :
             {std::pair<QWidget*, QWidget*>{late, w.panel}, {label, w.lblInPanel}, {grid, w.grid}}) {
            EXPECT_EQ(made->font().family(), there->font().family())
                << lang << " " << qPrintable(made->objectName());
            EXPECT_EQ(made->font().pointSize(), there->font().pointSize())
                << lang << " " << qPrintable(made->objectName());
        }
        EXPECT_EQ(label->font().pointSize(), 9);
        EXPECT_FALSE(unnamed->testAttribute(Qt::WA_SetFont)) << "an unnamed helper only inherits";
    }
}

TEST(WindowRoutines, GridNameTestIgnoresCase) {
    // "SPRList" counts as a grid: its cell tips take the face too. A grid's inner parts are not
    // controls of the window and keep inheriting from the grid.
    FontWindow w;
    AppState s;
    s.g_Lang = "RU";
    ui::SetFormFont(s, &w.window, "GulimChe");
    // Looks only at inner parts that have no name or one of Qt's own "qt_" names; parts with other
    // names are passed over.
    for (QWidget* inner : w.grid->findChildren<QWidget*>()) {
        if (inner->objectName().startsWith(QLatin1String("qt_")) || inner->objectName().isEmpty()) {
            EXPECT_EQ(inner->font().family(), "Liberation Sans");
        }
    }
    EXPECT_EQ(w.grid->font().pointSize(), 9);
}

// ---- painting ----

namespace {

// Paints one box on white paper and returns the image. The image size is in pixels, while the
// box's place, size and radius are in twips.
QImage paintBox(QSize px, bool tl, bool tr, bool bl, bool br, int left, int top, int width, int height,
                int radius) {
    QImage img(px, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    ui::DrawRoundBox(p, tl, tr, bl, br, left, top, width, height, radius, 0x0000FF /* red */,
                     0xFF0000 /* blue */);
    // Painting has to be finished before the image is handed out, since a painter must not outlive
    // the image it draws on.
    p.end();
    return img;
}

const QColor kFill(255, 0, 0), kBorder(0, 0, 255), kPaper(255, 255, 255);

} // namespace

TEST(WindowRoutines, DrawRoundBoxWithRadiusZeroIsAFilledRectangleWithItsBorder) {
    // 15 twips to the pixel: the box runs from pixel 2 to pixel 22 across and 2 to 12 down.
    const QImage img = paintBox({30, 20}, true, true, true, true, 30, 30, 300, 150, 0);
    // Left is 30 / 15 = 2 and right (30 + 300) / 15 = 22; top is 2 and bottom (30 + 150) / 15 =
    // 12. Both end pixels belong to the border, so the box covers 21 x 11 pixels.
    for (QPoint p : {QPoint(2, 2), QPoint(22, 2), QPoint(2, 12), QPoint(22, 12), QPoint(12, 2), QPoint(2, 7),
                     QPoint(22, 7), QPoint(12, 12)})
        EXPECT_EQ(img.pixelColor(p), kBorder) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(3, 3), QPoint(12, 7), QPoint(21, 11)})
        EXPECT_EQ(img.pixelColor(p), kFill) << p.x() << "," << p.y();
    // These points lie one pixel beyond the left, right, bottom and top border, in that order.
    for (QPoint p : {QPoint(1, 2), QPoint(23, 7), QPoint(12, 13), QPoint(12, 1)})
        EXPECT_EQ(img.pixelColor(p), kPaper) << p.x() << "," << p.y();
}

TEST(WindowRoutines, DrawRoundBoxWithHalfTheHeightAsRadiusHasRoundEnds) {
    // 40 x 20 pixels at (0, 0), radius 10: the short sides are half circles.
    const QImage img = paintBox({45, 25}, true, true, true, true, 0, 0, 600, 300, 150);
    EXPECT_EQ(img.pixelColor(0, 0), kPaper) << "the corner is cut off";
    EXPECT_EQ(img.pixelColor(40, 20), kPaper);
    // The centre of the left end is (10, 10). This pixel is about 11.3 away from it, more than the
    // radius of 10, and so lies outside the curve.
    EXPECT_EQ(img.pixelColor(2, 2), kPaper);
    EXPECT_EQ(img.pixelColor(0, 10), kBorder) << "the left end touches the edge in the middle";
    EXPECT_EQ(img.pixelColor(40, 10), kBorder);
    EXPECT_EQ(img.pixelColor(20, 0), kBorder);
    EXPECT_EQ(img.pixelColor(20, 20), kBorder);
    EXPECT_EQ(img.pixelColor(20, 10), kFill);
    EXPECT_EQ(img.pixelColor(4, 10), kFill);
}

TEST(WindowRoutines, DrawRoundBoxSquareCornersStaySquare) {
    // Only the top-right corner rounded, as on a header strip.
    const QImage img = paintBox({45, 25}, false, true, false, false, 0, 0, 600, 300, 150);
    // A square corner carries the border colour in its very last pixel, where a rounded one leaves
    // the paper bare.
    EXPECT_EQ(img.pixelColor(0, 0), kBorder);
    EXPECT_EQ(img.pixelColor(0, 20), kBorder);
    EXPECT_EQ(img.pixelColor(40, 20), kBorder);
    EXPECT_EQ(img.pixelColor(40, 0), kPaper);
}

// ---- grids and combo boxes ----

TEST(WindowRoutines, PriceColumnsShowOnlyForExactlyY) {
    // Each flag rules one column: 9, 10 and 11 in the order of the fields. A small "y", a trailing
    // blank, "YES" and an empty text all hide the column.
    struct Case {
        const char* price;
        const char* dc;
        const char* dcPrice;
        bool hidden9, hidden10, hidden11;
    } cases[] = {{"Y", "Y", "Y", false, false, false},
                 {"y", "Y", "N", true, false, true},
                 {"", "N", "Y", true, true, false},
                 {"Y ", "YES", "Y", true, true, false}};
    for (const Case& c : cases) {
        platform::Grid grid;
        // Wide enough to have a column 12, so the neighbours on both sides can be shown to stay
        // visible.
        grid.setMaxCols(13);
        AppState s;
        s.g_VPrice = c.price;
        s.g_VDc = c.dc;
        s.g_VDcPrice = c.dcPrice;
        ui::ApplyPriceColumns(s, grid);
        EXPECT_EQ(grid.colHidden(9), c.hidden9) << c.price;
        EXPECT_EQ(grid.colHidden(10), c.hidden10) << c.dc;
        EXPECT_EQ(grid.colHidden(11), c.hidden11) << c.dcPrice;
        EXPECT_FALSE(grid.colHidden(8));
        EXPECT_FALSE(grid.colHidden(12));
    }
}

TEST(WindowRoutines, ComboDropDownOpensAtMost400PixelsTall) {
    QWidget window;
    auto* combo = new QComboBox(&window);
    // Far more rows than fit, so it is the height limit and not the number of items that sets the
    // size of the list.
    for (int i = 0; i < 200; ++i)
        combo->addItem(QStringLiteral("Item %1").arg(i));
    ui::SetComboDropHeight(combo);
    EXPECT_GT(combo->maxVisibleItems(), 10);
    window.show();
    combo->showPopup();
    QCoreApplication::processEvents();
    // The list opens in a window of its own, and it is the height of that window, frame included,
    // that must stay within the limit.
    QWidget* popup = combo->view()->window();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_LE(popup->height(), ui::kComboDropHeight);
    // The lower bound keeps a list of only a few rows from passing as one that respects the limit.
    EXPECT_GT(popup->height(), ui::kComboDropHeight / 2);
    combo->hidePopup();
}

// ---- help and text tests ----

TEST(WindowRoutines, HelpFolderByLanguage) {
    // Only KR and CH have a folder of their own; every other code here, the small "kr" included,
    // leads to "eg". For KR the page path becomes /app/Dhelp/kr/vhelp02.htm.
    struct Case {
        const char* lang;
        const char* folder;
    } cases[] = {{"KR", "kr"}, {"CH", "ch"}, {"EG", "eg"}, {"JP", "eg"}, {"RU", "eg"},
                 {"GE", "eg"}, {"FR", "eg"}, {"SP", "eg"}, {"kr", "eg"}};
    for (const Case& c : cases) {
        AppState s;
        s.g_Lang = c.lang;
        s.appFolder = "/app";
        EXPECT_EQ(core::GetHelpLangCode(s), c.folder) << c.lang;
        EXPECT_EQ(core::HelpPagePath(s, "vhelp02.htm"),
                  QStringLiteral("/app/Dhelp/%1/vhelp02.htm").arg(c.folder));
    }
}

TEST(WindowRoutines, RemoveBlanksAndHasDigit) {
    // Only the plain space is removed, also between characters; a tab and a no-break space stay.
    // So "A, tab, B, space, C" keeps its tab and loses the space.
    struct Blank {
        const char* in;
        const char* out;
    } blanks[] = {
        {"  86310 2E000  ", "863102E000"}, {"ABC", "ABC"}, {"", ""}, {"   ", ""}, {"A\tB C", "A\tBC"},
        {"a b\u00A0c", "ab\u00A0c"}};
    for (const Blank& b : blanks)
        EXPECT_EQ(core::RemoveBlanks(QString::fromUtf8(b.in)), QString::fromUtf8(b.out));

    // Only 0 to 9 count. Qt's own QChar::isDigit would also accept the Arabic-Indic one.
    struct Digit {
        const char* in;
        bool has;
    } digits[] = {
        {"BOLT-NUT", false}, {"", false},     {"A-B-C", false}, {"ABC1", true},
        {"0", true},         {"--9--", true}, {"\u0661", false} /* Arabic-Indic one is no digit here */};
    for (const Digit& d : digits)
        EXPECT_EQ(core::HasDigit(QString::fromUtf8(d.in)), d.has) << d.in;
}

// ---- caption-less dialogs ----

namespace {

// A shown and active dialog without a caption bar. The dialog member comes first because the
// others are built on its address.
struct Dialog {
    QDialog dialog;
    QLineEdit* edit = new QLineEdit(&dialog);
    QLabel* label = new QLabel(QStringLiteral("caption"), &dialog);
    ui::imgButton* button = new ui::imgButton(&dialog);
    ui::DialogMover* mover = ui::DialogMover::install(&dialog);

    Dialog() {
        // Set before the dialog is shown, since changing the window flags of a visible widget
        // hides it.
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog.resize(300, 200);
        // The controls are placed so that points such as (20, 20) and (50, 35) stay bare
        // background for the drag test.
        edit->setGeometry(10, 150, 100, 24);
        label->setGeometry(150, 10, 100, 20);
        QPixmap pm(30, 20);
        pm.fill(Qt::blue);
        button->setEnablePicture(pm);
        button->move(200, 150);
        dialog.move(100, 100);
        dialog.show();
        dialog.activateWindow();
        // Key and focus checks depend on the window being active, which the window system may
        // grant only after a delay.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
};

} // namespace

TEST(DialogMover, EscAnywhereInTheWindowClosesIt) {
    Dialog d;
    d.edit->setFocus();
    ASSERT_TRUE(d.edit->hasFocus());
    // The key goes to the line edit and not to the dialog, so the mover has to see keys meant for
    // the controls as well.
    QTest::keyClick(d.edit, Qt::Key_Escape);
    EXPECT_FALSE(d.dialog.isVisible());
}

TEST(DialogMover, EscRunsTheWindowsOwnActionWhenItHasOne) {
    Dialog d;
    int asked = 0;
    // The action takes the place of closing: after Esc the dialog is still visible and only the
    // counter has moved.
    d.mover->setEscapeAction([&] { ++asked; });
    QTest::keyClick(&d.dialog, Qt::Key_Escape);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(d.dialog.isVisible());
    QTest::keyClick(&d.dialog, Qt::Key_A);
    EXPECT_EQ(asked, 1);
}

TEST(DialogMover, InstallingTwiceGivesTheSameMover) {
    Dialog d;
    // A second mover on the same dialog would answer each key and drag twice, so the one already
    // there is returned.
    EXPECT_EQ(ui::DialogMover::install(&d.dialog), d.mover);
}

TEST(DialogMover, DraggingTheBackgroundMovesTheWindowByTheMouse) {
    Dialog d;
    const QPoint start = d.dialog.pos();
    QTest::mousePress(&d.dialog, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(d.mover->isDragging());
    // The pointer goes from (20, 20) to (50, 35), which moves the window by (30, 15).
    QTest::mouseMove(&d.dialog, QPoint(50, 35));
    EXPECT_EQ(d.dialog.pos(), start + QPoint(30, 15));
    QTest::mouseMove(&d.dialog, QPoint(60, 45)); // relative to the moved window
    // The window already stands at start + (30, 15), so the point (60, 45) inside it is start +
    // (90, 60) on the screen. Less the grip at (20, 20), that leaves start + (70, 40).
    EXPECT_EQ(d.dialog.pos(), start + QPoint(70, 40));
    QTest::mouseRelease(&d.dialog, Qt::LeftButton, {}, QPoint(60, 45));
    EXPECT_FALSE(d.mover->isDragging());
    const QPoint after = d.dialog.pos();
    QTest::mouseMove(&d.dialog, QPoint(10, 10));
    EXPECT_EQ(d.dialog.pos(), after) << "without a button held nothing moves";
}

TEST(DialogMover, ALabelDragsTheWindowAButtonDoesNot) {
    Dialog d;
    // A label has no use for the mouse, so a press on it starts a drag just as one on the bare
    // background does.
    QTest::mousePress(d.label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(d.mover->isDragging());
    QTest::mouseRelease(d.label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(d.mover->isDragging());

    QSignalSpy clicks(d.button, &ui::imgButton::Click);
    QTest::mousePress(d.button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(d.mover->isDragging());
    QTest::mouseRelease(d.button, Qt::LeftButton, {}, QPoint(5, 5));
    // The button still gets its press and release and clicks once, so the mover does not swallow
    // the events it leaves alone.
    EXPECT_EQ(clicks.count(), 1);
}
