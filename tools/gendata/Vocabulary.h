#pragma once

// The fixed vocabulary of the demo data: every text that the catalogue shows in the eight UI
// languages, and the code lists (attribute codes, options, nations, colours, groups) that the
// catalogue plan draws from.

#include <QString>

#include <array>
#include <span>

namespace gendata {

constexpr int kLanguageCount = 8;
// Column suffixes of the multilingual columns, in the order of Text::t.
extern const std::array<const char*, kLanguageCount> kLanguages; // KR EG GE FR SP JP CH RU

// One text in every language (UTF-8), in the order of kLanguages.
struct Text {
    std::array<const char*, kLanguageCount> t;
    QString in(int language) const { return QString::fromUtf8(t[size_t(language)]); }
    QString english() const { return in(1); }
};

// An attribute (UCC) code of one position: "DT", "WT" or "01".."08".
struct AttributeDef {
    const char* position;
    const char* code;
    Text text;
};

struct HeadingDef {
    const char* position;
    Text text;
};

// Large-group tags of options and unit groups.
enum class Large { EN, MI, CH, BO, TR, EL };
const char* largeCode(Large large);

struct OptionDef {
    const char* code; // 4 characters
    Large large;      // the part of the car it concerns
    Text text;
};

struct NationDef {
    const char* code; // 3 characters
    const char* area;
    Text text;
};

struct UnitGroupDef {
    const char* number; // 3 characters
    Large large;
    Text name;
    std::span<const Text> groups; // names of its groups, in number order
};

struct ExteriorColourDef {
    const char* code;
    const char* tone1;
    const char* tone2;
    const char* upperName;
    const char* lowerName;
    int rgb1[3];
    int rgb2[3];
};

struct InteriorColourDef {
    const char* code;
    const char* name;
    int rgb[3];
};

std::span<const HeadingDef> headings();
std::span<const AttributeDef> attributes();
std::span<const OptionDef> options();
std::span<const NationDef> nations();
std::span<const UnitGroupDef> unitGroups();
std::span<const ExteriorColourDef> exteriorColours();
std::span<const InteriorColourDef> interiorColours();
// Names of the small parts that every group has (bolts, clips, brackets...).
std::span<const Text> partNames();
// Indexes into partNames() of standard hardware, whose part numbers are shared by all catalogues.
bool isHardwareName(int partNameIndex);

const AttributeDef* findAttribute(const QString& position, const QString& code);
const OptionDef* findOption(const QString& code);
const NationDef* findNation(const QString& code);

} // namespace gendata
