#pragma once

#include <QMetaType>

#include <string>

// std::string travels in queued signals of several areas; Qt allows one declaration of it per program.
Q_DECLARE_METATYPE(std::string)
