#pragma once

// Registers the settings models' types and the enumerations of their settings with the view engine;
// called once by the application at start, before any view is loaded.
void registerSettingsQmlTypes();

// Makes the settings' enumerations known to the meta-type system, so that their change signals can be
// queued and observed. Safe to call any number of times, from the models' constructors.
void registerSettingsMetaTypes();
