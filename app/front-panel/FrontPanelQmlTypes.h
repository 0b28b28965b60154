#pragma once

// Registers the footswitch and front-panel models with the views. Called once at start-up, before any view
// loads.
void registerFrontPanelQmlTypes();
