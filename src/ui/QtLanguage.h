#pragma once

#include <QString>

namespace ui {

// Qt's locale name for a language code of the program: KR "ko", EG "en", GE "de", FR "fr",
// SP "es", JP "ja", CH "zh_CN", RU "ru"; "" for any other code (compared exactly, upper case).
QString QtLocaleName(const QString& lang);

// Makes Qt's own texts (the message boxes' Yes, No, OK and Cancel, the file dialogs) speak a
// language of the program: loads Qt's translation qtbase_<locale> from Qt's translations folder
// in place of the one loaded before. Called at start-up and by the language switch. False when
// the language has no translation installed; Qt's texts are then English. Boxes shown after the
// call speak the new language.
bool UseQtLanguage(const QString& lang);

} // namespace ui
