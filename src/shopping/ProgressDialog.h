#pragma once

#include "ui/CaptionlessDialog.h"

#include <QString>

#include <memory>

class QLabel;
class QLineEdit;

namespace ui {
class imgButton;
}
namespace core {
struct AppState;
}

namespace shopping {

// The bar of a long piece of work: filled in blue from the left by the share done.
class ProgressStrip : public QWidget {
public:
    explicit ProgressStrip(QWidget* parent = nullptr);
    double fraction() const { return m_fraction; }
    void setFraction(double fraction);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fraction = 0.0;
};

// The window of a long piece of work that the user may stop, as the price file import shows it: a
// title on the header band, a line of text, the bar and Cancel. The work runs on the UI thread and
// calls showProgress() now and then, which repaints at once; Cancel sets the cancel flag, which the
// work reads when it lets events run. A derived window sets its texts in SetLang() and calls
// finishSetup().
class ProgressDialog : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 7605;
    static constexpr int kHeightTwips = 2250;

    ProgressDialog(core::AppState& s, const char* name, QWidget* owner, bool modal);

    void showProgress(double fraction, const QString& text);
    void btnCancel_Click();
    bool CancelFlag() const { return m_cancel; }

    // ---- controls ----
    QLabel* lblTitle = nullptr;
    QLineEdit* txtMsg = nullptr;
    ProgressStrip* picProgress = nullptr;
    ui::imgButton* btnCancel = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

    bool m_cancel = false;
};

} // namespace shopping

namespace shopping {

// The progress of work that runs on the UI thread and reports now and then: the first report
// opens a modal progress window with the title (so work of a few rows shows none), later reports
// repaint it at most every kPauseMs, and every report lets events run so that Cancel is heard.
class WorkProgress {
public:
    static constexpr int kPauseMs = 40;

    WorkProgress(core::AppState& s, QWidget* owner, const QString& title);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // Shows `done` of `total` with the text; false once the user has cancelled.
    bool report(qint64 done, qint64 total, const QString& text);
    // The window (null before the first report).
    ProgressDialog* window() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace shopping
