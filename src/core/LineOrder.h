#pragma once

// The one order of catalogue lines, beside the fit rules: group, first key, option count from the
// highest, and for some lists the other two keys. Every list of lines that depends on this order
// (the part-line map's option-count rule, the catalogue page's lists, the part-name-code candidates
// of a job) takes its ORDER BY from here.

#include <QString>

namespace core {

// The lists of lines and how each orders them.
enum class LineList {
    PartLineMap, // the part-line map: the other two keys always follow
    PageOn,      // the catalogue page in its match modes ON and UCC
    PageUcc,
    PageAll,       // ... and in ALL: the other two keys follow in a "K" catalogue only
    KeyParts,      // the key-parts list of one hotspot: never the other keys
    PncCandidates, // the lines of a part-name code that a job line may become: never the other keys
};

// " ORDER BY ..." of a list for a catalogue of key kind `keyKind`. In a "P" catalogue the first
// key is the part-name code and sorts as it stands. In any other the first key is a number of up
// to three characters: it sorts right-aligned to three characters (so "9" comes before "10"),
// without regard to letter case, as the key column itself compares. Lines the order does not tell
// apart come in the order the database reads them.
QString LineOrderBy(LineList list, const QString& keyKind);

// Whether the order pads the first key to three characters (a catalogue of any key kind but "P").
bool LineOrderPadsFirstKey(const QString& keyKind);

} // namespace core
