#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// The genres of cloud presets and the conversions between their three forms: the enumeration the
// application and the views pass around, the cloud service's short string and the text the views show.
// The tables never change once built, so every conversion may be called from any thread.
class PresetGenre : public QObject
{
    Q_OBJECT

public:
    enum Genre : int
    {
        Undefined = 0,
        Rock = 1,
        Pop = 2,
        Country = 3,
        Jazz = 4,
        Folk = 5,
        Blues = 6,
        Worship = 7,
        HipHop = 8,
        Classical = 9,
        Other = 10,
        AlternativeRock = 11,
        ClassicRock = 12,
        HardRock = 13,
        HeavyMetal = 14,
        IndieRock = 15,
        ProgressiveRock = 16,
        PsychedelicRock = 17,
        PunkRock = 18,
        SurfRock = 19,
        AdultContemporary = 20,
        Dance = 21,
        Electronic = 22,
        Europop = 23,
        KPopJPop = 24,
        NewWave = 25,
        PopRock = 26,
        Top40PopHits = 27,
        AlternativeCountry = 28,
        Bluegrass = 29,
        PopCountry = 30,
        Rockabilly = 31,
        TraditionalCountry = 32,
        Western = 33,
        JazzFusion = 34,
        Latin = 35,
        Reggae = 36,
        Ska = 37,
        Standards = 38,
        AmericanaFolk = 39,
        Celtic = 40,
        FolkRock = 41,
        IndieFolk = 42,
        SingerSongwriter = 43,
        BluesRock = 44,
        Funk = 45,
        RB = 46,
        Soul = 47,
        Christian = 48,
        Gospel = 49,
        Rap = 50,
        Childrens = 51,
        Experimental = 52,
        Novelty = 53,
        Seasonal = 54,
        Showtune = 55,
        Soundtrack = 56,
    };
    Q_ENUM(Genre)

    using QObject::QObject;

    // A cloud string becomes its display text; any other text comes back unchanged.
    static QString convertToDisplayName(const QString& text);
    // A display text becomes its cloud string; any other text comes back unchanged.
    static QString convertToCloudAcceptedString(const QString& text);
    // Empty for Undefined and for any value outside the enumeration.
    static QString convertToCloudAcceptedString(Genre genre);
    Q_INVOKABLE static QString convertToString(PresetGenre::Genre genre);

private:
    static const QHash<QString, Genre> mGenreIds;
};

inline uint qHash(PresetGenre::Genre genre, uint seed = 0) noexcept
{
    return seed ^ static_cast<uint>(genre);
}
