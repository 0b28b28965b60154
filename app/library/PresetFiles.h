#pragma once

#include <QDir>
#include <QString>

#include <string>

// Writes `bytes` unchanged into a new file of `directory`, named after `name` made safe and unique there
// (generateUniqueFilePath). The file is created exclusively, so neither an existing file nor one planted
// under that name meanwhile (a link included) is ever written through. The path written, or an empty
// string, with a log line, when the file could not be created or written (nothing is left behind then).
QString writeNewPresetFile(const QDir& directory, const QString& name, const QString& extension,
                           const std::string& bytes);
