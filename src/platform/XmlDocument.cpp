/*
 * Decodes received bytes to UTF-8, parses them with pugixml and offers the tree through light
 * element handles. parse() must succeed before the queries find anything; a failure leaves an
 * empty tree and a reason in m_error. The handles are built from bare node pointers, so they are
 * usable only while the document's tree is alive.
 */
#include "XmlDocument.h"

#include "Charset.h"

#include <pugixml.hpp>

namespace platform {

namespace {

// A null pointer gives pugixml's null handle, which reads as empty and has no children. Methods
// called on a missing element therefore need no check of their own.
pugi::xml_node node(pugi::xml_node_struct* n) {
    return pugi::xml_node(n);
}

QString str(const pugi::char_t* s) {
    return QString::fromUtf8(s);
}

// What the top level of a parsed document holds that a well-formed document may not: "" when it
// is one root element with at most a declaration first and a document type before the root.
QString wellFormedTop(const pugi::xml_document& doc) {
    int elements = 0;
    bool first = true;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling(), first = false) {
        switch (n.type()) {
        case pugi::node_element:
            // For "<a/><b/>" the count reaches 2 at the second element, and the message names "b".
            if (++elements > 1) return QStringLiteral("a second root element <%1>").arg(str(n.name()));
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            return QStringLiteral("text outside the root element");
        case pugi::node_declaration:
            // A declaration counts as being at the start only when it is the very first node, so
            // one that follows a document type is refused too.
            if (!first) return QStringLiteral("an XML declaration after the start");
            break;
        case pugi::node_doctype:
            if (elements > 0) return QStringLiteral("a document type after the root element");
            break;
        default:
            break;
        }
    }
    return QString();
}

} // namespace

QString XmlElement::name() const {
    return str(node(m_node).name());
}

QString XmlElement::text() const {
    // pugixml takes the first text or CDATA child, not all of them joined: "<a>x<b/>y</a>" gives
    // "x".
    return str(node(m_node).text().get());
}

QString XmlElement::attribute(const QString& name) const {
    // A missing attribute and one with an empty value both give ""; hasAttribute() tells them
    // apart.
    return str(node(m_node).attribute(name.toUtf8().constData()).value());
}

bool XmlElement::hasAttribute(const QString& name) const {
    return !node(m_node).attribute(name.toUtf8().constData()).empty();
}

QList<XmlElement> XmlElement::children() const {
    QList<XmlElement> out;
    for (pugi::xml_node c = node(m_node).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) out.append(XmlElement(c.internal_object()));
    return out;
}

QList<XmlElement> XmlElement::children(const QString& name) const {
    QList<XmlElement> out;
    // Kept in a variable because the loop uses its characters again at each step.
    const QByteArray n = name.toUtf8();
    for (pugi::xml_node c = node(m_node).child(n.constData()); c; c = c.next_sibling(n.constData()))
        out.append(XmlElement(c.internal_object()));
    return out;
}

XmlElement XmlElement::child(const QString& name) const {
    return XmlElement(node(m_node).child(name.toUtf8().constData()).internal_object());
}

QString XmlElement::childText(const QString& name) const {
    // Gives "" both for a missing child and for an empty one; of several children with the name,
    // the first is read.
    return child(name).text();
}

QHash<QString, QString> XmlElement::childTexts() const {
    QHash<QString, QString> out;
    // A later child replaces an earlier one of the same name: "<a><b>1</b><b>2</b></a>" gives "2"
    // for "b" here, while childText() gives "1".
    for (pugi::xml_node c = node(m_node).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) out.insert(str(c.name()), str(c.text().get()));
    return out;
}

XmlElement XmlElement::firstChild() const {
    pugi::xml_node c = node(m_node).first_child();
    // Steps over text and other nodes between the elements; when no element is left, the handle
    // returned is null, which ends a walk with nextSibling().
    while (c && c.type() != pugi::node_element)
        c = c.next_sibling();
    return XmlElement(c.internal_object());
}

XmlElement XmlElement::nextSibling() const {
    pugi::xml_node c = node(m_node).next_sibling();
    while (c && c.type() != pugi::node_element)
        c = c.next_sibling();
    return XmlElement(c.internal_object());
}

XmlDocument::XmlDocument() : m_doc(std::make_shared<pugi::xml_document>()) {}

bool XmlDocument::parse(const QByteArray& received) {
    // the mark says nothing the declaration does not, and is no character of the document: it
    // goes before the declaration is read and before the bytes are decoded
    const QByteArrayView body = Charset::withoutByteOrderMark(received);
    // Borrows the bytes of the received array without a copy, so this array must not outlive it.
    const QByteArray bytes = QByteArray::fromRawData(body.data(), body.size());
    // Each parse gets a new tree instead of refilling the old one, so whoever shares the earlier
    // tree keeps it unchanged. Without such a holder, elements from an earlier parse dangle from
    // here on.
    auto doc = std::make_shared<pugi::xml_document>();
    m_doc = doc;
    m_valid = false;
    m_error.clear();
    m_encoding = Charset::xmlDeclaredEncoding(bytes);

    if (bytes.trimmed().isEmpty()) {
        m_error = QStringLiteral("the answer is empty");
        return false;
    }
    QString why;
    const std::optional<QByteArray> utf8 = Charset::toUtf8(bytes, m_encoding, &why);
    if (!utf8) {
        m_error = m_encoding.isEmpty()
                      ? QStringLiteral("the answer cannot be decoded: %1").arg(why)
                      : QStringLiteral("the answer cannot be decoded from %1: %2").arg(m_encoding, why);
        return false;
    }
    // The bytes are UTF-8 now, whatever the declaration still says. Text, declarations and
    // document types outside the root element are kept in the tree (parse_fragment and the
    // node kinds), so that wellFormedTop() can refuse what XML does not allow there.
    const unsigned options =
        pugi::parse_default | pugi::parse_fragment | pugi::parse_declaration | pugi::parse_doctype;
    // The encoding is named outright so that pugixml does not go by the declaration, which may
    // still name the encoding before the conversion. load_buffer() copies its input, so the tree
    // does not depend on the converted bytes.
    const pugi::xml_parse_result r =
        doc->load_buffer(utf8->constData(), size_t(utf8->size()), options, pugi::encoding_utf8);
    if (!r) {
        // The offset counts bytes of the converted UTF-8 text, which may differ from the position
        // in the bytes received.
        m_error = QStringLiteral("the answer is not XML (%1 at byte %2)")
                      .arg(QString::fromLatin1(r.description()))
                      .arg(qlonglong(r.offset));
        // Drops what was parsed before the error, so root() gives a null element.
        doc->reset();
        return false;
    }
    // With parse_fragment pugixml accepts input that has no element at all, such as plain text, so
    // that case is caught here.
    if (!doc->document_element()) {
        m_error = QStringLiteral("the answer is not XML (no element)");
        doc->reset();
        return false;
    }
    if (const QString why = wellFormedTop(*doc); !why.isEmpty()) {
        m_error = QStringLiteral("the answer is not well-formed XML (%1)").arg(why);
        doc->reset();
        return false;
    }
    m_valid = true;
    return true;
}

XmlElement XmlDocument::root() const {
    return XmlElement(m_doc->document_element().internal_object());
}

QList<XmlElement> XmlDocument::elementsAtDepth(int depth) const {
    QList<XmlElement> level;
    if (depth < 1 || !m_valid) return level;
    level.append(root());
    // Goes down one level per round: depth 1 is the root, and for "<a><b><c/></b><b><c/></b></a>"
    // depth 3 gives both "c" elements. A depth below the deepest level gives an empty list.
    for (int d = 1; d < depth; ++d) {
        QList<XmlElement> next;
        for (const XmlElement& e : level)
            next.append(e.children());
        level.swap(next);
    }
    return level;
}

QList<XmlElement> XmlDocument::elementsByName(const QString& name) const {
    QList<XmlElement> out;
    if (!m_valid) return out;
    const QByteArray n = name.toUtf8();
    // Depth first, in document order, without recursion.
    pugi::xml_node cur = m_doc->document_element();
    while (cur) {
        if (cur.type() == pugi::node_element && n == cur.name())
            out.append(XmlElement(cur.internal_object()));
        if (cur.first_child()) {
            cur = cur.first_child();
            continue;
        }
        // Climbs until some ancestor has a next sibling; coming back to the root ends the walk. In
        // "<a><b><c/></b><d/></a>" the walk climbs from "c" to "b" and moves on to "d", then
        // climbs from "d" to "a" and stops.
        while (cur && !cur.next_sibling()) {
            cur = cur.parent();
            if (cur == m_doc->document_element()) cur = pugi::xml_node();
        }
        if (cur) cur = cur.next_sibling();
    }
    return out;
}

} // namespace platform
