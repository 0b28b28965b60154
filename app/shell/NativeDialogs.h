#pragma once

// Whether the platform can show its own file and folder dialogs to the views (Qt.labs.platform), decided
// before one is built: the labs module, asked for a dialog that the platform has not, writes an error line
// and shows nothing. A platform without a desktop (offscreen, minimal, a frame buffer) has dialogs only
// through a platform theme named for it; a desktop platform has them through its theme; and an application
// built on Qt Widgets has the Widgets dialog everywhere.
bool platformOffersFileDialogs();
