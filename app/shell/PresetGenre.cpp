/*
 * Converts preset genres between three forms: a short lower-case id, the Genre value and the name
 * shown to the user. Two constant tables meet at the Genre value, one leading from id to genre and
 * the other from genre to name, and a text conversion goes through both. The text conversions hand
 * back what they do not recognise, while those that start from a Genre give a null string when it
 * has no row. Nothing is changed after start-up, so calls may come in any order.
 */
#include "shell/PresetGenre.h"

namespace {

// Each name must be unique, because the table is also searched backwards, from name to genre.
// Undefined must stay without a row: the backward search uses it as its "not found" answer.
const QHash<PresetGenre::Genre, QString> kGenreDisplayNames = {
    {PresetGenre::Rock, QStringLiteral("Rock")},
    {PresetGenre::Pop, QStringLiteral("Pop")},
    {PresetGenre::Country, QStringLiteral("Country")},
    {PresetGenre::Jazz, QStringLiteral("Jazz")},
    {PresetGenre::Folk, QStringLiteral("Folk")},
    {PresetGenre::Blues, QStringLiteral("Blues")},
    {PresetGenre::Worship, QStringLiteral("Worship")},
    {PresetGenre::HipHop, QStringLiteral("Hip hop")},
    {PresetGenre::Classical, QStringLiteral("Classical")},
    {PresetGenre::Other, QStringLiteral("Other")},
    {PresetGenre::AlternativeRock, QStringLiteral("Alternative Rock")},
    {PresetGenre::ClassicRock, QStringLiteral("Classic Rock")},
    {PresetGenre::HardRock, QStringLiteral("Hard Rock")},
    {PresetGenre::HeavyMetal, QStringLiteral("Heavy Metal")},
    {PresetGenre::IndieRock, QStringLiteral("Indie Rock")},
    {PresetGenre::ProgressiveRock, QStringLiteral("Progressive Rock")},
    {PresetGenre::PsychedelicRock, QStringLiteral("Psychedelic Rock")},
    {PresetGenre::PunkRock, QStringLiteral("Punk Rock")},
    {PresetGenre::SurfRock, QStringLiteral("Surf Rock")},
    {PresetGenre::AdultContemporary, QStringLiteral("Adult Contemporary")},
    {PresetGenre::Dance, QStringLiteral("Dance")},
    {PresetGenre::Electronic, QStringLiteral("Electronic")},
    {PresetGenre::Europop, QStringLiteral("Europop")},
    {PresetGenre::KPopJPop, QStringLiteral("K-Pop & J-Pop")},
    {PresetGenre::NewWave, QStringLiteral("New Wave")},
    {PresetGenre::PopRock, QStringLiteral("Pop Rock")},
    {PresetGenre::Top40PopHits, QStringLiteral("Top 40 / Pop Hits")},
    {PresetGenre::AlternativeCountry, QStringLiteral("Alternative Country")},
    {PresetGenre::Bluegrass, QStringLiteral("Bluegrass")},
    {PresetGenre::PopCountry, QStringLiteral("Pop Country")},
    {PresetGenre::Rockabilly, QStringLiteral("Rockabilly")},
    {PresetGenre::TraditionalCountry, QStringLiteral("Traditional Country")},
    {PresetGenre::Western, QStringLiteral("Western")},
    {PresetGenre::JazzFusion, QStringLiteral("Jazz Fusion")},
    {PresetGenre::Latin, QStringLiteral("Latin")},
    {PresetGenre::Reggae, QStringLiteral("Reggae")},
    {PresetGenre::Ska, QStringLiteral("Ska")},
    {PresetGenre::Standards, QStringLiteral("Standards")},
    {PresetGenre::AmericanaFolk, QStringLiteral("Americana Folk")},
    {PresetGenre::Celtic, QStringLiteral("Celtic")},
    {PresetGenre::FolkRock, QStringLiteral("Folk Rock")},
    {PresetGenre::IndieFolk, QStringLiteral("Indie Folk")},
    {PresetGenre::SingerSongwriter, QStringLiteral("Singer-Songwriter")},
    {PresetGenre::BluesRock, QStringLiteral("Blues Rock")},
    {PresetGenre::Funk, QStringLiteral("Funk")},
    {PresetGenre::RB, QStringLiteral("R&B")},
    {PresetGenre::Soul, QStringLiteral("Soul")},
    {PresetGenre::Christian, QStringLiteral("Christian")},
    {PresetGenre::Gospel, QStringLiteral("Gospel")},
    {PresetGenre::Rap, QStringLiteral("Rap")},
    {PresetGenre::Childrens, QStringLiteral("Childrens")},
    {PresetGenre::Experimental, QStringLiteral("Experimental")},
    {PresetGenre::Novelty, QStringLiteral("Novelty")},
    {PresetGenre::Seasonal, QStringLiteral("Seasonal")},
    {PresetGenre::Showtune, QStringLiteral("Showtune")},
    {PresetGenre::Soundtrack, QStringLiteral("Soundtrack")},
};

} // namespace

// Holds the same genres as the name table, and a genre added to one needs a row in the other: with
// an id only, its display name would come out empty, and with a name only, its id would. The ids
// cannot be computed from the names, as "alt-rock", "adult-cont", "kpop" and "top-40" show. Both
// tables are filled during static initialisation, so a static initialiser in another source file
// must not rely on them.
const QHash<QString, PresetGenre::Genre> PresetGenre::mGenreIds = {
    {QStringLiteral("rock"), PresetGenre::Rock},
    {QStringLiteral("pop"), PresetGenre::Pop},
    {QStringLiteral("country"), PresetGenre::Country},
    {QStringLiteral("jazz"), PresetGenre::Jazz},
    {QStringLiteral("folk"), PresetGenre::Folk},
    {QStringLiteral("blues"), PresetGenre::Blues},
    {QStringLiteral("worship"), PresetGenre::Worship},
    {QStringLiteral("hip-hop"), PresetGenre::HipHop},
    {QStringLiteral("classical"), PresetGenre::Classical},
    {QStringLiteral("other"), PresetGenre::Other},
    {QStringLiteral("alt-rock"), PresetGenre::AlternativeRock},
    {QStringLiteral("classic-rock"), PresetGenre::ClassicRock},
    {QStringLiteral("hard-rock"), PresetGenre::HardRock},
    {QStringLiteral("heavy-metal"), PresetGenre::HeavyMetal},
    {QStringLiteral("indie-rock"), PresetGenre::IndieRock},
    {QStringLiteral("prog-rock"), PresetGenre::ProgressiveRock},
    {QStringLiteral("psych-rock"), PresetGenre::PsychedelicRock},
    {QStringLiteral("punk-rock"), PresetGenre::PunkRock},
    {QStringLiteral("surf-rock"), PresetGenre::SurfRock},
    {QStringLiteral("adult-cont"), PresetGenre::AdultContemporary},
    {QStringLiteral("dance"), PresetGenre::Dance},
    {QStringLiteral("electronic"), PresetGenre::Electronic},
    {QStringLiteral("europop"), PresetGenre::Europop},
    {QStringLiteral("kpop"), PresetGenre::KPopJPop},
    {QStringLiteral("new-wave"), PresetGenre::NewWave},
    {QStringLiteral("pop-rock"), PresetGenre::PopRock},
    {QStringLiteral("top-40"), PresetGenre::Top40PopHits},
    {QStringLiteral("alt-country"), PresetGenre::AlternativeCountry},
    {QStringLiteral("bluegrass"), PresetGenre::Bluegrass},
    {QStringLiteral("pop-country"), PresetGenre::PopCountry},
    {QStringLiteral("rockabilly"), PresetGenre::Rockabilly},
    {QStringLiteral("traditional-country"), PresetGenre::TraditionalCountry},
    {QStringLiteral("western"), PresetGenre::Western},
    {QStringLiteral("jazz-fusion"), PresetGenre::JazzFusion},
    {QStringLiteral("latin"), PresetGenre::Latin},
    {QStringLiteral("reggae"), PresetGenre::Reggae},
    {QStringLiteral("ska"), PresetGenre::Ska},
    {QStringLiteral("standards"), PresetGenre::Standards},
    {QStringLiteral("americana-folk"), PresetGenre::AmericanaFolk},
    {QStringLiteral("celtic"), PresetGenre::Celtic},
    {QStringLiteral("folk-rock"), PresetGenre::FolkRock},
    {QStringLiteral("indie-folk"), PresetGenre::IndieFolk},
    {QStringLiteral("singer-songwriter"), PresetGenre::SingerSongwriter},
    {QStringLiteral("blues-rock"), PresetGenre::BluesRock},
    {QStringLiteral("funk"), PresetGenre::Funk},
    {QStringLiteral("r-b"), PresetGenre::RB},
    {QStringLiteral("soul"), PresetGenre::Soul},
    {QStringLiteral("christian"), PresetGenre::Christian},
    {QStringLiteral("gospel"), PresetGenre::Gospel},
    {QStringLiteral("rap"), PresetGenre::Rap},
    {QStringLiteral("childrens"), PresetGenre::Childrens},
    {QStringLiteral("experimental"), PresetGenre::Experimental},
    {QStringLiteral("novelty"), PresetGenre::Novelty},
    {QStringLiteral("seasonal"), PresetGenre::Seasonal},
    {QStringLiteral("showtune"), PresetGenre::Showtune},
    {QStringLiteral("soundtrack"), PresetGenre::Soundtrack},
};

// Goes from id to genre to name: "prog-rock" finds ProgressiveRock and gives "Progressive Rock".
// The match is exact and case-sensitive. No name is also an id, so a text that is already a
// display name comes back unchanged and converting twice does no harm.
QString PresetGenre::convertToDisplayName(const QString& text)
{
    const auto found = mGenreIds.constFind(text);
    // The iterator tells a missing id from a found one with a single lookup; an empty text has no
    // row and is returned as it is.
    return found != mGenreIds.cend() ? kGenreDisplayNames.value(found.value()) : text;
}

// The way back from name to id: "R&B" finds RB and gives "r-b". A text that is already an id
// matches no name and passes through, so callers may hand over either form. Case counts here too:
// "Hip hop" becomes "hip-hop", but "Hip Hop" is returned unchanged.
QString PresetGenre::convertToCloudAcceptedString(const QString& text)
{
    // A search by value walks the table instead of hashing, which is cheap for a few dozen rows
    // but costs more than the id lookup above.
    const Genre genre = kGenreDisplayNames.key(text, Undefined);
    return genre != Undefined ? mGenreIds.key(genre) : text;
}

// Has no text to fall back on, so Undefined, or another value without an id, gives a null string;
// a caller that needs an id must check for that. The search is unambiguous because each genre has
// exactly one id.
QString PresetGenre::convertToCloudAcceptedString(Genre genre)
{
    return mGenreIds.key(genre);
}

// A direct hashed lookup, with KPopJPop giving "K-Pop & J-Pop". Undefined gives a null string, not
// a placeholder text.
QString PresetGenre::convertToString(PresetGenre::Genre genre)
{
    return kGenreDisplayNames.value(genre);
}
