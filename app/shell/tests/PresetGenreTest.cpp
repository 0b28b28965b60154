/*
 * Checks the conversions between a genre's enum value, the string the cloud service uses and the
 * text shown to users. The table of genres drives the round trip through the three forms, and its
 * size is compared with the enum's key count, so a genre added on one side alone is noticed. The
 * remaining tests cover what lies outside the table: texts that match no genre, and enum values
 * that have no texts.
 */
#include "shell/PresetGenre.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <set>

namespace {

// One expected mapping. The strings are plain UTF-8 literals and become QString only inside the
// tests.
struct GenreRow
{
    PresetGenre::Genre genre;
    const char* cloud;
    const char* display;
};

// Every genre with its cloud string and display text, as the cloud service and the views know them.
const GenreRow kGenres[] = {
    {PresetGenre::Rock, "rock", "Rock"},
    {PresetGenre::Pop, "pop", "Pop"},
    {PresetGenre::Country, "country", "Country"},
    {PresetGenre::Jazz, "jazz", "Jazz"},
    {PresetGenre::Folk, "folk", "Folk"},
    {PresetGenre::Blues, "blues", "Blues"},
    {PresetGenre::Worship, "worship", "Worship"},
    {PresetGenre::HipHop, "hip-hop", "Hip hop"},
    {PresetGenre::Classical, "classical", "Classical"},
    {PresetGenre::Other, "other", "Other"},
    {PresetGenre::AlternativeRock, "alt-rock", "Alternative Rock"},
    {PresetGenre::ClassicRock, "classic-rock", "Classic Rock"},
    {PresetGenre::HardRock, "hard-rock", "Hard Rock"},
    {PresetGenre::HeavyMetal, "heavy-metal", "Heavy Metal"},
    {PresetGenre::IndieRock, "indie-rock", "Indie Rock"},
    {PresetGenre::ProgressiveRock, "prog-rock", "Progressive Rock"},
    {PresetGenre::PsychedelicRock, "psych-rock", "Psychedelic Rock"},
    {PresetGenre::PunkRock, "punk-rock", "Punk Rock"},
    {PresetGenre::SurfRock, "surf-rock", "Surf Rock"},
    {PresetGenre::AdultContemporary, "adult-cont", "Adult Contemporary"},
    {PresetGenre::Dance, "dance", "Dance"},
    {PresetGenre::Electronic, "electronic", "Electronic"},
    {PresetGenre::Europop, "europop", "Europop"},
    {PresetGenre::KPopJPop, "kpop", "K-Pop & J-Pop"},
    {PresetGenre::NewWave, "new-wave", "New Wave"},
    {PresetGenre::PopRock, "pop-rock", "Pop Rock"},
    {PresetGenre::Top40PopHits, "top-40", "Top 40 / Pop Hits"},
    {PresetGenre::AlternativeCountry, "alt-country", "Alternative Country"},
    {PresetGenre::Bluegrass, "bluegrass", "Bluegrass"},
    {PresetGenre::PopCountry, "pop-country", "Pop Country"},
    {PresetGenre::Rockabilly, "rockabilly", "Rockabilly"},
    {PresetGenre::TraditionalCountry, "traditional-country", "Traditional Country"},
    {PresetGenre::Western, "western", "Western"},
    {PresetGenre::JazzFusion, "jazz-fusion", "Jazz Fusion"},
    {PresetGenre::Latin, "latin", "Latin"},
    {PresetGenre::Reggae, "reggae", "Reggae"},
    {PresetGenre::Ska, "ska", "Ska"},
    {PresetGenre::Standards, "standards", "Standards"},
    {PresetGenre::AmericanaFolk, "americana-folk", "Americana Folk"},
    {PresetGenre::Celtic, "celtic", "Celtic"},
    {PresetGenre::FolkRock, "folk-rock", "Folk Rock"},
    {PresetGenre::IndieFolk, "indie-folk", "Indie Folk"},
    {PresetGenre::SingerSongwriter, "singer-songwriter", "Singer-Songwriter"},
    {PresetGenre::BluesRock, "blues-rock", "Blues Rock"},
    {PresetGenre::Funk, "funk", "Funk"},
    {PresetGenre::RB, "r-b", "R&B"},
    {PresetGenre::Soul, "soul", "Soul"},
    {PresetGenre::Christian, "christian", "Christian"},
    {PresetGenre::Gospel, "gospel", "Gospel"},
    {PresetGenre::Rap, "rap", "Rap"},
    {PresetGenre::Childrens, "childrens", "Childrens"},
    {PresetGenre::Experimental, "experimental", "Experimental"},
    {PresetGenre::Novelty, "novelty", "Novelty"},
    {PresetGenre::Seasonal, "seasonal", "Seasonal"},
    {PresetGenre::Showtune, "showtune", "Showtune"},
    {PresetGenre::Soundtrack, "soundtrack", "Soundtrack"},
};

// Each row is checked from the enum value to both texts, and then from each text to the other. The
// two text conversions must therefore be inverses for every genre, which only works while no two
// genres share a cloud string or a display text.
TEST(PresetGenreTest, EveryGenreConvertsBetweenItsThreeForms)
{
    std::set<int> seen;
    for (const GenreRow& row : kGenres) {
        const QString cloud = QString::fromUtf8(row.cloud);
        const QString display = QString::fromUtf8(row.display);
        // Names the row in a failure message, since the expectations in the loop look the same for
        // every genre.
        SCOPED_TRACE(row.cloud);
        EXPECT_EQ(PresetGenre::convertToCloudAcceptedString(row.genre), cloud);
        EXPECT_EQ(PresetGenre::convertToString(row.genre), display);
        EXPECT_EQ(PresetGenre::convertToDisplayName(cloud), display);
        EXPECT_EQ(PresetGenre::convertToCloudAcceptedString(display), cloud);
        // A set, so a row entered twice is counted once and the size check below fails.
        seen.insert(row.genre);
    }
    // Undefined plus the 56 genres above, each once.
    EXPECT_EQ(seen.size(), 56u);
    // The key count comes from the enum's own meta data: a new enumerator without a row here
    // raises it to 58 and fails.
    EXPECT_EQ(QMetaEnum::fromType<PresetGenre::Genre>().keyCount(), 57);
}

// Both conversions accept either form and leave a text that is already in the target form alone.
// Matching is exact, including case: "Hip hop" is a display text and becomes "hip-hop", while "Hip
// Hop" matches nothing and is returned as it came.
TEST(PresetGenreTest, TextsOfNoGenreComeBackUnchanged)
{
    const struct
    {
        const char* text;
        const char* displayName;
        const char* cloudString;
    } cases[] = {
        {"rock", "Rock", "rock"},
        {"Rock", "Rock", "rock"},
        {"Hip hop", "Hip hop", "hip-hop"},
        {"Hip Hop", "Hip Hop", "Hip Hop"},
        {"hip-hop", "Hip hop", "hip-hop"},
        {"HIP-HOP", "HIP-HOP", "HIP-HOP"},
        {"kpop", "K-Pop & J-Pop", "kpop"},
        {"K-Pop & J-Pop", "K-Pop & J-Pop", "kpop"},
        {"shoegaze", "shoegaze", "shoegaze"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // Compared as std::string, so the expected literals can be used directly.
        EXPECT_EQ(PresetGenre::convertToDisplayName(text).toStdString(), c.displayName) << c.text;
        EXPECT_EQ(PresetGenre::convertToCloudAcceptedString(text).toStdString(), c.cloudString) << c.text;
    }
}

// An enum value without texts gives an empty string, unlike an unknown text, which is passed
// through. Soul is 47 and needs six bits, so casting 57 and 63 stays within the range such an enum
// can hold.
TEST(PresetGenreTest, ValuesWithoutARowHaveNoTexts)
{
    for (const auto genre :
         {PresetGenre::Undefined, static_cast<PresetGenre::Genre>(57), static_cast<PresetGenre::Genre>(63)}) {
        EXPECT_TRUE(PresetGenre::convertToCloudAcceptedString(genre).isEmpty()) << genre;
        EXPECT_TRUE(PresetGenre::convertToString(genre).isEmpty()) << genre;
    }
    // The hash is the seed XORed with the enum's number: 0x100 ^ 47 is 303. Renumbering Soul
    // breaks this line.
    EXPECT_EQ(qHash(PresetGenre::Soul, 0x100u), 0x100u ^ 47u);
}

} // namespace
