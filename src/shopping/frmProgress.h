#pragma once

#include "platform/DialogRequests.h"
#include "shopping/ProgressDialog.h"

#include <QString>

class QLabel;
class QLineEdit;

namespace ui {
class imgButton;
}
namespace core {
struct AppState;
}

namespace shopping {

class PriceImport;

// The price file import: asks for the maker's price file and reads it into the price list line
// by line (PriceImport), with a progress bar and a running count; Cancel stops it after one more
// line. Every so often (pauseInterval) the lines done are stored, the bar and the count are
// repainted and the program's pending events run, so the rest of the program stays usable. The
// import ends with a notice of the lines imported and skipped, of the cancel, or of the failure
// that stopped it, and the window closes.
//
// Shown modeless, owned by the main window; the import runs once, right after the window is
// first shown. Closing the window while it runs asks for a cancel.
class frmProgress : public ProgressDialog {
    Q_OBJECT
public:
    // The longest time between two repaints of the progress (ms).
    static constexpr int kPauseMs = WorkProgress::kPauseMs;

    explicit frmProgress(core::AppState& s, QWidget* owner = nullptr);
    ~frmProgress() override;

    void SetLang() override;

    // Asks for the file and imports it (once per window; later calls do nothing).
    void ImportPriceFile();

    // The time between pauses of the import (0: after every line). For tests and benchmarks.
    void setPauseInterval(int ms) { m_pauseMs = ms; }
    bool StartedFlag() const { return m_started; }
    bool isImporting() const { return m_running; }

    // ---- controls (beside those of the progress window) ----
    QLabel* lblBaseMsg = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs the import of the file; the notice to show at its end (and its icon).
    QString runImport(const QString& path, platform::MsgIcon& icon);
    void showImportProgress(const PriceImport& import);
    QString endNotice(const PriceImport& import, bool cancelled) const;

    core::AppState& m_s;
    QWidget* m_owner = nullptr;
    bool m_started = false;
    bool m_scheduled = false;
    bool m_running = false;
    int m_pauseMs = kPauseMs;
};

} // namespace shopping
