#pragma once

// Registers the footswitch function types and their enumerations with the views, and the footswitch values
// that travel in their signals with Qt's meta-type system. Called once at start-up, before any view loads.
void registerFootswitchQmlTypes();

// Lets the views write an on/off function's blocks as a script array of node ids. Registered once, however
// often it is called; both the editor's registration and registerFootswitchQmlTypes() call it.
void registerNodeListConverter();
