#include "Charset.h"

#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace platform {

namespace {

// Wire names and the converter that decodes what is really sent under them.
struct Alias {
    const char* wire;
    const char* converter;
};
constexpr Alias kAliases[] = {
    {"euc-kr", "CP949"},
    {"euckr", "CP949"},
    {"ks_c_5601-1987", "CP949"},
    {"cp949", "CP949"},
    {"iso-8859-1", "ISO-8859-1"},
    {"iso8859-1", "ISO-8859-1"},
    {"latin1", "ISO-8859-1"},
    {"shift_jis", "CP932"},
    {"shift-jis", "CP932"},
    {"sjis", "CP932"},
    {"x-sjis", "CP932"},
    {"cp932", "CP932"},
    {"windows-31j", "CP932"},
    {"gb2312", "GBK"},
    {"gbk", "GBK"},
    {"cp936", "GBK"},
    {"euc-cn", "GBK"},
    // The service's name for Russian; Russian letters sit where KOI8-R puts them.
    {"koi8-i", "KOI8-R"},
    {"koi8-r", "KOI8-R"},
    {"koi8r", "KOI8-R"},
    {"koi8-u", "KOI8-U"},
    {"koi8-ru", "KOI8-RU"},
};

// A charset name as it may come from an answer or a request: letters, digits and a few
// punctuation marks only, so no iconv suffix ("//IGNORE", "//TRANSLIT") can slip in and make a
// conversion lossy.
bool plausibleName(const QString& name) {
    if (name.size() > 40) return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                        u == '-' || u == '_' || u == '.' || u == ':';
        if (!ok) return false;
    }
    return true;
}

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};

// Length of the UTF-8 sequence at p (and its code point), or 0 when it is not a valid one.
int utf8Sequence(const unsigned char* p, size_t left, char32_t* cp) {
    if (left == 0) return 0;
    const unsigned char b = p[0];
    int len = 0;
    char32_t v = 0;
    if (b < 0x80) {
        *cp = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        len = 2;
        v = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3;
        v = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4;
        v = b & 0x07;
    } else {
        return 0;
    }
    if (left < size_t(len)) return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        v = (v << 6) | (p[i] & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < kMin[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    *cp = v;
    return len;
}

bool validUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    size_t left = size_t(bytes.size());
    while (left) {
        char32_t cp = 0;
        const int len = utf8Sequence(p, left, &cp);
        if (len == 0) return false;
        p += len;
        left -= size_t(len);
    }
    return true;
}

} // namespace

bool Charset::isUtf8(const QString& name) {
    const QString n = name.trimmed().toLower();
    return n.isEmpty() || n == QLatin1String("utf-8") || n == QLatin1String("utf8");
}

QByteArray Charset::converterName(const QString& name) {
    if (isUtf8(name)) return {};
    const QString n = name.trimmed().toLower();
    for (const Alias& a : kAliases)
        if (n == QLatin1String(a.wire)) return a.converter;
    return name.trimmed().toUpper().toLatin1();
}

bool Charset::isKnown(const QString& name) {
    if (isUtf8(name)) return true;
    if (!plausibleName(name.trimmed())) return false;
    const QByteArray conv = converterName(name);
    Converter in("UTF-8", conv.constData());
    Converter out(conv.constData(), "UTF-8");
    return in.valid() && out.valid();
}

std::optional<QByteArray> Charset::toUtf8(const QByteArray& bytes, const QString& charset, QString* error) {
    if (isUtf8(charset)) {
        if (!validUtf8(bytes)) {
            setError(error, QStringLiteral("the text is not valid UTF-8"));
            return std::nullopt;
        }
        return bytes;
    }
    if (!plausibleName(charset.trimmed())) {
        setError(error, QStringLiteral("the charset name \"%1\" is not valid").arg(charset.left(40)));
        return std::nullopt;
    }
    const QByteArray conv = converterName(charset);
    Converter cd("UTF-8", conv.constData());
    if (!cd.valid()) {
        setError(error, QStringLiteral("the charset \"%1\" is not known").arg(charset));
        return std::nullopt;
    }
    QByteArray out;
    out.resize(bytes.size() * 2 + 16);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    size_t used = 0;
    while (true) {
        char* dst = out.data() + used;
        size_t outLeft = size_t(out.size()) - used;
        const size_t rc = inLeft ? iconv(cd.get(), &in, &inLeft, &dst, &outLeft)
                                 : iconv(cd.get(), nullptr, nullptr, &dst, &outLeft);
        used = size_t(dst - out.data());
        if (rc != size_t(-1)) {
            if (inLeft == 0) break;
            continue;
        }
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        const qsizetype offset = in - bytes.constData();
        setError(error, QStringLiteral("the text is not valid %1 (at byte %2)").arg(charset).arg(offset));
        return std::nullopt;
    }
    out.resize(qsizetype(used));
    // iconv writes what its source charset holds, and some hold more than Unicode: UCS-4 and
    // UTF-32 carry code points past U+10FFFF and surrogates, which iconv turns into sequences
    // that are no UTF-8. Text that comes out is valid, or the call fails.
    if (!validUtf8(out)) {
        setError(error, QStringLiteral("the text holds characters outside Unicode for %1").arg(charset));
        return std::nullopt;
    }
    return out;
}

std::optional<QByteArray> Charset::fromUtf8(const QByteArray& utf8, const QString& charset, bool xmlCharRefs,
                                            QString* error) {
    if (!validUtf8(utf8)) {
        setError(error, QStringLiteral("the text is not valid UTF-8"));
        return std::nullopt;
    }
    if (isUtf8(charset)) return utf8;
    if (!plausibleName(charset.trimmed())) {
        setError(error, QStringLiteral("the charset name \"%1\" is not valid").arg(charset.left(40)));
        return std::nullopt;
    }
    const QByteArray conv = converterName(charset);
    Converter cd(conv.constData(), "UTF-8");
    if (!cd.valid()) {
        setError(error, QStringLiteral("the charset \"%1\" is not known").arg(charset));
        return std::nullopt;
    }
    QByteArray out;
    out.resize(utf8.size() * 2 + 16);
    char* in = const_cast<char*>(utf8.constData());
    size_t inLeft = size_t(utf8.size());
    size_t used = 0;
    auto room = [&](size_t need) {
        if (size_t(out.size()) - used < need) out.resize(qsizetype(used + need) * 2);
    };
    // The text goes to iconv in pieces that end on a character boundary: a converter of several
    // steps converts all it is given before it reports a character it cannot write, so handing
    // it the whole rest of the text at every such character would make the work grow with the
    // square of the text. The pieces are short after such a character and grow while the text
    // converts.
    constexpr size_t kSmallPiece = 8, kLargePiece = 4096;
    size_t piece = kLargePiece;
    auto pieceLength = [](const char* p, size_t left, size_t limit) {
        if (left <= limit) return left;
        size_t n = limit;
        while (n > 0 && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80)
            --n; // p[n] continues the character before it
        return n > 0 ? n : left;
    };
    bool flushed = false;
    while (!flushed) {
        char* dst = out.data() + used;
        size_t outLeft = size_t(out.size()) - used;
        size_t rc;
        if (inLeft) {
            const size_t length = pieceLength(in, inLeft, piece);
            size_t pieceLeft = length;
            rc = iconv(cd.get(), &in, &pieceLeft, &dst, &outLeft);
            inLeft -= length - pieceLeft;
            piece = rc == size_t(-1) && errno == EILSEQ ? kSmallPiece : std::min(piece * 2, kLargePiece);
        } else {
            rc = iconv(cd.get(), nullptr, nullptr, &dst, &outLeft);
            if (rc != size_t(-1)) flushed = true;
        }
        used = size_t(dst - out.data());
        if (rc != size_t(-1)) continue;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        char32_t cp = 0;
        const int len = utf8Sequence(reinterpret_cast<const unsigned char*>(in), inLeft, &cp);
        if (errno != EILSEQ || !xmlCharRefs || len == 0) {
            setError(error, QStringLiteral("U+%1 cannot be written in %2")
                                .arg(uint(cp), 4, 16, QLatin1Char('0'))
                                .arg(charset));
            return std::nullopt;
        }
        // Back to the charset's initial shift state, then the reference in plain ASCII.
        for (;;) {
            dst = out.data() + used;
            outLeft = size_t(out.size()) - used;
            if (iconv(cd.get(), nullptr, nullptr, &dst, &outLeft) != size_t(-1)) break;
            out.resize(out.size() * 2);
        }
        used = size_t(dst - out.data());
        const QByteArray ref = "&#x" + QByteArray::number(uint(cp), 16).toUpper() + ';';
        room(size_t(ref.size()));
        memcpy(out.data() + used, ref.constData(), size_t(ref.size()));
        used += size_t(ref.size());
        in += len;
        inLeft -= size_t(len);
    }
    out.resize(qsizetype(used));
    return out;
}

QByteArrayView Charset::withoutByteOrderMark(QByteArrayView bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

QString Charset::xmlDeclaredEncoding(const QByteArray& document) {
    const QByteArrayView body = withoutByteOrderMark(document);
    const QByteArray head = body.first(std::min<qsizetype>(body.size(), 512)).toByteArray();
    if (!head.startsWith("<?xml")) return {};
    if (head.size() < 6 || !QByteArrayView(" \t\r\n").contains(head.at(5))) return {};
    const qsizetype end = head.indexOf("?>");
    if (end < 0) return {};
    static const QRegularExpression re(QStringLiteral("\\sencoding\\s*=\\s*([\"'])([^\"']*)\\1"));
    const auto m = re.match(QString::fromLatin1(head.left(end)));
    return m.hasMatch() ? m.captured(2).trimmed() : QString();
}

} // namespace platform
