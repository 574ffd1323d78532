#pragma once

// The catalogue page's parts list read from the web catalogue service instead of the detail
// database: the statement the service runs, the request that carries it, the walk of the answer
// and the rows the list is made of. The cells are those of the local list (WriteList).

#include "catalogue_page/PartsListRules.h"
#include "core/WebService.h"
#include "platform/Http.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace platform {
class XmlDocument;
}

namespace catalogue_page {

// The condition of the lines of one group, in the service's SQL.
QString WebGroupCondition(const QString& groupNo);
// The condition of a find-box search in the service's SQL, the text trimmed and in capitals and
// found anywhere in its column ("@" is the service's pattern for any run of characters). Empty
// when the search asks nothing: a text empty after trimming, an "Auto" text of one character that
// holds a digit, an unknown find type, or a part-name search in a language without a name column.
std::optional<QString> WebTextCondition(const QString& findText, int findType, const QString& lang);

// The whole statement: every column the service keeps of a line, the vehicle's catalogue, the
// condition, the lines withdrawn ("D") or never valid left out; with `vehicleFilters` also the
// drive type, the attribute codes and (for a vehicle with a VIN not built overseas) the
// production-date window; in list order. Every value between quotes has its quotes doubled.
QString BuildWebStatement(const core::CurrentVehicle& car, const QString& condition, bool vehicleFilters);

// The request of a search: the statement as the query value, the command and the charset of the
// language (core::CharsetForLanguage). Values are percent-encoded by platform::Http.
platform::QueryItems WebSearchQuery(const QString& statement, const QString& lang);
// The URL that request goes to, as it is sent ("http://" + server + "/SQLCommander?" + query).
QByteArray WebSearchUrl(const QString& server, const QString& statement, const QString& lang);

// The lines of an answer: its third-level elements in document order, each "vo" one line (its
// child elements the columns by name; a missing column reads as ""; other children are passed
// over), the walk ending at a "vocnt" below 1. The keys are trimmed; the group and the part number
// stay as received. An answer of more than maxRows lines fails (tooManyRows) and keeps none.
struct WebAnswer {
    bool ok = false; // the service answered with an XML document of at most maxRows lines
    QString error;   // why not, fit to show the user
    bool tooManyRows = false;
    std::vector<PageLine> lines;
};
WebAnswer ReadWebAnswer(const platform::XmlDocument& document, const QString& lang,
                        int maxRows = core::kWebRowLimit);

// Sends the statement to the service named by the settings (its time-outs and size limit) and
// reads the answer. A failed request, a refusing status, an answer that is not XML or one of more
// lines than core::kWebRowLimit is a failure.
WebAnswer RunWebSearch(core::AppState& s, const QString& statement);

// The three fills of a web answer. The statement already holds the vehicle filters for On and Ucc.
enum class WebFill { On, Ucc, All };
WebFill WebFillOf(bool vehicleFilters, const QString& matchMode);
// The rows for the lines of an answer: every line takes an ordinal; On on the option path lists
// only the lines of the part-line applicability map, every other fill lists every line, coloured
// by its own rules. The count is the number of listed lines.
ListPlan PlanWebList(WebFill fill, const core::CurrentVehicle& car, const core::LineKeySet& partLineMap,
                     const std::vector<PageLine>& lines);

} // namespace catalogue_page
