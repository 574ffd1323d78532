/*
 * Runs the price import inside its own progress window. The first showEvent queues
 * ImportPriceFile, which asks for a file, lets runImport work through the lines and shows the
 * closing notice. The import runs on the window's own thread and pumps events between lines, so
 * clicks arrive in the middle of the loop; m_started, m_scheduled, m_running and m_cancel keep
 * those re-entrant calls in order.
 */
#include "shopping/frmProgress.h"

#include "core/AppState.h"
#include "core/Labels.h"
#include "platform/widgets/Dialogs.h"
#include "shopping/PriceImport.h"
#include "ui/FormLayout.h"
#include "ui/imgButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace shopping {

using platform::Dialogs;
using platform::MsgIcon;
using namespace ui;

frmProgress::frmProgress(core::AppState& s, QWidget* owner)
    : ProgressDialog(s, "frmProgress", owner, false), m_s(s), m_owner(owner) {
    lblBaseMsg = NewControl<QLabel>(this, "lblBaseMsg", 240, 870, 5625, 225);
    // Stays hidden because it only stores the translated pattern from which showImportProgress
    // builds the count text.
    lblBaseMsg->hide();
    finishSetup();
}

frmProgress::~frmProgress() = default;

void frmProgress::SetLang() {
    lblTitle->setText(core::GetLabel(m_s, "FORM", 58));
    lblBaseMsg->setText(core::GetLabel(m_s, "FORM", 57));
    btnCancel->setToolTip(core::GetLabel(m_s, "BUTTON", 7));
}

void frmProgress::showImportProgress(const PriceImport& import) {
    const QString done = QString::number(import.linesDone());
    const QString base = lblBaseMsg->text();
    ProgressDialog::showProgress(import.progress(), base.contains(QLatin1String("%s"))
                                                        ? core::FormatLabel(base, QStringLiteral("%s"), done)
                                                        : base + QLatin1Char(' ') + done);
}

// A failure takes precedence over a cancel, and the imported count is given in each case. For a
// cancelled import with 200 lines stored, 3 skipped and 1 too long, the notice has four lines,
// from labels 3, 1, 2 and 7.
QString frmProgress::endNotice(const PriceImport& import, bool cancelled) const {
    QStringList lines;
    if (import.failed()) {
        // The count goes in before the error text, so a "%d" inside that text is not taken for the
        // placeholder.
        QString stopped = core::FormatLabel(core::GetLabel(m_s, "FRMPROGRESS", 4), QStringLiteral("%d"),
                                            QString::number(import.linesDone()));
        lines << core::FormatLabel(stopped, QStringLiteral("%s"), import.error());
    } else if (cancelled) {
        lines << core::GetLabel(m_s, "FRMPROGRESS", 3);
    }
    lines << core::FormatLabel(core::GetLabel(m_s, "FRMPROGRESS", 1), QStringLiteral("%d"),
                               QString::number(import.imported()));
    // the lines that were no record, each kind with its count
    const std::pair<int, int> refused[] = {
        {2, import.skipped()}, {6, import.notPrintable()}, {7, import.tooLong()}};
    for (const auto& [label, count] : refused)
        if (count > 0)
            lines << core::FormatLabel(core::GetLabel(m_s, "FRMPROGRESS", label), QStringLiteral("%d"),
                                       QString::number(count));
    return lines.join(QLatin1Char('\n'));
}

void frmProgress::ImportPriceFile() {
    if (m_started) return;
    // Set before the file dialog opens, because its event loop could deliver another call.
    m_started = true;
    hide();
    // Owned by m_owner since this window is hidden while the user chooses.
    const QString path =
        Dialogs::openFileName(m_owner, lblTitle->text(), m_s.g_DataPath, QStringLiteral("Data file(*.txt)"));
    if (path.isEmpty()) {
        close();
        return;
    }
    show();
    MsgIcon icon = MsgIcon::Information;
    QString notice;
    try {
        notice = runImport(path, icon);
    } catch (const platform::DbError& e) {
        // a database that is not open, or a batch of lines it refused to store
        notice = core::FormatLabel(core::GetLabel(m_s, "FRMUPDATE", 5), QStringLiteral("%s"), e.text());
        icon = MsgIcon::Critical;
    }
    // Needed after an exception, which leaves runImport with the flag still true; closeEvent would
    // then refuse the close() below.
    m_running = false;
    hide();
    Dialogs::message(m_owner, notice, QString(), icon);
    close();
}

QString frmProgress::runImport(const QString& path, MsgIcon& icon) {
    PriceImport import(m_s.userDb(), m_s.catalogDb());
    if (!import.open(path)) {
        icon = MsgIcon::Critical;
        return core::FormatLabel(core::GetLabel(m_s, "FRMPROGRESS", 5), QStringLiteral("%s"), import.error());
    }
    m_running = true;
    showImportProgress(import);
    bool cancelled = false;
    QElapsedTimer clock;
    clock.start();
    qint64 lastPause = 0;
    // The call itself imports a line, so a cancel takes effect after one more. If no line is left,
    // the loop ends normally and the notice mentions no cancel.
    while (import.importNext()) {
        // a cancel clicked while events ran after the line before ends the import now
        if (m_cancel) {
            cancelled = true;
            break;
        }
        if (clock.elapsed() - lastPause >= m_pauseMs) {
            showImportProgress(import);
            lastPause = clock.elapsed(); // the next repaint is due one interval after this one
            import.commit();             // what the count shows is stored
            // Lets Cancel and close clicks through; they can only set flags while m_running is
            // true.
            QCoreApplication::processEvents();
        }
    }
    import.finish();
    showImportProgress(import);
    m_running = false;
    if (import.failed()) icon = MsgIcon::Critical;
    return endNotice(import, cancelled);
}

void frmProgress::showEvent(QShowEvent* event) {
    CaptionlessDialog::showEvent(event);
    // the import starts once the window is on screen, out of the showing itself
    if (!m_scheduled) {
        // ImportPriceFile hides and shows the window again, which brings a second showEvent; the
        // flag stops it from queuing another import.
        m_scheduled = true;
        QTimer::singleShot(0, this, &frmProgress::ImportPriceFile);
    }
}

void frmProgress::closeEvent(QCloseEvent* event) {
    // Destroying the window now would pull it from under runImport, so the close becomes a
    // request. ImportPriceFile closes it later, once m_running is false.
    if (m_running) {
        // the import ends itself after the line it is on
        m_cancel = true;
        event->ignore();
        return;
    }
    CaptionlessDialog::closeEvent(event);
}

} // namespace shopping
