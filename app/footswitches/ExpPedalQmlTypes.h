#pragma once

// Registers the expression-pedal models, function kinds and enumerations with the QML engine, and the
// value types their signals carry with the meta-type system. Called once at start-up, before any view loads.
void registerExpPedalQmlTypes();
