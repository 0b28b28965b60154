#pragma once

// The value types the footswitch and front-panel models pass to the views. Called once at start-up, before
// any view loads.
void registerFrontPanelMetaTypes();

// Registers the footswitch and front-panel models with the views, after their value types, for the area's
// own tests. The editor registers these rows at their places in its whole table (registerQMLTypes).
void registerFrontPanelQmlTypes();
