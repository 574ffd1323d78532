/*
 * Three dialogs that take in job data, hand it to the job routines and close only when the
 * database has accepted it. Each constructor builds the controls and connects the buttons; the
 * opener then fills the public fields and texts before showing the dialog. The OK handlers share
 * one order: check the input, store it inside a try block, then write the result into the opener's
 * grid where there is one, and accept. A refused input or a database error returns before accept,
 * so the dialog stays open with the typed text.
 */
#include "shopping/JobDialogs.h"
#include "shopping/CarCombos.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/TextRoutines.h"
#include "platform/Database.h"
#include "platform/Twips.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColor.h"
#include "shopping/Jobs.h"
#include "shopping/ShopList.h"
#include "ui/CapitalLetters.h"
#include "ui/FormLayout.h"
#include "ui/WindowRoutines.h"
#include "ui/imgButton.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace shopping {

using platform::Dialogs;
using platform::MsgIcon;
using platform::twipsToPixels;
using namespace ui;

namespace {

constexpr int kBand = 0xCEA353;
constexpr int kBody = 0xE2CBAE;
constexpr int kBack = colors::kLightGrey;

QSize twipsSize(int w, int h) {
    return QSize(twipsToPixels(w), twipsToPixels(h));
}

// OK and Cancel side by side, centred at a height.
void placeButtons(QWidget* dialog, imgButton* ok, imgButton* cancel, int topTwips) {
    // Both buttons must have their final size here, since the pair is centred by their real
    // widths. In a dialog 400 pixels wide, with two 80-pixel buttons and a gap of 10, left is (400
    // - 80 - 10 - 80) / 2 = 115 and Cancel starts at 205.
    const int gap = twipsToPixels(150);
    const int left = (dialog->width() - ok->width() - gap - cancel->width()) / 2;
    ok->move(left, twipsToPixels(topTwips));
    cancel->move(left + ok->width() + gap, twipsToPixels(topTwips));
}

// The pair is always OK first, Cancel second; the constructors unpack it with std::tie in that
// order. The back colour has to be the dialog's own, so that the buttons blend into it.
std::pair<imgButton*, imgButton*> okCancel(AppState& s, QWidget* dialog, int back) {
    auto* ok = NewControl<imgButton>(dialog, "btnOK", LoadButtonPictures(s, QStringLiteral("btn_ok")));
    auto* cancel =
        NewControl<imgButton>(dialog, "btnCancel", LoadButtonPictures(s, QStringLiteral("btn_cancel")));
    ok->setBackColor(back);
    cancel->setBackColor(back);
    return {ok, cancel};
}

// The database's own reason takes the place of %s in the translated text.
void tellDbFailure(AppState& s, QWidget* parent, const platform::DbError& e) {
    Dialogs::message(parent,
                     core::FormatLabel(core::GetLabel(s, "SHOPMSG", 3), QStringLiteral("%s"), e.text()),
                     QString(), MsgIcon::Critical);
}

// The selection waits for the next turn of the event loop, because a mouse click that brings the
// focus sets the cursor afterwards and would clear a selection made at once. With the box as
// context, the call is dropped if the box is destroyed first.
void selectAllOnFocus(QLineEdit* box) {
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

} // namespace

// ---- frmAddJob ----

frmAddJob::frmAddJob(AppState& s, QWidget* parent)
    : CaptionlessDialog(s,
                        {"frmAddJob", twipsSize(kWidthTwips, kHeightTwips), kBack,
                         Qt::Dialog | Qt::FramelessWindowHint, true, true},
                        parent),
      m_s(s) {
    lblFormCaption = NewControl<QLabel>(this, "lblFormCaption", 300, 240, kWidthTwips - 600, 285);
    ui::StyleBandCaption(lblFormCaption);
    lblFMsg = NewControl<QLabel>(this, "lblFMsg", 300, 660, kWidthTwips - 600, 435);
    lblFMsg->setWordWrap(true);
    optPtNo = NewControl<QRadioButton>(this, "optPtNo", 300, 1200, 2300, 285);
    optPNC = NewControl<QRadioButton>(this, "optPNC", 2700, 1200, 2300, 285);
    // One kind has to be chosen from the start: btnOK_Click looks at this button alone and takes
    // "not checked" to mean a PNC job.
    optPtNo->setChecked(true);
    lblJobCD = NewControl<QLabel>(this, "lblJobCD", 300, 1620, 1450, 285);
    txtJobCD = NewControl<QLineEdit>(this, "txtJobCD", 1800, 1605, 2400, 300);
    txtJobCD->setMaxLength(kJobCodeLength);
    lblJobDesc = NewControl<QLabel>(this, "lblJobDesc", 300, 2010, 1450, 285);
    txtJobDesc = NewControl<QLineEdit>(this, "txtJobDesc", 1800, 1995, 3435, 300);
    txtJobDesc->setMaxLength(60);
    // The button members are null until this line, so placing and connecting them has to come
    // after it.
    std::tie(btnOK, btnCancel) = okCancel(s, this, kBack);
    placeButtons(this, btnOK, btnCancel, 2610);
    connect(btnOK, &imgButton::Click, this, &frmAddJob::btnOK_Click);
    connect(btnCancel, &imgButton::Click, this, &frmAddJob::btnCancel_Click);
    finishSetup();
    txtJobCD->setFocus();
}

void frmAddJob::SetLang() {
    lblFormCaption->setText(core::GetLabel(m_s, "FRMADDJOB", 0));
    lblFMsg->setText(core::GetLabel(m_s, "FRMADDJOB", 1));
    optPtNo->setText(core::GetLabel(m_s, "FRMADDJOB", 2));
    optPNC->setText(core::GetLabel(m_s, "FRMADDJOB", 3));
    lblJobCD->setText(core::GetLabel(m_s, "FRMADDJOB", 4));
    lblJobDesc->setText(core::GetLabel(m_s, "FRMADDJOB", 5));
    btnOK->setToolTip(core::GetLabel(m_s, "BUTTON", 8));
    btnCancel->setToolTip(core::GetLabel(m_s, "BUTTON", 7));
    setWindowTitle(lblFormCaption->text());
}

// Only a stored job reaches accept. An exception leaves the function before the result is read, so
// it needs no starting value.
void frmAddJob::btnOK_Click() {
    NewJobResult result;
    try {
        result = MakeJobFromShopList(m_s, txtJobCD->text(), txtJobDesc->text(),
                                     optPtNo->isChecked() ? kJobModePartNo : kJobModePnc);
    } catch (const platform::DbError& e) {
        tellDbFailure(m_s, this, e);
        return;
    }
    if (result == NewJobResult::EmptyCode) return; // a code made of blanks is no code either
    if (result == NewJobResult::CodeExists) {
        // The dialog stays open after the message, so the user can change the code without typing
        // the description again.
        Dialogs::message(this, core::GetLabel(m_s, "MSG", 4), QString(), MsgIcon::Information);
        return;
    }
    accept();
}

void frmAddJob::btnCancel_Click() {
    reject();
}

// The boxes are painted on the dialog itself and the controls lie over them as child widgets.
// Their positions are in twips, so the pixel width is converted back first: 5535 twips give boxes
// 5295 wide with 120 free on both sides. The second box runs from 1095 to 2460, which holds the
// rows from 1200 down and ends above the buttons at 2610; moving a row means checking these
// numbers too.
void frmAddJob::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = platform::pixelsToTwips(width());
    DrawRoundBox(p, true, true, true, true, 120, 120, w - 240, 525, 105, kBand, kBand);
    DrawRoundBox(p, true, true, true, true, 120, 1095, w - 240, 1365, 105, kBody, kBody);
}

// ---- frmEditJobInfo ----

frmEditJobInfo::frmEditJobInfo(AppState& s, QWidget* parent)
    : CaptionlessDialog(s,
                        {"frmEditJobInfo", twipsSize(kWidthTwips, kHeightTwips), kBody,
                         Qt::Dialog | Qt::FramelessWindowHint, true, true},
                        parent),
      m_s(s) {
    lbl_JobDesc = NewControl<QLabel>(this, "lbl_JobDesc", 240, 270, 1400, 285);
    txtJobDesc = NewControl<QLineEdit>(this, "txtJobDesc", 1700, 240, 3600, 300);
    txtJobDesc->installEventFilter(this);
    std::tie(btnOK, btnCancel) = okCancel(s, this, kBody);
    placeButtons(this, btnOK, btnCancel, 870);
    connect(btnOK, &imgButton::Click, this, &frmEditJobInfo::btnOK_Click);
    connect(btnCancel, &imgButton::Click, this, &frmEditJobInfo::btnCancel_Click);
    finishSetup();
    txtJobDesc->setFocus();
}

void frmEditJobInfo::SetLang() {
    lbl_JobDesc->setText(core::GetLabel(m_s, "SPREAD", 17));
    btnOK->setToolTip(core::GetLabel(m_s, "BUTTON", 8));
    btnCancel->setToolTip(core::GetLabel(m_s, "BUTTON", 7));
    setWindowTitle(lbl_JobDesc->text());
}

// The database comes first and the grid second, so after a failure the grid still shows the
// description that is stored.
void frmEditJobInfo::btnOK_Click() {
    try {
        SetJobDescription(m_s, m_JobCode, txtJobDesc->text());
    } catch (const platform::DbError& e) {
        tellDbFailure(m_s, this, e);
        return;
    }
    // Without a grid the description is only stored. With one, m_Row must still be the job's row,
    // as the code is not compared again.
    if (titleGrid) titleGrid->setCellText(3, m_Row, txtJobDesc->text());
    accept();
}

void frmEditJobInfo::btnCancel_Click() {
    reject();
}

// The filter only watches the focus; the event goes on to the base class, so the box still handles
// it as usual.
bool frmEditJobInfo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtJobDesc && event->type() == QEvent::FocusIn) selectAllOnFocus(txtJobDesc);
    return CaptionlessDialog::eventFilter(watched, event);
}

// ---- frmEditJobPartNo ----

frmEditJobPartNo::frmEditJobPartNo(AppState& s, QWidget* parent)
    : CaptionlessDialog(s,
                        {"frmEditJobPartNo", twipsSize(kWidthTwips, kHeightTwips), kBody,
                         Qt::Dialog | Qt::FramelessWindowHint, true, true},
                        parent),
      m_s(s) {
    lblCarNm = NewControl<QLabel>(this, "lblCarNm", 240, 270, 1450, 285);
    cboCarNm = NewControl<QComboBox>(this, "cboCarNm", 1800, 240, 3435, 300);
    cboCarNm->setEditable(true);
    // Enter in an editable combo box would otherwise add the typed name to the list. The catalogue
    // numbers in cboBPcNo are found by the same index, so an extra entry here would put the two
    // lists out of step.
    cboCarNm->setInsertPolicy(QComboBox::NoInsert);
    cboBPcNo = NewControl<QComboBox>(this, "cboBPcNo");
    cboBPcNo->hide();
    lblPartNo = NewControl<QLabel>(this, "lblPartNo", 240, 690, 1450, 285);
    txtPartNo = NewControl<QLineEdit>(this, "txtPartNo", 1800, 660, 2400, 300);
    txtPartNo->setMaxLength(kJobPartNoLength);
    // letters (raised), digits and blanks only
    TypeInCapitals(txtPartNo, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 "));
    lblQty = NewControl<QLabel>(this, "lblQty", 240, 1110, 1450, 285);
    txtQty = NewControl<QLineEdit>(this, "txtQty", 1800, 1080, 900, 300);
    txtQty->setMaxLength(5);
    txtQty->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator keeps out anything but digits, yet it lets an empty box and numbers up to
    // 99999 through. The range is therefore checked again by ReadJobQuantity when OK is pressed.
    txtQty->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtQty));
    // This is the quantity for a new line; an opener that edits a line overwrites it after
    // construction.
    txtQty->setText(QStringLiteral("1"));
    for (QLineEdit* box : {txtPartNo, txtQty})
        box->installEventFilter(this);
    std::tie(btnOK, btnCancel) = okCancel(s, this, kBody);
    placeButtons(this, btnOK, btnCancel, 1620);
    connect(btnOK, &imgButton::Click, this, &frmEditJobPartNo::btnOK_Click);
    connect(btnCancel, &imgButton::Click, this, &frmEditJobPartNo::btnCancel_Click);
    finishSetup();
    SetComboDropHeight(cboCarNm);
    LoadCarNames();
}

void frmEditJobPartNo::SetLang() {
    lblCarNm->setText(core::GetLabel(m_s, "SPREAD", 28));
    lblPartNo->setText(core::GetLabel(m_s, "SPREAD", 13));
    lblQty->setText(core::GetLabel(m_s, "SPREAD", 18));
    btnOK->setToolTip(core::GetLabel(m_s, "BUTTON", 8));
    btnCancel->setToolTip(core::GetLabel(m_s, "BUTTON", 7));
    setWindowTitle(lblPartNo->text());
}

// Only the edit text is cleared, the lists stay filled. The dialog so opens without a car name,
// and btnOK_Click accepts a line that has none.
void frmEditJobPartNo::LoadCarNames() {
    FillCarCombos(m_s, cboCarNm, cboBPcNo);
    cboCarNm->setEditText(QString());
}

// The part number is looked up before the quantity is read, so with both wrong the user hears of
// the part number first. An empty part number ends the call without a message.
void frmEditJobPartNo::btnOK_Click() {
    if (txtPartNo->text().isEmpty()) return;
    JobLineEdit line;
    line.code = m_JobCode;
    // The old number tells which lines an edit changes, so it is kept apart from the text box,
    // which may hold a new one by now. It stays empty when a line is added.
    line.oldPartNo = m_PartNo;
    line.partNo = core::RemoveBlanks(txtPartNo->text());
    line.carName = cboCarNm->currentText();
    // a catalogue only for a car chosen from the list (a typed name has none)
    const int index = cboCarNm->findText(line.carName, Qt::MatchExactly);
    // If the fourth entry is picked, both indexes are 3 and the catalogue is entry 3 of the hidden
    // list. If the text is then changed to a name not in the list, findText gives -1 and the
    // catalogue stays empty.
    line.catalogNo = index >= 0 && cboCarNm->currentIndex() == index ? cboBPcNo->itemText(index) : QString();
    try {
        const core::PartPncName found = core::GetPartPncName(m_s, line.partNo);
        // An empty PNC is the sign that the part number is unknown; the name is not tested.
        if (found.pnc.isEmpty()) {
            Dialogs::message(this, core::GetLabel(m_s, "SHOPMSG", 6), QString(), MsgIcon::Information);
            return;
        }
        line.pnc = found.pnc;
        line.partName = found.name;
        // The digits-only box can still hold an empty text, "0" or "40000"; these come back
        // without a value because the range is 1 to 32767.
        const std::optional<int> quantity = ReadJobQuantity(txtQty->text());
        if (!quantity) {
            Dialogs::message(this, core::GetLabel(m_s, "SHOPMSG", 13), QString(), MsgIcon::Information);
            txtQty->setFocus();
            return;
        }
        line.quantity = *quantity;
        // setFrmCallType raises the type to capitals, so this exact comparison is enough. Any
        // other type adds a line.
        if (m_callType == QLatin1String("EDIT"))
            EditJobLines(m_s, line);
        else
            AddJobLine(m_s, line);
    } catch (const platform::DbError& e) {
        tellDbFailure(m_s, this, e);
        return;
    }
    if (lineGrid) {
        // An edit overwrites row m_Row, while an added line gets a row of its own: a grid of 7
        // rows grows to 8 and row 8 is filled.
        int row = m_Row;
        if (m_callType != QLatin1String("EDIT")) {
            row = lineGrid->maxRows() + 1;
            lineGrid->setMaxRows(row);
        }
        // Row 0 is the heading, so an m_Row left at 0 must not be written to.
        if (row >= 1 && row <= lineGrid->maxRows()) {
            // QString::replace changes the string it is called on, hence the copy: the grid shows
            // the changed name and line.carName stays as it was stored.
            lineGrid->setCellText(1, row, QString(line.carName).replace(u'\'', u'`'));
            lineGrid->setCellText(2, row, core::PartNoDisplay(line.partNo));
            lineGrid->setCellText(3, row, line.pnc);
            lineGrid->setCellText(4, row, line.partName);
            lineGrid->setCellText(5, row, QString::number(line.quantity));
        }
    }
    accept();
}

void frmEditJobPartNo::btnCancel_Click() {
    reject();
}

// Enter in the part number box works as OK. Returning true ends the event there, so neither the
// box nor the dialog acts on the same key a second time; in the quantity box Enter takes its
// normal way.
bool frmEditJobPartNo::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == txtPartNo || box == txtQty)) {
        if (event->type() == QEvent::FocusIn) selectAllOnFocus(box);
        if (box == txtPartNo && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                btnOK_Click();
                return true;
            }
        }
    }
    return CaptionlessDialog::eventFilter(watched, event);
}

} // namespace shopping
