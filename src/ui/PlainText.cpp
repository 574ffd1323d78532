/*
 * Passes plain tooltip texts through and escapes those Qt would take as markup.
 */
#include "ui/PlainText.h"

#include <QTextDocument>

namespace ui {

QString PlainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace ui
