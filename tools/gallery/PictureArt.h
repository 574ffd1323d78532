#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace gallery {

// One picture of the program's picture stock: its file name (without extension), its size in
// device-independent pixels and the routine that draws it on a painter set up in those pixels.
struct PictureArt {
    QString name;
    QSize size;
    std::function<void(QPainter&)> draw;
};

// Every picture the program ships, in one style.
const QList<PictureArt>& pictureStock();

// Renders one picture at a scale (1 or 2), transparent where nothing is drawn.
QImage render(const PictureArt& art, int scale);

// Writes <name>.png and <name>@2x.png of every picture into the folder; the number written, -1
// when a file could not be written.
int writeStock(const QString& folder);

} // namespace gallery
