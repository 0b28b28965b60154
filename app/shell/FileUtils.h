#pragma once

#include <QDir>
#include <QString>
#include <QUrl>

// A path in the directory for a file that does not exist yet, named after the base name with the
// characters that file systems refuse (and dots) removed, e.g. "Lead.preset", then "Lead (1).preset".
// The extension is appended as given, so it carries its dot. Nothing is created: a second call before the
// file exists returns the same path.
QString generateUniqueFilePath(const QDir& directory, const QString& baseName, const QString& extension);

// Creates or truncates the file and writes the text (UTF-8). False, with a log line, when the file cannot
// be opened or written.
bool writeToFile(const QString& path, const QString& text);

// The file URL of a path the user typed: surrounding blanks dropped, a relative path taken from the current
// directory, and every character of the name kept ("#", "?" and "%" are encoded, never read as parts of
// the URL). An empty URL for a blank path.
QUrl localFileUrl(const QString& typedPath);
