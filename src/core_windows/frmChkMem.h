#pragma once

#include "ui/Localized.h"
#include <QDialog>
#include <QString>
#include <QStringList>

class QTimer;

namespace platform {
class Grid;
}

namespace core {
struct AppState;
}

namespace core_windows {

using core::AppState;

// Diagnostics: the fields of the current vehicle, refreshed once a second. A double-click writes
// the keys of the part-line applicability map to the text file PartLineKeys.txt in the
// application folder (UTF-8, one key per line, replaced as a whole on every double-click).
class frmChkMem : public QDialog, public ui::Localized {
    Q_OBJECT
public:
    static constexpr int kWidth = 3555; // twips
    static constexpr int kHeight = 6885;
    static constexpr int kIntervalMs = 1000;
    static constexpr const char* kKeysFile = "PartLineKeys.txt";

    explicit frmChkMem(AppState& s, QWidget* parent = nullptr);

    // The 22 field names, in the order of the grid's rows.
    static const QStringList& fieldNames();
    // The value of each field in the current vehicle, in the same order.
    static QStringList fieldValues(const AppState& s);

    void SetLang() override;
    // One tick: the names and current values into sprMem.
    void Timer1_Timer();
    // Writes the part-line keys; the file written, "" when it could not be written.
    QString Form_DblClick();

    platform::Grid* sprMem = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    AppState& m_s;
};

} // namespace core_windows
