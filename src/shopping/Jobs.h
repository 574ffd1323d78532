#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace core {
struct AppState;
}

namespace shopping {

using core::AppState;

// The two kinds of job.
inline const QString kJobModePartNo = QStringLiteral("PART NUMBER");
inline const QString kJobModePnc = QStringLiteral("PNC");

// The largest quantity a job line holds.
inline constexpr int kMaxJobQuantity = 32767;

// The longest values of a job as the job windows keep them: the codes as their boxes take them
// (and the job tables hold them), the texts with a bound of their own.
inline constexpr int kJobCodeLength = 18;    // job code (JTCODE, JCCODE)
inline constexpr int kJobPartNoLength = 18;  // part number (JCPTNO)
inline constexpr int kJobPncLength = 10;     // part-name code (JCPNC)
inline constexpr int kJobCatalogLength = 10; // catalogue number (JCBPCNO)
inline constexpr int kJobDateLength = 12;    // JTDATE
inline constexpr int kJobTextLength = 255;   // description, car name, part name

// True for the two kinds of job.
bool IsJobMode(const QString& mode);

struct JobTitle {
    QString mode;
    QString code;
    QString description;
    QString date; // "YYYYMMDD"
};

struct JobLine {
    QString code;
    QString catalogNo;
    QString carName;
    QString partNo;
    QString partName;
    QString pnc;
    int quantity = 0;
};

// The job titles: with both filters empty every job while a vehicle is chosen, else the part
// number jobs only; otherwise the jobs whose code and description contain the filters (letter
// case ignored; "*" and "?" typed into a filter match any run of characters and any one).
std::vector<JobTitle> FindJobTitles(AppState& s, const QString& codeFilter, const QString& descFilter);
// The lines of one job, in stored order.
std::vector<JobLine> ReadJobLines(AppState& s, const QString& code);

// Why a job could not be made from the bag.
enum class NewJobResult { Made, EmptyCode, CodeExists };
// Makes a job of the whole bag under the code (trimmed; compared without regard to case): a part
// number job keeps every bag line, a PNC job one line per distinct part name, PNC and quantity.
// Title and lines are one change. DbError when the database refuses.
NewJobResult MakeJobFromShopList(AppState& s, const QString& code, const QString& description,
                                 const QString& mode);

// Deletes a job with its lines, in one change.
void DeleteJob(AppState& s, const QString& code);
// Deletes the job's lines of the part numbers (part number job) or of the PNCs (PNC job), in one
// change; a PNC job's empty PNC deletes its lines without a PNC.
int DeleteJobLines(AppState& s, const QString& code, const QString& mode, const QStringList& keys);
// Sets a job's description as given.
void SetJobDescription(AppState& s, const QString& code, const QString& description);

// The highest sequence number of this month's lines of the job (0 when none).
int GetMaxJobSeq(AppState& s, const QString& code);

// A job line quantity as typed: a whole number from 1 to kMaxJobQuantity; anything else none.
std::optional<int> ReadJobQuantity(const QString& text);

// The line editor's change: a new line of the job (this month, its next sequence number), or the
// values of every line of the job with the old part number.
struct JobLineEdit {
    QString code;
    QString oldPartNo; // edit: the part number before the edit
    QString catalogNo; // add only
    QString carName;   // a quote becomes "`"
    QString partNo;
    QString pnc;
    QString partName;
    int quantity = 1;
};
void AddJobLine(AppState& s, const JobLineEdit& line);
int EditJobLines(AppState& s, const JobLineEdit& line);

// A job date as shown: "YYYY/MM/DD".
QString JobDateText(const QString& date);

} // namespace shopping
