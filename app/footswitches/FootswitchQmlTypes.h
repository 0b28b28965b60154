#pragma once

// Registers the footswitch function types and their enumerations with the views, and the footswitch values
// that travel in their signals with Qt's meta-type system. Called once at start-up, before any view loads.
void registerFootswitchQmlTypes();
