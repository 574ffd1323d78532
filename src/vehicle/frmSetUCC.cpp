/*
 * Builds and runs the window where the user picks a drive type and five attribute codes for the
 * current vehicle. SetUCC reads the codes of one catalogue, rebuilds the option buttons, sizes the
 * window to the longest column and has ApplyUCC mark the vehicle's present codes. The choice lives
 * only in the buttons until btnOK_Click, which writes it to m_s.car, has the matches redone and
 * then refreshes the active search window. Cancel closes without writing.
 */
#include "frmSetUCC.h"

#include "ModelLookups.h"
#include "VehicleHost.h"

#include "core/AppState.h"
#include "core/GroupMatch.h"
#include "core/Labels.h"
#include "core_windows/frmChkMem.h"
#include "ui/DataText.h"
#include "ui/FormLayout.h"
#include "ui/LoadOrTell.h"
#include "ui/ModalDialog.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/Twips.h"
#include "platform/widgets/GridColor.h"
#include "ui/imgButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include <utility>

namespace vehicle {

using core::GetLabel;
using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

constexpr int kBackColor = ui::colors::kLightGrey;
constexpr int kHeadBand = 0xEADED6; // RGB(214, 222, 234)
constexpr int kPanelTop = 480;
constexpr int kButtonLeft = 60, kButtonTop = 60, kButtonHeight = 405;
// Left and width of panUCC(0..5): the drive type is the rightmost column.
constexpr std::array<int, 6> kPanelLeft{6300, 90, 1500, 2640, 3780, 5160};
// Each panel runs 15 twips into its right neighbour: column 1 ends at 90 + 1425 = 1515 while
// column 2 starts at 1500. Column 0 ends at 6300 + 765 = 7065, the width of panBase, so a change
// here has to keep these sums.
constexpr std::array<int, 6> kPanelWidth{765, 1425, 1155, 1155, 1395, 1155};
const char* const kCodeProperty = "code";

} // namespace

frmSetUCC::frmSetUCC(core::AppState& s, VehicleHost& host, QWidget* parent)
    : ui::CaptionlessDialog(s,
                            {"frmSetUCC", QSize(), kBackColor,
                             Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, false, true},
                            parent),
      m_s(s), m_host(host) {
    // Qt holds back the resize event of a hidden window until it is shown, so resizeEvent finds
    // btnOK and btnCancel created although they are made further down.
    resize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));

    lblFormCaption = ui::NewControl<QLabel>(this, "lblFormCaption");
    ui::MoveTwips(lblFormCaption, 300, 270);
    ui::StyleBandCaption(lblFormCaption);

    panBase = ui::NewControl<QWidget>(this, "panBase", 0, 780, 7065, 1155);
    panBase->installEventFilter(this);
    for (int k = 0; k < kColumns; ++k) {
        auto* pan = new QWidget(panBase);
        pan->setObjectName(QStringLiteral("panUCC_%1").arg(k));
        ui::PlaceTwips(pan, kPanelLeft[size_t(k)], kPanelTop, kPanelWidth[size_t(k)], kOptionStep + 120);
        ui::FillBackground(pan, Qt::white);
        panUCC[size_t(k)] = pan;
        // Button 0 of each column is made once and kept: SetUCC reuses it for the first code and
        // takes its name and font for the others.
        auto* first = new QRadioButton(pan);
        first->setObjectName(k == 0 ? QStringLiteral("optUCDT_0") : QStringLiteral("optUC0%1_0").arg(k));
        ui::PlaceTwips(first, kButtonLeft, kButtonTop, kPanelWidth[size_t(k)] - 90, kButtonHeight);
        first->hide();
        optUCC[size_t(k)].push_back(first);
    }
    for (int h = 0; h < 6; ++h) {
        const int column = h < 5 ? h + 1 : 0;
        auto* head = new QLabel(panBase);
        head->setObjectName(QStringLiteral("lblUCCHead_%1").arg(h));
        ui::PlaceTwips(head, kPanelLeft[size_t(column)], 0, kPanelWidth[size_t(column)], 495);
        head->setAlignment(Qt::AlignCenter);
        head->setWordWrap(true);
        ui::FillBackground(head, kHeadBand);
        lblUCCHead[size_t(h)] = head;
    }

    btnOK = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_ok")), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setBackColor(kBackColor);
    btnCancel = new ui::imgButton(ui::LoadButtonPictures(s, QStringLiteral("btn_cancel")), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setBackColor(kBackColor);
    connect(btnOK, &ui::imgButton::Click, this, &frmSetUCC::btnOK_Click);
    connect(btnCancel, &ui::imgButton::Click, this, &frmSetUCC::btnCancel_Click);

    openDiagnostics = [this] {
        core_windows::frmChkMem diagnostics(m_s, this);
        ui::ShowModal(diagnostics);
    };

    finishSetup();
}

frmSetUCC::~frmSetUCC() = default;

void frmSetUCC::SetLang() {
    lblFormCaption->setText(GetLabel(m_s, "ICON", 33));
    lblFormCaption->adjustSize();
    setWindowTitle(lblFormCaption->text());
    btnOK->setToolTip(GetLabel(m_s, "BUTTON", 8));
    btnCancel->setToolTip(GetLabel(m_s, "BUTTON", 7));
}

// ---- the columns ----

void frmSetUCC::ClearOptArray(int column) {
    // Takes the column back to its one permanent button, hidden and without a code; a column that
    // gets no codes from SetUCC stays like this.
    auto& buttons = optUCC[size_t(column)];
    while (buttons.size() > 1) {
        delete buttons.back();
        buttons.pop_back();
    }
    QRadioButton* first = buttons.front();
    first->setProperty(kCodeProperty, QString());
    // Qt refuses to uncheck the checked button of an auto-exclusive set, so exclusivity is lifted
    // for the moment of clearing. Without this the old choice would survive into the next
    // catalogue.
    first->setAutoExclusive(false);
    first->setChecked(false);
    first->setAutoExclusive(true);
    first->hide();
}

void frmSetUCC::SetUCC(const QString& catalogNo, const QString& carGroup) {
    int most = 1;
    // a catalogue that cannot be read offers no codes; the user is told once
    bool told = false;
    const ui::TellFailure tell = [this, &told](const QString& why) {
        if (!std::exchange(told, true)) ui::ShowError(m_s, why);
    };
    for (int k = 0; k < kColumns; ++k) {
        ClearOptArray(k);
        const QStringList codes = ui::LoadOrTell(tell, [&] { return AttributeCodesOf(m_s, catalogNo, k); });
        auto& buttons = optUCC[size_t(k)];
        for (int i = 0; i < codes.size(); ++i) {
            QRadioButton* b = buttons.front();
            if (i > 0) {
                b = new QRadioButton(panUCC[size_t(k)]);
                b->setObjectName(buttons.front()->objectName().chopped(1) + QString::number(i));
                b->setFont(buttons.front()->font());
                ui::PlaceTwips(b, kButtonLeft, i * kOptionStep + kButtonTop, kPanelWidth[size_t(k)] - 90,
                               kButtonHeight);
                buttons.push_back(b);
            }
            ui::SetDataText(b, m_s.uccNameMap.value(carGroup + AttributePosition(k) + codes[i]));
            b->setProperty(kCodeProperty, codes[i]);
            b->show();
        }
        most = std::max(most, int(codes.size()));
    }
    // Three codes in the longest column give 3 * 435 + 120 = 1425 twips for every panel, 1995 for
    // panBase and 3435 for the window; the third button ends at 60 + 870 + 405 = 1335, inside its
    // panel.
    const int panelHeight = most * kOptionStep + 120;
    for (QWidget* pan : panUCC) {
        ui::PlaceTwips(pan, pixelsToTwips(pan->x()), kPanelTop, pixelsToTwips(pan->width()), panelHeight);
    }
    ui::PlaceTwips(panBase, 0, 780, 7065, panelHeight + 570);
    // an option's text from data has the room up to its panel's edge
    for (int k = 0; k < kColumns; ++k)
        for (QRadioButton* b : optUCC[size_t(k)])
            b->resize(std::max(b->width(), panUCC[size_t(k)]->width() - b->x()), b->height());
    resize(width(), twipsToPixels(panelHeight + 570 + 1440));
    for (int k = 0; k < kColumns; ++k) {
        // A column with a single code has it selected at once, whatever the vehicle holds, so OK
        // stores it. ApplyUCC afterwards changes a selection only for a code it finds.
        if (codeCount(k) == 1) optUCC[size_t(k)].front()->setChecked(true);
    }
    ApplyUCC();
}

QString& frmSetUCC::fieldOf(int column) {
    // Columns 1 to 5 use the same index in i_VinUCC, whose entry 0 this window leaves alone. The
    // reference lets SaveUCC write through it.
    return column == 0 ? m_s.car.i_DT : m_s.car.i_VinUCC[size_t(column)];
}

int frmSetUCC::codeCount(int column) const {
    int n = 0;
    for (QRadioButton* b : optUCC[size_t(column)])
        if (!b->property(kCodeProperty).toString().isEmpty()) ++n;
    return n;
}

QString frmSetUCC::selectedCode(int column) const {
    for (QRadioButton* b : optUCC[size_t(column)])
        if (b->isChecked()) return b->property(kCodeProperty).toString();
    return QString();
}

void frmSetUCC::ApplyUCC() {
    for (int k = 0; k < kColumns; ++k) {
        const QString value = fieldOf(k);
        auto& buttons = optUCC[size_t(k)];
        // An empty value or a column without codes leaves the selection as it is. So does a value
        // that matches no button.
        if (value.isEmpty() || buttons.front()->property(kCodeProperty).toString().isEmpty()) continue;
        for (QRadioButton* b : buttons) {
            if (b->property(kCodeProperty).toString() == value) {
                b->setChecked(true);
                break;
            }
        }
    }
}

void frmSetUCC::SaveUCC() {
    for (int k = 0; k < kColumns; ++k) {
        for (QRadioButton* b : optUCC[size_t(k)]) {
            // A column without a selected code keeps the vehicle's earlier value, even one the
            // catalogue does not list.
            if (b->isChecked() && !b->property(kCodeProperty).toString().isEmpty()) {
                fieldOf(k) = b->property(kCodeProperty).toString();
                break;
            }
        }
    }
}

// ---- OK and Cancel ----

void frmSetUCC::btnOK_Click() {
    SaveUCC();
    m_host.DispCarInfo();
    const auto& c = m_s.car;
    // a VIN vehicle's part lines depend on its codes: they are matched anew before the groups,
    // which count only groups with a fitting line; on a database error the maps keep what was
    // built and the user is told
    ui::LoadOrTell(m_s, [&] {
        // If GetMatchParts throws, the lambda is left and MatchSubGroups does not run. A vehicle
        // without i_VIN or i_OptStr gets the group match alone.
        if (!c.i_VIN.isEmpty() && !c.i_OptStr.isEmpty()) m_host.GetMatchParts();
        core::MatchSubGroups(m_s);
    });
    refreshActiveWindow();
    close();
}

void frmSetUCC::refreshActiveWindow() {
    m_host.RefreshActiveChild();
}

void frmSetUCC::btnCancel_Click() {
    close();
}

void frmSetUCC::panBase_Click() {
    if (openDiagnostics) openDiagnostics();
}

// ---- window ----

bool frmSetUCC::eventFilter(QObject* watched, QEvent* event) {
    // The type test has to stand before the casts, which hold only for mouse events. Children pass
    // mouse events they ignore up to panBase, so the release is also tested for having hit bare
    // background.
    if (watched == panBase && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        ui::OnBareBackground(panBase, static_cast<QMouseEvent*>(event))) {
        panBase_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSetUCC::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    raise();
}

void frmSetUCC::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Keeps the buttons 480 twips above the lower edge as SetUCC changes the height: a 3435-twip
    // window puts them at 2955, below panBase, which ends at 780 + 1995 = 2775.
    const int top = pixelsToTwips(height()) - 480;
    ui::MoveTwips(btnOK, 3078, top);
    ui::MoveTwips(btnCancel, 3626, top);
}

void frmSetUCC::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(kBackColor));
    ui::DrawTitleBand(p, pixelsToTwips(width()));
}

} // namespace vehicle
