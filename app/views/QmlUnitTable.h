#pragma once

// One view document compiled ahead of time: the layout whose start registers its bundle ("common" for every
// layout), its path in the bundle, its compiled unit and the bundle that carries its source (as start-up
// names it, relative to the resources folder). The generated table ends with an entry of nulls.
struct QmlUnitEntry
{
    char const* layout;
    char const* resourcePath;
    unsigned char const* unit;
    char const* bundle;
};

extern const QmlUnitEntry kQmlUnitEntries[];
