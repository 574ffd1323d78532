/*
 * Finds picture files by name in one folder, loads them as pixmaps for the screen's pixel ratio
 * and builds the looks of a button from them. file() checks and lowers a name and picks the path,
 * load() turns that path into a pixmap or a placeholder, and button() keeps what readButton() put
 * together from several loads. The folder is one static setting that these calls share, so it has
 * to be set before the first picture is read. The work uses QPixmap and belongs on the GUI thread.
 */
#include "ui/Pictures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QtDebug>

namespace ui {

namespace {

QString& folderSetting() {
    static QString folder;
    return folder;
}

// A name must be a single path component: "a/b", "..", ".x" and the empty name are refused, so
// file() joins only plain file names to the folder.
bool validName(const QString& name) {
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    return !name.startsWith(u'.');
}

} // namespace

void Pictures::setFolder(const QString& folder) {
    folderSetting() = folder;
}

QString Pictures::folder() {
    if (!folderSetting().isEmpty()) return folderSetting();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/pictures");
}

qreal Pictures::screenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : qreal(1);
    // Without a screen, or with a ratio such as 0.75, the result is 1.
    return ratio > 1 ? ratio : 1;
}

QString Pictures::file(const QString& name, qreal devicePixelRatio) {
    if (!validName(name)) return QString();
    const QString base = name.toLower();
    const QDir dir(folder());
    // Zero, the default argument, means the primary screen's ratio; exists() comes in this way.
    if (devicePixelRatio <= 0) devicePixelRatio = screenRatio();
    if (devicePixelRatio > 1) {
        const QString big = dir.filePath(base + QStringLiteral("@2x.png"));
        if (QFileInfo::exists(big)) return big;
    }
    const QString plain = dir.filePath(base + QStringLiteral(".png"));
    return QFileInfo::exists(plain) ? plain : QString();
}

QPixmap Pictures::load(const QString& name, QSize placeholderSize, bool* found) {
    const qreal ratio = screenRatio();
    const QString path = file(name, ratio);
    QPixmap picture;
    // A file that exists but cannot be read as a picture ends in the placeholder too.
    if (!path.isEmpty() && picture.load(path)) {
        // The ratio follows the file taken, not the screen: a 58 x 46 @2x file then covers 29 x 23
        // device-independent pixels.
        picture.setDevicePixelRatio(path.endsWith(QStringLiteral("@2x.png")) ? 2 : 1);
        if (found) *found = true;
        return picture;
    }
    static QSet<QString> warned;
    if (!warned.contains(name)) {
        warned.insert(name);
        qWarning().noquote() << "Picture" << name << "is missing in" << QDir::toNativeSeparators(folder());
    }
    if (found) *found = false;
    return placeholder(placeholderSize, ratio);
}

ButtonPictures Pictures::button(const QString& base) {
    // Each window makes its buttons afresh: the looks of a button are read and greyed once, and
    // again when its up picture's file changes (another file, time or size).
    struct Made {
        ButtonPictures set;
        QString path;
        QDateTime modified;
        qint64 size = -1;
    };
    static QHash<QString, Made> made;
    const qreal ratio = screenRatio();
    const QString path = file(base, ratio);
    const QFileInfo info(path);
    // A missing up picture is kept as well, under a null time and size -1; once its file appears
    // the path differs and the looks are read again.
    const QDateTime modified = path.isEmpty() ? QDateTime() : info.lastModified();
    const qint64 size = path.isEmpty() ? -1 : info.size();
    const QString key =
        folder() + QLatin1Char('\n') + base.toLower() + QLatin1Char('\n') + QString::number(ratio);
    if (const auto it = made.constFind(key);
        it != made.cend() && it->path == path && it->modified == modified && it->size == size)
        return it->set;
    ButtonPictures set = readButton(base);
    made.insert(key, {set, path, modified, size});
    return set;
}

ButtonPictures Pictures::readButton(const QString& base) {
    ButtonPictures set;
    bool found = false;
    set.up = load(base, QSize(29, 23), &found);
    if (!found) return set; // the placeholder stands for every look
    auto optional = [&](const char* suffix) {
        const QString name = base + QLatin1String(suffix);
        // exists() is asked first because load() would log a warning and return a placeholder for
        // a look that may be absent.
        return exists(name) ? load(name) : QPixmap();
    };
    set.hover = optional("_hover");
    set.down = optional("_down");
    set.disabled = optional("_disabled");
    if (set.disabled.isNull()) set.disabled = greyed(set.up);
    return set;
}

QPixmap Pictures::placeholder(QSize size, qreal devicePixelRatio) {
    if (!size.isValid() || size.isEmpty()) size = QSize(32, 32);
    // The pixmap is sized in device pixels and drawn on in device-independent ones: 29 x 23 at
    // ratio 2 makes 58 x 46 pixels.
    QPixmap pm(size * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(QColor(0xDD, 0xDD, 0xDD));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel pen on the outer pixels; a width of 32 runs from
    // 0.5 to 31.5.
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    p.drawRect(r);
    p.setPen(QPen(QColor(0xCC, 0x22, 0x22), 1.5));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    return pm;
}

QPixmap Pictures::greyed(const QPixmap& picture) {
    if (picture.isNull()) return picture;
    // This format holds 32 bits a pixel with colours not multiplied by alpha, so each scan line
    // can be read as QRgb.
    QImage img = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            // Grey, lifted towards white, so that the picture reads as not available.
            const int g = (qGray(c) + 2 * 235) / 3;
            // Black comes out as 156 and white as 241; alpha is kept, so transparent parts stay
            // transparent.
            line[x] = qRgba(g, g, g, qAlpha(c));
        }
    }
    QPixmap out = QPixmap::fromImage(img);
    // Keeps the copy as large on screen as its source.
    out.setDevicePixelRatio(picture.devicePixelRatio());
    return out;
}

} // namespace ui
