#pragma once

// The whole life of the editor process: start-up, the event loop and shutdown. Returns the exit code: the
// event loop's result, -1 when the main document could not be created, 1 after an exception.
int runEditor(int argc, char** argv);
