/*
 * Answers, for an action key, whether the simulated device carries it out and, if not, which
 * sentence to show the user. A constant table pairs keys with English source texts; find()
 * searches it, unservedReason() turns the result into a translated string, and serves() reduces
 * that to a yes or no. Nothing here knows which device is connected:
 * DeviceManager::unservedReason() checks that first and asks here only while the limits apply.
 */
#include "devices/SimulatedDeviceLimits.h"

#include <QCoreApplication>

#include <array>

namespace simulated_device {
namespace {

// Both members point to string literals, so the table can be constexpr and nothing has to be
// freed.
struct Limit
{
    // Matched exactly, including case: a key spelled differently from the one a view passes counts
    // as unknown.
    const char* action;
    // Empty for an action the simulated device serves.
    const char* reason;
};

// Every action key the views use, with the reason shown when the simulated device is connected.
constexpr std::array kLimits{
    Limit{"loadPresets", ""},
    Limit{"renamePresets", ""},
    Limit{"savePresets", ""},
    Limit{"movePresets", ""},
    Limit{"clearPresets", ""},
    Limit{"favourites", ""},
    Limit{"editBlocks",
          QT_TRANSLATE_NOOP("SimulatedDevice",
                            "The simulated device does not edit blocks; connect a Vexa to change the signal path.")},
    Limit{"editRouting",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device does not change a preset's routing; connect a "
                                               "Vexa to change its template and outputs.")},
    Limit{"editScenes",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device does not keep scenes; connect a Vexa to edit "
                                               "scenes.")},
    Limit{"editAssignments",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device does not change footswitch or pedal "
                                               "assignments; connect a Vexa to assign them.")},
    Limit{"blockPresets",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device does not keep block presets; connect a Vexa to "
                                               "use them.")},
    Limit{"changeSettings",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device does not change settings; connect a Vexa to "
                                               "change them.")},
    Limit{"importPresets",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device does not import presets; connect a Vexa to "
                                               "import.")},
    Limit{"exportPresets",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device does not export presets; connect a Vexa to "
                                               "export.")},
    Limit{"songs",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device does not keep songs; connect a Vexa to edit "
                                               "songs.")},
    Limit{"setlists",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device does not keep setlists; connect a Vexa to edit "
                                               "setlists.")},
    Limit{"impulseResponses",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device does not keep impulse responses; connect a "
                                               "Vexa to import them.")},
    Limit{"backups",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device does not make or restore backups; connect a "
                                               "Vexa to back it up.")},
    Limit{"tuner",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device has no tuner; connect a Vexa to tune.")},
    Limit{"looper",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device has no looper; connect a Vexa to use it.")},
    Limit{"firmwareUpdate",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device has no firmware to update; connect a Vexa to "
                                               "update it.")},
    Limit{"factoryReset",
          QT_TRANSLATE_NOOP("SimulatedDevice", "The simulated device cannot be reset to its factory state; connect a "
                                               "Vexa to reset it.")},
};

// Used for a key without a table row, so a new action is refused until it is listed with an empty
// reason. QT_TRANSLATE_NOOP only marks the text for extraction; the lookup happens in
// unservedReason().
const char* const kUnknownAction = QT_TRANSLATE_NOOP(
    "SimulatedDevice", "The simulated device does not do this; connect a Vexa to do it.");

// The result points into the static table, so it stays valid for the whole run and must not be
// deleted.
const Limit* find(const QString& action)
{
    // A linear search in which the first match wins: a second row with the same key would never be
    // reached.
    for (const Limit& limit : kLimits) {
        if (action == QLatin1String(limit.action))
            return &limit;
    }
    // Null means "not listed", which differs from a listed action whose reason is empty.
    return nullptr;
}

} // namespace

QString unservedReason(const QString& action)
{
    const Limit* limit = find(action);
    const char* reason = limit ? limit->reason : kUnknownAction;
    // For "loadPresets" the reason is "" and the result an empty string; "tuner" gives its own
    // sentence and an unlisted "Tuner" the general one. The context has to equal the one in the
    // QT_TRANSLATE_NOOP marks, or the lookup finds no translation and returns the English text.
    // Translating on each call lets the result follow the translators installed at that moment.
    return *reason == '\0' ? QString() : QCoreApplication::translate("SimulatedDevice", reason);
}

bool serves(const QString& action)
{
    // Derived from the reason instead of a second flag, so the two answers cannot disagree; an
    // unknown action is therefore not served.
    return unservedReason(action).isEmpty();
}

} // namespace simulated_device
