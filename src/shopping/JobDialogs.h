#pragma once

#include "ui/CaptionlessDialog.h"

#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace ui {
class imgButton;
}
namespace core {
struct AppState;
}
namespace platform {
class Grid;
}

namespace shopping {

// Saves the whole bag as a new job: a code (trimmed; one that exists in any letter case is
// refused with a message), a description and the kind of job. The title and its lines are one
// change. OK with an empty code does nothing; Esc and Cancel close without storing.
class frmAddJob : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 5535;
    static constexpr int kHeightTwips = 3150;

    explicit frmAddJob(core::AppState& s, QWidget* parent = nullptr);
    void SetLang() override;
    void btnOK_Click();
    void btnCancel_Click();

    QLabel* lblFormCaption = nullptr;
    QLabel* lblFMsg = nullptr;
    QLabel* lblJobCD = nullptr;
    QLabel* lblJobDesc = nullptr;
    QLineEdit* txtJobCD = nullptr;
    QLineEdit* txtJobDesc = nullptr;
    QRadioButton* optPtNo = nullptr;
    QRadioButton* optPNC = nullptr;
    ui::imgButton* btnOK = nullptr;
    ui::imgButton* btnCancel = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    core::AppState& m_s;
};

// Edits a job's description; OK stores the text as typed and shows it in the title grid's row.
class frmEditJobInfo : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 5535;
    static constexpr int kHeightTwips = 1560;

    explicit frmEditJobInfo(core::AppState& s, QWidget* parent = nullptr);
    void SetLang() override;
    void btnOK_Click();
    void btnCancel_Click();

    QString m_JobCode;
    int m_Row = 0;
    platform::Grid* titleGrid = nullptr; // the grid whose row m_Row shows the job

    QLabel* lbl_JobDesc = nullptr;
    QLineEdit* txtJobDesc = nullptr;
    ui::imgButton* btnOK = nullptr;
    ui::imgButton* btnCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::AppState& m_s;
};

// The job line editor: adds a part-number line to a job ("ADD") or changes every line of a part
// number job that carries the old part number ("EDIT"), and shows the line in the job's line
// grid. The part number must be known to the catalogue master and the quantity a whole number
// from 1 to 32767; otherwise the user is told and nothing changes.
class frmEditJobPartNo : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 5535;
    static constexpr int kHeightTwips = 2250;

    explicit frmEditJobPartNo(core::AppState& s, QWidget* parent = nullptr);
    void SetLang() override;
    void LoadCarNames();
    void btnOK_Click();
    void btnCancel_Click();

    // "ADD" or "EDIT" (kept in capitals).
    void setFrmCallType(const QString& type) { m_callType = type.toUpper(); }
    QString FrmCallType() const { return m_callType; }
    QString m_JobCode;
    QString m_PartNo;
    int m_Row = 0;
    platform::Grid* lineGrid = nullptr; // the job's line grid (sprJobList)

    QLabel* lblCarNm = nullptr;
    QLabel* lblPartNo = nullptr;
    QLabel* lblQty = nullptr;
    QComboBox* cboCarNm = nullptr;
    QComboBox* cboBPcNo = nullptr; // hidden
    QLineEdit* txtPartNo = nullptr;
    QLineEdit* txtQty = nullptr;
    ui::imgButton* btnOK = nullptr;
    ui::imgButton* btnCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::AppState& m_s;
    QString m_callType = QStringLiteral("ADD");
};

} // namespace shopping
