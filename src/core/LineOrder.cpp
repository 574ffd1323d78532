#include "LineOrder.h"

namespace core {

bool LineOrderPadsFirstKey(const QString& keyKind) {
    return keyKind != QLatin1String("P");
}

QString LineOrderBy(LineList list, const QString& keyKind) {
    const bool padded = LineOrderPadsFirstKey(keyKind);
    bool otherKeys = false;
    switch (list) {
    case LineList::PartLineMap:
        otherKeys = true;
        break;
    case LineList::PageAll:
        otherKeys = padded;
        break;
    case LineList::PageOn:
    case LineList::PageUcc:
    case LineList::KeyParts:
    case LineList::PncCandidates:
        break;
    }
    // printf() gives a text without the column's collation: the order names it again
    QString order =
        padded ? QStringLiteral(" ORDER BY CDGRNO, printf('%3s', CDKEY1) COLLATE NOCASE, CDOPCT DESC")
               : QStringLiteral(" ORDER BY CDGRNO, CDKEY1, CDOPCT DESC");
    if (otherKeys) order += QStringLiteral(", CDKEY2, CDKEY3");
    return order;
}

} // namespace core
