#include "core_windows/frmHelp.h"
#include "core/TextRoutines.h"
#include "ui/FormLayout.h"
#include "ui/ModalDialog.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowRoutines.h"

#include "platform/Twips.h"
#include "platform/widgets/GridColor.h"
#include "ui/imgButton.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QTextBrowser>
#include <QUrl>

namespace core_windows {

using namespace core;
using namespace ui;

using platform::pixelsToTwips;
using platform::twipsToPixels;

frmHelp::frmHelp(AppState& s, QWidget* parent)
    : ui::CaptionlessDialog(s, {"frmHelp", QSize(), -1, Qt::Dialog | Qt::FramelessWindowHint, false, true},
                            parent),
      m_s(s) {

    lblCaption = NewControl<QLabel>(this, "lblCaption");
    ui::StyleBandCaption(lblCaption);

    WebBrowser1 = NewControl<QTextBrowser>(this, "WebBrowser1");
    WebBrowser1->setOpenLinks(true);
    WebBrowser1->setOpenExternalLinks(false);

    btnClose =
        NewControl<ui::imgButton>(this, "btnClose", LoadButtonPictures(s, QStringLiteral("btn_close")));
    btnClose->setBackColor(colors::kDialogBack);
    connect(btnClose, &ui::imgButton::Click, this, &frmHelp::btnClose_Click);

    finishSetup();
    setSizeTwips(kDefaultSize);
}

void frmHelp::Open(AppState& s, QWidget* owner, const QString& page, QSize sizeTwips) {
    auto* help = new frmHelp(s, owner);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->setSizeTwips(sizeTwips);
    help->Navigate(HelpPagePath(s, page));
    ShowModal(*help);
}

void frmHelp::SetLang() {
    const QString caption = GetLabel(m_s, "FRMHELP", 1);
    setWindowTitle(caption);
    lblCaption->setText(caption);
    lblCaption->adjustSize();
    btnClose->setToolTip(GetLabel(m_s, "BUTTON", 2));
}

void frmHelp::Navigate(const QString& path) {
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        m_page = path;
        WebBrowser1->setSearchPaths({QFileInfo(path).absolutePath()});
        WebBrowser1->setSource(QUrl::fromLocalFile(path));
        return;
    }
    m_page.clear();
    WebBrowser1->setHtml(
        QStringLiteral("<p>%1</p>")
            .arg(FormatLabel(GetLabel(m_s, "FRMHELP", 2), QStringLiteral("%s"), path).toHtmlEscaped()));
}

void frmHelp::setSizeTwips(QSize twips) {
    resize(twipsToPixels(twips.width()), twipsToPixels(twips.height()));
}

void frmHelp::btnClose_Click() {
    close();
}

void frmHelp::Form_Resize() {
    const int w = pixelsToTwips(width()), h = pixelsToTwips(height());
    WebBrowser1->setGeometry(twipsToPixels(120), twipsToPixels(720), twipsToPixels(w - 240),
                             twipsToPixels(h - 1530));
    btnClose->move(twipsToPixels((w - 450) / 2), twipsToPixels(h - 540));
    lblCaption->move(twipsToPixels(300), twipsToPixels(120 + 525 / 2) - lblCaption->height() / 2);
    update();
}

void frmHelp::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::colorFromBgr(colors::kDialogBack));
    p.setPen(platform::colorFromBgr(colors::kBorder));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const int w = pixelsToTwips(width());
    DrawTitleBand(p, w);
}

void frmHelp::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

} // namespace core_windows
