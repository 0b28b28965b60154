#pragma once

#include <QString>

// The simulated device answers the connection, the loopback test and the preset lists, loads, renames,
// saves, moves and favourites, and nothing else: a view that sends it anything more would wait for an answer
// that never comes. Each action a view offers is named here by a key, and the reason the simulated device
// leaves it undone is said in one place, in the words the view shows where the user acted.
namespace simulated_device {

// The reason the simulated device does not do `action` (for example "importPresets"). An action the
// simulated device serves has no reason (an empty text); a key nobody knows gets a general reason, so that
// the user still learns why nothing happened.
QString unservedReason(const QString& action);

// Whether the simulated device answers `action` itself.
bool serves(const QString& action);

} // namespace simulated_device
