/*
 * Turns bag rows into the forms in which they leave the program: text, CSV and dealer files, a
 * mail and a printout. Building is kept apart from doing: the builders return bytes, text or print
 * lines, and WriteOutputFile, SendMail and PrintLines then act on them. The fixed columns rest on
 * FitText, which counts characters, and on FitTextToBytes, which counts a character outside ASCII
 * as two. For the printout, ShopPrintLines decides what stands where and PrintLines sets fonts and
 * breaks pages.
 */
#include "shopping/ShopOutputs.h"

#include "core/AppState.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/TextRoutines.h"
#include "platform/GridFiles.h"
#include "platform/Launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QUrl>

namespace shopping {

namespace {

const QString kRule = QString(100, QLatin1Char('-'));
const QString kCrLf = QStringLiteral("\r\n");

// The characters of a text, each as one piece (a pair of surrogates stays one character).
QStringList characters(const QString& text) {
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The bounds test comes before the look at the next unit, so a high surrogate at the very
        // end stays within the text. A half without its partner becomes a piece of its own.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out << text.mid(i, 2);
            ++i;
        } else {
            out << text.mid(i, 1);
        }
    }
    return out;
}

// A quantity with leading zeros to at least `digits` digits; a longer one is written in full.
QString zeroFilled(const QString& quantity, int digits) {
    // With 5 digits "12" becomes "00012", and an empty cell becomes "00000".
    return quantity.trimmed().rightJustified(digits, QLatin1Char('0'));
}

} // namespace

// Cuts or pads to n bytes without splitting a character. For n = 5, "ab" and two wide characters
// give 2 + 2 = 4 bytes; the second wide one would make 6, so it is dropped and one blank fills the
// fifth byte.
QString FitTextToBytes(const QString& text, int n) {
    QString out;
    int bytes = 0;
    for (const QString& ch : characters(text)) {
        const int width = ch.size() == 1 && ch.at(0).unicode() < 0x80 ? 1 : 2;
        // Stops at the first character that does not fit; a narrower one behind it is not moved up
        // into the gap.
        if (bytes + width > n) break;
        out += ch;
        bytes += width;
    }
    return out + QString(std::max(0, n - bytes), QLatin1Char(' '));
}

QString FitText(const QString& text, int n) {
    const QStringList chars = characters(text);
    QString out;
    for (qsizetype i = 0; i < chars.size() && i < n; ++i)
        out += chars.at(i);
    return out + QString(std::max<qsizetype>(0, n - chars.size()), QLatin1Char(' '));
}

// ---- files ----

QByteArray ShopListTxt(const std::vector<OutputRow>& rows) {
    QString out;
    int number = 0;
    for (const OutputRow& r : rows) {
        // The running number counts from 00001, and rows are written whether ticked or not. A
        // first row with quantity 2 is "00001", the part number in 21 characters, "00002" and the
        // line end.
        out += QStringLiteral("%1").arg(++number, 5, 10, QLatin1Char('0'));
        out += FitText(core::RemoveBlanks(r.partNo), 21);
        out += zeroFilled(r.quantity, 5);
        out += kCrLf;
    }
    return out.toUtf8();
}

QByteArray ShopListCsv(const std::vector<OutputRow>& rows) {
    using platform::CsvField;
    const QString blank = QStringLiteral(" ");
    QString out;
    for (const OutputRow& r : rows) {
        out += CsvField(r.carName, true);
        out += QLatin1Char(',') + CsvField(core::RemoveBlanks(r.partNo));
        out += QLatin1Char(',') + CsvField(blank + r.pnc);
        out += QLatin1Char(',') + CsvField(blank + r.partName);
        // The quantity is padded on the right to five characters behind a leading blank, so 12
        // becomes a blank, "12" and three more blanks.
        out += QLatin1Char(',') + CsvField(blank + r.quantity.trimmed().leftJustified(5, QLatin1Char(' ')));
        out += kCrLf;
    }
    return out.toUtf8();
}

DealerFile DealerRecords(const std::vector<OutputRow>& rows) {
    DealerFile file;
    QString out;
    for (const OutputRow& r : rows) {
        if (!r.ticked) continue;
        const QString partNo = core::RemoveBlanks(r.partNo);
        // One ticked part number that is too long ends the whole file: the result carries that
        // number, no records and no bytes, since bytes are set only after the loop. The length is
        // measured without blanks, and rows that are not ticked are not tested.
        if (characters(partNo).size() > kDealerPartNoWidth) {
            file.tooLong = partNo;
            file.records = 0;
            return file;
        }
        // A record is "1", the part number filled to its width, and the quantity with at least
        // three digits, so 4 is written as 004.
        out += QLatin1Char('1') + FitText(partNo, kDealerPartNoWidth) + zeroFilled(r.quantity, 3) + kCrLf;
        ++file.records;
    }
    file.bytes = out.toUtf8();
    return file;
}

QString DealerFilePath(const core::AppState& s) {
    const QString set = core::ReadIni(core::keys::kDirs, core::keys::kDealerFile, s.g_IniPath).trimmed();
    const QDir data(s.g_DataPath);
    // filePath() joins a relative name to the data folder and returns an absolute one unchanged,
    // so the setting may also point outside that folder.
    return QDir::cleanPath(data.filePath(set.isEmpty() ? QStringLiteral("omvex.txt") : set));
}

bool DealerFileShown(const core::AppState& s) {
    return s.g_SelType == QLatin1String("2") || s.g_SelType == QLatin1String("4");
}

SaveKind SaveKindOf(const QString& path) {
    // Only the part behind the last dot counts, in either case: "list.csv.TXT" is Text, and a name
    // without a dot is Unknown.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("txt")) return SaveKind::Text;
    if (suffix == QLatin1String("csv")) return SaveKind::Csv;
    if (suffix == QLatin1String("xls") || suffix == QLatin1String("xlsx")) return SaveKind::Spreadsheet;
    return SaveKind::Unknown;
}

QString SpreadsheetTarget(const QString& path) {
    // "bag.xls" becomes "bag.xlsx" and "BAG.XLS" becomes "BAG.XLSX"; a mixed "Xls" gets the small
    // x. Other paths come back as they are.
    if (QFileInfo(path).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        return path + QLatin1Char(path.endsWith(QLatin1String("XLS")) ? 'X' : 'x');
    return path;
}

bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString* error) {
    return platform::WriteOutputBytes(path, bytes, error);
}

// ---- e-mail ----

QString MailBody(const OrderBoxes& boxes, const std::vector<OutputRow>& rows) {
    QString out;
    out += QStringLiteral("Order NO : ") + boxes.orderNo + kCrLf;
    out += QStringLiteral("REF NO : ") + boxes.refNo + kCrLf;
    out += QStringLiteral("REMARK : ") + boxes.remark + kCrLf;
    out += kRule + kCrLf;
    for (const OutputRow& r : rows) {
        // The name stands last because it is neither cut nor padded, so its length cannot shift
        // another column. The part number keeps its blanks here, unlike in the files.
        out += FitText(r.carName, 30) + QLatin1Char(' ') + FitText(r.partNo, 18) + QLatin1Char(' ') +
               FitText(r.pnc, 11) + r.quantity.trimmed().leftJustified(5, QLatin1Char(' ')) + r.partName +
               kCrLf;
    }
    out += kRule + kCrLf;
    return out;
}

QString MailtoAddress(const QString& subject, const QString& body) {
    // Encoding keeps the two fields apart: an "&" in a remark becomes %26 instead of starting a
    // new field, and a line end becomes %0D%0A. The result is plain ASCII, so fromLatin1 loses
    // nothing.
    return QStringLiteral("mailto:?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject)) +
           QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
}

bool MailTooLong(const QString& subject, const QString& body) {
    // xdg-email hands the mail on as one mailto: address, as xdg-open takes it
    return !platform::Launcher::fitsCommandLine(QStringLiteral("xdg-open"), {MailtoAddress(subject, body)});
}

bool SendMail(const QString& subject, const QString& body, QString* error) {
    if (MailTooLong(subject, body)) {
        if (error) *error = QStringLiteral("The mail is too long for the command line of the mail program.");
        return false;
    }
    QString first, second;
    // True means that a mail program was started, not that the mail was sent. xdg-open is tried
    // only when xdg-email does not start, and both messages are kept so that a double failure can
    // report them together.
    if (platform::Launcher::startDetached(
            QStringLiteral("xdg-email"),
            {QStringLiteral("--subject"), subject, QStringLiteral("--body"), body}, &first))
        return true;
    if (platform::Launcher::startDetached(QStringLiteral("xdg-open"), {MailtoAddress(subject, body)},
                                          &second))
        return true;
    if (error) *error = first + QLatin1Char('\n') + second;
    return false;
}

// ---- printout ----

std::vector<PrintLine> ShopPrintLines(const PrintSheet& sheet) {
    std::vector<PrintLine> lines;
    auto text = [](int x, const QString& t) { return PrintPiece{x, t}; };
    // A line without pieces prints nothing but still takes the height of its font size, which
    // makes the gaps around the title.
    lines.push_back({{}, 10, true});
    lines.push_back({{text(0, kPrintTitle)}, 10, true});
    lines.push_back({{}, 10, true});
    // value(i) gives an empty text for a missing entry, so a sheet with fewer than three boxes
    // still prints its three lines.
    for (int i = 0; i < 3; ++i)
        lines.push_back(
            {{text(0, sheet.boxCaptions.value(i) + QStringLiteral(" : ") + sheet.boxTexts.value(i))},
             8,
             true});
    lines.push_back({{}, 8, true});

    const QStringList& h = sheet.headings;
    // Positions are in twips. At 8 points a Courier New character is about 0.6 x 8 = 4.8 points or
    // 96 twips wide, so the 51 characters of the car name starting at 800 end at 5696, where the
    // part number begins.
    lines.push_back({{text(0, QStringLiteral("   No")), text(800, FitText(h.value(0), 50) + QLatin1Char(' ')),
                      text(5696, FitText(h.value(1), 25) + QLatin1Char(' ')),
                      text(7808, FitText(h.value(2), 15)), text(8968, FitText(h.value(3), 50)),
                      text(14228, FitTextToBytes(h.value(4), 5).leftJustified(6, QLatin1Char(' '))),
                      text(15108, FitTextToBytes(h.value(5), 10).leftJustified(10, QLatin1Char(' ')))},
                     8,
                     true});
    lines.push_back({{text(0, QString(180, QLatin1Char('-')))}, 8, false});
    int number = 0;
    for (const OutputRow& r : sheet.rows) {
        // Number, quantity and price are padded on the left so that their last digits line up from
        // row to row.
        lines.push_back({{text(0, QString::number(++number).rightJustified(5, QLatin1Char(' '))),
                          text(800, FitText(r.carName, 50) + QLatin1Char(' ')),
                          text(5696, FitText(r.partNo, 25) + QLatin1Char(' ')),
                          text(7808, FitText(r.pnc, 15)), text(8968, FitText(r.partName, 50)),
                          text(13928, r.quantity.trimmed().rightJustified(6, QLatin1Char(' '))),
                          text(14408, r.price.trimmed().rightJustified(12, QLatin1Char(' ')))},
                         8,
                         false});
    }
    return lines;
}

bool PrintLines(QPrinter& printer, const std::vector<PrintLine>& lines, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    printer.setPageOrientation(QPageLayout::Landscape);
    // a PDF goes under a temporary name first, as every file of the program
    platform::GridPendingFile pending;
    // An empty target stands for a real printer from here on; the branches below test it to tell
    // the two cases apart.
    const QString target =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (!target.isEmpty()) {
        if (!pending.open(target, error)) return false;
        printer.setOutputFileName(pending.tempPath());
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        printer.setOutputFileName(target);
        return fail(target.isEmpty()
                        ? QStringLiteral("The printer could not be started.")
                        : QStringLiteral("Cannot write %1.").arg(QDir::toNativeSeparators(target)));
    }
    // An inch has 1440 twips: at 600 dots per inch, 800 twips become 800 x 600 / 1440, about 333
    // dots.
    const double perTwip = printer.resolution() / 1440.0;
    const double pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    double y = 0;
    for (const PrintLine& line : lines) {
        font.setPointSizeF(line.points);
        font.setBold(line.bold);
        painter.setFont(font);
        // The metrics are taken for the printer, not the screen, so that line heights are in the
        // same dots as y and the page height.
        const QFontMetricsF metrics(font, &printer);
        const double height = metrics.lineSpacing();
        // The test for y > 0 lets a line taller than the page be drawn at its top; without it an
        // empty page would come out first.
        if (y > 0 && y + height > pageHeight) {
            // a full page: the printer goes on on a new one, repeating nothing
            if (!printer.newPage()) break;
            y = 0;
        }
        // y is the top of the line, but drawText() wants the baseline, hence the added ascent.
        for (const PrintPiece& piece : line.pieces)
            painter.drawText(QPointF(piece.xTwips * perTwip, y + metrics.ascent()), piece.text);
        y += height;
    }
    // end() finishes the output, so it has to come before the commit below. The printer then gets
    // its own file name back in place of the temporary one.
    const bool ended = painter.end();
    if (!target.isEmpty()) printer.setOutputFileName(target);
    if (!ended || printer.printerState() == QPrinter::Error) return fail(QStringLiteral("Printing failed."));
    // The PDF takes its final name only here, after painting has ended without an error; a real
    // printer has nothing to commit.
    return target.isEmpty() || pending.commit(error);
}

} // namespace shopping
