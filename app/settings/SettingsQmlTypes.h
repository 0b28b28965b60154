#pragma once

// Registers the settings models' types and the enumerations of their settings with the view engine;
// called once by the application at start, before any view is loaded.
void registerSettingsQmlTypes();
