#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

// The four looks of a picture button. Only `up` is needed: the button shows `up` where no hover
// or down picture is given (pressed, it shifts `up` by one pixel), and Pictures::button() fills a
// missing disabled picture with a greyed copy of `up`.
struct ButtonPictures {
    QPixmap up;
    QPixmap hover;
    QPixmap down;
    QPixmap disabled;
};

// The program's pictures: PNG files in the "pictures" folder of the application folder, named in
// lower case without extension ("btn_ok", "lgr_en_on"). A picture drawn at twice the size may sit
// beside one as "<name>@2x.png"; it is taken on screens with a device pixel ratio above 1.
//
// A picture that is missing is not an error the user must answer: load() gives a placeholder (a
// grey box with a red cross, of the size asked for) and warns once per name on the log, so a
// missing file shows on screen and in the log without stopping the window.
class Pictures {
public:
    // The folder the pictures are read from; by default "pictures" beside the program.
    static void setFolder(const QString& folder);
    static QString folder();

    // The file of a picture (the @2x file when the ratio asks for it and it exists); "" when none.
    static QString file(const QString& name, qreal devicePixelRatio = 0);
    static bool exists(const QString& name) { return !file(name).isEmpty(); }

    // The picture; the placeholder (placeholderSize in device-independent pixels) when missing.
    // found, when given, tells which of the two it is.
    static QPixmap load(const QString& name, QSize placeholderSize = QSize(32, 32), bool* found = nullptr);

    // The looks of a picture button: base, base_hover, base_down, base_disabled (the last three
    // optional). Read once and kept while the up picture's file stays the same.
    static ButtonPictures button(const QString& base);

    // What load() gives for a missing picture.
    static QPixmap placeholder(QSize size, qreal devicePixelRatio = 1);

    // A greyed, faded copy of a picture (the disabled look when none is drawn).
    static QPixmap greyed(const QPixmap& picture);

    // The looks of a picture button read from the files.
    static ButtonPictures readButton(const QString& base);

    // The device pixel ratio pictures are chosen for: the primary screen's, at least 1.
    static qreal screenRatio();
};

} // namespace ui
