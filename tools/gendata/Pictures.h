#pragma once

// The pictures of the data folder, drawn with QPainter and stored as PNG bytes: illustration pages
// with their callout labels, unit-group thumbnails and car pictures.

#include "Content.h"

#include <QByteArray>

#include <cstdint>

namespace gendata {

// One illustration page: line-art parts with leader lines to numbered labels drawn exactly in the
// callout rectangles of that page.
QByteArray drawPage(const CataloguePlan& c, const Group& g, const Page& page, std::uint64_t seed);

// The thumbnail of a unit group (274 x 206).
QByteArray drawThumbnail(const QString& segment, const UnitGroupUse& use, std::uint64_t seed);

// A side view of the car in its first exterior colour (480 x 240).
QByteArray drawCar(const CataloguePlan& c);

} // namespace gendata
