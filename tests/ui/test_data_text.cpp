// Texts from data in controls of a fixed layout, and the caption check that the window tests use.

#include "TextFit.h"

#include "platform/widgets/Grid.h"
#include "ui/DataText.h"
#include "ui/Label_VCenter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

QFont face(int points = 9) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(points);
    return f;
}

const QString kLong = QStringLiteral("Seven-seat people carrier with a long wheelbase");

// A window whose controls are made by the test.
struct Window {
    QWidget window;
    Window() {
        window.setObjectName(QStringLiteral("frmTest"));
        window.resize(400, 300);
        window.setFont(face());
    }
    template <class W> W* add(const char* name, const QRect& geometry) {
        auto* w = new W(&window);
        w->setObjectName(QString::fromLatin1(name));
        w->setFont(face());
        w->setGeometry(geometry);
        return w;
    }
    // The cut captions as "control what", separated by commas.
    std::string cut() {
        window.show();
        QCoreApplication::processEvents();
        QStringList out;
        for (const testsupport::CutCaption& c : testsupport::CutCaptions(&window))
            out << c.control + " " + c.what;
        return out.join(QStringLiteral(", ")).toStdString();
    }
};

} // namespace

TEST(DataText, ALongTextIsCutShortWithTheWholeTextInItsTooltip) {
    Window w;
    auto* label = w.add<QLabel>("lblCarName", QRect(10, 10, 120, 20));
    auto* option = w.add<QRadioButton>("optUC02_0", QRect(10, 40, 100, 24));
    // a control with text right beside each: no room is free for the rest of the text
    w.add<QComboBox>("cboBeside", QRect(130, 10, 100, 20));
    w.add<QLabel>("lblBeside", QRect(110, 40, 100, 24))->setText(QStringLiteral("Next"));
    for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(option)}) {
        if (auto* l = qobject_cast<QLabel*>(control))
            ui::SetDataText(l, kLong);
        else
            ui::SetDataText(qobject_cast<QRadioButton*>(control), kLong);
        const QString shown = qobject_cast<QLabel*>(control) ? label->text() : option->text();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << qPrintable(shown);
        EXPECT_TRUE(kLong.startsWith(shown.chopped(1)));
        EXPECT_EQ(control->toolTip(), kLong);
        EXPECT_EQ(ui::DataText(control), kLong);
    }
    EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->text()), 120);
    EXPECT_EQ(w.cut(), "") << "a text cut short with its tooltip counts as whole";

    // room enough: the whole text; a larger face: cut again; empty: nothing, no tooltip
    label->resize(400, 20);
    EXPECT_EQ(label->text(), kLong);
    label->resize(120, 20);
    const QString at9 = label->text();
    label->setFont(face(12));
    EXPECT_LT(label->text().size(), at9.size()) << "the language switch's face is fitted anew";
    ui::SetDataText(label, QString());
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->toolTip(), "");
    ui::SetDataText(option, QStringLiteral("2WD"));
    EXPECT_EQ(option->text(), "2WD");
    EXPECT_EQ(option->toolTip(), "2WD");
}

TEST(DataText, AValueBoxCutsItsCaptionShortOnlyWhenItShowsData) {
    Window w;
    auto* box = w.add<ui::Label_VCenter>("clbl_UccDesc", QRect(10, 10, 150, 23));
    box->setCaption(kLong);
    EXPECT_EQ(box->lbl->text(), kLong);
    EXPECT_EQ(w.cut(), "clbl_UccDesc/lbl label") << "a caption of ours must fit";
    box->setElidesCaption(true);
    EXPECT_EQ(box->Caption(), kLong);
    EXPECT_EQ(box->toolTip(), kLong);
    EXPECT_TRUE(box->lbl->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(w.cut(), "");
    box->resize(600, 23);
    EXPECT_EQ(box->lbl->text(), kLong);
}

// The check finds each kind of caption that its control cuts, and only those: a label, an option
// button, a check box, an item of a list, a grid heading, a label too low for its text, a label
// that its panel cuts and a text cut short without its tooltip. Hidden controls and controls
// that fit are passed over.
TEST(TextFit, FindsEveryKindOfCutCaption) {
    Window w;
    w.add<QLabel>("lblFits", QRect(10, 10, 200, 20))->setText(QStringLiteral("Car name"));
    w.add<QLabel>("lblNarrow", QRect(10, 30, 40, 20))->setText(QStringLiteral("Production date"));
    w.add<QLabel>("lblLow", QRect(10, 50, 200, 6))->setText(QStringLiteral("Typology"));
    auto* hidden = w.add<QLabel>("lblHidden", QRect(10, 60, 10, 20));
    hidden->setText(QStringLiteral("Never shown"));
    hidden->hide();
    w.add<QRadioButton>("optNarrow", QRect(10, 80, 50, 24))->setText(QStringLiteral("Commercial"));
    w.add<QRadioButton>("optFits", QRect(10, 110, 200, 24))->setText(QStringLiteral("Van"));
    w.add<QCheckBox>("chkNarrow", QRect(220, 10, 40, 24))->setText(QStringLiteral("List price"));
    auto* combo = w.add<QComboBox>("cboType", QRect(220, 40, 90, 24));
    combo->addItems({QStringLiteral("Auto"), QStringLiteral("Part name and number")});
    auto* panel = w.add<QWidget>("panBase", QRect(220, 80, 60, 30));
    auto* inPanel = new QLabel(QStringLiteral("Model code"), panel);
    inPanel->setObjectName(QStringLiteral("lblInPanel"));
    inPanel->setFont(face());
    inPanel->setGeometry(30, 5, 200, 20); // the panel shows 30 pixels of it
    w.add<QLabel>("lblNoTip", QRect(10, 140, 200, 20))->setText(QStringLiteral("Sedan") + QChar(0x2026));
    auto* grid = w.add<platform::Grid>("sprList", QRect(10, 170, 380, 120));
    grid->setMaxCols(2);
    grid->setColWidth(1, 4);
    grid->setColWidth(2, 20);
    grid->setCellText(1, platform::Grid::SpreadHeader, QStringLiteral("Production date"));
    grid->setCellText(2, platform::Grid::SpreadHeader, QStringLiteral("VIN"));

    EXPECT_EQ(w.cut(),
              "lblNarrow label, lblLow label, optNarrow option, chkNarrow check box, cboType item 1, "
              "panBase/lblInPanel label, lblNoTip label, sprList heading 0 of column 1");
    EXPECT_FALSE(testsupport::CaptionsFit(&w.window, "EG"));
}

// A text from data cut short while room is free beside it, and a text under another control, are
// cut; a text cut short where a control with text stands beside it, or where a picture fills the
// room, is not.
TEST(TextFit, FindsTextsCutBesideFreeRoomAndTextsUnderOtherControls) {
    Window w;
    w.window.resize(400, 200);
    auto* free = w.add<QLabel>("lblFreeBeside", QRect(10, 10, 120, 20));
    ui::SetDataText(free, kLong);
    auto* boxed = w.add<QLabel>("lblBoxed", QRect(10, 40, 120, 20));
    ui::SetDataText(boxed, kLong);
    w.add<QComboBox>("cboNext", QRect(132, 40, 100, 20));
    auto* pictured = w.add<QLabel>("lblPictured", QRect(10, 70, 120, 20));
    ui::SetDataText(pictured, kLong);
    auto* picture = w.add<QLabel>("picBeside", QRect(132, 70, 300, 20));
    QPixmap dot(300, 20);
    dot.fill(Qt::red);
    picture->setPixmap(dot);
    w.add<QLabel>("lblCovered", QRect(10, 100, 200, 20))->setText(QStringLiteral("Exterior colour WAW"));
    w.add<QComboBox>("cboOver", QRect(60, 100, 100, 20)); // made later: painted over the label
    // a grid whose first column cuts its text while the last column holds room to spare
    auto* grid = w.add<platform::Grid>("sprCut", QRect(10, 130, 380, 60));
    grid->setMaxCols(2);
    grid->setMaxRows(1);
    grid->setRowHeadersShow(false);
    grid->setColWidth(1, 6);
    grid->setColWidth(2, 6);
    grid->setCellText(1, 1, kLong);
    grid->setCellText(2, 1, QStringLiteral("2WD"));
    EXPECT_EQ(w.cut(), "lblFreeBeside label, lblCovered label, sprCut cell 1 of row 1");

    // the first column takes what its text needs of the room that the columns leave
    grid->fitColumnsToTexts();
    EXPECT_FALSE(grid->cellTextElided(1, 1));
    EXPECT_GT(grid->cellRect(2, 1).right(), 360) << "the last column takes what is left";
    EXPECT_EQ(w.cut(), "lblFreeBeside label, lblCovered label");
}
