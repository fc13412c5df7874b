#include "engine/names/SplitPersonName.h"

#include <cstddef>
#include <optional>

#include "engine/names/CodePoints.h"
#include "engine/names/LowerCase.h"
#include "engine/names/WhiteSpace.h"

namespace qor {
namespace {

// The first particle found decides, so "van de" comes before "van" and "de". "del" and "da" appear twice; their
// second place can never match what the first did not.
constexpr std::u32string_view kParticles[] = {
    U"van de", U"van den", U"van der", U"van het", U"van",   U"von der", U"von dem", U"von", U"de la",
    U"de",     U"du",      U"des",     U"le",      U"la",    U"de los",  U"de las",  U"del", U"da",
    U"do",     U"dos",     U"das",     U"della",   U"delle", U"dello",   U"degli",   U"del", U"di",
    U"da",     U"d'",      U"al-",     U"el-",     U"al",    U"el",      U"mac",     U"mc",  U"o'",
};

PersonName named(std::u32string_view firstName, std::u32string_view lastName) {
    return {text::encodeUtf8(firstName), text::encodeUtf8(lastName)};
}

// The words before the blank at `blank` are the first name, those after it the last name.
PersonName splitAtBlank(std::u32string_view name, std::size_t blank) {
    return named(name.substr(0, blank), name.substr(blank + 1));
}

std::u32string enclosedInBlanks(std::u32string_view particle) {
    std::u32string enclosed = U" ";
    enclosed += particle;
    enclosed += U' ';
    return enclosed;
}

// Particles are looked for in the lower case, which may be longer or shorter than the name (U+0130, U+212A), so a
// place found there is mapped back to the name's own code point before the name is cut.
std::optional<PersonName> splitAtParticle(std::u32string_view name) {
    const text::TrackedLowerCase lower = text::toTrackedLowerCase(name);
    const std::u32string_view lowerName = lower.text;
    const std::size_t firstBlank = lowerName.find(U' ');
    for (const std::u32string_view particle : kParticles) {
        const std::u32string enclosed = enclosedInBlanks(particle);
        const std::size_t found = lowerName.find(enclosed);
        if (found != std::u32string_view::npos) return splitAtBlank(name, lower.sourceIndex[found]);
        if (firstBlank == std::u32string_view::npos) continue;
        const std::u32string_view afterFirstWord = lowerName.substr(firstBlank + 1);
        if (afterFirstWord == particle || afterFirstWord.starts_with(enclosed.substr(1)))
            return splitAtBlank(name, lower.sourceIndex[firstBlank]);
    }
    return std::nullopt;
}

}  // namespace

PersonName splitPersonName(std::string_view fullName) {
    const std::u32string name = text::collapseWhiteSpace(text::decodeUtf8(fullName));
    const std::size_t comma = name.find(U',');
    if (comma != std::u32string::npos) {
        const std::u32string_view view = name;
        return named(text::trimWhiteSpace(view.substr(comma + 1)), text::trimWhiteSpace(view.substr(0, comma)));
    }
    if (std::optional<PersonName> split = splitAtParticle(name)) return *split;
    const std::size_t lastBlank = name.rfind(U' ');
    if (lastBlank == std::u32string::npos) return named(U"", name);
    return splitAtBlank(name, lastBlank);
}

}  // namespace qor
