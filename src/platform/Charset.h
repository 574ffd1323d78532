#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// Conversion between UTF-8 and the legacy charsets that the web catalogue service speaks, over
// iconv. Charsets are named as on the wire ("euc-kr", "iso-8859-1", "Shift_JIS", "GB2312",
// "KOI8-I", ...); each wire name is decoded with the converter that covers what the senders
// really write under that name (Windows code page 949 for "euc-kr", 932 for "Shift_JIS", GBK for
// "GB2312"). Names outside the known list are handed to iconv as they are.
class Charset {
public:
    // True for the empty name and the names of UTF-8 ("UTF-8", "utf8"): no conversion needed.
    static bool isUtf8(const QString& name);
    // The iconv name used for a wire name; empty for UTF-8.
    static QByteArray converterName(const QString& name);
    // True when iconv can convert between UTF-8 and the charset.
    static bool isKnown(const QString& name);

    // Decodes bytes in the charset to UTF-8. Fails (nullopt, with a reason in *error) for an
    // unknown charset and for bytes that are not valid in it; nothing is dropped or guessed.
    static std::optional<QByteArray> toUtf8(const QByteArray& bytes, const QString& charset,
                                            QString* error = nullptr);
    // Encodes UTF-8 into the charset. A character that the charset cannot hold fails the call,
    // unless xmlCharRefs is set: then it is written as an XML character reference (&#xHHHH;).
    static std::optional<QByteArray> fromUtf8(const QByteArray& utf8, const QString& charset,
                                              bool xmlCharRefs, QString* error = nullptr);

    // The bytes after a leading UTF-8 byte order mark (all of them when there is none); a view
    // into the bytes given.
    static QByteArrayView withoutByteOrderMark(QByteArrayView bytes);
    // The encoding named by the XML declaration at the start of a document ("" when there is no
    // declaration or it names none). A UTF-8 byte order mark before it is passed over.
    static QString xmlDeclaredEncoding(const QByteArray& document);
};

} // namespace platform
