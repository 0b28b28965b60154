#pragma once

// Registers the library models' types with the view engine; called once by the application at start,
// before any view is loaded.
void registerLibraryQmlTypes();

// Makes the value types that the library models pass through signals, properties and invokable methods
// known to the meta-type system. Idempotent; the models call it themselves, so that queued connections and
// property reads work before (or without) the view registration.
void registerLibraryMetaTypes();
