#pragma once

namespace ui {

// A window whose texts come from the label table: SetLang loads them in the current language.
// The window registry calls it on every loaded window after a language change.
class Localized {
public:
    virtual ~Localized() = default;
    virtual void SetLang() = 0;
};

} // namespace ui
