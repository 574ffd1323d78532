#pragma once

#include "VinCandidates.h"
#include "ui/CaptionlessDialog.h"

#include "platform/Database.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace ui {
class imgButton;
}
namespace core {
struct AppState;
}
namespace platform {
class Grid;
}

namespace vehicle {

class frmFindModel;
class frmVinSearch;

// A VIN query that a caller hands over to run later (the overflow of VINLstShow).
struct VinQuery {
    QString sql;
    platform::SqlParams params;
    bool isEmpty() const { return sql.isEmpty(); }
};

// The VIN candidate list: the modal, caption-less window that lists the VINs matching a serial
// or the beginning of a VIN, 50 VINs at a time, and hands the one the user picks back to the
// window that opened it (m_Tag: the model finder or the VIN search window), which looks
// it up as a whole VIN.
//
// Each line: car name of a catalogue that fits the VIN's model, the 17-character VIN, the texts
// of the attribute codes 01..07 and the production date. VINs whose model has no catalogue row
// are left out and do not use up a place of the page.
//
// The search of viewVinSerial runs through 5_VIN, D_VIN, OLD_VIN and E_VIN in turn with a
// VinCandidateCursor, so a page reads only the VINs it shows; each database starts its own count
// of 50. When the last database is read to its end the list is sorted by car name and VIN.
class frmVINList : public ui::CaptionlessDialog {
    Q_OBJECT
public:
    static constexpr int kPageVins = 50;
    // The next page is read when the first visible row is at least this many rows before the end.
    static constexpr int kPagingMargin = 23;
    static constexpr int kWidthTwips = 11355;
    static constexpr int kHeightTwips = 7470;

    explicit frmVINList(core::AppState& s, QWidget* parent = nullptr);
    ~frmVINList() override;

    // True while a candidate list is loaded.
    static bool g_VinListOpen();

    // Who opened the list: the model finder ("MAIN" in the catalogue's texts) or the VIN search
    // window ("VIN").
    enum class Opener { VinSearch, ModelFinder };
    Opener m_Tag = Opener::VinSearch;
    // The openers the chosen VIN goes back to.
    QPointer<frmFindModel> modelFinder;
    QPointer<frmVinSearch> vinSearch;

    // Fills the list from the VIN databases (stage 1 = 5_VIN ... 4 = E_VIN; callers begin with
    // 1, and the search always starts there). Kind
    // "N": the text is a six-digit serial; "C": the beginning of a VIN, or its first 11
    // characters followed by the beginning of its serial.
    void viewVinSerial(const QString& text, int stage, const QString& kind);
    // Fills the list from rows the caller has read (columns VVIN, VVINS, VMI, VPDT), the
    // recordset standing on its first row: one line per VIN, the first catalogue row of each.
    // When the rows end before the page is full, the overflow query runs on OLD_VIN and its rows
    // follow. The list is not sorted.
    void VINLstShow(platform::Recordset rows, const VinQuery& overflow);

    void SetListLang();
    void SetLang() override { SetListLang(); }
    // Sorts every line by car name, then VIN (ascending unless descending is set).
    void SortVinList(bool descending = false);
    // Whether the VINs of the search are all read.
    bool pageAtEnd() const;
    // The number of VINs shown (a VIN may give several lines).
    int shownVins() const { return m_shownVins; }
    // The stage the list reads from (0: the caller's rows).
    int stage() const;

    // ---- event handlers ----
    void sprVINList_TopLeftChange(int newTop);
    void sprVINList_Click(int col, int row);
    void sprVINList_DblClick(int col, int row);
    void btnOK_Click();
    void btnCancel_Click();

    // ---- controls ----
    platform::Grid* sprVINList = nullptr;
    ui::imgButton* btnOK = nullptr;
    ui::imgButton* btnCancel = nullptr;
    QLabel* lblVinInfoCaption = nullptr;
    QLabel* Image1 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Which catalogue rows a VIN gives lines for.
    enum class Lines {
        Distinct, // the search's first fill: every distinct named row
        First,    // the caller's rows: the first named row only
        All,      // a further page: every row, named or not
    };
    struct CatalogRow {
        QString carName, carGroup;
        std::array<QString, 7> ucc; // MLUC01..MLUC07
    };
    const std::vector<CatalogRow>& catalogRows(const QString& modelCode, Lines form);
    // Adds the lines of one VIN; false when its model has no catalogue row.
    bool addVin(const VinCandidate& vin, Lines form);
    void addLine(const CatalogRow& row, const VinCandidate& vin);
    // Reads from the search cursor until a stage has shown 50 VINs or all stages are read.
    void readCursor(Lines form);
    // Reads from the caller's rows (and the overflow) until 50 VINs are shown.
    void readRows(Lines form);
    void handBack(const QString& vin);

    core::AppState& m_s;
    std::unique_ptr<VinCandidateCursor> m_cursor;
    std::optional<platform::Recordset> m_rows;
    bool m_rowsEnd = true;
    VinQuery m_overflow;
    QString m_text, m_kind;
    int m_clickedRow = 0;
    bool m_sortDescending = false;
    int m_shownVins = 0;
    bool m_reading = false;
    std::array<QHash<QString, std::vector<CatalogRow>>, 3> m_catalogCache;
};

} // namespace vehicle
