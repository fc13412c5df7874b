/*
 * Describes through tables how splitPersonName divides a full name into first and last name. A
 * comma decides first; without one, a known particle after the first word begins the last name;
 * failing that, the last word is the last name. Runs of white space shrink to one blank and broken
 * bytes are replaced, but letters keep the case they were written in. Each table goes row by row
 * through expectSplits, which is given nothing but the name and the two expected parts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/names/SplitPersonName.h"

namespace qor {
namespace {

struct NameCase {
    std::string fullName;
    std::string firstName;
    std::string lastName;
};

// Prints the full name on failure because all rows share these two checks. EXPECT rather than
// ASSERT lets both parts be reported for one name.
void expectSplits(const NameCase& c) {
    const PersonName name = splitPersonName(c.fullName);
    EXPECT_EQ(name.firstName, c.firstName) << c.fullName;
    EXPECT_EQ(name.lastName, c.lastName) << c.fullName;
}

TEST(SplitPersonNameTest, LastWordIsTheLastName) {
    // The list type is written out because the inner braces alone don't tell the compiler that
    // they are NameCase rows. A single word counts as a last name, and a name of nothing but white
    // space gives two empty parts.
    for (const NameCase& c : std::initializer_list<NameCase>{
             {"Ann Mary Smith", "Ann Mary", "Smith"},
             {"Smith", "", "Smith"},
             {"", "", ""},
             {" \t\u00A0 ", "", ""},
             {"Van Dijk", "Van", "Dijk"},  // a particle as the first word is a first name
             {"Ahmed Ali el-Sayed", "Ahmed Ali", "el-Sayed"},
         })
        expectSplits(c);
}

TEST(SplitPersonNameTest, CommaPutsTheLastNameFirst) {
    // The first comma divides the name, and later ones stay in the first name, as in "Ann, Jr.".
    // Both sides are trimmed, and either may be empty.
    for (const NameCase& c : std::initializer_list<NameCase>{
             {"Smith, Ann Mary", "Ann Mary", "Smith"},
             {"  van  Wendel ,   Ann ", "Ann", "van Wendel"},
             {"Smith, Ann, Jr.", "Ann, Jr.", "Smith"},
             {"Smith,", "", "Smith"},
             {", Ann", "Ann", ""},
         })
        expectSplits(c);
}

TEST(SplitPersonNameTest, ParticleBeginsTheLastName) {
    // Everything from the particle on belongs to the last name, including further particles: "Jan
    // van Dijk de Boer" is cut at "van". The search ignores case, but the result keeps the
    // spelling of the input, as "VAN Dijk" shows.
    for (const NameCase& c : std::initializer_list<NameCase>{
             {"Ann van Wendel", "Ann", "van Wendel"},
             {"Anna Maria van Wendel", "Anna Maria", "van Wendel"},
             {"Jan van der Berg", "Jan", "van der Berg"},
             {"Jan van den Berg", "Jan", "van den Berg"},
             {"Jan van het Veld", "Jan", "van het Veld"},
             {"Ludwig von Beethoven", "Ludwig", "von Beethoven"},
             {"Maria de la Cruz", "Maria", "de la Cruz"},
             {"Ana Maria de los Santos", "Ana Maria", "de los Santos"},
             {"Pierre du Pont", "Pierre", "du Pont"},
             {"Lucia della Robbia", "Lucia", "della Robbia"},
             {"Leonardo da Vinci", "Leonardo", "da Vinci"},
             {"Jeanne d' Arc", "Jeanne", "d' Arc"},
             {"Omar al- Rashid", "Omar", "al- Rashid"},
             {"John Mac Donald", "John", "Mac Donald"},
             {"Sean O' Brien", "Sean", "O' Brien"},
             {"Jan VAN Dijk", "Jan", "VAN Dijk"},
             {"Jan van Dijk de Boer", "Jan", "van Dijk de Boer"},
             // The particle list decides, not the order of the words: "van" is looked for before "de".
             {"Anna de van Berg", "Anna de", "van Berg"},
             // A particle as the whole rest of the name.
             {"Maria de", "Maria", "de"},
             {"Ann van de", "Ann", "van de"},
             {"Ann de la", "Ann", "de la"},
         })
        expectSplits(c);
}

// A match on letters alone would find "van" at the start of "Vanderbilt" and "o'" in "O'Brien".
// The particle has to stand as a separate word, so these names fall back to the last-word rule.
TEST(SplitPersonNameTest, ParticleMustBeAWordOfItsOwn) {
    for (const NameCase& c : std::initializer_list<NameCase>{
             {"Ann Vanderbilt", "Ann", "Vanderbilt"},
             {"Ann Delacroix Smith", "Ann Delacroix", "Smith"},
             {"Sean O'Brien", "Sean", "O'Brien"},
             {"Ann Mary vander", "Ann Mary", "vander"},
         })
        expectSplits(c);
}

TEST(SplitPersonNameTest, AnyWhiteSpaceSeparatesWords) {
    // White space has to be evened out before particles are looked for, or "van" between U+00A0
    // and U+3000 would be missed. U+FEFF counts as white space in JavaScript but lacks that
    // property in Unicode, so a plain Unicode test would leave it in the name.
    for (const NameCase& c : std::initializer_list<NameCase>{
             {"\tAnn\u00A0van\u3000Wendel\n", "Ann", "van Wendel"},
             {"Ann\u2003\u2003Mary\r\nSmith", "Ann Mary", "Smith"},
             {"\uFEFFAnn  van   Wendel\uFEFF", "Ann", "van Wendel"},
             {"Smith ,\u00A0Ann", "Ann", "Smith"},
         })
        expectSplits(c);
}

// Lower case is longer (U+0130 gives two code points) or shorter in bytes (U+212A gives "k") than the name, so a
// name cut where the particle sits in its lower case would lose or repeat letters.
TEST(SplitPersonNameTest, CutsTheNameWhereItsOwnParticleIs) {
    // In "İİİİ İİ van Berg" the particle starts at code point 8, but at 14 in the lower-case form,
    // as each of the six capitals becomes two. With four Kelvin signs the shift goes the other
    // way: byte 16 in the name, byte 8 in lower case. Positions found in lower case must be mapped
    // back before cutting.
    for (const NameCase& c : std::initializer_list<NameCase>{
             {"İlayda van Berg", "İlayda", "van Berg"},
             {"İİİİ İİ van Berg", "İİİİ İİ", "van Berg"},
             {"\u212A\u212A\u212A\u212Aarl van Berg", "\u212A\u212A\u212A\u212Aarl", "van Berg"},
             {"İİ\u212A de", "İİ\u212A", "de"},
             {"İpek VAN İnal", "İpek", "VAN İnal"},
             {"ΟΔΥΣΣΕΑΣ de la Cruz", "ΟΔΥΣΣΕΑΣ", "de la Cruz"},
         })
        expectSplits(c);
}

TEST(SplitPersonNameTest, IllFormedBytesBecomeReplacementCharacters) {
    // A replacement character is not white space, so it sticks to its word or forms one by itself:
    // a lone broken byte becomes the last name. The blank after a cut sequence is kept and still
    // separates words.
    for (const NameCase& c : std::initializer_list<NameCase>{
             {"Ann\xFF van Berg", "Ann\uFFFD", "van Berg"},
             {"\xC3", "", "\uFFFD"},
             {"Ann Smit\xE2\x82", "Ann", "Smit\uFFFD"},
             {"\xE2\x80 Ann \xF0\x9F\x98", "\uFFFD Ann", "\uFFFD"},
         })
        expectSplits(c);
}

}  // namespace
}  // namespace qor
