#pragma once

// One view document compiled ahead of time: the layout whose start registers its bundle ("common" for every
// layout), its path in the bundle and its compiled unit. The generated table ends with an entry of nulls.
struct QmlUnitEntry
{
    char const* layout;
    char const* resourcePath;
    unsigned char const* unit;
};

extern const QmlUnitEntry kQmlUnitEntries[];
