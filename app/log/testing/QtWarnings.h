#pragma once

// Makes every Qt warning, critical or fatal message fail the running test. In the application's tests such
// a message means something was silently not done (a property the engine could not assign, a signal that
// could not be queued, a timer on the wrong thread). Call it from main, once the application object exists.
void failTestsOnQtWarnings();
