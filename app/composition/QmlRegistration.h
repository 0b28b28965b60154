#pragma once

class QObject;
class QQmlEngine;
struct UiDependencies;

// Makes every native type the views use known to the view engine, under its module and name. Called once
// at start-up, after the meta-types are registered and before the first engine exists.
void registerQMLTypes();

// The fourteen root-context properties the views start from. The context does not own the objects.
void setRootContextProperties(QQmlEngine& engine, UiDependencies& dependencies, QObject* portal);
